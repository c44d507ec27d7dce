#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/store/device.h"
#include "kit/drag/drag_handles.h"
#include "kit/drag/drag_text.h"
#include "kit/drag/equations_manager.h"
#include "kit/drag/holder.h"
#include "kit/drag/register_drag.h"
#include "kit/drag/selectbox.h"
#include "tests/kit/kit_fixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The chemical-equations manager as far as the drag handles know it.
class TestEquations : public kit::EquationsManagerBase {
  public:
    static void declare(engine::TypeBuilder<TestEquations>& t) {
        t.field("NextBtn", &TestEquations::NextBtn);
    }
};

class Drag : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerDragComponents(engine::registry());
        engine::registry().add<TestEquations>("Test.Equations");
        // Orthographic size 5 on 1000 x 1000 pixels: 100 pixels a unit, the origin at (500, 500).
        h.world().input().setScreenSize(1000, 1000);
        kit_test::addFixture(h, "Drag", "drag/drag.json");
        ASSERT_TRUE(h.loadScene("Drag"));
        h.step();
    }

    static Vector2 screenOf(Vector3 p) { return {500.f + 100.f * p.x, 500.f + 100.f * p.y}; }
    Vector3 at(const char* name) { return h.find(name)->transform().position(); }
    void press(Vector2 p) {
        h.world().input().mouseMove(p);
        h.world().input().mouseButton(0, true);
        h.step();
    }
    void moveTo(Vector2 p) {
        h.world().input().mouseMove(p);
        h.step();
    }
    void release() {
        h.world().input().mouseButton(0, false);
        h.step();
    }
    // Picks the object up where it stands and drags it by (dx, dy) units of screen.
    void drag(const char* name, float dx, float dy) {
        const Vector2 from = screenOf(at(name));
        press(from);
        moveTo({from.x + 100.f * dx, from.y + 100.f * dy});
    }
    // Picks the piece up, puts it at `where` and lets it go without another drag frame.
    void dropAt(const char* name, Vector3 where) {
        press(screenOf(at(name)));
        h.find(name)->transform().setPosition(where);
        release();
    }
    bool flagged(const char* holderName) {
        return h.find(holderName)->getComponent<Class7::holder>()->issnaped;
    }
    bool gripOn(const char* name) {
        return h.find(name)->child(0).getComponent<engine::Collider>()->enabled();
    }

    GameObject* nextButton() { return h.find("Panel")->findChild("NextButton"); }
    size_t linesSaying(const std::string& text) {
        size_t n = 0;
        for (const auto& line : h.log().lines()) n += line.text == text;
        return n;
    }

    engine::testing::Harness h;
};

void expectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST_F(Drag, EachComponentHoldsItsOwnCoordinateWhileFollowingThePointer) {
    // Every piece is grabbed a quarter unit off its centre, so the grab offset shows too.
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 afterDrag;  // dragged one unit right and one up on the screen
    };
    const Case cases[] = {
        {"Piece", {-3, -3, 0}, {-3, -2, 0}},         // x held
        {"Label", {0.5f, -3, 0}, {1.5f, -2.5f, 0}},  // y held, at its lifted height
        {"Handle8", {3, 3, 0}, {4, 3, 0}},           // y held
        {"Handle9", {3, -3, 0}, {4, -2, -0.5f}},     // z = -0.5
    };
    for (const Case& c : cases) {
        expectNear(at(c.name), c.start, std::string(c.name) + " at rest");
        const Vector2 grab = screenOf(at(c.name)) + Vector2{25.f, -25.f};
        press(grab);
        moveTo(grab + Vector2{100.f, 100.f});
        expectNear(at(c.name), c.afterDrag, c.name);
        moveTo(grab + Vector2{100.f, 100.f});
        expectNear(at(c.name), c.afterDrag, std::string(c.name) + ", a still frame keeps it");
        release();
    }
    // The plain handles stay where they were let go.
    expectNear(at("Handle8"), {4, 3, 0}, "Draggers after release");
    expectNear(at("Handle9"), {4, -2, -0.5f}, "Dragging after release");
}

