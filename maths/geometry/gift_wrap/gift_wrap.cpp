/*
 * Runs a game of guessing a solid's surface area, and a separate panel that types out an
 * explanation of a tapped solid. ResetStage begins each stage: it hides the last solid, puts the
 * sliders and sheet back, and calls GetGift, which draws a shape, shows its labelled solid and
 * stores the area. Slider changes land in wl and wb; f_Submit multiplies them, lets judgeWrap
 * compare the product with that area, shows the verdict and schedules the next ResetStage. In the
 * panel class, update catches a tap, SetText picks the text and the coroutine PlayText writes it
 * out; f_ClosePanel stops the typing and allows taps again.
 */
#include "maths/geometry/gift_wrap/gift_wrap.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "engine/render/text_mesh.h"
#include "kit/pointer/pointer_ray.h"
#include "kit/typewriter/typewriter.h"

namespace Class9 {

namespace {

// A random number in [lo, hi] taken to one decimal, halves to even.
float oneDecimal(float lo, float hi) {
    // Scaling by ten before rounding keeps one decimal: a draw of 3.14159 becomes 31.4, then 31,
    // then 3.1.
    return engine::mathf::round(engine::random().range(lo, hi) * 10.f) / 10.f;
}

std::string num(float v) {
    return engine::formatGeneral(v);
}

}  // namespace

const char* giftTypeName(e_giftType kind) {
    switch (kind) {
        case e_giftType::cylinder:
            return "cylinder";
        case e_giftType::cube:
            return "cube";
        case e_giftType::sphere:
            return "sphere";
        case e_giftType::capsule:
            return "capsule";
        case e_giftType::cone:
            return "cone";
        case e_giftType::cuboid:
            return "cuboid";
    }
    // Reached only by a value outside the enum, such as a bad cast; giftArea answers such a value
    // with 0.
    return "?";
}

// gl is the radius, or the side or length for the cube and cuboid; gh is the height, or the slant
// for the cone. b counts for the cuboid alone, so the other shapes may pass a stale breadth.
float giftArea(e_giftType kind, float gl, float gh, float b) {
    switch (kind) {
        case e_giftType::cylinder:
            // 44/7 stands for two pi, so this is 2 * pi * r * (r + h), both end discs included: r
            // = 7 and h = 3 give 7 * 44 * 10 / 7 = 440.
            return gl * 44.f * (gl + gh) / 7.f;
        case e_giftType::cube:
            return gl * (gl * 6.f);
        case e_giftType::sphere:
            return gl * (gl * 4.f) * 22.f / 7.f;
        case e_giftType::capsule: {
            const float r = gl, H = gh;
            // H is the total height with both round ends, so the straight part is H - 2r long.
            // With r = 2 and H = 7 the ends give 16 * 22/7 and the straight part 4 * 3 * 22/7,
            // together 88.
            return r * (r * 4.f) * 22.f / 7.f + (r + r) * (H - r - r) * 22.f / 7.f;
        }
        case e_giftType::cone:
            // Counts the slanted side alone, pi * r * l without the base disc: r = 3.5 and l = 4
            // give 44.
            return gl * 22.f * gh / 7.f;
        case e_giftType::cuboid:
            return 2.f * (gl * gh + (b * gl + b * gh));
    }
    return 0.f;
}

// The edges fall outside the winning band: for a gift of 100, a wrap of 96 or 104 is Wrapped,
// exactly 105 is TooMuch and exactly 95 is NotEnough.
WrapVerdict judgeWrap(float gift, float wrap) {
    if (gift - 5.f < wrap && wrap < gift + 5.f) return WrapVerdict::Wrapped;
    return wrap >= gift + 5.f ? WrapVerdict::TooMuch : WrapVerdict::NotEnough;
}

// ---- the game ----

void c_M913_Manager::start() {
    ResetStage();
}

void c_M913_Manager::update() {
    if (world().input().getKeyDown(engine::KeyCode::Space)) ResetStage();
}

// Works on the renderers GetGift collected for the current solid. Fewer than two are reported but
// the ones present are still painted, so a badly built solid does not stop the stage.
void c_M913_Manager::paint(const std::shared_ptr<engine::Material>& material, size_t count) {
    if (shapeMeshes.size() < 2)
        engine::log::error(describe() + ": field shapeMeshes has " + std::to_string(shapeMeshes.size()) +
                           " renderers under the solid's first child, 2 expected");
    for (size_t i = 0; i < count && i < shapeMeshes.size(); ++i)
        if (shapeMeshes[i]) shapeMeshes[i]->setSharedMaterial(material);
}

void c_M913_Manager::ResetStage() {
    // The Space key may come while the delayed reset of a verdict waits: one new stage, not two.
    cancelInvoke("ResetStage");
    // Opens the stage for one f_Submit, which closes it again.
    clickReady = true;
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(false);
    if (engine::fieldSet(*this, giftWrap, "giftWrap")) {
        engine::Transform& t = giftWrap->transform();
        // Undoes the halving f_Submit applies on TooMuch: a z scale of 1 went to 0.5 and comes
        // back to 1. The test reads the scale itself, so it relies on a full-size z of at least 1
        // and below 2.
        if (t.localScale.z < 1.f) t.localScale = t.localScale * 2.f;
        if (!giftWrap->activeSelf()) giftWrap->setActive(true);
    }
    if (spawnedObj) {
        // The plain material goes back on before the reference is dropped, because shapeMeshes
        // still holds this solid's renderers here and GetGift clears the list. Otherwise the solid
        // would still wear the wrapper when drawn again.
        paint(normalMat, 2);
        spawnedObj->setActive(false);
        spawnedObj = nullptr;
    }
    // The sliders and the sheet's numbers start each stage at 1 together.
    if (engine::fieldSet(*this, wrapLength, "wrapLength")) wrapLength->setValueWithoutNotify(1.f);
    if (engine::fieldSet(*this, wrapBreadth, "wrapBreadth")) wrapBreadth->setValueWithoutNotify(1.f);
    // Calling the handler directly copies the reset slider values into wl, wb and their texts, so
    // a submission made without touching a slider is judged as 1 * 1.
    f_SliderValuechange(0);
    f_SliderValuechange(1);
    GetGift();
}

// Writes the texts in child order, so the order of the strings in GetGift must match the order of
// the label children in the scene.
void c_M913_Manager::label(const std::vector<std::string>& texts) {
    if (!spawnedObj) return;
    std::vector<engine::TextMesh*> labels;
    const auto& children = spawnedObj->children();
    // Starts at 1 because child 0 is the body that gets painted; children without a TextMesh are
    // passed over.
    for (size_t i = 1; i < children.size(); ++i)
        if (auto* mesh = children[i]->getComponent<engine::TextMesh>()) labels.push_back(mesh);
    if (labels.size() < texts.size())
        engine::log::error(describe() + ": " + spawnedObj->name + " has " + std::to_string(labels.size()) +
                           " label texts, " + std::to_string(texts.size()) + " expected");
    for (size_t i = 0; i < texts.size() && i < labels.size(); ++i) labels[i]->text = texts[i];
}

// Expects ResetStage to have hidden the previous solid, since it replaces spawnedObj without
// hiding the old one.
void c_M913_Manager::GetGift() {
    engine::Random& rng = engine::random();
    // The bounds cover the six enum values 0 to 5; a new shape needs a wider range here as well as
    // its own cases in the switches.
    currentGiftType = static_cast<e_giftType>(rng.rangeInclusive(0, 5));
    gl = oneDecimal(1.f, 10.f);
    gh = oneDecimal(1.f, 10.f);
    // Drawn for the cuboid only, so for other shapes breadth keeps the value of the last cuboid.
    if (currentGiftType == e_giftType::cuboid) breadth = oneDecimal(1.f, 6.f);
    AreaofGift = giftArea(currentGiftType, gl, gh, breadth);

    // Index into objectList, whose order differs from the enum: capsule 0, cylinder 1, sphere 2,
    // cube 3, cone 4, cuboid 5. The scene's list has to follow this order.
    size_t shown = 0;
    std::vector<std::string> labels;
    switch (currentGiftType) {
        case e_giftType::cylinder:
            shown = 1;
            // The label shows the diameter while the area uses the radius: gl = 3.5 is shown as d
            // = 7, and the player has to halve it.
            labels = {"h = " + num(gh), "d = " + num(2.f * gl)};
            engine::log::info("total height = " + num(gh) + "   radius = " + num(gl));
            break;
        case e_giftType::cube:
            shown = 3;
            labels = {"s = " + num(gl)};
            engine::log::info("side = " + num(gl));
            break;
        case e_giftType::sphere:
            shown = 2;
            labels = {"d = " + num(2.f * gl)};
            engine::log::info("radius = " + num(gl));
            break;
        case e_giftType::capsule:
            shown = 0;
            labels = {"H = " + num(gh), "d = " + num(2.f * gl)};
            engine::log::info("total height = " + num(gh) + "   radius = " + num(gl));
            break;
        case e_giftType::cone:
            shown = 4;
            labels = {"l = " + num(gh), "d = " + num(2.f * gl)};
            engine::log::info("radius = " + num(gl) + "   slant = " + num(gh));
            break;
        case e_giftType::cuboid:
            shown = 5;
            labels = {"l = " + num(gl), "b = " + num(breadth), "h = " + num(gh)};
            engine::log::info("l = " + num(gl) + "  b = " + num(breadth) + "   h = " + num(gh));
            break;
    }
    // Emptied before the lookup, so when no solid is found paint has nothing left from the stage
    // before.
    shapeMeshes.clear();
    if (shown >= objectList.size() || !objectList[shown]) {
        engine::log::error(describe() + ": field objectList has no solid " + std::to_string(shown) + " (" +
                           giftTypeName(currentGiftType) + ")");
    } else {
        // Kept so that label, f_Submit and the next ResetStage act on the same solid.
        spawnedObj = objectList[shown];
        spawnedObj->setActive(true);
        if (spawnedObj->children().empty())
            engine::log::error(describe() + ": " + spawnedObj->name + " has no child to paint");
        else
            for (auto* r : spawnedObj->children()[0]->getComponentsInChildren<engine::MeshRenderer>(true))
                shapeMeshes.emplace_back(r);
        label(labels);
    }
    engine::log::info(std::string("Area of ") + giftTypeName(currentGiftType) + " is  " + num(AreaofGift));
}

// An id of 0 means the length slider, any other id the breadth slider. The value is rounded to a
// whole number, so a slider at 6.7 gives 7 in the slider, in the sheet's number and in the text.
void c_M913_Manager::f_SliderValuechange(int id) {
    const bool length = id == 0;
    engine::Ref<engine::Slider>& slider = length ? wrapLength : wrapBreadth;
    if (!engine::fieldSet(*this, slider, length ? "wrapLength" : "wrapBreadth")) return;
    const float whole = engine::mathf::round(slider->value());
    // Written back without notifying, so that the correction does not call this handler again.
    slider->setValueWithoutNotify(whole);
    (length ? wl : wb) = whole;
    engine::Ref<engine::Text>& shown = length ? lengthVal : breadthVal;
    if (engine::fieldSet(*this, shown, length ? "lengthVal" : "breadthVal")) shown->setText(num(whole));
}

void c_M913_Manager::f_Submit() {
    // Ignores further clicks until ResetStage, so one stage cannot be judged twice or shrink the
    // sheet twice.
    if (!clickReady) return;
    clickReady = false;
    engine::Text* verdict = nullptr;
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) {
        resultPanel->setActive(true);
        // The panel's text may be missing; verdict then stays null and show does nothing, while
        // the round is still judged and the next stage still comes.
        verdict = resultPanel->getComponentInChildren<engine::Text>(true);
        if (!verdict) engine::log::error(describe() + ": field resultPanel holds no text for the verdict");
    }
    engine::log::info("wl = " + num(wl) + "    wb = " + num(wb));
    engine::log::info(spawnedObj ? spawnedObj->name : std::string("(no solid)"));
    // Sliders at 9 and 11 make a sheet of 99, which wraps a gift of 95 because 99 lies between 90
    // and 100.
    AreaofWrap = wl * wb;
    const WrapVerdict v = judgeWrap(AreaofGift, AreaofWrap);
    auto show = [&](const char* message, engine::Color colour) {
        if (!verdict) return;
        verdict->setText(message);
        verdict->color = colour;
    };
    switch (v) {
        case WrapVerdict::Wrapped:
            if (giftWrap) giftWrap->setActive(false);
            paint(wrapperMat, 2);
            show("Good Job", engine::Color::green());
            engine::log::info("WIN");
            break;
        case WrapVerdict::TooMuch:
            // The sheet stays visible at half size as the leftover; the next ResetStage doubles it
            // again.
            if (giftWrap) giftWrap->transform().localScale = giftWrap->transform().localScale * 0.5f;
            paint(wrapperMat, 2);
            show("!!Too Much!!", engine::Color::red());
            engine::log::info("Too much wrap");
            break;
        case WrapVerdict::NotEnough:
            if (giftWrap) giftWrap->setActive(false);
            // One renderer of the expected two is painted, which leaves the rest of the solid
            // bare.
            paint(wrapperMat, 1);
            show("Not Enough", engine::Color::red());
            engine::log::info("Not enough wrap");
            break;
    }
    rounds_.verdict(v == WrapVerdict::Wrapped);
    // Leaves the verdict on screen for 1.5 seconds. The name must stay the same as the one
    // ResetStage cancels and the one declare registers.
    invoke("ResetStage", 1.5f);
}

