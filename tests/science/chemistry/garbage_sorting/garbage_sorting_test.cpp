// Garbage in, garbage out, driven through its scenes: the lives and score texts, the drops, the
// lids while a piece is dragged, the game over and its verdict, and the learn scene's taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/garbage_sorting/garbage_sorting.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class6::GarbageInAndOut::Container;
using Class6::GarbageInAndOut::GarbageInOut;
using Class6::GarbageInAndOut::GarbageType;

// Plays the sorting game and its learn scene through a scene harness and checks what a player sees
// after drops, lid moves, a game over and taps. The GarbageGame fixture opens the game scene and
// keeps the harness and the manager's pointer, while its helpers look up the piece, the bins and
// the texts again at each call, because a drop in a bin brings a new piece. A drag is aimed just
// before it starts, since the right bin depends on the piece then on the table. The learn test
// opens its own scene without the fixture.
std::string blocks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xE2\x96\x88 ";
    return s;
}

class GarbageGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter("class6/garbage_in_garbage_out"));
        ASSERT_TRUE(a.open("Garbage_Game"));
        a.frames(2);
        // A test that presses RestartButton has to fetch this pointer again, because the scene is
        // reloaded.
        game = GarbageInOut::Instance();
    }
    // The piece on the table: the manager's one child with a Container.
    Container* piece() {
        Container* found = nullptr;
        int n = 0;
        // The walk goes on after a hit so that a second piece is counted and reported. With no
        // piece the result is null, which is what the game over must give.
        for (size_t i = 0; i < game->gameObject().childCount(); ++i)
            if (auto* c = game->gameObject().child(i).getComponent<Container>()) {
                found = c;
                ++n;
            }
        EXPECT_LE(n, 1) << "one piece at a time";
        return found;
    }
    // Takes x and z from the bin but the height from the piece plus maxHight. It dereferences
    // piece(), so a piece has to be on the table.
    engine::Vector3 over(const std::string& bin) {
        engine::Vector3 p = a.object(bin)->transform().position();
        p.y = piece()->transform().position().y + game->maxHight;
        return p;
    }
    // The bin that takes the piece on the table, or the other one.
    std::string binFor(bool right) {
        const bool bio = piece()->ID == GarbageType::BioDegradabe;
        // One comparison covers four cases: a biodegradable piece with right false gives true ==
        // false, so BlueBin, and a non-biodegradable one with right false gives GreenBin.
        return bio == right ? "GreenBin" : "BlueBin";
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    float lidAngle(const std::string& bin) {
        engine::GameObject& b = *a.object(bin);
        for (size_t i = 0; i < b.childCount(); ++i)
            if (b.child(i).name == "Lid") return b.child(i).transform().localEulerAngles().x;
        ADD_FAILURE() << bin << " has no lid";
        return 0.f;
    }

    ChemHarness a;
    GarbageInOut* game = nullptr;
};

TEST(GarbageScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class6/garbage_in_garbage_out",
                                             {"GarbageInGarbageOut", "Garbage_Game", "Garbage_Learn"});
}

