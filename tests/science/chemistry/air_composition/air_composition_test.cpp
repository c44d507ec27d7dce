// Air around us, driven through its scene: the shares' texts and the stacked bar, one rebalancing
// pass per move with locked sliders kept, the locks' pictures and input, the verdicts and the
// reload.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "science/chemistry/air_composition/air_composition.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class6::valuemanipulate;

enum Gas { N, O, T };
const char* const kSlider[] = {"nitrogenslider", "oxygenslider", "othergasesslider"};
const char* const kLock[] = {"nitrogenLockButton", "oxygenLockButton", "othergasesLockButton"};
const char* const kLockPicture[] = {"nitrogenLock", "oxygenLock", "othergasesLock"};

class AirGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class6/air_around_us"));
        reopen();
    }
    void reopen() {
        ASSERT_TRUE(a.open("AirAroundUs"));
        a.frames(2);
        game = a.object("AirGame")->getComponent<valuemanipulate>();
        ASSERT_NE(game, nullptr);
    }
    engine::Slider& slider(Gas g) { return *a.object(kSlider[g])->getComponent<engine::Slider>(); }
    float value(Gas g) { return slider(g).value(); }
    // A move as the slider reports it: its handlers run inside the setter.
    void move(Gas g, float v) {
        slider(g).setValue(v);
        a.frames();
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    float fill(const std::string& name) {
        return a.object(name)->getComponent<engine::Image>()->fillAmount();
    }
    std::string picture(Gas g) {
        return a.object(kLockPicture[g])->getComponent<engine::Image>()->sprite.path;
    }

    ChemHarness a;
    valuemanipulate* game = nullptr;
};

TEST_F(AirGame, OpensAwayFromTheAnswerWithTextsBarAndOpenLocks) {
    EXPECT_TRUE(a.shown("TutorialPanel"));
    a.press("StartButton");
    EXPECT_FALSE(a.shown("TutorialPanel"));
    for (Gas g : {N, O, T}) {
        SCOPED_TRACE(kSlider[g]);
        EXPECT_TRUE(slider(g).wholeNumbers());
        EXPECT_EQ(slider(g).minValue(), 0.f);
        EXPECT_EQ(slider(g).maxValue(), 100.f);
        EXPECT_TRUE(slider(g).interactable());
        EXPECT_EQ(picture(g), "media/unlock.png");
    }
    EXPECT_FALSE(static_cast<int>(value(O)) == 21 && static_cast<int>(value(N)) == 78);
    EXPECT_EQ(text("NitrogenPercent"), "40");
    EXPECT_EQ(text("OxygenPercent"), "40");
    EXPECT_EQ(text("OthergasesPercent"), "20");
    EXPECT_FLOAT_EQ(fill("NitrogenBar"), 0.4f);
    EXPECT_FLOAT_EQ(fill("OxygenBar"), 0.8f);
    EXPECT_FLOAT_EQ(fill("OthergasesBar"), 1.0f);
    EXPECT_EQ(a.errors(), "");
}

// Locks pressed, then moves in order: the sliders after the last move, one pass each (a nested
// pass would write the others again from a half-done state).
struct MoveCase {
    const char* name;
    std::vector<std::pair<Gas, float>> before;  // moves made before the locks
    std::vector<Gas> locks;
    std::vector<std::pair<Gas, float>> moves;
    float n, o, t;
};

