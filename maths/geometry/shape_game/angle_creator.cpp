/*
 * Draws an angle by turning two hands about the z axis. A kind of angle is turned into a size in
 * degrees, fixed or random within the kind's range, and the pair is then given a random
 * orientation. Hand 0 stands at the orientation and hand 1 at orientation plus size, so the
 * orientation must be set before the size.
 */
#include "maths/geometry/shape_game/angle_creator.h"

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class6 {

namespace {
constexpr int kAcuteMost = 85;
constexpr int kAcuteTries = 100;
}  // namespace

void AngleCreator::turnArm(size_t arm, int degrees) {
    if (arm >= AngleArms.size() || !AngleArms[arm]) {
        engine::log::error(describe() + ": field AngleArms has no hand " + std::to_string(arm));
        return;
    }
    AngleArms[arm]->transform().setEulerAngles({0.f, 0.f, static_cast<float>(degrees)});
}

// Takes the kind as a plain number for callers outside the enum. A number outside 0 to
// Angle_Reflex hides the whole object instead of drawing anything.
void AngleCreator::GenerateAngle(int choice) {
    if (choice >= 0 && choice <= static_cast<int>(UES::Angle_Reflex))
        GenerateAngle(static_cast<UES>(choice));
    else
        gameObject().setActive(false);
}

void AngleCreator::GenerateAngle(UES value) {
    ChangeOrientation(0);
    ChangeAngle(0, {0, 0, 0});
    engine::Random& rng = engine::random();
    int a = 0;
    switch (value) {
        case UES::Angle_Right:
            a = 90;
            break;
        case UES::Angle_Straight:
            a = 180;
            break;
        case UES::Angle_Complete:
            a = 360;
            break;
        case UES::Angle_Acute:
            // Drawn again when it comes within sight of a right angle, which would pass as obtuse.
            a = rng.rangeInclusive(15, 89);
            // The first draw is made above, so at most 99 more follow. The clamp after the loop
            // ends the matter if all of them exceed 85, which keeps the result within 15 to 85.
            for (int i = 1; i < kAcuteTries && a > kAcuteMost; ++i) a = rng.rangeInclusive(15, 89);
            a = std::min(a, kAcuteMost);
            break;
        case UES::Angle_Obtuse:
            a = rng.rangeInclusive(95, 169);
            break;
        case UES::Angle_Reflex:
            a = rng.rangeInclusive(190, 354);
            break;
        default:
            a = 0;
            break;
    }
    // Orientation first, because ChangeAngle adds the stored value. With orientation 30 and a
    // right angle, hand 0 stands at 30 and hand 1 at 120.
    ChangeOrientation(rng.rangeInclusive(0, 359));
    ChangeAngle(a, {0, 0, 0});
}

// Turns hand 0 only. Hand 1 takes up the new orientation at the next ChangeAngle.
void AngleCreator::ChangeOrientation(int value) {
    OrientationAngle = value;
    turnArm(0, value);
}

void AngleCreator::ChangeAngle(int value, engine::Vector3 angleValuePosition) {
    (void)angleValuePosition;
    AngleValue = value;
    turnArm(1, value + OrientationAngle);
}

void AngleCreator::ResetValues(engine::Vector3 angleValuePosition) {
    ChangeOrientation(0);
    ChangeAngle(0, angleValuePosition);
}

void AngleCreator::declare(engine::TypeBuilder<AngleCreator>& t) {
    t.field("AngleArms", &AngleCreator::AngleArms)
        .field("AngleValue", &AngleCreator::AngleValue)
        .field("OrientationAngle", &AngleCreator::OrientationAngle)
        .op("GenerateAngle", static_cast<void (AngleCreator::*)(int)>(&AngleCreator::GenerateAngle))
        .op("ChangeOrientation", &AngleCreator::ChangeOrientation);
}

}  // namespace Class6
