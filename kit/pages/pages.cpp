/*
 * Connects page objects to the story, dialogue and mini-game classes. Each caller hooks up an
 * event or callback when it starts up, then passes later events on: track changes to the
 * typewriter's static flags, scroll positions to the paged dialogue, and the frame's continue
 * event to the spawner.
 */
#include "kit/pages/pages.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/minigame/ui_manager.h"
#include "kit/minigame/utility_script.h"

namespace kit::pages {

void TypewriterCaller::awake() {
    DefaultTrackableEventHandler::TrackFoundEvent.subscribe(this, &TypewriterCaller::onTrackFound);
}

// Both flags are static, shared by every c_textanim, so they are set before Replay starts the
// story.
void TypewriterCaller::start() {
    Class9::ModelofAtom::c_textanim::isNormal = !ar;
    // A target tracked on an earlier page is not tracked here until the tracker says so.
    Class9::ModelofAtom::c_textanim::tracking = false;
    Replay();
}

void TypewriterCaller::onTrackFound(bool found) {
    Class9::ModelofAtom::c_textanim::tracking = found;
}

void TypewriterCaller::Replay() {
    if (!dialogue) {
        engine::reportUnsetField(*this, "dialogue");
        return;
    }
    Class9::ModelofAtom::c_textanim& d = *dialogue;
    // Ends a run still in progress, so that a replay does not overlap it.
    d.stopAllSteps();
    d.gameObject().setActive(true);
    if (label) label->setText("Story running...");
    // The callback holds its own reference to the label and does not use this caller.
    engine::Ref<engine::Text> shown = label;
    d.startStep(d.reviewtext(false, [shown](bool storyEnded) {
        if (shown) shown->setText(storyEnded ? "Story done: demo(true)" : "Dialogue done: demo(false)");
    }));
}

void TypewriterCaller::declare(engine::TypeBuilder<TypewriterCaller>& t) {
    t.field("dialogue", &TypewriterCaller::dialogue)
        .field("ar", &TypewriterCaller::ar)
        .field("label", &TypewriterCaller::label)
        .op("Replay", &TypewriterCaller::Replay);
}

void PagedDialogue::start() {
    if (!view || !dialogue) {
        engine::log::error(describe() + ": fields view and dialogue must be set");
        return;
    }
    engine::Ref<Class9::TextAnim> target = dialogue;
    view->onValueChanged.addListener(this, [target](engine::Vector2 pos) {
        if (target) target->SetPanel(pos);
    });
}

void PagedDialogue::update() {
    if (!view || view->isDragging()) return;
    const float x = view->horizontalNormalizedPosition();
    // At exactly 0 or 1 the view already rests on a page. Between them, 0.3 settles on page 0 and
    // 0.5 on page 1.
    if (x > 0.f && x < 1.f) view->snapToPage(x < 0.5f ? 0 : 1);
}

void PagedDialogue::declare(engine::TypeBuilder<PagedDialogue>& t) {
    t.field("view", &PagedDialogue::view).field("dialogue", &PagedDialogue::dialogue);
}

void SpawnGame::start() {
    // The frame must have set its Instance before this start runs, or the game never subscribes.
    auto& frame = Class9::Parallel::UIManager::Instance;
    if (!frame) {
        engine::log::error(describe() + ": the scene has no Class9.Parallel.UIManager");
        return;
    }
    frame->DoAtContinue.subscribe(this, &SpawnGame::play);
    // As the games do: the starting health on its label before play.
    frame->SetHealth(0);
}

void SpawnGame::play() {
    // The false turns off endless spawning, so the default limit of 3 drops four pieces. Each call
    // starts another spawner.
    startStep(Class9::Parallel::UtilityScript::RandomSpawner(piece, points, parent, waitTime, false, limit));
}

void SpawnGame::declare(engine::TypeBuilder<SpawnGame>& t) {
    t.field("piece", &SpawnGame::piece)
        .field("points", &SpawnGame::points)
        .field("parent", &SpawnGame::parent)
        .field("waitTime", &SpawnGame::waitTime)
        .field("limit", &SpawnGame::limit);
}

}  // namespace kit::pages
