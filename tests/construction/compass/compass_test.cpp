// The compass practice on its scene: the check table, the heading exchange, the slider and the
// compass it opens, the arc it draws, a task played by clicks, and the posts of a loss and of a win.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "construction/compass/compass.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "play/results/results_token.h"
#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using Class6::Compass;

// Loads the real scene afresh for each test and keeps a plain pointer to its Compass. The pointer
// belongs to that first scene: a test that loads or reloads a scene has to look the component up
// again instead of using `compass`.
class CompassPractice : public BankFixture {
  protected:
    void SetUp() override {
        BankFixture::SetUp();
        // An ASSERT in the base SetUp returns from that function alone, so the failure has to be
        // looked for here before the scene is loaded on top of it.
        if (HasFatalFailure()) return;
        // The token and the student id are in place before the scene loads, so they are there from
        // the practice's first frame.
        Class6::resultsToken() = "six";
        engine::prefs().setInt("studentId", 6);
        ASSERT_TRUE(h().loadScene("CompassPractice"));
        h().step();
        compass = world().findObjectOfType<Compass>();
        ASSERT_NE(compass, nullptr);
        ASSERT_TRUE(compass->ready());
    }

    // The pickable point `name` of task `task`'s model.
    engine::GameObject* pointOf(int task, const std::string& name) {
        // A task number beyond the records throws from `at`. A missing child gives a test failure
        // and null instead, since an ASSERT cannot stand in a function that returns a value.
        engine::GameObject* model = compass->Questions.at(static_cast<size_t>(task)).Model.get();
        if (engine::GameObject* child = model->findChild(name)) return child;
        ADD_FAILURE() << "task " << task << " has no point " << name;
        return nullptr;
    }

    // The click goes through the camera and the input, as a student's would, so it also tests that
    // the point can be picked. The extra step gives the game a frame to act on it.
    void clickOn(engine::GameObject* o) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(o->transform().position());
        h().click({s.x, s.y});
        h().step();
    }

    // One arc: opening, place at `at`, the placing animation, draw, the sweep.
    void arc(int slider, engine::GameObject* at) {
        // The angle task hides the scale button and fixes its own opening, so `slider` has no
        // effect there. Elsewhere the value has to be set between Scale and Okay, because after
        // Okay the slider no longer drives the compass. Slider 10 gives radius 10 * 0.25 = 2.5.
        if (shown("ScaleButton")) {
            press("ScaleButton");
            compass->Radius_Slider->setValue(static_cast<float>(slider));
            h().step();
            press("OkayButton");
        }
        press("PlaceButton");
        clickOn(at);
        // 101 placing steps and 28 sweep steps, one frame each at least.
        h().advance(1.8f);
        // Drawing starts after the placing time has run. On the second arc of a task the check
        // follows the sweep, so the result can be read once this helper returns.
        press("DrawButton");
        h().advance(0.6f);
    }

    Compass* compass = nullptr;
};

// One row of the check table: the task, the points of the first and second arc, and their radii.
// Radii are in world units, a quarter of the slider reading, so slider 14 is written as 3.5.
struct Filter {
    int task;
    const char* first;
    const char* second;
    float radius1, radius2;
    bool passes;
    const char* what;
};

// The test framework prints a parameter through this operator when a row fails. It has to stay in
// the namespace of Filter to be found.
std::ostream& operator<<(std::ostream& os, const Filter& f) {
    return os << "task " << f.task << ": " << f.what;
}

class CheckFilterTable : public CompassPractice, public ::testing::WithParamInterface<Filter> {};

