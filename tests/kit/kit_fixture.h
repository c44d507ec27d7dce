#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ar/register_ar.h"
#include "engine/core/registry.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"

namespace kit_test {

// The engine's component types every kit fixture uses.
inline void registerEngine() {
    auto& r = engine::registry();
    engine::registerRenderComponents(r);
    engine::registerPhysicsComponents(r);
    engine::registerUiComponents(r);
    engine::registerArComponents(r);
}

// Makes a fixture file of tests/kit/ loadable as the scene `name`.
inline void addFixture(engine::testing::Harness& h, const std::string& name, const std::string& file) {
    auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/" + file);
    ASSERT_TRUE(text) << "missing fixture " << file;
    h.addScene(name, *text);
}

}  // namespace kit_test
