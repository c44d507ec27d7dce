/*
 * Checks the panels that describe a quadrilateral when its shape is tapped, running each test once
 * for the grade 8 scene and once for the grade 9 one. Control goes from the start panel to a
 * tapped shape to its info panel, which has to be closed before another shape responds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/shape_info_panels/panel_work.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using geometry_test::tapUi;

struct Chapter {
    const char* folder;
    const char* scene;
};

class InfoPanels : public ::testing::TestWithParam<Chapter> {
  protected:
    // The content source is added before the scene opens, so the data assets can be found from the
    // start. A failed ASSERT here skips the test body.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // The panels' data assets are read from the chapter folder, as from its bundle.
        a.world().scenes().addSource(std::make_shared<engine::ContentFolder>(
            engine::testing::sourceDir() + "/content/chapters/" + GetParam().folder));
        ASSERT_TRUE(a.addChapter(GetParam().folder));
        ASSERT_TRUE(a.open(GetParam().scene));
    }
    std::string title() { return a.object("InfoTitle")->getComponent<engine::Text>()->text; }
    void tapShape(const std::string& name) {
        a.tapObject(name);
        a.frames();
    }
    kit_test::ActivityHarness a;
};

TEST_P(InfoPanels, TapsWaitForStartAndAnOpenPanelBlocksOthers) {
    tapShape("Square");
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf()) << "the start panel is still up";
    tapUi(a, "StartButton");
    EXPECT_FALSE(a.object("StartPanel")->activeSelf());
    tapShape("Square");
    ASSERT_TRUE(a.object("InfoPanel")->activeSelf());
    EXPECT_EQ(title(), "Square");
    // Looks for a phrase from the body, so a panel with the right title but missing text fails.
    EXPECT_NE(a.object("InfoText")->getComponent<engine::Text>()->text.find("rectangle whose four sides"),
              std::string::npos);
    tapShape("Rhombus");
    EXPECT_EQ(title(), "Square") << "taps wait while a panel is open";
    tapUi(a, "InfoCloseButton");
    EXPECT_FALSE(a.object("InfoPanel")->activeSelf());
    // Each round closes its panel, since one left open would block the next tap and keep the old
    // title.
    for (const char* shape : {"Rhombus", "Trapezium", "Parallelogram", "Rectangle"}) {
        tapShape(shape);
        EXPECT_EQ(title(), shape);
        tapUi(a, "InfoCloseButton");
    }
}

TEST_P(InfoPanels, TheControllerOfALeftSceneIsNoLongerTheInstance) {
    // With the opening in SetUp the scene is loaded three times, and the start panel must be
    // dismissed again. The tap then has to reach the newest controller, not one left from an
    // earlier load.
    ASSERT_TRUE(a.open(GetParam().scene));
    ASSERT_TRUE(a.open(GetParam().scene));
    tapUi(a, "StartButton");
    tapShape("Trapezium");
    EXPECT_EQ(title(), "Trapezium");
}

INSTANTIATE_TEST_SUITE_P(BothGrades, InfoPanels,
                         ::testing::Values(Chapter{"class8/understanding_quadrilaterals",
                                                   "UnderstandingQuadrilateralsInfo"},
                                           Chapter{"class9/quadrilaterals", "QuadrilateralsInfo"}));

}  // namespace