// Writes the two picked points and radii straight into the compass and calls the check, leaving
// out clicks and animation. WinCount starts at the row's task, so a pass on task 2 must leave 3
// and a loss must leave 2.
TEST_P(CheckFilterTable, PassOrLoss) {
    const Filter& f = GetParam();
    compass->WinCount = f.task;
    compass->HitObject1 = engine::Ref<engine::GameObject>(pointOf(f.task, f.first));
    compass->HitObject2 = engine::Ref<engine::GameObject>(pointOf(f.task, f.second));
    compass->Radius1 = f.radius1;
    compass->Radius2 = f.radius2;
    compass->CheckFilter(f.task);
    // Indexed by task, so the rows must keep to tasks 0 to 3 and a new task needs its line here.
    const char* passText[] = {"This Is The Specified Line Bisection", "This Is The Specified Triangle",
                              "This Is The Specified Angle Bisection", "This Is The Specified Line Angle(A)"};
    // logCount compares whole lines, so "NO Win" is not counted as a "Win".
    EXPECT_EQ(logCount("Win"), f.passes ? 1 : 0);
    EXPECT_EQ(logCount("NO Win"), f.passes ? 0 : 1);
    EXPECT_EQ(shown("LostPanel"), !f.passes);
    EXPECT_EQ(compass->WinCount, f.task + (f.passes ? 1 : 0));
    if (f.passes) {
        EXPECT_EQ(compass->StartText->text, passText[f.task]);
    }
}

// The rows stand on both sides of each limit. Task 0 passes at 2.25 and fails at 2, and 2.5 with
// 2.75 fails although both are large enough. Task 2 passes at 1 and fails at 0.75. Task 1 asks for
// a radius at each point and accepts one point twice, which the other tasks refuse.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckFilterTable,
    ::testing::Values(Filter{0, "a", "b", 2.5f, 2.5f, true, "equal radii above the minimum"},
                      Filter{0, "a", "b", 2.25f, 2.25f, true, "exactly the minimum radius"},
                      Filter{0, "a", "b", 2.f, 2.f, false, "equal but below the minimum"},
                      Filter{0, "a", "b", 2.5f, 2.75f, false, "unequal radii"},
                      Filter{0, "a", "a", 2.5f, 2.5f, false, "one point twice"},
                      Filter{1, "a", "b", 3.f, 3.5f, true, "slider 12 at a and 14 at b"},
                      Filter{1, "a", "b", 1.5f, 3.5f, false, "slider 6 at a, 12 asked"},
                      Filter{1, "a", "a", 3.f, 3.5f, true, "one point twice still passes"},
                      Filter{2, "a", "b", 1.f, 1.f, true, "equal radii of 1"},
                      Filter{2, "a", "b", 0.75f, 0.75f, false, "equal radii of 0.75"},
                      Filter{2, "o", "b", 1.5f, 1.5f, false, "the vertex is not a line end"},
                      Filter{2, "b", "b", 1.5f, 1.5f, false, "one point twice"},
                      Filter{3, "a", "b", 2.f, 2.f, true, "two line ends"},
                      Filter{3, "b", "b", 2.f, 2.f, false, "one point twice"}));

// Calls Angles directly with a chosen point. The first placement exchanges the headings of the two
// arcs if it is at "b" and keeps them if it is at "a"; in the placements after it made here, at
// "a", they are exchanged again.
TEST_F(CompassPractice, PlacingTheFirstArcExchangesHeadings) {
    Class6::QuestionDetails& q = compass->Questions[0];
    // Copies are taken first because Angles changes the record in place, and `q` refers to that
    // same record.
    const float s1 = q.ArcStartAngle1, s2 = q.ArcStartAngle2, e1 = q.ArcEndAngle1, e2 = q.ArcEndAngle2;
    auto place = [&](const char* name) {
        compass->HitObject1 = engine::Ref<engine::GameObject>(pointOf(0, name));
        compass->Angles(q);
    };
    place("b");
    EXPECT_EQ(q.ArcStartAngle1, s2);
    EXPECT_EQ(q.ArcEndAngle1, e2);
    place("a");  // a second placement at "a" exchanges them back
    EXPECT_EQ(q.ArcStartAngle1, s1);
    EXPECT_EQ(q.ArcEndAngle2, e2);
    // Setting the counter to zero makes the next placement count as a first one, so both cases at
    // "a" can be tested on one record.
    compass->switchcount = 0;
    place("a");  // the first placement at "a" keeps them
    EXPECT_EQ(q.ArcStartAngle1, s1);
    place("a");
    EXPECT_EQ(q.ArcStartAngle1, s2);
    EXPECT_EQ(q.ArcEndAngle2, e1);
}

