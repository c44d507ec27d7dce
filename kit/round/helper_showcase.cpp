/*
 * Drives three demo pages, each passing engine events on to a helper and writing its state to a
 * label. The drag page copies its fields into a drag rule at start, follows the pointer, and on
 * release either places the piece through a resolver or restores its old pose. The countdown page
 * joins a timer to a tracking gate, and the round page turns pointer hits into a win or a lost
 * life. Changes to the drag rule's fields after start have no effect on the rule.
 */
#include "kit/round/helper_showcase.h"

#include <optional>

#include "engine/ar/image_target.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/countdown/label_text.h"
#include "kit/drag_depth/drop_resolvers.h"
#include "kit/pointer/pointer_ray.h"

namespace kit::showcase {

namespace {

// Empty references are skipped, so an index into the result can differ from the index in
// `objects`: for {empty, A, B}, position 0 is A's.
std::vector<engine::Vector3> positionsOf(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::Vector3> out;
    for (const auto& o : objects)
        if (o) out.push_back(o->transform().position());
    return out;
}

}  // namespace

void DragDemo::start() {
    // A number outside 0 to 5 falls back to constraint 0 instead of being cast to a value outside
    // the expected range.
    drag_.rule.constraint = static_cast<DragConstraint>(constraint >= 0 && constraint < 6 ? constraint : 0);
    // `held` carries flags, not lengths: {0, 1, 0} holds y alone, and any nonzero number counts as
    // set.
    drag_.rule.held[0] = held.x != 0.f;
    drag_.rule.held[1] = held.y != 0.f;
    drag_.rule.held[2] = held.z != 0.f;
    drag_.rule.axis = axis;
    drag_.rule.value = value;
    drag_.rule.lift = lift;
    // boxSize is a full size and is halved on the way in: {1, 1, 1} is passed as 0.5 per axis.
    drag_.rule.box = engine::Bounds(boxCenter, boxSize * 0.5f);
    show("drag me");
}

void DragDemo::onMouseDown() {
    drag_.begin(gameObject(), world().input().mousePosition());
}

void DragDemo::onMouseDrag() {
    drag_.follow(world().input().mousePosition());
}

void DragDemo::onMouseUp() {
    if (!drag_.dragging()) return;
    // end() gives back the pose to return to, kept here because the resolver may still refuse the
    // drop.
    const DragPose home = drag_.end();
    engine::Vector3 place;
    // Resolver 4 answers with the drop point itself, so the piece stays where it is; the others
    // answer with a target's position, which needs the added height.
    if (resolve(place)) {
        // On top of the pad, not inside it.
        transform().setPosition(resolver == 4 ? place : place + engine::Vector3(0, 0.38f, 0));
        show("placed");
    } else {
        transform().setPosition(home.position);
        transform().setRotation(home.rotation);
        show("sent home");
    }
}

// Tests the piece's current position with the chosen resolver and writes `place` only when it
// returns true. A resolver number outside 0 to 5 returns false, so the piece goes home.
bool DragDemo::resolve(engine::Vector3& place) {
    const Edge edge = edgeCounts ? Edge::Counts : Edge::Excluded;
    const engine::Vector3 at = transform().position();
    const std::vector<engine::Vector3> spots = positionsOf(targets);
    switch (resolver) {
        case 0:
            // spots[0] is the first target that is set, so if the first entry is empty the second
            // one serves as the own target.
            if (spots.empty() || !withinOwnTarget(at, spots[0], radius, edge)) return false;
            place = spots[0];
            return true;
        case 1:
        case 2: {
            std::vector<bool> taken;
            // A spot is taken when another piece already sits on it.
            for (const engine::Vector3& spot : spots) {
                bool busy = false;
                for (DragDemo* other : world().findObjectsOfType<DragDemo>())
                    busy =
                        busy || (other != this && (other->transform().position() - spot).magnitude() < 0.01f);
                taken.push_back(busy);
            }
            auto i = resolver == 1 ? nearestWithin(at, spots, radius, edge)
                                   : firstFreeWithin(at, spots, taken, radius, edge);
            // This asks whether there is an index, not what it is, so index 0 still counts as a
            // hit.
            if (!i) return false;
            place = spots[*i];
            return true;
        }
        case 3: {
            // Unlike resolver 0, an empty first entry fails here even when later ones are set,
            // because the collider is read from targets[0]. Once it is known to be set, spots[0]
            // is that same object's position.
            if (targets.empty() || !targets[0]) return false;
            auto* c = targets[0]->getComponent<engine::Collider>();
            if (!c || !colliderHolds(*c, at, edge)) return false;
            place = spots[0];
            return true;
        }
        case 4:
            if (!areaHolds(engine::Bounds(boxCenter, boxSize * 0.5f), at, edge)) return false;
            place = at;
            return true;
        case 5: {
            engine::GameObject* surface = taggedSurfaceBelow(gameObject(), radius, surfaceTag);
            if (!surface) return false;
            // The place is the surface object's own position, not the point right below the piece.
            place = surface->transform().position();
            return true;
        }
        default:
            return false;
    }
}

void DragDemo::show(const std::string& state) {
    writeLabel(label, caption + "\n" + state);
}

void DragDemo::declare(engine::TypeBuilder<DragDemo>& t) {
    t.field("constraint", &DragDemo::constraint)
        .field("held", &DragDemo::held)
        .field("axis", &DragDemo::axis)
        .field("value", &DragDemo::value)
        .field("lift", &DragDemo::lift)
        .field("boxCenter", &DragDemo::boxCenter)
        .field("boxSize", &DragDemo::boxSize)
        .field("resolver", &DragDemo::resolver)
        .field("radius", &DragDemo::radius)
        .field("edgeCounts", &DragDemo::edgeCounts)
        .field("targets", &DragDemo::targets)
        .field("surfaceTag", &DragDemo::surfaceTag)
        .field("label", &DragDemo::label)
        .field("caption", &DragDemo::caption);
}

void GatedCountdownDemo::awake() {
    // The scene's initial value: whether its target is already in view.
    bool inView = false;
    for (auto* t : world().findObjectsOfType<engine::ImageTarget>()) {
        const engine::TrackingStatus s = t->status();
        // One target in view is enough, and extended tracking counts the same as direct tracking.
        inView =
            inView || s == engine::TrackingStatus::Tracked || s == engine::TrackingStatus::ExtendedTracked;
    }
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, inView, false, false);
    countdown_.label = label;
    countdown_.prefix = prefix;
    countdown_.display = static_cast<CountdownDisplay>(display >= 0 && display < 4 ? display : 0);
    // gate_ is declared before countdown_ and so destroyed after it, which keeps this pointer
    // valid for the countdown's whole life.
    countdown_.gate = &gate_;
    countdown_.owner = gameObject().name;
    countdown_.onExpired = [this] { writeLabel(label, prefix + "over"); };
}

