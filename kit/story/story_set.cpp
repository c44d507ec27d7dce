/*
 * Types a story's lines into text labels one character at a time, then signals the end through
 * storyDone. The start call launches DialogueSystem, which hands each line to TextFeeder and
 * checks the shared flag block every frame until the line is out. For UI, the end of the story
 * hides the start panel; its other operations show the win or lose panel or reload the scene.
 */
#include "kit/story/story_set.h"

#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/scene/scene_manager.h"

namespace kit {

// The set keeps each message, and insert succeeds only the first time, so repeats stay out of the
// log.
template <class Self>
void StoryBody<Self>::reportOnce(const std::string& what) {
    if (reported_.insert(what).second) engine::log::error(describe() + ": " + what);
}

template <class Self>
engine::Step StoryBody<Self>::DialogueSystem() {
    // Comes first because the label index below is taken modulo the size of Box, which must not be
    // 0. The end is still signalled, so UI's start panel does not stay up.
    if (Box.empty()) {
        reportOnce("field Box is empty: the story ends");
        storyDone();
        co_return;
    }
    // The negated test also catches NaN, which a plain "<= 0" would let through.
    whole_ = !(DialogueSpeed > 0.f);
    if (whole_) reportOnce("field DialogueSpeed is not above 0: lines are shown whole");
    for (std::size_t i = 0; i < Dialogues.size(); ++i) {
        if (!block) {
            const engine::Ref<engine::Text>& box = Box[i % Box.size()];
            if (box)
                startStep(TextFeeder(box, Dialogues[i]));
            else
                reportOnce("field Box has no label at " + std::to_string(i % Box.size()));
        }
        while (block) co_await engine::nextFrame();
        co_await engine::seconds(TimeBetweenDialogues);
    }
    storyDone();
}

// Arguments come by value because the coroutine lives on after the call that starts it. Each way
// out clears block; otherwise DialogueSystem would wait forever.
template <class Self>
engine::Step StoryBody<Self>::TextFeeder(engine::Ref<engine::Text> TextField, std::string Dialogue) {
    block = true;
    if (TextField) TextField->setText(std::string());
    if (whole_) {
        if (TextField) TextField->setText(Dialogue);
        block = false;
        co_return;
    }
    // A DialogueSpeed of 20 gives 0.05 seconds per character.
    const float wait = 1.f / DialogueSpeed;
    std::string shown;
    for (char32_t c : engine::codePoints(Dialogue)) {
        if (!TextField) break;
        // A character beyond the basic plane is two units: shown whole, waited for twice.
        engine::appendCodePoint(shown, c);
        TextField->setText(shown);
        const int units = c > 0xFFFF ? 2 : 1;
        for (int u = 0; u < units; ++u) co_await engine::seconds(wait);
    }
    block = false;
}

template <class Self>
void StoryBody<Self>::declareStory(engine::TypeBuilder<Self>& t) {
    t.field("Dialogues", &Self::Dialogues)
        .field("Box", &Self::Box)
        .field("TimeBetweenDialogues", &Self::TimeBetweenDialogues)
        .field("DialogueSpeed", &Self::DialogueSpeed)
        .field("block", &Self::block);
}

// The member templates are defined here and not in the header, so a new type built on StoryBody
// needs its own line or it will not link.
template class StoryBody<Class9::triangle::StorySet>;
template class StoryBody<Class9::Proabability::StorySet>;
template class StoryBody<Class9::Sound9th::StorySet>;
template class StoryBody<Class9::Food::StorySet>;
template class StoryBody<Class9::Parallel::StorySet>;
template class StoryBody<Class9::GRM::UI>;

}  // namespace kit

namespace Class9::GRM {

void UI::show(const engine::Ref<engine::GameObject>& panel, const char* field, bool visible) {
    if (panel)
        panel->setActive(visible);
    else
        engine::reportUnsetField(*this, field);
}

void UI::Continue() {
    show(StartPanel, "StartPanel", false);
}
void UI::GameWin() {
    show(WinPanel, "WinPanel", true);
}
void UI::GameOver() {
    show(LosePanel, "LosePanel", true);
}

void UI::Retry() {
    engine::World& w = world();
    w.time().timeScale = 1.f;
    const int index = w.scenes().activeSceneIndex();
    // A scene without a build index is reported and not reloaded, though the time scale is already
    // back at 1.
    if (index < 0) {
        reportOnce("Retry: the active scene \"" + w.scenes().activeSceneName() + "\" has no build index");
        return;
    }
    w.scenes().reloadActive();
}

void UI::declare(engine::TypeBuilder<UI>& t) {
    declareStory(t);
    t.field("LosePanel", &UI::LosePanel)
        .field("WinPanel", &UI::WinPanel)
        .field("StartPanel", &UI::StartPanel)
        .op("Continue", &UI::Continue)
        .op("GameWin", &UI::GameWin)
        .op("GameOver", &UI::GameOver)
        .op("Retry", &UI::Retry);
}

}  // namespace Class9::GRM
