#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "play/navigation/event_call_by_math.h"
#include "play/navigation/loadscene.h"
#include "play/results/results_token.h"
#include "play/switcher/register_switcher.h"
#include "standin/fault.h"
#include "tests/play/results/poster_fixture.h"

namespace {

// A chapter level of grade `grade` ("Class9"...): a poster (unless `poster` is false), a navigator
// with a hidden loading indicator, and, when `handler`, an EventCallByMath.
std::string levelScene(const std::string& grade, bool handler, bool poster = true, bool loaddisable = false) {
    // The indicator has id 2 so that the navigator's _loading reference finds it. It starts
    // inactive, so a later active state must come from the navigator.
    std::string more = R"({"id": 2, "name": "Loading", "active": false},
        {"id": 3, "name": "Navigator", "components": [{"type": ")" +
                       grade + R"(.loadscene", "fields": {"_loading": {"ref": 2}, "loaddisable": )" +
                       (loaddisable ? "true" : "false") + "}}]}";
    // The handler's text brings its own leading comma, which keeps the object list valid JSON with
    // or without it.
    if (handler)
        more +=
            R"(, {"id": 4, "name": "Handler", "components": [{"type": ")" + grade + R"(.EventCallByMath"}]})";
    return PosterFixture::sceneWithPoster("Level", poster ? grade + ".Analytics" : "", more);
}

const char* kNext = R"({"scene": "Next", "objects": [{"name": "NextMarker"}]})";

class LeavingALevel : public PosterFixture {
  protected:
    void SetUp() override {
        PosterFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked before the harness is used.
        if (HasFatalFailure()) return;
        h().addScene("Next", kNext);
    }

    // ASSERT macros need a void function and do not stop the caller, which is why tests wrap this
    // call in ASSERT_NO_FATAL_FAILURE. The step lets the loaded scene run a first frame.
    void open(const std::string& sceneText) {
        h().addScene("Level", sceneText);
        ASSERT_TRUE(h().loadScene("Level"));
        h().step();
    }

    // findAny also returns inactive objects, so being found is not enough and the active flag
    // decides.
    bool loadingShown() {
        engine::GameObject* loading = findAny("Loading");
        return loading && loading->activeSelf();
    }
    // True between the request for a load and the frame that carries it out. This tells leaving at
    // once apart from waiting for a post.
    bool leaving() { return world().scenes().hasPendingLoad(); }
    std::string scene() { return world().scenes().activeSceneName(); }
};

TEST_F(LeavingALevel, AnUnfinishedLevelPostsOneLossAndLeavesOnceThePostHasEnded) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class9", true)));
    Class9::Analytics* poster = Class9::Analytics::_analytics.get();
    ASSERT_NE(poster, nullptr);
    // With this fault the server takes the post but keeps it open until releaseHeld, so the post
    // cannot end by itself during the checks.
    server().setFault(standin::Route::ResultPost, standin::Fault{standin::FaultKind::NoAnswer});

    Class9::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(poster->hassent) << "the handler ran within the call";
    ASSERT_TRUE(waitFor([&] { return server().heldCount() == 1; }));
    // Held by the host: the level stays while its post runs.
    EXPECT_FALSE(waitFor([&] { return scene() == "Next"; }, 0.3));
    EXPECT_EQ(scene(), "Level");

    server().releaseHeld();
    // The post ends and the scene goes in the same frame or the one after; the poster goes with it.
    const engine::Ref<Class9::Analytics> held = poster;
    // The reference is tested first because the poster may already have been destroyed with its
    // scene; reading the flag through the earlier raw pointer would then be invalid.
    ASSERT_TRUE(waitFor([&] { return !held || held->isCoroutineCompleted; }));
    EXPECT_TRUE(stepUntilScene("Next", 2)) << "replaced in the frame after the post ended";
    const auto received = posts();
    ASSERT_EQ(received.size(), 1u);
    // The level was left without a win, so the handler reports a loss.
    EXPECT_NE(received[0].body.find(R"("status":false)"), std::string::npos);
}

TEST_F(LeavingALevel, AfterAWinThatWasPostedTheLevelGoesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class9", true)));
    Class9::Analytics* poster = Class9::Analytics::_analytics.get();
    poster->sentData(true);
    // The win's post must have ended before leaving, otherwise the navigator would have something
    // to wait for.
    ASSERT_TRUE(waitFor([&] { return poster->isCoroutineCompleted; }));

    Class9::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(leaving()) << "the load is asked within the call";
    h().step();
    EXPECT_EQ(scene(), "Next");
    // The extra frames give a wrongly started second post a chance to show up before the count.
    h().step(5);
    EXPECT_EQ(posts().size(), 1u) << "no second post";
}

TEST_F(LeavingALevel, LoadDisableLeavesWithoutEventOrPost) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class9", true, true, true)));
    auto* handler = world().findObjectOfType<Class9::EventCallByMath>();
    ASSERT_NE(handler, nullptr);
    Class9::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(leaving());
    EXPECT_TRUE(loadingShown());
    // Neither flag is set, which shows that the event was skipped altogether and not just that the
    // post failed.
    EXPECT_FALSE(handler->haveSentAnalytics);
    EXPECT_FALSE(Class9::Analytics::_analytics->hassent);
    h().step();
    EXPECT_EQ(scene(), "Next");
    // The wait is expected to run out: it gives a stray request 0.2 seconds to arrive.
    EXPECT_FALSE(waitFor([&] { return !posts().empty(); }, 0.2));
}

TEST_F(LeavingALevel, WithNoHandlerARunningPostIsNotAwaited) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class9", false)));
    server().setFault(standin::Route::ResultPost, standin::Fault{standin::FaultKind::NoAnswer});
    Class9::Analytics::_analytics->sentData(true);
    // The post is now held and cannot complete, so a pending load right after the call proves that
    // nothing waited for it.
    ASSERT_TRUE(waitFor([&] { return server().heldCount() == 1; }));
    Class9::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(leaving());
    h().step();
    EXPECT_EQ(scene(), "Next");
}

TEST_F(LeavingALevel, WithNoPosterTheHandlerPostsNothingAndTheLevelGoes) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class7", true, false)));
    // A token is set so that the silence can only come from the absent poster, not from a post
    // given up for want of a token.
    Class7::resultsToken() = session->AccessToken;
    auto* handler = world().findObjectOfType<Class7::EventCallByMath>();
    ASSERT_NE(handler, nullptr);
    Class7::loadscene::instance->loadlevels("Next");
    // The handler marks itself as done even though it found no poster to send through.
    EXPECT_TRUE(handler->haveSentAnalytics);
    EXPECT_TRUE(leaving());
    EXPECT_FALSE(waitFor([&] { return !posts().empty(); }, 0.2));
}

