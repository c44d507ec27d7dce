/*
 * Drives several separate heat activities. heatanalytics counts the right hits and settles the
 * round when the scene-load event fires. heatlearn shows one entry of a list at a time, with its
 * text in a panel. In the box sort, each selectbox_Heat handles its own dragging and snapping,
 * then asks the elementcontain held in _checking_instance to recount, and that recount decides
 * whether the win text appears. temperature keeps a Celsius and a Kelvin slider in step, following
 * whichever was pressed last.
 */
#include "science/physics/heat/heat_activities.h"

#include <cstddef>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/store/device.h"
#include "kit/drag_depth/drop_resolvers.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

void heatanalytics::start() {
    // Paired with the unsubscribe in onDestroy(); without it the event would go on calling an
    // object that no longer exists.
    loadscene::EventloadScene.subscribe(this, &heatanalytics::loadLevel);
    subscribed_ = true;
}

void heatanalytics::onDestroy() {
    // The flag covers an object destroyed before start() ran, which has nothing to unsubscribe.
    if (subscribed_) loadscene::EventloadScene.unsubscribe(this, &heatanalytics::loadLevel);
    subscribed_ = false;
}

void heatanalytics::loadLevel() {
    // With _toshow off, leaving the scene records neither a win nor a loss.
    if (!_toshow) return;
    int right = 0;
    for (const engine::Ref<objecthit>& o : _hit)
        if (o && o->point) ++right;
    // Six right hits are the least that win; five still lose. Unset entries in _hit count as not
    // right.
    if (right > 5)
        round_.win();
    else
        round_.lose();
    haveGameCmplt = true;
}

void heatanalytics::declare(engine::TypeBuilder<heatanalytics>& t) {
    t.field("_hit", &heatanalytics::_hit)
        .field("_toshow", &heatanalytics::_toshow)
        .field("haveGameCmplt", &heatanalytics::haveGameCmplt)
        .op("loadLevel", &heatanalytics::loadLevel);
}

void component::declare(engine::RecordBuilder<component>& r) {
    r.field("_gamo", &component::_gamo).field("_str", &component::_str);
}

void heatlearn::checkcomponent(int x) {
    // The sign is tested first, since a negative x cast to size_t would turn into a huge number.
    if (x < 0 || static_cast<std::size_t>(x) >= _comp.size()) {
        engine::log::error(describe() + ": _comp has no entry " + std::to_string(x) + " (it holds " +
                           std::to_string(_comp.size()) + ")");
        return;
    }
    // Hiding the former object comes before showing the new one, so choosing the same entry twice
    // leaves it visible.
    if (_obj) _obj->setActive(false);
    // Remembered even when the entry has no object; the next call then has nothing to hide.
    _obj = _comp[x]._gamo;
    if (itext) itext->setText(_comp[x]._str);
    if (_comp[x]._gamo)
        _comp[x]._gamo->setActive(true);
    else
        engine::reportUnsetField(*this, "_comp[" + std::to_string(x) + "]._gamo");
    // Opens the panel again after closebutton(), which hides the panel without touching _obj.
    if (_panel && !_panel->activeSelf()) _panel->setActive(true);
}

void heatlearn::closebutton() {
    if (_panel) _panel->setActive(false);
}

void heatlearn::declare(engine::TypeBuilder<heatlearn>& t) {
    t.field("itext", &heatlearn::itext)
        .field("_obj", &heatlearn::_obj)
        .field("_panel", &heatlearn::_panel)
        .field("_comp", &heatlearn::_comp)
        .op("checkcomponent", &heatlearn::checkcomponent)
        .op("closebutton", &heatlearn::closebutton);
}

void elementcontain::awake() {
    _checking_instance.offer(this);
}