// Reading 6 gives radius 6 * 0.25 = 1.5. After Okay the slider is moved to 10, which would be 2.5,
// and the radius has to stay at 1.5.
TEST_F(CompassPractice, SliderSetsRadiusAndReading) {
    press("ContinueButton");
    press("ScaleButton");
    EXPECT_TRUE(shown("OkayButton"));
    EXPECT_EQ(compass->StartText->text, "Use The Slider To Adjust The Radius And press Okay");
    compass->Radius_Slider->setValue(6.f);
    h().step();
    EXPECT_EQ(textOf("Reading"), "6");
    EXPECT_FLOAT_EQ(compass->Radius, 1.5f);
    press("OkayButton");
    compass->Radius_Slider->setValue(10.f);
    h().step();
    EXPECT_FLOAT_EQ(compass->Radius, 1.5f) << "the slider no longer drives the compass";
}

// The slider opens the model: the points stand the radius apart on the table, the pin on the
// compass's own place, whichever way the compass is turned when the opening is set again.
TEST_F(CompassPractice, TheSliderOpensThePointsTheRadiusApart) {
    engine::Transform& pin = compass->PinTip->transform();
    engine::Transform& pencil = compass->PencilTip->transform();
    engine::Transform& body = compass->CompassRef->transform();
    press("ContinueButton");
    // The second heading is no multiple of 90 degrees, so an opening worked out along a fixed
    // world axis would show up as a wrong distance or a shifted pin.
    for (float heading : {0.f, 130.f}) {
        body.setEulerAngles({0.f, heading, 0.f});
        press("ScaleButton");
        for (float reading : {4.f, 8.f, 12.f, 16.f}) {
            SCOPED_TRACE("heading " + std::to_string(heading) + ", reading " + std::to_string(reading));
            compass->Radius_Slider->setValue(reading);
            h().step();
            // The distance is measured between the model's own tips, not read from Radius: reading
            // 12 must put them 3 units apart.
            EXPECT_NEAR(engine::Vector3::distance(pin.position(), pencil.position()), reading * 0.25f, 0.01f);
            EXPECT_NEAR(pin.position().y, pencil.position().y, 0.01f) << "both points on the table";
            EXPECT_LT(engine::Vector3::distance(pin.position(), body.position()), 0.01f)
                << "the pin stays where the compass stands";
        }
        press("OkayButton");
    }
    // The widest reading tried is 16, an opening of 4, which the legs still have to reach without
    // the warning.
    EXPECT_FALSE(h().log().contains(engine::LogLevel::Warning, "wider than the legs reach"));
}

