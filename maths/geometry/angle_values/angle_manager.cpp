/*
 * Poses questions about pairs of angles and keeps score and lives. ChooseAngleType() draws one of
 * five kinds and sets the given angle, the expected answer and the student's first arm. Slider
 * moves go through ChangeAngle() to the student's Angle, whose event writes PlayerInput, and the
 * slider's end event goes to CheckPlayerInput(), which changes the score or the lives. Either
 * change can end the game, and the end schedules Start() again after restartTime.
 */
#include "maths/geometry/angle_values/angle_manager.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class7 {

namespace {
// Per kind: slider maximum, lowest and highest given angle, the student's first arm (-1: along
// the given angle's second arm), and whether the angles stand apart.
struct Kind {
    int sliderMax;
    int low, high;
    int orientation;
    bool apart;
};
// Rows are indexed by kind_. The bounds keep each computed answer above zero and within the
// slider: row 0 yields 90 - 89 = 1 up to 75, rows 1 and 3 yield 180 - 164 = 16 up to 165.
constexpr Kind kKinds[5] = {
    {90, 15, 89, 0, true},     {180, 15, 164, 0, true},    {360, 15, 164, -1, false},
    {180, 15, 164, -1, false}, {180, 15, 164, 180, false},
};
}  // namespace

Angle* AngleManager::angle(size_t index) {
    if (index < Angles.size() && Angles[index]) return Angles[index].get();
    engine::log::error(describe() + ": field Angles has no angle " + std::to_string(index));
    return nullptr;
}

void AngleManager::onEnable() {
    // Removed again when disabled, so that a manager enabled twice judges a release once.
    if (Angles.size() > 1 && Angles[1]) {
        heard_ = Angles[1];
        heard_->eventAngleValue.subscribe(this, &AngleManager::UpdatePlayerInput);
    }
    // A missing slider is passed over quietly here; ChooseAngleType() reports it through fieldSet.
    if (AngleSlider) {
        heardSlider_ = AngleSlider;
        heardSlider_->eventSliderValue.subscribe(this, &AngleManager::ChangeAngle);
        heardSlider_->eventEndSliderValue.subscribe(this, &AngleManager::CheckPlayerInput);
    }
}

void AngleManager::onDisable() {
    // heard_ stays null when onEnable() found no student angle, hence the test; the same holds for
    // the slider.
    if (Angle* a = heard_.get()) a->eventAngleValue.unsubscribe(this, &AngleManager::UpdatePlayerInput);
    if (Slidermath* s = heardSlider_.get()) {
        s->eventSliderValue.unsubscribe(this, &AngleManager::ChangeAngle);
        s->eventEndSliderValue.unsubscribe(this, &AngleManager::CheckPlayerInput);
    }
    heard_ = nullptr;
    heardSlider_ = nullptr;
}

// Serves as first start and as restart, since end() invokes it by name. That is why it hides both
// panels and sets lives and score back.
void AngleManager::Start() {
    round_.replay();
    round_.owner = describe();
    geometry::bindCounter(round_.lives, HealthTxt, "\u2590");
    geometry::bindCounter(round_.score, ScoreTxt);
    if (engine::fieldSet(*this, youLostPanel, "youLostPanel")) youLostPanel->setActive(false);
    if (engine::fieldSet(*this, youWonPanel, "youWonPanel")) youWonPanel->setActive(false);
    _Health = initHealth;
    // Adding zero draws the lives without changing them, so _Health must already hold its starting
    // value.
    ChangeHealth(0);
    Score = 0;
    // Besides drawing the score, adding zero poses the first question, because ChangeScore() ends
    // in ChooseAngleType().
    ChangeScore(0);
}

void AngleManager::ChangeAngle(int value) {
    // Set here as well as in UpdatePlayerInput(), so the value is kept even when there is no
    // student angle to raise the event.
    PlayerInput = value;
    if (Angle* a = angle(1)) a->ChangeAngle(value);
}

void AngleManager::UpdatePlayerInput(int value) {
    PlayerInput = value;
}

void AngleManager::CheckPlayerInput(int value) {
    // An expected answer of -1 accepts a range: with a given angle of 100, values from 1 to 259
    // are right, while 0 and 260 are wrong. Otherwise the value must match to the degree.
    const bool right =
        AngleTwoInDegrees == -1 ? 0 < value && value < 360 - AngleOneInDegrees : value == AngleTwoInDegrees;
    if (right)
        ChangeScore(1);
    else
        ChangeHealth(-1);
}

void AngleManager::end(bool won, const engine::Ref<engine::GameObject>& panel, const char* field) {
    round_.judge(won);
    if (!won) engine::log::info("PlayerLost");
    if (engine::fieldSet(*this, panel, field)) panel->setActive(true);
    invoke("Start", static_cast<float>(restartTime));
}