void GatedCountdownDemo::onEnable() {
    // The gate is a plain member, not a component, so enabling and disabling have to be passed on
    // to it by hand.
    gate_.onEnable();
}

void GatedCountdownDemo::onDisable() {
    gate_.onDisable();
}

void GatedCountdownDemo::start() {
    countdown_.start(seconds);
}

void GatedCountdownDemo::update() {
    countdown_.tick(engine::time().deltaTime());
    const int tracked = gate_.tracked() ? 1 : 0;
    // shownTracked_ starts at -1, which matches neither 0 nor 1, so the first update writes the
    // status; later ones write it only on a change.
    if (tracked == shownTracked_) return;
    shownTracked_ = tracked;
    writeLabel(status, tracked ? "Target in view: counting" : "Target lost: paused (press T)");
}

void GatedCountdownDemo::declare(engine::TypeBuilder<GatedCountdownDemo>& t) {
    t.field("seconds", &GatedCountdownDemo::seconds)
        .field("prefix", &GatedCountdownDemo::prefix)
        .field("display", &GatedCountdownDemo::display)
        .field("label", &GatedCountdownDemo::label)
        .field("status", &GatedCountdownDemo::status);
}

void RoundDemo::awake() {
    round_.owner = gameObject().name;
    round_.lives.floor = 0;
    round_.lives.ceiling = 3;
    round_.lives.prefix = "Lives ";
    round_.lives.glyph = "\xE2\x96\x88 ";
    round_.lives.label = livesLabel;
    // Set after the limits, glyph and label, because set() clamps and writes the label at once.
    round_.lives.set(3);
    // Added after the lives are set to 3: the counter starts at 0, so a falling threshold at 0
    // added earlier would fire at once and lose the round.
    round_.lives.onReach(0, false, [this] { round_.lose(); });
    round_.flash.panel = flashPanel;
    if (flashPanel) flashPanel->setActive(false);
}

void RoundDemo::update() {
    // Ticked before input is read, so a lock that runs out in this frame already lets a tap
    // through.
    round_.tick();
    PointerQuery right;
    right.name = rightName;
    PointerQuery wrong;
    wrong.name = wrongName;
    if (round_.accepting()) {
        if (pointerRay(right)) {
            ++taps_;
            round_.win();
        } else if (pointerRay(wrong)) {
            ++taps_;
            round_.lives.add(-1);
            // add(-1) can end the round through the threshold: going from 1 life to 0, the round
            // is lost by now and no feedback starts. Going from 3 to 2, input locks for a second.
            if (!round_.ended()) {
                round_.feedback(1.f);
                round_.flash.show(1.f);
            }
        }
    }
    // A negative restartSeconds leaves the round standing on its verdict; 0 restarts it on the
    // next update's tick.
    if (round_.ended() && !round_.restartPending() && restartSeconds >= 0.f)
        round_.restartAfter(restartSeconds);
    showState();
}

void RoundDemo::showState() {
    std::string s;
    switch (round_.phase()) {
        case RoundPhase::Playing:
            s = "Playing: tap the green cube";
            break;
        case RoundPhase::Feedback:
            s = "Wrong: input locked";
            break;
        case RoundPhase::Won:
            s = "Won: locked, restarting";
            break;
        case RoundPhase::Lost:
            s = "Lost: locked, restarting";
            break;
    }
    writeLabel(stateLabel, s);
}

void RoundDemo::declare(engine::TypeBuilder<RoundDemo>& t) {
    t.field("rightName", &RoundDemo::rightName)
        .field("wrongName", &RoundDemo::wrongName)
        .field("livesLabel", &RoundDemo::livesLabel)
        .field("stateLabel", &RoundDemo::stateLabel)
        .field("flashPanel", &RoundDemo::flashPanel)
        .field("restartSeconds", &RoundDemo::restartSeconds);
}

}  // namespace kit::showcase
