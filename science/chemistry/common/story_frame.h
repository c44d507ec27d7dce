#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "kit/typewriter/typewriter.h"
#include "play/results/analytics.h"

namespace chemistry {

using Signal = std::optional<bool>;

// Where one frame keeps its class-wide signals, and how it ends a game.
struct StoryFrameRules {
    Signal* isStoryDone;
    Signal* isWin;
    Signal* isWrong;
    // Null: no lose panel, no game-over panel (the pipeline's frame).
    Signal* isLose;
    const char* storyDoneLine;
    // True: each verdict hides the game, posts, and reloads the scene; false: the atom game's ends.
    bool reloadAfterVerdict;
};

// The typewriter frame of a grade 9 game: a story before play, then win, wrong and lose texts.
class StoryFrameCore : public engine::Behaviour {
  public:
    explicit StoryFrameCore(const StoryFrameRules& rules);

    engine::Ref<engine::GameObject> storyPanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> wrongPanel;
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<engine::GameObject> gameOverPanel;
    // The game-over panel's lines for a loss and for a win; one shows at a time.
    engine::Ref<engine::GameObject> gameOverLoseText;
    engine::Ref<engine::GameObject> gameOverWinText;
    engine::Ref<Class9::ModelofAtom::c_textanim> storyAnim;
    engine::Ref<Class9::ModelofAtom::c_textanim> winAnim;
    engine::Ref<Class9::ModelofAtom::c_textanim> wrongAnim;
    engine::Ref<Class9::ModelofAtom::c_textanim> loseAnim;
    bool isNormal = false;
    bool trackFlag = false;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag);
    // Plays the scene again.
    void f_Restart();

  protected:
    template <class T>
    static void declareFields(engine::TypeBuilder<T>& t, bool withLose);
    const StoryFrameRules& rules_;

  private:
    engine::Step begin();
    // Shows `panel` and types its text; the callback stores the typewriter's answer in `signal`.
    void typeInto(const engine::Ref<engine::GameObject>& panel,
                  const engine::Ref<Class9::ModelofAtom::c_textanim>& anim, Signal* signal, bool flag);
    void showGameOver(bool won);
    static engine::Ref<Class9::ModelofAtom::c_textanim> typewriterOn(
        const engine::Ref<engine::GameObject>& panel);
    // Listens from creation to destruction, enabled or not.
    kit::TrackingGate gate_;
    kit::GameRound<Class9::Analytics> round_;
};

}  // namespace chemistry

namespace Class9 {

// The atom game's frame: story, win, wrong and lose texts and a game-over panel.
class c_94_UI : public chemistry::StoryFrameCore {
  public:
    c_94_UI();
    static inline chemistry::Signal isStoryDone = false;
    static inline chemistry::Signal isWin;
    static inline chemistry::Signal isWrong;
    static inline chemistry::Signal isLose;
    static void declare(engine::TypeBuilder<c_94_UI>& t);
};

// The pipeline puzzle's frame: story, win and wrong texts, each verdict followed by a reload.
class c_914_UI : public chemistry::StoryFrameCore {
  public:
    c_914_UI();
    static inline chemistry::Signal isStoryDone = false;
    static inline chemistry::Signal isWin;
    static inline chemistry::Signal isWrong;
    static void declare(engine::TypeBuilder<c_914_UI>& t);
};

}  // namespace Class9

void registerStoryFrame(engine::Registry& registry);
