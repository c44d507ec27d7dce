/*
 * Runs a puzzle in which a released piece snaps onto a place less than one unit away or goes home.
 * Each snap marks the piece and asks the shared checker to recount; when the count equals
 * totalcount, the checker starts the closing animation, shows the win panel and text, and records
 * a win. Meanwhile the checker's update feeds a countdown on tracked frames only, and its expiry
 * records a loss and shows losePanel. A win clears countDown, which stops update from ticking, so
 * no time-out can follow it.
 */
#include "science/biology/skeleton/skeleton_puzzle.h"

#include <limits>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/labelling/labelling_refs.h"
#include "play/results/analytics.h"

namespace Class6 {

using kit::labelling::enableOrWarn;
using kit::labelling::showRequired;

namespace {

// Gives 1, -1 or, for zero, 0, so a scale can be multiplied by another's direction without taking
// over its size.
float signOf(float v) {
    return v > 0.f ? 1.f : (v < 0.f ? -1.f : 0.f);
}

}  // namespace

// A snapped piece ignores presses, so it can't be picked up again. The label's parent is what gets
// shown here, as the text sits inside a box; closeLabel hides that same box on release.
void selectskeleton::onMouseDown() {
    if (hassnaped) return;
    if (flowertext) {
        if (engine::GameObject* box = flowertext->gameObject().parent()) box->setActive(true);
    }
    PieceCore::onMouseDown();
}

// Runs at the end of every release, even that of a snapped piece, so a label never outlasts the
// press that opened it.
void selectskeleton::closeLabel() {
    if (flowertext) {
        if (engine::GameObject* box = flowertext->gameObject().parent()) box->setActive(false);
    }
    writeLabel("");
}

// Takes over the pose of the place, then marks the piece before the checker recounts: called the
// other way round, the recount would run while this piece still stood as unsnapped and the last
// bone would not finish the puzzle.
void selectskeleton::snapOnto(engine::GameObject& place, bool chosenFromTwo, bool first) {
    transform().setPosition(place.transform().position());
    transform().setRotation(place.transform().rotation());
    if (chosenFromTwo) {
        const float placeScale = place.transform().localScale.x;
        // Only the mirror sense is copied, not the size: a piece with x scale 2 put on a place
        // with x scale -0.5 ends at -2, and on a place with 3 it stays at 2.
        transform().localScale.x *= signOf(placeScale);
        engine::log::info(engine::formatGeneral(placeScale));
        engine::log::info(first ? "2collider" : "3collider");
    }
    hassnaped = true;
    // Without a checker the piece still snaps and plays its clip; there is just no recount.
    if (elementcontainskeleton* checker = elementcontainskeleton::checker()) checker->checkingstart();
    playClip();
}

// Distances are measured from the transform of col, not from that of the piece. With no col, or
// once snapped, the release does nothing but close the label.
void selectskeleton::onMouseUp() {
    if (!hassnaped && col) {
        const engine::Vector3 at = col->transform().position();
        auto distanceTo = [&](const engine::Ref<engine::GameObject>& place) {
            // An unset place counts as infinitely far, so it fails each "less than 1" test below
            // and is never dereferenced.
            return place ? engine::Vector3::distance(at, place->transform().position())
                         : std::numeric_limits<float>::infinity();
        };
        if (!pointcontain) engine::reportUnsetField(*this, "pointcontain", engine::LogLevel::Warning);
        const float d0 = distanceTo(pointcontain);
        // Without a second place the piece has a single target and keeps its own mirror sense, as
        // snapOnto gets false for chosenFromTwo.
        if (!pointcontain1) {
            if (d0 < 1.f) {
                engine::log::info("1collider");
                snapOnto(*pointcontain, false, true);
            } else {
                engine::log::info("nocollider");
                goHome();
            }
        } else {
            const float d1 = distanceTo(pointcontain1);
            if (d0 < 1.f || d1 < 1.f) {
                engine::log::info("issnaped");
                // The nearer place wins: distances 0.4 and 0.7 choose the first. The comparison is
                // strict, so a tie such as 0.5 and 0.5 goes to the second.
                if (d0 < d1)
                    snapOnto(*pointcontain, true, true);
                else
                    snapOnto(*pointcontain1, true, false);
            } else {
                goHome();
            }
        }
    }
    closeLabel();
}

void selectskeleton::declare(engine::TypeBuilder<selectskeleton>& t) {
    declarePiece(t, true);
    t.field("pointcontain1", &selectskeleton::pointcontain1);
}

// Sets time to 60 whatever the field held before, and update hands that value to the countdown
// when it starts. The countdown is only configured here and does not run yet.
void elementcontainskeleton::awake() {
    time = 60.f;
    CheckingSlot::awake();
    countdown_.owner = describe();
    countdown_.prefix = "Timer : ";
    countdown_.display = kit::CountdownDisplay::Truncated;
    countdown_.singlePrecision = true;
    countdown_.expiresAt = -1.0;
    countdown_.warnsWithoutLabel = false;
    // Called by the countdown when it runs out. The flag b lets the loss be recorded once; being a
    // declared field, it also suppresses the loss if it is already true.
    countdown_.onExpired = [this] {
        if (b) return;
        rounds_.lose();
        showRequired(*this, losePanel, "losePanel", true);
        b = true;
    };
}

void elementcontainskeleton::start() {
    tracking_.start(*this, &elementcontainskeleton::TrackerFound);
}

// Frames without tracking return before the tick, so their time is not taken off and the countdown
// goes on from where it stood once the target is seen again.
void elementcontainskeleton::update() {
    if (!isTracker || !countDown || countdown_.expired()) return;
    // Nothing shows before the first tracked frame.
    if (!countdown_.running()) countdown_.start(time);
    // The label is handed over anew on each tick, so a timer that is set or cleared during play
    // takes effect at once. A missing one is reported, but the time still runs.
    countdown_.label = timer ? engine::Ref<engine::GameObject>(&timer->gameObject()) : nullptr;
    if (!timer) engine::reportUnsetField(*this, "timer", engine::LogLevel::Warning);
    countdown_.tick(world().time().deltaTime());
    // Mirrors the time left into the field. The countdown has read its start value by now, so
    // writing to time from elsewhere neither lengthens nor shortens the round.
    time = static_cast<float>(countdown_.remaining());
}

// Recounts the whole list on each call instead of adding one, so extra calls can't inflate the
// result. An empty list returns early; otherwise a totalcount of 0 would match a count of 0 and
// win at once.
void elementcontainskeleton::checkingstart() {
    if (allcheck.empty()) {
        engine::reportUnsetField(*this, "allcheck", engine::LogLevel::Warning);
        return;
    }
    count = kit::labelling::countSnapped(*this, allcheck);
    // Any other count leaves the puzzle open: with totalcount 12 and 11 pieces snapped, the win
    // text is blanked and nothing else happens.
    if (count != totalcount) {
        if (win_text) win_text->text = "";
        return;
    }
    // From here on an unset reference is reported and passed over, so a missing animator or text
    // doesn't keep the win from being recorded at the end.
    if (digestive) {
        digestive->play("skeletonup", 0, 0.f);
        digestive->setEnabled(true);
    } else {
        engine::reportUnsetField(*this, "digestive", engine::LogLevel::Warning);
    }
    enableOrWarn(*this, _rotate.get(), "_rotate");
    showRequired(*this, objhide, "objhide", false);
    enableOrWarn(*this, _scale.get(), "_scale");
    enableOrWarn(*this, pivot.get(), "pivot");
    enableOrWarn(*this, cam.get(), "cam");
    showRequired(*this, _panels, "_panels", true);
    if (win_text) {
        if (engine::GameObject* box = win_text->gameObject().parent()) box->setActive(true);
        win_text->text = winstring;
    } else {
        engine::reportUnsetField(*this, "win_text", engine::LogLevel::Warning);
    }
    rounds_.win();
    countDown = false;
}

void elementcontainskeleton::declare(engine::TypeBuilder<elementcontainskeleton>& t) {
    t.field("allcheck", &elementcontainskeleton::allcheck)
        .field("win_text", &elementcontainskeleton::win_text)
        .field("winstring", &elementcontainskeleton::winstring)
        .field("count", &elementcontainskeleton::count)
        .field("totalcount", &elementcontainskeleton::totalcount)
        .field("objhide", &elementcontainskeleton::objhide)
        .field("digestive", &elementcontainskeleton::digestive)
        .field("_scale", &elementcontainskeleton::_scale)
        .field("pivot", &elementcontainskeleton::pivot)
        .field("cam", &elementcontainskeleton::cam)
        .field("_rotate", &elementcontainskeleton::_rotate)
        .field("_panels", &elementcontainskeleton::_panels)
        .field("losePanel", &elementcontainskeleton::losePanel)
        .field("isTracker", &elementcontainskeleton::isTracker)
        .field("timer", &elementcontainskeleton::timer)
        .field("time", &elementcontainskeleton::time)
        .field("countDown", &elementcontainskeleton::countDown)
        .field("b", &elementcontainskeleton::b)
        .op("TrackerFound", &elementcontainskeleton::TrackerFound)
        .op("checkingstart", &elementcontainskeleton::checkingstart);
}

}  // namespace Class6
