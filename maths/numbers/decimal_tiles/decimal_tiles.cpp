/*
 * Shows numbers on fraction tiles by giving digit meshes to their slots, and supplies the tap,
 * value and paint helpers shared by the decimal game and its learn panel. A number below ten uses
 * a single slot and a larger one a tens-and-units pair; the slots not in use are hidden. Propert
 * finds its renderer on first need, which lets paint work on a tile at any time.
 */
#include "maths/numbers/decimal_tiles/decimal_tiles.h"

#include <charconv>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "kit/pointer/pointer_ray.h"
#include "maths/numbers/decimal_tiles/tile_helpers.h"

namespace numbers {

namespace {

void showSlot(const engine::Ref<engine::MeshFilter>& slot, bool visible) {
    if (slot) slot->gameObject().setActive(visible);
}

void setDigit(const engine::Ref<engine::MeshFilter>& slot, int digit,
              const std::vector<std::shared_ptr<engine::Mesh>>& digits, const char* field,
              const engine::Component& tile, const std::string& owner) {
    if (!engine::fieldSet(tile, slot, field)) return;
    const auto index = static_cast<size_t>(digit);
    // The sign is tested first, since a negative digit turns into a huge index when cast. On
    // failure the slot keeps the mesh it had.
    if (digit < 0 || index >= digits.size() || !digits[index]) {
        engine::log::error(owner + ": field numbersMesh has no digit " + std::to_string(digit));
        return;
    }
    slot->sharedMesh = digits[index];
}

}  // namespace

void DigitSlots::singleNum(bool value) {
    showSlot(numMesh, value);
    showSlot(numMesh1, !value);
    showSlot(numMesh2, !value);
}

void DigitSlots::singleDen(bool value) {
    showSlot(denMesh, value);
    showSlot(denMesh1, !value);
    showSlot(denMesh2, !value);
}

// Switches the slots before filling them: 7 goes to the single slot, while 45 goes to the pair as
// 4 and 5. A negative value takes the single branch, where setDigit reports it.
void DigitSlots::showNumerator(int value, const std::vector<std::shared_ptr<engine::Mesh>>& digits,
                               const engine::Component& tile, const std::string& owner) {
    if (value < 10) {
        singleNum(true);
        setDigit(numMesh, value, digits, "numMesh", tile, owner);
        return;
    }
    singleNum(false);
    setDigit(numMesh1, value / 10 % 10, digits, "numMesh1", tile, owner);
    setDigit(numMesh2, value % 10, digits, "numMesh2", tile, owner);
}

void DigitSlots::showDenominator(int value, const std::vector<std::shared_ptr<engine::Mesh>>& digits,
                                 const engine::Component& tile, const std::string& owner) {
    if (value < 10) {
        singleDen(true);
        setDigit(denMesh, value, digits, "denMesh", tile, owner);
        return;
    }
    singleDen(false);
    setDigit(denMesh1, value / 10 % 10, digits, "denMesh1", tile, owner);
    setDigit(denMesh2, value % 10, digits, "denMesh2", tile, owner);
}

std::string shortestFloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the end pointer. It gives
    // "0.4" where std::to_string would give "0.400000".
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, done.ptr);
}

}  // namespace numbers
namespace Class6 {

namespace tiles {

void reloadByName(engine::World& w) {
    if (!w.scenes().reloadActive())
        engine::log::error("the scene \"" + w.scenes().activeSceneName() + "\" could not be reloaded");
}

// Gives null in frames without a press, when nothing is hit and when the hit object has no
// Propert, so callers treat null as no tap.
Propert* tappedTile() {
    if (!engine::input().getMouseButtonDown(0)) return nullptr;
    kit::PointerQuery query;
    query.tag = "Cube";
    query.nearestOnly = true;
    auto hit = kit::pointerRay(query);
    return hit ? hit->gameObject->getComponent<Propert>() : nullptr;
}

// A zero denominator would give infinity or NaN, so check and possibility skip such tiles before
// calling this.
float valueOf(const Propert& p) {
    return static_cast<float>(p.numerator) / static_cast<float>(p.denominator);
}

void paint(Propert& p, const std::shared_ptr<engine::Material>& material) {
    if (engine::MeshRenderer* r = p.renderer()) r->setSharedMaterial(material);
}
}  // namespace tiles

void Propert::start() {
    renderer();
}

// Keeps the renderer once found; while there is none, each call looks again and returns null.
engine::MeshRenderer* Propert::renderer() {
    if (!mesh) mesh = gameObject().getComponent<engine::MeshRenderer>();
    return mesh.get();
}

void Propert::declare(engine::TypeBuilder<Propert>& t) {
    declareSlots(t);
    t.field("selected", &Propert::selected)
        .field("numerator", &Propert::numerator)
        .field("denominator", &Propert::denominator)
        .field("mesh", &Propert::mesh);
}
}  // namespace Class6
