/*
 * Fits five wall objects to the main camera's view, once at start and again on each screen resize.
 * Both paths run fit(), which turns the top right screen corner into a world point and derives the
 * walls from it.
 */
#include "kit/shapes/room_maker.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen_watch.h"

namespace Class8 {

void RoomMaker::start() {
    // Without a main camera this call only logs; the resize callback is still registered, so a
    // later size change tries again.
    fit();
    // A turned or resized screen moves the corners the walls stand on.
    engine::ScreenWatch::of(world()).onResize(*this, [this] { fit(); });
}

void RoomMaker::fit() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::log::error(describe() + ": no main camera to fit the room to (field right)");
        return;
    }
    // Distance to the plane z = 0 for a camera looking along +z: a camera at z = -10 gives 10.
    const float depth = -camera->transform().position().z;
    const engine::Vector3 corner = camera->screenToWorldPoint(
        {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), depth});
    // The left and lower walls use -X and -Y, so the fit assumes a view centred on x = 0, y = 0.
    const float X = corner.x;
    const float Y = corner.y;
    const float half = wallWidth / 2.f;
    struct Wall {
        engine::Ref<engine::GameObject>& object;
        const char* field;
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    const Wall walls[] = {
        {right, "right", {X, 0.f, half}, {0.1f, 2.f * Y, wallWidth}},
        {left, "left", {-X, 0.f, half}, {0.1f, 2.f * Y, wallWidth}},
        {up, "up", {0.f, Y, half}, {2.f * X, 0.1f, wallWidth}},
        {down, "down", {0.f, -Y, half}, {2.f * X, 0.1f, wallWidth}},
        {back, "back", {0.f, 0.f, half}, {2.f * X, 2.f * Y, 1.f}},
    };
    // An unset wall is reported and skipped, so the others are still placed.
    for (const Wall& w : walls) {
        if (!w.object) {
            engine::reportUnsetField(*this, w.field);
            continue;
        }
        w.object->transform().setPosition(w.position);
        w.object->transform().localScale = w.scale;
    }
}

}  // namespace Class8
