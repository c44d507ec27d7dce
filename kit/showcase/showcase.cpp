/*
 * Listeners that turn events from the tracking gate and the sliders into labels and digits, plus a
 * component that prints 3D text samples. The listeners subscribe in awake() or start() and then
 * change the display only when an event arrives, apart from a first display made at start by the
 * slider ones. Label text passes through setLabel(), while AngleDigits drives three Numbers places
 * instead.
 */
#include "kit/showcase/showcase.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/sliders/numbers.h"
#include "kit/sliders/slider3d.h"
#include "kit/sliders/world_slider.h"
#include "kit/text3d/text3d.h"

namespace kit::showcase {

// A UI text is looked for first, so an object holding both kinds gets the string in the UI text
// only. An unset label also gives false.
bool setLabel(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    if (!label) return false;
    if (auto* t = label->getComponent<engine::Text>()) {
        t->setText(text);
        return true;
    }
    if (auto* m = label->getComponent<engine::TextMesh>()) {
        m->text = text;
        return true;
    }
    return false;
}

// The event belongs to the handler class and not to one handler, so no reference to a handler is
// needed here.
void GateLabel::awake() {
    DefaultTrackableEventHandler::TrackFoundEvent.subscribe(this, &GateLabel::onTrackFound);
}

// The result of setLabel() is dropped: a missing label or text component passes without a message.
void GateLabel::onTrackFound(bool found) {
    setLabel(label, found ? "Gate: open (target found)" : "Gate: closed (target lost)");
}

void GateLabel::declare(engine::TypeBuilder<GateLabel>& t) {
    t.field("label", &GateLabel::label);
}

void SliderLabel::start() {
    if (!slider) {
        engine::reportUnsetField(*this, "slider");
        return;
    }
    engine::GameObject& o = *slider;
    // The first slider kind found wins, and only its events are subscribed. Slider3DBody raises
    // its float end event and then the whole-number one, so onEndWhole() overwrites what onEnd()
    // stored: a release at 3.7 ends up shown as 3.
    if (auto* s = o.getComponent<kit::Slider3DBody>()) {
        s->eventSliderValue.subscribe(this, &SliderLabel::onValue);
        s->eventEndSliderValue.subscribe(this, &SliderLabel::onEnd);
        s->eventEndSliderValueInt.subscribe(this, &SliderLabel::onEndWhole);
    } else if (auto* m = o.getComponent<Class7::Slidermath>()) {
        m->eventSliderValue.subscribe(this, &SliderLabel::onWhole);
        m->eventEndSliderValue.subscribe(this, &SliderLabel::onEndWhole);
    } else if (auto* tree = o.getComponent<Class7::TreeSlider>()) {
        tree->eventSliderValue.subscribe(this, &SliderLabel::onValue);
        tree->eventEndSliderValue.subscribe(this, &SliderLabel::onEnd);
    } else {
        engine::log::error(describe() + ": field slider ('" + o.name + "') holds no slider");
    }
    // Puts the caption and the initial "-" on the label until the first report arrives.
    show();
}

// A new value drops the note of the previous release. At a release the sliders raise the value
// event before the end event, so the note written by onEnd() survives this clear.
void SliderLabel::onValue(float v) {
    value_ = engine::formatFixed(v, 2);
    released_.clear();
    show();
}
void SliderLabel::onWhole(int v) {
    value_ = std::to_string(v);
    released_.clear();
    show();
}
void SliderLabel::onEnd(float v) {
    released_ = engine::formatFixed(v, 2);
    show();
}
void SliderLabel::onEndWhole(int v) {
    released_ = std::to_string(v);
    show();
}

// With caption "Angle", value 42 and a release at 42, the label reads "Angle: 42  (released at
// 42)"; without a release the bracket is left out.
void SliderLabel::show() {
    std::string s = caption + ": " + value_;
    if (!released_.empty()) s += "  (released at " + released_ + ")";
    setLabel(label, s);
}

void SliderLabel::declare(engine::TypeBuilder<SliderLabel>& t) {
    t.field("slider", &SliderLabel::slider)
        .field("label", &SliderLabel::label)
        .field("caption", &SliderLabel::caption);
}

void AngleDigits::start() {
    // Covers both an unset slider and an object without the component; either way nothing is
    // subscribed.
    auto* s = slider ? slider->getComponent<Class7::Slidermath>() : nullptr;
    if (!s) {
        engine::log::error(describe() + ": field slider holds no Class7.Slidermath");
        return;
    }
    s->eventSliderValue.subscribe(this, &AngleDigits::showAngle);
    // Slidermath raises nothing when it starts, so the current value is read once by hand.
    showAngle(s->SliderValue);
}

void AngleDigits::showAngle(int angle) {
    auto place = [](const engine::Ref<engine::GameObject>& o) {
        return o ? o->getComponent<Class7::Numbers>() : nullptr;
    };
    Class7::Numbers* h = place(hundreds);
    Class7::Numbers* t = place(tens);
    Class7::Numbers* u = place(units);
    // All three places are needed: with one missing, none of them changes.
    if (!h || !t || !u) return;
    // The sign is dropped, so -45 shows as 45.
    const int a = angle < 0 ? -angle : angle;
    // Each place gets one decimal digit, 0 to 9, as the index into its NumberList: 105 gives 1, 0,
    // 5.
    h->SetValue(a / 100 % 10);
    t->SetValue(a / 10 % 10);
    u->SetValue(a % 10);
    // Leading zeros are blanked after being set. 7 is set as 0, 0, 7 and keeps only the units; 105
    // keeps its middle zero because the hundreds digit is not blank. The units are never blanked,
    // so 0 shows one zero.
    if (a / 100 == 0) {
        h->RemoveAll();
        if (a / 10 % 10 == 0) t->RemoveAll();
    }
}

void AngleDigits::declare(engine::TypeBuilder<AngleDigits>& t) {
    t.field("slider", &AngleDigits::slider)
        .field("hundreds", &AngleDigits::hundreds)
        .field("tens", &AngleDigits::tens)
        .field("units", &AngleDigits::units);
}

void TextSamples::start() {
    // The two numbers take their position, rotation and scale directly in Print(), unlike the word
    // and the formula, which are moved afterwards.
    const engine::Quaternion r = engine::Quaternion::identity();
    Class6::Text3D::Instance()->Print(number, true, numberAt, r, scale, nullptr, 1.f);
    Class6::Text3D::Instance()->Print(negative, false, negativeAt, r, scale, nullptr, 1.f);
    // The letter printer places its holder at the start position as well: print at the origin, then move.
    engine::GameObject* w = Class8::Text3D::Instance()->Print(word, engine::Vector3(), nullptr, 1.f);
    w->transform().setPosition(wordAt);
    engine::GameObject* f = Class9::Text3D::Instance()->Print(formula, nullptr, 1.f, 1.f, 1.f);
    f->transform().setPosition(formulaAt);
}

void TextSamples::declare(engine::TypeBuilder<TextSamples>& t) {
    t.field("number", &TextSamples::number)
        .field("negative", &TextSamples::negative)
        .field("word", &TextSamples::word)
        .field("formula", &TextSamples::formula)
        .field("numberAt", &TextSamples::numberAt)
        .field("negativeAt", &TextSamples::negativeAt)
        .field("wordAt", &TextSamples::wordAt)
        .field("formulaAt", &TextSamples::formulaAt)
        .field("scale", &TextSamples::scale);
}

}  // namespace kit::showcase
