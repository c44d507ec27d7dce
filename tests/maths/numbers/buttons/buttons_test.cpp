// The number games' 3D buttons, driven with the pointer as the app runs: each type's highlight
// while over, what leaving restores and raises, a press, and what a button that is not
// interactable or has nothing bound does.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "maths/numbers/common/buttons.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// Five kinds of 3D button from one scene are hovered, left and pressed with a simulated pointer,
// then judged by their colour, their scale and which of the objects Lamp, ExitLamp and Panel are
// showing. The kKinds table holds what differs between kinds, and the pointer tests loop over it
// with the same steps. Kinds in one test share those three objects and the pointer, so each pass
// starts with reset() and ends with away().
const engine::Color kBlue = *engine::Color::fromHtml("#3366CC");
// The highlight of the kinds that don't grow; kBlue is the colour the scene's materials start
// with, so the fixture data must agree with both.
const engine::Color kYellow = *engine::Color::fromHtml("#FFCC00");

// One row of expectations; `name` is also the object's name in the scene, so renaming one side
// alone breaks the lookup.
struct Kind {
    const char* name;
    bool grows;        // shows the pointer by its scale, not its colour
    bool raisesExit;   // runs its exit list when the pointer leaves
    bool hidesPanels;  // hides its panels before its click list
};

// Reading a row: Rational should grow to 1.1 and stay blue, leave ExitLamp dark when the pointer
// goes, and turn Panel off on a press.
const Kind kKinds[] = {
    {"Digit", false, false, false}, {"Learn", false, true, false}, {"Rational", true, false, true},
    {"Key", false, true, false},    {"Graph", false, true, false},
};

class NumbersButtons : public ::testing::Test {
  protected:
    // The button types are registered before the scene opens, because its components are built
    // from them. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        registerNumbersButtons(engine::registry());
        a.world().input().setScreenSize(1280, 720);
        ASSERT_TRUE(a.addFixture("maths/numbers/buttons/buttons.json"));
        ASSERT_TRUE(a.open("NumbersButtons"));
    }
    engine::Color colour(const std::string& name) {
        return a.object(name)->getComponent<engine::MeshRenderer>()->material().color;
    }
    float scale(const std::string& name) { return a.object(name)->transform().localScale.x; }
    void hover(const std::string& name) {
        a.world().input().mouseMove(a.screenOf(name));
        a.frames(2);
    }
    void away() {
        a.world().input().mouseMove({5, 5});
        a.frames(2);
    }
    // Down and up each get their own frames, so the button sees two separate changes. The pointer
    // is still over the button on return.
    void press(const std::string& name) {
        hover(name);
        a.world().input().mouseButton(0, true);
        a.frames(2);
        a.world().input().mouseButton(0, false);
        a.frames(2);
    }
    bool on(const char* name) { return a.object(name)->activeSelf(); }
    // An object carries one of two unrelated button types, so both are tried and the loops need
    // not know which.
    void setInteractable(const Kind& k, bool value) {
        engine::GameObject* o = a.object(k.name);
        if (auto* b = o->getComponent<kit::button3d::Button3DCore>()) b->_Interactable = value;
        if (auto* b = o->getComponent<kit::button3d::GrowingButton3D>()) b->_Interactable = value;
    }
    // The emptied list stays empty for the rest of the test; the next test opens its own scene.
    void clearClicks(const Kind& k) {
        engine::GameObject* o = a.object(k.name);
        if (auto* b = o->getComponent<kit::button3d::Button3DCore>()) b->_OnButtonClick = {};
        if (auto* b = o->getComponent<kit::button3d::GrowingButton3D>()) b->_OnButtonClick = {};
    }
    // Sets the opposite of what a press leaves, so a stale result from the previous kind can't
    // pass.
    void reset() {
        a.object("Lamp")->setActive(false);
        a.object("ExitLamp")->setActive(false);
        a.object("Panel")->setActive(true);
    }

    kit_test::ActivityHarness a;
};