TEST_F(GarbageGame, FourLivesOnePieceAndItsNameAtTheStart) {
    EXPECT_EQ(text("LifeText"), blocks(4));
    ASSERT_NE(piece(), nullptr);
    EXPECT_EQ(text("ObjectNameText"), piece()->name);
    EXPECT_EQ(game->getLife(), 4);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(GarbageGame, DropsInTheRightBinTheWrongBinAndBesideThem) {
    struct Drop {
        const char* what;
        int target;  // 0 right bin, 1 wrong bin, 2 the table, 3 off the table
        int score, lives;
        bool newPiece;
    };
    // Score and lives are running totals after the row, not changes, so the rows depend on their
    // order: the wrong bin leaves the score at 1 and takes the lives from 4 to 3, and the last row
    // builds on both.
    const Drop drops[] = {
        {"right bin", 0, 1, 4, true},       {"wrong bin", 1, 1, 3, true},
        {"on the table", 2, 1, 3, false},   {"off the table", 3, 1, 3, false},
        {"right bin again", 0, 2, 3, true},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        Container* before = piece();
        ASSERT_NE(before, nullptr);
        const engine::Vector3 home = before->transform().position();
        // Targets 0 and 1 aim at a bin, 2 moves 1.2 units along z, and 3 first takes that same
        // value and is then replaced by 30 units along x.
        engine::Vector3 to =
            d.target < 2 ? over(binFor(d.target == 0)) : home + engine::Vector3(0.f, 0.f, -1.2f);
        if (d.target == 3) to = home + engine::Vector3(30.f, 0.f, 0.f);
        a.dragWorld(home, to, 10);
        EXPECT_EQ(game->getScore(), d.score);
        EXPECT_EQ(game->getLife(), d.lives);
        EXPECT_EQ(text("ScoreText"), d.score ? std::to_string(d.score) : "0");
        EXPECT_EQ(text("LifeText"), blocks(d.lives));
        Container* now = piece();
        ASSERT_NE(now, nullptr);
        // The old pointer is only compared here, not followed, since its piece may be gone after a
        // drop in a bin.
        EXPECT_EQ(now != before, d.newPiece);
        EXPECT_EQ(text("ObjectNameText"), now->name);
        if (!d.newPiece) {
            EXPECT_NEAR((now->transform().position() - home).magnitude(), 0.f, 1e-3f) << "sent home";
        }
    }
    EXPECT_EQ(a.errors(), "");
}

TEST_F(GarbageGame, TheLidOfTheBinBelowOpensAndEveryLidClosesOffTheBins) {
    Container* p = piece();
    const engine::Vector3 home = p->transform().position();
    const std::string bin = binFor(true);
    const std::string other = bin == "GreenBin" ? "BlueBin" : "GreenBin";
    // Worked out before the press, while the piece rests at home: over() adds maxHight to the
    // present height, so a call during the drag could start from another one.
    const engine::Vector3 above = over(bin);
    auto* lid = a.object(bin)->getComponent<engine::Animator>();
    // Press, go over the bin and hold there: the lid opens all the way (the state is not restarted
    // each frame).
    const engine::Vector2 s0 = a.screenAt(home), s1 = a.screenAt(above);
    a.world().input().mouseMove(s0);
    a.harness().touchDown(0, s0);
    a.frames(1);
    for (int i = 1; i <= 8; ++i) {
        // Eight equal steps, the last with factor 1, end on s1. The mouse and the touch get the
        // same point so that both inputs agree.
        const engine::Vector2 q = s0 + (s1 - s0) * (static_cast<float>(i) / 8.f);
        a.world().input().mouseMove(q);
        a.harness().touchMove(0, q);
        a.frames(1);
    }
    for (int i = 0; i < 30; ++i) {
        a.harness().touchMove(0, s1);
        a.frames(1);
    }
    EXPECT_EQ(lid->currentStateName(), "DustBinLidOpen");
    // The angle is read in the range from 0 to 360, so a turn of -75 degrees comes out as 360 - 75
    // = 285.
    EXPECT_NEAR(lidAngle(bin), 285.f, 2.f) << "open: turned back by 75 degrees";
    EXPECT_EQ(a.object(other)->getComponent<engine::Animator>()->currentStateName(), "DustBinLidClose");
    // Slide off the bin onto the open table: every lid closes.
    const engine::Vector2 s2 = a.screenAt(home + engine::Vector3(0.f, game->maxHight, 0.f));
    for (int i = 1; i <= 8; ++i) {
        const engine::Vector2 q = s1 + (s2 - s1) * (static_cast<float>(i) / 8.f);
        a.world().input().mouseMove(q);
        a.harness().touchMove(0, q);
        a.frames(1);
    }
    EXPECT_EQ(lid->currentStateName(), "DustBinLidClose");
    a.harness().touchUp(0, s2);
    a.frames(3);
    EXPECT_EQ(piece(), p) << "dropped on the table: the same piece, back home";
}

TEST_F(GarbageGame, FourWrongDropsWithAScoreOfThreeLoseAndFifteenWin) {
    // binFor() is asked again for each drag, since the drop before it put a new piece, perhaps of
    // the other kind, on the table.
    for (int i = 0; i < 3; ++i) a.dragWorld(piece()->transform().position(), over(binFor(true)), 10);
    ASSERT_EQ(game->getScore(), 3);
    for (int i = 0; i < 4; ++i) a.dragWorld(piece()->transform().position(), over(binFor(false)), 10);
    EXPECT_EQ(game->getLife(), 0);
    EXPECT_EQ(text("LifeText"), "");
    EXPECT_TRUE(a.shown("ResultPanel"));
    EXPECT_FALSE(a.shown("ObjectNameText"));
    EXPECT_EQ(piece(), nullptr) << "no piece after the game over";
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "60204");

    a.press("RestartButton");
    a.frames(3);
    game = GarbageInOut::Instance();
    EXPECT_EQ(text("LifeText"), blocks(4));
    EXPECT_FALSE(a.shown("ResultPanel"));
    // Fifteen right, then the lives run out: a game over above fourteen is a won game.
    for (int i = 0; i < 15; ++i) game->setScore(game->getScore() + 1);
    for (int i = 0; i < 4; ++i) game->setLife(game->getLife() - 1);
    EXPECT_TRUE(a.shown("ResultPanel"));
    // The journal outlives the reload, so the loss stays at entry 0 and the new verdict is entry
    // 1.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].won);
    EXPECT_TRUE(a.journal()[1].posted) << "a reload makes a new poster";
}

TEST(GarbageLearn, ATappedPieceShowsTheBinOfItsKindAndWhatItMeans) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter("class6/garbage_in_garbage_out"));
    ASSERT_TRUE(a.open("Garbage_Learn"));
    auto info = [&] { return a.object("InfoText")->getComponent<engine::Text>()->text; };
    struct Tap {
        const char* piece;
        bool bioShown;
        const char* begins;
    };
    // The order changes kind, stays, and changes back, so a tap is checked both when it must swap
    // the bins and when it must leave them.
    const Tap taps[] = {{"Battery", false, "A substance or chemical that is non-biodegradable"},
                        {"Banana peel", true, "Biodegradable waste includes organic matter"},
                        {"Newspaper", true, "Biodegradable waste includes organic matter"},
                        {"Polythene bag", false, "A substance or chemical that is non-biodegradable"}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.piece);
        a.tapObject(t.piece);
        EXPECT_EQ(a.shown("BioBin"), t.bioShown);
        EXPECT_EQ(a.shown("NonBioBin"), !t.bioShown);
        // rfind() with start 0 can match only at the beginning, so this is a prefix test that
        // gives 0 on a match and npos otherwise.
        EXPECT_EQ(info().rfind(t.begins, 0), 0u) << info();
    }
    EXPECT_EQ(a.errors(), "");
}

}  // namespace
