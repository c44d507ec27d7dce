#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "play/switcher/loader_script.h"
#include "science/physics/reflection_rays/reflection_rays.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using engine::Vector3;

constexpr float kPi = 3.14159265f;

Vector3 yaw(float degrees) {
    const float r = degrees * kPi / 180.f;
    return {std::sin(r), 0.f, std::cos(r)};
}

// Where a ray from `o` along `d` enters the axis-aligned box centred at `c` with half sizes `h`.
std::optional<Vector3> enterBox(Vector3 o, Vector3 d, Vector3 c, Vector3 h) {
    float tmin = 0.f, tmax = 1e9f;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ca[3] = {c.x, c.y, c.z},
                ha[3] = {h.x, h.y, h.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(da[i]) < 1e-9f) {
            if (oa[i] < ca[i] - ha[i] || oa[i] > ca[i] + ha[i]) return std::nullopt;
            continue;
        }
        float t1 = (ca[i] - ha[i] - oa[i]) / da[i], t2 = (ca[i] + ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
    }
    if (tmin > tmax) return std::nullopt;
    return o + d * tmin;
}

void expectNear(const Vector3& got, const Vector3& want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

const Vector3 kMirror(0.f, 0.5f, 3.5f);

// The source position from which the reflected ray leaves the mirror along yaw `theta`.
Vector3 aimFor(float theta, float distance = 4.f) {
    const float x = 180.f - theta;
    return kMirror - yaw(x) * distance;
}

float yawTo(const Vector3& from, const Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180.f / kPi;
}

template <class G>
struct Handles {
    reflection_rays::Rays_Lights<G>* game = nullptr;
    reflection_rays::UI<G>* ui = nullptr;
    reflection_rays::ObjHold<G>* hold = nullptr;
};

class ReflectionGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/light_8"));
        ASSERT_TRUE(a.addChapter("class6/light_shadows_and_reflections"));
        ASSERT_TRUE(a.addFixture("science/physics/reflection_rays/RoomFixture.json"));
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        engine::random().seed(7);
    }
    void TearDown() override { engine::log::removeSink(log); }

    template <class G>
    Handles<G> handles() {
        Handles<G> p;
        p.game = a.object("Game")->getComponent<reflection_rays::Rays_Lights<G>>();
        p.ui = a.object("GameUI")->getComponent<reflection_rays::UI<G>>();
        p.hold = a.object("Torch")->getComponent<reflection_rays::ObjHold<G>>();
        return p;
    }
    // Grade 8: the learn panel closed and the start panel's Play pressed.
    Handles<reflection_rays::Grade8> open8() {
        EXPECT_TRUE(a.open("Light8"));
        a.frames(2);
        a.object("LearnStage")->getComponent<Class8::Learb>()->Continue();
        auto p = handles<reflection_rays::Grade8>();
        p.ui->Continue();
        a.frames(1);
        return p;
    }
    // Grade 6: the plain game copied in by the chapter's switcher.
    Handles<reflection_rays::Grade6> open6() {
        EXPECT_TRUE(a.open("LightShadowsAndReflections"));
        a.frames(2);
        a.object("LearnStage")->getComponent<Class6::Learb>()->Continue();
        a.object("gameManager")->getComponent<LoaderScript>()->mainGameScene();
        a.seconds(0.1f);
        auto p = handles<reflection_rays::Grade6>();
        p.ui->Continue();
        a.frames(1);
        return p;
    }
    Vector3 at(const std::string& name) { return a.object(name)->transform().position(); }
    void place(const std::string& name, const Vector3& p) { a.object(name)->transform().setPosition(p); }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Drags the torch to `to` (world) and lets go there.
    void throwFrom(const Vector3& to) {
        a.dragObjectTo("Torch", to, 12);
        a.frames(1);
    }
    int count(const std::string& line) {
        int n = 0;
        for (const auto& l : log->lines())
            if (l.text == line) ++n;
        return n;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST(ReflectionRules, ReflectedDirectionAndPlaceDraws) {
    // x = 0 (the first frame) sends the light straight back along the normal.
    expectNear(Class8::Rays_Lights::reflectedDirection(0.f), yaw(180.f), 1e-5f);
    expectNear(Class6::Rays_Lights::reflectedDirection(40.f), yaw(140.f), 1e-5f);
    // Every draw lands on a place other than the last one, each place once.
    for (int last = 0; last < 5; ++last) {
        std::vector<int> seen;
        for (int draw = 0; draw < 4; ++draw) seen.push_back(Class8::Rays_Lights::placeAfter(last, draw));
        std::sort(seen.begin(), seen.end());
        std::vector<int> others;
        for (int p = 0; p < 5; ++p)
            if (p != last) others.push_back(p);
        EXPECT_EQ(seen, others) << last;
    }
}

TEST_F(ReflectionGame, FirstFrameUsesTheStartingAngleThenThePreviousFramesAngle) {
    ASSERT_TRUE(a.open("Light8"));
    auto p = handles<reflection_rays::Grade8>();
    // The first frame's reflected ray left straight back along the normal and met the bottom wall.
    const auto wall = enterBox(kMirror, yaw(180.f), at("WallBottom"), {6.75f, 0.5f, 0.15f});
    ASSERT_TRUE(wall);
    expectNear(p.game->hul, *wall, 1e-3f);
    EXPECT_EQ(p.game->okay.get(), a.object("WallBottom"));
    // From the second frame on, the ray follows the angle of incidence of the frame before.
    const Vector3 d = kMirror - at("Torch");
    EXPECT_NEAR(p.game->x, engine::Vector3::angle(d, {0, 0, 1}), 1e-4f);
    a.frames(1);
    EXPECT_FALSE(std::fabs(p.game->hul.z - wall->z) < 1e-3f && std::fabs(p.game->hul.x - wall->x) < 1e-3f);
}

// Angle out = angle in, both measured from the mirror's normal (the scene's normal line), the
// reflected ray on the normal's other side.
TEST_F(ReflectionGame, TheReflectedRayLeavesAtTheAngleOfIncidence) {
    auto p = open8();
    const Vector3 normal = (at("NormalB") - at("NormalA")).normalized();
    struct Case {
        float x, z;
        float in;  // degrees; < 0: not checked
    } cases[] = {{-2.219f, 0.172f, 33.69f},
                 {-0.5f, -2.f, -1.f},
                 {-5.f, 2.5f, -1.f},
                 {-3.f, 0.f, -1.f},
                 {-1.2f, 1.3f, -1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
        place("Torch", {c.x, 0.5f, c.z});
        a.frames(2);  // the ray follows the angle of the frame before
        const Vector3 in = at("Torch") - kMirror;
        const Vector3 out = p.game->hul - kMirror;
        const float angleIn = Vector3::angle(in, normal);
        const float angleOut = Vector3::angle(out, normal);
        if (c.in >= 0.f) {
            EXPECT_NEAR(angleIn, c.in, 0.01f);
        }
        EXPECT_NEAR(angleOut, angleIn, 0.01f);
        EXPECT_NEAR(p.game->x, angleIn, 0.01f);
        // In the plane of the table, on the other side of the normal from the torch.
        EXPECT_NEAR(out.y, 0.f, 1e-4f);
        EXPECT_LT(Vector3::cross(normal, in).y * Vector3::cross(normal, out).y, 0.f);
    }
}

TEST_F(ReflectionGame, TheTorchStaysInItsRectangleInTheSameFrame) {
    auto p = open8();
    struct Case {
        Vector3 pointer;
        float x, z;
    } cases[] = {
        {{-7.f, 0.5f, 3.9f}, -5.f, 2.5f}, {{1.5f, 0.5f, -3.f}, -0.5f, -2.f}, {{-2.f, 0.5f, 1.f}, -2.f, 1.f}};
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 start = cam->worldToScreenPoint(at("Torch"));
    a.harness().touchDown(0, {start.x, start.y});
    a.frames(1);
    for (const Case& c : cases) {
        const Vector3 s = cam->worldToScreenPoint(c.pointer);
        a.harness().touchMove(0, {s.x, s.y});
        a.frames(1);
        EXPECT_NEAR(at("Torch").x, c.x, 1e-3f);
        EXPECT_NEAR(at("Torch").z, c.z, 1e-3f);
        EXPECT_NEAR(at("Torch").y, 0.5f, 1e-5f) << "the height never changes";
        EXPECT_FLOAT_EQ(p.game->x_axis, c.x);
    }
    a.harness().touchUp(0, {start.x, start.y});
}

TEST_F(ReflectionGame, TapWithoutADragThrowsFromWhereTheTorchIs) {
    auto p = open8();
    const Vector3 ball = at("Ball");
    a.tapObject("Torch");
    EXPECT_TRUE(p.game->move);
    EXPECT_TRUE(p.hold->Blocked);
    expectNear(p.game->initpos, ball, 1e-4f);
    expectNear(p.game->Init2, ball, 1e-4f);
    // A second tap while the ball flies does nothing.
    a.tapObject("Torch");
    EXPECT_TRUE(p.game->move);
}

// One table of throws: where the torch is let go, what moves meanwhile, and what follows.
TEST_F(ReflectionGame, ThrowsScoreOrEndTheGame) {
    struct Case {
        const char* name;
        bool aimAtTarget;
        int moveTargetAfterFrames;  // -1: the target stays
        bool scores;
        bool caught;  // the ball touched the target: won posted
    } cases[] = {
        {"target", true, -1, true, true},
        {"wall", false, -1, false, false},
        // moved away before the first leg ends: the ray records the wall and the throw is lost
        {"target moved during the first leg", true, 30, false, false},
        // moved away after the first leg: the ball flies on to the point recorded then, the ray
        // meets the flying ball and keeps the target recorded, so the point counts without a catch
        {"target moved during the second leg", true, 130, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        auto p = open8();
        const size_t posts = a.journal().size();
        const Vector3 target = at("Target");
        const float theta = c.aimAtTarget ? yawTo(kMirror, target) : 100.f;
        throwFrom(aimFor(theta));
        const auto hit = enterBox(kMirror, Class8::Rays_Lights::reflectedDirection(p.game->x), target,
                                  {0.45f, 0.5f, 0.45f});
        if (c.aimAtTarget) {
            ASSERT_TRUE(hit);
        }
        ASSERT_TRUE(p.game->move);
        float elapsed = 0.f;
        int frame = 0;
        bool secondLegStarted = false;
        Vector3 secondLegEnd;
        while (elapsed < 3.6f) {
            if (frame == c.moveTargetAfterFrames) place("Target", {-5.5f, 0.5f, -3.f});
            a.frames(1);
            ++frame;
            elapsed += 1.f / 60.f;
            if (p.game->move2 && !secondLegStarted) {
                secondLegStarted = true;
                secondLegEnd = p.game->FinalPos;
            }
        }
        ASSERT_TRUE(secondLegStarted);
        if (c.caught) expectNear(secondLegEnd, *hit, 1e-3f);
        if (!c.caught && c.scores) expectNear(at("Ball"), secondLegEnd, 1e-3f);
        a.seconds(1.2f);
        if (c.scores) {
            EXPECT_EQ(p.game->WinScore, 1);
            EXPECT_EQ(text("ScoreKeep"), "1");
            EXPECT_EQ(count("Win"), 1);
            if (c.caught) {
                ASSERT_EQ(a.journal().size(), posts + 1) << "exactly one contact with the target";
                EXPECT_TRUE(a.journal().back().won);
                EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";
            } else {
                EXPECT_EQ(a.journal().size(), posts);
                expectNear(secondLegEnd, *hit, 1e-3f);
            }
            EXPECT_FALSE(a.object("LostPanel")->activeSelf());
            // 1.5 s after the point the target stands on another place and the torch is ready again.
            a.seconds(1.f);
            EXPECT_FALSE(p.hold->Blocked);
            EXPECT_FALSE(p.game->move);
            EXPECT_NE(p.game->temp, 0) << "the first placement never takes place 0";
            expectNear(at("Target"), at("Place" + std::to_string(p.game->temp)), 1e-5f);
            EXPECT_FALSE(a.object("Text_i")->activeSelf());
        } else {
            EXPECT_EQ(p.game->WinScore, 0);
            EXPECT_TRUE(a.object("LostPanel")->activeSelf());
            EXPECT_EQ(text("ScoreText"), "0");
            ASSERT_EQ(a.journal().size(), posts + 1);
            EXPECT_FALSE(a.journal().back().won);
        }
    }
}

TEST_F(ReflectionGame, CatchCarriesTheBallIntoTheTargetThenToTheBasket) {
    auto p = open8();
    throwFrom(aimFor(yawTo(kMirror, at("Target"))));
    auto* ball = a.object("Ball")->getComponent<Class8::basket>();
    int frames = 0;
    while (!Class8::basket::Hold && frames < 400) {
        a.frames(1);
        ++frames;
    }
    ASSERT_TRUE(Class8::basket::Hold);
    EXPECT_TRUE(ball->trig1);
    // The contact happens as the ball's collider first touches the target, at the end of its leg.
    EXPECT_LT((Class8::basket::init - p.game->FinalPos).magnitude(), 0.35f);
    expectNear(Class8::basket::init2, at("Target"), 1e-5f);
    a.seconds(0.22f);
    EXPECT_TRUE(ball->trig);
    a.seconds(0.5f);
    EXPECT_FALSE(ball->trig);
    expectNear(at("Ball"), at("Fin"), 1e-3f);
    // The path runs source, mirror, contact point while the catch shows.
    const auto& path = a.object("LightPath")->getComponent<engine::LineRenderer>()->positions();
    ASSERT_EQ(path.size(), 3u);
    expectNear(path[1], kMirror, 1e-5f);
    expectNear(path[2], Class8::basket::init, 1e-5f);
}

TEST_F(ReflectionGame, AnUntaggedObjectMovesTheEndPointOnly) {
    auto p = open8();
    a.frames(2);
    ASSERT_EQ(p.game->okay.get(), a.object("WallBottom"));
    // A box dropped into the reflected ray.
    const Vector3 r = Class8::Rays_Lights::reflectedDirection(p.game->x);
    engine::GameObject& blocker = a.world().createObject("Blocker");
    blocker.transform().setPosition(kMirror + r * 3.f);
    blocker.addComponent<engine::BoxCollider>();
    a.frames(2);
    EXPECT_LT((p.game->hul - (kMirror + r * 3.f)).magnitude(), 0.9f);
    EXPECT_EQ(p.game->okay.get(), a.object("WallBottom")) << "the recorded wall stays";
    // A throw now lands on the box's face and is judged by the wall recorded before.
    a.tapObject("Torch");
    a.seconds(3.6f);
    EXPECT_LT((p.game->FinalPos - (kMirror + r * 3.f)).magnitude(), 0.9f);
    a.seconds(1.1f);
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
}

TEST_F(ReflectionGame, NothingRecordedResetsTheThrowWithAWarning) {
    auto p = open8();
    a.tapObject("Torch");
    a.frames(1);
    p.game->okay.reset();
    // Nothing tagged lies ahead any more.
    for (const char* wall : {"WallBottom", "WallRight", "WallLeft", "WallTop", "Target"})
        a.object(wall)->setActive(false);
    a.seconds(3.6f);
    EXPECT_EQ(p.game->WinScore, 0);
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
    EXPECT_FALSE(p.hold->Blocked) << "never stuck";
    EXPECT_FALSE(p.game->move);
    EXPECT_FLOAT_EQ(p.game->t, 0.f);
    EXPECT_EQ(log->count(engine::LogLevel::Warning), 1);
}

TEST_F(ReflectionGame, Grade8ScoresWithoutLimitAndPlacementsNeverRepeat) {
    auto p = open8();
    int last = p.game->temp;
    for (int i = 0; i < 25; ++i) {
        p.game->move = true;
        p.game->Win();
        a.seconds(1.6f);
        EXPECT_NE(p.game->temp, last) << i;
        if (i == 0) {
            EXPECT_NE(p.game->temp, 0);
        }
        expectNear(at("Target"), at("Place" + std::to_string(p.game->temp)), 1e-5f);
        last = p.game->temp;
    }
    EXPECT_EQ(p.game->WinScore, 25);
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
}

TEST_F(ReflectionGame, Grade6EndsAfterTheTenthPointAndPlaysAgainThroughTheSwitcher) {
    auto p = open6();
    ASSERT_NE(p.game, nullptr);
    EXPECT_EQ(p.ui->ls.get(), a.object("gameManager")->getComponent<LoaderScript>());
    p.game->WinScore = 9;
    const size_t posts = a.journal().size();
    throwFrom(aimFor(yawTo(kMirror, at("Target"))));
    a.seconds(3.6f);
    EXPECT_EQ(p.game->WinScore, 10);
    a.seconds(1.1f);
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(text("ScoreText"), "10");
    // Ten of ten is a win: the win title, not "Game over".
    EXPECT_TRUE(a.object("WinTitle")->activeInHierarchy());
    EXPECT_FALSE(a.object("LostTitle")->activeInHierarchy());
    ASSERT_EQ(a.journal().size(), posts + 2);
    EXPECT_TRUE(a.journal()[posts].won);
    EXPECT_TRUE(a.journal()[posts].posted) << "the first result of the scene is sent";
    EXPECT_FALSE(a.journal()[posts + 1].won);
    EXPECT_FALSE(a.journal()[posts + 1].posted) << "the lost post changes nothing";
    // A further hit neither scores nor ends the game again.
    a.seconds(1.f);
    p.game->move = true;
    p.game->Win();
    a.seconds(1.5f);
    EXPECT_EQ(p.game->WinScore, 10);
    EXPECT_EQ(a.journal().size(), posts + 2);

    // Play again: a fresh copy of the plain game.
    p.ui->Lose();
    a.seconds(0.1f);
    auto q = handles<reflection_rays::Grade6>();
    ASSERT_NE(q.game, nullptr);
    EXPECT_EQ(Class6::Rays_Lights::Instance.get(), q.game);
    EXPECT_EQ(q.game->WinScore, 0);
    EXPECT_FALSE(Class6::basket::Hold);
    EXPECT_TRUE(a.object("StartPanel")->activeSelf());

    // A throw into a wall in the new game ends it with "Game over".
    q.ui->Continue();
    a.frames(1);
    throwFrom(aimFor(100.f));
    a.seconds(4.7f);
    ASSERT_TRUE(a.object("LostPanel")->activeInHierarchy());
    EXPECT_TRUE(a.object("LostTitle")->activeInHierarchy());
    EXPECT_FALSE(a.object("WinTitle")->activeInHierarchy());
    EXPECT_EQ(text("LostTitle"), "Game over");
}

TEST_F(ReflectionGame, Grade6ArVersionPlaysOnTheImageTarget) {
    ASSERT_TRUE(a.open("LightShadowsAndReflections"));
    a.frames(2);
    auto* switcher = a.object("gameManager")->getComponent<LoaderScript>();
    switcher->isAR = true;
    switcher->mainGameScene();
    a.seconds(0.1f);
    EXPECT_FALSE(a.object("LearnMenu")->activeSelf());
    a.findTarget("light_shadows_and_reflections");
    a.frames(2);
    auto p = handles<reflection_rays::Grade6>();
    ASSERT_NE(p.game, nullptr);
    EXPECT_TRUE(a.object("Torch")->transform().parent() != nullptr);
    p.ui->Continue();
    throwFrom(aimFor(yawTo(kMirror, at("Target"))));
    a.seconds(3.6f);
    EXPECT_EQ(p.game->WinScore, 1);
    // Play again copies the AR version again.
    p.ui->Lose();
    a.seconds(0.1f);
    EXPECT_NE(a.object("ImageTarget"), nullptr);
    EXPECT_EQ(handles<reflection_rays::Grade6>().game->WinScore, 0);
}

TEST_F(ReflectionGame, Grade8PlayAgainReloadsTheSceneByItsBuildIndex) {
    // Outside a build list there is no index to reload: an error line and the game stays.
    auto p = open8();
    p.ui->Lose();
    a.frames(3);
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "has no build index to reload"));
    EXPECT_EQ(p.game->WinScore, 0);

    a.world().scenes().setBuildList({"Light8", "Mirror_Level1", "Mirror_Level2", "Mirror_Level3"});
    p.game->WinScore = 4;
    p.ui->Lose();
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "Light8");
    auto q = handles<reflection_rays::Grade8>();
    EXPECT_EQ(q.game->WinScore, 0);
    EXPECT_TRUE(q.hold->Blocked) << "a new game waits for its start panel";
    EXPECT_TRUE(a.object("StartPanel")->activeSelf());
}

