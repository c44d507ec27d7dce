/*
 * Plays the heat scenes through a test harness: taps, drags and frame steps go in, and panels,
 * texts, log lines and posted results are read back. The fixture registers the components, loads
 * the chapter and captures the log. Its helpers look objects up by name in the scene that is open,
 * so a test opens a scene before using them. Tests step frames after input to let the scene react
 * before a check. The object last touched and the menu's mode are static members, so they are not
 * tied to one scene object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "play/navigation/loadscene.h"
#include "science/physics/heat/heat_activities.h"
#include "science/physics/heat/heat_menu.h"
#include "science/physics/heat/objecthit.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// GoogleTest builds a new fixture object per test, so the harness and its journal start fresh each
// time; static members of the activity classes are not rebuilt with it.
class Heat : public ::testing::Test {
  protected:
    // Components are registered before any scene is opened, since opening one needs their types.
    // The main menu is stubbed because it lies outside this chapter.
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/heat"));
        a.stubScenes({"PhysicsMainMenu"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    // The sink list is global to the log, so a sink left in it would go on collecting lines from
    // the tests that follow.
    void TearDown() override { engine::log::removeSink(log); }

    // Taps the centre of a UI element on screen.
    void tapUi(engine::GameObject* o) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test is marked
        // failed but carries on with its next line.
        ASSERT_NE(o, nullptr);
        const engine::Vector2 p = engine::screenRect(*o).center();
        a.harness().tap(p);
        a.frames(2);
    }
    void tapUi(const std::string& name) { tapUi(a.object(name)); }
    // Gives a marker string when the object or its Text is missing. An empty string would let a
    // check for "no text shown" pass on an absent label.
    std::string textOf(engine::GameObject* o) {
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<no text>");
    }
    std::string textOf(const std::string& name) { return textOf(a.object(name)); }
    // Asks for the state in the hierarchy, so a panel whose own flag is on but whose parent is off
    // counts as hidden. The named object has to exist in the scene.
    bool active(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    // Touches a table object and answers the question for it.
    void answer(const std::string& object, bool conductor) {
        // The touch opens the question panel, and its answer buttons can be tapped only once it is
        // up; hence the two frames and the check before the button is chosen.
        a.tapObject(object);
        a.frames(2);
        ASSERT_TRUE(active("QuestionPanel")) << object;
        tapUi(conductor ? "ConductorAnswer" : "InsulatorAnswer");
    }
    Class7::objecthit* hit(const std::string& name) {
        return a.object(name)->getComponent<Class7::objecthit>();
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(Heat, TouchOpensTheQuestionAndAnswerPanelsShowTheObjectsTexts) {
    ASSERT_TRUE(a.open("Scene2_Heatwithout"));
    a.frames(2);
    EXPECT_FALSE(active("QuestionPanel"));
    a.tapObject("Spoon");
    a.frames(2);
    EXPECT_TRUE(active("QuestionPanel"));
    // objHit is static: one object at a time owns the question, and the answer buttons act on that
    // one.
    EXPECT_EQ(Class7::objecthit::objHit.get(), hit("Spoon"));
    // A touch swaps two linked objects, hit_obj going off and targetObject coming on.
    EXPECT_FALSE(hit("Spoon")->hit_obj->activeSelf());
    EXPECT_TRUE(hit("Spoon")->targetObject->activeSelf());
    EXPECT_TRUE(log->contains("Object Touched"));

    tapUi("InsulatorAnswer");  // wrong for a steel spoon
    EXPECT_FALSE(active("QuestionPanel"));
    EXPECT_TRUE(active("InsulatorPanel"));
    // The text is looked up under the panel itself, so the check reads what this panel shows and
    // not a text of the same name elsewhere.
    EXPECT_EQ(textOf(a.object("InsulatorPanel")->findChild("AnswerText")), hit("Spoon")->insText);
    EXPECT_FALSE(hit("Spoon")->point);

    // Another object resets the one before and takes the question.
    log->clear();
    a.tapObject("Cup");
    a.frames(2);
    // The log was cleared just before this touch, so the line can only come from the switch from
    // Spoon to Cup.
    EXPECT_TRUE(log->contains("Reset Function Called"));
    EXPECT_EQ(Class7::objecthit::objHit.get(), hit("Cup"));
    EXPECT_TRUE(active("QuestionPanel"));
    EXPECT_FALSE(active("InsulatorPanel"));
    EXPECT_FALSE(active("ConductorPanel"));
}

// The point flag works as a latch: a right answer sets it, and a wrong one given before or after
// does not take it away.
TEST_F(Heat, AnswersOnceRightStayRight) {
    ASSERT_TRUE(a.open("Scene2_Heatwithout"));
    a.frames(2);
    answer("Wire", false);  // wrong, then right
    EXPECT_FALSE(hit("Wire")->point);
    answer("Wire", true);
    EXPECT_TRUE(hit("Wire")->point);
    // The Ruler is an insulator, so false is its right answer and true the wrong one.
    answer("Ruler", false);  // right, then wrong
    answer("Ruler", true);
    EXPECT_TRUE(hit("Ruler")->point);
    // Spoon was never answered, which shows that each object holds a flag of its own.
    EXPECT_FALSE(hit("Spoon")->point);
}

TEST_F(Heat, LeavingPostsWonForSixRightAndLostForFive) {
    struct Case {
        // The field right is how many objects, counted from the start of the list, get their
        // correct answer; the rest get the opposite one.
        const char* scene;
        int right;
        bool won;
    };
    const char* objects[] = {"Spoon", "Pan", "Wire", "Foil", "Ruler", "Cup", "Glove", "Eraser"};
    // Runs parallel to objects: entry i tells whether objects[i] conducts, so the two arrays have
    // to keep the same length and order.
    const bool conductor[] = {true, true, true, true, false, false, false, false};
    // Six and five right sit on either side of the winning limit, so a limit moved by one fails a
    // case. The third case repeats the win in the scene that needs a tracked target.
    for (const Case& c : {Case{"Scene2_Heatwithout", 6, true}, Case{"Scene2_Heatwithout", 5, false},
                          Case{"Scene2_Heat", 6, true}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.right));
        ASSERT_TRUE(a.open(c.scene));
        if (std::string(c.scene) == "Scene2_Heat") a.findTarget("heat");
        a.frames(2);
        // The journal grows over all three cases, so each one compares with the size it found and
        // not with zero.
        const size_t before = a.journal().size();
        // With right = 6, Spoon to Cup are answered correctly and Glove and Eraser wrongly; with
        // right = 5, Cup is wrong as well.
        for (int i = 0; i < 8; ++i) answer(objects[i], i < c.right ? conductor[i] : !conductor[i]);
        EXPECT_EQ(a.journal().size(), before) << "nothing is posted before leaving";
        tapUi("MenuButton");
        a.frames(3);
        // This has to stop the test on failure, since back() on an empty journal is undefined.
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_EQ(a.journal().back().grade, 7);
        EXPECT_EQ(a.journal().back().chapterName, "Heat");
        EXPECT_EQ(a.activeScene(), "Menu_Heat");
    }
}

// CallNext draws at random, so the test collects the distinct texts over many draws. If the three
// were equally likely, the chance of missing one in 60 draws would be about 3 * (2/3)^60, under
// one in a billion.
TEST_F(Heat, ThePromptDrawsOneOfThreeTexts) {
    ASSERT_TRUE(a.open("Scene2_Heatwithout"));
    auto* prompt = a.object("PromptText")->getComponent<Class7::randonText>();
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        prompt->CallNext();
        const std::string t = prompt->selectdisplay->text;
        // The texts are compared letter for letter, and the empty string is a valid third outcome.
        ASSERT_TRUE(t == "Slect Conductor" || t == "Slect Insulator" || t.empty()) << t;
        if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// Pressing a slider makes it the leader; on the next frame the other slider and both texts are
// worked out from its value.
TEST_F(Heat, SlidersFollowTheOnePressedLast) {
    ASSERT_TRUE(a.open("Scene3_Heat"));
    // The two readings agree from the first frame: 0 degrees Celsius is 273.15 kelvin.
    EXPECT_EQ(textOf("CelsiusValue"), "0.00");
    EXPECT_EQ(textOf("KelvinValue"), "273.15");
    auto* celsius = a.object("CelsiusSlider")->getComponent<engine::Slider>();
    auto* kelvin = a.object("KelvinSlider")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(kelvin->value(), 273.15f);
    a.frames(2);
    EXPECT_EQ(textOf("KelvinValue"), "273.15") << "no slider leads before one is pressed";

    tapUi("CelsiusSlider");
    EXPECT_TRUE(log->contains("Celsius Slider is pressed"));
    // Set after the tap, so the reading does not depend on what value the tap itself may have left
    // on the slider.
    celsius->setValue(100.f);
    a.frames();
    EXPECT_EQ(textOf("CelsiusValue"), "100.00");
    EXPECT_EQ(textOf("KelvinValue"), "373.15");
    EXPECT_FLOAT_EQ(kelvin->value(), 100.f + 273.15f);

    tapUi("KelvinSlider");
    EXPECT_TRUE(log->contains("Kelvin Slider is pressed"));
    kelvin->setValue(0.f);
    a.frames();
    // Zero kelvin gives 0 - 273.15 = -273.15, so the Celsius side has to reach below zero.
    EXPECT_EQ(textOf("CelsiusValue"), "-273.15");
    EXPECT_EQ(textOf("KelvinValue"), "0.00");

    // The Kelvin slider's range caps what the Celsius side gives it; the text shows the sum.
    tapUi("CelsiusSlider");
    // Chosen to land on the end of the range: 226.85 + 273.15 = 500.
    celsius->setValue(226.85f);
    a.frames();
    EXPECT_EQ(textOf("KelvinValue"), "500.00");
    EXPECT_LE(kelvin->value(), 500.f);
}

TEST_F(Heat, BoxSortLocksItemsInTheirOwnBoxAndShowsTheClosingText) {
    ASSERT_TRUE(a.open("Scene3_Heat"));
    a.frames(2);
    auto* sorter = a.object("BoxSort")->getComponent<Class7::elementcontain>();
    // Taken before the first drag, as it is the home position a refused item has to return to.
    const engine::Vector3 start = a.object("Item1")->transform().position();

    // Onto a box of another kind: back home, not locked.
    a.dragObjectTo("Item1", a.object("Spot3")->transform().position());
    a.frames();
    EXPECT_FALSE(a.object("Item1")->getComponent<Class7::selectbox_Heat>()->hassnaped);
    EXPECT_LT(engine::Vector3::distance(a.object("Item1")->transform().position(), start), 1e-4f);
    EXPECT_EQ(textOf("HeldLabel"), "");

    for (int i = 1; i <= 6; ++i) {
        const std::string item = "Item" + std::to_string(i);
        a.dragObjectTo(item, a.object("Spot" + std::to_string(i))->transform().position());
        a.frames();
        auto* box = a.object(item)->getComponent<Class7::selectbox_Heat>();
        ASSERT_TRUE(box->hassnaped) << item;
        EXPECT_LT(engine::Vector3::distance(a.object(item)->transform().position(),
                                            a.object("Spot" + std::to_string(i))->transform().position()),
                  1e-4f);
        // The count matches i from the first item on, so the refused drop above was not counted.
        EXPECT_EQ(sorter->count, i);
        // For items 1 to 5 the text has to be empty and for item 6 filled; one comparison covers
        // both sides.
        EXPECT_EQ(textOf("WinText").empty(), i < 6) << item;
    }
    EXPECT_EQ(textOf("WinText"), sorter->winstring);
    EXPECT_TRUE(log->contains("andhar aa gya"));

    // A locked item no longer moves.
    const engine::Vector3 locked = a.object("Item3")->transform().position();
    // The drag aims at Item1's old place, well away from the box, so an item that still moved
    // would show it.
    a.dragObjectTo("Item3", start);
    EXPECT_LT(engine::Vector3::distance(a.object("Item3")->transform().position(), locked), 1e-4f);
}

TEST_F(Heat, EitherBoxOfAKindTakesItsItems) {
    ASSERT_TRUE(a.open("Scene3_Heat"));
    a.frames(2);
    auto* sorter = a.object("BoxSort")->getComponent<Class7::elementcontain>();
    auto item = [&](int i) {
        return a.object("Item" + std::to_string(i))->getComponent<Class7::selectbox_Heat>();
    };
    auto spot = [&](int i) { return a.object("Spot" + std::to_string(i))->transform().position(); };
    // The swaps below rest on this: if items 1 and 2 differed in kind, each would be refused by
    // the other's box.
    ASSERT_EQ(item(1)->kind, item(2)->kind);
    // Items 1 and 2 go into each other's box, 3 and 4 likewise; 5 and 6 into their own.
    const int into[] = {0, 2, 1, 4, 3, 5, 6};
    const engine::Vector3 home2 = a.object("Item2")->transform().position();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        a.dragObjectTo("Item" + std::to_string(i), spot(into[i]));
        a.frames();
        ASSERT_TRUE(item(i)->hassnaped);
        EXPECT_LT(engine::Vector3::distance(a.object("Item" + std::to_string(i))->transform().position(),
                                            spot(into[i])),
                  1e-4f);
        EXPECT_EQ(sorter->count, i);
        // Runs between the two swaps, while Spot2 is taken and Item2 still free. Item2 is refused
        // there, then goes to Spot1 on the next pass, so a refusal does not bar a later drop.
        if (i == 1) {
            // The box its partner took is no longer free: the partner dropped there goes home.
            a.dragObjectTo("Item2", spot(2));
            a.frames();
            EXPECT_FALSE(item(2)->hassnaped);
            EXPECT_LT(engine::Vector3::distance(a.object("Item2")->transform().position(), home2), 1e-4f);
        }
    }
    EXPECT_EQ(textOf("WinText"), sorter->winstring);
}

TEST_F(Heat, TheTemperatureScreenShowsEverythingAtBothSizes) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{1280, 720}, Size{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The size is set before the scene opens, so that the scene is laid out for it from its
        // first frame.
        a.world().input().setScreenSize(size.width, size.height);
        ASSERT_TRUE(a.open("Scene3_Heat"));
        a.frames(2);
        const engine::Rect screen(0.f, 0.f, static_cast<float>(size.width), static_cast<float>(size.height));
        // Half a pixel of slack on each side absorbs rounding in the layout.
        auto inside = [](const engine::Rect& outer, const engine::Rect& r) {
            return r.xMin() >= outer.xMin() - 0.5f && r.xMax() <= outer.xMax() + 0.5f &&
                   r.yMin() >= outer.yMin() - 0.5f && r.yMax() <= outer.yMax() + 0.5f;
        };
        const engine::Rect panel = engine::screenRect(*a.object("SliderPanel"));
        EXPECT_TRUE(inside(screen, panel));
        for (const char* scale : {"Celsius", "Kelvin"}) {
            SCOPED_TRACE(scale);
            // Left to right on one row, each whole inside the panel.
            engine::Rect previous;
            bool first = true;
            for (const char* part : {"Label", "Slider", "Value", "Unit"}) {
                const engine::Rect r = engine::screenRect(*a.object(std::string(scale) + part));
                EXPECT_TRUE(inside(panel, r)) << part;
                if (!first) {
                    EXPECT_LE(previous.xMax(), r.xMin() + 0.5f) << part;
                }
                previous = r;
                first = false;
            }
        }
        // The box sort lies between the slider band and the texts along the bottom.
        const float top = panel.yMin();
        const float bottom = engine::screenRect(*a.object("SortHint")).yMax();
        auto between = [&](const std::string& name) {
            const engine::Vector2 p = a.screenOf(name);
            EXPECT_GT(p.x, 0.f) << name;
            EXPECT_LT(p.x, static_cast<float>(size.width)) << name;
            EXPECT_LT(p.y, top - 10.f) << name;
            EXPECT_GT(p.y, bottom + 10.f) << name;
        };
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            between("Item" + n);
            between("Box" + n);
            between("BoxLabel" + n);
        }
        int labels = 0;
        // The item labels share one name, so a lookup by name cannot tell them apart; walking over
        // the objects reaches each.
        a.world().forEachObject([&](engine::GameObject& o) {
            if (o.name == "ItemLabel") {
                ++labels;
                const engine::Vector3 p =
                    engine::Camera::main()->worldToScreenPoint(o.transform().position());
                EXPECT_LT(p.y, top - 10.f) << "an item's label behind the slider band";
            }
            return true;
        });
        // Without this count the label check would also pass if no label were found.
        EXPECT_EQ(labels, 6);
    }
}

TEST_F(Heat, MenuKeepsTheModeAndOpensTheChosenVersion) {
    struct Case {
        bool ar;
        const char* scene;
    };
    for (const Case& c : {Case{false, "Scene2_Heatwithout"}, Case{true, "Scene2_Heat"}}) {
        ASSERT_TRUE(a.open("Menu_Heat"));
        a.frames();
        auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
        EXPECT_EQ(toggle->isOn(), Class7::UiManagerHeat::isAR);
        // The mode is static and may be left from an earlier scene, so the toggle is tapped only
        // when it differs from the wanted mode.
        if (toggle->isOn() != c.ar) tapUi("ARToggle");
        EXPECT_EQ(Class7::UiManagerHeat::isAR, c.ar);
        tapUi("ConductorButton");
        a.frames(3);
        EXPECT_EQ(a.activeScene(), c.scene);
    }
    // The loop ended with the AR mode on, so this also shows that the temperature button opens the
    // same scene in that mode.
    ASSERT_TRUE(a.open("Menu_Heat"));
    tapUi("TemperatureButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Scene3_Heat");
}

TEST_F(Heat, LearnPanelShowsOneComponentAtATime) {
    ASSERT_TRUE(a.open("Menu_Heat"));
    auto* learn = a.object("HeatLearn")->getComponent<Class7::heatlearn>();
    tapUi("LearnButton");
    EXPECT_TRUE(active("LearnPanel"));
    EXPECT_TRUE(active("ConductorModel"));
    EXPECT_EQ(learn->itext->text, learn->_comp[0]._str);
    tapUi("LearnInsulator");
    EXPECT_FALSE(active("ConductorModel"));
    EXPECT_TRUE(active("InsulatorModel"));
    EXPECT_EQ(learn->itext->text, learn->_comp[1]._str);
    tapUi("LearnClose");
    EXPECT_FALSE(active("LearnPanel"));
    EXPECT_TRUE(active("InsulatorModel")) << "the last component stays shown";

    // An index past the end has to be reported as an error in the log rather than read from _comp.
    learn->checkcomponent(7);
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "_comp has no entry 7"));
}

}  // namespace