// Counts afresh from zero on each call, so repeated calls cannot count a box twice. The text is
// emptied whenever the count differs from totalcount.
void elementcontain::checkingstart() {
    count = 0;
    for (const engine::Ref<selectbox_Heat>& item : allcheck) {
        if (item && item->hassnaped) ++count;
        engine::log::info("Count: " + std::to_string(count));
    }
    if (win_text) win_text->setText(count == totalcount ? winstring : std::string());
}

void elementcontain::declare(engine::TypeBuilder<elementcontain>& t) {
    t.field("allcheck", &elementcontain::allcheck)
        .field("win_text", &elementcontain::win_text)
        .field("winstring", &elementcontain::winstring)
        .field("count", &elementcontain::count)
        .field("totalcount", &elementcontain::totalcount)
        .op("checkingstart", &elementcontain::checkingstart);
}

void selectbox_Heat::start() {
    // The place a box returns to when it is dropped off target.
    initpos = transform().position();
    col = gameObject().getComponent<engine::Collider>();
    meshRend = gameObject().getComponent<engine::MeshRenderer>();
    if (meshRend) meshRend->setEnabled(false);
}

void selectbox_Heat::onMouseDown() {
    // A snapped box is final: press, drag and release all ignore it from then on.
    if (hassnaped) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::log::error(describe() + ": the box sort needs a main camera");
        return;
    }
    const engine::Vector2 p = world().input().mousePosition();
    screenPoint = cam->worldToScreenPoint(transform().position());
    // Keeps the gap between box and pointer so the box does not jump to the pointer's centre. The
    // grab point is taken maxYHightOnTouch higher on screen, while onMouseDrag() uses the pointer
    // itself, so a nonzero value shifts the box as dragging begins.
    offset = transform().position() -
             cam->screenToWorldPoint(engine::Vector3(p.x, p.y + maxYHightOnTouch, screenPoint.z));
    // Set only once a camera was found and offset worked out; onMouseDrag() relies on it so as not
    // to use an old offset.
    grabbed_ = true;
    if (flowertext) flowertext->setText(textstring);
}

void selectbox_Heat::onMouseDrag() {
    if (hassnaped || !grabbed_) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = world().input().mousePosition();
    // Measured anew each time, because moving the box changes its distance from the camera.
    const float depth = cam->worldToScreenPoint(transform().position()).z;
    const engine::Vector3 at = cam->screenToWorldPoint(engine::Vector3(p.x, p.y, depth)) + offset;
    const engine::Vector3 here = transform().position();
    // The height is held, so the box slides in the x-z plane only.
    transform().setPosition(engine::Vector3(at.x, here.y, at.z));
}

void selectbox_Heat::onMouseUp() {
    if (hassnaped) return;
    grabbed_ = false;
    if (col) {
        // The box's own target is tried first; takeBoxOfMyKind() runs only if that fails.
        const bool own =
            pointcontain && kit::colliderHolds(*col, pointcontain->transform().position(), kit::Edge::Counts);
        if (own || takeBoxOfMyKind()) {
            // pointcontain is set on both ways in: own requires it, and a successful exchange has
            // just put another box's target there.
            transform().setPosition(pointcontain->transform().position());
            transform().setRotation(pointcontain->transform().rotation());
            engine::log::info("andhar aa gya");
            engine::vibrate();
            // Has to come before checkingstart(), which counts this flag; otherwise the last box
            // placed would be left out.
            hassnaped = true;
            if (elementcontain::_checking_instance)
                elementcontain::_checking_instance->checkingstart();
            else
                engine::log::error(describe() + ": no elementcontain in the scene (_checking_instance)");
        } else {
            engine::fieldSet(*this, pointcontain, "pointcontain");
            transform().setPosition(initpos);
        }
    }
    if (flowertext) flowertext->setText("");
}

