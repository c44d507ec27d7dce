/*
 * Plays the number ordering game and its learn scene through a harness that loads scenes, presses
 * buttons, drags objects and steps frames, then reads the components that result. A game test runs
 * in a fixed order: load the scene, press the panel button so that pieces and slots exist, drop
 * pieces, check. The helpers that take an index work after startGame(). Tests compare the panel
 * text, what the slots hold and the journal of verdicts. A scene load brings a new game component,
 * so tests that reload look it up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/number_order/number_order.h"
#include "maths/numbers/number_order/register_number_order.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class6::AscendingDescending;
using Class6::AscendingDescendingLearn;
using Class6::NumberContainer;
using Class6::selectNumbers;

constexpr const char* kGame = "KnowingOurNumbersGame";

// On a piece this is the value it carries, on a slot the value the slot expects. The component is
// used unchecked, so the object must have a NumberContainer.
int numberOf(const engine::GameObject& o) {
    return o.getComponent<NumberContainer>()->number;
}
// The value of the piece lying on a slot, or -1 while the slot is empty. Drawn numbers run from 0
// to 99, so an empty slot cannot be mistaken for one holding 0.
int onSlot(const engine::GameObject& slot) {
    return slot.getComponent<NumberContainer>()->correct_no;
}

// Public, so a table's arrangements can drive it.
class NumberOrder : public ::testing::Test {
  public:
    void SetUp() override {
        registerNumberOrder(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/knowing_our_numbers"));
        a.stubScenes({"MainHomeMenu"});
        open();
    }
    // Also called in mid-test for a fresh round, after which m points into the newly loaded scene.
    // A failed assertion here leaves this helper alone: a test body that called it carries on.
    void open() {
        ASSERT_TRUE(a.open(kGame));
        a.frames(2);
        m = a.object("AscendingDescending")->getComponent<AscendingDescending>();
        ASSERT_NE(m, nullptr);
    }
    // Starts the game and names each piece P<i> and each slot S<i>, so the harness can drag them.
    void startGame() {
        // With restart unset the panel button starts the game; once a check has set it, the same
        // button reloads the scene. The pieces appear after this press, so naming them has to wait
        // for the frames.
        numbers_test::pressButton(a, "ResultButton");
        a.frames(2);
        ASSERT_FALSE(m->numberContainer.empty());
        for (size_t i = 0; i < m->numberContainer.size(); ++i)
            m->numberContainer[i]->name = "P" + std::to_string(i);
        for (size_t i = 0; i < m->cubeContainer.size(); ++i)
            m->cubeContainer[i]->name = "S" + std::to_string(i);
    }
    engine::GameObject& piece(size_t i) { return *m->numberContainer[i]; }
    engine::GameObject& slot(size_t i) { return *m->cubeContainer[i]; }
    selectNumbers& drag(size_t i) { return *piece(i).getComponent<selectNumbers>(); }
    // Drags piece i in front of slot j (or to `to`), then lets a physics step find it again.
    void drop(size_t i, const engine::Vector3& to) {
        a.dragObjectTo("P" + std::to_string(i), to);
        a.frames(2);
    }
    // Takes x and y from the slot but the depth from the piece: one unit before its home z. Slots
    // have a greater z than pieces, so the released piece hangs in front of the slot. A home z of
    // 0 gives -1.
    void dropOnSlot(size_t i, size_t j) {
        const engine::Vector3 s = slot(j).transform().position();
        drop(i, engine::Vector3(s.x, s.y, drag(i).initpos.z - 1.f));
    }
    // Each piece onto a slot expecting its value (equal values take the next free such slot).
    void placeAllRight() {
        // Keeps equal numbers apart. With pieces 7, 3, 7 and slots 3, 7, 7, piece 0 goes to slot
        // 1, piece 1 to slot 0, and piece 2 passes the taken slot 1 for slot 2. Otherwise piece 2
        // would land on an occupied slot and be sent home.
        std::vector<bool> taken(m->cubeContainer.size(), false);
        for (size_t i = 0; i < m->numberContainer.size(); ++i)
            for (size_t j = 0; j < m->cubeContainer.size(); ++j)
                if (!taken[j] && numberOf(slot(j)) == numberOf(piece(i))) {
                    taken[j] = true;
                    dropOnSlot(i, j);
                    break;
                }
    }
    // Verdicts that started a post (the poster's first of the scene).
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : a.journal())
            if (e.gameId == "60411" && e.won == won && e.posted) ++n;
        return n;
    }
    // Counts verdicts whether or not they were posted, so a higher number here than from
    // journaled() shows a repeat that was held back.
    int verdictCalls() {
        int n = 0;
        for (const auto& e : a.journal())
            if (e.gameId == "60411") ++n;
        return n;
    }
    std::string panel() { return numbers::panelText(m->resultPanel.get()); }

    kit_test::ActivityHarness a;
    AscendingDescending* m = nullptr;
};

// Without pieces a check must change nothing. restart in particular has to stay false, or the
// panel button would reload the scene instead of starting the game.
TEST_F(NumberOrder, TheQuestionComesFirstAndACheckBeforeThePiecesDoesNothing) {
    const std::string asked = m->n == 0 ? "Sorting these elements into ascending order"
                                        : "Sorting these elements into descending order";
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_EQ(panel(), asked);
    EXPECT_EQ(m->questionText->text, asked);
    EXPECT_TRUE(m->numberContainer.empty());
    EXPECT_FALSE(AscendingDescending::isPlayable);
    m->check();
    EXPECT_FALSE(m->restart);
    EXPECT_EQ(panel(), asked);
    EXPECT_EQ(verdictCalls(), 0) << "no verdict on a game not yet played";
    EXPECT_EQ(numbers_test::logCount(a, "generate"), 0);
}

TEST_F(NumberOrder, ThePanelButtonLaysOutPiecesAndSlotsInTheAskedOrder) {
    bool orders[2] = {};
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        if (run > 0) {
            // restart makes hiding the panel reload the scene, so setting it by hand gives a new
            // round without playing the last one to its end. m has to be fetched again after the
            // load.
            m->restart = true;
            m->hideResultPanel();
            a.frames(2);
            m = a.object("AscendingDescending")->getComponent<AscendingDescending>();
        }
        startGame();
        orders[m->n] = true;
        EXPECT_EQ(numbers_test::logCount(a, "generate"), run + 1);
        EXPECT_TRUE(AscendingDescending::isPlayable);
        EXPECT_FALSE(m->resultPanel->activeSelf());
        const size_t count = m->numberContainer.size();
        EXPECT_GE(count, 5u);
        EXPECT_LE(count, 7u);
        ASSERT_EQ(m->cubeContainer.size(), count);
        std::vector<int> drawn;
        for (size_t i = 0; i < count; ++i) {
            engine::GameObject& p = piece(i);
            const int v = numberOf(p);
            drawn.push_back(v);
            EXPECT_GE(v, 0);
            EXPECT_LT(v, 100);
            auto* box = p.getComponent<engine::BoxCollider>();
            // In local units the wide box runs from -0.35 - 0.85 = -1.2 to -0.35 + 0.85 = 0.5, the
            // narrow one from -0.5 to 0.5. Both end at 0.5, so a second digit widens the box
            // towards lower x.
            EXPECT_EQ(box->size,
                      v >= 10 ? engine::Vector3(1.7f, 1.7f, 1.f) : engine::Vector3(1.f, 1.7f, 1.f));
            EXPECT_EQ(box->center, v >= 10 ? engine::Vector3(-0.35f, 0.f, 0.f) : engine::Vector3());
            // On a piece the tag Player marks two digits; on a slot the same tag marks that it is
            // occupied.
            EXPECT_EQ(p.tag == "Player", v >= 10);
            EXPECT_EQ(p.childCount(), v >= 10 ? 2u : 1u) << "one digit model per digit";
            EXPECT_EQ(p.getComponent<engine::Renderer>()->material().color, engine::Color::black());
            EXPECT_EQ(p.getComponent<engine::MeshFilter>()->mesh().vertices.size(), 0u);
            EXPECT_NEAR(p.transform().position().x - piece(0).transform().position().x, 3.f * i, 1e-4f);
            EXPECT_EQ(slot(i).tag, "Cube");
            EXPECT_EQ(onSlot(slot(i)), -1);
            EXPECT_NEAR(slot(i).transform().localScale.x, 2.7f, 1e-5f);
            EXPECT_GT(slot(i).transform().position().z, p.transform().position().z) << "slots stand behind";
        }
        // Duplicates stay, so slots and drawn numbers match one for one: 40, 7, 40 gives 7, 40, 40
        // when ascending and 40, 40, 7 when descending.
        std::vector<int> expected = drawn;
        std::sort(expected.begin(), expected.end());
        if (m->n == 1) std::reverse(expected.begin(), expected.end());
        for (size_t j = 0; j < count; ++j) EXPECT_EQ(numberOf(slot(j)), expected[j]) << "slot " << j;
        EXPECT_EQ(m->sortList, expected);
    }
    EXPECT_TRUE(orders[0] && orders[1]) << "both orders are asked";
}

TEST_F(NumberOrder, EveryPieceOnItsSlotWinsOnceAndThePanelButtonThenReloads) {
    startGame();
    placeAllRight();
    for (size_t j = 0; j < m->cubeContainer.size(); ++j) {
        EXPECT_EQ(onSlot(slot(j)), numberOf(slot(j))) << "slot " << j;
        EXPECT_EQ(slot(j).tag, "Player");
    }
    for (size_t i = 0; i < m->numberContainer.size(); ++i) {
        const engine::Vector3 p = piece(i).transform().position();
        // Goes through depends, the slot the piece lies on, because with equal numbers the index
        // alone does not tell which one it took. The piece was released at home z - 1 and must
        // have been moved to home z + 0.1.
        const engine::Vector3 s = drag(i).depends->transform().position();
        EXPECT_NEAR(p.x, s.x + 0.5f, 1e-4f);
        EXPECT_NEAR(p.y, s.y, 1e-4f);
        EXPECT_NEAR(p.z, drag(i).initpos.z + 0.1f, 1e-4f);
    }
    numbers_test::pressButton(a, "CheckButton");
    a.frames(1);
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_EQ(panel(), "Well Done");
    EXPECT_EQ(journaled(true), 1);
    m->ShowQuestion();
    EXPECT_TRUE(m->resultPanel->activeSelf()) << "the question stays away after a check";
    // A recount after the verdict reaches the poster, which reports only the first.
    dropOnSlot(0, m->cubeContainer.size() - 1);
    m->check();
    EXPECT_EQ(verdictCalls(), 2);
    // The two counts are summed because the recount may win or lose, depending on the numbers
    // drawn.
    EXPECT_EQ(journaled(true) + journaled(false), 1);

    numbers_test::pressButton(a, "ResultButton");
    a.frames(3);
    EXPECT_EQ(a.activeScene(), kGame);
    // The values below are those of a component just loaded, apart from isPlayable, which is
    // static and so keeps its value from the round before.
    m = a.object("AscendingDescending")->getComponent<AscendingDescending>();
    EXPECT_TRUE(m->isStart);
    EXPECT_FALSE(m->restart);
    EXPECT_TRUE(m->numberContainer.empty());
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_TRUE(AscendingDescending::isPlayable) << "the flag outlives the reload";
}

TEST_F(NumberOrder, EqualNumbersAndAZeroCountOnlyByValue) {
    startGame();
    // Pieces 0 and 1 hold 7; piece 2 holds 0 and piece 3 holds 8, on slots expecting 7, 7, 0, 8.
    const int values[] = {7, 7, 0, 8};
    for (size_t i = 0; i < 4; ++i) {
        // Slots are rewritten together with the pieces, so this layout need not follow the asked
        // order: the verdict turns on what a slot expects against what lies on it. The indices are
        // in range because a round has at least five pieces.
        piece(i).getComponent<NumberContainer>()->number = values[i];
        slot(i).getComponent<NumberContainer>()->number = values[i];
    }
    for (size_t i = 4; i < m->numberContainer.size(); ++i)
        slot(i).getComponent<NumberContainer>()->number = numberOf(piece(i));
    // After these drops the first four slots expect 7, 7, 0, 8 and hold 7, 7, -1, 8. The third
    // pair differs, so the layout loses although the missing number is 0.
    dropOnSlot(0, 1);
    dropOnSlot(1, 0);
    dropOnSlot(3, 3);
    for (size_t i = 4; i < m->numberContainer.size(); ++i) dropOnSlot(i, i);
    m->check();
    EXPECT_EQ(panel(), "Oops !! Try Again...") << "the slot of 0 is empty, and empty never counts";
    EXPECT_EQ(journaled(false), 1);
    // check() leaves restart set, which would make the panel button reload. Clearing it puts the
    // round back in its unjudged state before the last piece is placed.
    m->restart = false;
    dropOnSlot(2, 2);
    EXPECT_EQ(onSlot(slot(2)), 0);
    m->check();
    EXPECT_EQ(panel(), "Well Done") << "the twins swapped still count";
}

TEST_F(NumberOrder, LosingLayouts) {
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas fit because they capture nothing; they reach
        // the game through the fixture argument.
        void (*arrange)(NumberOrder&);
    };
    const Case cases[] = {
        {"nothing placed", [](NumberOrder&) {}},
        {"all but the last placed",
         [](NumberOrder& t) {
             t.placeAllRight();
             t.drag(t.m->numberContainer.size() - 1).freeSlot();
         }},
        {"all placed, then reset",
         [](NumberOrder& t) {
             t.placeAllRight();
             // A reset has to undo both sides: slots return to -1 and the tag Cube, pieces to
             // initpos. If the slots kept their values, the check below would still find a full
             // row.
             t.m->resetNumberPosition();
             for (size_t j = 0; j < t.m->cubeContainer.size(); ++j) {
                 EXPECT_EQ(onSlot(t.slot(j)), -1);
                 EXPECT_EQ(t.slot(j).tag, "Cube");
             }
             for (size_t i = 0; i < t.m->numberContainer.size(); ++i)
                 EXPECT_EQ(t.piece(i).transform().position(), t.drag(i).initpos);
         }},
        {"the smallest and the largest swapped",
         [](NumberOrder& t) {
             const size_t last = t.m->cubeContainer.size() - 1;
             // Distinct ends, so the swap is a real fault.
             t.slot(0).getComponent<NumberContainer>()->number = 3;
             t.slot(last).getComponent<NumberContainer>()->number = 95;
             t.piece(0).getComponent<NumberContainer>()->number = 95;
             t.piece(1).getComponent<NumberContainer>()->number = 3;
             t.dropOnSlot(0, 0);
             t.dropOnSlot(1, last);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        startGame();
        c.arrange(*this);
        // The journal outlives open(), so the loss is counted from here. None of the cases may
        // win, so the winning count stays 0 through the whole loop.
        const int before = journaled(false);
        m->check();
        EXPECT_EQ(panel(), "Oops !! Try Again...");
        EXPECT_TRUE(m->restart);
        EXPECT_EQ(journaled(false), before + 1);
        EXPECT_EQ(journaled(true), 0);
    }
}

// A drop on a free slot stores the piece's number there and points depends at the slot. A drop on
// a slot held by another piece, or away from the slots, returns the piece to initpos with its
// depends left null.
TEST_F(NumberOrder, DropsFreeMoveAndRefuse) {
    startGame();
    const size_t last = m->cubeContainer.size() - 1;
    dropOnSlot(0, 0);
    ASSERT_EQ(drag(0).depends.get(), &slot(0));
    EXPECT_EQ(onSlot(slot(0)), numberOf(piece(0)));

    // Moved to another slot: the first is free at once.
    dropOnSlot(0, 1);
    EXPECT_EQ(onSlot(slot(0)), -1);
    EXPECT_EQ(slot(0).tag, "Cube");
    EXPECT_EQ(drag(0).depends.get(), &slot(1));

    // An occupied slot, or nothing at all, sends the piece home.
    dropOnSlot(1, 1);
    EXPECT_EQ(piece(1).transform().position(), drag(1).initpos);
    EXPECT_EQ(drag(1).depends.get(), nullptr);
    EXPECT_EQ(onSlot(slot(1)), numberOf(piece(0)));
    drop(2, engine::Vector3(slot(last).transform().position().x, 6.f, drag(2).initpos.z - 1.f));
    EXPECT_EQ(piece(2).transform().position(), drag(2).initpos);
    EXPECT_FALSE(drag(2).isDrag);
}

TEST_F(NumberOrder, WhileTheQuestionShowsAPieceCannotBeTaken) {
    startGame();
    dropOnSlot(0, 0);
    // ShowQuestion() works as a toggle: this call shows the panel and clears isPlayable, the next
    // one hides it and sets the flag again. In between, a press must not empty the slot, or it
    // would read -1 with the piece still lying on it.
    m->ShowQuestion();
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_FALSE(AscendingDescending::isPlayable);
    const engine::Vector3 on = piece(0).transform().position();
    dropOnSlot(0, 1);
    EXPECT_EQ(piece(0).transform().position(), on);
    EXPECT_EQ(onSlot(slot(0)), numberOf(piece(0))) << "a refused press frees nothing";
    m->ShowQuestion();
    EXPECT_TRUE(AscendingDescending::isPlayable);
    dropOnSlot(0, 1);
    EXPECT_EQ(drag(0).depends.get(), &slot(1));

    m->Tutorial();
    EXPECT_TRUE(m->tutorialPanel->activeSelf());
    EXPECT_FALSE(m->Buttons->activeSelf());
    m->closeTutorial();
    EXPECT_FALSE(m->tutorialPanel->activeSelf());
    EXPECT_TRUE(m->Buttons->activeSelf());
    EXPECT_FALSE(m->resultPanel->activeSelf()) << "the question returns only before the pieces exist";
}

// No pieces exist yet, so closing the tutorial must bring the question panel back; without it the
// player could not start the game.
TEST_F(NumberOrder, TheTutorialBeforeTheGameGivesTheQuestionBack) {
    numbers_test::pressButton(a, "TutorialButton");
    a.frames(1);
    EXPECT_FALSE(m->resultPanel->activeSelf());
    numbers_test::pressButton(a, "TutorialCloseButton");
    a.frames(1);
    EXPECT_TRUE(m->resultPanel->activeSelf());
    EXPECT_TRUE(m->isStart);
}

class NumberOrderLearn : public ::testing::Test {
  protected:
    void SetUp() override {
        registerNumberOrder(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/knowing_our_numbers"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("KnowingOurNumbersLearn"));
        a.frames(2);
        l = a.object("LearnRow")->getComponent<AscendingDescendingLearn>();
        ASSERT_NE(l, nullptr);
    }
    // The numbers of the row's pieces, left to right.
    std::vector<int> row() {
        std::vector<std::pair<float, int>> at;
        // Reads the order from x, so it does not depend on the order of the children. Pairs
        // compare by x first: children at x 5, 1, 3 with numbers 9, 4, 6 come out as 4, 6, 9.
        for (size_t i = 0; i < l->gameObject().childCount(); ++i) {
            engine::GameObject& p = l->gameObject().child(i);
            at.emplace_back(p.transform().position().x, numberOf(p));
        }
        std::sort(at.begin(), at.end());
        std::vector<int> values;
        for (const auto& [x, v] : at) values.push_back(v);
        return values;
    }

    kit_test::ActivityHarness a;
    AscendingDescendingLearn* l = nullptr;
};

TEST_F(NumberOrderLearn, TheDropDownLaysTheRowOutInEitherOrder) {
    const std::string neutral = l->resultPanelText->text;
    EXPECT_GE(l->num, 5);
    EXPECT_LE(l->num, 7);
    const std::vector<int> first = row();
    ASSERT_EQ(first.size(), static_cast<size_t>(l->num));
    for (size_t i = 0; i < l->gameObject().childCount(); ++i)
        EXPECT_EQ(l->gameObject().child(i).getComponent<engine::BoxCollider>()->size,
                  engine::Vector3(1.7f, 1.7f, 1.f));
    std::vector<int> up = first;
    std::sort(up.begin(), up.end());
    std::vector<int> down(up.rbegin(), up.rend());

    l->dropdown->setValue(2);
    a.frames(1);
    EXPECT_EQ(row(), down);
    EXPECT_EQ(
        l->resultPanelText->text,
        " Numbers are said to be in Descending order when they are arranged from the largest to the smallest "
        "number.");
    l->dropdown->setValue(1);
    a.frames(1);
    EXPECT_EQ(row(), up);
    l->dropdown->setValue(0);
    a.frames(1);
    EXPECT_EQ(l->resultPanelText->text, neutral);
    EXPECT_EQ(row(), up) << "the neutral entry leaves the row";

    // A value that stands for no order is logged and otherwise ignored, so the row keeps the
    // ascending order from before.
    l->SortNumbers(5);
    EXPECT_EQ(numbers_test::logCount(a, "Wrong input given, Value (passed): 5"), 1);
    a.frames(1);
    EXPECT_EQ(row(), up);

    // Starting from the descending entry makes the return to entry 0 and the neutral text a real
    // change.
    l->dropdown->setValue(2);
    numbers_test::pressButton(a, "NewNumbersButton");
    a.frames(1);
    EXPECT_EQ(l->dropdown->value(), 0);
    EXPECT_EQ(l->resultPanelText->text, neutral);
    EXPECT_FALSE(l->b);
    EXPECT_EQ(row().size(), static_cast<size_t>(l->num));
    EXPECT_EQ(l->gameObject().childCount(), static_cast<size_t>(l->num)) << "the old row is gone";
}

}  // namespace
