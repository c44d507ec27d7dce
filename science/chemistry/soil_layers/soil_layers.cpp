/*
 * Plays a stacking game for soil layers and a learn view that describes a picked layer. In the
 * game, contentadd holds the stack from the bottom up, and the buttons add a layer on top or take
 * one out and let the rest drop. Submitting compares that stack with Correct, reports through a
 * shared once-only flag, and either grows the plant or shows a message. The learn view works on
 * its own: a ray hit slides one object out, slides the previous one back and looks up a
 * description by object name.
 */
#include "science/chemistry/soil_layers/soil_layers.h"

#include <algorithm>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/field_io.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "kit/pointer/pointer_ray.h"

namespace engine {

// A list of flags, read from a list of true and false (a bool vector hands out no bool references).
template <>
struct FieldIO<std::vector<bool>> {
    // Fills a local list and moves it into out only at the end, so a bad element leaves out as it
    // was. One non-boolean, as in [true, 1], rejects the whole list.
    static bool read(const Json& j, std::vector<bool>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected a list, got " + jsonKind(j));
            return false;
        }
        std::vector<bool> items;
        for (const auto& v : j) {
            if (!v.is_boolean()) {
                ctx.error("expected a list of true and false, got " + excerptOf(j));
                return false;
            }
            items.push_back(v.get<bool>());
        }
        out = std::move(items);
        return true;
    }
    static void copy(const std::vector<bool>& from, std::vector<bool>& to, CopyContext&) { to = from; }
};

}  // namespace engine

