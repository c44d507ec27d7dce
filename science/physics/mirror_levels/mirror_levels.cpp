/*
 * Runs a light puzzle in which an emitter's beam bounces off turnable mirrors until it reaches a
 * target. Each frame the emitter's ray::update traces the beam from mirror to mirror and appends
 * each hit to the static raylist::_linespos; raylist::lateUpdate then draws that list and empties
 * it, so it must run after the tracing. When the beam meets a win, trace calls sparking, which
 * stops the countdown and starts the success sequence. sliderval selects the tapped piece and
 * turns it, which changes the next trace.
 */
#include "science/physics/mirror_levels/mirror_levels.h"

#include <cmath>
#include <optional>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"
#include "kit/pointer/pointer_ray.h"
#include "play/results/analytics.h"
#include "science/physics/common/level_flow.h"

namespace Class8 {

std::vector<engine::Vector3> raylist::_linespos;

namespace {

constexpr float kRayLength = 10.f;

}  // namespace

void ray::awake() {
    warned_ = false;
}

void ray::update() {
    if (!isfirst) return;
    // Mirrors turned while the game is frozen (no physics steps) still turn the light.
    if (engine::Physics* physics = engine::Physics::find(world())) physics->syncTransforms();
    checklinehit(transform().forward(), transform().position());
}

// Finds the signed angle from v to n about z and turns n on by the same amount, which mirrors v.
// With n = (0, 1, 0) and v = (0.7, 0.7, 0), theta is 45 and c.z is positive, so n turns 45 degrees
// to (-0.7, 0.7, 0).
engine::Vector3 ray::reflected(const engine::Vector3& v, const engine::Vector3& n) {
    const float theta = engine::Vector3::angle(v, n);
    const engine::Vector3 c = engine::Vector3::cross(v, n);
    const float turn = c.z < 0.f ? -theta : theta;
    return engine::Quaternion::angleAxis(turn, engine::Vector3(0.f, 0.f, 1.f)) * n;
}

void ray::checklinehit(engine::Vector3 dirmirror, engine::Vector3 pos) {
    trace(dirmirror, pos, 0, *this);
}

void ray::trace(engine::Vector3 dir, engine::Vector3 pos, int depth, ray& origin) {
    // The mirror the light leaves is never its own next hit.
    std::optional<engine::RaycastHit> hit;
    // The first hit on another object is taken, so this relies on raycastAll listing the nearest
    // first.
    for (const engine::RaycastHit& h : engine::raycastAll(engine::Ray(pos, dir), kRayLength)) {
        if (h.gameObject == &gameObject()) continue;
        hit = h;
        break;
    }
    if (!hit || !hit->gameObject) return;
    // The point is stored for whatever was hit, so the line can also end at a plain obstacle; a
    // miss adds nothing and the line stops at the last hit.
    raylist::_linespos.push_back(hit->point);
    const engine::Vector3 out = reflected(pos - hit->point, hit->normal);
    if (ray* next = hit->gameObject->getComponent<ray>()) {
        // The emitter traces at depth 0 and mirrors at 1 to 32. The 33rd mirror's point is already
        // stored but the light goes no further, which bounds the bouncing between two facing
        // mirrors.
        if (depth + 1 > maxReflections) {
            if (!origin.warned_)
                engine::log::warning(origin.describe() + ": the light bounced more than " +
                                     std::to_string(maxReflections) +
                                     " times in one frame; the path ends at " + next->describe());
            origin.warned_ = true;
        } else {
            next->trace(out, hit->point, depth + 1, origin);
        }
    }
    // Runs in each frame the light rests on the target, so sparking has to bear repeated calls.
    if (win* target = hit->gameObject->getComponent<win>()) target->sparking();
}

void ray::declare(engine::TypeBuilder<ray>& t) {
    t.field("isfirst", &ray::isfirst);
}

void raylist::awake() {
    // The function-local static makes the registration happen once, however many times awake runs.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { _linespos.clear(); });
        return true;
    }();
    (void)resetRegistered;
    _linespos.clear();
}

void raylist::lateUpdate() {
    if (!_lines) return;
    std::vector<engine::Vector3> points;
    points.reserve(_linespos.size() + 1);
    // The trace stores hits only, so the line's start comes from initpos.
    if (initpos) points.push_back(initpos->transform().position());
    points.insert(points.end(), _linespos.begin(), _linespos.end());
    _lines->setPositions(points);
    _linespos.clear();
}

void raylist::declare(engine::TypeBuilder<raylist>& t) {
    t.field("_lines", &raylist::_lines).field("initpos", &raylist::initpos);
}

void sliderval::update() {
    kit::PointerQuery q;
    q.moment = kit::PointerMoment::Down;
    q.maxDistance = 100.f;
    const auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    ray* r = hit->gameObject->getComponent<ray>();
    if (!r) return;
    // mirror changes before the slider is set: if setValue leads to slidervalchange, that must
    // turn the new piece, not the one selected before.
    mirror = hit->gameObject;
    if (_slider) _slider->setValue(sliderAngle(*_slider, turnOf(hit->gameObject->transform(), r->isfirst)));
}