TEST_F(LeavingALevel, AHandlerOfAnUnloadedSceneIsGone) {
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class9", true)));
    // This way out shows the indicator and asks for the load directly, without raising the event.
    Class9::loadscene::instance->loadPieChart("Next");
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(leaving());
    h().step();
    ASSERT_EQ(scene(), "Next");
    EXPECT_FALSE(waitFor([&] { return !posts().empty(); }, 0.2)) << "no event on the way to the report";

    // A later level of the grade without a handler of its own; its post is held.
    h().addScene("Level", levelScene("Class9", false));
    ASSERT_TRUE(h().loadScene("Level"));
    h().step();
    // A subscription left over from the first scene would make the navigator wait for the held
    // post below, and the load would not be pending.
    EXPECT_FALSE(Class9::loadscene::EventloadScene.hasHandlers());
    server().setFault(standin::Route::ResultPost, standin::Fault{standin::FaultKind::NoAnswer});
    Class9::Analytics::_analytics->sentData(true);
    Class9::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(leaving());
}

TEST_F(LeavingALevel, EachHandlerReactsOnceAndEveryHandlerOfTheGradeRuns) {
    // Two handlers: the first posts the loss, the second finds the post started.
    open(PosterFixture::sceneWithPoster(
        "Level", "Class9.Analytics",
        R"({"id": 3, "name": "Navigator", "components": [{"type": "Class9.loadscene"}]},
           {"id": 4, "name": "HandlerA", "components": [{"type": "Class9.EventCallByMath"}]},
           {"id": 5, "name": "HandlerB", "components": [{"type": "Class9.EventCallByMath"}]},
           {"id": 6, "name": "Other", "components": [{"type": "Class7.EventCallByMath"}]})"));
    // The event is static per grade, so the Class7 handler is counted on its own event and must
    // not hear the Class9 navigator.
    EXPECT_EQ(Class9::loadscene::EventloadScene.handlerCount(), 2u);
    EXPECT_EQ(Class7::loadscene::EventloadScene.handlerCount(), 1u);
    server().setFault(standin::Route::ResultPost, standin::Fault{standin::FaultKind::NoAnswer});
    Class9::loadscene::instance->loadlevels("Next");
    // The second call comes while the post is still held. Handlers that have already reacted must
    // not start another one.
    Class9::loadscene::instance->loadlevels("Next");
    for (auto* handler : world().findObjectsOfType<Class9::EventCallByMath>())
        EXPECT_TRUE(handler->haveSentAnalytics);
    EXPECT_FALSE(world().findObjectOfType<Class7::EventCallByMath>()->haveSentAnalytics);
    ASSERT_TRUE(waitFor([&] { return server().heldCount() == 1; }));
    server().releaseHeld();
    ASSERT_TRUE(waitForScene("Next"));
    // Two handlers and two calls still add up to one post.
    EXPECT_EQ(posts().size(), 1u);
    // Destroyed with their scene: no handler is left.
    EXPECT_FALSE(Class9::loadscene::EventloadScene.hasHandlers());
    EXPECT_FALSE(Class7::loadscene::EventloadScene.hasHandlers());
}

TEST_F(LeavingALevel, GradeSixSaysSoAfterAskingForTheLoad) {
    Class6::resultsToken() = session->AccessToken;
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class6", true)));
    Class6::loadscene::instance->loadlevels("Next");
    ASSERT_TRUE(waitForScene("Next"));
    // The log is read after the scene change, so the message survives the level that wrote it.
    EXPECT_TRUE(h().log().contains("scene loaded"));
    const auto received = posts();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/beta/api/Vemtora_game/");
}

TEST_F(LeavingALevel, GradeEightNeverWaits) {
    // With a token in place, the missing request comes from the grade's poster itself.
    Class8::resultsToken() = session->AccessToken;
    ASSERT_NO_FATAL_FAILURE(open(levelScene("Class8", true)));
    Class8::loadscene::instance->loadlevels("Next");
    EXPECT_TRUE(world().findObjectOfType<Class8::EventCallByMath>()->haveSentAnalytics);
    EXPECT_TRUE(leaving()) << "its poster never starts a post";
    h().step();
    EXPECT_EQ(scene(), "Next");
    // Looks at every request the server received, not only at result posts.
    EXPECT_FALSE(waitFor([&] { return !server().requests().empty(); }, 0.2));
}

TEST_F(LeavingALevel, TheLatestNavigatorIsTheGradesInstance) {
    open(PosterFixture::sceneWithPoster("Level", "",
                                        R"({"name": "First", "components": [{"type": "Class7.loadscene"}]},
           {"name": "Second", "components": [{"type": "Class7.loadscene"}]})"));
    ASSERT_TRUE(Class7::loadscene::instance);
    // The later navigator replaces the earlier one, the reverse of the loaders, where the first
    // created is kept.
    EXPECT_EQ(Class7::loadscene::instance->gameObject().name, "Second");
    EXPECT_FALSE(Class9::loadscene::instance);
}

TEST_F(LeavingALevel, ButtonClickTestShowsItsNoticeForASecondAndAHalf) {
    open(PosterFixture::sceneWithPoster("Level", "",
                                        R"({"id": 1, "name": "Notice", "active": false, "children": [
               {"name": "Label", "components": [{"type": "Text"}]}]},
           {"name": "Navigator", "components": [{"type": "Class6.loadscene",
               "fields": {"clicktest": {"ref": 1}}}]})"));
    Class6::loadscene& navigator = *Class6::loadscene::instance;
    // The routine runs up to its first wait within this call, so the notice is already visible
    // before any frame is stepped.
    navigator.startStep(navigator.buttonclicktest());
    engine::GameObject* notice = findAny("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(findAny("Label")->getComponent<engine::Text>()->text, "Button Clicked...");
    // 1.4 seconds is just short of the 1.5 second wait and the next 0.2 brings the total to 1.6.
    // The log line is written only after the wait, together with hiding the notice.
    h().advance(1.4f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(h().log().contains("Button Clicked..."));
    h().advance(0.2f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(h().log().contains("Button Clicked..."));
}

}  // namespace
