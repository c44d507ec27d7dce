/*
 * Lets the player explore a skeleton by touch. skullhit::update() turns single and double taps
 * into singleTap(), openDetail() and leaveDetail(), which swap shaders and show or hide labels. An
 * unset doubletapobj means the whole skeleton is shown, and a set one means a detail model is
 * open, which changes what a tap does. hit_obj and secondobj remember the highlighted bone and the
 * selected sub-part so that the next tap can undo them. A selected textrend shows its text and
 * pulses in its own update().
 */
#include "science/biology/skeleton/bone_explorer.h"

#include <cmath>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "kit/labelling/labelling_refs.h"
#include "kit/labels/connector_lines.h"

namespace Class6 {

using kit::labelling::showRequired;

void showtext::Showtext() {
    for (auto& o : i_text) kit::labelling::showOptional(o, true);
}

void showtext::hidetext() {
    for (auto& o : i_text) kit::labelling::showOptional(o, false);
}

void showtext::declare(engine::TypeBuilder<showtext>& t) {
    t.field("i_text", &showtext::i_text)
        .op("Showtext", &showtext::Showtext)
        .op("hidetext", &showtext::hidetext);
}

namespace {

// Objects without a Renderer keep their look, with no report.
void setColour(engine::GameObject& object, engine::Color32 c) {
    if (auto* r = object.getComponent<engine::Renderer>()) r->material().color = engine::Color(c);
}

}  // namespace

void textrend::update() {
    if (!ishighlight) return;
    // Moves in a straight line from minimum to maximum and drops the fraction: with 150, 255 and t
    // = 0.5 the result is 202.
    const float a = std::trunc(minimum + (maximum - minimum) * t);
    setColour(gameObject(),
              engine::Color32(231, 223, 183, static_cast<std::uint8_t>(std::clamp(a, 0.f, 255.f))));
    t += world().time().deltaTime();
    if (t > 1.f) {
        // Swapping the ends makes the next second run backwards, so the alpha fades up and down in
        // turn without a jump.
        std::swap(minimum, maximum);
        t = 0.f;
    }
}

void textrend::showtextdisplay() {
    if (audi) {
        // The clip is set at each display, before play(), so the source plays this part's sound.
        audi->clip = _clip;
        audi->play();
    }
    showRequired(*this, _textbox, "_textbox", true);
    if (itext)
        itext->text = _str;
    else
        engine::reportUnsetField(*this, "itext", engine::LogLevel::Warning);
    // Stays visible only while ishighlight is false; otherwise update() replaces it with the
    // pulsing colour.
    setColour(gameObject(), engine::Color32(32, 116, 116, 255));
}

void textrend::hidetextdisplay() {
    showRequired(*this, _textbox, "_textbox", false);
    if (itext) itext->text = "";
}

void textrend::declare(engine::TypeBuilder<textrend>& b) {
    b.field("_textbox", &textrend::_textbox)
        .field("itext", &textrend::itext)
        .field("_str", &textrend::_str)
        .field("ishighlight", &textrend::ishighlight)
        .field("minimum", &textrend::minimum)
        .field("maximum", &textrend::maximum)
        .field("t", &textrend::t)
        .field("audi", &textrend::audi)
        .field("_clip", &textrend::_clip)
        .op("showtextdisplay", &textrend::showtextdisplay)
        .op("hidetextdisplay", &textrend::hidetextdisplay);
}

// Accepts null, so callers can pass references that may be unset.
void skullhit::setShader(engine::GameObject* object, const engine::Shader& shader) {
    if (!object) return;
    if (auto* r = object->getComponent<engine::Renderer>()) r->material().shader = shader;
}

void skullhit::labels(engine::GameObject* bone, bool visible) {
    if (!bone) return;
    if (auto* s = bone->getComponent<showtext>()) visible ? s->Showtext() : s->hidetext();
}

// Undoes the look and the pulse but leaves secondobj set: singleTap() may select the same part
// again, and leaveDetail() resets it itself.
void skullhit::releaseSubPart() {
    setShader(secondobj.get(), _standrdmat);
    if (auto* sub = secondobj ? secondobj->getComponent<textrend>() : nullptr) sub->ishighlight = false;
}

// Undoes the old selection before making the new one, so tapping the same object twice leaves it
// selected.
void skullhit::singleTap(engine::GameObject& hit) {
    if (hit_obj) {
        setShader(hit_obj.get(), defaultshader);
        labels(hit_obj.get(), false);
    }
    if (!doubletapobj) {
        hit_obj = &hit;
        setShader(&hit, _highlightshader);
        labels(&hit, true);
    }
    if (secondobj) releaseSubPart();
    // With no detail model open the tap has done its work; what follows selects a sub-part.
    if (!doubletapobj) return;
    engine::GameObject* sub = nullptr;
    if (hit.getComponent<textrend>()) {
        engine::log::info("secondishot");
        sub = &hit;
    } else if (auto* line = hit.getComponent<Class6::NewBehaviourScript>()) {
        // A tap on a connector line counts as a tap on the object it refers to.
        sub = line->_parentobj.get();
    } else {
        // A tap on anything else keeps the current sub-part, which is selected again and repeats
        // its text and sound. Before a first selection this is null and the tap ends below.
        sub = secondobj.get();
    }
    if (!sub) return;
    secondobj = sub;
    setShader(sub, _transparentmat);
    if (auto* part = sub->getComponent<textrend>()) {
        part->showtextdisplay();
        part->ishighlight = true;
    } else {
        engine::reportUnsetField(*this, "secondobj (no textrend)", engine::LogLevel::Warning);
    }
}

void skullhit::openDetail(engine::GameObject& hit) {
    auto* parts = hit.getComponent<partsshow>();
    if (!parts || !parts->objectshow) {
        engine::reportUnsetField(*this, (hit.name + ": partsshow.objectshow"), engine::LogLevel::Warning);
        return;
    }
    // Set only after the checks, so a bone without a detail model leaves the explorer in the
    // skeleton view.
    doubletapobj = &hit;
    showRequired(*this, allskull, "allskull", false);
    parts->objectshow->setActive(true);
    // Only the first child's labels are shown, and the count is tested first because a model may
    // have no children.
    if (parts->objectshow->childCount() > 0) labels(&parts->objectshow->child(0), true);
    // Starts the half second in which update() ignores a double tap on empty space.
    istouch = true;
    timetotouch = 0.f;
}

void skullhit::leaveDetail() {
    // Must run before doubletapobj is reset, as the bone leads to the model that has to be hidden.
    if (auto* parts = doubletapobj ? doubletapobj->getComponent<partsshow>() : nullptr)
        kit::labelling::showOptional(parts->objectshow, false);
    showRequired(*this, allskull, "allskull", true);
    doubletapobj.reset();
    // The text is hidden only if a sub-part was selected.
    if (secondobj) {
        releaseSubPart();
        showRequired(*this, _textshow, "_textshow", false);
        secondobj.reset();
    }
}

void skullhit::update() {
    // Runs before the camera test, so the waiting time also passes in frames without a main
    // camera.
    if (istouch) {
        timetotouch += world().time().deltaTime();
        if (timetotouch > 0.5f) istouch = false;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::InputSystem& in = world().input();
    // The list is copied: a tap may show or hide objects, never touches.
    const std::vector<engine::Touch> touches = in.touches();
    for (const engine::Touch& touch : touches) {
        // Only a lone touch that has just begun counts, so gestures with two fingers select
        // nothing.
        if (touches.size() != 1 || touch.phase != engine::TouchPhase::Began) continue;
        const auto hit = engine::raycast(
            camera->screenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0.f)));
        if (hit && hit->gameObject) {
            if (touch.tapCount == 1)
                singleTap(*hit->gameObject);
            else if (touch.tapCount == 2 && !doubletapobj)
                openDetail(*hit->gameObject);
            else if (touch.tapCount == 2)
                leaveDetail();
        } else if (!istouch && touch.tapCount == 2) {
            // With no detail open, a double tap on empty space clears the highlight. hit_obj stays
            // set, and the next single tap just repeats the undo.
            if (!doubletapobj) {
                if (hit_obj) {
                    setShader(hit_obj.get(), defaultshader);
                    labels(hit_obj.get(), false);
                }
            } else {
                engine::log::info("outer");
                leaveDetail();
            }
        }
    }
}

// Changes the shader alone: secondobj is not set, so releaseSubPart() will not undo it.
void skullhit::changeothershader(engine::GameObject* gamo) {
    setShader(gamo, _transparentmat);
}

void skullhit::declare(engine::TypeBuilder<skullhit>& t) {
    t.field("defaultshader", &skullhit::defaultshader)
        .field("_highlightshader", &skullhit::_highlightshader)
        .field("hit_obj", &skullhit::hit_obj)
        .field("allskull", &skullhit::allskull)
        .field("doubletapobj", &skullhit::doubletapobj)
        .field("secondobj", &skullhit::secondobj)
        .field("timetotouch", &skullhit::timetotouch)
        .field("istouch", &skullhit::istouch)
        .field("_standrdmat", &skullhit::_standrdmat)
        .field("_transparentmat", &skullhit::_transparentmat)
        .field("_textshow", &skullhit::_textshow);
}

}  // namespace Class6
