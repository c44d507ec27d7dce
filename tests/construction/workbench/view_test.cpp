// The view and the guard: pinch zoom and pan, the UI guard's timing, scene values checked at load,
// and the log lines the tools write.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "workbench_fixture.h"
#include "workbench_grades.h"

using engine::Vector2;
using engine::Vector3;
using namespace workbench_test;

namespace {

template <class W>
class View : public ::testing::Test {
  protected:
    using Manager = typename W::Manager;
    void SetUp() override {
        bench_.reset();
        bench_ = std::make_unique<Bench>(gradeOf<W>());
        Manager::isOnUIElement = false;
    }
    Bench& b() { return *bench_; }
    engine::Camera& cam() { return *engine::Camera::main(); }
    void pinch(float fromGap, float toGap) {
        auto& h = b().h();
        h.touchDown(0, {640 - fromGap / 2, 300});
        h.touchDown(1, {640 + fromGap / 2, 300});
        h.step();
        h.touchMove(0, {640 - toGap / 2, 300});
        h.touchMove(1, {640 + toGap / 2, 300});
        h.step();
        h.touchUp(0, {640 - toGap / 2, 300});
        h.touchUp(1, {640 + toGap / 2, 300});
        h.step();
    }
    void pan(Vector2 from, Vector2 to) {
        auto& h = b().h();
        h.touchDown(0, from);
        h.step();
        h.touchMove(0, to);
        h.step();
        h.touchUp(0, to);
        h.step();
    }
    std::unique_ptr<Bench> bench_;
};
TYPED_TEST_SUITE(View, Grades);

TYPED_TEST(View, PinchZoom) {
    struct Case {
        float fov;
        Vector3 camera;
        float fromGap, toGap;
        float wantFov;
        Vector3 wantCamera;
    };
    const Case cases[] = {
        {60, {0, 0, -10}, 100, 120, 50, {0, 0, -10}},             // spreading 20 px narrows by 10 degrees
        {40, {0, 0, -10}, 100, 300, 40, {0, 0, -10}},             // never below 40
        {130, {0, 0, -10}, 300, 100, 130, {0, 0, -10}},           // never above 130
        {62.5f, {4, -6, -10}, 100, 102, 61.5f, {3, -4.5f, -10}},  // a quarter zoomed out
        {130, {4, -6, -10}, 100, 102, 129, {0, 0, -10}},          // fully zoomed out: the centre
    };
    for (const Case& c : cases) {
        this->SetUp();
        this->cam().fieldOfView = c.fov;
        this->cam().transform().setPosition(c.camera);
        this->pinch(c.fromGap, c.toGap);
        EXPECT_NEAR(this->cam().fieldOfView, c.wantFov, 1e-4f) << c.fov;
        const Vector3 p = this->cam().transform().position();
        EXPECT_NEAR(p.x, c.wantCamera.x, 1e-4f);
        EXPECT_NEAR(p.y, c.wantCamera.y, 1e-4f);
        EXPECT_NEAR(p.z, c.wantCamera.z, 1e-4f);
    }
}

TYPED_TEST(View, OrthographicCameraIgnoresPinch) {
    this->cam().orthographic = true;
    this->pinch(100, 200);
    EXPECT_FLOAT_EQ(this->cam().fieldOfView, 60.f);
}

TYPED_TEST(View, PanWithinBounds) {
    struct Case {
        float fov;
        Vector2 from, to;
        bool armTool;
        bool onUi;
        Vector2 want;
    };
    const Case cases[] = {
        {85, {100, 300}, {1200, 300}, false, false, {-5, -2}},    // far right: x stops at -5
        {85, {1200, 100}, {100, 500}, false, false, {2.5f, -9}},  // far left and up
        {130, {100, 300}, {1200, 100}, false, false, {0, 0}},     // fully zoomed out: pinned
        {85, {100, 300}, {1200, 300}, true, false, {0, 0}},       // a tool is armed
        {85, {100, 300}, {1200, 300}, false, true, {0, 0}},       // the pointer is on the UI
    };
    for (const Case& c : cases) {
        this->SetUp();
        this->cam().fieldOfView = c.fov;
        if (c.armTool) this->b().press("CircleButton");
        TypeParam::Manager::isOnUIElement = c.onUi;
        // Held over the board, the guard would clear the flag at the next physics step.
        if (c.onUi) this->b().h().frameTime = 0.001f;
        this->pan(c.from, c.to);
        const Vector3 p = this->cam().transform().position();
        EXPECT_NEAR(p.x, c.want.x, 1e-4f) << c.from.toString();
        EXPECT_NEAR(p.y, c.want.y, 1e-4f);
    }
}

TYPED_TEST(View, UiGuardDecidesAtPhysicsSteps) {
    using Manager = typename TypeParam::Manager;
    auto& h = this->b().h();
    h.frameTime = 0.005f;
    auto stepPastPhysics = [&] {
        const double t = h.world().time().fixedTime;
        while (h.world().time().fixedTime == t) h.step();
    };
    const Vector2 onBar(640, 700);  // the tool bar along the top
    this->b().press("SegmentButton");
    stepPastPhysics();
    h.touchDown(0, onBar);
    h.step();
    // The touch's first frame still saw the old value: the tool took its start.
    EXPECT_FALSE(Manager::isOnUIElement);
    EXPECT_EQ(this->b().h().find(TypeParam::Policy::Names::name(construction::Kind::Segment))->childCount(),
              1u);
    stepPastPhysics();
    EXPECT_TRUE(Manager::isOnUIElement);
    h.touchMove(0, this->b().screenOf({2, 1, 0}));
    h.step();
    h.touchUp(0, this->b().screenOf({2, 1, 0}));
    h.step(8);
    // Released, the flag keeps its value; the segment was never finished.
    EXPECT_TRUE(Manager::isOnUIElement);
    EXPECT_TRUE(Manager::Instance()->_CreatorLine()->createLineSegment());
    // Held over the board, a physics step clears it.
    h.touchDown(0, this->b().screenOf({1, 1, 0}));
    stepPastPhysics();
    EXPECT_FALSE(Manager::isOnUIElement);
    h.touchUp(0, this->b().screenOf({1, 1, 0}));
    h.step();
}

TYPED_TEST(View, SetTextShowsOneLabel) {
    auto* guard =
        this->b().h().find("ConstructionUI")->template getComponent<typename TypeParam::UIManager>();
    ASSERT_NE(guard, nullptr);
    ASSERT_GE(guard->TextArray.size(), 10u);
    this->b().press("RayButton");
    for (auto& label : guard->TextArray) EXPECT_EQ(label->enabled(), label->gameObject().name == "RayLabel");
    auto& stray = this->b().h().world().createObject("Stray");
    auto* text = stray.template addComponent<engine::Text>();
    text->setEnabled(false);
    guard->SetText(text);
    for (auto& label : guard->TextArray) EXPECT_FALSE(label->enabled());
    EXPECT_TRUE(text->enabled());
}

TEST(SceneValues, ReportedWithTheObjectAndDefaulted) {
    auto doc = nlohmann::json::parse(readFixture("workbench_8.json"));
    for (auto& o : doc["objects"]) {
        if (o["name"] != "Workbench") continue;
        for (auto& c : o["components"]) {
            const std::string type = c["type"];
            if (type == "Class8.Construction.ConstructionToolsManager") c["fields"]["pointRadius"] = 14;
            if (type == "Class8.Construction.PinchZoom") c["fields"] = {{"MinAngle", 90}, {"MaxAngle", 60}};
            if (type == "Class8.Construction.CircleCreator") {
                c["fields"]["RulerScale"] = 0;
                c["fields"]["NoOfSections"] = -5;
            }
        }
    }
    engine::testing::Harness h;
    registerWorkbenchComponentsForTests();
    h.addScene("Bad", doc.dump());
    ASSERT_TRUE(h.loadScene("Bad"));
    auto* m = Class8::Construction::ConstructionToolsManager::Instance();
    EXPECT_FLOAT_EQ(m->pointRadius, 0.5f);
    EXPECT_FLOAT_EQ(m->_PanAndZoom()->MinAngle, 40.f);
    EXPECT_FLOAT_EQ(m->_PanAndZoom()->MaxAngle, 130.f);
    EXPECT_FLOAT_EQ(m->_CreatorCircle()->RulerScale, 0.5f);
    EXPECT_EQ(m->_CreatorCircle()->NoOfSections, 72);
    for (const char* field : {"'pointRadius'", "'MaxAngle'", "'RulerScale'"}) {
        bool seen = false;
        for (const auto& l : h.log().lines())
            seen = seen || (l.level == engine::LogLevel::Error && l.text.find(field) != std::string::npos &&
                            l.text.find("Workbench") != std::string::npos);
        EXPECT_TRUE(seen) << field;
    }
}

TYPED_TEST(View, TraceLinesOfGradeNine) {
    using W = TypeParam;
    auto* lines = W::Manager::Instance()->_CreatorLine();
    lines->debugSteps = true;
    const float z = W::Policy::planeZ;
    this->b().press("SegmentButton");
    this->b().drag({{0, 0, 0}, {2, 2, 0}});
    lines->CreateLineSegment({0, 1, z}, {2, 1, z});
    lines->CreateRay({0, -1, z}, {2, -1, z});
    lines->CreateLine({0, -2, z}, {2, -2.5f, z}, nullptr);
    lines->CreateAngleBisector({{3, 0, z}, {3, 3, z}, {6, 3, z}});
    const std::vector<std::string> trace = {"## Creating Segment",
                                            "## Creating Segment Done",
                                            "## Creating Auto Segment",
                                            "## Creating Auto Segment Done",
                                            "## Creating Auto Ray",
                                            "## Creating Auto Ray Done",
                                            "## Creating Auto Line",
                                            "## Creating Auto Line Done",
                                            "## Creating Auto Angle Bisector",
                                            "## Creating Auto Angle Bisector Done"};
    std::vector<std::string> got;
    for (const auto& l : this->b().h().log().lines())
        if (l.text.rfind("##", 0) == 0) got.push_back(l.text);
    if (W::Policy::nine)
        EXPECT_EQ(got, trace);
    else
        EXPECT_TRUE(got.empty());
}

TYPED_TEST(View, UndoErrorsOfUnfinishedSteps) {
    struct Case {
        const char* button;
        const char* error;
    };
    const Case cases[] = {
        {"PointButton", "Error: Component \"Point\" Not Found in UnDoing Steps."},
        {"SelectButton", "Error: Component \"Selection\" Not Found in UnDoing Steps."},
        {"SegmentButton", "Error: Component \"Line\" Not Fund in UnDoing Steps."},
        {"CopyButton", "Error: Component \"Circle\" Not Found in UnDoing Steps."},
    };
    for (const Case& c : cases) {
        this->SetUp();
        this->b().press(c.button);
        TypeParam::Manager::Instance()->UndoSteps();
        EXPECT_TRUE(this->b().h().log().contains(engine::LogLevel::Error, c.error)) << c.button;
        EXPECT_FALSE(TypeParam::Manager::Instance()->CheckAnyObjectIsActive());
        EXPECT_TRUE(TypeParam::Manager::Instance()->steps().empty());
    }
}

}  // namespace

