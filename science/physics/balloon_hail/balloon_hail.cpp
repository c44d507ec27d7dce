/*
 * Runs a balloon flight through hail, with items to collect and a story told beforehand. textanim
 * types out its dialogue and raises startlevel, on which `stones` begins to drop hail in waves
 * around the balloon. A stone that hits calls flying::healthbar(), and the last lost bar ends the
 * round and brings up the losing view; a hill brings up that view directly. Separately, an item
 * held against the basket fills a shared meter and is scored when the meter is full.
 */
#include "science/physics/balloon_hail/balloon_hail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "kit/typewriter/typewriter.h"

namespace Class9 {

namespace {

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// The clamp keeps a long step from overshooting: with a step of 0.6 s the callers pass 1.2, which
// lands exactly on b.
float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

// +1 above the dead band, -1 below it, 0 inside.
float toward(float d) {
    // Without the dead band the sign would flip each time the balloon crossed its target, and it
    // would never settle.
    return d > 0.1f ? 1.f : d < -0.1f ? -1.f : 0.f;
}

// Removes the last character (a whole UTF-8 sequence) of `s`.
void dropLastCharacter(std::string& s) {
    if (s.empty()) return;
    // Continuation bytes have the form 10xxxxxx, so the loop walks back to the byte that starts
    // the character. A health bar is E2 96 90 in UTF-8: the walk passes 90 and 96, stops at E2,
    // and all three bytes go. Cutting one byte would leave broken text.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

// ---- balloon ----

void flying::start() {
    _fly.offer(this);
    movementobj();
    if (!rbody) rbody = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
    engine::fieldSet(*this, rbody, "rbody");
    round_.owner = describe();
    // Three bars, of which healthbar() removes one per counted hit; they match the count only if
    // healthval starts at 3.
    if (engine::fieldSet(*this, health, "health")) health->setText("Health: \u2590\u2590\u2590");
}

// Makes the slider's whole number the index of the stage: 1.9 selects level 1. The old stage is
// hidden before the range check, so a value outside _levels leaves it hidden, while currentstage
// and `point` keep their former values.
void flying::movementobj() {
    if (!engine::fieldSet(*this, _slider, "_slider")) return;
    show(currentstage, false);
    const int i = static_cast<int>(std::trunc(_slider->value()));
    if (i < 0 || static_cast<size_t>(i) >= _levels.size()) {
        engine::log::error(describe() + ": slider value " + engine::formatGeneral(_slider->value()) +
                           " is outside _levels (" + std::to_string(_levels.size()) + " levels)");
        return;
    }
    currentstage = _levels[static_cast<size_t>(i)].ballonstate;
    point = _levels[static_cast<size_t>(i)].points;
    show(currentstage, true);
}

// Eases the velocity toward its goal instead of setting it. With a step of 0.02 s the weight is
// 0.04, so from rest, with h = 1 and speedfactor = 5, v.x goes from 0 to -0.2 in the first step.
// The sideways speed follows h with its sign reversed; height and depth head for `point`, and
// without one they stay as physics left them.
void flying::fixedUpdate() {
    if (!rbody) return;
    const float dt = world().time().deltaTime();
    engine::Vector3 v = rbody->velocity();
    v.x = lerp(v.x, -(h * speedfactor), 2.f * dt);
    if (point) {
        const engine::Vector3 here = rbody->position();
        const engine::Vector3 target = point->transform().position();
        v.y = lerp(v.y, toward(target.y - here.y) * speedfactor, 2.f * dt);
        v.z = lerp(v.z, toward(target.z - here.z) * speedfactor, 2.f * dt);
    }
    rbody->setVelocity(v);
}

void flying::healthbar() {
    // Hits after the last bar are ignored, so the round is lost here only once. The count goes on
    // even when no health label is set.
    if (healthval <= 0) return;
    --healthval;
    if (health) {
        std::string t = health->text;
        dropLastCharacter(t);
        health->setText(t);
    }
    engine::log::info("hit");
    if (healthval == 0) {
        round_.lose();
        loosepanelshow();
    }
}

// Has to be started with startStep(), as loosepanelshow() does, because it waits a second between
// hiding the play panel and showing the losing view.
engine::Step flying::loosepanel() {
    show(panel, false);
    co_await engine::seconds(1.f);
    show(loosepanelview, true);
}

void flying::loosepanelshow() {
    startStep(loosepanel());
}

void flying::declare(engine::TypeBuilder<flying>& t) {
    t.field("rbody", &flying::rbody)
        .field("_slider", &flying::_slider)
        .field("speedfactor", &flying::speedfactor)
        .field("point", &flying::point)
        .field("loosepanelview", &flying::loosepanelview)
        .field("currentstage", &flying::currentstage)
        .field("health", &flying::health)
        .field("healthval", &flying::healthval)
        .field("h", &flying::h)
        .field("_levels", &flying::_levels)
        .field("panel", &flying::panel)
        .op("movementobj", &flying::movementobj)
        .op("Inputaxis", &flying::Inputaxis)
        .op("Stop", &flying::Stop)
        .op("healthbar", &flying::healthbar)
        .op("loosepanel", &flying::loosepanel)
        .op("loosepanelshow", &flying::loosepanelshow);
}

// ---- hail and hills ----

namespace {

// The collider that was hit may sit on a child object, so the object that owns the rigidbody is
// checked as well.
bool carriesBalloon(const engine::Collision& c) {
    if (c.gameObject && c.gameObject->getComponent<flying>()) return true;
    return c.rigidbody && c.rigidbody->gameObject().getComponent<flying>();
}

}  // namespace

void Stonehales::onCollisionEnter(engine::Collision& c) {
    if (carriesBalloon(c)) {
        if (flying* f = flying::_fly.get())
            f->healthbar();
        else
            engine::log::warning(describe() + ": the balloon (flying._fly) is gone");
    }
    // Contact with anything starts the removal, not just with the balloon, so stones that miss do
    // not pile up.
    startStep(vanish());
}

engine::Step Stonehales::vanish() {
    co_await engine::seconds(0.5f);
    world().destroy(gameObject());
}

void Stonehales::declare(engine::TypeBuilder<Stonehales>& t) {
    t.op("vanish", &Stonehales::vanish);
}

void hills::onCollisionEnter(engine::Collision& c) {
    if (!carriesBalloon(c)) return;
    if (flying* f = flying::_fly.get()) f->loosepanelshow();
}

void hills::declare(engine::TypeBuilder<hills>&) {}

// ---- basket and items ----

void basket::declare(engine::TypeBuilder<basket>& t) {
    t.field("_slider", &basket::_slider)
        .field("_sprite", &basket::_sprite)
        .field("collectable", &basket::collectable)
        .field("_particle", &basket::_particle)
        .op("score", &basket::score);
}

namespace {

// The meter panel: the slider's parent.
engine::GameObject* meterPanel(const basket& b) {
    // Hiding the parent takes the whole meter off the screen. The result is null without a slider,
    // so callers test it.
    return b._slider ? b._slider->gameObject().parent() : nullptr;
}

}  // namespace

// Fills the meter for as long as the item touches the basket. Despite its name, `decrement` is
// added here and subtracted in update(): from 0 with a step of 0.5, the 20th call reaches 10 and
// scores. The picture is copied each time because the items share one meter and it has to show the
// one being collected.
void collectables::onTriggerStay(engine::Collider& other) {
    basket* b = other.gameObject().getComponent<basket>();
    if (!b) return;
    sliederval += decrement;
    engine::log::info(engine::formatGeneral(sliederval));
    touching = true;
    if (!engine::fieldSet(*b, b->_slider, "_slider")) return;
    b->_slider->setValue(sliederval);
    if (engine::GameObject* meter = meterPanel(*b)) meter->setActive(true);
    if (b->_sprite && img) {
        b->_sprite->sprite = img->sprite;
        b->_sprite->texture = img->texture;
        b->_sprite->color = img->color;
    }
    if (b->_slider->value() == 10.f) {
        b->score();
        if (engine::GameObject* meter = meterPanel(*b)) meter->setActive(false);
        if (b->_particle) {
            // The effect belongs to the basket, so it is moved to the item first and goes on after
            // the item is destroyed.
            b->_particle->transform().setPosition(transform().position());
            b->_particle->play();
        }
        world().destroy(gameObject());
    }
}

void collectables::onTriggerExit(engine::Collider&) {
    touching = false;
}

void collectables::update() {
    // Stopping below zero matters because the slider is shared: an idle item that went on writing
    // would overwrite the progress of another. With a step of 0.5, a value of 1 drains to 0.5, 0
    // and -0.5 and then rests; the meter is hidden from 0 on.
    if (touching || sliederval < 0.f) return;
    sliederval -= decrement;
    basket* b = basket::_instance.get();
    if (!b || !b->_slider) return;
    b->_slider->setValue(sliederval);
    if (sliederval < 0.5f)
        if (engine::GameObject* meter = meterPanel(*b)) meter->setActive(false);
}

void collectables::declare(engine::TypeBuilder<collectables>& t) {
    t.field("sliederval", &collectables::sliederval)
        .field("touching", &collectables::touching)
        .field("decrement", &collectables::decrement)
        .field("img", &collectables::img);
}

// ---- story ----

void textanim::ok() {
    show(tut, false);
    startStep(reviewtext());
}

// Shows one dialogue row at a time, hiding the previous box before the next opens. A row without
// itext is logged but still takes its time. With an empty _dialog, startlevel follows after the
// first second.
engine::Step textanim::reviewtext() {
    co_await engine::seconds(1.f);
    for (size_t i = 0; i < _dialog.size(); ++i) {
        if (_dialogreview && _dialogreview->box) _dialogreview->box->setActive(false);
        _dialogreview = _dialog[i];
        const dialogbox& row = *_dialogreview;
        if (!row.itext) engine::log::error(describe() + ": _dialog[" + std::to_string(i) + "] has no itext");
        if (row.itext) row.itext->setText(std::string());
        show(row.box, true);
        std::string shown;
        // Going by code points rather than bytes makes a multi-byte character appear whole.
        for (char32_t c : engine::codePoints(row.dialogue)) {
            kit::typeOn(row.itext, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        co_await engine::seconds(1.f);
    }
    if (_dialogreview && _dialogreview->box) _dialogreview->box->setActive(false);
    startlevel.raise();
}

void textanim::declare(engine::TypeBuilder<textanim>& t) {
    t.field("_dialog", &textanim::_dialog)
        .field("tut", &textanim::tut)
        .op("ok", &textanim::ok)
        .op("reviewtext", &textanim::reviewtext);
}

// ---- hail spawner ----

void stones::onEnable() {
    textanim::startlevel.subscribe(this, &stones::Startgame);
}

void stones::onDisable() {
    // The event outlives this object, so the subscription has to end with it.
    textanim::startlevel.unsubscribe(this, &stones::Startgame);
}

void stones::update() {
    if (!ballon) return;
    engine::Vector3 p = transform().position();
    // Only the depth follows the balloon; the spawn area keeps its own x and y.
    p.z = ballon->transform().position().z;
    transform().setPosition(p);
}

void stones::Startgame() {
    // The string has to match the operation name registered in declare(). The first wave falls at
    // once, the next ones every 3 seconds.
    invokeRepeating("drawhales", 0.f, 3.f);
    show(panels, true);
}

// Drops one wave, each stone at its own random point within the collider's bounds. With noofhales
// = 4, the waves at 0, 3 and 6 seconds make 12 stones; nothing here ends the series.
void stones::drawhales() {
    if (noofhales <= 0) return;
    if (!engine::fieldSet(*this, hale, "hale")) return;
    auto* box = gameObject().getComponent<engine::Collider>();
    if (!box) {
        engine::log::error(describe() + ": no box collider to spawn the hail in");
        return;
    }
    const engine::Bounds b = box->bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < noofhales; ++i) {
        const engine::Vector3 at(engine::random().range(lo.x, hi.x), engine::random().range(lo.y, hi.y),
                                 engine::random().range(lo.z, hi.z));
        engine::GameObject& stone = world().instantiate(*hale, at, engine::Quaternion::identity());
        // The template may be kept inactive in the scene, so the copy is switched on explicitly.
        stone.setActive(true);
    }
}

void stones::declare(engine::TypeBuilder<stones>& t) {
    t.field("hale", &stones::hale)
        .field("noofhales", &stones::noofhales)
        .field("ballon", &stones::ballon)
        .field("panels", &stones::panels)
        .op("Startgame", &stones::Startgame)
        .op("drawhales", &stones::drawhales);
}

}  // namespace Class9