// Lets boxes of one kind fill each other's targets. The caller must have tested col, which is
// dereferenced here. A box with an empty kind takes part in no exchange.
bool selectbox_Heat::takeBoxOfMyKind() {
    elementcontain* sorter = elementcontain::_checking_instance.get();
    if (kind.empty() || !sorter) return false;
    for (const engine::Ref<selectbox_Heat>& other : sorter->allcheck) {
        // A snapped box is skipped because its target is already filled.
        if (!other || other.get() == this || other->hassnaped || other->kind != kind || !other->pointcontain)
            continue;
        if (!kit::colliderHolds(*col, other->pointcontain->transform().position(), kit::Edge::Counts))
            continue;
        // Swapping rather than copying leaves a target for the other box. If A belongs to slot 1
        // and B to slot 2 and A is dropped on slot 2, A takes slot 2 and B now belongs to slot 1.
        std::swap(pointcontain, other->pointcontain);
        return true;
    }
    return false;
}

void selectbox_Heat::declare(engine::TypeBuilder<selectbox_Heat>& t) {
    t.field("screenPoint", &selectbox_Heat::screenPoint)
        .field("offset", &selectbox_Heat::offset)
        .field("flowertext", &selectbox_Heat::flowertext)
        .field("textstring", &selectbox_Heat::textstring)
        .field("hassnaped", &selectbox_Heat::hassnaped)
        .field("pointcontain", &selectbox_Heat::pointcontain)
        .field("maxYHightOnTouch", &selectbox_Heat::maxYHightOnTouch)
        .field("col", &selectbox_Heat::col)
        .field("initpos", &selectbox_Heat::initpos)
        .field("meshRend", &selectbox_Heat::meshRend)
        .field("kind", &selectbox_Heat::kind);
}

void temperature::start() {
    // Returns without a message, as update() reports the same condition once.
    if (!CelsiusSlider || !KelvinSlider) return;
    // Both readings agree from the first frame: the Celsius slider's start value, converted.
    cel = CelsiusSlider->value();
    kel = cel + kelvinOffset;
    KelvinSlider->setValue(kel);
    if (celText) celText->setText(engine::formatFixed(cel, 2));
    if (kelText) kelText->setText(engine::formatFixed(kel, 2));
}

void temperature::update() {
    if (!CelsiusSlider || !KelvinSlider) {
        if (!warned_) engine::log::error(describe() + ": CelsiusSlider and KelvinSlider must both be set");
        warned_ = true;
        return;
    }
    // The flag picks the source slider and the other one is overwritten every frame. Until a
    // slider is pressed, with both flags off, the values stay as they are and only the labels are
    // rewritten.
    if (isCelsius) {
        cel = CelsiusSlider->value();
        kel = cel + kelvinOffset;
        KelvinSlider->setValue(kel);
    }
    if (isKelvin) {
        kel = KelvinSlider->value();
        cel = kel - kelvinOffset;
        CelsiusSlider->setValue(cel);
    }
    if (celText) celText->setText(engine::formatFixed(cel, 2));
    if (kelText) kelText->setText(engine::formatFixed(kel, 2));
}

void temperature::CheckCelsius() {
    engine::log::info("Celsius Slider is pressed");
    // Setting one flag and clearing the other keeps a single source; with both on, update() would
    // run both conversions in turn.
    isCelsius = true;
    isKelvin = false;
}

void temperature::CheckKelvin() {
    engine::log::info("Kelvin Slider is pressed");
    isKelvin = true;
    isCelsius = false;
}

void temperature::declare(engine::TypeBuilder<temperature>& t) {
    t.field("CelsiusSlider", &temperature::CelsiusSlider)
        .field("KelvinSlider", &temperature::KelvinSlider)
        .field("celText", &temperature::celText)
        .field("kelText", &temperature::kelText)
        .field("cel", &temperature::cel)
        .field("kel", &temperature::kel)
        .field("isCelsius", &temperature::isCelsius)
        .field("isKelvin", &temperature::isKelvin)
        .op("CheckCelsius", &temperature::CheckCelsius)
        .op("CheckKelvin", &temperature::CheckKelvin);
}

}  // namespace Class7