TEST_F(AirGame, MovesShareTheRestAmongTheFreeSlidersOnePassEach) {
    const std::vector<MoveCase> cases = {
        // Nothing stored yet: the rest 70 halves between the other two.
        {"free others halve the rest", {}, {}, {{O, 30}}, 35, 30, 35},
        // A free other's store is cleared: the next pass counts it as 0.
        {"a free other counts 0 next time", {}, {}, {{O, 30}, {N, 50}}, 50, 10, 10},
        {"two locks keep both", {}, {N, T}, {{O, 60}}, 40, 60, 20},
        // The road to the answer: nitrogen set, locked; oxygen then leaves the other gases 1.
        {"nitrogen locked, oxygen set", {{N, 78}}, {N}, {{O, 21}}, 78, 21, 1},
        // Stores of 78 and 50 pass 100: the moved slider is held at most at its own store.
        {"over 100 stored holds the mover", {{N, 78}}, {N}, {{T, 50}, {T, 60}}, 78, 0, 50},
        // A locked slider written by code goes back to its store; the rest still goes out.
        {"a locked mover goes back", {{O, 30}}, {O}, {{O, 60}}, 35, 30, 35},
        // A rest below 0 is clamped by the free slider itself.
        {"a negative rest clamps to 0", {{N, 78}}, {N}, {{O, 50}}, 78, 50, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        for (auto [g, v] : c.before) move(g, v);
        for (Gas g : c.locks) a.press(kLock[g]);
        for (auto [g, v] : c.moves) move(g, v);
        EXPECT_EQ(value(N), c.n);
        EXPECT_EQ(value(O), c.o);
        EXPECT_EQ(value(T), c.t);
        // Texts and bar follow the sliders, the other gases' text from the two shown shares.
        EXPECT_EQ(text("NitrogenPercent"), std::to_string(static_cast<int>(c.n)));
        EXPECT_EQ(text("OxygenPercent"), std::to_string(static_cast<int>(c.o)));
        EXPECT_EQ(text("OthergasesPercent"),
                  std::to_string(100 - static_cast<int>(c.n) - static_cast<int>(c.o)));
        // An image's fill stops at 1.
        EXPECT_FLOAT_EQ(fill("OxygenBar"), std::min(1.f, (c.n + c.o) / 100.f));
        EXPECT_FLOAT_EQ(fill("OthergasesBar"), std::min(1.f, (c.n + c.o + c.t) / 100.f));
    }
}

TEST_F(AirGame, ALockShowsItsPictureAndStopsTheSlidersInput) {
    a.press("StartButton");
    // A press and drag along the slider, as a finger would.
    auto drag = [&](Gas g, float share) {
        const engine::Rect r = engine::screenRect(*a.object(kSlider[g]));
        const engine::Vector2 from{r.x + r.width / 2, r.y + r.height / 2};
        const engine::Vector2 to{r.x + r.width * share, from.y};
        a.harness().touchDown(0, from);
        a.frames();
        for (int i = 1; i <= 5; ++i) {
            a.harness().touchMove(0, from + (to - from) * (static_cast<float>(i) / 5.f));
            a.frames();
        }
        a.harness().touchUp(0, to);
        a.frames(2);
    };
    a.press(kLock[N]);
    EXPECT_TRUE(game->nitrogen);
    EXPECT_FALSE(slider(N).interactable());
    EXPECT_EQ(picture(N), "media/lock.png");
    drag(N, 0.9f);
    EXPECT_EQ(value(N), 40.f) << "a locked slider takes no input";

    drag(O, 0.1f);
    EXPECT_LT(value(O), 30.f);
    EXPECT_EQ(value(N), 40.f);
    EXPECT_EQ(value(T), 100.f - value(O) - 40.f) << "the other gases take the rest";
    EXPECT_EQ(text("OxygenPercent"), std::to_string(static_cast<int>(value(O))));

    a.press(kLock[N]);
    EXPECT_FALSE(game->nitrogen);
    EXPECT_TRUE(slider(N).interactable());
    EXPECT_EQ(picture(N), "media/unlock.png");
    drag(N, 0.9f);
    EXPECT_GT(value(N), 60.f);
    EXPECT_EQ(a.errors(), "");
}

TEST_F(AirGame, SubmitJudgesTheSharesWithTheirFractionsDropped) {
    struct Case {
        float o, n, t;
        bool won;
        const char* other;  // the other gases' text
    } cases[] = {
        {21.9f, 78.2f, 0.f, true, "1"},  {21.f, 78.f, 60.f, true, "1"}, {21.f, 77.9f, 1.f, false, "2"},
        {20.99f, 78.f, 1.f, false, "2"}, {22.f, 78.f, 0.f, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.o) + " " + std::to_string(c.n));
        reopen();
        for (Gas g : {N, O, T}) slider(g).setWholeNumbers(false);
        slider(O).setValueWithoutNotify(c.o);
        slider(N).setValueWithoutNotify(c.n);
        slider(T).setValueWithoutNotify(c.t);
        game->SliderChange();
        EXPECT_EQ(text("OthergasesPercent"), c.other);
        const size_t before = a.journal().size();
        a.press("SubmitButton");
        EXPECT_EQ(a.shown("WinPanel"), c.won);
        EXPECT_EQ(a.shown("LosePanel"), !c.won);
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_EQ(a.journal().back().gameId, "60206");
    }
}

TEST_F(AirGame, EverySubmitReportsTheFirstPostsAndTryAgainReloads) {
    a.press("StartButton");
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("LosePanel"));
    // The sliders still work behind the panel; the answer then wins.
    move(N, 78);
    a.press(kLock[N]);
    move(O, 21);
    a.press("SubmitButton");
    EXPECT_TRUE(a.shown("WinPanel"));
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    EXPECT_TRUE(a.journal()[1].won);
    EXPECT_FALSE(a.journal()[1].posted) << "the poster keeps the scene's first verdict";

    a.press("TryAgainButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "AirAroundUs");
    game = a.object("AirGame")->getComponent<valuemanipulate>();
    EXPECT_FALSE(game->nitrogen);
    EXPECT_EQ(value(N), 40.f);
    EXPECT_EQ(value(O), 40.f);
    EXPECT_FALSE(a.shown("WinPanel"));
    EXPECT_FALSE(a.shown("LosePanel"));
    EXPECT_TRUE(a.shown("TutorialPanel"));
    EXPECT_EQ(picture(N), "media/unlock.png");
    EXPECT_EQ(a.errors(), "");
}

TEST(AirScenes, TheSceneRunsWithoutErrors) {
    chem_test::expectScenesPlayWithoutErrors("class6/air_around_us", {"AirAroundUs"});
}

}  // namespace
