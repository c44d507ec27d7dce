/*
 * Drives the panels, buttons and counters of a mini-game. awake keeps one frame per concrete type
 * in Instance, and start ties the buttons to Continue, Pause and Retry. SetScore, SetHealth,
 * PromtMessage and GameOverUI change what is shown, while two events tell listeners that play
 * continues or that the game is over. An unset panel or label is reported and the rest of the call
 * still runs. Prompts and delayed endings wait in coroutines.
 */
#include "kit/minigame/ui_manager.h"

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace kit {

// insert gives false in .second for a text already in the set, so a repeated problem is logged
// once per frame object.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::reportOnce(const std::string& what) {
    if (reported_.insert(what).second) engine::log::error(describe() + ": " + what);
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::awake() {
    // A static inside a template member exists per instantiation, so each concrete type registers
    // one reset for its own Instance.
    static const bool resets = [] {
        engine::registerStaticReset([] { Instance = nullptr; });
        return true;
    }();
    (void)resets;
    if (!Instance) {
        Instance = static_cast<Self*>(this);
        return;
    }
    // Reached when a frame is already registered. A second one removes itself, and the comparison
    // spares the registered frame should awake run on it again.
    if (Instance.get() != static_cast<Self*>(this)) world().destroy(*this);
}

// The button's callback passes no argument, so op must be a method without parameters; pauseOn and
// pauseOff wrap Pause for that reason.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::attach(const engine::Ref<engine::Button>& button,
                                                          const char* field, void (UIManagerBody::*op)()) {
    if (!button) {
        engine::reportUnsetField(*this, field);
        return;
    }
    button->addListener(this, [this, op] { (this->*op)(); });
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::start() {
    attach(ContniueButton, "ContniueButton", &UIManagerBody::Continue);
    attach(PauseButton, "PauseButton", &UIManagerBody::pauseOn);
    attach(ResumeButton, "ResumeButton", &UIManagerBody::pauseOff);
    attach(RetryButton, "RetryButton", &UIManagerBody::Retry);
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::show(const engine::Ref<engine::GameObject>& panel,
                                                        const char* field, bool visible) {
    if (panel)
        panel->setActive(visible);
    else
        engine::reportUnsetField(*this, field);
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::setLabel(const engine::Ref<engine::Text>& label,
                                                            const char* field, const std::string& text) {
    if (label)
        label->setText(text);
    else
        engine::reportUnsetField(*this, field);
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::Continue() {
    show(StartPanel, "StartPanel", false);
    if (DoAtContinue.hasHandlers()) DoAtContinue.raise();
}

// Resuming sets the scale to 1, not to its earlier value. The scale changes even if PausePanel is
// unset.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::Pause(bool State) {
    show(PausePanel, "PausePanel", State);
    world().time().timeScale = State ? 0.f : 1.f;
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::Retry() {
    engine::World& w = world();
    w.time().timeScale = 1.f;
    const int index = w.scenes().activeSceneIndex();
    // Without a build index nothing is reloaded; the time scale is already back at 1 by then, so
    // the current game runs on.
    if (index < 0) {
        reportOnce("Retry: the active scene \"" + w.scenes().activeSceneName() + "\" has no build index");
        return;
    }
    w.scenes().reloadActive();
}

// The text is in place before the step that shows the panel starts.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::PromtMessage(const std::string& Message,
                                                                float PromptDuration) {
    setLabel(MessageText, "MessageText", Message);
    startStep(PromptSequence(PromptDuration));
}

template <class Self, class Record, bool Setter, bool Delayed>
engine::Step UIManagerBody<Self, Record, Setter, Delayed>::PromptSequence(float WaitTime) {
    show(MessagePanel, "MessagePanel", true);
    co_await engine::seconds(WaitTime);
    // An older prompt hides the panel even while a newer one's time runs.
    show(MessagePanel, "MessagePanel", false);
}

// The panel changes before the event is raised, so handlers find it already shown. The other
// result's panel is left as it is.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::showGameOver(bool Status) {
    if (Status)
        show(WinPanel, "WinPanel", true);
    else
        show(LosePanel, "LosePanel", true);
    if (DoOnGameOver.hasHandlers()) DoOnGameOver.raise();
}

template <class Self, class Record, bool Setter, bool Delayed>
engine::Step UIManagerBody<Self, Record, Setter, Delayed>::GameOverSequence(bool Status, float waitTime) {
    co_await engine::seconds(waitTime);
    showGameOver(Status);
}

// The label shows the new total, not the change: from 0, SetScore(10) and then SetScore(-3) leave
// "7".
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::SetScore(int Increament) {
    _scoreandhealthmanager.UpdateScore(Increament);
    setLabel(ScoreText, "ScoreText", std::to_string(_scoreandhealthmanager.GameCurrentScore));
}

// A positive Change is a loss: from 5, SetHealth(1) writes "4". Reaching 0 ends nothing here;
// GameOverUI has to be called for that.
template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::SetHealth(int Change) {
    _scoreandhealthmanager.UpdateHealth(Change);
    setLabel(HealthText, "HealthText", std::to_string(_scoreandhealthmanager.Health));
}

template <class Self, class Record, bool Setter, bool Delayed>
void UIManagerBody<Self, Record, Setter, Delayed>::declareFrame(engine::TypeBuilder<Self>& t) {
    t.field("StartPanel", &Self::StartPanel)
        .field("LosePanel", &Self::LosePanel)
        .field("WinPanel", &Self::WinPanel)
        .field("PausePanel", &Self::PausePanel)
        .field("MessagePanel", &Self::MessagePanel)
        .field("ScoreText", &Self::ScoreText)
        .field("HealthText", &Self::HealthText)
        .field("MessageText", &Self::MessageText)
        .field("ContniueButton", &Self::ContniueButton)
        .field("PauseButton", &Self::PauseButton)
        .field("RetryButton", &Self::RetryButton)
        .field("ResumeButton", &Self::ResumeButton)
        .op("Continue", &Self::Continue)
        .op("Pause", &Self::Pause)
        .op("Retry", &Self::Retry)
        .op("SetScore", &Self::SetScore)
        .op("SetHealth", &Self::SetHealth)
        .op("PromtMessage", &UIManagerBody::promptFromScene);
    // GameOverUI takes two arguments in a delayed frame, so the scene gets a wrapper with one;
    // otherwise the cast picks the one-argument overload.
    if constexpr (Delayed)
        t.op("GameOverUI", &UIManagerBody::gameOverFromScene);
    else
        t.op("GameOverUI", static_cast<void (Self::*)(bool)>(&Self::GameOverUI));
}

// The two flags must match those passed to KIT_UI_MANAGER. If they differ, UIManager derives from
// another instantiation, whose member bodies are not generated here, and linking fails.
template class UIManagerBody<Class9::Parallel::UIManager, Class9::Parallel::ScoreAndHealthManager, true,
                             false>;
template class UIManagerBody<Class9::Proabability::UIManager, Class9::Proabability::ScoreAndHealthManager,
                             true, false>;
template class UIManagerBody<Class9::Food::UIManager, Class9::Food::ScoreAndHealthManager, false, false>;
template class UIManagerBody<Class9::triangle::UIManager, Class9::triangle::ScoreAndHealthManager, true,
                             true>;

}  // namespace kit
