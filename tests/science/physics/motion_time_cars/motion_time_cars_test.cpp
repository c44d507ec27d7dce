/*
 * Drives the car levels, in which a slider value is compared with a required one, and checks that
 * the car reaches the matching point in time, that one result is posted and that the level reloads
 * 4 s after the entry. The fixture sets the build list before any scene opens, because reloads
 * depend on it. Most level tests then open a scene, overwrite the drawn requirement, set the
 * slider, tap Go and step frames until a point's flag is set. Further tests cover the menu and its
 * kept AR mode, the level on a printed target, and the learn scene, which starts its car by
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "science/physics/motion_time_cars/car_control.h"
#include "science/physics/motion_time_cars/motion_time_menu.h"
#include "science/physics/motion_time_cars/target_points.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// One level scene: its slider, and the required value the test sets so the chosen one can lie on
// either side of it within the slider's range.
struct Level {
    const char* scene;
    const char* slider;
    int required;
    // The three scenes keep these values in different component types and under different field
    // names, so accessors hide the difference. This one returns a reference because the tests
    // write the requirement through it, while the chosen value is just read.
    std::function<int&(GameObject&)> requiredOf;
    std::function<int(GameObject&)> chosenOf;
};

// Built once, on the first call. Later tests pick levels by position, 0 for speed, 1 for time and
// 2 for distance, so the order must stay as it is.
const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"Speed_MotionTimeNonar", "SpeedSlider", 5,
         [](GameObject& car) -> int& { return car.getComponent<Class7::CarControl>()->requiredSpeed; },
         [](GameObject& car) { return car.getComponent<Class7::CarControl>()->speed; }},
        {"Time_MotionTimeNonar", "TimeSlider", 4,
         [](GameObject& car) -> int& { return car.getComponent<Class7::CarControl1>()->requiredTime; },
         [](GameObject& car) { return car.getComponent<Class7::CarControl1>()->time; }},
        {"Distance_MotionTimeNonar", "DistanceSlider", 42,
         [](GameObject& car) -> int& { return car.getComponent<Class7::CarControl2>()->requiredDistance; },
         [](GameObject& car) { return car.getComponent<Class7::CarControl2>()->distance; }},
    };
    return all;
}

class MotionTime : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/motion_and_time"));
        a.stubScenes({"PhysicsMainMenu"});
        // Reloads go by build index: the chapter's scenes in its manifest's order.
        std::ifstream in(engine::testing::sourceDir() +
                         "/content/chapters/class7/motion_and_time/manifest.json");
        const nlohmann::json manifest = nlohmann::json::parse(in);
        std::vector<std::string> names;
        for (const auto& e : manifest["scenes"]) names.push_back(e["name"].get<std::string>());
        a.world().scenes().setBuildList(names);
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    void tapUi(const std::string& name) {
        GameObject* o = a.object(name);
        ASSERT_NE(o, nullptr);
        a.harness().tap(engine::screenRect(*o).center());
        a.frames(2);
    }
    std::string textOf(const std::string& name) {
        auto* t = a.object(name)->getComponent<engine::Text>();
        // The placeholder turns a missing text component into a readable mismatch in the caller's
        // comparison instead of a null access.
        return t ? t->text : std::string("<no text>");
    }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    void setSlider(const Level& l, int value) {
        a.object(l.slider)->getComponent<engine::Slider>()->setValue(static_cast<float>(value));
        // The car takes over the slider's value as frames run, so one is stepped before anyone
        // reads the chosen value or the texts.
        a.frames();
    }
    // Opens a level with its required value fixed and the slider on `chosen`.
    GameObject* openLevel(const Level& l, int chosen) {
        EXPECT_TRUE(a.open(l.scene));
        GameObject* car = a.object("Car");
        // Written after the scene has opened, because opening draws a random requirement that
        // would replace it. With both sides fixed, the outcome of the drive no longer depends on
        // the draw.
        l.requiredOf(*car) = l.required;
        setSlider(l, chosen);
        return car;
    }
    Class7::CarPoint* point(const std::string& name) {
        return a.object(name)->getComponent<Class7::CarPoint>();
    }
    // Steps frames until the named point has taken the car, at most `limit` seconds; the seconds taken.
    float driveUntil(const std::string& name, float limit) {
        // Time is sampled between whole frames, so the result can pass the limit by up to a frame.
        // A point that is not reached yields at least the limit; callers set that above the bound
        // they check, for instance a limit of 3.1 against a bound of 3.02, so a miss fails there
        // as well.
        const double start = a.world().time().time;
        while (!point(name)->haveGameCmplt && a.world().time().time - start < limit) a.frames();
        return static_cast<float>(a.world().time().time - start);
    }
    size_t posted() const {
        size_t n = 0;
        for (const auto& e : a.journal()) n += e.posted ? 1 : 0;
        return n;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(MotionTime, TheChosenValueSendsTheCarToItsPointPostsAndReloads) {
    struct Case {
        int offset;
        const char* point;
        float within;
        bool won;
        const char* result;
    };
    // Traced for the speed level, which requires 5: offset 0 chooses 5 and reaches the correct
    // point within 3 s, +3 chooses 8 and reaches the high point within 1 s, and -1 chooses 4 and
    // reaches the slow point within 5 s. The same offsets serve the other two levels.
    const Case cases[] = {{0, "CorrectPoint", 3.f, true, "SuccessText"},
                          {+3, "HighPoint", 1.f, false, "LoseText"},
                          {-1, "SlowPoint", 5.f, false, "LoseText"}};
    for (const Level& l : levels()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.scene) + " " + c.point);
            const size_t before = a.journal().size();
            GameObject* car = openLevel(l, l.required + c.offset);
            EXPECT_EQ(l.chosenOf(*car), l.required + c.offset);
            EXPECT_FALSE(shown("SuccessText"));
            EXPECT_FALSE(shown("LoseText"));
            tapUi("GoButton");
            a.frames(2);
            // Go leaves just the target point active, so the car has no other point to run into on
            // its way.
            for (const char* p : {"CorrectPoint", "HighPoint", "SlowPoint"})
                EXPECT_EQ(shown(p), std::string(p) == c.point) << p;

            // In time to the step, with the result object and one result.
            EXPECT_LE(driveUntil(c.point, c.within + 0.1f), c.within + 0.02f);
            ASSERT_TRUE(point(c.point)->haveGameCmplt);
            a.frames();
            EXPECT_TRUE(shown(c.result));
            EXPECT_FALSE(shown(c.won ? "LoseText" : "SuccessText"));
            ASSERT_EQ(a.journal().size(), before + 1);
            EXPECT_EQ(a.journal().back().won, c.won);
            EXPECT_TRUE(a.journal().back().posted);
            EXPECT_EQ(a.journal().back().gameId, "70105");

            // 4 s after the entry the level opens again, with values drawn afresh.
            engine::Ref<GameObject> old(car);
            // The reloaded scene has the same name as before, so the name can't prove a reload;
            // the old car's Ref turning false does. It must still hold at 3.8 s and be gone by 4.2
            // s.
            a.seconds(3.8f);
            EXPECT_TRUE(old) << "reloaded too early";
            a.seconds(0.4f);
            a.frames(2);
            EXPECT_FALSE(old) << "not reloaded 4 s after the entry";
            EXPECT_EQ(a.activeScene(), l.scene);
            EXPECT_FALSE(shown("SuccessText"));
            EXPECT_EQ(a.journal().size(), before + 1);
        }
    }
}

TEST_F(MotionTime, TheDrawnValuesAreWholeAndTheTextsFollowTheSlider) {
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(a.open("Speed_MotionTimeNonar"));
        auto* speed = a.object("Car")->getComponent<Class7::CarControl>();
        ASSERT_GE(speed->requiredSpeed, 1);
        ASSERT_LE(speed->requiredSpeed, 9);
        ASSERT_GE(speed->time, 1);
        ASSERT_LE(speed->time, 9);
        // The distance is derived from the two drawn values, so the required speed divides it
        // without remainder: time 4 and required speed 6 give 24.
        EXPECT_EQ(speed->distance, speed->time * speed->requiredSpeed);

        ASSERT_TRUE(a.open("Time_MotionTimeNonar"));
        auto* time = a.object("Car")->getComponent<Class7::CarControl1>();
        ASSERT_GE(time->requiredTime, 1);
        ASSERT_LE(time->requiredTime, 9);
        EXPECT_EQ(time->distance, time->speed * time->requiredTime);

        ASSERT_TRUE(a.open("Distance_MotionTimeNonar"));
        auto* dist = a.object("Car")->getComponent<Class7::CarControl2>();
        EXPECT_EQ(dist->requiredDistance, dist->speed * dist->time);
        ASSERT_LE(dist->requiredDistance, 81);
    }
    // Every speed from 1 to 9 comes up (a miss in 900 draws is beyond chance).
    std::set<int> required;
    ASSERT_TRUE(a.open("Speed_MotionTimeNonar"));
    auto* speed = a.object("Car")->getComponent<Class7::CarControl>();
    for (int i = 0; i < 900; ++i) {
        // Draws again without reopening the scene, which keeps 900 draws cheap.
        speed->FeedData();
        required.insert(speed->requiredSpeed);
    }
    EXPECT_EQ(required, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    ASSERT_TRUE(a.open("Distance_MotionTimeNonar"));
    auto* car = a.object("Car")->getComponent<Class7::CarControl2>();
    car->speed = 6;
    car->time = 7;
    setSlider(levels()[2], 42);
    EXPECT_EQ(textOf("SpeedText"), "Speed: 6 m/s");
    EXPECT_EQ(textOf("DistanceText"), "Distance: 42 Meters");
    EXPECT_EQ(textOf("TimeText"), "Time: 7 Seconds");
    // Whole numbers only: a half goes to the even neighbour.
    auto* slider = a.object("DistanceSlider")->getComponent<engine::Slider>();
    slider->setWholeNumbers(false);
    // The slider may hold fractions here, so the rounding checked is the car's own. 12.5 going to
    // 12 rules out rounding halves up, 13.5 going to 14 rules out cutting the fraction off, and
    // 13.4 goes to its nearest whole number.
    for (auto [value, whole] : {std::pair{12.5f, 12}, std::pair{13.5f, 14}, std::pair{13.4f, 13}}) {
        slider->setValue(value);
        a.frames();
        EXPECT_EQ(car->distance, whole) << value;
    }
}

TEST_F(MotionTime, GoTwiceChangesNothingAndTheSliderRetargetsTheDrive) {
    const Level& l = levels()[0];
    GameObject* car = openLevel(l, l.required + 2);
    auto* control = car->getComponent<Class7::CarControl>();
    tapUi("GoButton");
    a.frames(3);
    // Kept for comparison: a restart would set the drive's progress back, so it has to be greater
    // after the second tap than it is here.
    const float t = control->t;
    tapUi("GoButton");
    EXPECT_EQ(control->count, 1);
    EXPECT_GT(control->t, t) << "a second go does not start the drive afresh";
    EXPECT_TRUE(shown("HighPoint"));

    // Back on the required value before the car gets there: it heads for the correct point.
    setSlider(l, l.required);
    a.frames();
    EXPECT_TRUE(shown("CorrectPoint"));
    EXPECT_FALSE(shown("HighPoint"));
    // The time is counted from the change of target and not from Go, so the car must arrive within
    // the correct point's usual 3 s even though it set out for another one.
    EXPECT_LE(driveUntil("CorrectPoint", 3.1f), 3.02f);
    EXPECT_FALSE(point("HighPoint")->haveGameCmplt);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal().back().won);
}

TEST_F(MotionTime, TheReleasedCarFallsFromTheHighPointAndTouchesNothingElse) {
    const Level& l = levels()[1];
    GameObject* car = openLevel(l, 9);
    tapUi("GoButton");
    ASSERT_LE(driveUntil("HighPoint", 1.1f), 1.02f);
    auto* body = car->getComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    auto* high = a.object("HighPoint")->getComponent<Class7::HighPoint>();
    EXPECT_TRUE(high->isenter);
    const float y0 = car->transform().position().y;
    const double t0 = a.world().time().time;
    while (a.world().time().time - t0 < 1.0) a.frames();
    // Free fall from rest covers half of g times the time squared, about 4.9 units after one
    // second at a g of 9.81. The loop overshoots one second by up to a frame, so the expected fall
    // uses the time that really passed; 5% allows for stepwise integration.
    const float fallen = y0 - car->transform().position().y;
    const float expected = 0.5f * std::abs(engine::Physics::of(a.world()).gravity().y) *
                           static_cast<float>(std::pow(a.world().time().time - t0, 2));
    EXPECT_NEAR(fallen, expected, 0.05f * expected);
    EXPECT_FALSE(point("SlowPoint")->haveGameCmplt);
    EXPECT_FALSE(point("CorrectPoint")->haveGameCmplt);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal().back().won);

    // Back through the high point (as after a bounce): no second result, no second reload.
    body->isKinematic = true;
    a.frames();
    // The car is lifted clear of the point and a frame is stepped, since setting it back inside
    // counts as a new entry only once it has left. It was made kinematic first so that gravity
    // does not move it meanwhile.
    car->transform().setPosition(a.object("HighPoint")->transform().position() + Vector3(0, 6, 0));
    a.frames();
    car->transform().setPosition(a.object("HighPoint")->transform().position());
    a.frames(2);
    EXPECT_EQ(a.journal().size(), 1u);
    // By the end of the wait more than 4.5 s have passed since the first entry but about 3.5 s
    // since the second, so a reload by now must have been timed from the first.
    engine::Ref<GameObject> old(car);
    a.seconds(3.5f);  // 4 s after the first entry, not after the second
    a.frames(2);
    EXPECT_FALSE(old);
}

TEST_F(MotionTime, AnyObjectInAPointReloadsWithoutAResult) {
    for (const char* name : {"CorrectPoint", "SlowPoint", "HighPoint"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.open("Speed_MotionTimeNonar"));
        a.frames();
        GameObject& stone = a.world().createObject("Stone");
        // Placed 4 units off along z and moved in a frame later, so that the point sees an entry.
        // The kinematic body lets the stone take part in physics without falling away.
        stone.transform().setPosition(a.object(name)->transform().position() + Vector3(0, 0, -4));
        stone.addComponent<engine::BoxCollider>();
        stone.addComponent<engine::Rigidbody>()->isKinematic = true;
        a.frames();
        stone.transform().setPosition(a.object(name)->transform().position());
        a.frames(2);
        EXPECT_FALSE(point(name)->haveGameCmplt);
        EXPECT_FALSE(shown("SuccessText"));
        EXPECT_FALSE(shown("LoseText"));
        // The car stands for the whole old scene: its Ref turns false when the reload destroys the
        // level, although the car itself did not enter the point.
        engine::Ref<GameObject> old(a.object("Car"));
        a.seconds(4.2f);
        a.frames(2);
        EXPECT_FALSE(old) << "the level reloads 4 s later";
    }
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(MotionTime, LeavingPostsLostOnceAndNothingAfterAResult) {
    struct Case {
        bool finished;
        const char* button;
        const char* opens;
    };
    for (const Case& c :
         {Case{false, "MenuButton", "Menu_MotionTime_7"}, Case{false, "MainMenuButton", "PhysicsMainMenu"},
          Case{true, "MenuButton", "Menu_MotionTime_7"}}) {
        SCOPED_TRACE(std::string(c.button) + (c.finished ? " after a result" : " unfinished"));
        const Level& l = levels()[0];
        const size_t before = a.journal().size();
        openLevel(l, l.required);
        if (c.finished) {
            tapUi("GoButton");
            driveUntil("CorrectPoint", 3.1f);
        }
        tapUi(c.button);
        a.frames(3);
        EXPECT_EQ(a.activeScene(), c.opens);
        size_t sent = 0;
        for (size_t i = before; i < a.journal().size(); ++i)
            if (a.journal()[i].posted) {
                ++sent;
                // The one posted entry is lost when the level is left unfinished and won when the
                // car had reached the correct point. In the finished case the drive has posted
                // already, so leaving must not add a second entry.
                EXPECT_EQ(a.journal()[i].won, c.finished);
            }
        EXPECT_EQ(sent, 1u);
    }
}

TEST_F(MotionTime, TheMenuKeepsTheModeAndOpensEachLevelInIt) {
    struct Case {
        const char* button;
        bool ar;
        const char* scene;
    };
    for (const Case& c :
         {Case{"SpeedButton", true, "Speed_MotionTime"}, Case{"TimeButton", false, "Time_MotionTimeNonar"},
          Case{"DistanceButton", false, "Distance_MotionTimeNonar"},
          Case{"DistanceButton", true, "Distance_MotionTime"}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(a.open("Menu_MotionTime"));
        auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
        EXPECT_EQ(toggle->isOn(), Class7::UiManager::isAR) << "the toggle shows the mode chosen before";
        // isAR is static and outlives the scene, so the toggle may already show the wanted mode,
        // and a tap would then switch it away. The third case relies on this: it wants the same
        // mode that the second one left behind.
        if (toggle->isOn() != c.ar) tapUi("ARToggle");
        EXPECT_EQ(Class7::UiManager::isAR, c.ar);
        tapUi(c.button);
        a.frames(3);
        EXPECT_EQ(a.activeScene(), c.scene);
    }
    ASSERT_TRUE(a.open("Menu_MotionTime"));
    EXPECT_EQ(Class7::UiManager::instance.get(),
              a.object("MotionTimeMenu")->getComponent<Class7::UiManager>());
    Class7::UiManager::instance->Menu();
    a.frames();
    EXPECT_EQ(a.activeScene(), "Menu_MotionTime_7");
    // The old manager went with its scene, so a live instance here must be the one that the newly
    // opened menu set.
    EXPECT_TRUE(Class7::UiManager::instance) << "the menu's manager takes the place of the one gone";
    tapUi("LearnButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Learn_MotionTime_7");
}

TEST_F(MotionTime, TheArLevelPlaysOnItsTarget) {
    ASSERT_TRUE(a.open("Speed_MotionTime"));
    EXPECT_FALSE(a.object("Body")->getComponent<engine::MeshRenderer>()->enabled()) << "no print, no track";
    a.findTarget("motiontime");
    a.frames();
    EXPECT_TRUE(a.object("Body")->getComponent<engine::MeshRenderer>()->enabled());
    a.object("Car")->getComponent<Class7::CarControl>()->requiredSpeed = 3;
    // The speed level's entry is reused for its slider name, which the AR scene shares. The
    // requirement is set to 3 directly because openLevel would open the scene without AR.
    setSlider(levels()[0], 3);
    tapUi("GoButton");
    EXPECT_LE(driveUntil("CorrectPoint", 3.1f), 3.02f);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal().back().won);
}

TEST_F(MotionTime, TheLearnDriveShowsItsLinesAndCountsTheReadout) {
    ASSERT_TRUE(a.open("Learn_MotionTime_7"));
    auto* learn = a.object("DistanceLearn")->getComponent<Class7::distancelearn>();
    auto* car = a.object("Car")->getComponent<Class7::CarControl2>();
    // The slider left anywhere but on the drawn distance: the car still takes the correct point.
    setSlider(levels()[2], car->requiredDistance == 1 ? 2 : 1);
    a.seconds(1.9f);
    EXPECT_NE(learn->itext->text, learn->line1);
    a.seconds(0.2f);
    EXPECT_EQ(learn->itext->text, learn->line1);
    a.seconds(5.f);
    EXPECT_EQ(learn->itext->text, learn->line2);
    // No Go is tapped in this scene. The count is still 0 at about 7.1 s and becomes 1 by 9.1 s,
    // when the scene's own script has started the car.
    EXPECT_EQ(car->count, 0);
    a.seconds(2.f);
    EXPECT_EQ(car->count, 1);
    EXPECT_TRUE(learn->ishow);
    // The readout counts 0 to 1200 in 2 s, holds, and gives way to the closing line 3 s after it began.
    auto reading = [&] {
        // The suffix check tells the readout from one of the spoken lines, and the size test keeps
        // substr from throwing on a text shorter than three characters. stoi then reads the
        // leading digits and stops at the unit.
        const std::string& t = learn->itext->text;
        EXPECT_EQ(t.substr(t.size() < 3 ? 0 : t.size() - 3), "m/s") << t;
        return std::stoi(t);
    };
    // t is the fraction of the 2 s count already done, so 2t seconds have passed and this steps to
    // the one-second mark: with t at 0.05, 0.1 s is gone and 0.9 s remains. Halfway the readout
    // should be 600, and 15 either way equals 0.025 s. The later steps land near 2.1, 2.9 and 3.1
    // s, on both sides of the change to the closing line.
    a.seconds(1.f - 2.f * learn->t);
    EXPECT_NEAR(reading(), 600, 15);
    a.seconds(1.1f);
    EXPECT_EQ(learn->itext->text, "1200m/s");
    a.seconds(0.8f);
    EXPECT_EQ(learn->itext->text, "1200m/s");
    a.seconds(0.2f);
    EXPECT_EQ(learn->itext->text, learn->line3);
    a.seconds(1.f);
    EXPECT_EQ(learn->itext->text, learn->line3);
    EXPECT_TRUE(point("CorrectPoint")->haveGameCmplt);
    EXPECT_FALSE(point("SlowPoint")->haveGameCmplt);
    EXPECT_FALSE(point("HighPoint")->haveGameCmplt);
    EXPECT_TRUE(a.journal().empty()) << "the learn scene has no poster";
}

}  // namespace
