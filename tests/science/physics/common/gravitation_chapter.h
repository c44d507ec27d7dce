// The grade 9 gravitation chapter opened headless in its manifest's order, with the warnings of a
// scene that fails to open reported as failures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace physics_test {

class GravitationChapter : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        // A fatal failure here or below ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(a.addChapter("class9/gravitation"));
        auto manifest = engine::readTextFile(engine::testing::sourceDir() +
                                             "/content/chapters/class9/gravitation/manifest.json");
        ASSERT_TRUE(manifest);
        const nlohmann::json parsed = nlohmann::json::parse(*manifest);
        // Keeps the manifest's sequence, which openScene hands to the scene manager.
        for (const auto& scene : parsed["scenes"]) order.push_back(scene["name"]);
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    void openScene(const std::string& scene) {
        // Has to come before the open so that the scene loads with the chapter's order already in
        // place.
        a.world().scenes().setBundleScenes(order);
        const bool opened = a.open(scene);
        // The capture has been filling since SetUp or the test's last clear, so warnings from
        // before this open can be listed too.
        if (!opened)
            for (const auto& l : log->lines())
                if (l.level >= engine::LogLevel::Warning) ADD_FAILURE() << l.text;
        // Stops only this helper; a caller that must not go on after a failed open has to check
        // for the fatal failure itself.
        ASSERT_TRUE(opened);
        a.frames(2);
    }

    kit_test::ActivityHarness a;
    std::vector<std::string> order;
    std::shared_ptr<engine::CaptureSink> log;
};

}  // namespace physics_test
