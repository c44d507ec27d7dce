/*
 * Prints the digits of a fraction as copies of digit objects and gives board cells their shared
 * colour behaviour. printFractionLine splits a value and hands each digit to placeDigit, and
 * clearHolder removes the copies before the next question. A BoardCell takes its paint in awake,
 * and the later events only choose a colour from its mark.
 */
#include "maths/numbers/fraction_board/fraction_digits.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace numbers {

namespace {

void placeDigit(int digit, const engine::Vector3& at,
                const std::vector<engine::Ref<engine::GameObject>>& digits,
                const std::shared_ptr<engine::Material>& material, engine::GameObject* holder,
                const engine::Component& owner) {
    const auto index = static_cast<size_t>(digit);
    // Digit d is expected at index d; a missing entry is reported by name and that digit alone is
    // left out.
    if (index >= digits.size() || !digits[index]) {
        engine::reportUnsetField(owner, "Numbers[" + std::to_string(digit) + "]");
        return;
    }
    engine::GameObject& copy =
        engine::world().instantiate(*digits[index], at, engine::Quaternion::euler(0.f, 180.f, 0.f), holder);
    // The copied digit object may itself be inactive, so the copy is switched on explicitly.
    copy.setActive(true);
    // Without a material the copy keeps its own look.
    if (!material) return;
    for (engine::Renderer* r : copy.getComponentsInChildren<engine::Renderer>(true))
        r->setSharedMaterial(material);
}

}  // namespace

void printFractionLine(int value, float y, float z,
                       const std::vector<engine::Ref<engine::GameObject>>& digits,
                       const std::shared_ptr<engine::Material>& material, engine::GameObject* holder,
                       const engine::Component& owner) {
    if (value < 0) {
        engine::log::error(owner.describe() + ": cannot print " + std::to_string(value));
        return;
    }
    if (value < 10) {
        placeDigit(value, {-7.f, y, z}, digits, material, holder, owner);
        return;
    }
    // Only the last two digits are printed: 18 gives 1 and 8, while 123 would give 2 and 3.
    placeDigit(value / 10 % 10, {-7.7f, y, z}, digits, material, holder, owner);
    placeDigit(value % 10, {-6.7f, y, z}, digits, material, holder, owner);
}

void clearHolder(engine::GameObject* holder) {
    if (!holder) return;
    for (engine::GameObject* child : holder->children()) engine::world().destroy(*child);
}

void BoardCell::awake() {
    paint_.take(gameObject());
}

void BoardCell::onEnable() {
    // Paints the normal colour whatever isSelected says, so whoever hides a marked cell has to
    // clear the mark as well.
    paint_.show(NormalColor);
}

void BoardCell::onMouseExit() {
    paint_.show(isSelected ? SelectedColor : NormalColor);
}

void BoardCell::ResetCell() {
    isSelected = false;
    paint_.show(NormalColor);
}

}  // namespace numbers