// Lists the scene-set fields and the operations reachable by name. The drawn values and the
// current solid are left out because each stage works them out anew.
void c_M913_Manager::declare(engine::TypeBuilder<c_M913_Manager>& t) {
    t.field("resultPanel", &c_M913_Manager::resultPanel)
        .field("wrapLength", &c_M913_Manager::wrapLength)
        .field("wrapBreadth", &c_M913_Manager::wrapBreadth)
        .field("lengthVal", &c_M913_Manager::lengthVal)
        .field("breadthVal", &c_M913_Manager::breadthVal)
        .field("objectList", &c_M913_Manager::objectList)
        .field("giftWrap", &c_M913_Manager::giftWrap)
        .field("normalMat", &c_M913_Manager::normalMat)
        .field("wrapperMat", &c_M913_Manager::wrapperMat)
        .op("ResetStage", &c_M913_Manager::ResetStage)
        .op("GetGift", &c_M913_Manager::GetGift)
        .op("f_SliderValuechange", &c_M913_Manager::f_SliderValuechange)
        .op("f_Submit", &c_M913_Manager::f_Submit);
}

// ---- the learn panel ----

void c_M913_Learn::start() {
    // Without a text there is no panel to find either, so infoPanel stays unset and the later
    // steps test it before use.
    if (!engine::fieldSet(*this, text, "text")) return;
    // The panel is taken to be the text's direct parent, so putting another object between them
    // changes what is shown and hidden.
    engine::GameObject* parent = text->gameObject().parent();
    infoPanel = parent;
    if (infoPanel) infoPanel->setActive(false);
}

