/*
 * Times a scene and, in the grades that post, sends its first result as JSON over HTTP. awake and
 * start take the start time; sentData journals the call, fills the record and starts sendPost,
 * which carries on as a step until the request is over. hassent and isCoroutineCompleted bracket
 * that wait, so a navigator can tell a running post from a settled one. The grade structs supply
 * the token and student id.
 */
#include "play/results/analytics.h"

#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/net/request.h"
#include "engine/store/preferences.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/server/server_settings.h"
#include "play/session/user_details.h"

namespace shell {

namespace {
constexpr int kSecondsPerDay = 86400;
}  // namespace

template <class Self, class Grade>
void AnalyticsBase<Self, Grade>::awake() {
    // A static local of a template member exists once per instantiation, so each grade registers
    // its own reset once, however many posters awake.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { _analytics = nullptr; });
        return true;
    }();
    (void)resetRegistered;
    _analytics = static_cast<Self*>(this);
    // A result reported before the first frame counts from the poster's creation.
    takeStartTime();
}

template <class Self, class Grade>
void AnalyticsBase<Self, Grade>::start() {
    // Replaces the time taken in awake, so setup before the first frame does not count as playing
    // time.
    takeStartTime();
}

template <class Self, class Grade>
void AnalyticsBase<Self, Grade>::takeStartTime() {
    const engine::Clock& clock = world().clock();
    startTime = clock.timeOfDay();
    startedAt_ = clock.now();
}

template <class Self, class Grade>
int AnalyticsBase<Self, Grade>::secondsSinceStart() const {
    const engine::Clock& clock = world().clock();
    long long seconds = clock.timeOfDay() - startTime;
    // Past midnight the difference is negative: start 86390, now 10 gives -86380, and adding a day
    // gives 20.
    if (seconds < 0) seconds += kSecondsPerDay;
    // The time of day cannot tell whole days apart; the running clock can.
    const double elapsed = clock.now() - startedAt_;
    // Adding 0.5 before floor rounds to the nearest day, so small drift between the two clocks
    // adds no false day. Elapsed 86420 with seconds 20 gives one day.
    const double days = std::floor((elapsed - static_cast<double>(seconds)) / kSecondsPerDay + 0.5);
    if (days > 0)
        seconds += static_cast<long long>(std::fmin(days, INT_MAX / kSecondsPerDay)) * kSecondsPerDay;
    // The day cap of 24855 makes 2147472000 seconds, and the remaining part of a day can still
    // pass INT_MAX, hence the wide sum and this last clamp.
    return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

template <class Self, class Grade>
void AnalyticsBase<Self, Grade>::sentData(bool winLooseStatus) {
    const bool posts = Grade::posts && !hassent;
    // Journalled before the early returns, so repeated calls and grades that do not post are
    // recorded too.
    noteSentData({Grade::grade, gameId, chapterName, winLooseStatus, posts});
    if constexpr (!Grade::posts) {
        return;
    } else {
        if (!posts) return;
        // Set before the step starts, so a second call during the wait is refused. It stays set
        // after a failure.
        hassent = true;
        DataRecord& record = post.data;
        record.timeTaken = secondsSinceStart();
        record.gameId = gameId;
        record.status = winLooseStatus;
        record.chapterName = chapterName;
        record.studentId = Grade::studentId();
        std::string json = engine::json::toJson(post);
        if constexpr (Grade::logsBody) engine::log::info(json);
        startStep(sendPost(std::move(json)));
    }
}

// Takes the body by value: sentData returns while the step is still waiting, so the step must own
// the text.
template <class Self, class Grade>
engine::Step AnalyticsBase<Self, Grade>::sendPost(std::string json) {
    const std::string token = Grade::authorization();
    if (token.empty()) {
        // Without a token no request goes out, yet the post must count as ended because hassent is
        // already set; otherwise leaving the scene would keep waiting.
        isCoroutineCompleted = true;
        co_return;
    }
    auto request = std::make_shared<engine::net::Request>("POST", resultsBase());
    request->setHeader("Content-Type", "application/json");
    request->setHeader("Authorization", token);
    request->setBody(json);
    engine::net::Http::of(world()).send(request);
    co_await request;
    // Whatever the outcome, the post is over: the result is not sent again.
    engine::log::info(request->text());
    isCoroutineCompleted = true;
}

template <class Self, class Grade>
std::string AnalyticsBase<Self, Grade>::resultsBase() {
    return "https://" + serverSettings().resultsHost + "/" + Grade::path;
}

template <class Self, class Grade>
std::string AnalyticsBase<Self, Grade>::authorization() {
    return Grade::authorization();
}

template <class Self, class Grade>
int AnalyticsBase<Self, Grade>::sentStudentId() {
    return Grade::studentId();
}

template <class Self, class Grade>
void AnalyticsBase<Self, Grade>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("gameId", &Self::gameId).field("chapterName", &Self::chapterName).op("sentData", &Self::sentData);
}

namespace {
// Reads the preference at each call; 0 when no id is stored.
int storedStudentId() {
    return engine::prefs().getInt("studentId", 0);
}
}  // namespace

std::string Grade6Results::authorization() {
    return Class6::resultsToken();
}
int Grade6Results::studentId() {
    return storedStudentId();
}
std::string Grade7Results::authorization() {
    return Class7::resultsToken();
}
int Grade7Results::studentId() {
    return storedStudentId();
}
std::string Grade8Results::authorization() {
    return Class8::resultsToken();
}
int Grade8Results::studentId() {
    return storedStudentId();
}
// Grade 9 asks the live session instead of a stored token; with no session the empty string makes
// sendPost end without a request.
std::string Grade9Results::authorization() {
    const userDetails* session = userDetails::live();
    return session ? session->AccessToken : std::string();
}
int Grade9Results::studentId() {
    const userDetails* session = userDetails::live();
    return session ? session->studentId : 0;
}

// The template bodies are defined in this source file, so each grade must be instantiated here for
// other sources to link.
template class AnalyticsBase<Class6::Analytics, Grade6Results>;
template class AnalyticsBase<Class7::Analytics, Grade7Results>;
template class AnalyticsBase<Class8::Analytics, Grade8Results>;
template class AnalyticsBase<Class9::Analytics, Grade9Results>;

}  // namespace shell

// declareFields is protected in the base, so each grade's public declare forwards to it.
void Class6::Analytics::declare(engine::TypeBuilder<Analytics>& t) {
    declareFields(t);
}
void Class7::Analytics::declare(engine::TypeBuilder<Analytics>& t) {
    declareFields(t);
}
void Class8::Analytics::declare(engine::TypeBuilder<Analytics>& t) {
    declareFields(t);
}
void Class9::Analytics::declare(engine::TypeBuilder<Analytics>& t) {
    declareFields(t);
}
