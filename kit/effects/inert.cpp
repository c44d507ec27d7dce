/*
 * Runs small components whose results go no further than the log or their own fields. Some cast
 * rays and log what they meet, others count, sort or scan values they hold. They share no state
 * with each other, and apart from `PrimeFunc`, which is a declared operation, they work from
 * engine callbacks.
 */
#include "kit/effects/inert.h"

#include <algorithm>
#include <cctype>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

void Class6::Scale::update() {
    const engine::InputSystem& in = world().input();
    if (in.touchCount() != 2) return;
    const engine::Touch& a = in.getTouch(0);
    const engine::Touch& b = in.getTouch(1);
    // Subtracting each finger's last movement rebuilds the earlier gap. A gap growing from 80 to
    // 100 adds -20 * `speed`, so with a positive `speed` spreading lowers the value and pinching
    // raises it.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    const float now = (a.position - b.position).magnitude();
    valuescale += (before - now) * speed;
}

engine::Step Class7::Timedec::countDown() {
    for (;;) {
        // The wait comes first, so a count of 50 becomes 49 only after a full second.
        co_await engine::seconds(1.f);
        --Timego;
    }
}

void Class7::explode::onTriggerEnter(engine::Collider&) {
    engine::log::info("destroy");
}

void Class7::RayDetection::update() {
    // Cast at every update, so a lasting hit logs one line per frame.
    if (engine::raycast(transform().position(), Dir, length)) engine::log::info("Object hit by Ray");
}

void Class9::MoveUi::start() {
    // Looked up once, so a cursor object created later is not picked up and `update` keeps
    // returning early.
    cursor_ = world().find("CursorNormal");
    if (!cursor_) engine::log::error(describe() + ": no object named \"CursorNormal\" to follow");
}

void Class9::MoveUi::update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!cursor_ || !camera) return;
    // The cursor object's position is taken as screen coordinates, not as a place in the world.
    if (auto hit = engine::raycast(camera->screenPointToRay(cursor_->transform().position()));
        hit && hit->gameObject)
        engine::log::info(hit->gameObject->name);
}

void Class9::Prime::PrimeFunc() {
    int counter = 0;
    bool divisible = false;
    // The long long index keeps `i * i` from overflowing when `x` is near the int limit. For 37 it
    // runs from 2 to 6 and counts 5 passes.
    for (long long i = 2; i * i <= x; ++i) {
        ++counter;
        if (x % i == 0) {
            divisible = true;
            engine::log::info("not prime, First Divisible found : " + std::to_string(i));
        }
    }
    if (!divisible) engine::log::info("prime");
    engine::log::info("Loop executed " + std::to_string(counter) + " times.");
}

void Class9::Prime::update() {
    if (world().input().getMouseButtonDown(0)) std::sort(_sortinglist.begin(), _sortinglist.end());
}

void Class9::NewBehaviourScript::start() {
    const std::string text = "str123";
    int digits = 0;
    for (char c : text) {
        // The cast matters because `isdigit` is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            engine::log::info(std::string("digit ") + c);
        }
    }
    engine::log::info("digits in " + text + ": " + std::to_string(digits));
}

void hitDetection::update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 m = world().input().mousePosition();
    auto hit = engine::raycast(camera->screenPointToRay({m.x, m.y, 0.f}));
    // The button reads as down only in the frame of the press, so holding it logs one name.
    if (hit && hit->gameObject && world().input().getMouseButtonDown(0))
        engine::log::info(hit->gameObject->name);
}

void testexp::start() {
    numbers.clear();
    signs.clear();
    int current = 0;
    bool inNumber = false;
    for (char c : st) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            current = current * 10 + (c - '0');
            inNumber = true;
            continue;
        }
        // A number is stored when the first non-digit ends it. "12+3" gives 12, 3 and one sign,
        // and "1+-2" gives 1, 2 and two signs, as no empty number is stored between them.
        if (inNumber) numbers.push_back(current);
        current = 0;
        inNumber = false;
        if (c == '+' || c == '-' || c == '*' || c == '/') signs.push_back(c);
    }
    // A number at the very end has no character after it to close it, so it is stored here.
    if (inNumber) numbers.push_back(current);
}
