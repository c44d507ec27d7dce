// A task solved the way a student solves it: only the workbench's tools, driven by touches on the
// board, and the points they construct.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using engine::Vector2;

class ByConstruction : public BankFixture {
  protected:
    void SetUp() override {
        BankFixture::SetUp();
        if (HasFatalFailure()) return;
        // Every frame holds a physics step, so the UI guard has judged each finger before the
        // tools see it.
        h().frameTime = 0.04f;
    }

    // One finger along `path` on the board: down, a frame per point, up.
    void drag(const std::vector<Vector2>& path) {
        h().touchDown(0, screenOf(path.front(), -1.f));
        h().step();
        for (size_t i = 1; i < path.size(); ++i) {
            h().touchMove(0, screenOf(path[i], -1.f));
            h().step();
        }
        h().touchUp(0, screenOf(path.back(), -1.f));
        h().step(2);
    }
    void tap(Vector2 at) { drag({at}); }

    // A compass sweep about `centre`, at `reach` from it, from `from` to `to` degrees.
    void sweep(Vector2 centre, float reach, float from, float to) {
        std::vector<Vector2> path;
        for (int i = 0; i <= 6; ++i) {
            const float a = (from + (to - from) * static_cast<float>(i) / 6.f) * 3.14159265f / 180.f;
            path.push_back(centre + Vector2(std::cos(a), std::sin(a)) * reach);
        }
        drag(path);
    }

    static bool has(const std::vector<Vector2>& list, Vector2 p, float e) {
        return std::any_of(list.begin(), list.end(), [&](Vector2 q) { return Vector2::distance(p, q) <= e; });
    }
};

// Grade 9, base BC, base angle B and AB - AC = 4: D on the given ray with BD = 4 is given; the
// perpendicular bisector of DC meets the ray at the apex A. The bisector comes from two arcs of
// one opening (BD, carried to C with the copy circle) and the midpoint of DC.
TEST_F(ByConstruction, TheDifferenceTriangleOfGrade9) {
    Bank bank = openBank(9);
    ASSERT_TRUE(bank.object);
    while (bank.index() < 6) bank.changeQuestion();
    if (shown("QuestionPanel")) press("QuestionCloseButton");
    const Vector2 B(-4, -4), C(4, -4), D(-0.8f, -1.6f), A(4, 2);
    ASSERT_TRUE(has(bank.points(0), D, 1e-3f)) << "the given ray is marked at BD = 4";

    press("CircleButton");
    drag({D, {-2.4f, -2.8f}, B});
    sweep(D, 2.f, 0.f, 90.f);
    press("CopyButton");
    drag({D, {-2.4f, -2.8f}, B});
    drag({D, {1.6f, -2.8f}, C});
    sweep(C, 2.f, 90.f, 180.f);
    const float rise = std::sqrt(16.f - 0.25f * (4.8f * 4.8f + 2.4f * 2.4f));
    const Vector2 crossing = Vector2(1.6f, -2.8f) + Vector2(2.4f, 4.8f).normalized() * rise;
    ASSERT_TRUE(has(bank.points(0), crossing, 0.01f)) << "the two arcs of radius 4 cross";

    press("MidpointButton");
    tap(D);
    tap(C);
    const Vector2 M(1.6f, -2.8f);
    ASSERT_TRUE(has(bank.points(0), M, 0.01f)) << "the midpoint of DC";

    press("LineButton");
    drag({crossing, (crossing + M) * 0.5f, M});
    ASSERT_TRUE(has(bank.points(0), A, 0.01f)) << "the bisector meets the ray at the apex";

    selectByTouch(bank, {A, B, C});
    ASSERT_EQ(bank.points(1).size(), 3u);
    press("CheckButton");
    EXPECT_TRUE(shown("WellDonePanel"));
    EXPECT_FALSE(shown("CheckAgainPanel"));
    h().advance(2.1f);
    EXPECT_EQ(bank.index(), 7);
}

}  // namespace
}  // namespace bank_test
