/*
 * Checks shader names along three routes: looked up directly, read from scene data, and set on a
 * material while running. An unknown name ends differently on each: the lookup returns no value,
 * the scene load fails with an error saying where the name stands, and the run-time change warns
 * and falls back to Standard.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/testing/harness.h"

using engine::LogLevel;
using engine::MeshRenderer;
using engine::Shader;
using engine::ShaderKind;
using engine::testing::Harness;

namespace {

// The name is pasted into the JSON unescaped, so it must not hold quotes or backslashes.
std::string sceneWithShader(const std::string& shader) {
    return R"({"scene": "S", "objects": [{"id": 1, "name": "Liquid", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": ")" +
           shader + R"(", "color": [1, 0, 0]}}}]}]})";
}

TEST(Shader, TheFixedTableSaysHowEachDraws) {
    struct Case {
        const char* name;
        ShaderKind kind;
        bool lit, blends, brightens;
    };
    const Case cases[] = {
        {"Standard", ShaderKind::Standard, true, false, false},
        {"Unlit", ShaderKind::Unlit, false, false, false},
        {"Transparent", ShaderKind::Transparent, true, true, false},
        {"Unlit/Transparent", ShaderKind::UnlitTransparent, false, true, false},
        {"Highlight", ShaderKind::Highlight, false, false, true},
    };
    for (const auto& c : cases) {
        auto s = Shader::find(c.name);
        ASSERT_TRUE(s.has_value()) << c.name;
        EXPECT_EQ(s->kind(), c.kind) << c.name;
        EXPECT_EQ(s->name(), c.name);
        EXPECT_EQ(s->lit(), c.lit) << c.name;
        EXPECT_EQ(s->blends(), c.blends) << c.name;
        EXPECT_EQ(s->brightens(), c.brightens) << c.name;
    }
    // Names match exactly: case counts, and a bare prefix such as "Unlit/" finds nothing.
    for (const char* bad : {"", "standard", "Legacy Shaders/Diffuse", "Unlit/"})
        EXPECT_FALSE(Shader::find(bad).has_value()) << bad;
    // An empty optional never equals a Shader, so this also shows that the lookup succeeded.
    EXPECT_EQ(Shader(), Shader::find("Standard"));
}

TEST(Shader, SceneDataIsCheckedAtLoad) {
    // The scene names its components by type, so they must be registered before it loads.
    engine::registerRenderComponents(engine::registry());
    {
        Harness h;
        h.addScene("S", sceneWithShader("Unlit/Transparent"));
        ASSERT_TRUE(h.loadScene("S"));
        auto m = h.find("Liquid")->getComponent<MeshRenderer>()->sharedMaterial();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->shader.kind(), ShaderKind::UnlitTransparent);
    }
    {
        Harness h;
        h.addScene("S", sceneWithShader("Glass"));
        EXPECT_FALSE(h.loadScene("S"));
        // Together the three checks pin down the place: the bad name, the object, and the path
        // from component through material to field.
        EXPECT_TRUE(h.log().contains(LogLevel::Error, "unknown shader \"Glass\""));
        EXPECT_TRUE(h.log().contains(LogLevel::Error, "Liquid"));
        EXPECT_TRUE(h.log().contains(LogLevel::Error, "MeshRenderer.material.shader"));
    }
}

TEST(Shader, AnUnknownNameAtRunTimeWarnsOncePerNameAndDrawsStandard) {
    Harness h;
    engine::Material m;
    m.setShader("Highlight");
    EXPECT_EQ(m.shader.kind(), ShaderKind::Highlight);
    for (int i = 0; i < 3; ++i) {
        m.setShader("Toon/Lit");
        EXPECT_EQ(m.shader.kind(), ShaderKind::Standard);
    }
    m.setShader("Toon/Flat");
    // Three tries with "Toon/Lit" give one warning and "Toon/Flat" gives another, so the count is
    // 2, not 4.
    EXPECT_EQ(h.log().count(LogLevel::Warning), 2u);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"Toon/Lit\""));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"Toon/Flat\""));
}

}  // namespace
