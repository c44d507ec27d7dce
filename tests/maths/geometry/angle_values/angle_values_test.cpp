/*
 * Plays the angle game in its opened scene and checks the questions it poses, the digits it draws,
 * the slider, the judging, and how a game ends and restarts. The fixture opens the scene, takes
 * the manager from it and the slider from the manager. A test then answers by raising the slider's
 * end event or by dragging the handle, and reads the result from the manager's fields, the text
 * objects, the captured log and the journal of results. Restarts run on scene time, so the tests
 * that need one step the clock themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/text_mesh.h"
#include "maths/geometry/angle_values/angle.h"
#include "maths/geometry/angle_values/angle_manager.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"

namespace {

const std::string kLife = "\u2590";
constexpr float kRad = 3.14159265f / 180.f;

// googletest builds a new fixture for each test, so score, lives, journal and captured lines start
// afresh.
class AngleGame : public ::testing::Test {
  protected:
    // The order counts: the components are registered before the scene that uses them is opened,
    // and the sink is added before that too, so the lines logged for the first question are
    // caught. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class7/lines_and_angles_7"));
        ASSERT_TRUE(a.open("LinesAndAngles7"));
        manager = a.object("AngleManager")->getComponent<Class7::AngleManager>();
        ASSERT_NE(manager, nullptr);
        slider = manager->AngleSlider.get();
        ASSERT_NE(slider, nullptr);
    }
    // The log holds its sinks beyond a single test, so a sink left in place would go on collecting
    // lines from the tests that follow.
    void TearDown() override { engine::log::removeSink(capture); }

    // Index 0 is the given angle, index 1 the one the student opens.
    Class7::Angle& angle(size_t i) { return *manager->Angles[i]; }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::TextMesh>()->text; }
    // The digit each place shows, or -1 for none, read off the glyph objects.
    int shownDigit(Class7::Angle& on, size_t place) {
        int shown = -1;
        // Place 0 is the hundreds, 1 the tens and 2 the units; the index within NumberList is the
        // digit itself.
        const auto& list = on.AngleNumbers[place]->NumberList;
        for (size_t d = 0; d < list.size(); ++d)
            if (list[d]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two digits in one place";
                shown = static_cast<int>(d);
            }
        return shown;
    }
    // The world x at which the handle reads `value` in the slider's current range.
    float handleX(int value) {
        const float l = static_cast<float>(slider->SliderLength);
        // The extra half step aims at the middle of the value's slot, so a small float error does
        // not read as the neighbouring value. For 45 on 0 to 90, t is 45.5 / 90, about 0.506.
        const float t = (static_cast<float>(value) + 0.5f - static_cast<float>(slider->Min)) /
                        static_cast<float>(slider->Max - slider->Min);
        // The track is centred on 0 and runs from -l/2 to l/2. For value == Max, t is above 1, and
        // the min holds the handle at the right end.
        return std::min(l / 2.f, t * l - l / 2.f);
    }
    // Drags the handle to `value` and lets go, as the student does.
    void dragTo(int value) {
        // Starting from the handle's own position keeps y and z, so the drag is purely sideways.
        engine::Vector3 p = slider->transform().position();
        p.x = handleX(value);
        a.dragObjectTo(slider->gameObject().name, p);
        a.frames();
    }
    // A value that is right for the question asked now.
    int rightAnswer() const { return manager->AngleTwoInDegrees == -1 ? 1 : manager->AngleTwoInDegrees; }
    int shownPrompts() {
        int n = 0;
        for (auto& p : manager->AngleText) n += p->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Poses new questions until one of `kind` is asked.
    void askKind(int kind) {
        // At least one new question is drawn even if the current one already has this kind, so
        // callers get a fresh question. The limit turns a kind that does not come up into a
        // failure instead of an endless loop. FAIL leaves this helper, not the calling test.
        for (int i = 0; i < 200; ++i) {
            manager->ChooseAngleType();
            if (manager->kind() == kind) return;
        }
        FAIL() << "no question of kind " << kind;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
    // Both pointers lead into the scene held by the harness. Tests read them after a restart too,
    // so a restart must reset this same manager, not build another.
    Class7::AngleManager* manager = nullptr;
    Class7::Slidermath* slider = nullptr;
};

// With 30 given, kind 0 wants 60 (a sum of 90), kinds 1 and 3 want 150 (a sum of 180), kind 4
// wants 30 again, and kind 2 takes any opening from 1 to 329.
TEST_F(AngleGame, EachKindPosesItsRangePlacementAndAnswer) {
    struct Case {
        int kind;
        int sliderMax;
        int low, high;
        float givenX, studentX;
        int orientation;  // -1: along the given angle's second arm
    };
    // The bounds keep the required value on the slider: for kind 0, 15 to 89 leaves answers from
    // 75 down to 1, and for kinds 1 and 3, 15 to 164 leaves 165 down to 16.
    const Case cases[] = {
        {0, 90, 15, 89, -6.f, 6.f, 0},   {1, 180, 15, 164, -6.f, 6.f, 0},  {2, 360, 15, 164, 0.f, 0.f, -1},
        {3, 180, 15, 164, 0.f, 0.f, -1}, {4, 180, 15, 164, 0.f, 0.f, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        std::set<int> seen;
        for (int draw = 0; draw < 8; ++draw) {
            askKind(c.kind);
            const int given = manager->AngleOneInDegrees;
            seen.insert(given);
            EXPECT_GE(given, c.low);
            EXPECT_LE(given, c.high);
            EXPECT_EQ(slider->Min, 0);
            EXPECT_EQ(slider->Max, c.sliderMax);
            EXPECT_FLOAT_EQ(angle(0).transform().position().x, c.givenX);
            EXPECT_FLOAT_EQ(angle(1).transform().position().x, c.studentX);
            // For kind 2 and 3 the student's angle starts where the given one ends, so its
            // orientation changes with each draw; the other kinds have a fixed one.
            EXPECT_EQ(angle(1).OrientationAngle, c.orientation < 0 ? given : c.orientation);
            EXPECT_EQ(angle(1).AngleValue, 0);
            EXPECT_EQ(angle(0).AngleValue, given);
            EXPECT_EQ(angle(0).OrientationAngle, 0);
            // Its second arm turned from +x toward +y by the given angle.
            const engine::Vector3 arm =
                angle(0).AngleArms[1]->transform().rotation() * engine::Vector3::right();
            EXPECT_NEAR(arm.x, std::cos(static_cast<float>(given) * kRad), 1e-4f);
            EXPECT_NEAR(arm.y, std::sin(static_cast<float>(given) * kRad), 1e-4f);
            // Together with the next check this proves that the prompt on show is the one whose
            // index is the kind, and that no earlier prompt was left on.
            EXPECT_EQ(shownPrompts(), 1);
            EXPECT_TRUE(manager->AngleText[static_cast<size_t>(c.kind)]->gameObject().activeSelf());
            EXPECT_TRUE(capture->contains("A 1 : " + std::to_string(given)));
            EXPECT_TRUE(capture->contains("A 2 : " + std::to_string(manager->AngleTwoInDegrees)));
        }
        // The draws are random, so the test asks for two different values in eight, not for eight
        // different ones.
        EXPECT_GT(seen.size(), 1u) << "the given angle is drawn";
        // What a release accepts, for a fresh question each: the required value only, or (adjacent)
        // every opening from 1 to 359 - given.
        struct Try {
            // Both functions take the given angle: the first makes the value to release, the
            // second tells whether it must count as right.
            int (*value)(int given);
            bool (*right)(int given);
        };
        std::vector<Try> tries;
        // The unary plus turns a lambda without captures into a plain function pointer, the type
        // that Try stores.
        auto yes = +[](int) { return true; };
        auto no = +[](int) { return false; };
        switch (c.kind) {
            // One degree to either side must fail: with 40 given, 50 is right and 49 and 51 are
            // wrong.
            case 0:
                tries = {{+[](int g) { return 90 - g; }, yes},
                         {+[](int g) { return 89 - g; }, no},
                         {+[](int g) { return 91 - g; }, no}};
                break;
            // These are the edges of the open range: with 100 given, 1 and 259 are right, while 0
            // (not opened) and 260 (a full turn together) are wrong.
            case 2:
                tries = {{+[](int) { return 1; }, yes},
                         {+[](int g) { return 359 - g; }, yes},
                         {+[](int) { return 0; }, no},
                         {+[](int g) { return 360 - g; }, no}};
                break;
            // With 70 given, 70 is right and 110 wrong. At 90 both formulas give 90, so the second
            // try must then count as right.
            case 4:
                tries = {{+[](int g) { return g; }, yes},
                         {+[](int g) { return 180 - g; }, +[](int g) { return g == 90; }}};
                break;
            default:
                tries = {{+[](int g) { return 180 - g; }, yes},
                         {+[](int g) { return 179 - g; }, no},
                         {+[](int g) { return g; }, +[](int g) { return g == 90; }}};
                break;
        }
        for (const Try& t : tries) {
            askKind(c.kind);
            const int given = manager->AngleOneInDegrees;
            const int value = t.value(given);
            const bool right = t.right(given);
            // Score and lives run on through all the kinds, and the lives drop below zero, so each
            // release is compared with the values read just before it.
            const int score = manager->Score, health = manager->_Health;
            slider->eventEndSliderValue.raise(value);
            EXPECT_EQ(manager->Score, score + (right ? 1 : 0)) << value << " for " << given;
            EXPECT_EQ(manager->_Health, health - (right ? 0 : 1)) << value << " for " << given;
        }
    }
}

TEST_F(AngleGame, DigitsDropLeadingZerosOnly) {
    struct Case {
        int value;
        int hundreds, tens, units;
    };
    // Zero still shows its units digit, and a zero after a shown digit stays: 105 shows 1, 0, 5
    // while 5 shows a single digit.
    const Case cases[] = {{0, -1, -1, 0}, {5, -1, -1, 5}, {9, -1, -1, 9}, {40, -1, 4, 0},
                          {90, -1, 9, 0}, {100, 1, 0, 0}, {105, 1, 0, 5}, {359, 3, 5, 9}};
    Class7::Angle& given = angle(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        given.SetNumber(c.value);
        EXPECT_EQ(shownDigit(given, 0), c.hundreds);
        EXPECT_EQ(shownDigit(given, 1), c.tens);
        EXPECT_EQ(shownDigit(given, 2), c.units);
        // The numbers array holds all three digits, hidden zeros included: 40 is stored as 0, 4,
        // 0.
        EXPECT_EQ(given.numbers[0] * 100 + given.numbers[1] * 10 + given.numbers[2], c.value);
    }
    // The student's angle reports what its digits show; the manager takes it as the input.
    angle(1).SetNumber(77);
    EXPECT_EQ(manager->PlayerInput, 77);
}

TEST_F(AngleGame, DraggingTheHandleOpensTheAngleAndAnswers) {
    // The first question is drawn before the first frame, with its digits showing.
    EXPECT_EQ(shownDigit(angle(0), 2), manager->AngleOneInDegrees % 10);
    EXPECT_EQ(text("HealthTxt"), kLife + kLife + kLife);
    EXPECT_EQ(text("ScoreTxt"), "0");
    // Read before the drag, because a right release poses the next question and replaces the
    // required value.
    const int answer = rightAnswer();
    dragTo(answer);
    EXPECT_EQ(manager->Score, 1);
    EXPECT_EQ(text("ScoreTxt"), "1");
    // A new question: the student's angle and the handle back at zero.
    EXPECT_EQ(angle(1).AngleValue, 0);
    EXPECT_FLOAT_EQ(slider->transform().position().x, -static_cast<float>(slider->SliderLength / 2));
    // A tap on the handle now answers 0, not the last question's answer: always wrong.
    a.tapObject(slider->gameObject().name);
    a.frames();
    EXPECT_EQ(manager->PlayerInput, 0);
    EXPECT_EQ(manager->Score, 1);
    EXPECT_EQ(manager->_Health, 2);
    EXPECT_EQ(text("HealthTxt"), kLife + kLife);
}

// If each enabling added one more listener without the disabling taking it off, the last release
// would score more than one point.
TEST_F(AngleGame, AManagerEnabledAgainJudgesAReleaseOnce) {
    manager->setEnabled(false);
    slider->eventEndSliderValue.raise(rightAnswer());
    EXPECT_EQ(manager->Score, 0) << "a disabled manager does not listen";
    manager->setEnabled(true);
    manager->setEnabled(false);
    manager->setEnabled(true);
    slider->eventEndSliderValue.raise(rightAnswer());
    EXPECT_EQ(manager->Score, 1);
}

TEST_F(AngleGame, TenRightAnswersWinPlayOnAndRestart) {
    // The answer is worked out anew in each round, since every right release changes the question.
    for (int i = 0; i < 9; ++i) slider->eventEndSliderValue.raise(rightAnswer());
    EXPECT_FALSE(a.object("youWonPanel")->activeSelf());
    EXPECT_TRUE(a.journal().empty());
    // One such line is logged per question posed, so the count shows how many were asked. rfind
    // from position 0 matches at the start of the line only.
    const int before = static_cast<int>(
        std::count_if(capture->lines().begin(), capture->lines().end(),
                      [](const engine::LogLine& l) { return l.text.rfind("A 1 : ", 0) == 0; }));
    slider->eventEndSliderValue.raise(rightAnswer());
    EXPECT_TRUE(a.object("youWonPanel")->activeSelf());
    const int after = static_cast<int>(
        std::count_if(capture->lines().begin(), capture->lines().end(),
                      [](const engine::LogLine& l) { return l.text.rfind("A 1 : ", 0) == 0; }));
    EXPECT_EQ(after, before + 1) << "the next question is posed with the won panel";
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "70451");
    EXPECT_EQ(a.journal()[0].chapterName, "Lines and Angles");
    // Answers still count under the panel; each further end calls the poster, which keeps the first.
    slider->eventEndSliderValue.raise(rightAnswer());
    EXPECT_EQ(manager->Score, 11);
    // The journal records each call to the poster; the posted flag tells whether that call was
    // accepted.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].posted);
    // The two steps bracket the restart: the panel is still up 2.5 s after the win and gone at 3.5
    // s.
    a.seconds(2.5f);
    EXPECT_TRUE(a.object("youWonPanel")->activeSelf());
    a.seconds(1.f);
    EXPECT_FALSE(a.object("youWonPanel")->activeSelf()) << "restarted " << manager->restartTime << " s after";
    EXPECT_EQ(manager->Score, 0);
    EXPECT_EQ(manager->_Health, 3);
    EXPECT_EQ(text("ScoreTxt"), "0");
}

TEST_F(AngleGame, LosingAtNoLivesShowsThePanelEachTimeAndPostsOnce) {
    // An adjacent question (-1) accepts every opening from 1 up, so 0 is the wrong one there;
    // elsewhere 999 lies beyond any required value.
    auto wrong = [&] { slider->eventEndSliderValue.raise(manager->AngleTwoInDegrees == -1 ? 0 : 999); };
    wrong();
    wrong();
    EXPECT_FALSE(a.object("youLostPanel")->activeSelf());
    wrong();
    EXPECT_TRUE(a.object("youLostPanel")->activeSelf());
    EXPECT_EQ(text("HealthTxt"), "");
    EXPECT_TRUE(capture->contains("PlayerLost"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // Below zero: the panel again, one more call the poster ignores, one more restart.
    a.seconds(1.f);
    wrong();
    EXPECT_EQ(manager->_Health, -1);
    EXPECT_EQ(text("HealthTxt"), "");
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].posted);
    // This is 3.2 s after the first loss but 2.2 s after the second, so just the first restart has
    // run.
    a.seconds(2.2f);
    EXPECT_FALSE(a.object("youLostPanel")->activeSelf());
    EXPECT_EQ(manager->_Health, 3);
    // The second restart is still pending and comes a second later.
    manager->ChangeHealth(-1);
    // With one life taken away, a count of 3 can come back only through the second restart, now
    // 3.2 s after its own loss.
    a.seconds(1.f);
    EXPECT_EQ(manager->_Health, 3);
}

TEST_F(AngleGame, NoLivesAtTheStartLoseAtOnce) {
    // The negative count checks that the health text comes out empty instead of being built from a
    // length below zero.
    for (int lives : {0, -2}) {
        SCOPED_TRACE(lives);
        manager->initHealth = lives;
        // Start is run again by hand so that the changed initHealth takes effect; no answer is
        // raised, so the loss comes from Start itself.
        manager->Start();
        EXPECT_TRUE(a.object("youLostPanel")->activeSelf());
        EXPECT_EQ(text("HealthTxt"), "");
    }
    ASSERT_FALSE(a.journal().empty());
    EXPECT_FALSE(a.journal()[0].won);
}

}  // namespace
