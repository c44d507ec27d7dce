#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/preferences.h"
#include "play/results/analytics.h"
#include "play/results/results_token.h"
#include "play/server/server_settings.h"
#include "standin/fault.h"
#include "tests/play/results/poster_fixture.h"

namespace {

// What tells the grades' posters apart, as the tests see it.
template <class P>
struct Grade;
// The path, the logging of the body and the source of the student id differ by grade. A value
// changed here changes what the typed tests demand of that grade.
template <>
struct Grade<Class6::Analytics> {
    static constexpr const char* type = "Class6.Analytics";
    static constexpr const char* path = "/beta/api/Vemtora_game/";
    static constexpr bool logsBody = true;
    // The grade 9 student's token posts for no other student: the stand-in's refusal is logged.
    static constexpr const char* reply = R"("status":-2)";
    static void authorize(const userDetails& s) { Class6::resultsToken() = s.AccessToken; }
    // The PIN login stores the child's id.
    static int expectedStudentId(const userDetails&) {
        // Storing the id is a side effect of asking for it, so the typed test has to call this
        // before it sends a result.
        engine::prefs().setInt("studentId", 4711);
        return 4711;
    }
};
template <>
struct Grade<Class7::Analytics> {
    static constexpr const char* type = "Class7.Analytics";
    static constexpr const char* path = "/beta/game/Vemtora_game/";
    static constexpr bool logsBody = true;
    static constexpr const char* reply = R"("status":-2)";
    static void authorize(const userDetails& s) { Class7::resultsToken() = s.AccessToken; }
    // No stored "studentId": 0 is sent.
    static int expectedStudentId(const userDetails&) { return 0; }
};
template <>
struct Grade<Class9::Analytics> {
    static constexpr const char* type = "Class9.Analytics";
    static constexpr const char* path = "/beta/game/Vemtora_game/";
    static constexpr bool logsBody = false;
    static constexpr const char* reply = R"("status":1)";
    // Nothing to store: this grade takes its token from the session, which the fixture has already
    // set up.
    static void authorize(const userDetails&) {}
    static int expectedStudentId(const userDetails& s) { return s.studentId; }
};

template <class P>
class PostingGrade : public PosterFixture {
  protected:
    // Returns null on failure because an ASSERT macro cannot be used in a function with a return
    // value. Callers check the pointer before using it.
    P* openLevel() {
        h().addScene("Level", sceneWithPoster("Level", Grade<P>::type));
        if (!h().loadScene("Level")) return nullptr;
        h().step();
        return P::_analytics.get();
    }
};

using PostingGrades = ::testing::Types<Class6::Analytics, Class7::Analytics, Class9::Analytics>;
TYPED_TEST_SUITE(PostingGrade, PostingGrades);

TYPED_TEST(PostingGrade, PostsTheFirstResultOfTheSceneLoadOnce) {
    using G = Grade<TypeParam>;
    G::authorize(*this->session);
    const int studentId = G::expectedStudentId(*this->session);
    // The clock is set before the level opens because the poster takes its start time then: 10
    // hours are 36000 seconds.
    this->world().clock().setTimeOfDay(10, 0, 0);
    TypeParam* poster = this->openLevel();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->startTime, 36000);

    // Two minutes and five seconds after the start, which gives the 125 in the expected body.
    this->world().clock().setTimeOfDay(10, 2, 5);
    poster->sentData(true);
    EXPECT_TRUE(poster->hassent);
    EXPECT_FALSE(poster->isCoroutineCompleted) << "the post is running";
    // A replay or a later loss in the same scene load changes nothing.
    poster->sentData(false);
    // Completion depends on a real exchange with the server, so the test waits for the flag
    // instead of counting frames.
    ASSERT_TRUE(this->waitFor([&] { return poster->isCoroutineCompleted; }));
    poster->sentData(false);
    // Leaves room for a wrongly repeated post to be sent before the requests are counted.
    this->h().step(3);

