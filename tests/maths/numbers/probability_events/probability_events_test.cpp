/*
 * Plays a scene of chance events from the story panel to the win or lose panel, using presses,
 * taps and simulated time. The spawner in s places an event's model, waits three seconds, then
 * shows the question and sets Spawned; a press counts only in that state, and either brings the
 * next event or ends the game. Tests therefore go through begin or waitForQuestion before they
 * answer. Others watch the tossed bodies, the card's animation, the face sensors and the learn
 * stages. A reload replaces the spawner, so s is fetched again by open or reloaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/learn/learn_info.h"
#include "maths/numbers/probability_events/probability_events.h"
#include "maths/numbers/probability_events/register_probability_events.h"
#include "tests/kit/support/activity_harness.h"

namespace {

namespace P = Class9::Proabability;

class ProbabilityEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbabilityEvents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/probability"));
        a.stubScenes({"MainHomeMenu"});
        // Numbered as the chapter's bundle numbers it, so the frame's retry reloads it by index.
        a.world().scenes().setBundleScenes({"Probability"});
        open();
    }
    void open() {
        const bool opened = a.open("Probability");
        // The log lines are added as non-fatal failures first, because the assertion after them
        // leaves the function at once and the reason would not be seen.
        if (!opened)
            for (const auto& l : a.harness().log().lines()) ADD_FAILURE() << l.text;
        ASSERT_TRUE(opened);
        s = a.object("EventSpawner")->getComponent<P::EventSpawner>();
        ASSERT_NE(s, nullptr);
        // Gives the new scene a frame to start up before a test looks at it.
        a.frames();
    }
    // After the frame's retry: the reloaded scene's spawner.
    void reloaded() {
        // The scene has the same name before and after a retry, so the name check alone does not
        // prove a reload; callers also check the start panel.
        a.frames(3);
        EXPECT_EQ(a.activeScene(), "Probability");
        s = a.object("EventSpawner")->getComponent<P::EventSpawner>();
        ASSERT_NE(s, nullptr);
    }
    // Calls the button component directly instead of sending a pointer, so a panel in front does
    // not block the press. The frame after it lets the effects show.
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Slots count from 0 and button names from 1: slot 0 is Option1Button.
    void pressOption(int k) { press("Option" + std::to_string(k + 1) + "Button"); }
    // The slot after the right one, wrapping round: with four options and the answer in slot 3, (3
    // + 1) % 4 gives 0.
    int wrongSlot() const { return (s->rightanswerindex + 1) % static_cast<int>(s->Options.size()); }
    // Continues the story and waits for the first question.
    void begin() {
        press("ContinueButton");
        waitForQuestion();
    }
    void waitForQuestion() {
        // Goes frame by frame to stop as soon as the question is there; the limit of 400 turns a
        // question that does not come into a failure instead of an endless loop. It returns at
        // once if Spawned is already true.
        for (int k = 0; k < 400 && !s->Spawned; ++k) a.frames();
        ASSERT_TRUE(s->Spawned);
    }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }
    std::string message() { return a.object("MessageText")->getComponent<engine::Text>()->text; }
    std::string option(int k) { return s->Options[static_cast<size_t>(k)]->text; }
    // Counts matching lines, not matches: a line containing the text twice adds one.
    size_t logged(const std::string& part) {
        size_t n = 0;
        for (const auto& l : a.harness().log().lines())
            if (l.text.find(part) != std::string::npos) ++n;
        return n;
    }

    kit_test::ActivityHarness a;
    P::EventSpawner* s = nullptr;
};

TEST_F(ProbabilityEvents, TheSceneHoldsFiveEventsEachWithAModelAQuestionAndAFractionAnswer) {
    ASSERT_EQ(s->Events.size(), 5u);
    ASSERT_EQ(s->Options.size(), 4u);
    // The order matters, since other tests reach a certain model by its position: 2 is the single
    // die and 4 the card.
    const std::vector<std::string> answers = {"1/2", "1/4", "1/3", "1/6", "1/13"};
    for (size_t i = 0; i < s->Events.size(); ++i) {
        const P::Event& e = s->Events[i];
        EXPECT_TRUE(e.Model) << e.name;
        EXPECT_FALSE(e.Question.empty()) << e.name;
        EXPECT_EQ(e.Answer, answers[i]) << e.name;
    }
    // Two coins, one die, two dice and a card: their models carry what tosses, rolls and draws them.
    EXPECT_EQ(s->Events[1].Model->getComponentsInChildren<P::Coin>(true).size(), 2u);
    EXPECT_EQ(s->Events[2].Model->getComponentsInChildren<P::Dice>(true).size(), 1u);
    EXPECT_EQ(s->Events[3].Model->getComponentsInChildren<P::Dice>(true).size(), 2u);
    EXPECT_EQ(s->Events[3].Model->getComponentsInChildren<P::Diceside>(true).size(), 12u);
    EXPECT_EQ(s->Events[4].Model->getComponentsInChildren<P::Card>(true).size(), 1u);
}

TEST_F(ProbabilityEvents, NothingIsPlacedBeforeTheStoryIsContinuedAndNoPressCountsForThreeSeconds) {
    EXPECT_TRUE(shown("StartPanel"));
    a.seconds(5.f);
    // index is the number of events placed so far, so the event on show is Events[index - 1] and 0
    // means none yet.
    EXPECT_EQ(s->index, 0);
    EXPECT_FALSE(s->preveventmodel);
    // Pressing all four slots is sure to include the right one, wherever it was drawn.
    for (int k = 0; k < 4; ++k) pressOption(k);
    EXPECT_TRUE(a.journal().empty());

    press("ContinueButton");
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_EQ(s->index, 1);
    ASSERT_TRUE(s->preveventmodel);
    EXPECT_EQ(s->preveventmodel->parent(), &s->gameObject());
    EXPECT_LT((s->preveventmodel->transform().position() - s->transform().position()).magnitude(), 1e-4f);
    EXPECT_TRUE(s->question->text.empty());
    // Presses in the first 3 seconds, on every slot, do nothing.
    a.seconds(2.5f);
    for (int k = 0; k < 4; ++k) pressOption(k);
    EXPECT_FALSE(shown("MessagePanel"));
    EXPECT_EQ(s->index, 1);
    EXPECT_TRUE(a.journal().empty());
    // Together with the 2.5 seconds above and the frames of the presses this passes the
    // three-second mark.
    a.seconds(0.6f);
    ASSERT_TRUE(s->Spawned);
    EXPECT_EQ(s->question->text, s->Events[0].Question);
    EXPECT_EQ(option(s->rightanswerindex), "1/2");
}

TEST_F(ProbabilityEvents, EveryEventAnsweredRightWinsWithOnePostAndThePanelTwoSecondsLater) {
    begin();
    const size_t n = s->Events.size();
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(s->Events[i].name);
        ASSERT_EQ(s->index, static_cast<int>(i + 1));
        EXPECT_EQ(s->question->text, s->Events[i].Question);
        EXPECT_EQ(option(s->rightanswerindex), s->Events[i].Answer);
        // Kept only to compare addresses: the right answer destroys this model, so the pointer
        // must not be followed afterwards.
        engine::GameObject* model = s->preveventmodel.get();
        pressOption(s->rightanswerindex);
        EXPECT_FALSE(s->Spawned);
        EXPECT_TRUE(shown("MessagePanel"));
        EXPECT_EQ(message(), "Good job");
        // The last right answer ends the game, so these checks of the change to a new event apply
        // to the ones before it.
        if (i + 1 < n) {
            EXPECT_NE(s->preveventmodel.get(), model) << "the next event's model";
            EXPECT_EQ(s->gameObject().children().size(), 1u) << "the last one destroyed";
            EXPECT_TRUE(s->question->text.empty());
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(option(k).empty());
            EXPECT_TRUE(a.journal().empty());
            a.seconds(1.1f);
            EXPECT_FALSE(shown("MessagePanel")) << "Good job for 1 s";
            waitForQuestion();
        }
    }
    ASSERT_EQ(a.journal().size(), 1u) << "posted at the last press";
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "90425");
    EXPECT_EQ(a.journal().back().chapterName, "Probability");
    // Stays just below the two-second delay; the next 0.2 seconds cross it.
    a.seconds(1.9f);
    EXPECT_FALSE(shown("WinPanel"));
    a.seconds(0.2f);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_FALSE(shown("LosePanel"));
    // After the win, further presses must neither add a result nor bring up the lose panel, and
    // three seconds is longer than that panel's delay.
    for (int k = 0; k < 4; ++k) pressOption(k);
    a.seconds(3.f);
    EXPECT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(shown("LosePanel"));
}

// One wrong answer, at the first, a middle or the last event, loses at once.
TEST_F(ProbabilityEvents, OneWrongAnswerLosesAndNoLaterEventIsShown) {
    for (int wrongAt : {0, 2, 4}) {
        SCOPED_TRACE(wrongAt);
        // Entries from earlier rounds stay in the journal, so each round counts from its own
        // start.
        const size_t posts = a.journal().size();
        open();
        begin();
        for (int i = 0; i < wrongAt; ++i) {
            pressOption(s->rightanswerindex);
            waitForQuestion();
        }
        pressOption(wrongSlot());
        EXPECT_EQ(message(), "Wrong Answer");
        ASSERT_EQ(a.journal().size(), posts + 1);
        EXPECT_FALSE(a.journal().back().won);
        a.seconds(1.9f);
        EXPECT_FALSE(shown("LosePanel"));
        a.seconds(0.2f);
        EXPECT_TRUE(shown("LosePanel"));
        EXPECT_FALSE(shown("WinPanel"));
        // Longer than the three seconds a new question would take, so a next event still being
        // scheduled would show up here.
        a.seconds(4.f);
        EXPECT_EQ(s->index, wrongAt + 1) << "nothing more is placed";
        EXPECT_FALSE(s->Spawned);
        pressOption(s->rightanswerindex);
        EXPECT_EQ(a.journal().size(), posts + 1);
    }
}

TEST_F(ProbabilityEvents, OnlyTheRightSlotCountsEvenWhenAnotherReadsTheSame) {
    begin();
    // A random option may read like the answer, or equal it in value.
    const int other = wrongSlot();
    // Two buttons now read the same, so the verdict can come only from the slot number and not
    // from the text.
    s->Options[static_cast<size_t>(other)]->setText(option(s->rightanswerindex));
    pressOption(other);
    EXPECT_EQ(message(), "Wrong Answer");
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal().back().won);
}

TEST_F(ProbabilityEvents, TheRightSlotIsDrawnAnewAndTheOthersAreFractionsInRange) {
    std::set<int> slots;
    // Each of the five events gets 40 draws. If the slots are equally likely, the chance that one
    // of them stays empty over 200 draws is about 4 * (3/4)^200, practically zero.
    for (int draw = 0; draw < 200; ++draw) {
        const int event = draw % static_cast<int>(s->Events.size());
        s->OptionSet(event);
        ASSERT_GE(s->rightanswerindex, 0);
        ASSERT_LT(s->rightanswerindex, 4);
        slots.insert(s->rightanswerindex);
        for (int k = 0; k < 4; ++k) {
            if (k == s->rightanswerindex) {
                EXPECT_EQ(option(k), s->Events[static_cast<size_t>(event)].Answer);
                continue;
            }
            const std::string label = option(k);
            const size_t slash = label.find('/');
            ASSERT_NE(slash, std::string::npos) << label;
            const int p = std::atoi(label.substr(0, slash).c_str());
            const int q = std::atoi(label.substr(slash + 1).c_str());
            // These ranges keep each wrong fraction below 1, the largest being 6/7. They still
            // allow an equal value, such as 2/8 for 1/4, or even 1/13 itself.
            EXPECT_TRUE(p >= 1 && p <= 6) << label;
            EXPECT_TRUE(q >= 7 && q <= 39) << label;
            // atoi ignores leading spaces, leading zeros and trailing text, so building the label
            // again from the two numbers catches what the range checks let through.
            EXPECT_EQ(label, std::to_string(p) + "/" + std::to_string(q));
        }
    }
    EXPECT_EQ(slots.size(), 4u) << "every slot holds the answer some time";
}

TEST_F(ProbabilityEvents, ModelsWaitTwoSecondsThenTumbleOnceAndComeToRestOnTheTable) {
    struct Case {
        int event;
        const char* body;
    };
    for (const Case c : {Case{0, "Coin"}, Case{1, "Coin2"}, Case{2, "Die"}, Case{3, "Die1"}}) {
        SCOPED_TRACE(c.body);
        open();
        press("ContinueButton");
        // Answers correctly until the wanted event is on show; for event 0 the model is already
        // there.
        for (int i = 0; i < c.event; ++i) {
            waitForQuestion();
            pressOption(s->rightanswerindex);
        }
        engine::GameObject* body = nullptr;
        for (engine::GameObject* child : s->preveventmodel->children())
            if (child->name == c.body) body = child;
        ASSERT_NE(body, nullptr);
        auto* rb = body->getComponent<engine::Rigidbody>();
        ASSERT_NE(rb, nullptr);
        // Ends shortly before the two-second mark, so the body has settled but has not been pushed
        // yet.
        a.seconds(1.8f);
        EXPECT_LT(rb->velocity().magnitude(), 0.2f) << "at rest before the toss";
        float highest = body->transform().position().y;
        float fastest = 0.f;
        // Height and spin peak during the toss and are gone once the body rests, so each frame is
        // sampled and the maximum kept.
        for (int k = 0; k < 60; ++k) {
            a.frames();
            highest = std::max(highest, body->transform().position().y);
            fastest = std::max(fastest, rb->angularVelocity().magnitude());
        }
        EXPECT_GT(highest, 0.6f) << "pushed up";
        // A coin's torque is never 0; a die's may draw 0 about both axes.
        if (std::string(c.body).rfind("Coin", 0) == 0) {
            // Reached for Coin and Coin2: rfind from position 0 matches only names that begin with
            // the text.
            EXPECT_GT(fastest, 3.f) << "spun";
        }
        // The spin limit is 7; the extra 0.01 allows for rounding.
        EXPECT_LE(fastest, 7.01f) << "capped";
        a.seconds(6.f);
        const engine::Vector3 p = body->transform().position();
        EXPECT_LT(rb->velocity().magnitude(), 0.1f) << "at rest again";
        EXPECT_GT(p.y, 0.f);
        // Below the height that the toss had to exceed, so the body has come down again.
        EXPECT_LT(p.y, 0.6f);
        EXPECT_LT(std::abs(p.x), 3.7f) << "on the table";
        // The range is centred on z = 0.3, so it runs from -1.8 to 2.4.
        EXPECT_LT(std::abs(p.z - 0.3f), 2.1f) << "on the table";
    }
}

TEST_F(ProbabilityEvents, ARestingDieHasTheFaceOnTheFloorMarkedAndNoOther) {
    press("ContinueButton");
    for (int i = 0; i < 2; ++i) {
        waitForQuestion();
        pressOption(s->rightanswerindex);
    }
    ASSERT_EQ(s->index, 3);
    // Covers the two-second wait, the roll and the further second of contact a face needs before
    // it is marked.
    a.seconds(9.f);
    const auto sides = s->preveventmodel->getComponentsInChildren<P::Diceside>(true);
    ASSERT_EQ(sides.size(), 6u);
    int resting = 0;
    for (P::Diceside* side : sides) {
        // The face's height decides independently of the sensor which one is down, so both a
        // missing and a wrong mark are caught.
        const bool down = side->transform().position().y < 0.2f;
        EXPECT_EQ(side->f, down) << side->gameObject().name;
        if (side->f) {
            ++resting;
            // The mark f is set only once the contact time t has reached one second.
            EXPECT_GE(side->t, 1.f);
        }
    }
    EXPECT_EQ(resting, 1);
}

TEST_F(ProbabilityEvents, TheCardIsDrawnByItsAnimatorAfterTwoSeconds) {
    press("ContinueButton");
    // Four right answers lead to the fifth event, the card.
    for (int i = 0; i < 4; ++i) {
        waitForQuestion();
        pressOption(s->rightanswerindex);
    }
    auto* card = s->preveventmodel->getComponent<P::Card>();
    ASSERT_NE(card, nullptr);
    engine::GameObject* drawn = a.object("DrawnCard");
    const float lying = drawn->transform().position().y;
    a.seconds(1.9f);
    // Anim stays unset and the animator disabled until the two seconds are over, so the card lies
    // still while waiting.
    EXPECT_FALSE(card->Anim);
    EXPECT_FALSE(s->preveventmodel->getComponent<engine::Animator>()->enabled());
    a.seconds(1.6f);
    ASSERT_TRUE(card->Anim);
    EXPECT_TRUE(card->Anim->enabled());
    EXPECT_GT(drawn->transform().position().y, lying + 1.f) << "lifted off the deck";
    // Turned face up towards the camera: its face (-z) looks back along the camera's view.
    const engine::Vector3 face = drawn->transform().forward() * -1.f;
    const engine::Vector3 view = engine::Camera::main()->transform().forward();
    // Opposite unit vectors have a dot product of -1; -0.95 allows a tilt of about 18 degrees.
    EXPECT_LT(engine::Vector3::dot(face, view), -0.95f);
}

// The face sensor against the floor, the rim and a collider without a marker.
TEST_F(ProbabilityEvents, AFaceSensorCountsOnlyTheFloor) {
    struct Case {
        const char* name;
        bool marked;
        P::Objecttype type;
        bool counts;
    };
    engine::World& w = a.world();
    for (const Case c :
         {Case{"plane", true, P::Objecttype::Plane, true}, Case{"other", true, P::Objecttype::other, false},
          Case{"unmarked", false, P::Objecttype::Plane, false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& ground = w.createObject(std::string("Ground_") + c.name);
        // Away from the table, so that the scene's own colliders do not touch the sensor.
        ground.transform().setPosition(engine::Vector3(40.f, -20.f, 0.f));
        ground.addComponent<engine::BoxCollider>()->size = engine::Vector3(4.f, 1.f, 4.f);
        // The unmarked ground gets no Enums component at all, so the type in its case is not used.
        if (c.marked) ground.addComponent<P::Enums>()->Type = c.type;
        engine::GameObject& sensor = w.createObject(std::string("Sensor_") + c.name);
        sensor.transform().setPosition(engine::Vector3(40.f, -19.5f, 0.f));
        auto* body = sensor.addComponent<engine::Rigidbody>();
        // The sensor must stay where it is put, yet trigger contacts need a rigidbody on one side;
        // a kinematic one without gravity gives both.
        body->isKinematic = true;
        body->useGravity = false;
        auto* box = sensor.addComponent<engine::BoxCollider>();
        // The ground's top is at -19.5, where this box is centred. At 0.2 high it reaches down to
        // -19.6 and overlaps the ground by 0.1.
        box->size = engine::Vector3(0.6f, 0.2f, 0.6f);
        box->isTrigger = true;
        auto* side = sensor.addComponent<P::Diceside>();
        a.seconds(0.5f);
        if (c.counts) {
            // t adds up the seconds of contact, with the tolerance covering a few frames at the
            // start. Half a second is too short for f, while the 1.1 seconds reached below are
            // enough.
            EXPECT_NEAR(side->t, 0.5f, 0.06f);
            EXPECT_FALSE(side->f);
        } else {
            EXPECT_EQ(side->t, 0.f);
        }
        a.seconds(0.6f);
        EXPECT_EQ(side->f, c.counts);
        // Leaving resets both.
        sensor.transform().setPosition(engine::Vector3(40.f, -15.f, 0.f));
        a.seconds(0.2f);
        EXPECT_EQ(side->t, 0.f);
        EXPECT_FALSE(side->f);
        // All three cases use the same place, so both objects must be gone before the next one is
        // built.
        w.destroy(ground);
        w.destroy(sensor);
        a.frames();
    }
}

TEST_F(ProbabilityEvents, TheSpinnersTurnAtTheirSpeeds) {
    auto* rottor = a.object("SpinningDie")->getComponent<P::Rottor>();
    auto* flip = a.object("FlippingCoin")->getComponent<P::iorroor>();
    ASSERT_NE(rottor, nullptr);
    ASSERT_NE(flip, nullptr);
    // The turning speed about each axis is only required to lie within plus or minus Speed.
    for (float v : {rottor->rotation.x, rottor->rotation.y, rottor->rotation.z}) {
        EXPECT_GE(v, -rottor->Speed);
        EXPECT_LE(v, rottor->Speed);
    }
    const engine::Quaternion die0 = rottor->transform().rotation();
    const engine::Quaternion coin0 = flip->transform().rotation();
    const engine::Vector3 axis0 = flip->transform().right();
    a.seconds(0.5f);
    // Half a second at Speed degrees per second, give or take 2.5 degrees for frame timing.
    EXPECT_NEAR(engine::Quaternion::angle(coin0, flip->transform().rotation()), flip->Speed * 0.5f, 2.5f);
    EXPECT_LT((flip->transform().right() - axis0).magnitude(), 1e-3f) << "about its own x axis";
    // A rotation close to zero would hardly turn the die, so the movement is checked only when it
    // is large enough to see.
    if (rottor->rotation.magnitude() > 1.f) {
        EXPECT_GT(engine::Quaternion::angle(die0, rottor->transform().rotation()), 0.1f);
    }
}

TEST_F(ProbabilityEvents, TheLearnStagesOpenTheirInfoPanelsAndPlayOpensTheStoryAgain) {
    press("LearnFirstButton");
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_TRUE(shown("LearnBar"));
    EXPECT_FALSE(shown("OptionsPanel"));
    engine::Transform& cam = engine::Camera::main()->transform();
    // The camera takes time to reach a stage, so its position is read after two seconds.
    a.seconds(2.f);
    EXPECT_NEAR(cam.position().x, a.object("Stage1")->transform().position().x, 1e-3f);
    // Each stage's objects open the panel with their own texts.
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "Learn" + std::to_string(stage) + "_" + std::to_string(k);
            auto* learn = a.object(name)->getComponent<P::ClickToLearn>();
            ASSERT_NE(learn, nullptr);
            a.tapObject(name);
            a.frames();
            ASSERT_TRUE(shown("InfoPanel")) << name;
            EXPECT_EQ(a.object("InfoTitle")->getComponent<engine::Text>()->text, learn->Title);
            EXPECT_EQ(a.object("InfoText")->getComponent<engine::Text>()->text, learn->Info);
            // Closed after each object, so that the next tap has to open the panel again by
            // itself.
            press("InfoCloseButton");
            EXPECT_FALSE(shown("InfoPanel"));
        }
        // The third stage has no next one, and its button must be hidden.
        if (stage < 3) {
            press("NextButton");
            a.seconds(2.f);
        }
    }
    EXPECT_FALSE(shown("NextButton")) << "the last stage";
    press("PreviousButton");
    a.seconds(2.f);
    EXPECT_NEAR(cam.position().x, a.object("Stage2")->transform().position().x, 1e-3f);
    EXPECT_EQ(s->index, 0) << "learning places nothing";
    press("PlayButton");
    reloaded();
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_FALSE(shown("LearnBar"));
    // Play reloads the scene, so the main camera is looked up again; the cam reference above
    // belongs to the scene that was left.
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, 0.f, 1e-3f);
    begin();
    EXPECT_EQ(s->index, 1);
}

TEST_F(ProbabilityEvents, TryAgainAfterALossStartsFromTheFirstEventAndPostsAgain) {
    begin();
    pressOption(wrongSlot());
    a.seconds(2.2f);
    ASSERT_TRUE(shown("LosePanel"));
    press("LosePanelRetry");
    reloaded();
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_EQ(s->index, 0);
    begin();
    EXPECT_EQ(s->question->text, s->Events[0].Question);
    pressOption(s->rightanswerindex);
    EXPECT_EQ(message(), "Good job");
    // The one entry comes from the loss before the retry; a right answer in the middle of a game
    // posts nothing.
    EXPECT_EQ(a.journal().size(), 1u) << "the new scene's first result is still to come";
}

TEST_F(ProbabilityEvents, WithoutAPosterTheGameEndsTheSameWayAndPostsNothing) {
    // Removed before the story goes on, so that the whole game runs without the object that posts
    // results.
    a.world().destroy(*a.object("Analytics"));
    a.frames();
    begin();
    pressOption(wrongSlot());
    a.seconds(2.2f);
    EXPECT_TRUE(shown("LosePanel"));
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(ProbabilityEvents, BadEventDataIsReportedAndNothingBreaks) {
    // No events: nothing to place.
    s->Events.clear();
    press("ContinueButton");
    EXPECT_EQ(logged("field Events is empty"), 1u);
    EXPECT_FALSE(s->preveventmodel);
    // More than the three-second wait, so a question would have come by now if one were on its
    // way.
    a.seconds(4.f);
    EXPECT_FALSE(s->Spawned);

    // An event without a model still asks its question.
    open();
    // Opening the scene again has brought the events back; the model is taken away before the
    // story places it.
    s->Events[0].Model = nullptr;
    begin();
    EXPECT_EQ(logged("Events[0].Model is not set"), 1u);
    EXPECT_EQ(s->question->text, s->Events[0].Question);
    pressOption(s->rightanswerindex);
    // The game moves on to the second event although the first had no model to remove.
    EXPECT_EQ(s->index, 2);
}

}  // namespace
