// The 3D button body through two members that differ only in when a press counts, driven with the
// pointer as the app runs: colours on hover, the event list on press, nothing while not interactable.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "kit/button3d/button3d.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// Passed as the second template argument; this constant is the only thing in which the two buttons
// differ.
struct OnDown {
    static constexpr auto press = kit::button3d::PressOn::Down;
};
struct OnRelease {
    static constexpr auto press = kit::button3d::PressOn::Released;
};
// Each button passes itself as the first template argument, which makes two distinct types that
// can be registered under their own names.
class DownButton : public kit::button3d::Button3DBody<DownButton, OnDown> {};
class UpButton : public kit::button3d::Button3DBody<UpButton, OnRelease> {};

// Must match the colours in the fixture: blue is the material's starting colour, yellow the
// highlight.
const engine::Color kBlue = *engine::Color::fromHtml("#3366CC");
const engine::Color kYellow = *engine::Color::fromHtml("#FFCC00");

class Button3D : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Registry& r = engine::registry();
        // The registry outlives a single test, so the types are added once. Both are added
        // together, so finding one name answers for both.
        if (!r.find("Test.DownButton")) {
            r.add<DownButton>("Test.DownButton");
            r.add<UpButton>("Test.UpButton");
        }
        a.world().input().setScreenSize(1280, 720);
        ASSERT_TRUE(a.addFixture("kit/button3d/button3d.json"));
        ASSERT_TRUE(a.open("Button3D"));
    }
    // Looks the button up by the base both types share, so one helper serves either.
    kit::button3d::Button3DCore* button(const std::string& name) {
        return a.object(name)->getComponent<kit::button3d::Button3DCore>();
    }
    engine::Color colour(const std::string& name) {
        return a.object(name)->getComponent<engine::MeshRenderer>()->material().color;
    }
    void hover(const std::string& name) {
        a.world().input().mouseMove(a.screenOf(name));
        a.frames(2);
    }
    // Relies on no button covering the point (5, 5).
    void away() {
        a.world().input().mouseMove({5, 5});
        a.frames(2);
    }
    // The lamp is switched on by a button's event list, so its state shows whether the list ran.
    bool lampOn() { return a.object("Lamp")->activeSelf(); }

    kit_test::ActivityHarness a;
};

TEST_F(Button3D, HoverHighlightsAndLeavingRestoresTheColourItStartedWith) {
    for (const char* name : {"DownButton", "UpButton"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(button(name)->_Normal, kBlue) << "taken from the material when created";
        hover(name);
        EXPECT_EQ(colour(name), kYellow);
        away();
        EXPECT_EQ(colour(name), kBlue);
    }
}

TEST_F(Button3D, APressRunsTheEventListAtTheMembersMoment) {
    struct Case {
        const char* name;
        bool onDown;  // the list ran while the pointer was still down
    };
    for (const Case c : {Case{"DownButton", true}, Case{"UpButton", false}}) {
        SCOPED_TRACE(c.name);
        // The previous button left the lamp on, which would make the release button seem to fire
        // while still held.
        a.object("Lamp")->setActive(false);
        // The pointer gets a frame over the button before it goes down.
        a.world().input().mouseMove(a.screenOf(c.name));
        a.frames(1);
        a.world().input().mouseButton(0, true);
        a.frames(2);
        EXPECT_EQ(lampOn(), c.onDown);
        a.world().input().mouseButton(0, false);
        a.frames(2);
        EXPECT_TRUE(lampOn());
    }
}

TEST_F(Button3D, NotInteractableNeitherRunsNorChangesColour) {
    for (const char* name : {"DownButton", "UpButton"}) {
        SCOPED_TRACE(name);
        button(name)->_Interactable = false;
        hover(name);
        EXPECT_EQ(colour(name), kBlue);
        a.tapObject(name);
        a.frames(2);
        EXPECT_FALSE(lampOn());
        // Made interactable again while the pointer is over it: a press counts again.
        button(name)->_Interactable = true;
        a.tapObject(name);
        a.frames(2);
        EXPECT_TRUE(lampOn());
        // Switched off again so the next button's disabled tap starts from a dark lamp.
        a.object("Lamp")->setActive(false);
        away();
    }
}

}  // namespace
