/*
 * Puts one grade's scene into a fresh headless world and drives it with simulated touches and
 * button clicks. Constructing a Bench registers the component types, loads the fixture text and
 * runs one frame, so a test begins on a scene that has already stepped. Drags go through the main
 * camera to become pixels; button presses skip the touch path.
 */
#include "workbench_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "construction/workbench/register_workbench.h"
#include "engine/core/registry.h"
#include "engine/core/statics.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/ui/button.h"
#include "engine/ui/register_ui.h"

namespace workbench_test {

// A file that cannot be opened gives an empty string, with no error raised here.
std::string readFixture(const std::string& name) {
    std::ifstream in(engine::testing::sourceDir() + "/tests/construction/fixtures/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void registerWorkbenchComponentsForTests() {
    engine::registerRenderComponents(engine::registry());
    engine::registerUiComponents(engine::registry());
    engine::registerPhysicsComponents(engine::registry());
    registerWorkbenchComponents(engine::registry());
}

Bench::Bench(int grade) : grade_(grade) {
    harness_.reset();
    // Comes before the new harness, so the reset cannot undo what the harness and the scene set
    // up.
    engine::resetStatics();
    harness_ = std::make_unique<engine::testing::Harness>();
    registerWorkbenchComponentsForTests();
    const std::string name = "Workbench" + std::to_string(grade);
    harness_->addScene(name, readFixture("workbench_" + std::to_string(grade) + ".json"));
    EXPECT_TRUE(harness_->loadScene(name));
    harness_->world().input().setScreenSize(1280, 720);
    harness_->step();
}

engine::Vector2 Bench::screenOf(engine::Vector3 world) const {
    engine::Camera* cam = engine::Camera::main();
    engine::Vector3 s = cam->worldToScreenPoint({world.x, world.y, planeZ()});
    return {s.x, s.y};
}

void Bench::drag(std::vector<engine::Vector3> path) {
    harness_->touchDown(0, screenOf(path.front()));
    harness_->step();
    // The first point was the touch down, so a tap's single point makes no move. The path must
    // hold at least one point.
    for (size_t i = 1; i < path.size(); ++i) {
        harness_->touchMove(0, screenOf(path[i]));
        harness_->step();
    }
    harness_->touchUp(0, screenOf(path.back()));
    harness_->step();
    harness_->step();
}

void Bench::press(const std::string& button) {
    engine::GameObject* o = harness_->find(button);
    ASSERT_NE(o, nullptr) << button;
    auto* b = o->getComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << button;
    // Runs the click handlers directly, so neither the button's place on screen nor anything
    // covering it matters.
    b->onClick.invoke(*b);
}

}  // namespace workbench_test