// A scene slider that asks for more than the legs reach: the compass opens fully, and says so once.
TEST_F(CompassPractice, AnOpeningBeyondTheLegsOpensFullyWithOneWarning) {
    engine::Transform& pin = compass->PinTip->transform();
    engine::Transform& pencil = compass->PencilTip->transform();
    const engine::Vector3 hinge = compass->PencilArm->transform().position();
    // With the legs in one straight line the tips are as far apart as the two leg lengths
    // together. The lengths do not change with the opening, so they can be measured before the
    // slider moves.
    const float reach = engine::Vector3::distance(pin.position(), hinge) +
                        engine::Vector3::distance(hinge, pencil.position());
    // The maximum is raised first so that 40 lies within the slider's range. It asks for an
    // opening of 40 * 0.25 = 10.
    compass->Radius_Slider->setMaxValue(40.f);
    compass->Radius_Slider->setValue(40.f);
    // Several frames pass at the same opening, so a warning repeated on each frame would raise the
    // count below above one.
    h().step(3);
    EXPECT_NEAR(engine::Vector3::distance(pin.position(), pencil.position()), reach, 0.01f);
    int warnings = 0;
    for (const auto& l : h().log().lines())
        if (l.level == engine::LogLevel::Warning &&
            l.text.find("wider than the legs reach") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

// Draw leaves the arc on the table where the pencil swept it: every point the radius from the
// pin, on the table's top, and the sweep long enough to see.
TEST_F(CompassPractice, DrawLeavesTheArcOnTheTable) {
    press("ContinueButton");
    arc(12, pointOf(0, "a"));
    const engine::LineRenderer& drawn = *compass->Questions[0].ARC1;
    // Fatal, because the checks below read the first and the last point and would mean nothing on
    // an empty line.
    ASSERT_GT(drawn.positionCount(), 20);
    const engine::Vector3 centre = compass->CompassRef->transform().position();
    engine::GameObject* table = findAny("Table");
    ASSERT_NE(table, nullptr);
    const engine::Vector3 at = table->transform().position();
    const engine::Vector3 size = table->transform().lossyScale();
    // The table's position is its middle, so its top lies half its height above that.
    const float top = at.y + size.y / 2.f;
    for (int i = 0; i < drawn.positionCount(); ++i) {
        SCOPED_TRACE("arc point " + std::to_string(i));
        const engine::Vector3 p = drawn.getPosition(i);
        // Measured in the x and z plane, since the line may lie a little above the tip's height.
        // Slider 12 asks for a radius of 3.
        EXPECT_NEAR(engine::Vector2::distance({p.x, p.z}, {centre.x, centre.z}), 3.f, 0.02f);
        EXPECT_GE(p.y, top);
        EXPECT_LT(p.y, top + 0.2f) << "drawn on the table, not above it";
        EXPECT_LE(std::abs(p.x - at.x), size.x / 2.f);
        EXPECT_LE(std::abs(p.z - at.z), size.z / 2.f);
    }
    // The straight distance between the ends of an arc of radius 3 is 6 * sin(angle / 2), so more
    // than 2 means a sweep of over about 39 degrees.
    EXPECT_GT(engine::Vector3::distance(drawn.getPosition(0), drawn.getPosition(drawn.positionCount() - 1)),
              2.f);
    const engine::Vector3 tip = compass->PencilTip->transform().position();
    const engine::Vector3 last = drawn.getPosition(drawn.positionCount() - 1);
    EXPECT_NEAR(last.x, tip.x, 0.01f);
    EXPECT_NEAR(last.z, tip.z, 0.01f);
}

// Jumps straight to the last task by running its set-up step, without playing the three before it.
// The opening is preset to slider 8, a radius of 2, and the scale button is hidden so that it
// cannot be changed.
TEST_F(CompassPractice, TheAngleTaskFixesTheOpening) {
    compass->WinCount = 3;
    compass->startStep(compass->ObjectPooler(3));
    h().advance(0.4f);
    EXPECT_FALSE(shown("ScaleButton"));
    EXPECT_TRUE(shown("Model3"));
    EXPECT_FALSE(shown("Model2"));
    EXPECT_FLOAT_EQ(compass->Radius_Slider->value(), 8.f);
    EXPECT_FLOAT_EQ(compass->Radius, 2.f);
    EXPECT_EQ(compass->QuestionText->text, compass->Questions[3].QuestionMain);
}

// The first task by clicks: two arcs of slider 10 at "a" and "b", the result line and the next task.
TEST_F(CompassPractice, BisectionByClicks) {
    press("ContinueButton");
    arc(10, pointOf(0, "a"));
    EXPECT_EQ(compass->count, 1);
    EXPECT_FLOAT_EQ(compass->Radius1, 2.5f);
    EXPECT_GT(compass->Questions[0].ARC1->positionCount(), 20);
    arc(10, pointOf(0, "b"));
    EXPECT_FLOAT_EQ(compass->Radius2, 2.5f);
    EXPECT_EQ(compass->WinCount, 1);
    EXPECT_EQ(textOf("StartText"), "This Is The Specified Line Bisection");
    h().advance(2.f);
    EXPECT_EQ(compass->Questions[0].Line1->positionCount(), 111);
    press("NextButton");
    h().advance(0.4f);
    EXPECT_TRUE(shown("Model1"));
    EXPECT_EQ(compass->QuestionText->text, compass->Questions[1].QuestionMain);
}

// Slider 10 and 12 give 2.5 and 3, which are unequal, so the check fails. The old compass must
// still be there after 1.8 seconds and a new one after 0.3 more, which holds the reload to that
// short span.
TEST_F(CompassPractice, AFailPostsALossAndReloads) {
    press("ContinueButton");
    arc(10, pointOf(0, "a"));
    arc(12, pointOf(0, "b"));
    EXPECT_TRUE(shown("LostPanel"));
    h().advance(1.8f);
    EXPECT_EQ(world().findObjectOfType<Compass>(), compass);
    h().advance(0.3f);
    Compass* fresh = world().findObjectOfType<Compass>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->WinCount, 0);
    EXPECT_TRUE(shown("StartPanel"));
    ASSERT_TRUE(waitFor([&] { return !posts().empty(); }));
    auto data = nlohmann::json::parse(posts()[0].body)["data"];
    EXPECT_EQ(data["status"], false);
    EXPECT_EQ(data["gameId"], "60401");
    EXPECT_EQ(posts()[0].path, "/beta/api/Vemtora_game/");
}

// Passes the four checks without drawing. Task 1 needs 3 and 3.5, while 2.5 twice suits the
// others. WonPanel must still be hidden two seconds after the last pass and show after a further
// second, and one post in all shows that the earlier passes sent none.
TEST_F(CompassPractice, FourPassesPostAWin) {
    for (int task = 0; task < 4; ++task) {
        compass->WinCount = task;
        compass->HitObject1 = engine::Ref<engine::GameObject>(pointOf(task, "a"));
        compass->HitObject2 = engine::Ref<engine::GameObject>(pointOf(task, "b"));
        compass->Radius1 = task == 1 ? 3.f : 2.5f;
        compass->Radius2 = task == 1 ? 3.5f : 2.5f;
        compass->CheckFilter(task);
        h().advance(2.f);
    }
    EXPECT_EQ(compass->WinCount, 4);
    EXPECT_FALSE(shown("WonPanel"));
    h().advance(1.f);
    ASSERT_TRUE(waitFor([&] { return !posts().empty(); }));
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(posts()[0].body)["data"]["status"], true);
    EXPECT_TRUE(shown("WonPanel"));
}