    const auto received = this->posts();
    ASSERT_EQ(received.size(), 1u);
    const standin::RecordedRequest& r = received[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, G::path);
    EXPECT_TRUE(r.query.empty());
    // Compared as a whole string, so field order, spacing and number format are all fixed. The
    // status is true because the first call reported a win; the later losses must not alter it.
    const std::string body =
        R"({"data":{"gameId":"G-7","status":true,"timeTaken":125,"chapterName":"motion",)"
        R"("studentId":)" +
        std::to_string(studentId) + "}}";
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("Authorization"), this->session->AccessToken) << "the token itself, no scheme word";

    // Grades six and seven write the body to the log and grade nine does not, so the check runs in
    // both directions.
    EXPECT_EQ(this->h().log().contains(body), G::logsBody);
    EXPECT_TRUE(this->h().log().contains(G::reply)) << "the reply goes to the log";
    EXPECT_FALSE(this->h().log().contains(this->session->AccessToken)) << "tokens are never logged";
}

TYPED_TEST(PostingGrade, AFailedPostEndsLikeASuccess) {
    Grade<TypeParam>::authorize(*this->session);
    TypeParam* poster = this->openLevel();
    ASSERT_NE(poster, nullptr);
    // Set after the level has opened and before the result is sent, so only the post meets the
    // server error.
    this->server().setFault(standin::Route::ResultPost, standin::Fault{standin::FaultKind::Http500});
    poster->sentData(true);
    ASSERT_TRUE(this->waitFor([&] { return poster->isCoroutineCompleted; }));
    // The flag stays set after the failure, so this scene load does not get a second attempt.
    EXPECT_TRUE(poster->hassent);
    EXPECT_EQ(this->posts().size(), 1u);
    // Nothing is retried.
    this->h().step(30);
    EXPECT_EQ(this->posts().size(), 1u);
}

TYPED_TEST(PostingGrade, WithNoTokenNothingIsSentAndThePostHasEnded) {
    this->session->AccessToken.clear();  // grade 9 reads the session; the others have no token yet
    TypeParam* poster = this->openLevel();
    ASSERT_NE(poster, nullptr);
    poster->sentData(false);
    EXPECT_TRUE(poster->hassent);
    // No frame is stepped between the call and this check, so the post is over before anyone could
    // begin to wait for it.
    EXPECT_TRUE(poster->isCoroutineCompleted) << "within the call";
    EXPECT_FALSE(this->waitFor([&] { return !this->posts().empty(); }, 0.3));
}

TYPED_TEST(PostingGrade, ANewSceneLoadBringsAFreshPoster) {
    Grade<TypeParam>::authorize(*this->session);
    TypeParam* first = this->openLevel();
    ASSERT_NE(first, nullptr);
    first->sentData(true);
    ASSERT_TRUE(this->waitFor([&] { return first->isCoroutineCompleted; }));
    // A tracked reference, because the raw pointer would dangle once the scene is loaded again.
    const engine::Ref<TypeParam> firstRef = first;

    this->world().clock().setTimeOfDay(14, 30, 0);
    // The scene text was added by openLevel, so loading it by name is enough to build a new
    // poster.
    ASSERT_TRUE(this->h().loadScene("Level"));
    this->h().step();
    EXPECT_FALSE(firstRef) << "the first poster went with its scene";
    TypeParam* second = TypeParam::_analytics.get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->hassent);
    EXPECT_FALSE(second->isCoroutineCompleted);
    // The start time is taken anew with each load: 14:30 is 52200 seconds, not the first poster's
    // value.
    EXPECT_EQ(second->startTime, 14 * 3600 + 30 * 60);
    second->sentData(false);
    ASSERT_TRUE(this->waitFor([&] { return second->isCoroutineCompleted; }));
    // The server keeps the posts of both loads, one from each poster.
    EXPECT_EQ(this->posts().size(), 2u);

    this->h().addScene("Plain", R"({"scene": "Plain", "objects": []})");
    ASSERT_TRUE(this->h().loadScene("Plain"));
    EXPECT_FALSE(TypeParam::_analytics) << "the poster of an unloaded scene counts as absent";
}

class PostTiming : public PosterFixture {};

