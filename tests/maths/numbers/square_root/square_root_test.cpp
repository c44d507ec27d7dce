/*
 * Plays the square-root lesson the way a pupil would and checks what it prints, judges and
 * reports. The fixture opens a scene, waits for the nine digit cubes and then overwrites the drawn
 * root, so that the long division runs on known numbers. A tapped cube counts as the first digit
 * until the dividend it leaves is not negative, and as the second digit from then on. CheckButton
 * compares the resulting product with that dividend. Expectations mostly read the names of the
 * objects under each holder, which spell the printed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/square_root/register_square_root.h"
#include "maths/numbers/square_root/square_root.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::SquareClass8::SquareManager;

class SquareRoot : public ::testing::Test {
  protected:
    // Registration and the chapter come before any scene is opened. A fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        registerSquareRoot(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/squares_and_square_roots"));
        a.stubScenes({"MainHomeMenu"});
    }
    // The root is set after the two frames in which the scene builds itself. The division then
    // works on the given root, while the square already printed under Line belongs to the drawn
    // one, so tests using this helper look at the dividend and the product instead.
    void openPlain(int root = 41) {
        ASSERT_TRUE(a.open("SquaresAndSquareRootsPlain"));
        m = a.object("SquareManager")->getComponent<SquareManager>();
        ASSERT_NE(m, nullptr);
        a.frames(2);
        ASSERT_EQ(m->Numbers.size(), 9u);
        m->squareRoot = root;
    }
    // The world position is projected through the main camera, so the tap has to hit the object on
    // the screen. The pointer moves to the same point first, to keep mouse and tap in agreement.
    void tap(engine::GameObject& o) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    // Numbers is zero-based: digit 4 taps Numbers[3]. The digit must be 1 to 9, as there is no
    // cube for 0.
    void choose(int digit) { tap(*m->Numbers[static_cast<size_t>(digit - 1)]); }
    // Goes straight to the Button component, so the button's place on the screen plays no part.
    // The frames afterwards let the effects of the press happen before a test looks.
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    std::string verdict() { return a.object("ResultText")->getComponent<engine::Text>()->text; }
    // The printed numbers directly under an object, by their holders' names.
    std::vector<std::string> printed(engine::GameObject* parent) {
        // Children waiting to be destroyed are skipped, so a number that was just replaced is not
        // counted beside its successor. A child with a Renderer of its own is not a number's
        // holder. The order of the children is kept, and a null parent gives an empty list.
        std::vector<std::string> names;
        if (!parent) return names;
        for (engine::GameObject* c : parent->children())
            if (!c->destroyPending() && c->getComponent<engine::Renderer>() == nullptr)
                names.push_back(c->name);
        return names;
    }

    kit_test::ActivityHarness a;
    // Belongs to the open scene, so openPlain looks it up again after every load.
    SquareManager* m = nullptr;
};

TEST_F(SquareRoot, RootsAvoidTensAndTheSquareIsPrintedAboveTheLine) {
    // The root is drawn at random on each load, hence the repeated openings.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(a.open("SquaresAndSquareRootsPlain"));
        a.frames(2);
        auto* mgr = a.object("SquareManager")->getComponent<SquareManager>();
        const int r = mgr->squareRoot;
        ASSERT_GE(r, 41);
        ASSERT_LE(r, 94);
        ASSERT_NE(r % 10, 0) << r;
        // The limits give 41 * 41 = 1681 and 94 * 94 = 8836, so every square has four digits,
        // which makes two periods.
        ASSERT_EQ(printed(a.object("Line")), std::vector<std::string>{std::to_string(r * r)});
    }
}

TEST_F(SquareRoot, TheFirstDigitSetsTheDividendAndDecidesStepTwo) {
    // The dividend is (16 - digit * digit) * 100 + 81. Digit 3 leaves 7 and gives 781, digit 4
    // leaves 0 and gives 81, digit 5 leaves -9 and gives -819. Only a negative result keeps the
    // lesson on the first step.
    struct Case {
        int digit;
        int dividend;
        bool stepTwo;
    };
    // 1681: the first period 16, the second 81.
    for (const Case& c : {Case{3, 781, true}, Case{4, 81, true}, Case{5, -819, false}}) {
        SCOPED_TRACE(c.digit);
        openPlain(41);
        choose(c.digit);
        EXPECT_EQ(m->finalNum, c.dividend);
        EXPECT_EQ(m->steps, c.stepTwo);
        EXPECT_EQ(m->firstNum, c.digit);
        // The second line holds the dividend first and then twice the digit, the start of the next
        // divisor.
        EXPECT_EQ(printed(m->Line2.get()),
                  (std::vector<std::string>{std::to_string(c.dividend), std::to_string(2 * c.digit)}));
        EXPECT_EQ(printed(m->AnswerPlace.get()), std::vector<std::string>{std::to_string(c.digit)});
        EXPECT_EQ(printed(m->requiredPlace.get()), std::vector<std::string>{std::to_string(c.digit)});
        ASSERT_EQ(m->Table.size(), 10u);
        // Table[i] holds the digit times i + 1, so the tenth entry is ten times the digit.
        EXPECT_EQ(printed(m->Table[9].get()), std::vector<std::string>{std::to_string(10 * c.digit)});
    }
}

TEST_F(SquareRoot, ATooLargeFirstDigitIsReplacedWholeByTheRightOne) {
    openPlain(41);
    // 5 * 5 is more than 16, so steps stays false and the next tap is again read as a first digit.
    choose(5);
    // Kept only to be compared with the new line's address, never to be read through.
    engine::GameObject* firstLine2 = m->Line2.get();
    choose(4);
    a.frames();
    EXPECT_TRUE(m->steps);
    EXPECT_NE(m->Line2.get(), firstLine2);
    int secondLines = 0;
    // A second line is a sibling of Line whose name starts with LineTemplate; rfind from position
    // 0 is a prefix test. Finding two would mean that the line of the rejected 5 had stayed.
    for (engine::GameObject* c : m->Line->parent()->children())
        if (c->name.rfind("LineTemplate", 0) == 0 && !c->destroyPending()) ++secondLines;
    EXPECT_EQ(secondLines, 1);
    EXPECT_EQ(printed(m->AnswerPlace.get()), std::vector<std::string>{"4"});
}

TEST_F(SquareRoot, TheRightSecondDigitPassesAndAnotherAfterACheckRedrawsTheProduct) {
    // The journal entry below is expected to carry this shell's grade, 8.
    a.addShell(8, "80416", "Squares and Square Roots");
    openPlain(41);
    choose(4);
    choose(1);
    EXPECT_EQ(printed(m->AnswerPlace.get()), std::vector<std::string>{"41"});
    // The second digit is also annexed to the doubled first one: 8 and 1 make the divisor 81.
    EXPECT_EQ(printed(m->divider.get()), std::vector<std::string>{"1"});
    EXPECT_EQ(printed(m->Table[1].get()), std::vector<std::string>{"162"}) << "the table of 81";
    press("CheckButton");
    EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
    EXPECT_EQ(verdict(), "Nice Job !!");
    // The product, 81 * 1 = 81, is added as the third number by the check and equals the dividend.
    EXPECT_EQ(printed(m->Line2.get()), (std::vector<std::string>{"81", "8", "81"}));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_EQ(a.journal()[0].grade, 8);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 posts nothing";

    press("CloseResultButton");
    // With steps still true this replaces the second digit and leaves the first, so the root reads
    // 42 and the divisor becomes 82.
    choose(2);
    a.frames();
    EXPECT_EQ(printed(m->Line2.get()), (std::vector<std::string>{"81", "8"})) << "the old product is gone";
    EXPECT_EQ(printed(m->AnswerPlace.get()), std::vector<std::string>{"42"});
    press("CheckButton");
    a.frames();
    EXPECT_EQ(verdict(), "OOps !! Try Again !!");
    // 82 * 2 = 164 is not the dividend 81, so the check fails.
    EXPECT_EQ(printed(m->Line2.get()), (std::vector<std::string>{"81", "8", "164"}));
    press("CheckButton");
    a.frames();
    EXPECT_EQ(printed(m->Line2.get()), (std::vector<std::string>{"81", "8", "164"}))
        << "one product at a time";
    EXPECT_EQ(a.journal().size(), 3u) << "a report at every check";
}

TEST_F(SquareRoot, ChecksBeforeEitherStepAndASmallFirstDigitFail) {
    openPlain(41);
    press("CheckButton");
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf()) << "no second line yet: nothing happens";
    EXPECT_TRUE(a.journal().empty());

    choose(4);
    press("CheckButton");
    EXPECT_EQ(verdict(), "OOps !! Try Again !!") << "the dividend against a product of 0";

    openPlain(41);
    choose(3);
    // After a first digit of 3 the dividend is 781, but the largest product within reach is 69 * 9
    // = 621. No second digit can therefore succeed.
    for (int b = 1; b <= 9; ++b) {
        choose(b);
        press("CheckButton");
        EXPECT_EQ(verdict(), "OOps !! Try Again !!") << b;
    }
}

TEST_F(SquareRoot, OnlyTheNineCubesReactAndTheChosenOneIsMarked) {
    openPlain(41);
    choose(4);
    ASSERT_EQ(m->Table.size(), 10u);
    const int before = m->firstNum;
    // Neither a table entry nor the answer's holder is a digit cube, so these taps must leave the
    // first digit as it was.
    tap(*m->Table[2]);
    tap(*m->AnswerPlace);
    EXPECT_EQ(m->firstNum, before);
    EXPECT_EQ(m->Table[0]->tag, "Untagged");
    auto* chosen = m->Numbers[3]->getComponent<Class8::SquareNumber>();
    auto* other = m->Numbers[0]->getComponent<Class8::SquareNumber>();
    EXPECT_TRUE(chosen->isSelect);
    EXPECT_FALSE(other->isSelect);
    EXPECT_EQ(m->Numbers[3]->getComponent<engine::Renderer>()->sharedMaterial(), m->selectedColor);
    // Choosing another cube has to give the previous one its own material back, so that one cube
    // at a time looks chosen.
    choose(1);
    EXPECT_NE(m->Numbers[3]->getComponent<engine::Renderer>()->sharedMaterial(), m->selectedColor);
    EXPECT_EQ(m->Numbers[3]->getComponent<engine::Renderer>()->sharedMaterial(), chosen->material);
}

TEST_F(SquareRoot, TheArVersionBuildsOnceTheTargetIsFound) {
    ASSERT_TRUE(a.open("SquaresAndSquareRootsAR"));
    auto* mgr = a.object("SquareManager")->getComponent<SquareManager>();
    // A whole second without the target shows that building waits for the find and not for time to
    // pass.
    a.seconds(1.f);
    EXPECT_TRUE(mgr->Numbers.empty());
    EXPECT_EQ(mgr->AnswerPlace.get(), nullptr);
    EXPECT_TRUE(a.object("ScanHint")->activeSelf()) << "the hint asks for the target";
    a.findTarget("squares_and_square_roots");
    a.frames(3);
    EXPECT_EQ(mgr->Numbers.size(), 9u);
    EXPECT_NE(mgr->AnswerPlace.get(), nullptr);
    EXPECT_FALSE(a.object("ScanHint")->activeSelf()) << "found: the hint goes";
    a.loseTarget("squares_and_square_roots");
    a.frames(3);
    EXPECT_TRUE(a.object("ScanHint")->activeSelf()) << "lost: the hint asks again";
    a.findTarget("squares_and_square_roots");
    a.frames(3);
    EXPECT_FALSE(a.object("ScanHint")->activeSelf());
}

TEST_F(SquareRoot, RestartReloadsThatVersionAndTheTutorialSwapsThePanels) {
    openPlain(41);
    press("TutorialButton");
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(a.object("ButtonPanel")->activeSelf());
    press("CloseTutorialButton");
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    EXPECT_TRUE(a.object("ButtonPanel")->activeSelf());
    press("RestartButton");
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "SquaresAndSquareRootsPlain");
    // A reload makes a new component. The old pointer is only compared here, not followed.
    EXPECT_NE(a.object("SquareManager")->getComponent<SquareManager>(), m);
}

TEST_F(SquareRoot, TheLearnStepsShowTheirTextsAndObjects) {
    ASSERT_TRUE(a.open("SquaresAndSquareRootsLearn"));
    auto* learn = a.object("Learn")->getComponent<Class8::SquareLearn>();
    const std::vector<std::string> texts = {
        "Group the digits in pairs, starting with the digit in the units place. Each pair and the remaining "
        "digit (if any) is called a period. ",
        "Think of the largest number whose square is equal to or just less than the first period. Take this "
        "number as the divisor and also as the quotient. ",
        "Subtract the product of the divisor and the quotient from the first period and bring down the next "
        "period to the right of the remainder. This becomes the new dividend. ",
        "Now, the new divisor is obtained by taking two times the quotient and annexing with it a suitable "
        "digit which is also taken as the next digit of the quotient, chosen in such a way that the product "
        "of "
        "the new divisor and this digit is equal to or just less than the new dividend.",
        "Repeat steps (II), (III) and (IV) till all the periods have been taken up. Now, the quotient so "
        "obtained is the required square root of the given number."};
    for (int i = 1; i <= 5; ++i) {
        press("StepButton" + std::to_string(i));
        EXPECT_EQ(a.object("StepsText")->getComponent<engine::Text>()->text,
                  texts[static_cast<size_t>(i - 1)]);
        // Step0 is on at none of the five steps, so every button must switch it off as well as the
        // other steps' objects.
        for (int k = 0; k <= 5; ++k) EXPECT_EQ(a.object("Step" + std::to_string(k))->activeSelf(), k == i);
    }
    learn->Step(9);  // no such step: the text stays and an error names the field
    EXPECT_EQ(a.object("StepsText")->getComponent<engine::Text>()->text, texts[4]);
    EXPECT_TRUE(a.harness().log().contains("field steps has no object 9"));
}

}  // namespace
