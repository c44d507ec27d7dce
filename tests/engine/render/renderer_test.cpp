/*
 * Exercises mesh renderers, materials, text labels and lines in a test world, judging them by
 * values read back rather than by anything drawn. The fixture registers the render components
 * before each test body, so that objects can be given them and JSON scenes can name them. Some
 * tests build objects in code, others load a scene and find its objects by name, and the blending
 * test works on bare materials. Colours are compared with a small tolerance, since many come out
 * of float arithmetic.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "tests/engine/math/near.h"

using engine::Color;
using engine::LineRenderer;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing_near::near;

namespace {

// Alpha counts as much as the other channels. A NaN in either colour makes the result false,
// because comparisons with it fail.
bool sameColor(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::registerRenderComponents(engine::registry()); }
    // GoogleTest builds a new fixture for each test, so no objects or log lines carry over from
    // one to the next.
    Harness h;
};

TEST_F(RendererTest, MaterialInstanceIsThisRenderersOwn) {
    auto shared = std::make_shared<Material>();
    shared->name = "Stone";
    shared->setFloat("_Glossiness", 0.3f);
    auto* a = h.world().createObject("A").addComponent<MeshRenderer>();
    auto* b = h.world().createObject("B").addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    // The first material() call copies the shared material and puts the copy in its place, so the
    // changes below reach this renderer alone. A second call must return the same address; copying
    // again would lose the changes.
    Material& own = a->material();
    own.color = Color::red();
    own.setFloat("_Glossiness", 0.9f);
    EXPECT_EQ(&a->material(), &own);
    // From now on sharedMaterial() gives the instance too, not the material that was assigned.
    EXPECT_EQ(a->sharedMaterial().get(), &own);
    EXPECT_EQ(own.name, "Stone (Instance)");
    EXPECT_TRUE(sameColor(shared->color, Color::white()));
    EXPECT_FLOAT_EQ(shared->getFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // A copy of the object shows what the original showed, then makes its own on first change.
    auto* copy = h.world().instantiate(*a);
    ASSERT_NE(copy, nullptr);
    // The copy points at the very material a uses, but does not count as its owner. If it did,
    // material() would hand out that same object and painting it blue would turn a blue as well.
    EXPECT_EQ(copy->sharedMaterial().get(), &own);
    copy->material().color = Color::blue();
    EXPECT_TRUE(sameColor(own.color, Color::red()));

    // Assigning a shared material again drops the instance; the next change makes a fresh one.
    a->setSharedMaterial(shared);
    // With both renderers off it, own may refer to a freed material, so it is not read past this
    // point.
    EXPECT_NE(&a->material(), shared.get());
    EXPECT_TRUE(sameColor(shared->color, Color::white()));

    // No material at all: material() gives a default white one.
    auto* bare = h.world().createObject("C").addComponent<MeshRenderer>();
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    EXPECT_TRUE(sameColor(bare->material().color, Color::white()));
}

TEST_F(RendererTest, SceneMaterialsAndColour) {
    h.addScene("R", R"({"scene": "R", "objects": [
      {"id": 1, "name": "Painted", "components": [{"type": "MeshRenderer", "fields": {
        "material": {"name": "Glass", "color": [0, 0, 1, 0.5], "renderMode": "Transparent",
                     "floats": {"_Metallic": 0.25}, "texture": "textures/glass.png"},
        "color": "#FF0000"}}]},
      {"id": 2, "name": "Pathed", "components": [{"type": "MeshRenderer", "fields": {
        "materials": ["materials/wood.json", {"color": [0, 1, 0]}]}}]},
      {"id": 3, "name": "Label", "components": [{"type": "TextMesh", "fields": {
        "text": "<b>5</b> cm", "color": [1, 1, 0], "anchor": "MiddleCenter", "alignment": "Center",
        "characterSize": 0.5, "fontSize": 40}}]}
    ]})");
    ASSERT_TRUE(h.loadScene("R"));
    auto* painted = h.find("Painted")->getComponent<MeshRenderer>();
    auto m = painted->sharedMaterial();
    ASSERT_NE(m, nullptr);
    // The renderer's "color" field wins over the colour inside its material: blue at alpha 0.5
    // becomes #FF0000, and without alpha digits the alpha is 1.
    EXPECT_TRUE(sameColor(m->color, Color(1.f, 0.f, 0.f, 1.f)));
    EXPECT_EQ(m->renderMode, engine::RenderMode::Transparent);
    EXPECT_FLOAT_EQ(m->getFloat("_Metallic"), 0.25f);
    EXPECT_EQ(m->mainTexture, "textures/glass.png");

    auto* pathed = h.find("Pathed")->getComponent<MeshRenderer>();
    ASSERT_EQ(pathed->sharedMaterials().size(), 2u);
    // A text entry in the list gives a material that keeps its path; a record gives one built from
    // its fields.
    EXPECT_EQ(pathed->sharedMaterials()[0]->path, "materials/wood.json");
    EXPECT_TRUE(sameColor(pathed->sharedMaterials()[1]->color, Color::green()));
    // This copy of the list keeps the old materials alive. Were they freed, an instance could land
    // on the same address and the pointer comparison below would mean nothing.
    auto before = pathed->sharedMaterials();
    auto owned = pathed->materials();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_NE(owned[1], before[1].get());
    EXPECT_EQ(owned[1], pathed->sharedMaterials()[1].get());
    EXPECT_TRUE(sameColor(owned[1]->color, Color::green()));

    auto* label = h.find("Label")->getComponent<engine::TextMesh>();
    EXPECT_EQ(label->text, "<b>5</b> cm");
    EXPECT_TRUE(sameColor(label->color, Color(1.f, 1.f, 0.f, 1.f)));
    EXPECT_EQ(label->anchor, engine::TextAnchor::MiddleCenter);
    // Centred on its object; four visible characters wide, tags left out.
    auto box = label->bounds();
    EXPECT_TRUE(near(box.center, Vector3::zero(), 1e-4f));
    // Without its tags the text is "5 cm", four characters counting the space, so the width is
    // four times half the line height, or twice the box's height.
    EXPECT_NEAR(box.size().x, 4.f * label->lineHeight() * 0.5f, 1e-4f);
    EXPECT_NEAR(box.size().y, label->lineHeight(), 1e-4f);
}

TEST_F(RendererTest, MaterialLerpBlendsColourAndFloats) {
    Material a;
    a.color = Color::black();
    a.setFloat("_Glow", 0.f);
    a.setFloat("_OnlyA", 3.f);
    Material b;
    b.color = Color::white();
    b.setFloat("_Glow", 2.f);
    b.setFloat("_OnlyB", 5.f);
    b.mainTexture = "b.png";
    Material out;
    // Black to white at 0.25 gives 0.25 in each colour channel, and _Glow gives 0 + 0.25 × 2 =
    // 0.5. A float that just one input has is taken over unblended, from whichever side has it.
    out.lerp(a, b, 0.25f);
    EXPECT_TRUE(sameColor(out.color, Color(0.25f, 0.25f, 0.25f, 1.f)));
    EXPECT_FLOAT_EQ(out.getFloat("_Glow"), 0.5f);
    EXPECT_FLOAT_EQ(out.getFloat("_OnlyA"), 3.f);
    EXPECT_FLOAT_EQ(out.getFloat("_OnlyB"), 5.f);
    EXPECT_TRUE(out.mainTexture.empty());
    // The factor is held at 1, so 7 gives b's white instead of overshooting it.
    out.lerp(a, b, 7.f);
    EXPECT_TRUE(sameColor(out.color, Color::white()));
    // Blending into one of the inputs reads both first.
    a.lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(a.getFloat("_Glow"), 1.f);
}

TEST_F(RendererTest, LineRendererChecksIndexesAndMapsLocalPoints) {
    auto& o = h.world().createObject("Line");
    // The offset tells the two spaces apart: a point at x = 0 stays at 0 as a world point and
    // moves to 10 as a local one.
    o.transform().localPosition = {10.f, 0.f, 0.f};
    auto* line = o.addComponent<LineRenderer>();
    // The count comes first because setPosition() fills existing slots and does not lengthen the
    // line.
    line->setPositionCount(2);
    line->setPosition(0, {0.f, 1.f, 0.f});
    line->setPosition(1, {0.f, 2.f, 0.f});
    // Two points make 0 and 1 valid, so these are the nearest bad indexes on either side. Clearing
    // the log each round ties the error to this index.
    for (int bad : {2, -1}) {
        h.log().clear();
        line->setPosition(bad, {5.f, 5.f, 5.f});
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "index " + std::to_string(bad)));
        EXPECT_TRUE(near(line->getPosition(bad), Vector3::zero()));
    }
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(near(line->getPosition(1), {0.f, 2.f, 0.f}));
    EXPECT_TRUE(near(line->worldPositions()[1], {0.f, 2.f, 0.f}));
    line->useWorldSpace = false;
    EXPECT_TRUE(near(line->worldPositions()[1], {10.f, 2.f, 0.f}));

    line->setPositions({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}});
    EXPECT_EQ(line->positionCount(), 3);
    line->setPositionCount(1);
    EXPECT_EQ(line->positionCount(), 1);
    // A negative count is ignored, not treated as zero, so the one point stays.
    line->setPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 1);

    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->widthMultiplier = 2.f;
    // Halfway from 0.2 to 0.6 is 0.4, and the multiplier 2 makes it 0.8.
    EXPECT_FLOAT_EQ(line->widthAt(0.5f), 0.8f);
    line->startColor = Color::black();
    line->endColor = Color::white();
    EXPECT_TRUE(sameColor(line->colorAt(0.5f), Color(0.5f, 0.5f, 0.5f, 1.f)));
}

}  // namespace
