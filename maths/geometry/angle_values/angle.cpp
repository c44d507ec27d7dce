/*
 * Draws an angle as two turning arms and three digit places, and tells listeners its value.
 * ChangeOrientation() turns the first arm and goes on to ChangeAngle(), which sets the second arm
 * relative to it and ends in SetNumber(), where the digits are written and the event is raised. A
 * change of orientation therefore notifies listeners too.
 */
#include "maths/geometry/angle_values/angle.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace Class7 {

void Angle::turnArm(size_t arm, int degrees) {
    if (arm >= AngleArms.size() || !AngleArms[arm]) {
        engine::log::error(describe() + ": field AngleArms has no arm " + std::to_string(arm));
        return;
    }
    AngleArms[arm]->transform().setLocalEulerAngles({0.f, 0.f, static_cast<float>(degrees)});
}

Numbers* Angle::place(size_t index) {
    if (index < AngleNumbers.size() && AngleNumbers[index]) return AngleNumbers[index].get();
    engine::log::error(describe() + ": field AngleNumbers has no digit place " + std::to_string(index));
    return nullptr;
}

void Angle::ChangeOrientation(int value) {
    OrientationAngle = value;
    turnArm(0, value);
    // The opening is kept relative to the first arm, so the second arm must be turned again:
    // orientation 30 with opening 45 puts it at 75 degrees.
    ChangeAngle(AngleValue);
}

void Angle::ChangeAngle(int value) {
    AngleValue = value;
    turnArm(1, value + OrientationAngle);
    SetNumber(AngleValue);
}

void Angle::SetNumber(int value) {
    numbers.resize(3);
    numbers[0] = value / 100;
    numbers[1] = (value / 10) % 10;
    numbers[2] = value % 10;
    for (size_t i = 0; i < 3; ++i)
        if (Numbers* p = place(i)) p->SetValue(numbers[i]);
    // The tens are cleared only when the hundreds are zero too: 105 keeps its middle 0, 75 loses
    // the first place, and 7 shows the units alone.
    if (numbers[0] == 0) {
        if (Numbers* p = place(0)) p->RemoveAll();
        if (numbers[1] == 0)
            if (Numbers* p = place(1)) p->RemoveAll();
    }
    if (eventAngleValue.hasHandlers()) eventAngleValue.raise(value);
}

void Angle::ResetValues() {
    ChangeOrientation(0);
    ChangeAngle(0);
}

void Angle::declare(engine::TypeBuilder<Angle>& t) {
    t.field("AngleValuePosition", &Angle::AngleValuePosition)
        .field("AngleArms", &Angle::AngleArms)
        .field("AngleNumbers", &Angle::AngleNumbers)
        .field("AngleValue", &Angle::AngleValue)
        .field("OrientationAngle", &Angle::OrientationAngle)
        .op("ResetValues", &Angle::ResetValues);
}

}  // namespace Class7
