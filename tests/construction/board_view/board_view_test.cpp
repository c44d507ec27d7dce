// The task banks' boards at a landscape and a portrait size: every point a task gives or asks for
// shows on the screen, clear of the tool bar and the other bars (no UI control takes a touch on it),
// before and after the screen turns; and touches on the bank's own buttons never draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "construction/task_bank/task_table.h"
#include "construction/workbench/workbench_class6.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "tests/construction/task_bank/bank_fixture.h"

namespace bank_test {
namespace {

using engine::Vector2;
using engine::Vector3;

struct Size {
    int width, height;
};
const Size kSizes[] = {{1280, 720}, {720, 1280}};

std::string sizeName(Size s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The point on the second arm of an angle task, as far from the vertex as the given arm is long.
Vector2 armEnd(const construction::TaskRow& row) {
    int vertex = 0;
    for (const auto& item : row.figure)
        if (item.kind == construction::FigureItem::Kind::Vertex) vertex = item.i;
    const Vector2 v = row.points[static_cast<size_t>(vertex)];
    const Vector2 other = row.points[vertex == 0 ? 1 : 0];
    const Vector2 d = other - v;
    // Turned from the given arm towards the top of the board.
    const float a = -row.angle * 3.14159265f / 180.f;
    return v + Vector2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

std::vector<Vector2> taskPoints(const construction::TaskRow& row) {
    std::vector<Vector2> all = row.points;
    all.insert(all.end(), row.answerPoints.begin(), row.answerPoints.end());
    if (row.rule == construction::TaskRule::AngleAtSecond) all.push_back(armEnd(row));
    return all;
}

const std::vector<construction::TaskRow>& tableOf(int grade) {
    return grade == 6   ? construction::taskTable6()
           : grade == 8 ? construction::taskTable8()
                        : construction::taskTable9();
}

class BoardViewTest : public BankFixture {
  protected:
    void setSize(Size s) {
        world().input().setScreenSize(s.width, s.height);
        h().step(2);
    }

    // Every task's points on screen with room for a marker, and no UI under a marker.
    void expectTasksClear(int grade, Size size) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const float z = grade == 9 ? -1.f : 0.f;
        engine::Ui& ui = engine::Ui::of(world());
        const auto& rows = tableOf(grade);
        for (size_t t = 0; t < rows.size(); ++t) {
            for (Vector2 p : taskPoints(rows[t])) {
                const std::string which = "grade " + std::to_string(grade) + " at " + sizeName(size) +
                                          ", task " + std::to_string(t) + ", point " + p.toString();
                const Vector3 s = cam->worldToScreenPoint({p.x, p.y, z});
                // The largest marker's radius, and a little room for the finger.
                const Vector3 edge = cam->worldToScreenPoint({p.x + 0.25f, p.y, z});
                const float r = std::fabs(edge.x - s.x);
                EXPECT_GE(r, 6.f) << which << ": markers too small to see";
                EXPECT_TRUE(s.x - r >= 0.f && s.x + r <= static_cast<float>(size.width) && s.y - r >= 0.f &&
                            s.y + r <= static_cast<float>(size.height))
                    << which << " is off the screen at " << s.x << ", " << s.y;
                for (int k = 0; k <= 8; ++k) {
                    const float a = static_cast<float>(k) * 3.14159265f / 4.f;
                    const Vector2 at =
                        k == 8 ? Vector2(s.x, s.y) : Vector2(s.x + r * std::cos(a), s.y + r * std::sin(a));
                    const auto hits = ui.raycast(at);
                    EXPECT_TRUE(hits.empty())
                        << which << " lies under "
                        << (hits.empty() || !hits[0].object ? std::string() : hits[0].object->name);
                    if (!hits.empty()) break;
                }
            }
        }
    }
};

TEST_F(BoardViewTest, EveryTaskPointShowsClearOfTheBarsAtBothSizesAndAfterATurn) {
    for (int grade : {6, 8, 9}) {
        for (int first = 0; first < 2; ++first) {
            const Size size = kSizes[first];
            const Size turned = kSizes[1 - first];
            setSize(size);
            Bank bank = openBank(grade);
            ASSERT_NE(bank.object, nullptr);
            h().step(2);
            // The task read, the selection tool chosen: the board as the student answers on it.
            press("QuestionCloseButton");
            press("SelectButton");
            h().step(2);
            expectTasksClear(grade, size);
            const float z = engine::Camera::main()->transform().position().z;
            EXPECT_LT(z, -10.f) << "grade " << grade << " at " << sizeName(size) << ": pulled back";
            setSize(turned);
            expectTasksClear(grade, turned);
        }
    }
}

// Grade 8's info button stands on the screen, clear of the bars and away from every figure a
// task draws or asks for, where it cannot pass for a point of the construction.
TEST_F(BoardViewTest, InfoButtonStandsAwayFromTheFigures) {
    for (Size size : kSizes) {
        setSize(size);
        openBank(8);
        h().step(2);
        press("QuestionCloseButton");
        engine::GameObject* info = findAny("InfoButton");
        ASSERT_NE(info, nullptr);
        const Vector3 at = info->transform().position();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& row : construction::taskTable8())
            for (Vector2 p : taskPoints(row)) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        const float r = 0.25f + info->transform().lossyScale().x / 2.f;
        EXPECT_TRUE(at.x + r < minX || at.x - r > maxX || at.y + r < minY || at.y - r > maxY)
            << sizeName(size) << ": the info button at " << at.toString() << " stands among the figures";
        const Vector3 s = engine::Camera::main()->worldToScreenPoint(at);
        EXPECT_TRUE(s.x > 0 && s.x < static_cast<float>(size.width) && s.y > 0 &&
                    s.y < static_cast<float>(size.height))
            << sizeName(size);
        EXPECT_TRUE(engine::Ui::of(world()).raycast({s.x, s.y}).empty()) << sizeName(size);
    }
}

// With no tool chosen one finger pans the board; from the fitted view the camera follows the
// finger at once, with no jump to the edge of its range.
TEST_F(BoardViewTest, FirstPanFollowsTheFinger) {
    for (int grade : {6, 8, 9}) {
        for (Size size : kSizes) {
            setSize(size);
            openBank(grade);
            h().step(2);
            press("QuestionCloseButton");
            engine::Transform& cam = engine::Camera::main()->transform();
            const Vector3 before = cam.position();
            const Vector2 from(static_cast<float>(size.width) / 2.f, static_cast<float>(size.height) / 2.f);
            const Vector2 to = from + Vector2(64, -32);
            h().touchDown(0, from);
            h().step();
            h().touchMove(0, to);
            h().step();
            h().touchUp(0, to);
            h().step(2);
            const Vector3 after = cam.position();
            const std::string which = "grade " + std::to_string(grade) + " at " + sizeName(size);
            EXPECT_NEAR(after.x - before.x, -64.f / static_cast<float>(size.width) * 20.f, 1e-3f) << which;
            EXPECT_NEAR(after.y - before.y, 32.f / static_cast<float>(size.height) * 20.f, 1e-3f) << which;
            EXPECT_FLOAT_EQ(after.z, before.z) << which;
        }
    }
}

// The stray marker: the selection tool, chosen, shows nothing until a finger puts its marker down;
// tapping Check then lifts no finger on the board, so the marker stays unseen and nothing is
// selected.
TEST_F(BoardViewTest, CheckWhileSelectIsArmedSelectsNothing) {
    using Manager = Class6::Construction::ConstructionToolsManager;
    for (Size size : kSizes) {
        setSize(size);
        Bank bank = openBank(6);
        ASSERT_NE(bank.object, nullptr);
        h().step(2);
        press("QuestionCloseButton");
        // A snap point under the middle of the board, where the waiting marker would show.
        Manager::points[0].push_back({0, 0});
        press("SelectButton");
        ASSERT_FALSE(Manager::Instance()->steps().empty());
        auto markerShown = [] {
            engine::GameObject& marker = *Manager::Instance()->steps().back();
            bool any = false;
            for (auto* r : marker.getComponentsInChildren<engine::Renderer>()) any = any || r->enabled();
            return any;
        };
        ASSERT_EQ(Manager::Instance()->steps().back()->name, "SELPOINT");
        EXPECT_FALSE(markerShown()) << sizeName(size) << ": the waiting marker shows";
        for (int i = 0; i < 3; ++i) {
            press("CheckButton");
            h().step(3);
        }
        EXPECT_TRUE(Manager::points[1].empty()) << sizeName(size);
        EXPECT_FALSE(markerShown()) << sizeName(size);
        EXPECT_TRUE(Manager::Instance()->_CreatorPoint()->createSelPoint());
        EXPECT_TRUE(shown("LessPanel")) << "the check counted no points";
        // On the board the marker follows the finger and takes the point.
        selectByTouch(bank, {{0.1f, 0.1f}});
        ASSERT_EQ(Manager::points[1].size(), 1u);
        EXPECT_TRUE(markerShown());
    }
}

}  // namespace
}  // namespace bank_test
