/*
 * Plays the motion-kinds game through its scenes and checks when a stage of three models appears,
 * how taps are judged, scored and posted, when the end panel shows, and how the revolver and the
 * rocket move. The fixture opens the scene in an activity harness, finds the print and closes the
 * tutorial; the tests then tap interface objects or model colliders and step time before reading
 * the Controller, the panels and the journal of results. That order matters, because no stage is
 * placed until the print is found and the tutorial is closed. Verdicts wait on scaled time, so a
 * frozen world holds them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ar/ar_driver.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/motion_kinds/motion_kinds.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class6::Controller;
using engine::GameObject;
using engine::Vector3;

// GoogleTest builds a fresh fixture for each test, so the harness, its journal and the captured
// log start anew. Within one test the journal keeps growing across reopened scenes, so a test with
// several rounds must note where its own entries begin.
class MotionKinds : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/motion_and_measurement"));
        a.stubScenes({"MainHomeMenu"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // Looked up afresh at each call: openStage can run more than once in a test, and a pointer
    // kept from before would belong to the scene that was closed.
    Controller* game() { return a.object("Controller")->getComponent<Controller>(); }
    // Steps two frames after the tap so that callers can read its effect at once. A failed
    // assertion here leaves just this helper, and the calling test carries on.
    void tapUi(const std::string& name) {
        GameObject* o = a.object(name);
        ASSERT_NE(o, nullptr);
        a.harness().tap(engine::screenRect(*o).center());
        a.frames(2);
    }
    void tapAt(const Vector3& world) {
        const Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    // Taps the middle of a placed model's collider.
    void tapModel(GameObject& model) {
        // The collider's bounds give the target, as a model's origin need not lie within the shape
        // that a tap has to hit.
        auto* box = model.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << model.name;
        tapAt(box->bounds().center);
    }
    // The placed model of a kind.
    GameObject* placed(int kind) {
        for (const auto& o : game()->objContainer)
            if (o && o->getComponent<Class6::ContainerMotion>()->type == kind) return o.get();
        ADD_FAILURE() << "no placed model of kind " << kind;
        return nullptr;
    }
    // The number serves two ways: it indexes the Controller's question list, and it equals the
    // kind of the right model. Adding 1 or 2 modulo 3 therefore gives a wrong kind; with 2 asked,
    // adding 1 gives kind 0.
    int asked() { return game()->randomQuestion; }
    // Opens the game with its print found and its tutorial closed, a stage placed.
    void openStage() {
        // Reopening also brings the score and the wrong count back to 0, which lets one test run
        // several independent rounds.
        ASSERT_TRUE(a.open("MotionAndMeasurement"));
        a.findTarget("motionkinds");
        tapUi("TutorialClose");
        a.frames(60);
        ASSERT_EQ(game()->objContainer.size(), 3u);
    }
    std::string answer() { return a.object("AnswerText")->getComponent<engine::Text>()->text; }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(MotionKinds, NothingRunsBeforeTheFirstTapAndTheStageWaitsForThePrintAndTheTutorial) {
    ASSERT_TRUE(a.open("MotionAndMeasurement"));
    EXPECT_EQ(a.world().time().timeScale, 0.f);
    EXPECT_EQ(a.object("ScoreText")->getComponent<engine::Text>()->text, "Score : 0");
    a.frames(30);
    EXPECT_TRUE(game()->objContainer.empty()) << "no print yet";
    a.findTarget("motionkinds");
    a.frames(30);
    EXPECT_TRUE(game()->objContainer.empty()) << "the tutorial is open";

    // Closing the tutorial is a tap: time starts, and a stage of one model of each kind is placed.
    tapUi("TutorialClose");
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    a.frames(60);
    ASSERT_EQ(game()->objContainer.size(), 3u);
    std::set<int> kinds(game()->obj.begin(), game()->obj.end());
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    const Vector3 start = a.object("Position")->transform().position();
    for (size_t i = 0; i < 3; ++i) {
        GameObject& o = *game()->objContainer[i];
        EXPECT_EQ(o.getComponent<Class6::ContainerMotion>()->type, game()->obj[i]) << "placed in drawn order";
        // Models stand 10 units apart along x from the Position object, at offsets 0, 10 and 20 in
        // drawn order.
        EXPECT_LT(Vector3::distance(o.transform().position(), start + Vector3(10.f * i, 0, 0)), 1e-4f);
        EXPECT_EQ(o.parent(), &a.object("Controller")->transform().gameObject());
    }
    EXPECT_EQ(a.object("Question")->getComponent<engine::Text>()->text, game()->question[asked()]);
    a.frames(30);
    EXPECT_EQ(game()->objContainer.size(), 3u) << "one stage until continue";
}

TEST_F(MotionKinds, APrintInViewAsTheGameOpensCountsAsFound) {
    ASSERT_TRUE(a.harness().loadScene("MotionAndMeasurement"));
    // Found before any handler listens: no found event is ever raised.
    ASSERT_GT(engine::ArDriver::found(engine::ArDriver::kAll), 0);
    a.frames(2);
    // findTarget is not called in this test, so the flag has to come from the driver's present
    // state and not from an event.
    EXPECT_TRUE(game()->trackerFound);
    tapUi("TutorialClose");
    a.frames(60);
    EXPECT_EQ(game()->objContainer.size(), 3u);
}

TEST_F(MotionKinds, TheFrozenStageWaitsForATapAnywhere) {
    openStage();
    // Frozen again (as when the scene opens), a moving part stands still and no answer is judged.
    a.world().time().timeScale = 0.f;
    // Calling check directly queues a right answer without a tap, because a tap would itself start
    // time again.
    game()->check(asked());
    a.seconds(2.f);
    EXPECT_FALSE(shown("SuccessPanel")) << "no wait runs while time stands";
    // A tap on the empty sky starts time; the pending answer comes 0.5 s later.
    a.harness().tap({40.f, static_cast<float>(a.world().input().screenHeight()) * 0.6f});
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    // The two seconds stepped at scale 0 counted for nothing, so the full 0.5 s wait is still
    // ahead; 0.6 s covers it with 0.1 s to spare.
    a.seconds(0.6f);
    EXPECT_TRUE(shown("SuccessPanel"));
}

// In the first case the score reaches 1 and stays there on the second right tap, and the later
// wrong tap raises the wrong count without changing the won result. In the second, the opening
// wrong tap fixes the result as lost, though the right tap after it still earns the point.
TEST_F(MotionKinds, AnswersScoreOncePerStageAndTheFirstDecidesThePost) {
    struct Tap {
        bool right;
        const char* shows;
        int score, wrong;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        bool posted;
    };
    const Case cases[] = {
        {"right, right, wrong",
         {{true, "Good Job !!", 1, 0}, {true, "Good Job !!", 1, 0}, {false, "OOps !! Try Again", 1, 1}},
         true},
        {"wrong, right", {{false, "OOps !! Try Again", 0, 1}, {true, "Good Job !!", 1, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = a.journal().size();
        openStage();
        for (const Tap& t : c.taps) {
            const int kind = t.right ? asked() : (asked() + 1) % 3;
            tapModel(*placed(kind));
            a.seconds(0.2f);
            // Checked for the first tap alone: the panel stays open afterwards, so on later taps
            // it would say nothing about the delay.
            if (&t == &c.taps.front()) {
                EXPECT_FALSE(shown("SuccessPanel")) << "the verdict waits half a second";
            }
            a.seconds(0.4f);
            EXPECT_TRUE(shown("SuccessPanel"));
            EXPECT_EQ(answer(), t.shows);
            EXPECT_EQ(game()->Score, t.score);
            EXPECT_EQ(game()->wronganswer, t.wrong);
            EXPECT_EQ(a.object("ScoreText")->getComponent<engine::Text>()->text,
                      "Score : " + std::to_string(t.score));
        }
        size_t posts = 0;
        for (size_t i = before; i < a.journal().size(); ++i) {
            if (!a.journal()[i].posted) continue;
            ++posts;
            EXPECT_EQ(a.journal()[i].won, c.posted);
            EXPECT_EQ(a.journal()[i].gameId, "60101");
        }
        EXPECT_EQ(posts, 1u);
        EXPECT_FALSE(shown("GameEndPanel"));

        // Continue: the stage goes, a new one comes, and it may score again.
        std::vector<engine::Ref<GameObject>> old(game()->objContainer.begin(), game()->objContainer.end());
        tapUi("ContinueButton");
        EXPECT_FALSE(shown("SuccessPanel"));
        EXPECT_FALSE(game()->scoreadded);
        a.frames(60);
        // A Ref turns false once its object is destroyed. The copies were taken before Continue
        // because the Controller fills its own list again for the new stage.
        for (const auto& o : old) EXPECT_FALSE(o) << "the old stage is destroyed";
        ASSERT_EQ(game()->objContainer.size(), 3u);
        const int score = game()->Score;
        tapModel(*placed(asked()));
        a.seconds(0.6f);
        EXPECT_EQ(game()->Score, score + 1);
    }
}

TEST_F(MotionKinds, TheTenthPointAndTheFifthWrongAnswerShowTheEndPanel) {
    openStage();
    game()->Score = 9;
    tapModel(*placed(asked()));
    a.seconds(0.6f);
    EXPECT_EQ(game()->Score, 10);
    EXPECT_FALSE(shown("SuccessPanel")) << "the answer comes with the end panel, a second later";
    EXPECT_FALSE(shown("GameEndPanel"));
    // The point lands after 0.5 s and the panels a second after that, so 0.6 + 1.0 = 1.6 s passes
    // the 1.5 s mark.
    a.seconds(1.f);
    EXPECT_TRUE(shown("GameEndPanel"));
    EXPECT_TRUE(shown("SuccessPanel"));
    EXPECT_EQ(answer(), "Good Job !!");
    // Play goes on behind it; the score stays at 10.
    tapUi("ContinueButton");
    a.frames(60);
    tapModel(*placed(asked()));
    a.seconds(1.7f);
    EXPECT_EQ(game()->Score, 10);

    openStage();
    game()->wronganswer = 4;
    tapModel(*placed((asked() + 2) % 3));
    a.seconds(0.6f);
    EXPECT_EQ(game()->wronganswer, 5);
    EXPECT_TRUE(shown("GameEndPanel")) << "at once with the fifth wrong answer";
    EXPECT_EQ(answer(), "OOps !! Try Again");
}

TEST_F(MotionKinds, TheRevolverFiresAlongXAndTheRocketRisesAndSlows) {
    ASSERT_TRUE(a.open("MotionAndMeasurement"));
    a.findTarget("motionkinds");
    // One linear model at a time: the revolver first.
    const std::vector<engine::Ref<GameObject>> all = game()->linear;
    // Overwrites the Controller's list but picks from the full copy, since the second pick needs a
    // model that the first one dropped. It must run before the stage is drawn: once before the
    // tutorial closes and once before Continue.
    auto only = [&](const std::string& name) {
        std::vector<engine::Ref<GameObject>> pick;
        for (const auto& m : all)
            if (m->name == name) pick.push_back(m);
        ASSERT_EQ(pick.size(), 1u) << name;
        game()->linear = pick;
    };
    ASSERT_NO_FATAL_FAILURE(only("revolver with bullet"));
    tapUi("TutorialClose");
    a.frames(60);
    GameObject* revolver = placed(0);
    ASSERT_NE(revolver, nullptr);
    GameObject& shot = revolver->child(2);
    auto* bullet = shot.getComponent<engine::Rigidbody>();
    const Vector3 rest = shot.transform().position();
    a.seconds(0.5f);
    EXPECT_LT(Vector3::distance(shot.transform().position(), rest), 1e-3f)
        << "the bullet waits in the barrel";
    tapModel(*revolver);
    a.frames(3);
    EXPECT_EQ(game()->bullet.get(), &shot);
    // An impulse of 30 gives a body at rest the speed 30 / mass, so a mass of 2 would leave at 15
    // units per second.
    const float v = 30.f / bullet->mass;
    EXPECT_NEAR(bullet->velocity().x, v, 0.01f * v);
    EXPECT_NEAR(bullet->velocity().y, 0.f, 0.01f * v);
    a.seconds(0.6f);
    EXPECT_TRUE(shown("SuccessPanel")) << "the revolver's tap is also an answer";
    // The question is drawn at random, so the expected text depends on it: the revolver is of kind
    // 0 and is right exactly when 0 is asked.
    EXPECT_EQ(answer(), asked() == 0 ? "Good Job !!" : "OOps !! Try Again");

    ASSERT_NO_FATAL_FAILURE(only("diwali rocket"));
    tapUi("ContinueButton");
    a.frames(60);
    GameObject* rocket = placed(0);
    ASSERT_NE(rocket, nullptr);
    auto* body = rocket->getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << rocket->name;
    const float y0 = rocket->transform().position().y;
    a.seconds(1.f);
    EXPECT_NEAR(rocket->transform().position().y, y0, 1e-3f) << "held until its tap";
    tapModel(*rocket);
    a.frames(2);
    const float up = 30.f / body->mass;
    // Read back instead of taken as 30 / mass, because gravity may already have acted in the two
    // frames; the slowing is measured from this value.
    const float v0 = body->velocity().y;
    EXPECT_NEAR(v0, up, 0.05f * up);
    const double t0 = a.world().time().fixedTime;
    a.seconds(1.f);
    const float dt = static_cast<float>(a.world().time().fixedTime - t0);
    const float g = std::abs(engine::Physics::of(a.world()).gravity().y);
    EXPECT_NEAR((v0 - body->velocity().y) / dt, g, 0.05f * g);
    EXPECT_GT(rocket->transform().position().y, y0 + 10.f);
}

TEST_F(MotionKinds, ATapOnAnotherColliderStartsTimeAndJudgesNothing) {
    openStage();
    GameObject& stone = a.world().createObject("Stone");
    stone.transform().setPosition(Vector3(0.f, 8.f, 0.f));
    stone.addComponent<engine::BoxCollider>()->size = Vector3(3, 3, 3);
    a.frames();
    a.world().time().timeScale = 0.f;
    log->clear();
    tapAt(Vector3(0.f, 8.f, 0.f));
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    a.seconds(1.f);
    EXPECT_FALSE(shown("SuccessPanel"));
    EXPECT_TRUE(log->contains("Stone is no motion model"));
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(MotionKinds, LeavingTheFrozenGameLeavesTimeRunningAndTheLearnSceneNamesEachKind) {
    ASSERT_TRUE(a.open("MotionAndMeasurement"));
    ASSERT_EQ(a.world().time().timeScale, 0.f);
    tapUi("SwitchButton");
    a.frames(3);
    ASSERT_EQ(a.activeScene(), "MotionAndMeasurementLearn");
    // The time scale belongs to the world and not to the scene, so a 0 carried over would freeze
    // the learn scene too.
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    auto* text = a.object("KindText")->getComponent<engine::Text>();
    EXPECT_EQ(text->text, "Click On Object");
    struct Case {
        const char* model;
        const char* says;
    };
    for (const Case& c : {Case{"car", "Linear Motion"}, Case{"fan", "Circular Motion"},
                          Case{"swing", "Periodic Motion"}, Case{"diwali rocket", "Linear Motion"},
                          Case{"see-saw", "Periodic Motion"}, Case{"merry-go-round", "Circular Motion"}}) {
        // Neighbouring cases name different kinds, so a tap that did nothing would leave the
        // previous text standing and fail the check.
        tapModel(*a.object(c.model));
        EXPECT_EQ(text->text, c.says) << c.model;
    }
}

}  // namespace
