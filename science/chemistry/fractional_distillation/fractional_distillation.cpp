/*
 * Runs a heating game, its button and a tap-to-explain view. A tap makes c_85_LidHandler replace
 * its running movement with heat(), which hands over to cool(), while contact with a trigger runs
 * fillBar() beside them. A full bar passes the lid's height in degrees to
 * c_85_GameManager::CheckAnswer, which either moves to the next product after a second or loses
 * the round. Both classes convert through kDegreesPerUnit, so zone and lid share one scale.
 * c_85_Learn stands apart and uses its selected flag to keep one part open at a time.
 */
#include "science/chemistry/fractional_distillation/fractional_distillation.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/decimal.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
// The table is static, so the returned span outlives the call. A new enumerator needs both a row
// and a larger count; a count without its row leaves an empty entry.
std::span<const EnumName<Class8::OilName>> EnumNames<Class8::OilName>::names() {
    using T = Class8::OilName;
    static constexpr std::array<EnumName<T>, 9> kNames{{{"petrol", T::petrol},
                                                        {"asphalt", T::asphalt},
                                                        {"diesel", T::diesel},
                                                        {"kerosene", T::kerosene},
                                                        {"butane", T::butane},
                                                        {"fuel_oil", T::fuel_oil},
                                                        {"parrafin", T::parrafin},
                                                        {"bitumen", T::bitumen},
                                                        {"lpg", T::lpg}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

namespace {

// Advances a 0-to-1 progress by this frame's share of the duration: for 2 seconds and a frame of
// 0.02, t grows by 0.01. The loops here run while t <= 1, so returning 2 ends them after a single
// pass.
float step01(float t, float seconds) {
    // A zero duration is over at once.
    return seconds > 0.f ? t + engine::time().deltaTime() / seconds : 2.f;
}

}  // namespace

void Oil::declare(engine::RecordBuilder<Oil>& r) {
    r.field("_OilName", &Oil::_OilName)
        .field("_OilString", &Oil::_OilString)
        .field("_BoilPoint", &Oil::_BoilPoint);
}

// ---- the game ----

void c_85_GameManager::start() {
    rounds_.round().owner = "c_85_GameManager";
    // Next() adds one before it reads the list, so -1 makes index 0 the first product.
    curruntQuestion = -1;
    Next();
}

const Oil* c_85_GameManager::asked() const {
    if (curruntQuestion < 0 || curruntQuestion >= static_cast<int>(_Oils.size())) return nullptr;
    return &_Oils[static_cast<size_t>(curruntQuestion)];
}

void c_85_GameManager::Next() {
    if (ResultPanel) ResultPanel->setActive(false);
    // The index stops at _Oils.size(), for which asked() gives null. Three products run through 0,
    // 1 and 2, then 3 opens WonPanel; an empty list wins on the first call.
    if (curruntQuestion < static_cast<int>(_Oils.size())) ++curruntQuestion;
    if (const Oil* oil = asked()) {
        if (QuestionText) QuestionText->text = "Refine " + oil->_OilString;
        placeCheckZone();
        return;
    }
    if (WonPanel) WonPanel->setActive(true);
    rounds_.win();
}

void c_85_GameManager::placeCheckZone() {
    const Oil* oil = asked();
    if (!checkZone || !oil) return;
    engine::Vector3 p = checkZone->transform().localPosition;
    // The inverse of c_85_LidHandler::temperature(): a product boiling at 200 puts the zone at 200
    // / 400 = 0.5, the lid height that reads as 200 degrees.
    p.y = static_cast<float>(oil->_BoilPoint) / c_85_LidHandler::kDegreesPerUnit;
    checkZone->transform().localPosition = p;
}

void c_85_GameManager::CheckAnswer(float temperature) {
    const Oil* oil = asked();
    // Every product is refined: nothing left to judge.
    if (!oil) return;
    // The limit itself is outside: with a boiling point of 200 and an error value of 10, 209
    // passes and 210 fails. The default of 0 accepts nothing, so the scene data has to supply a
    // positive value.
    if (std::fabs(temperature - static_cast<float>(oil->_BoilPoint)) <
        static_cast<float>(temperatrueErrorValue)) {
        if (ResultPanel) ResultPanel->setActive(true);
        // ResultPanel stays up during this wait, as Next() is what hides it.
        startStep(nextAfter(1.f));
        return;
    }
    if (LoosePanel) LoosePanel->setActive(true);
    rounds_.lose();
}

engine::Step c_85_GameManager::nextAfter(float seconds) {
    co_await engine::seconds(seconds);
    Next();
}

void c_85_GameManager::ResetGame() {
    rounds_.round().reload();
}

// Each step changes only what differs from the one before, so they rely on running in order from 0
// to 3: step 1 writes text but does not open the panel.
void c_85_GameManager::TutorialButtonClick(int n) {
    switch (n) {
        case 0:
            if (TutorialPanel) TutorialPanel->setActive(true);
            if (tutorialText) tutorialText->text = "Kerosene is refined when the temperature is at 200°C.";
            break;
        case 1:
            if (tutorialText)
                tutorialText->text =
                    "Click the HEAT button till the lid reaches the same level as the 200°C in the "
                    "thermometer.\nTIP:\nThe temperature cools down so the lid will go back so tap the "
                    "button "
                    "repeatedly";
            if (ArrowPointer) ArrowPointer->setActive(true);
            break;
        case 2:
            if (tutorialText)
                tutorialText->text =
                    "When the lid reaches this position, it will check for the next two seconds. so you have "
                    "to maintain the lid's position near this point";
            break;
        case 3:
            if (TutorialPanel) TutorialPanel->setActive(false);
            if (ArrowPointer) ArrowPointer->setActive(false);
            break;
        default:
            break;
    }
}

void c_85_GameManager::declare(engine::TypeBuilder<c_85_GameManager>& t) {
    t.field("_Oils", &c_85_GameManager::_Oils)
        .field("curruntQuestion", &c_85_GameManager::curruntQuestion)
        .field("temperatrueErrorValue", &c_85_GameManager::temperatrueErrorValue)
        .field("QuestionText", &c_85_GameManager::QuestionText)
        .field("ResultPanel", &c_85_GameManager::ResultPanel)
        .field("WonPanel", &c_85_GameManager::WonPanel)
        .field("LoosePanel", &c_85_GameManager::LoosePanel)
        .field("ArrowPointer", &c_85_GameManager::ArrowPointer)
        .field("TutorialPanel", &c_85_GameManager::TutorialPanel)
        .field("tutorialText", &c_85_GameManager::tutorialText)
        .field("checkZone", &c_85_GameManager::checkZone)
        .op("Next", &c_85_GameManager::Next)
        .op("CheckAnswer", &c_85_GameManager::CheckAnswer)
        .op("ResetGame", &c_85_GameManager::ResetGame)
        .op("TutorialButtonClick", &c_85_GameManager::TutorialButtonClick);
}

// ---- the lid ----

std::string c_85_LidHandler::temperatureLabel(float height) {
    // Rounding comes first, as truncation alone would show 199.6 as 199. A height of 0.03125 gives
    // 12.5 and reads 12. Only the label is rounded; CheckAnswer gets the plain value of
    // temperature().
    const engine::Decimal degrees = engine::Decimal::fromFloat(height * kDegreesPerUnit).round(0);
    return std::to_string(degrees.truncate()) + "°C";
}

void c_85_LidHandler::awake() {
    showBar(false);
    cooling_ = startStep(cool());
}

// Switches the slider's parent, so the frame and the bar inside it appear and vanish together.
void c_85_LidHandler::showBar(bool shown) {
    if (!_Slider) return;
    if (engine::Transform* frame = _Slider->transform().parent()) frame->gameObject().setActive(shown);
}

void c_85_LidHandler::showTemperature() {
    if (temperatureText) temperatureText->text = temperatureLabel(transform().localPosition.y);
}

void c_85_LidHandler::HeatButtonClick() {
    // heat() and cool() both write the lid's position every frame, so the old step must stop
    // before a new one starts. progress_ is left running, since tapping is how the lid is held in
    // the zone.
    stopStep(heating_);
    stopStep(cooling_);
    heating_ = startStep(heat());
}

engine::Step c_85_LidHandler::heat() {
    const engine::Vector3 from = transform().localPosition;
    const engine::Vector3 aim = from + engine::Vector3(0.f, jumpDistance, 0.f);
    float t = 0.f;
    // The height is tested before each step, so the lid can pass 1, or 400 degrees, by one frame's
    // movement. A tap above that height goes straight on to cooling.
    while (t <= 1.f && transform().localPosition.y <= 1.f) {
        // The duration grows with the jump, which keeps the speed constant: with the defaults,
        // 0.05 * 20 gives one second for 20 degrees. cool() falls at the same rate.
        t = step01(t, jumpDistance * totalTravelTime);
        transform().localPosition = engine::Vector3::lerp(from, aim, t);
        if (_Thermometer)
            _Thermometer->transform().localScale =
                engine::Vector3::lerp(engine::Vector3(1.f, from.y, 1.f), engine::Vector3(1.f, aim.y, 1.f), t);
        showTemperature();
        co_await engine::nextFrame();
    }
    cooling_ = startStep(cool());
}

engine::Step c_85_LidHandler::cool() {
    const engine::Vector3 from = transform().localPosition;
    // Worked out anew for each descent, so a value set from outside is replaced. From 0.5 the fall
    // takes 20 * 0.5 = 10 seconds; from 0 the loop ends after one pass.
    timeToGoUp = totalTravelTime * from.y;
    float t = 0.f;
    while (t <= 1.f) {
        t = step01(t, timeToGoUp);
        transform().localPosition = engine::Vector3::lerp(from, engine::Vector3::zero(), t);
        if (_Thermometer)
            _Thermometer->transform().localScale =
                engine::Vector3::lerp(engine::Vector3(1.f, from.y, 1.f), engine::Vector3(1.f, 0.f, 1.f), t);
        showTemperature();
        co_await engine::nextFrame();
    }
}

void c_85_LidHandler::onTriggerEnter(engine::Collider&) {
    // An earlier count is dropped before a new one starts, so each entry has to last the full time
    // by itself.
    stopStep(progress_);
    progress_ = startStep(fillBar());
    showBar(true);
}

void c_85_LidHandler::onTriggerExit(engine::Collider&) {
    showBar(false);
    stopStep(progress_);
}

engine::Step c_85_LidHandler::fillBar() {
    float t = 0.f;
    while (t <= 1.f) {
        t = step01(t, sliderFillTime);
        if (_Slider)
            _Slider->transform().localScale =
                engine::Vector3::lerp(engine::Vector3(0.f, 1.f, 1.f), engine::Vector3(1.f, 1.f, 1.f), t);
        co_await engine::nextFrame();
    }
    CheckForPosition();
    showBar(false);
}

void c_85_LidHandler::CheckForPosition() {
    // The temperature has to be read before ResetLid() puts the height back to 0.
    c_85_GameManager::Instance()->CheckAnswer(temperature());
    ResetLid();
}

void c_85_LidHandler::ResetLid() {
    // The steps stop first, as one left running would move the lid or the bar again on a later
    // frame.
    stopStep(heating_);
    stopStep(cooling_);
    stopStep(progress_);
    transform().localPosition = engine::Vector3::zero();
    if (_Thermometer) _Thermometer->transform().localScale = engine::Vector3(1.f, 0.f, 1.f);
    if (_Slider) _Slider->transform().localScale = engine::Vector3(0.f, 1.f, 1.f);
    if (temperatureText) temperatureText->text = "0°C";
}

void c_85_LidHandler::declare(engine::TypeBuilder<c_85_LidHandler>& t) {
    t.field("jumpDistance", &c_85_LidHandler::jumpDistance)
        .field("_Thermometer", &c_85_LidHandler::_Thermometer)
        .field("temperatureText", &c_85_LidHandler::temperatureText)
        .field("_Slider", &c_85_LidHandler::_Slider)
        .field("sliderFillTime", &c_85_LidHandler::sliderFillTime)
        .field("totalTravelTime", &c_85_LidHandler::totalTravelTime)
        .field("timeToGoUp", &c_85_LidHandler::timeToGoUp)
        .op("HeatButtonClick", &c_85_LidHandler::HeatButtonClick)
        .op("CheckForPosition", &c_85_LidHandler::CheckForPosition)
        .op("ResetLid", &c_85_LidHandler::ResetLid);
}

// ---- the HEAT button ----

c_85_3DButton::c_85_3DButton() {
    _HighLight = engine::Color(1.f, 0.92f, 0.016f, 1.f);
    _Normal = engine::Color(0.f, 0.f, 1.f, 1.f);
}

void c_85_3DButton::awake() {
    setColour(_Interactable ? _Normal : _Disabled);
}

void c_85_3DButton::onMouseDown() {
    if (!_Interactable) return;
    // The colour goes on before press(), so a colour set while press() runs, such as by Disable(),
    // is not painted over.
    setColour(_Pressed);
    press();
}

void c_85_3DButton::setInteractable(bool flag) {
    _Interactable = flag;
    Disable(flag);
}

// The flag means interactable, not disabled: Disable(true) switches the button on and
// Disable(false) switches it off.
void c_85_3DButton::Disable(bool flag) {
    _Interactable = flag;
    setColour(flag ? _Normal : _Disabled);
}

void c_85_3DButton::declare(engine::TypeBuilder<c_85_3DButton>& t) {
    declareCore(t);
    t.field("_Pressed", &c_85_3DButton::_Pressed)
        .field("_Disabled", &c_85_3DButton::_Disabled)
        .op("Disable", &c_85_3DButton::Disable);
}

// ---- the learn view ----

std::string c_85_Learn::partText(const std::string& name) {
    // Names are compared exactly, case included, and update() passes the name of the object it
    // hit. Renaming a part in the scene therefore cuts it off from its text.
    if (name == "crudeOilIntake")
        return "Crude oil is heated till 400°C - 500°C here in a furnace. The heated crude oil enters the "
               "distiller after this. ";
    if (name == "distillerBody")
        return "Due to the temperature of the crude oil being so high and the boiling points of its "
               "constituents lower than that, the fuels go higher as fumes here and condense in their "
               "respective platform.\n The higher we go the lower the temperature of the body is.";
    if (name == "butaneOutlet")
        return "Fuel with very low boiling points are formed here like butane, propane, LPG etc. The boiling "
               "points of these fuels are below 50°C. these are used as fuel for home and industry.\n LPG is "
               "used in gas cylinders, butane and propane are used in lighters";
    if (name == "petrolOutlet")
        return "Fuel with boiling points between 100°C - 150°C are formed from here.\n Petrol and gasoline "
               "are "
               "used in cars and also as solvent for dry cleaning.";
    if (name == "keroseneOutlet")
        return "Fuels with boiling points around 200°C are formed here.\n Kerosene is used as fuel for "
               "stoves, "
               "lamps, jet aircrafts.";
    if (name == "dieselOutlet")
        return "Fuels with boiling points around 300°C are formed here.\n Diesel is used as fuel for heavy "
               "motor "
               "vehicles, generators, etc.";
    if (name == "fuelOilOutlet")
        return "Fuels with boiling points around 370°C are formed here.\n Fuel oil is used as fuel in ships "
               "and "
               "for central heating.";
    return "";
}

void c_85_Learn::start() {
    if (StartPanel) StartPanel->setActive(true);
    if (Panel) Panel->setActive(false);
    // Set although no part is chosen: it makes update() ignore clicks until f_HideStartPanel()
    // clears it.
    selected = true;
}

void c_85_Learn::update() {
    if (selected || !engine::input().getMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 p = engine::input().mousePosition();
    const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)));
    if (!hit || !hit->gameObject) return;
    selectedObj = hit->gameObject;
    // The growth is added, not multiplied, so f_CloseButton() can undo it by subtraction: 1
    // becomes 1.4 and then 1 again.
    selectedObj->transform().localScale += engine::Vector3(kGrowBy, kGrowBy, kGrowBy);
    SetInfoText(selectedObj->name);
    if (Panel) Panel->setActive(true);
    selected = true;
}

void c_85_Learn::f_HideStartPanel() {
    if (StartPanel) StartPanel->setActive(false);
    selected = false;
}

void c_85_Learn::f_CloseButton() {
    if (Panel) Panel->setActive(false);
    if (selectedObj) selectedObj->transform().localScale -= engine::Vector3(kGrowBy, kGrowBy, kGrowBy);
    selected = false;
    // Cleared after the shrink, so closing twice takes the amount off only once.
    selectedObj = nullptr;
}

void c_85_Learn::SetInfoText(const std::string& name) {
    engine::log::info(name);
    const std::string text = partText(name);
    // For an unknown name the text shown before stays in place.
    if (!text.empty() && infoText) infoText->text = text;
}

void c_85_Learn::declare(engine::TypeBuilder<c_85_Learn>& t) {
    t.field("selected", &c_85_Learn::selected)
        .field("Panel", &c_85_Learn::Panel)
        .field("StartPanel", &c_85_Learn::StartPanel)
        .field("infoText", &c_85_Learn::infoText)
        .field("selectedObj", &c_85_Learn::selectedObj)
        .op("f_HideStartPanel", &c_85_Learn::f_HideStartPanel)
        .op("f_CloseButton", &c_85_Learn::f_CloseButton)
        .op("SetInfoText", &c_85_Learn::SetInfoText);
}

}  // namespace Class8

// Oil has no entry: it is declared as a record and lives inside c_85_GameManager::_Oils.
void registerFractionalDistillation(engine::Registry& r) {
    using namespace Class8;
    r.add<c_85_GameManager>("Class8.c_85_GameManager");
    r.add<c_85_LidHandler>("Class8.c_85_LidHandler");
    r.add<c_85_3DButton>("Class8.c_85_3DButton");
    r.add<c_85_Learn>("Class8.c_85_Learn");
}
