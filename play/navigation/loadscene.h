#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"
#include "play/switcher/replayinmotiontime.h"

namespace shell {

// The in-chapter navigator: leaves the scene for another, letting a running result post end first,
// and drives the scene's activity switchers. `Self` is the grade's navigator (its own `instance`
// and `EventloadScene`); `Grade` gives `Poster` (the grade's result poster), `logsSceneLoaded`
// and `menuFindsSwitcherAgain`.
template <class Self, class Grade>
class LoadSceneBase : public engine::Behaviour {
  public:
    using Poster = typename Grade::Poster;

    // Loading indicator shown while the scene is left; may be unset.
    engine::Ref<engine::GameObject> _loading;
    // True: loadlevels replaces the scene at once, with neither event nor wait.
    bool loaddisable = false;
    // The scene's activity switcher (one of them when there are several).
    engine::Ref<LoaderScript> ls;

    // The grade's leave-scene event; its subscribe / unsubscribe are the add and remove.
    static inline engine::Event<> EventloadScene;
    // The navigator created last in this grade.
    static inline engine::Ref<Self> instance;

    // Raises EventloadScene (when it has handlers and loaddisable is off), waits while the grade's
    // poster has a post running, then loads `levelstring`.
    void loadlevels(std::string levelstring);
    // Shows _loading and loads `name` at once (the progress report).
    void loadPieChart(std::string name);
    // Back to the switcher's menu object.
    void loadMainMenu();

    void awake() override;
    void start() override;

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
    void showLoading();
    // The scene can go once the grade's poster is absent, has not started a post, or has ended it.
    static bool postSettled();

    // The switcher on the object tagged `tag`; null (with a warning) when there is none.
    static LoaderScript* taggedSwitcher(std::string_view tag);
    // Runs `f` on `ls` when the scene has a switcher.
    template <class F>
    void withSwitcher(const char* what, F&& f);
    void backToMenu();
    // mainGameScene of the switcher tagged `tag`.
    void replayTagged(std::string_view tag);
    // Leaves level `from` for its menu, then starts level `to`.
    void playNextTagged(std::string_view from, std::string_view to);

  private:
    engine::Step leaveWhenPosted(std::string levelstring);
    void replaceScene(const std::string& name);
};

struct Grade6Navigation {
    using Poster = Class6::Analytics;
    static constexpr bool logsSceneLoaded = true;
    static constexpr bool menuFindsSwitcherAgain = false;
};
struct Grade7Navigation {
    using Poster = Class7::Analytics;
    static constexpr bool logsSceneLoaded = false;
    static constexpr bool menuFindsSwitcherAgain = false;
};
struct Grade8Navigation {
    using Poster = Class8::Analytics;
    static constexpr bool logsSceneLoaded = false;
    static constexpr bool menuFindsSwitcherAgain = false;
};
struct Grade9Navigation {
    using Poster = Class9::Analytics;
    static constexpr bool logsSceneLoaded = false;
    static constexpr bool menuFindsSwitcherAgain = true;
};

}  // namespace shell

namespace Class6 {
class loadscene : public shell::LoadSceneBase<loadscene, shell::Grade6Navigation> {
  public:
    // A small notice with a text, for buttonclicktest.
    engine::Ref<engine::GameObject> clicktest;

    void Retry();
    void replayec1();
    void replayec2();
    void replayec3();
    void playnextec1();
    void playnextec2();
    // Starts element `x` of the AR list of the TestLoader on "gameManager", whatever its toggle.
    void PlayNextScene(int x);
    // Shows clicktest with "Button Clicked..." for 1.5 s of game time.
    engine::Step buttonclicktest();

    static void declare(engine::TypeBuilder<loadscene>& t);
};
}  // namespace Class6

namespace Class7 {
class loadscene : public shell::LoadSceneBase<loadscene, shell::Grade7Navigation> {
  public:
    // The motion and time chapter's three switchers; absent elsewhere.
    engine::Ref<Replayinmotiontime> rmt;

    void Retry();
    void RetryExtrascene();
    void redesitance();
    void retime();
    void respeed();
    void replaylens1();
    void replaylens2();
    void replaylens3();
    void replaylens4();
    void replaylens5();
    void replaylens6();
    void playnextlens1();
    void playnextlens2();
    void playnextlens3();
    void playnextlens4();
    void playnextlens5();

    void start() override;

    static void declare(engine::TypeBuilder<loadscene>& t);
};
}  // namespace Class7

namespace Class8 {
class loadscene : public shell::LoadSceneBase<loadscene, shell::Grade8Navigation> {
  public:
    // Back to the menu object.
    void Retry();
    void playnextmirror1();
    void playnextmirror2();
    void playnextmirror3();

    static void declare(engine::TypeBuilder<loadscene>& t);
};
}  // namespace Class8

namespace Class9 {
class loadscene : public shell::LoadSceneBase<loadscene, shell::Grade9Navigation> {
  public:
    void Retry();
    void RetryExtrascene();

    static void declare(engine::TypeBuilder<loadscene>& t);
};
}  // namespace Class9
