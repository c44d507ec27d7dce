/*
 * Runs a lane game in which a tap turns a magnet and sends a runner to the other of two points
 * while obstacles and stars slide along a track. flipmagnet handles the tap, spawnobstacle
 * creates, moves and removes the track's objects, and destroyhimself reacts to contacts and shows
 * the result. The static destroyhimself::isdestroy links them: once it is set, flipmagnet stops
 * and the track no longer removes objects at its end point. tut stands apart and toggles a
 * demonstration.
 */
#include "science/physics/magnet_runner/magnet_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace Class6 {

namespace {

// The angle about the vertical axis in [0, 360), read from the forward axis: an Euler read-back
// may turn a half turn of yaw into half turns about x and z.
float yawOf(const engine::Transform& t) {
    // Forward (1, 0, 0) gives atan2(1, 0), which is 90; forward (-1, 0, 0) gives -90, which the
    // last line turns into 270.
    const engine::Vector3 f = t.forward();
    const float deg = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
    return deg < 0.f ? deg + 360.f : deg;
}

}  // namespace

// ---- flipmagnet

void flipmagnet::start() {
    ready_ = engine::fieldSet(*this, magnet, "magnet") && engine::fieldSet(*this, point1, "point1") &&
             engine::fieldSet(*this, point2, "point2") && engine::fieldSet(*this, player2, "player2");
    if (ready_) pos = point1->transform().position();
}

void flipmagnet::update() {
    if (!ready_ || destroyhimself::isdestroy) return;
    if (!magnet || !point1 || !point2 || !player2) return;
    const float dt = world().time().deltaTime();
    if (world().input().getMouseButtonDown(0)) {
        // The turn starts from the yaw the magnet has now, so a tap in mid-turn carries on from
        // there without a jump. isrotate says which side comes next: true picks angle2 and point2,
        // and it flips only after the choice.
        angle = yawOf(magnet->transform());
        if (isrotate) {
            rot = angle2;
            pos = point2->transform().position();
        } else {
            rot = angle1;
            pos = point1->transform().position();
        }
        isrotate = !isrotate;
        t = 0.f;
    }
    t += turnRate * dt;
    // t keeps growing after the turn, so the clamp holds the magnet at rot. With angle 0, rot 180
    // and turnRate 5, 0.1 seconds gives k = 0.5 and a yaw of 90.
    const float k = std::clamp(t, 0.f, 1.f);
    // x and z come from this component's own object, not from the magnet. The yaw blend is plain
    // arithmetic, not the shortest way round: 350 to 10 turns back through 180.
    const engine::Vector3 own = transform().eulerAngles();
    magnet->transform().setRotation(engine::Quaternion::euler(own.x, angle + (rot - angle) * k, own.z));

    engine::Transform& runner = player2->transform();
    const engine::Vector3 to = pos - runner.position();
    if (to.magnitude() > arrival) runner.translate(to.normalized() * dt * runnerSpeed, engine::Space::Self);
}

void flipmagnet::declare(engine::TypeBuilder<flipmagnet>& t) {
    t.field("angle1", &flipmagnet::angle1)
        .field("angle2", &flipmagnet::angle2)
        .field("isrotate", &flipmagnet::isrotate)
        .field("magnet", &flipmagnet::magnet)
        .field("point1", &flipmagnet::point1)
        .field("point2", &flipmagnet::point2)
        .field("player2", &flipmagnet::player2);
}

// ---- spawnobstacle

void spawnobstacle::awake() {
    // Listens for as long as the track exists, whether or not it is enabled.
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, isTracker, false, true);
    gate_.changed = [this](bool found) { isTracker = found; };
}

void spawnobstacle::onEnable() {
    gate_.onEnable();
}

void spawnobstacle::onDisable() {}

void spawnobstacle::start() {
    // A print already in view when the game opens counts as found.
    gate_.catchUp();
    // The strings given to invoke and invokeRepeating match the op names in declare, so a renamed
    // method needs both places changed.
    invoke("hideTutorial", tutorialSeconds);
}

void spawnobstacle::trackerFound(bool found) {
    gate_.onFound(found);
}

// Spawning is scheduled here, not in start, so the track stays empty during the tutorial. Counted
// from this call, obstacles come at 1, 4 and 7 seconds and stars at 1, 3.5 and 6.
void spawnobstacle::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
    invokeRepeating("spawnobstaclecontent", firstSpawnSeconds, obstacleEvery);
    invokeRepeating("spawnstar", firstSpawnSeconds, starEvery);
}

void spawnobstacle::spawnFrom(const std::vector<engine::Ref<engine::GameObject>>& points,
                              const engine::Ref<engine::GameObject>& original, const char* what) {
    if (points.empty() || !original) {
        engine::log::error(describe() + ": no " + what + " template or points to spawn from");
        return;
    }
    const auto& point =
        points[static_cast<size_t>(engine::random().range(0, static_cast<int>(points.size())))];
    if (!point) {
        engine::log::error(describe() + ": a " + what + " point is missing");
        return;
    }
    engine::GameObject& made = world().instantiate(*original, point->transform().position(),
                                                   engine::Quaternion::identity(), &gameObject());
    made.setActive(true);
    // Stars join the same list as obstacles, so update moves and removes both kinds.
    allobstacle.push_back(engine::Ref<engine::GameObject>(&made));
}

void spawnobstacle::spawnobstaclecontent() {
    spawnFrom(spawnpoint, obstacle, "obstacle");
}

void spawnobstacle::spawnstar() {
    spawnFrom(allstar, _star, "star");
}

