/*
 * Types a game's story, hands over to the game, then turns verdict signals into closing texts and
 * an ending. When a verdict signal is true, update opens its panel and starts the typewriter; once
 * the signal reads false, update ends or resumes the game and empties it. The signals are static
 * members of the two frame classes, reached through rules_, so one core serves both games. awake
 * has to clear them before the step begun in start types the story.
 */
#include "science/chemistry/common/story_frame.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace chemistry {

using Class9::ModelofAtom::c_textanim;

namespace {
// Skips an object that isn't set, so a frame with missing panels still runs through its sequence.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
bool active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}
}  // namespace

StoryFrameCore::StoryFrameCore(const StoryFrameRules& rules) : rules_(rules) {}

void StoryFrameCore::awake() {
    // A visit left in the middle of a text must not carry its signal into the next visit.
    *rules_.isStoryDone = false;
    // These restart empty and not at false, because update reads false as a text that has
    // finished.
    rules_.isWin->reset();
    rules_.isWrong->reset();
    if (rules_.isLose) rules_.isLose->reset();
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
}

void StoryFrameCore::TrackFound(bool flag) {
    trackFlag = flag;
    // tracking is a static member, so this one assignment serves the story, win, wrong and lose
    // typewriters alike.
    c_textanim::tracking = flag;
}

void StoryFrameCore::f_Restart() {
    world().scenes().reloadActive();
}

void StoryFrameCore::showGameOver(bool won) {
    show(gameOverLoseText, !won);
    show(gameOverWinText, won);
    show(gameOverPanel, true);
}

// An unset panel passes silently, while one without a c_textanim is logged. Both give an empty
// reference, which typeInto accepts.
engine::Ref<c_textanim> StoryFrameCore::typewriterOn(const engine::Ref<engine::GameObject>& panel) {
    c_textanim* anim = panel ? panel->getComponent<c_textanim>() : nullptr;
    if (panel && !anim) engine::log::error(panel->describe() + ": the panel has no c_textanim");
    return engine::Ref<c_textanim>(anim);
}

void StoryFrameCore::start() {
    startStep(begin());
}

// Hides the game behind the story panel, then types the story after one frame with isNormal set,
// or otherwise once trackFlag is true. The typewriters are looked up before the wait.
engine::Step StoryFrameCore::begin() {
    show(gameManager, false);
    show(storyPanel, true);
    show(winPanel, false);
    show(wrongPanel, false);
    if (rules_.isLose) {
        show(losePanel, false);
        show(gameOverPanel, false);
    }
    storyAnim = typewriterOn(storyPanel);
    winAnim = typewriterOn(winPanel);
    wrongAnim = typewriterOn(wrongPanel);
    if (rules_.isLose) loseAnim = typewriterOn(losePanel);
    if (isNormal) {
        co_await engine::nextFrame();
        c_textanim::isNormal = isNormal;
    } else {
        // The print may have been found before anyone listened: the gate asks while it waits.
        co_await engine::until([this] {
            gate_.catchUp();
            return trackFlag;
        });
    }
    typeInto(storyPanel, storyAnim, rules_.isStoryDone, false);
}

// flag is the opposite of the value that marks the end: the story passes false and ends on true, a
// verdict passes true and ends on false.
void StoryFrameCore::typeInto(const engine::Ref<engine::GameObject>& panel,
                              const engine::Ref<c_textanim>& anim, Signal* signal, bool flag) {
    show(panel, true);
    if (!anim) {
        // Without a typewriter the text is skipped: the sequence still ends.
        *signal = !flag;
        show(panel, false);
        return;
    }
    // The lambda copies the pointer, which leads to a static member, so it stays valid even if
    // this frame is gone when the callback runs.
    anim->startStep(anim->reviewtext(flag, [signal](bool value) { *signal = value; }));
}

