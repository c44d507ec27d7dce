/*
 * Exercises two panel components in one small scene: an object whose press fills and shows an info
 * panel from a data asset, and a drawer whose open and close animations lock its buttons while
 * they play. SetUp registers the component types, adds the folder that holds the asset, loads the
 * scene and runs one frame. The tests then call the component methods directly, advance time where
 * an animation has to finish, and read back texts, animator states and active flags.
 */
#include "kit/panels/grade8_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "kit/panels/register_panels.h"

namespace {

class Grade8PanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene names its components by type, so registration has to come before the load.
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        registerPanelComponents(engine::registry());
        // Data assets are read from this folder.
        h.world().scenes().addSource(
            std::make_shared<engine::ContentFolder>(engine::testing::sourceDir() + "/tests/kit/panels"));
        // Both drawer clips last 1 second, and the times in the animation test depend on that. The
        // order of "buttons" matters too: entry 0 is OpenButton and entry 1 is CloseButton.
        // InfoPanel and CloseButton start inactive.
        h.addScene("G8", R"({"scene": "G8", "objects": [
          {"id": 1, "name": "Fish", "components": [{"type": "Class8.PanelClickOnSceneObject", "fields": {
            "Info": "fish.json", "InfoPanel": {"ref": 10}, "InfoText": {"ref": 11}, "MainText": {"ref": 12}}}]},
          {"id": 2, "name": "Drawer", "rect": {}, "components": [
            {"type": "Animator", "fields": {"controller": {"defaultState": "Idle", "states": [
              {"name": "Idle", "duration": 1},
              {"name": "Open", "duration": 1, "curves": [{"property": "anchoredPosition",
                "keys": [{"time": 0, "value": [0, -300]}, {"time": 1, "value": [0, 0]}]}]},
              {"name": "Close", "duration": 1, "curves": [{"property": "anchoredPosition",
                "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, -300]}]}]}]}}},
            {"type": "Class8.AnimationPanelController", "fields": {"openAnimName": "Open", "closeAnimName": "Close",
              "buttons": [{"ref": 20}, {"ref": 21}]}}]},
          {"id": 10, "name": "InfoPanel", "rect": {}, "active": false},
          {"id": 11, "name": "InfoText", "rect": {}, "components": [{"type": "Text"}]},
          {"id": 12, "name": "MainText", "rect": {}, "components": [{"type": "Text"}]},
          {"id": 20, "name": "OpenButton", "rect": {}},
          {"id": 21, "name": "CloseButton", "rect": {}, "active": false}]})");
        ASSERT_TRUE(h.loadScene("G8"));
        h.step();
        // An error logged while loading or in the first frame stops the test here, before it can
        // show up as a puzzling failure further on.
        for (const auto& line : h.log().lines()) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    // Walks the roots so that inactive objects are found as well; that is enough because no object
    // in this scene has a parent. Callers use the result unchecked, so the name must exist.
    engine::GameObject* object(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    bool shown(const std::string& name) { return object(name)->activeSelf(); }
    engine::testing::Harness h;
};

TEST_F(Grade8PanelsTest, APressShowsTheAssetTextsUntilClosed) {
    auto& fish = *object("Fish")->getComponent<Class8::PanelClickOnSceneObject>();
    // Called directly, so the test needs neither a camera nor a pointer over the object.
    fish.onMouseDown();
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_EQ(object("MainText")->getComponent<engine::Text>()->text, "Fish");
    EXPECT_EQ(object("InfoText")->getComponent<engine::Text>()->text, "Lays eggs in water");
    fish.Close();
    EXPECT_FALSE(shown("InfoPanel"));
}

TEST_F(Grade8PanelsTest, ClicksDuringTheAnimationAreIgnored) {
    auto& drawer = *object("Drawer")->getComponent<Class8::AnimationPanelController>();
    drawer.onButtonClick(true);
    EXPECT_FALSE(drawer.isClickable);
    EXPECT_FALSE(shown("OpenButton"));
    EXPECT_FALSE(shown("CloseButton"));
    // 0.6 s into a 1 s clip, so the drawer is still locked. The next 0.6 s bring it to 1.2 s, past
    // the end.
    h.advance(0.6f);
    drawer.onButtonClick(false);  // ignored: still opening
    EXPECT_EQ(drawer.animator->currentStateName(), "Open");
    EXPECT_FALSE(shown("OpenButton"));
    EXPECT_FALSE(shown("CloseButton"));
    h.advance(0.6f);
    EXPECT_TRUE(drawer.isClickable);
    EXPECT_TRUE(shown("OpenButton")) << "after opening the first button comes back";
    EXPECT_FALSE(shown("CloseButton"));
    drawer.onButtonClick(false);
    EXPECT_EQ(drawer.animator->currentStateName(), "Close");
    // Again longer than the 1 s clip, so closing has finished and the second button is back.
    h.advance(1.2f);
    EXPECT_TRUE(shown("CloseButton"));
}

}  // namespace
