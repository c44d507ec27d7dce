/*
 * Tests three pieces of scene geometry: a page turned by dragging, a terrain mesh built from
 * noise, and a room fitted to the camera's view. A shared fixture registers the components and
 * feeds mouse input, one frame per action, so the tests can count frames exactly. The page tests
 * follow the angle through drag, release and settle. The terrain tests check the generated grid
 * and its collider, and the room test compares the walls with positions worked out from the field
 * of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/math/noise.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "kit/shapes/book_page.h"
#include "kit/shapes/mesh_drawer.h"
#include "kit/shapes/register_shapes.h"
#include "kit/shapes/room_maker.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class Shapes : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerShapeComponents(engine::registry());
    }
    void press(Vector2 p) {
        // The pointer moves before the button goes down, so the press is seen at the new place
        // within the same frame.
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
    engine::testing::Harness h;
};

// ---- the book page, on 1000 x 1000 pixels

class Page : public Shapes {
  protected:
    void SetUp() override {
        Shapes::SetUp();
        // Set before the scene loads; with 1000 pixels across, a drag of 250 is a quarter of the
        // screen.
        h.world().input().setScreenSize(1000, 1000);
        kit_test::addFixture(h, "Page", "shapes/page.json");
        ASSERT_TRUE(h.loadScene("Page"));
        h.step();
        page = h.find("Page")->getComponent<Class9::BookPage>();
    }
    float angle() { return page->transform().eulerAngles().y; }
    // Drags from the screen's middle by `dx` of the screen's width, and lets go.
    void turn(float dx) {
        // Only presses and moves: the button stays down so that a test can read the angle before
        // calling release().
        press({500.f, 500.f});
        moveTo({500.f + 1000.f * dx, 500.f});
    }
    Class9::BookPage* page = nullptr;
};

TEST_F(Page, ReleasedPagesSettleTwoDegreesAFrameTowardsTheNearerSide) {
    struct Case {
        float dx;      // of the screen width; negative is to the left
        float turned;  // the angle at release
        float rest;    // where the settle ends
        // The release frame counts but does not turn the page. 23 frames therefore give 22 moves
        // of 2 degrees, from 45 to 1, and 36 frames give 35 moves, from 108 to 178.
        int frames;    // settle frames, the first included
    };
    const Case cases[] = {
        {-0.25f, 45.f, 1.f, 23},    // 2/45 a frame: 22 steps reach 0.978, rests 1 degree short
        {-0.6f, 108.f, 178.f, 36},  // 1/36 a frame: 36 of them pass 1 in floats, 2 degrees short
        {0.25f, 0.f, 0.f, 1},       // to the right of the press: already at 0
    };
    for (const Case& c : cases) {
        // A drag starts from the current angle, so the rest position of the case before would
        // shift this one.
        page->transform().setEulerAngles({0, 0, 0});
        turn(c.dx);
        const std::string what = "dragged " + std::to_string(c.dx);
        EXPECT_NEAR(angle(), c.turned, 1e-3f) << what;
        release();  // the settle's first frame runs inside the release
        // The release has already used the first frame. After these steps the last move is done
        // but the routine still waits, and one more frame finishes it.
        h.step(c.frames - 1);
        EXPECT_FALSE(page->temp.done()) << what << ": still waiting after its last move";
        h.step();
        EXPECT_TRUE(page->temp.done()) << what;
        EXPECT_NEAR(angle(), c.rest, 0.05f) << what;
        EXPECT_TRUE(std::isfinite(angle()));
    }
}

TEST_F(Page, APageAtExactlyNinetySettlesBackToZero) {
    turn(-0.5f);
    ASSERT_NEAR(angle(), 90.f, 1e-3f);
    // The drag reaches 90 only within a small tolerance; writing it exactly keeps rounding from
    // choosing the side.
    page->transform().setEulerAngles({0, 90, 0});
    release();
    h.step(3);
    EXPECT_NEAR(angle(), 90.f - 3 * 2.f, 0.05f) << "towards 0, 2 degrees a frame";
}

TEST_F(Page, PickingThePageUpStopsTheSettleWhereItIs) {
    turn(-0.25f);
    release();
    h.step(4);
    const float held = angle();
    // Of the five frames since the drag, four move the page: 45 - 8 = 37.
    EXPECT_NEAR(held, 45.f - 4 * 2.f, 0.05f) << "the release frame itself does not move it";
    press({500.f, 500.f});
    EXPECT_TRUE(page->temp.done());
    h.step(5);
    EXPECT_NEAR(angle(), held, 1e-3f) << "held still: the settle is over";
    // The new drag starts from the angle at the pick-up.
    moveTo({400.f, 500.f});
    // A drag of a tenth of the screen covers a tenth of the angle left to 180: from 37 that is
    // 14.3, giving 51.3.
    EXPECT_NEAR(angle(), held + (180.f - held) * 0.1f, 1e-2f);
    release();
}

// ---- the noise terrain

class Terrain : public Shapes {
  protected:
    Class8::MeshDrawer* drawer = nullptr;
    // Fills the type, noise and size into the scene text and loads it. A test may call it several
    // times under the same scene name, and relies on the latest text being the one loaded. The
    // component is fetched by its base type, so one helper serves both grades.
    kit::MeshDrawerBody* load(const std::string& type, float noise, int size) {
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/shapes/terrain.json");
        EXPECT_TRUE(text);
        std::string s = *text;
        auto put = [&](const std::string& key, const std::string& value) {
            // Replaces the first occurrence only, and replace() throws if the key is not in the
            // text.
            s.replace(s.find(key), key.size(), value);
        };
        put("@TYPE@", type);
        put("@NOISE@", std::to_string(noise));
        put("@SIZE@", std::to_string(size));
        h.addScene("Terrain", s);
        EXPECT_TRUE(h.loadScene("Terrain"));
        h.step();
        return h.find("Hills")->getComponent<kit::MeshDrawerBody>();
    }
};

TEST_F(Terrain, BuildsTheGridItsSizeAsksForInBothGrades) {
    for (const char* type : {"Class8.MeshDrawer", "Class9.MeshDrawer"}) {
        for (int size : {20, 3}) {
            kit::MeshDrawerBody* d = load(type, 2.f, size);
            const std::string what = std::string(type) + " size " + std::to_string(size);
            ASSERT_NE(d->mesh, nullptr) << what;
            // A grid of size cells has one more vertex than cells each way: size 3 gives 16
            // vertices and 18 triangles, size 20 gives 441 and 800.
            EXPECT_EQ(d->Vertices.size(), static_cast<size_t>((size + 1) * (size + 1))) << what;
            EXPECT_EQ(d->mesh->triangleCount(), static_cast<size_t>(size * size * 2)) << what;
            EXPECT_EQ(&h.find("Hills")->getComponent<engine::MeshFilter>()->mesh(), d->mesh.get()) << what;
            // The first cell's two triangles, in their winding.
            const int z = size + 1;
            // Adding z to an index moves one row on, so the cell's corners are 0, 1, z and z + 1.
            EXPECT_EQ(std::vector<int>(d->Triangles.begin(), d->Triangles.begin() + 6),
                      (std::vector<int>{0, z, 1, z, z + 1, 1}))
                << what;
            // Vertex r * (size + 1) + c stands at (c, P(0.3 r, 0.3 c) * Noise, r).
            const Vector3 v = d->Vertices[static_cast<size_t>(2 * z + 1)];
            // Index 2 * z + 1 is row 2, column 1, hence x 1, z 2 and noise sampled at (0.6, 0.3).
            EXPECT_EQ(v.x, 1.f);
            EXPECT_EQ(v.z, 2.f);
            EXPECT_FLOAT_EQ(v.y, engine::perlinNoise(0.6f, 0.3f) * 2.f);
        }
    }
}

TEST_F(Terrain, NoiseZeroIsFlatAndTheColliderFollowsTheHills) {
    kit::MeshDrawerBody* flat = load("Class9.MeshDrawer", 0.f, 20);
    for (const Vector3& v : flat->Vertices) EXPECT_EQ(v.y, 0.f);
    EXPECT_EQ(flat->Vertices.back(), (Vector3{20, 0, 20}));

    kit::MeshDrawerBody* hills = load("Class9.MeshDrawer", 4.f, 20);
    // Vertex row 6, column 9; the object stands at (-10, 0, -10).
    const Vector3 v = hills->Vertices[static_cast<size_t>(6 * 21 + 9)];
    // At noise 4 the middle height is 2. A vertex too close to it could not tell the hills from a
    // flat sheet at that height.
    ASSERT_GT(std::fabs(v.y - 2.f), 0.05f) << "a vertex off the mid height shows the hills";
    // Dropped straight down over that vertex: column 9 is world x -1 and row 6 is world z -4. The
    // object stands at height 0, so the hit can be compared with the local y.
    auto hit = engine::raycast(Vector3{-10.f + 9.f, 50.f, -10.f + 6.f}, Vector3{0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, v.y, 1e-3f);
}

TEST_F(Terrain, ASizeBelowOneBuildsNothing) {
    for (int size : {0, -4}) {
        // Cleared for each size, so the single error counted below belongs to this load.
        h.log().clear();
        kit::MeshDrawerBody* d = load("Class8.MeshDrawer", 1.f, size);
        EXPECT_EQ(d->mesh, nullptr);
        EXPECT_TRUE(d->Vertices.empty());
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(h.log().contains("Size"));
    }
}

// ---- the screen-fitted room

TEST_F(Shapes, TheRoomFramesTheScreenCornersAtBothAspects) {
    kit_test::addFixture(h, "Room", "shapes/room.json");
    // Half the view height where the walls stand: tan 30 x 10 is about 5.77. Half the width
    // follows from the aspect, about 10.26 at 1280 x 720 and 3.25 at 720 x 1280.
    const float Y = std::tan(30.f * 3.14159265f / 180.f) * 10.f;  // 60 degrees of view, 10 units away
    const auto expectFramed = [&](Vector2 screen, const std::string& when) {
        const float X = Y * screen.x / screen.y;
        struct Wall {
            const char* name;
            Vector3 position, scale;
        };
        // Side walls are centred on the view's edges, 0.1 thick and 4 deep around z 2, so they
        // reach from z 0 to 4.
        const Wall walls[] = {
            {"Right", {X, 0, 2}, {0.1f, 2 * Y, 4}}, {"Left", {-X, 0, 2}, {0.1f, 2 * Y, 4}},
            {"Up", {0, Y, 2}, {2 * X, 0.1f, 4}},    {"Down", {0, -Y, 2}, {2 * X, 0.1f, 4}},
            {"Back", {0, 0, 2}, {2 * X, 2 * Y, 1}},
        };
        for (const Wall& w : walls) {
            const engine::Transform& t = h.find(w.name)->transform();
            const std::string what = std::string(w.name) + " at " + std::to_string(screen.x) + ", " + when;
            EXPECT_NEAR(t.position().x, w.position.x, 1e-3f) << what;
            EXPECT_NEAR(t.position().y, w.position.y, 1e-3f) << what;
            EXPECT_NEAR(t.position().z, w.position.z, 1e-3f) << what;
            EXPECT_NEAR(t.localScale.x, w.scale.x, 1e-3f) << what;
            EXPECT_NEAR(t.localScale.y, w.scale.y, 1e-3f) << what;
            EXPECT_NEAR(t.localScale.z, w.scale.z, 1e-3f) << what;
        }
    };
    const Vector2 wide{1280, 720}, tall{720, 1280};
    for (Vector2 screen : {wide, tall}) {
        // The screen is sized before the load, so the room's first fit already sees this aspect.
        h.world().input().setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ASSERT_TRUE(h.loadScene("Room"));
        h.step();
        expectFramed(screen, "at start");
    }
    // Turned in play, the room follows the screen without a reload, and back again.
    for (Vector2 screen : {wide, tall}) {
        h.world().input().setScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The loop above ended on the tall screen, so both passes here are real changes of aspect,
        // and one frame has to be enough to refit.
        h.step();
        expectFramed(screen, "after a turn");
    }
}

}  // namespace