TEST_F(NumbersButtons, OverLeaveAndPressForEveryKind) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        reset();
        hover(k.name);
        if (k.grows) {
            EXPECT_FLOAT_EQ(scale(k.name), 1.1f) << "1 + scaleFactor while over";
            EXPECT_EQ(colour(k.name), kBlue);
        } else {
            EXPECT_EQ(colour(k.name), kYellow);
        }
        // A colour set while the pointer rests there gives way to the highlight on the next frame.
        if (!k.grows) {
            a.object(k.name)->getComponent<engine::MeshRenderer>()->material().color = engine::Color::white();
            a.frames(1);
            EXPECT_EQ(colour(k.name), kYellow);
        }
        away();
        EXPECT_EQ(colour(k.name), kBlue) << "the material's colour when created";
        EXPECT_FLOAT_EQ(scale(k.name), 1.f);
        EXPECT_EQ(on("ExitLamp"), k.raisesExit);
        EXPECT_FALSE(on("Lamp")) << "passing over is no press";

        press(k.name);
        EXPECT_TRUE(on("Lamp"));
        EXPECT_EQ(on("Panel"), !k.hidesPanels);
        // Leaving may light ExitLamp again, which the next reset() undoes.
        away();
    }
}

TEST_F(NumbersButtons, NotInteractableTakesNoPressAndShowsNothing) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        reset();
        setInteractable(k, false);
        press(k.name);
        // Checked with the pointer still over the button, when a highlight would show.
        EXPECT_EQ(colour(k.name), kBlue);
        EXPECT_FLOAT_EQ(scale(k.name), 1.f);
        // The pointer leaves before ExitLamp is checked, so an exit list that ran wrongly would be
        // caught.
        away();
        EXPECT_FALSE(on("Lamp"));
        EXPECT_FALSE(on("ExitLamp"));
        EXPECT_TRUE(on("Panel"));
        setInteractable(k, true);
        press(k.name);
        EXPECT_TRUE(on("Lamp")) << "interactable again, a press counts";
        away();
    }
}

// Hiding panels must not depend on the click list: Rational still turns Panel off with nothing
// bound.
TEST_F(NumbersButtons, APressWithNothingBoundStillHidesPanelsAndRaisesNothing) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        reset();
        clearClicks(k);
        press(k.name);
        EXPECT_FALSE(on("Lamp"));
        EXPECT_EQ(on("Panel"), !k.hidesPanels);
        away();
    }
}

// The `mesh` field of whichever of the three kinds that have one `o` carries.
engine::MeshRenderer* meshField(engine::GameObject& o) {
    if (auto* b = o.getComponent<Class8::PlayingWithNumbers::Button3D>()) return b->mesh.get();
    if (auto* b = o.getComponent<Class8::PlayingWithNumbers::LearnButton>()) return b->mesh.get();
    if (auto* b = o.getComponent<Class8::DataHandling::Button3D>()) return b->mesh.get();
    return nullptr;
}

TEST(NumbersButtonsFields, RendererAndNormalColourAreTakenWhenCreated) {
    registerNumbersButtons(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addFixture("maths/numbers/buttons/buttons.json"));
    ASSERT_TRUE(a.open("NumbersButtons"));
    for (const char* name : {"Digit", "Learn", "Graph"}) {
        SCOPED_TRACE(name);
        engine::GameObject* o = a.object(name);
        auto* r = o->getComponent<engine::MeshRenderer>();
        EXPECT_EQ(meshField(*o), r);
        EXPECT_EQ(o->getComponent<kit::button3d::Button3DCore>()->_Normal, kBlue);
    }
    // This 0.1 is what makes the hovered scale 1 + 0.1 = 1.1 in the pointer test.
    EXPECT_FLOAT_EQ(a.object("Rational")->getComponent<Class8::RationalNumbers::Button3D>()->scaleFactor,
                    0.1f);
}

}  // namespace
