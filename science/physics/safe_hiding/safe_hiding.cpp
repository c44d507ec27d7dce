/*
 * Runs a hiding game in which taps send people to places and a submission is judged on the places
 * chosen. Playerclick looks for a tap in each update, sends the next person in _playermove to the
 * tapped hitpoint and records the place in _points; count is the index of that next person. The
 * playermove finishes the trip by itself in a coroutine, so several people can be running at once.
 * Submit goes by the recorded places and does not wait for anyone to arrive.
 */
#include "science/physics/safe_hiding/safe_hiding.h"

#include <algorithm>
#include <array>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui.h"
#include "kit/pointer/pointer_ray.h"

namespace Class8 {

// ---- hitpoint

void hitpoint::declare(engine::TypeBuilder<hitpoint>& t) {
    t.field("animclip", &hitpoint::animclip)
        .field("arrivingpos", &hitpoint::arrivingpos)
        .field("sitpos", &hitpoint::sitpos)
        .field("_hidepos", &hitpoint::_hidepos);
}

// ---- playermove

void playermove::start() {
    // The lookup replaces whatever agent the declared field held.
    Navmeshagents1 = gameObject().getComponent<engine::NavMeshAgent>();
    if (!Navmeshagents1) engine::log::error(describe() + ": no NavMeshAgent to run with");
}

void playermove::checkrunning(hitpoint& _hitpoint) {
    if (!engine::fieldSet(_hitpoint, _hitpoint.arrivingpos, "arrivingpos")) return;
    const engine::Vector3 target = _hitpoint.arrivingpos->transform().position();
    engine::log::info("arrivingpos " + target.toString());
    if (Navmeshagents1) Navmeshagents1->setDestination(target);
    if (engine::fieldSet(*this, _anim, "_anim")) _anim->setBool("run", true);
    running_ = true;
    startStep(checkpos(engine::Ref<hitpoint>(&_hitpoint)));
}

// Holds the place by Ref and tests it again after each wait, since it may be destroyed between
// frames.
engine::Step playermove::checkpos(engine::Ref<hitpoint> _hitpoint) {
    // Both positions are read again each frame. At 0.6 from the marker the wait goes on, at 0.4 it
    // ends; losing the marker also ends it.
    while (_hitpoint && _hitpoint->arrivingpos &&
           engine::Vector3::distance(transform().position(), _hitpoint->arrivingpos->transform().position()) >
               kArrival)
        co_await engine::nextFrame();
    if (!_hitpoint) co_return;
    if (_anim) {
        _anim->setBool("run", false);
        _anim->play(_hitpoint->animclip, 0, 0.f);
    }
    co_await engine::seconds(kPoseSeconds);
    // The agent goes off before the transform is set by hand, so that it does not steer the person
    // off the seat.
    if (Navmeshagents1) Navmeshagents1->setEnabled(false);
    // Cleared before the seat test, so a place without a seat still ends the run.
    running_ = false;
    if (!_hitpoint || !engine::fieldSet(*_hitpoint, _hitpoint->sitpos, "sitpos")) co_return;
    const engine::Transform& seat = _hitpoint->sitpos->transform();
    transform().setPosition(seat.position());
    transform().setRotation(seat.rotation());
}

void playermove::declare(engine::TypeBuilder<playermove>& t) {
    t.field("Navmeshagents1", &playermove::Navmeshagents1).field("_anim", &playermove::_anim);
}

// ---- Playerclick

void Playerclick::start() {
    round_.owner = describe();
    if (engine::fieldSet(*this, tutorialPanel, "tutorialPanel")) tutorialPanel->setActive(true);
}

void Playerclick::update() {
    checkray();
    round_.tick();
}

void Playerclick::checkray() {
    // A press on a button or a panel is not a tap on the place behind it.
    if (engine::Ui::of(world()).isPointerOverUi()) return;
    kit::PointerQuery q;
    q.moment = kit::PointerMoment::Down;
    q.maxDistance = kRayLength;
    // With the nearest hit alone, something standing in front of a place shields it from the tap.
    q.nearestOnly = true;
    auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    if (hitpoint* place = hit->gameObject->getComponent<hitpoint>()) choose(*place);
}

bool Playerclick::chosen(const hitpoint& place) const {
    return std::any_of(_points.begin(), _points.end(),
                       [&](const engine::Ref<hitpoint>& p) { return p.get() == &place; });
}

void Playerclick::choose(hitpoint& place) {
    // A repeated place or a used-up list changes nothing. With five people, taps are taken while
    // count is 0 to 4 and ignored at 5.
    if (chosen(place) || count < 0 || count >= static_cast<int>(_playermove.size())) return;
    const engine::Ref<playermove>& person = _playermove[static_cast<size_t>(count)];
    if (!person) {
        engine::log::error(describe() + ": _playermove[" + std::to_string(count) + "] is not set");
        return;
    }
    person->checkrunning(place);
    _points.emplace_back(&place);
    ++count;
}

// The number must match exactly: four or six places lose even when all are safe. A place destroyed
// since it was chosen counts as unsafe.
bool Playerclick::judge() const {
    if (winLoss || _points.size() != static_cast<size_t>(kSafeNeeded)) return false;
    return std::none_of(_points.begin(), _points.end(), [](const engine::Ref<hitpoint>& p) {
        return !p || p->_hidepos == hidepos::unsafepos;
    });
}

void Playerclick::Submit() {
    // Judged before winLoss is written, since judge reads it. A loss sets the flag and no method
    // here clears it, so later submissions on this object lose too.
    const bool won = judge();
    if (!won) winLoss = true;
    if (engine::fieldSet(*this, resultText, "resultText"))
        resultText->setText(won ? "Nice Job" : "Oops !! Try Again");
    if (won)
        round_.win();
    else
        round_.lose();
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
}

void Playerclick::restart() {
    round_.reload();
}

void Playerclick::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
}

void Playerclick::declare(engine::TypeBuilder<Playerclick>& t) {
    t.field("_playermove", &Playerclick::_playermove)
        .field("_points", &Playerclick::_points)
        .field("resultPanel", &Playerclick::resultPanel)
        .field("resultText", &Playerclick::resultText)
        .field("tutorialPanel", &Playerclick::tutorialPanel)
        .field("count", &Playerclick::count)
        .field("winLoss", &Playerclick::winLoss)
        .op("checkray", &Playerclick::checkray)
        .op("Submit", &Playerclick::Submit)
        .op("restart", &Playerclick::restart)
        .op("hideTutorial", &Playerclick::hideTutorial);
}

}  // namespace Class8

std::span<const engine::EnumName<Class8::hidepos>> engine::EnumNames<Class8::hidepos>::names() {
    using H = Class8::hidepos;
    // Static storage keeps the array alive for the span that is returned.
    static constexpr std::array kNames{EnumName<H>{"safe", H::safe}, EnumName<H>{"unsafepos", H::unsafepos}};
    return kNames;
}