// The scene holds a compass with no records and no buttons, so Placer and Drawer are called
// directly. They have to return quietly on a compass that is not ready, and the log has to name
// the field and both counts.
TEST_F(CompassPractice, AMissingRecordKeepsTheStartPanel) {
    std::string text =
        R"({"scene": "CompassBroken", "objects": [{"id": 1, "name": "CompassGame", "components": [
        {"type": "Class6.Compass", "fields": {"Questions": []}}]}]})";
    h().addScene("CompassBroken", text);
    ASSERT_TRUE(h().loadScene("CompassBroken"));
    h().step(3);
    Compass* broken = world().findObjectOfType<Compass>();
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->ready());
    broken->Placer();
    broken->Drawer();
    h().step();
    bool named = false;
    for (const auto& l : h().log().lines())
        named = named || l.text.find("field Questions needs 4 records, has 0") != std::string::npos;
    EXPECT_TRUE(named);
}

// The two tips at one place: the opening cannot be measured, so the practice does not start.
TEST_F(CompassPractice, TipsAtOnePlaceAreAnError) {
    auto text =
        engine::readTextFile(engine::testing::sourceDir() +
                             "/content/chapters/class6/practical_geometry/scenes/CompassPractice.json");
    ASSERT_TRUE(text);
    auto scene = nlohmann::json::parse(*text);
    scene["scene"] = "CompassTips";
    // Only this rotation is changed in a copy of the real scene, which brings the pencil tip onto
    // the pin and leaves the rest valid. The error can then come from nothing but the tips.
    for (auto& o : scene["objects"])
        if (o["name"] == "PencilArm") o["transform"]["rotation"] = {0, 0, 0};
    h().addScene("CompassTips", scene.dump());
    ASSERT_TRUE(h().loadScene("CompassTips"));
    h().step(2);
    Compass* tips = world().findObjectOfType<Compass>();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->ready());
    EXPECT_TRUE(shown("StartPanel"));
    press("ContinueButton");
    EXPECT_FALSE(shown("StartPanel"));
    // Continue still closes the start panel, so the player is not held there, but Scaler must do
    // nothing while the compass is not ready.
    tips->Scaler();
    EXPECT_FALSE(shown("OkayButton")) << "nothing starts";
    EXPECT_TRUE(h().log().contains(engine::LogLevel::Error,
                                   "PinTip and PencilTip stand at one place; 'Ratio' cannot be measured"));
}

}  // namespace
}  // namespace bank_test
