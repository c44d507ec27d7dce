// Grade 9's tissue slots through the chapter scene: pieces snapped in and sent home, what each slot
// keeps, the check and its one post, and the learn pictures on pointer enter and exit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/screen_rect.h"
#include "science/biology/tissues/tissues.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;

const std::vector<std::string> kTissues = {"Epithelial", "Muscular", "Nervous", "Xylem"};

class TissueSlots : public LabellingChapter {
  protected:
    void SetUp() override {
        open("class9/tissues", "Tissues_Game");
        // Reloads go by build index: the chapter's scenes as its manifest lists them.
        a.world().scenes().setBuildList({"Tissues", "Tissues_Game", "Tissues_Learn"});
    }
    Class9::SelectTissue* piece(const std::string& key) {
        return a.object(key + "Piece")->getComponent<Class9::SelectTissue>();
    }
    Class9::TissueScript* slot(const std::string& key) {
        return a.object(key + "Slot")->getComponent<Class9::TissueScript>();
    }
    // Pressed, moved to `to` and held there a moment before letting go, as a hand does: the slot's
    // contact reports in the physics step after the piece arrives.
    void drop(const std::string& pieceKey, const engine::Vector3& to) {
        const engine::Vector2 from = a.screenOf(pieceKey + "Piece");
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(to);
        const engine::Vector2 end(s.x, s.y);
        a.world().input().mouseMove(from);
        a.harness().touchDown(0, from);
        a.frames();
        for (int i = 1; i <= 10; ++i) {
            const engine::Vector2 p = from + (end - from) * (static_cast<float>(i) / 10.f);
            a.world().input().mouseMove(p);
            a.harness().touchMove(0, p);
            a.frames();
        }
        a.frames(3);
        a.harness().touchUp(0, end);
        a.frames(2);
    }
    void into(const std::string& pieceKey, const std::string& slotKey) {
        drop(pieceKey, pos(slotKey + "Slot"));
    }
    void check() {
        press("CheckButton");
        a.frames(2);
    }
    std::string verdict() { return uiText("ResultPanelText"); }
};

TEST_F(TissueSlots, EveryPieceInItsOwnSlotWinsAndCheckingAgainWinsWithOnePost) {
    for (const std::string& k : kTissues) {
        SCOPED_TRACE(k);
        into(k, k);
        EXPECT_EQ(pos(k + "Piece"), pos(k + "Slot"));
        EXPECT_EQ(slot(k)->storeData.get(), &piece(k)->gameObject());
        EXPECT_EQ(slot(k)->indexValue, piece(k)->index);
    }
    EXPECT_FALSE(shown("ResultPanel"));
    check();
    EXPECT_TRUE(shown("ResultPanel"));
    EXPECT_EQ(verdict(), "You Win");
    press("KeepPlayingButton");
    EXPECT_FALSE(shown("ResultPanel"));
    check();
    EXPECT_EQ(verdict(), "You Win");
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90302");
}

TEST_F(TissueSlots, AWrongSlotLosesAndTheFirstPostIsTheOneThatCounts) {
    // Epithelial and muscular swapped: two slots right of four.
    into("Epithelial", "Muscular");
    into("Muscular", "Epithelial");
    into("Nervous", "Nervous");
    into("Xylem", "Xylem");
    check();
    EXPECT_EQ(a.object("TissueCheck")->getComponent<Class9::Tissue>()->count, 2);
    EXPECT_EQ(verdict(), "You Lose");
    into("Epithelial", "Epithelial");
    into("Muscular", "Muscular");
    check();
    EXPECT_EQ(verdict(), "You Win");
    ASSERT_EQ(postsOf(9), 1u);
    EXPECT_FALSE(a.journal().back().won);

    // Start again: the scene comes back with every piece in the tray and the slots empty.
    const engine::Vector3 home = piece("Xylem")->initpos;
    press("RestartButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Tissues_Game");
    EXPECT_EQ(pos("XylemPiece"), home);
    EXPECT_EQ(slot("Xylem")->indexValue, 0);
    EXPECT_FALSE(shown("ResultPanel"));
}