void c_M913_Learn::update() {
    // Taps are ignored from the first hit until f_ClosePanel, so a tap cannot swap the text while
    // the panel is being read.
    if (!clickable) return;
    kit::PointerQuery q;
    q.maxDistance = 50.f;
    // Only solids tagged "Player" within 50 units can be picked, and the nearest of them counts.
    q.nearestOnly = true;
    q.tag = "Player";
    const auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    clickable = false;
    engine::log::info("hit " + hit->gameObject->name);
    tapped = hit->gameObject->name;
    SetText(tapped);
}

void c_M913_Learn::SetText(const std::string& name) {
    // The position of a name here is the position of its text in stringArray: "CUBOID" is third
    // and takes stringArray[2]. The match is exact, capitals included, and a name not listed
    // changes nothing.
    static const char* const kNames[] = {"CONE", "CYLINDER", "CUBOID", "SPHERE", "CAPSULE"};
    for (size_t i = 0; i < 5; ++i) {
        if (name != kNames[i]) continue;
        if (i >= stringArray.size()) {
            engine::log::error(describe() + ": field stringArray has no text " + std::to_string(i) + " for " +
                               name);
            return;
        }
        tapped = name;
        // The running text is stopped first, or two coroutines would write to the same label in
        // turn.
        if (typing_.valid()) stopStep(typing_);
        typing_ = startStep(PlayText(stringArray[i]));
        return;
    }
}