TEST_F(ReflectionGame, HotspotsWaitForTheLearnPanelAndNeverShrinkBelowTheirSize) {
    ASSERT_TRUE(a.open("Light8"));
    a.frames(2);
    engine::GameObject* spot = a.object("MirrorHotspot");
    const Vector3 rest = spot->transform().localScale;
    auto* hot = spot->getComponent<Class8::Touch_lights>();
    // Blocked: nothing grows or opens.
    a.tapObject("MirrorHotspot");
    EXPECT_FALSE(a.object("MirrorInfo")->activeSelf());
    expectNear(spot->transform().localScale, rest, 1e-6f);
    a.object("LearnStage")->getComponent<Class8::Learb>()->Continue();
    EXPECT_FALSE(a.object("LearnStage")->activeSelf());
    // A leave without a growth takes nothing back.
    hot->onMouseExit();
    expectNear(spot->transform().localScale, rest, 1e-6f);
    hot->onMouseOver();
    expectNear(spot->transform().localScale, rest + Vector3(0.2f, 0.2f, 0.2f), 1e-6f);
    hot->onMouseOver();
    expectNear(spot->transform().localScale, rest + Vector3(0.2f, 0.2f, 0.2f), 1e-6f);  // grows once
    hot->onMouseUpAsButton();
    EXPECT_TRUE(a.object("MirrorInfo")->activeSelf());
    expectNear(spot->transform().localScale, rest, 1e-6f);
    EXPECT_TRUE(Class8::Touch_lights::block);
    hot->Simple();
    EXPECT_FALSE(a.object("MirrorInfo")->activeSelf());
    EXPECT_FALSE(Class8::Touch_lights::block);
    // The simple hotspot: larger while pointed at, its panel gone when the pointer leaves.
    auto* simple = a.object("AngleHotspot")->getComponent<Class8::LightsLearn>();
    simple->onMouseOver();
    expectNear(a.object("AngleHotspot")->transform().localScale, {1.25f, 1.25f, 1.25f}, 1e-6f);
    simple->onMouseDown();
    EXPECT_TRUE(a.object("AngleInfo")->activeSelf());
    simple->onMouseExit();
    EXPECT_FALSE(a.object("AngleInfo")->activeSelf());
    // Guide lines run from the mirror to their own object.
    const auto& guide = a.object("IncidentGuide")->getComponent<engine::LineRenderer>()->positions();
    ASSERT_EQ(guide.size(), 2u);
    expectNear(guide[0], kMirror, 1e-6f);
    expectNear(guide[1], at("IncidentGuide"), 1e-6f);
}