TEST_F(TissueSlots, APieceDraggedOutGoesHomeAndItsSlotKeepsItsNumber) {
    Class9::SelectTissue* nervous = piece("Nervous");
    const engine::Vector3 home = pos("NervousPiece");
    const engine::Quaternion turn = a.object("NervousPiece")->transform().rotation();
    into("Nervous", "Nervous");
    ASSERT_EQ(slot("Nervous")->indexValue, 3);

    // Out to the empty board above the slots: home, and the slot forgets the piece, not its number.
    drop("Nervous", pos("NervousSlot") + engine::Vector3(0, 2.4f, 0));
    EXPECT_EQ(pos("NervousPiece"), home);
    EXPECT_EQ(a.object("NervousPiece")->transform().rotation(), turn);
    EXPECT_EQ(slot("Nervous")->storeData.get(), nullptr);
    EXPECT_EQ(slot("Nervous")->indexValue, 3);
    // The jump home passes the empty muscular slot and touches it not: the last slot left is still
    // the nervous one, and none is held.
    EXPECT_EQ(nervous->exit.get(), a.object("NervousSlot"));
    EXPECT_FALSE(nervous->b);
    EXPECT_EQ(nervous->obj.get(), nullptr);

    // With the nervous piece at home, its slot's kept number still counts.
    for (const char* k : {"Epithelial", "Muscular", "Xylem"}) into(k, k);
    check();
    EXPECT_EQ(verdict(), "You Win");

    // Pressed and let go at home, it stays home: nothing recorded a slot on the way.
    drop("Nervous", home);
    EXPECT_EQ(pos("NervousPiece"), home);
}

TEST_F(TissueSlots, TwoPiecesOnOneSlotBothStayAndTheLaterCounts) {
    into("Xylem", "Epithelial");
    into("Epithelial", "Epithelial");
    EXPECT_EQ(pos("XylemPiece"), pos("EpithelialSlot"));
    EXPECT_EQ(pos("EpithelialPiece"), pos("EpithelialSlot"));
    EXPECT_EQ(slot("Epithelial")->storeData.get(), &piece("Epithelial")->gameObject());
    EXPECT_EQ(slot("Epithelial")->indexValue, 1);
    into("Muscular", "Muscular");
    into("Nervous", "Nervous");
    // The xylem slot is empty, so three right.
    check();
    EXPECT_EQ(a.object("TissueCheck")->getComponent<Class9::Tissue>()->count, 3);
    EXPECT_EQ(verdict(), "You Lose");
}

TEST_F(TissueSlots, ASlotAwaitingZeroIsRightBeforeAnythingIsPlaced) {
    check();
    EXPECT_EQ(a.object("TissueCheck")->getComponent<Class9::Tissue>()->count, 0);
    EXPECT_EQ(verdict(), "You Lose");
    for (const std::string& k : kTissues) slot(k)->ans = 0;
    check();
    EXPECT_EQ(a.object("TissueCheck")->getComponent<Class9::Tissue>()->count, 4);
    EXPECT_EQ(verdict(), "You Win");
}

class TissuePictures : public LabellingChapter {
  protected:
    float scaleOf(const std::string& name) { return a.object(name)->transform().localScale.x; }
    engine::Vector2 centre(const std::string& name) {
        const engine::Rect r = engine::screenRect(*a.object(name));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(TissuePictures, APictureGrowsWhileThePointerIsOnItsCard) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(w);
        open("class9/tissues", "Tissues_Learn", w, h);
        a.frames(2);
        for (const std::string& k : kTissues) EXPECT_FLOAT_EQ(scaleOf(k + "Picture"), 0.1f) << k;
        a.world().input().mouseMove(centre("NervousCard"));
        a.frames(2);
        EXPECT_FLOAT_EQ(scaleOf("NervousPicture"), 1.3f);
        EXPECT_FLOAT_EQ(scaleOf("XylemPicture"), 0.1f);
        // On to the next card: the first shrinks, the next grows.
        a.world().input().mouseMove(centre("XylemCard"));
        a.frames(2);
        EXPECT_FLOAT_EQ(scaleOf("NervousPicture"), 0.1f);
        EXPECT_FLOAT_EQ(scaleOf("XylemPicture"), 1.3f);
        a.world().input().mouseMove({2.f, 2.f});
        a.frames(2);
        EXPECT_FLOAT_EQ(scaleOf("XylemPicture"), 0.1f);
    }
}

}  // namespace