namespace {

TEST(ConstructionLearn, InfoButtonGrowsAndOpensItsPanel) {
    Bench bench(8);
    auto& h = bench.h();
    engine::GameObject* button = h.find("InfoButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject* panel = h.find("ConstructionUI")->findDescendant("InfoPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    const Vector2 at = bench.screenOf(button->transform().position());
    h.world().input().mouseMove(at);
    h.step(2);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.2f);
    h.click(at);
    h.step();
    EXPECT_TRUE(panel->activeSelf());
    auto* info = panel->findDescendant("InfoText")->getComponent<engine::Text>();
    EXPECT_NE(info->text.find("compass"), std::string::npos);
    h.world().input().mouseMove({10, 10});
    h.step(2);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.f);
}

}  // namespace

namespace {

TEST(GradeNineCompass, CircleFromCodeOnlyWarns) {
    Bench bench(9);
    auto* compass = Class9::Construction::ConstructionToolsManager::Instance()->_CreatorCircle();
    ASSERT_NE(compass, nullptr);
    compass->CreateCircle(2.f, {1, 1, -1});
    EXPECT_TRUE(bench.h().log().contains(engine::LogLevel::Warning, "CreateCircle(2, "));
    EXPECT_TRUE(Class9::Construction::ConstructionToolsManager::Instance()->steps().empty());
    EXPECT_TRUE(Class9::Construction::ConstructionToolsManager::points[0].empty());
    EXPECT_FALSE(compass->createCircle());
}

}  // namespace