TEST_F(ReflectionGame, MissingReferencesAreReportedAndTheGameStopsCleanly) {
    auto p = open8();
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0) << "the chapter's scene is complete";
    // A second manager with nothing set: its error lines, and the first one keeps the game.
    engine::GameObject& broken = a.world().createObject("BrokenGame");
    auto* other = broken.addComponent<Class8::Rays_Lights>();
    other->RandomPlaces.resize(1);
    a.frames(3);
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "BrokenGame"));
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "field Mirror is not set"));
    EXPECT_TRUE(log->contains(engine::LogLevel::Error, "field RandomPlaces holds 1 places"));
    EXPECT_EQ(Class8::Rays_Lights::Instance.get(), p.game);
    // The mirror gone in mid-flight: the ball stops where it is, nothing else breaks.
    a.tapObject("Torch");
    a.frames(20);
    a.world().destroy(*a.object("Mirror"));
    a.frames(1);
    const Vector3 ball = at("Ball");
    a.seconds(4.f);
    expectNear(at("Ball"), ball, 1e-6f);
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
}

TEST_F(ReflectionGame, RoomMakerFitsTheWallsToTheScreen) {
    struct Case {
        int width, height;
    } cases[] = {{1280, 720}, {720, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        a.world().input().setScreenSize(c.width, c.height);
        ASSERT_TRUE(a.open("RoomFixture"));
        const engine::Camera* cam = engine::Camera::main();
        const Vector3 corner =
            cam->screenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 10.f});
        const float e = corner.x, f = corner.y, w = 6.f;
        EXPECT_GT(e, 0.f);
        if (c.width < c.height) {
            EXPECT_LT(e, f);
        }
        struct Wall {
            const char* name;
            Vector3 position, scale;
        } walls[] = {{"Right", {e, 0, w / 2}, {0.1f, 2 * f, w}},
                     {"Left", {-e, 0, w / 2}, {0.1f, 2 * f, w}},
                     {"Up", {0, f, w / 2}, {2 * e, 0.1f, w}},
                     {"Down", {0, -f, w / 2}, {2 * e, 0.1f, w}},
                     {"Back", {0, 0, w / 2}, {2 * e, 2 * f, 1}}};
        for (const Wall& wall : walls) {
            SCOPED_TRACE(wall.name);
            expectNear(at(wall.name), wall.position, 1e-3f);
            expectNear(a.object(wall.name)->transform().localScale, wall.scale, 1e-3f);
        }
    }
}

}  // namespace