float sliderval::turnOf(const engine::Transform& t, bool emitter) {
    // Read from the axes, not the Euler angles: Euler(120, 270, 0) comes back as (60, 90, 180), and
    // a slider set from that would turn the emitter on selection. Euler(v, 270, 0) points the
    // forward axis at (-cos v, -sin v, 0); Euler(0, 0, v) the right axis at (cos v, sin v, 0).
    constexpr float toDegrees = 180.f / 3.14159265358979f;
    if (emitter) {
        const engine::Vector3 f = t.forward();
        return std::atan2(-f.y, -f.x) * toDegrees;
    }
    const engine::Vector3 r = t.right();
    return std::atan2(r.y, r.x) * toDegrees;
}

float sliderval::sliderAngle(const engine::Slider& slider, float degrees) {
    // The same turn, a whole number of turns away, inside the slider's range.
    float v = std::fmod(degrees - slider.minValue(), 360.f);
    // fmod keeps the sign of its input: on a 0..360 slider -90 stays -90 and needs this step to
    // become 270.
    if (v < 0.f) v += 360.f;
    v += slider.minValue();
    // Past the top of the range: the nearer end, so 359.99 on a 0..359 slider reads 0.
    if (v > slider.maxValue())
        v = v - slider.maxValue() < slider.minValue() + 360.f - v ? slider.maxValue() : slider.minValue();
    return v;
}

void sliderval::slidervalchange() {
    if (!mirror || !_slider) return;
    ray* r = mirror->getComponent<ray>();
    const float v = _slider->value();
    // Uses the same two angle layouts that turnOf reads, so the two must change together.
    mirror->transform().setRotation(r && r->isfirst ? engine::Quaternion::euler(v, 270.f, 0.f)
                                                    : engine::Quaternion::euler(0.f, 0.f, v));
}

void sliderval::declare(engine::TypeBuilder<sliderval>& t) {
    t.field("mirror", &sliderval::mirror)
        .field("_slider", &sliderval::_slider)
        .op("slidervalchange", &sliderval::slidervalchange);
}

void win::start() {
    if (tutorialPanel) tutorialPanel->setActive(true);
    countdown_.prefix = "Timer : ";
    countdown_.display = kit::CountdownDisplay::Nearest;
    countdown_.label = engine::Ref<engine::GameObject>(timerText ? &timerText->gameObject() : nullptr);
    countdown_.owner = describe();
    countdown_.onExpired = [this] { timeUp(); };
}

void win::showResult(const std::string& text) {
    if (!engine::fieldSet(*this, resultPanel, "resultPanel")) return;
    engine::Text* t =
        resultPanel->childCount() > 0 ? resultPanel->child(0).getComponent<engine::Text>() : nullptr;
    if (t)
        t->setText(text);
    else
        engine::log::error(describe() + ": resultPanel's first child has no text");
    resultPanel->setActive(true);
}

void win::update() {
    if (!b) return;
    countdown_.tick(world().time().deltaTime());
    // timer is both the start value hideTutorial hands to the countdown and, from then on, the
    // remaining time.
    timer = static_cast<float>(countdown_.remaining());
}

void win::timeUp() {
    if (timerText) timerText->setText("0");
    showResult("OOps !! Try Again");
    world().time().timeScale = 0.f;
    round_.lose();
}

void win::onDestroy() {
    // timeUp may have frozen the world's time, which is not this object's own, so it has to run
    // again once the level goes.
    world().time().timeScale = 1.f;
}

void win::sparking() {
    b = false;
    if (lensflare) lensflare->setActive(true);
    if (_slider) _slider->setActive(false);
    // count lets the first strike alone start the result, though the light keeps calling.
    if (count == 0) {
        count = 1;
        startStep(waitforResult());
    }
}

engine::Step win::waitforResult() {
    co_await engine::seconds(2.f);
    showResult("Nice Job !");
    round_.win();
}

void win::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
    b = true;
    countdown_.start(timer);
}

void win::next(std::string name) {
    // After a loss the time scale is still 0 at this point.
    world().time().timeScale = 1.f;
    startStep(physics_levels::loadAfterPost<Analytics>(world(), std::move(name)));
}

void win::declare(engine::TypeBuilder<win>& t) {
    t.field("lensflare", &win::lensflare)
        .field("_slider", &win::_slider)
        .field("resultPanel", &win::resultPanel)
        .field("tutorialPanel", &win::tutorialPanel)
        .field("timerText", &win::timerText)
        .field("count", &win::count)
        .field("timer", &win::timer)
        .field("b", &win::b)
        .op("sparking", &win::sparking)
        .op("hideTutorial", &win::hideTutorial)
        .op("next", &win::next)
        .op("waitforResult", &win::waitforResult);
}

}  // namespace Class8
