// The grade 8 lightning-safety game played from the chapter's scene: taps send people to places,
// they run round the buildings and settle, and the submission is judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/nav_mesh_agent.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "science/physics/register_physics.h"
#include "science/physics/safe_hiding/safe_hiding.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::hitpoint;
using Class8::Playerclick;
using Class8::playermove;

// The winning choice is exactly these five. The same lists check the marks on the places and
// supply the choices in the tests below.
const std::vector<std::string> kSafe = {"House", "School", "Shop", "Bus", "Car"};
const std::vector<std::string> kUnsafe = {"TallTree", "OpenField", "ParkShelter", "OpenTractor"};

// Opens the scene but leaves the tutorial panel up, so each test presses StartButton itself before
// it chooses places. Places are tapped in the world while buttons are pressed directly.
class SafeHiding : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/some_natural_phenomena"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_NO_FATAL_FAILURE(open());
    }

    // Also called within a test to get a clean board. The game pointer is fetched anew, since the
    // earlier one belongs to the replaced scene.
    void open() {
        ASSERT_TRUE(a.open("SomeNaturalPhenomena"));
        a.frames(2);
        game = a.object("Game")->getComponent<Playerclick>();
        ASSERT_NE(game, nullptr);
    }
    // Calls the button itself instead of tapping its spot on the screen, so it says nothing about
    // whether a tap would reach it.
    void press(const std::string& button) {
        a.object(button)->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Taps in the given order with a frame after each, so every tap is handled on its own. An
    // empty list does nothing.
    void choose(const std::vector<std::string>& places) {
        for (const auto& p : places) {
            a.tapObject(p);
            a.frames();
        }
    }
    std::string verdict() { return a.object("ResultText")->getComponent<engine::Text>()->text; }
    // Zero-based, while the objects count from one: person(0) is Person1. People leave in this
    // order, so the index matches the order of accepted choices.
    playermove& person(int i) {
        return *a.object("Person" + std::to_string(i + 1))->getComponent<playermove>();
    }
    hitpoint& place(const std::string& name) { return *a.object(name)->getComponent<hitpoint>(); }

    kit_test::ActivityHarness a;
    Playerclick* game = nullptr;
};

// The same tap is made twice: with the panel up it must not count, and after StartButton it must.
// The place itself is therefore tappable, and the panel is what stopped the first tap.
TEST_F(SafeHiding, TheTutorialTakesTheTapsMeantForThePlacesBehindIt) {
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    choose({"OpenField"});
    EXPECT_EQ(game->count, 0);
    press("StartButton");
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    choose({"OpenField"});
    EXPECT_EQ(game->count, 1);
}

TEST_F(SafeHiding, ThePlacesAreMarkedAsTheScienceSays) {
    for (const auto& p : kSafe) EXPECT_EQ(place(p)._hidepos, Class8::hidepos::safe) << p;
    for (const auto& p : kUnsafe) EXPECT_EQ(place(p)._hidepos, Class8::hidepos::unsafepos) << p;
}

// One row of the verdict table: a label for the failure trace, the places in tapping order and the
// text expected on the result panel.
struct Submission {
    const char* what;
    std::vector<std::string> places;
    const char* shown;
};

// Shows that neither the number of places nor having all the safe ones is enough by itself. Five
// places with a tractor among them lose, and so do all five safe ones plus the open field.
TEST_F(SafeHiding, OnlyExactlyTheFiveSafePlacesWin) {
    const Submission cases[] = {
        {"the five safe places", kSafe, "Nice Job"},
        {"the five safe places in another order", {"Car", "Bus", "Shop", "School", "House"}, "Nice Job"},
        {"nothing chosen", {}, "Oops !! Try Again"},
        {"four safe places", {"House", "School", "Shop", "Bus"}, "Oops !! Try Again"},
        {"four safe and an unsafe one", {"House", "School", "Shop", "Bus", "TallTree"}, "Oops !! Try Again"},
        {"five safe and an unsafe one",
         {"House", "School", "Shop", "Bus", "Car", "OpenField"},
         "Oops !! Try Again"},
        {"an unsafe one first", {"OpenTractor", "House", "School", "Shop", "Bus"}, "Oops !! Try Again"},
    };
    for (const Submission& c : cases) {
        SCOPED_TRACE(c.what);
        // A lost submission sticks to the board, so each case needs a fresh scene.
        ASSERT_NO_FATAL_FAILURE(open());
        press("StartButton");
        choose(c.places);
        EXPECT_EQ(game->count, static_cast<int>(c.places.size()));
        press("SubmitButton");
        EXPECT_EQ(verdict(), c.shown);
        EXPECT_TRUE(a.object("ResultPanel")->activeSelf());
        // Despite its name, winLoss is true after a loss. The std::string makes this a comparison
        // of text and not of pointers.
        EXPECT_EQ(game->winLoss, std::string(c.shown) != "Nice Job");
    }
}

// Covers the two taps that must be ignored: a place already chosen, and any place once all six
// people are out.
TEST_F(SafeHiding, AChosenPlaceAndASeventhTapSendNobody) {
    press("StartButton");
    choose({"House", "House"});
    EXPECT_EQ(game->count, 1);
    ASSERT_EQ(game->_points.size(), 1u);
    EXPECT_TRUE(person(0).running());
    // The second tap on the house must not use up the next person.
    EXPECT_FALSE(person(1).running());

    // Five more on top of the house make six, one for each person.
    choose({"School", "Shop", "Bus", "Car", "TallTree"});
    EXPECT_EQ(game->count, 6);
    // Everyone is on the way: a seventh place takes nobody and is not chosen.
    choose({"OpenField"});
    EXPECT_EQ(game->count, 6);
    EXPECT_EQ(game->_points.size(), 6u);
    // Compares addresses, so it checks that this very place was left out and not merely that the
    // count stayed at six.
    for (const auto& p : game->_points) EXPECT_NE(p.get(), &place("OpenField"));
}