// Whole seconds actually elapsed, whatever the time of day did meanwhile.
TEST_F(PostTiming, TimeTakenCountsTheSecondsElapsedAcrossMidnight) {
    struct Case {
        int h, m, s;
        // Seconds between opening the level and sending the result, with fractions allowed. The
        // expected value is a whole number, so 0.4 gives 0.
        double later;
        int expected;
    };
    const Case cases[] = {
        {10, 0, 0, 125, 125},
        {23, 59, 50, 15, 15},           // the time of day went from 86390 to 5
        {23, 0, 0, 86400 + 60, 86460},  // more than a day: the time of day alone shows 60
        {0, 0, 3, 0.4, 0},
    };
    h().addScene("Level", sceneWithPoster("Level", "Class9.Analytics"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        // Clears the posts of the previous case, so the count of one below holds for each case by
        // itself.
        server().clearRequests();
        // Comes before the load so that the poster starts at the case's time of day.
        world().clock().setTimeOfDay(c.h, c.m, c.s);
        ASSERT_TRUE(h().loadScene("Level"));
        h().step();
        Class9::Analytics* poster = Class9::Analytics::_analytics.get();
        ASSERT_NE(poster, nullptr);
        // Moves the full clock forward instead of setting a time of day, so midnight and whole
        // days are really crossed. From 23:59:50, 15 more seconds end at 00:00:05, where
        // subtracting times of day would give -86385.
        world().clock().setNow(world().clock().now() + c.later);
        poster->sentData(true);
        ASSERT_TRUE(waitFor([&] { return poster->isCoroutineCompleted; }));
        const auto received = posts();
        ASSERT_EQ(received.size(), 1u);
        // The comma closes the number in the search text, so an expected 125 does not match a
        // longer value such as 1250.
        EXPECT_NE(received[0].body.find("\"timeTaken\":" + std::to_string(c.expected) + ","),
                  std::string::npos)
            << received[0].body;
    }
}

TEST_F(PostTiming, AnUnreachableResultsHostEndsThePost) {
    h().addScene("Level", sceneWithPoster("Level", "Class9.Analytics"));
    ASSERT_TRUE(h().loadScene("Level"));
    h().step();
    ServerSettings s = serverSettings();
    s.resultsHost = "127.0.0.1:1";  // nothing listens there
    setServerSettings(s);
    Class9::Analytics* poster = Class9::Analytics::_analytics.get();
    ASSERT_NE(poster, nullptr);
    poster->sentData(true);
    ASSERT_TRUE(waitFor([&] { return poster->isCoroutineCompleted; }));
    EXPECT_TRUE(posts().empty());
}

TEST_F(PostTiming, GradeEightSendsNothingAndNeverStartsAPost) {
    // Token and student id are both present, so the missing request cannot be put down to missing
    // data.
    Class8::resultsToken() = session->AccessToken;
    engine::prefs().setInt("studentId", 12);
    h().addScene("Level", sceneWithPoster("Level", "Class8.Analytics"));
    ASSERT_TRUE(h().loadScene("Level"));
    h().step();
    Class8::Analytics* poster = Class8::Analytics::_analytics.get();
    ASSERT_NE(poster, nullptr);
    poster->sentData(true);
    poster->sentData(false);
    // Both flags stay false, unlike a post given up for lack of a token, which sets both. Code
    // that reads them sees a post that never began.
    EXPECT_FALSE(poster->hassent);
    EXPECT_FALSE(poster->isCoroutineCompleted);
    EXPECT_FALSE(waitFor([&] { return !server().requests().empty(); }, 0.3));
}

TEST_F(PostTiming, EachGradeKeepsItsOwnPosterAndToken) {
    // Only grade six gets a token while only a grade seven poster is in the scene, so sharing of
    // either between grades would show.
    Class6::resultsToken() = "six";
    h().addScene("Mixed", sceneWithPoster("Mixed", "Class7.Analytics"));
    ASSERT_TRUE(h().loadScene("Mixed"));
    h().step();
    EXPECT_TRUE(Class7::Analytics::_analytics);
    EXPECT_FALSE(Class6::Analytics::_analytics);
    EXPECT_FALSE(Class9::Analytics::_analytics);
    // Static, so it answers for grade six even though that grade has no poster in this scene.
    EXPECT_EQ(Class6::Analytics::authorization(), "six");
    EXPECT_EQ(Class7::Analytics::authorization(), "");
    EXPECT_EQ(Class9::Analytics::authorization(), session->AccessToken);
    // The grades share the configured host and differ in the path after it.
    EXPECT_EQ(Class6::Analytics::resultsBase(),
              "https://" + serverSettings().resultsHost + "/beta/api/Vemtora_game/");
    EXPECT_EQ(Class9::Analytics::resultsBase(),
              "https://" + serverSettings().resultsHost + "/beta/game/Vemtora_game/");
}

}  // namespace
