/*
 * Turns presses and drags, or the arrow keys, into a stick value inside the unit circle. Pointer
 * events pass through follow(), which maps the screen point to this rect's units; while held_ is
 * set, update() leaves the value alone, so the keys cannot fight the pointer. Both paths end in
 * set(), which keeps value_ and the knob's position in step.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/ui/screen_rect.h"

namespace engine {

namespace {
Vector2 insideUnitCircle(Vector2 v) {
    float length = v.magnitude();
    return length > 1.f ? v / length : v;
}
}  // namespace

unsigned Joystick::handledPointerEvents() const {
    return pointerBit(PointerEventKind::Down) | pointerBit(PointerEventKind::Up) |
           pointerBit(PointerEventKind::BeginDrag) | pointerBit(PointerEventKind::Drag);
}

// Runs on each use, not just in start(), so a knob or radius that goes bad later is caught too.
bool Joystick::usable() {
    const char* problem = nullptr;
    if (!knob || !knob->rectTransform())
        problem = "field \"knob\" names no UI rect";
    else if (!std::isfinite(radius) || radius <= 0.f)
        problem = "field \"radius\" is not above 0";
    if (!problem) return true;
    if (!warned_) {
        warned_ = true;
        log::warning("Joystick on '" + gameObject().name + "': " + problem + " (radius " +
                     formatGeneral(radius) + "); it stays at 0");
    }
    return false;
}

void Joystick::set(Vector2 value) {
    value_ = value;
    if (knob && knob->rectTransform()) knob->rectTransform()->anchoredPosition = value * radius;
}

void Joystick::follow(Vector2 screenPoint) {
    if (!usable()) return;
    auto frame = frameOf(gameObject());
    if (!frame) return;
    // Measured from the rect's centre, not its pivot. With radius 50, an offset of (30, 80)
    // becomes (0.6, 1.6), which is cut to about (0.35, 0.94).
    Vector2 offset = frame->toLocal(screenPoint) - frame->local.center();
    set(insideUnitCircle(offset / radius));
}

void Joystick::onPointerDown(PointerEventData& e) {
    held_ = true;
    follow(e.position);
}

void Joystick::onBeginDrag(PointerEventData& e) {
    follow(e.position);
}

void Joystick::onDrag(PointerEventData& e) {
    follow(e.position);
}

void Joystick::onPointerUp(PointerEventData&) {
    held_ = false;
    if (usable()) set({});
}

void Joystick::start() {
    usable();
}

void Joystick::update() {
    if (held_ || !usable()) return;
    const InputSystem& in = world().input();
    auto axis = [&](KeyCode minus, KeyCode plus) {
        return (in.getKey(plus) ? 1.f : 0.f) - (in.getKey(minus) ? 1.f : 0.f);
    };
    // Right and up together give (1, 1), cut to about (0.71, 0.71); opposite keys cancel out.
    Vector2 keys(axis(KeyCode::LeftArrow, KeyCode::RightArrow), axis(KeyCode::DownArrow, KeyCode::UpArrow));
    set(insideUnitCircle(keys));
}

void Joystick::onDisable() {
    held_ = false;
    // Not set({}): 0 times a NaN or infinite radius would put NaN into the knob's position.
    value_ = {};
    if (knob && knob->rectTransform()) knob->rectTransform()->anchoredPosition = {};
}

void Joystick::declare(TypeBuilder<Joystick>& t) {
    t.field("knob", &Joystick::knob).field("radius", &Joystick::radius);
}

}  // namespace engine
