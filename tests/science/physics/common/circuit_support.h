/*
 * Gives circuit tests a headless world, a log capture and touch shortcuts for the board. SetUp
 * registers the physics components and starts the capture but opens no chapter or scene, so a test
 * does that through `a` before it calls a helper, because the helpers find their objects by name.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

// A circuit chapter's scenes in a headless world, with the board driven by touches.
class CircuitFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // An object that is active itself but sits under an inactive parent counts as not shown.
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    // The drop point is the world position of the object named by the number, so 2 means Socket2.
    void place(const std::string& piece, int socket) {
        a.dragObjectTo(piece, a.object("Socket" + std::to_string(socket))->transform().position());
        a.frames();
    }
    void doubleTap(const std::string& piece) {
        a.tapObject(piece);
        a.tapObject(piece);
    }
    // Closes the switch by tapping it.
    void closeSwitch() {
        a.tapObject("SwitchOff");
        a.frames();
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};