void StoryFrameCore::update() {
    // Waits for the panel to close as well as for the signal, so the game doesn't appear under the
    // story. Setting the signal back to false makes this happen once.
    if (*rules_.isStoryDone == true && !active(storyPanel)) {
        engine::log::info(rules_.storyDoneLine);
        show(gameManager, true);
        *rules_.isStoryDone = false;
    }

    Signal& win = *rules_.isWin;
    // An empty signal equals neither true nor false, so both branches are skipped while no verdict
    // is pending. Opening the panel makes this test fail on later frames, so the text isn't
    // restarted while win stays true.
    if (win == true && !active(winPanel)) {
        if (!rules_.reloadAfterVerdict) engine::log::info("win is true and panel inactive");
        show(gameManager, false);
        typeInto(winPanel, winAnim, rules_.isWin, true);
    } else if (win == false) {
        round_.win();
        // Emptied so that the next frame doesn't count the same win again.
        win.reset();
        if (rules_.reloadAfterVerdict) {
            world().scenes().reloadActive();
        } else {
            engine::log::info("GAME OVER WIN");
            showGameOver(true);
        }
    }

    Signal& wrong = *rules_.isWrong;
    if (wrong == true && !active(wrongPanel)) {
        // The atom game stays in view during the wrong text, since play goes on afterwards.
        if (rules_.reloadAfterVerdict)
            show(gameManager, false);
        else
            engine::log::info("Wrong true");
        typeInto(wrongPanel, wrongAnim, rules_.isWrong, true);
    } else if (wrong == false) {
        // Without reloadAfterVerdict this reset is the whole ending: no loss is recorded and the
        // game continues.
        wrong.reset();
        if (rules_.reloadAfterVerdict) {
            round_.lose();
            world().scenes().reloadActive();
        }
    }

    // The pipeline's rules hold a null here, so the dereference below must not be reached for it.
    if (!rules_.isLose) return;
    Signal& lose = *rules_.isLose;
    if (lose == true && !active(losePanel)) {
        engine::log::info("lose true");
        typeInto(losePanel, loseAnim, rules_.isLose, true);
    } else if (lose == false) {
        round_.lose();
        engine::log::info("GAME OVER LOSE");
        // A win hides the game before its text; a loss leaves it visible until the text has ended.
        show(gameManager, false);
        showGameOver(false);
        lose.reset();
    }
}

// The template is defined here and not in the header, so a frame class calling it from another
// source file would need an explicit instantiation to link.
template <class T>
void StoryFrameCore::declareFields(engine::TypeBuilder<T>& t, bool withLose) {
    t.field("storyPanel", &StoryFrameCore::storyPanel)
        .field("winPanel", &StoryFrameCore::winPanel)
        .field("wrongPanel", &StoryFrameCore::wrongPanel)
        .field("gameManager", &StoryFrameCore::gameManager)
        .field("storyAnim", &StoryFrameCore::storyAnim)
        .field("winAnim", &StoryFrameCore::winAnim)
        .field("wrongAnim", &StoryFrameCore::wrongAnim)
        .field("isNormal", &StoryFrameCore::isNormal)
        .field("trackFlag", &StoryFrameCore::trackFlag)
        .op("TrackFound", &StoryFrameCore::TrackFound);
    if (withLose)
        t.field("losePanel", &StoryFrameCore::losePanel)
            .field("gameOverPanel", &StoryFrameCore::gameOverPanel)
            .field("gameOverLoseText", &StoryFrameCore::gameOverLoseText)
            .field("gameOverWinText", &StoryFrameCore::gameOverWinText)
            .field("loseAnim", &StoryFrameCore::loseAnim)
            .op("f_Restart", &StoryFrameCore::f_Restart);
}

namespace {
// rules_ refers to these objects without copying them, so they need static lifetime.
const StoryFrameRules kAtomFrame{&Class9::c_94_UI::isStoryDone,
                                 &Class9::c_94_UI::isWin,
                                 &Class9::c_94_UI::isWrong,
                                 &Class9::c_94_UI::isLose,
                                 "storydone",
                                 false};
const StoryFrameRules kPipelineFrame{&Class9::c_914_UI::isStoryDone,
                                     &Class9::c_914_UI::isWin,
                                     &Class9::c_914_UI::isWrong,
                                     nullptr,
                                     "story done",
                                     true};
}  // namespace

}  // namespace chemistry

namespace Class9 {

c_94_UI::c_94_UI() : StoryFrameCore(chemistry::kAtomFrame) {}
void c_94_UI::declare(engine::TypeBuilder<c_94_UI>& t) {
    declareFields(t, true);
}

c_914_UI::c_914_UI() : StoryFrameCore(chemistry::kPipelineFrame) {}
void c_914_UI::declare(engine::TypeBuilder<c_914_UI>& t) {
    declareFields(t, false);
}

}  // namespace Class9

void registerStoryFrame(engine::Registry& r) {
    r.add<Class9::c_94_UI>("Class9.c_94_UI");
    r.add<Class9::c_914_UI>("Class9.c_914_UI");
}