void spawnobstacle::update() {
    // References to objects that no longer exist have to go first, as both passes below
    // dereference every entry unchecked.
    std::erase_if(allobstacle, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    if (allobstacle.empty() || !isTracker) return;
    const float step = speed * world().time().deltaTime();
    for (auto& o : allobstacle)
        o->transform().translate(engine::Vector3::right() * step, engine::Space::Self);
    if (destroyhimself::isdestroy || !endpoint) return;
    const float end = endpoint->transform().position().x;
    // An entry leaves the list in the same pass that destroys its object, so no later frame tries
    // to move it.
    std::erase_if(allobstacle, [&](const engine::Ref<engine::GameObject>& o) {
        if (o->transform().position().x < end) return false;
        world().destroy(*o);
        return true;
    });
}

void spawnobstacle::declare(engine::TypeBuilder<spawnobstacle>& t) {
    t.field("spawnpoint", &spawnobstacle::spawnpoint)
        .field("obstacle", &spawnobstacle::obstacle)
        .field("allstar", &spawnobstacle::allstar)
        .field("speed", &spawnobstacle::speed)
        .field("endpoint", &spawnobstacle::endpoint)
        .field("_star", &spawnobstacle::_star)
        .field("tutorialPanel", &spawnobstacle::tutorialPanel)
        .field("isTracker", &spawnobstacle::isTracker)
        .op("trackerFound", &spawnobstacle::trackerFound)
        .op("hideTutorial", &spawnobstacle::hideTutorial)
        .op("spawnobstaclecontent", &spawnobstacle::spawnobstaclecontent)
        .op("spawnstar", &spawnobstacle::spawnstar);
}

// ---- destroyhimself

void destroyhimself::awake() {
    // The flag is static and outlives the runner, so a replay has to clear it or contact and
    // flipmagnet would stay switched off.
    isdestroy = false;
    round_.owner = describe();
}

void destroyhimself::onTriggerEnter(engine::Collider& other) {
    contact(other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject());
}

void destroyhimself::onCollisionEnter(engine::Collision& collision) {
    if (collision.gameObject) contact(*collision.gameObject);
}

void destroyhimself::contact(engine::GameObject& other) {
    if (isdestroy) return;
    if (other.compareTag("Obstacle")) {
        isdestroy = true;
        Showpanel();
        vanish();
    } else if (other.compareTag("points")) {
        // A caught star is hidden, not destroyed, so its entry in allobstacle stays valid and the
        // track removes it at the end point.
        other.setActive(false);
        // Stars 1 to 15 raise the score to winScore; star 16 finds 15 < 15 false and ends the game
        // as won.
        if (score < winScore) {
            Updatescore();
        } else {
            Showpanel();
            isdestroy = true;
            vanish();
        }
    }
}

// Hides the runner without deactivating its object, on which showpopup has just been started and
// still has to unlock the button.
void destroyhimself::vanish() {
    if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(false);
    if (gameObject().childCount() > 0)
        if (auto* r = gameObject().child(0).getComponent<engine::Renderer>()) r->setEnabled(false);
}

void destroyhimself::Updatescore() {
    ++score;
    if (_itext) _itext->setText("Score:" + std::to_string(score));
}

void destroyhimself::Showpanel() {
    // The score alone decides the result, so an obstacle touched at 15 points also counts as won.
    const bool won = score >= winScore;
    if (engine::fieldSet(*this, _showpanel, "_showpanel")) _showpanel->setActive(true);
    if (_wonTitle) _wonTitle->setActive(won);
    if (_lostTitle) _lostTitle->setActive(!won);
    if (won)
        round_.win();
    else
        round_.lose();
    startStep(showpopup());
}

engine::Step destroyhimself::showpopup() {
    engine::Button* button = _showpanel ? _showpanel->getComponentInChildren<engine::Button>(true) : nullptr;
    if (!button) co_return;
    engine::Ref<engine::Button> held(button);
    held->setInteractable(false);
    co_await engine::seconds(buttonLockSeconds);
    if (held) held->setInteractable(true);
}

void destroyhimself::declare(engine::TypeBuilder<destroyhimself>& t) {
    t.field("score", &destroyhimself::score)
        .field("_itext", &destroyhimself::_itext)
        .field("_showpanel", &destroyhimself::_showpanel)
        .field("_wonTitle", &destroyhimself::_wonTitle)
        .field("_lostTitle", &destroyhimself::_lostTitle)
        .op("Showpanel", &destroyhimself::Showpanel)
        .op("Updatescore", &destroyhimself::Updatescore);
}

// ---- tut

void tut::changecontext() {
    if (holder) holder->setActive(true);
    // change flips before it is read, so from its default of false the first press shows
    // attraction: str1, clip1 and the "attract" animation. The button then names what the next
    // press brings, "Repel".
    change = !change;
    if (itext) itext->setText(change ? str1 : str2);
    if (buttom_text) buttom_text->setText(change ? "Repel" : "Attract");
    if (anim) anim->play(change ? "attract" : "repel");
    if (audi) {
        audi->clip = change ? clip1 : clip2;
        audi->play();
    }
}

void tut::declare(engine::TypeBuilder<tut>& t) {
    t.field("itext", &tut::itext)
        .field("str1", &tut::str1)
        .field("str2", &tut::str2)
        .field("audi", &tut::audi)
        .field("clip1", &tut::clip1)
        .field("clip2", &tut::clip2)
        .field("anim", &tut::anim)
        .field("holder", &tut::holder)
        .field("change", &tut::change)
        .field("buttom_text", &tut::buttom_text)
        .op("changecontext", &tut::changecontext);
}

}  // namespace Class6