// Takes the text by value because the coroutine lives on across its pauses, after the caller's
// string may have changed.
engine::Step c_M913_Learn::PlayText(std::string info) {
    if (infoPanel) infoPanel->setActive(true);
    if (!text) co_return;
    std::string shown = "<b>" + tapped + "</b>\n\n";
    text->setText(shown);
    // A local reference keeps one typing run on the same label even if the field is set to another
    // during a pause.
    const engine::Ref<engine::Text> label = text;
    for (char32_t c : engine::codePoints(info)) {
        // A '%' in the stored text marks a line break, so "A%B" is typed on two lines. The pause
        // below is still chosen from the '%' itself.
        kit::typeOn(label, shown, c == U'%' ? U'\n' : c);
        co_await engine::seconds(kit::typeDelay(c));
    }
}

void c_M913_Learn::f_ClosePanel() {
    // Typing ends before taps are allowed again, so a new tap begins with no old run behind it.
    if (typing_.valid()) stopStep(typing_);
    typing_ = {};
    clickable = true;
    if (infoPanel) infoPanel->setActive(false);
}

void c_M913_Learn::declare(engine::TypeBuilder<c_M913_Learn>& t) {
    t.field("text", &c_M913_Learn::text)
        .field("stringArray", &c_M913_Learn::stringArray)
        .op("SetText", &c_M913_Learn::SetText)
        .op("f_ClosePanel", &c_M913_Learn::f_ClosePanel);
}

}  // namespace Class9