TEST_F(Drag, SelectboxTakesTheFirstFreeHolderStrictlyWithinOneUnit) {
    struct Case {
        Vector3 drop;
        const char* takenBy;  // null: back to the start
    };
    const Case cases[] = {
        {{-3, 3.99f, 0}, "HolderC"},
        {{-3, 4.0f, 0}, nullptr},
        {{-3, 2.01f, 0}, "HolderC"},
        {{-3, 2.0f, 0}, nullptr},
    };
    for (const Case& c : cases) {
        const int before = engine::vibrationCount();
        dropAt("Piece", c.drop);
        const std::string what = "dropped at y " + std::to_string(c.drop.y);
        if (c.takenBy) {
            expectNear(at("Piece"), at(c.takenBy), what);
            EXPECT_TRUE(flagged(c.takenBy)) << what;
            EXPECT_EQ(engine::vibrationCount(), before + 1) << what;
            EXPECT_TRUE(gripOn("Piece")) << what;
            EXPECT_EQ(h.find("Piece")->getComponent<Class7::selectbox>()->gamo.get(), h.find(c.takenBy));
        } else {
            expectNear(at("Piece"), {-3, -3, 0}, what);
            EXPECT_EQ(engine::vibrationCount(), before) << what << ": no take, no vibration";
            EXPECT_FALSE(h.find("Piece")->getComponent<Class7::selectbox>()->gamo);
            EXPECT_FALSE(gripOn("Piece")) << what << ": the returned piece's grip stays off";
        }
        EXPECT_FALSE(flagged("HolderA"));
        // Picking the piece up again frees its holder at once.
        press(screenOf(at("Piece")));
        EXPECT_FALSE(flagged("HolderC")) << what;
        EXPECT_FALSE(gripOn("Piece"));
        release();
    }
}

TEST_F(Drag, SelectboxTakesTheHoldersPoseAndSkipsAnOccupiedOne) {
    dropAt("Other", {-3, 3.2f, 0});
    ASSERT_TRUE(flagged("HolderC"));
    const int before = engine::vibrationCount();
    dropAt("Piece", {-3, 3.1f, 0});
    expectNear(at("Piece"), {-3, -3, 0}, "HolderC is occupied: back to the start");
    EXPECT_EQ(engine::vibrationCount(), before);
    EXPECT_TRUE(flagged("HolderC")) << "the other piece still sits there";
}

TEST_F(Drag, TwoHoldersInReachBothTakeThePieceAndBothStayFlagged) {
    // HolderA (y 0) and HolderB (y 0.6) are 0.6 apart: A takes the piece first, and B, measured
    // from A's position, takes it too.
    const int before = engine::vibrationCount();
    dropAt("Piece", {-3, 0.2f, 0});
    expectNear(at("Piece"), at("HolderB"), "the later holder has it last");
    EXPECT_NEAR(h.find("Piece")->transform().eulerAngles().z, 30.f, 1e-3f) << "with its rotation";
    EXPECT_TRUE(flagged("HolderA"));
    EXPECT_TRUE(flagged("HolderB"));
    EXPECT_EQ(engine::vibrationCount(), before + 2);
    EXPECT_EQ(h.find("Piece")->getComponent<Class7::selectbox>()->gamo.get(), h.find("HolderB"));
    // Picking it up frees only the holder it names.
    press(screenOf(at("Piece")));
    EXPECT_TRUE(flagged("HolderA"));
    EXPECT_FALSE(flagged("HolderB"));
    release();
}

TEST_F(Drag, DragTextSnapsOnlyOverItsOwnTag) {
    auto* manager = h.world().createObject("Equations").addComponent<TestEquations>();
    manager->NextBtn = nextButton();
    auto* label = h.find("Label")->getComponent<Class9::DragText>();

    // Over nothing, then over another tag: back to the start, without the lift.
    for (float dx : {0.f, 2.f}) {
        drag("Label", dx, 0.f);
        release();
        expectNear(at("Label"), {0.5f, -3, 0}, "released at dx " + std::to_string(dx));
        EXPECT_FALSE(label->isSnapped);
        EXPECT_FALSE(nextButton()->activeSelf());
    }
    ASSERT_NE(h.find("SaltTarget"), nullptr);

    drag("Label", 1.f, 0.f);
    release();
    EXPECT_TRUE(label->isSnapped);
    expectNear(at("Label"), {1.5f, -4.5f, 0}, "in the target's place");
    EXPECT_TRUE(nextButton()->activeSelf());
    h.step();
    EXPECT_EQ(h.find("WaterTarget"), nullptr) << "the target is gone";

    // Snapped for good: a pick-up and a drag each log and move nothing.
    h.log().clear();
    drag("Label", -2.f, 0.f);
    release();
    expectNear(at("Label"), {1.5f, -4.5f, 0}, "a snapped piece stays");
    EXPECT_EQ(linesSaying("Object is Already Snapped"), 2u) << "pick-up and the drag frame";
}

TEST_F(Drag, DragTextSnapsWithoutAManagerOrWithoutItsButton) {
    for (bool withManager : {false, true}) {
        if (withManager) {
            ASSERT_TRUE(h.loadScene("Drag"));
            h.step();
            h.world().createObject("Equations").addComponent<TestEquations>();  // NextBtn unset
        }
        h.log().clear();
        drag("Label", 1.f, 0.f);
        release();
        EXPECT_TRUE(h.find("Label")->getComponent<Class9::DragText>()->isSnapped) << withManager;
        EXPECT_FALSE(nextButton()->activeSelf());
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u) << withManager;
    }
}

}  // namespace