// After one loss even the right five places are judged lost until the scene is opened again.
TEST_F(SafeHiding, ALostSubmissionMakesEveryLaterOneLostAndPostsOnce) {
    press("StartButton");
    press("SubmitButton");
    EXPECT_EQ(verdict(), "Oops !! Try Again");
    choose(kSafe);
    // Choices are still taken after a submission, so the second loss comes from the earlier
    // verdict and not from taps that went missing.
    EXPECT_EQ(game->count, 5);
    press("SubmitButton");
    EXPECT_EQ(verdict(), "Oops !! Try Again");
    // Grade 8's poster sends nothing; the verdict reaches it once.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
    EXPECT_EQ(a.journal()[0].gameId, "80106");

    // Trying again opens the scene afresh: a clean board that can be won.
    press("TryAgainButton");
    a.frames(2);
    // The button reopened the scene without going through open(), so the pointer has to be fetched
    // here.
    game = a.object("Game")->getComponent<Playerclick>();
    EXPECT_EQ(game->count, 0);
    EXPECT_FALSE(game->winLoss);
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
    press("StartButton");
    choose(kSafe);
    press("SubmitButton");
    EXPECT_EQ(verdict(), "Nice Job");
    // The journal belongs to the harness and lasts across the reopening, which is why the win is
    // its second entry.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_TRUE(a.journal()[1].won);
}

// Every place is reachable: the person runs round what stands in the way in about path length /
// speed, poses on arrival, and 0.2 s later sits on the place's seat without its agent.
TEST_F(SafeHiding, EveryPersonRunsToItsPlacePosesAndSits) {
    std::vector<std::string> all = kSafe;
    all.insert(all.end(), kUnsafe.begin(), kUnsafe.end());
    // There are six people for nine places, so the places go in two rounds, six and then three,
    // each on a fresh scene.
    const size_t batch = 6;
    for (size_t first = 0; first < all.size(); first += batch) {
        ASSERT_NO_FATAL_FAILURE(open());
        press("StartButton");
        // Cleared after opening, so the arrivingpos lines found below come from this round's taps.
        a.harness().log().clear();
        // Times are in seconds from the person's own start; -1 means it has not happened yet.
        struct Run {
            std::string place;
            float expected = 0.f;
            float arrived = -1.f;
            float seated = -1.f;
        };
        std::vector<Run> runs;
        for (size_t i = first; i < all.size() && i < first + batch; ++i) {
            // Taken before the run is added, so it is the index of the person about to be sent.
            const int who = static_cast<int>(runs.size());
            choose({all[i]});
            engine::NavMeshAgent* agent = person(who).Navmeshagents1.get();
            ASSERT_NE(agent, nullptr);
            ASSERT_TRUE(agent->hasPath()) << all[i];
            // The back row's way runs round the places in front of it.
            if (all[i] == "House") {
                // More than one point on the path means that it bends instead of leading straight
                // there.
                EXPECT_GT(agent->path().size(), 1u);
            }
            // Read just after the start, while the remaining distance is still nearly the full
            // path: 12 units at speed 4 would give 3 s.
            runs.push_back({all[i], agent->remainingDistance() / agent->speed});
            EXPECT_TRUE(a.harness().log().contains(
                "arrivingpos " + place(all[i]).arrivingpos->transform().position().toString()))
                << all[i];
        }
        // Sent one frame apart; each clock starts at its own send.
        float t = 0.f;
        const float dt = a.harness().frameTime;
        // The limit keeps a person who never arrives from hanging the test; the loop then ends and
        // the arrival check below fails.
        while (t < 30.f) {
            a.frames();
            t += dt;
            bool done = true;
            for (size_t k = 0; k < runs.size(); ++k) {
                Run& r = runs[k];
                playermove& p = person(static_cast<int>(k));
                const hitpoint& h = place(r.place);
                // Earlier people have a head start of one frame for each one sent after them. With
                // six runs, person 0 gets 5 * dt added and person 5 nothing.
                const float since = t + static_cast<float>(runs.size() - 1 - k) * dt;
                // The place's own pose marks the arrival. The sign test keeps the first moment, so
                // later frames do not overwrite it.
                if (r.arrived < 0.f && p._anim->isName(h.animclip)) r.arrived = since;
                if (r.seated < 0.f && !p.running()) r.seated = since;
                done = done && r.seated >= 0.f;
            }
            if (done) break;
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            const Run& r = runs[k];
            SCOPED_TRACE(r.place);
            playermove& p = person(static_cast<int>(k));
            const hitpoint& h = place(r.place);
            ASSERT_GT(r.arrived, 0.f) << "never arrived";
            // A fifth either way leaves room for speeding up, braking and turning: an expected 3 s
            // accepts 2.4 to 3.6 s.
            EXPECT_NEAR(r.arrived, r.expected, 0.2f * r.expected);
            EXPECT_NEAR(r.seated - r.arrived, 0.2f, 0.05f);
            EXPECT_FALSE(p.Navmeshagents1->enabled());
            EXPECT_FALSE(p._anim->getBool("run"));
            EXPECT_EQ(p._anim->currentStateName(), h.animclip);
            // The tolerance is tiny because the person is put exactly on the seat, and not just
            // somewhere near where the run ended.
            EXPECT_LT(engine::Vector3::distance(p.transform().position(), h.sitpos->transform().position()),
                      1e-4f);
            EXPECT_LT(engine::Quaternion::angle(p.transform().rotation(), h.sitpos->transform().rotation()),
                      0.1f);
        }
    }
}

}  // namespace