namespace Class7 {

namespace {

// Lets optional objects such as icons and panels stay unset without a check at each call.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Each key must equal a game object's name exactly, case and spaces included, since CheckGroups
// compares the two directly. The line breaks belong to the displayed text.
const std::pair<const char*, const char*> kDescriptions[] = {
    {"organic soil",
     "The top, organic layer of soil, \nmade up mostly of leaf litter \nand humus (decomposed organic "
     "matter)."},
    {"top soil",
     "It is found below the organic soil \nand above the sub soil . \nSeeds germinate and plant roots \ngrow "
     "in "
     "this dark-colored layer."},
    {"sub soil",
     "This layer is found below the\n top soil and above the parent rock. \nIt is made up mostly of sand and "
     "silt,\n having lost most of its minerals and \nclay as water drips through the soil "},
    {"parent rock",
     "This layer is found below the sub\n soil and above the bed rock.\nIt contains clay and mineral "
     "deposits\n "
     "(like iron, aluminum oxides, and \ncalcium carbonate)"},
    {"bed rock", "The unweathered rock (bedrock) layer\n that is beneath all the other layers."},
};

}  // namespace

// ---- layer ----

void layer::start() {
    // Paired with onDisable in onDestroy.
    leave_.onEnable();
    // A scene with fewer flags than layers would reach past them on the first press.
    if (_allbool.size() < allobj.size()) _allbool.resize(allobj.size());
    // True means the layer is out of the stack and the next press adds it. With five layers and
    // three flags, the list first grows to five and then all five become true. Flags beyond the
    // number of layers keep their values.
    std::fill(_allbool.begin(), _allbool.begin() + static_cast<long>(allobj.size()), true);
}

void layer::onDestroy() {
    leave_.onDisable();
}

// The height must not exceed the stack's size. At 0 the layer goes to startobj; at 2 it goes on
// contentadd[1], so if that collider's top is at y 1.2 the result is (0, 1.2, 0). Only y comes
// from the stack, x and z are zero. Without a collider, the lower layer's own position is used
// after an error is logged.
engine::Vector3 layer::placeAbove(size_t height) const {
    if (height == 0) {
        if (!startobj) {
            engine::reportUnsetField(*this, "startobj");
            return engine::Vector3::zero();
        }
        return startobj->transform().position();
    }
    const engine::Ref<engine::GameObject>& top = contentadd[height - 1];
    const engine::Collider* c = top ? top->getComponent<engine::Collider>() : nullptr;
    if (!c) {
        engine::log::error("layer: " + (top ? top->name : std::string("a missing layer")) +
                           " has no collider");
        return top ? top->transform().position() : engine::Vector3::zero();
    }
    return {0.f, c->bounds().max().y, 0.f};
}

// Also rejects an empty slot, so callers can index allobj and dereference the entry once this
// returns true. The sign is tested first because a negative order would turn into a huge size_t.
bool layer::validOrder(int order, const char* operation) const {
    if (order >= 0 && static_cast<size_t>(order) < allobj.size() && allobj[static_cast<size_t>(order)])
        return true;
    engine::log::error(std::string("layer.") + operation + ": no layer " + std::to_string(order));
    return false;
}

// A toggle: the first press on a button stacks its layer and shows its icon, the next takes it out
// and hides the icon. The flag is changed here, not in objspawn or remove, so calling those
// directly doesn't update it.
void layer::showonbox(int order) {
    if (!validOrder(order, "showonbox")) return;
    const auto i = static_cast<size_t>(order);
    if (_allbool[i]) {
        objspawn(order);
        _allbool[i] = false;
        if (i < _icon.size()) show(_icon[i], true);
    } else {
        const auto& o = allobj[i];
        // Checked before remove, which returns nothing, so that the flag and icon stay unchanged
        // when there was no layer to take out.
        if (std::find(contentadd.begin(), contentadd.end(), o) == contentadd.end()) {
            engine::log::error("layer.showonbox: " + o->name + " is not in the stack");
            return;
        }
        remove(order);
        _allbool[i] = true;
        if (i < _icon.size()) show(_icon[i], false);
    }
}

void layer::objspawn(int order) {
    if (!validOrder(order, "objspawn")) return;
    const auto& o = allobj[static_cast<size_t>(order)];
    // Must come before the push: the current size is the number of layers beneath the new one.
    // Counted afterwards, the layer would be placed on top of itself.
    pos = placeAbove(contentadd.size());
    o->setActive(true);
    o->transform().setPosition(pos);
    contentadd.push_back(o);
    no += 1;
}

void layer::remove(int order) {
    if (!validOrder(order, "remove")) return;
    const auto& o = allobj[static_cast<size_t>(order)];
    const auto at = std::find(contentadd.begin(), contentadd.end(), o);
    if (at == contentadd.end()) {
        engine::log::error("layer.remove: " + o->name + " is not in the stack");
        return;
    }
    // The index is saved because erase invalidates the iterator. The reference o stays valid, as
    // it points into allobj and not into the stack.
    x = static_cast<int>(at - contentadd.begin());
    o->setActive(false);
    contentadd.erase(at);
    no -= 1;
    // The layers above fall into the gap, each on the one below it.
    for (size_t k = static_cast<size_t>(x); k < contentadd.size(); ++k) {
        pos = placeAbove(k);
        if (contentadd[k]) contentadd[k]->transform().setPosition(pos);
    }
}

// Places a layer at a fixed spawn point instead of on the collider below. The count in no picks
// the point, so the third layer uses spawnpoints[2]. A full stack ignores the call without
// logging.
void layer::spawnobj(int order) {
    if (!validOrder(order, "spawnobj")) return;
    if (static_cast<size_t>(no) >= allobj.size()) return;
    if (static_cast<size_t>(no) >= spawnpoints.size() || !spawnpoints[static_cast<size_t>(no)]) {
        engine::log::error("layer.spawnobj: no spawn point " + std::to_string(no));
        return;
    }
    const auto& o = allobj[static_cast<size_t>(order)];
    o->setActive(true);
    o->transform().setPosition(spawnpoints[static_cast<size_t>(no)]->transform().position());
    contentadd.push_back(o);
    no += 1;
    _allbool[static_cast<size_t>(order)] = true;
}

void layer::Removeobject(int order) {
    if (!validOrder(order, "Removeobject")) return;
    const auto& o = allobj[static_cast<size_t>(order)];
    if (std::find(contentadd.begin(), contentadd.end(), o) == contentadd.end()) {
        engine::log::error("layer.Removeobject: " + o->name + " is not in the stack");
        return;
    }
    o->setActive(false);
    no -= 1;
}

// isswitch picks the clip: false plays "dropdown", true plays "dropdownup". It flips even when no
// animator is set.
void layer::buttonswitch() {
    if (_anim)
        _anim->play(isswitch ? "dropdownup" : "dropdown", 0, 0.f);
    else
        engine::reportUnsetField(*this, "_anim");
    isswitch = !isswitch;
}

// Only the first verdict is reported. A win that follows a reported loss still grows the plant but
// posts nothing.
void layer::post(bool won) {
    if (hasSentAnalytics) return;
    if (won)
        round_.win();
    else
        round_.lose();
    hasSentAnalytics = true;
}

// The box is shown before its label is looked up, so it appears even when its first child has no
// text component.
void layer::message(const std::string& value) {
    if (!_img) {
        engine::reportUnsetField(*this, "_img");
        return;
    }
    _img->setActive(true);
    engine::Text* label = _img->childCount() > 0 ? _img->child(0).getComponent<engine::Text>() : nullptr;
    if (label)
        label->text = value;
    else
        engine::log::error("layer: the message box " + _img->name + " has no text child");
}

// The sizes are compared first because std::equal is given only the start of contentadd and would
// read past a shorter stack. With five layers in Correct, a stack of four posts a loss and shows
// str2, while five in the wrong order show str2 without posting.
void layer::Submmit() {
    if (Correct.size() == contentadd.size()) {
        if (std::equal(Correct.begin(), Correct.end(), contentadd.begin())) {
            engine::log::info("win");
            show(ButtonPanel, false);
            post(true);
            if (Onclick.hasHandlers()) Onclick.raise();
            startStep(grow());
            return;
        }
        engine::log::info("false");
    } else {
        engine::log::info("you loose");
        post(false);
    }
    message(str2);
}

// Scales the plant from 0 to 1.5 in about a second, then shows str1. At t 0.4 the scale is 0.6.
// The last step usually overshoots, say to 1.02, and the clamp makes it end on exactly 1.5. As t
// is a field that isn't reset, a later run goes straight to the message.
engine::Step layer::grow() {
    while (t <= 1.f) {
        t += engine::time().deltaTime();
        if (_plant) _plant->transform().localScale = engine::Vector3::one() * (1.5f * std::min(t, 1.f));
        co_await engine::nextFrame();
    }
    message(str1);
}

void layer::Dissolve() {
    show(_img, false);
}

void layer::LoadLevel() {
    // The navigator's leave event: a scene left before any verdict is a loss.
    if (!hasSentAnalytics) {
        leave_.onLeave();
        // Shares its flag with post, so leaving after a verdict, or calling this twice, reports
        // nothing more.
        hasSentAnalytics = true;
    }
}

void layer::declare(engine::TypeBuilder<layer>& t) {
    t.field("spawnpoints", &layer::spawnpoints)
        .field("allobj", &layer::allobj)
        .field("no", &layer::no)
        .field("contentadd", &layer::contentadd)
        .field("Correct", &layer::Correct)
        .field("startobj", &layer::startobj)
        .field("pos", &layer::pos)
        .field("x", &layer::x)
        .field("isswitch", &layer::isswitch)
        .field("_allbool", &layer::_allbool)
        .field("_icon", &layer::_icon)
        .field("_anim", &layer::_anim)
        .field("_plant", &layer::_plant)
        .field("t", &layer::t)
        .field("_img", &layer::_img)
        .field("str1", &layer::str1)
        .field("str2", &layer::str2)
        .field("ButtonPanel", &layer::ButtonPanel)
        .field("hasSentAnalytics", &layer::hasSentAnalytics)
        .op("showonbox", &layer::showonbox)
        .op("buttonswitch", &layer::buttonswitch)
        .op("Submmit", &layer::Submmit)
        .op("Dissolve", &layer::Dissolve)
        .op("spawnobj", &layer::spawnobj)
        .op("Removeobject", &layer::Removeobject)
        .op("objspawn", &layer::objspawn)
        .op("remove", &layer::remove)
        .op("LoadLevel", &layer::LoadLevel)
        .op("grow", &layer::grow);
}

// ---- CheckLayer ----

void CheckLayer::update() {
    const auto hit = kit::pointerRay();
    if (!hit || !hit->gameObject) return;
    engine::GameObject* o = hit->gameObject;
    const std::string name = o->name;
    obj1 = engine::Ref<engine::GameObject>(o);
    // The previous object goes back before the new one comes out. Picking the same object twice
    // therefore moves it by -2.5 and then +2.5, and it stays out instead of drifting further.
    if (obj2) obj2->transform().setPosition(obj2->transform().position() - engine::Vector3(2.5f, 0.f, 0.f));
    obj2 = engine::Ref<engine::GameObject>(o);
    o->transform().setPosition(o->transform().position() + engine::Vector3(2.5f, 0.f, 0.f));
    if (Arrow) {
        const engine::Vector3 a = Arrow->transform().position();
        // The arrow follows only in height, 0.5 above the object's position, and keeps its own x
        // and z.
        Arrow->transform().setPosition({a.x, o->transform().position().y + 0.5f, a.z});
    }
    CheckGroups(name);
}

// A name without an entry leaves the previous description showing.
void CheckLayer::CheckGroups(const std::string& name) {
    for (const auto& [layerName, description] : kDescriptions) {
        if (name != layerName) continue;
        if (text)
            text->text = description;
        else
            engine::reportUnsetField(*this, "text");
        return;
    }
}

void CheckLayer::declare(engine::TypeBuilder<CheckLayer>& t) {
    t.field("text", &CheckLayer::text)
        .field("obj1", &CheckLayer::obj1)
        .field("obj2", &CheckLayer::obj2)
        .field("Arrow", &CheckLayer::Arrow)
        .op("CheckGroups", &CheckLayer::CheckGroups);
}

}  // namespace Class7

void registerSoilLayers(engine::Registry& r) {
    r.add<Class7::layer>("Class7.layer");
    r.add<Class7::CheckLayer>("Class7.CheckLayer");
}
