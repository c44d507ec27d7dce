#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/minigame/score_and_health.h"

namespace kit {

// The panel and counter frame of a grade 9 mini-game. The game decides winning and losing; the
// frame only shows it. `Self` is the namespace's own type (its own `Instance`), `Record` its
// counters; `Setter` adds `TextSetter`, `Delayed` makes `GameOverUI` wait (the triangle task).
template <class Self, class Record, bool Setter, bool Delayed>
class UIManagerBody : public engine::Behaviour {
  public:
    // The frame registered for the scene; a destroyed frame counts as none.
    static inline engine::Ref<Self> Instance;

    engine::Event<> DoAtContinue;
    engine::Event<> DoOnGameOver;

    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::GameObject> MessagePanel;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> ContniueButton;
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<engine::Button> RetryButton;
    engine::Ref<engine::Button> ResumeButton;
    Record _scoreandhealthmanager;

    void awake() override;
    void start() override;

    void Continue();
    void Pause(bool State);
    // Time scale 1 first, so a retry from the pause panel never opens a frozen game.
    void Retry();
    void PromtMessage(const std::string& Message, float PromptDuration);
    engine::Step PromptSequence(float WaitTime);
    void SetScore(int Increament);
    void SetHealth(int Change);

    void GameOverUI(bool Status) requires(!Delayed) { showGameOver(Status); }
    void GameOverUI(bool Status, float WaitTime) requires Delayed {
        startStep(GameOverSequence(Status, WaitTime));
    }
    // Unconstrained: some compilers instantiate every member of an explicit instantiation.
    engine::Step GameOverSequence(bool Status, float waitTime);

    void TextSetter(const engine::Ref<engine::Text>& Field, const std::string& text) requires Setter {
        setLabel(Field, "Field", text);
    }

  protected:
    static void declareFrame(engine::TypeBuilder<Self>& t);

  private:
    void showGameOver(bool Status);
    void show(const engine::Ref<engine::GameObject>& panel, const char* field, bool visible);
    void setLabel(const engine::Ref<engine::Text>& label, const char* field, const std::string& text);
    void attach(const engine::Ref<engine::Button>& button, const char* field, void (UIManagerBody::*op)());
    // A scene button passes one value: a prompt lasts the games' 1 second, and the triangle's
    // game over waits the 1 second its task gives.
    void promptFromScene(std::string Message) { PromtMessage(Message, kSceneDelay); }
    // Unconstrained, as above; only the delayed frames bind it.
    void gameOverFromScene([[maybe_unused]] bool Status) {
        if constexpr (Delayed) GameOverUI(Status, kSceneDelay);
    }
    static constexpr float kSceneDelay = 1.f;
    void pauseOn() { Pause(true); }
    void pauseOff() { Pause(false); }
    void reportOnce(const std::string& what);

    std::set<std::string> reported_;
};

}  // namespace kit

#define KIT_UI_MANAGER(SETTER, DELAYED)                                                              \
    class UIManager : public kit::UIManagerBody<UIManager, ScoreAndHealthManager, SETTER, DELAYED> { \
      public:                                                                                        \
        static void declare(engine::TypeBuilder<UIManager>& t) { declareFrame(t); }                  \
    }

namespace Class9::Parallel {
KIT_UI_MANAGER(true, false);
}
namespace Class9::Proabability {
KIT_UI_MANAGER(true, false);
}
namespace Class9::Food {
KIT_UI_MANAGER(false, false);
}
namespace Class9::triangle {
KIT_UI_MANAGER(true, true);
}

#undef KIT_UI_MANAGER