// No new question is posed here, so after a wrong answer the same angles stay up for another try.
void AngleManager::ChangeHealth(int h) {
    _Health += h;
    engine::fieldSet(*this, HealthTxt, "HealthTxt");
    // No glyph below zero lives: the text is empty.
    round_.lives.set(_Health);
    if (_Health <= 0) end(false, youLostPanel, "youLostPanel");
}

void AngleManager::ChangeScore(int s) {
    Score += s;
    engine::fieldSet(*this, ScoreTxt, "ScoreTxt");
    round_.score.set(Score);
    if (Score >= winningScore) end(true, youWonPanel, "youWonPanel");
    ChooseAngleType();
}

void AngleManager::ChooseAngleType() {
    Slidermath* slider = engine::fieldSet(*this, AngleSlider, "AngleSlider") ? AngleSlider.get() : nullptr;
    if (slider) slider->SetRange(0, 180);
    for (auto& prompt : AngleText)
        if (prompt) prompt->gameObject().setActive(false);
    Angle* given = angle(0);
    Angle* student = angle(1);
    if (student) {
        student->ChangeOrientation(0);
        student->ChangeAngle(0);
    }
    if (slider) slider->ResetValues();

    // Nothing excludes the last kind, so the same one may come twice in a row.
    kind_ = engine::random().rangeInclusive(0, 4);
    const Kind& k = kKinds[kind_];
    // Kinds 1, 3 and 4 have a maximum of 180, which the range set above already gives.
    if (slider && (kind_ == 0 || kind_ == 2)) slider->SetRange(0, k.sliderMax);
    const size_t prompt = static_cast<size_t>(kind_);
    if (prompt < AngleText.size() && AngleText[prompt])
        AngleText[prompt]->gameObject().setActive(true);
    else
        engine::log::error(describe() + ": field AngleText has no prompt " + std::to_string(kind_));
    AngleOneInDegrees = engine::random().rangeInclusive(k.low, k.high);
    // For a given angle of 40 the answer is 50 in kind 0, 140 in kinds 1 and 3, and 40 in kind 4.
    // Kind 2 has no single answer and stores -1.
    switch (kind_) {
        case 0:
            AngleTwoInDegrees = 90 - AngleOneInDegrees;
            break;
        case 2:
            AngleTwoInDegrees = -1;
            break;
        case 4:
            AngleTwoInDegrees = AngleOneInDegrees;
            break;
        default:
            AngleTwoInDegrees = 180 - AngleOneInDegrees;
            break;
    }
    // Where the row holds -1, the student's first arm lies on the given angle's second arm, so a
    // given 40 and an answer of 140 close up to a straight line. In kind 4 the arm starts at 180,
    // on the far side of the vertex.
    if (student) student->ChangeOrientation(k.orientation < 0 ? AngleOneInDegrees : k.orientation);
    const engine::Vector3 givenAt = k.apart ? engine::Vector3(-6.f, 0.f, 0.f) : engine::Vector3::zero();
    const engine::Vector3 studentAt = k.apart ? engine::Vector3(6.f, 0.f, 0.f) : engine::Vector3::zero();
    if (given) given->transform().setPosition(givenAt);
    if (student) student->transform().setPosition(studentAt);

    engine::log::info("A 1 : " + std::to_string(AngleOneInDegrees));
    engine::log::info("A 2 : " + std::to_string(AngleTwoInDegrees));
    if (given) {
        // The given angle starts at orientation 0, so its opening is also the direction of its
        // second arm; the student's orientation above relies on that.
        given->ChangeOrientation(0);
        given->ChangeAngle(AngleOneInDegrees);
    }
}

void AngleManager::declare(engine::TypeBuilder<AngleManager>& t) {
    t.field("AngleOneInDegrees", &AngleManager::AngleOneInDegrees)
        .field("AngleTwoInDegrees", &AngleManager::AngleTwoInDegrees)
        .field("PlayerInput", &AngleManager::PlayerInput)
        .field("HealthTxt", &AngleManager::HealthTxt)
        .field("ScoreTxt", &AngleManager::ScoreTxt)
        .field("initHealth", &AngleManager::initHealth)
        .field("youLostPanel", &AngleManager::youLostPanel)
        .field("youWonPanel", &AngleManager::youWonPanel)
        .field("restartTime", &AngleManager::restartTime)
        .field("winningScore", &AngleManager::winningScore)
        .field("AngleText", &AngleManager::AngleText)
        .field("Angles", &AngleManager::Angles)
        .field("AngleSlider", &AngleManager::AngleSlider)
        .op("Start", &AngleManager::Start)
        .op("ChooseAngleType", &AngleManager::ChooseAngleType);
}

}  // namespace Class7
