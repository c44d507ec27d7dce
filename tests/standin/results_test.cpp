#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <thread>
#include <vector>

#include "standin/store.h"
#include "standin_fixture.h"

using standin::Route;
using standintest::Exchange;
using standintest::StandinTest;

namespace {

// The body of the app's history request: an empty GET record.
const char* const kEmptyGet =
    R"({"data":{"totalWin":0,"totalLoss":0,"totalPlayed":0,"games":[],"totalTimeTakenInMinute":0}})";

// `seconds` goes in as written, so that any JSON number can be posted.
std::string postBody(const std::string& game, bool won, const std::string& seconds,
                     const std::string& chapter, int student) {
    // The texts are joined in without escaping, so game and chapter must hold no quotes or
    // backslashes.
    return R"({"data":{"gameId":")" + game + R"(","status":)" + (won ? "true" : "false") +
           R"(,"timeTaken":)" + seconds + R"(,"chapterName":")" + chapter + R"(","studentId":)" +
           std::to_string(student) + "}}";
}

// An int argument picks this overload, while a literal such as "1e30" picks the one above and
// reaches the body unchanged.
std::string postBody(const std::string& game, bool won, int seconds, const std::string& chapter,
                     int student) {
    return postBody(game, won, std::to_string(seconds), chapter, student);
}

class StandinResults : public StandinTest {
  protected:
    // The parent step and the PIN step use the same route: a username with its password lists the
    // children, a child's code with its PIN gives a results token. The status is not checked here,
    // so that callers can send wrong credentials too.
    Exchange parentLogin(const std::string& user, const std::string& password) {
        return client->postJson(url("beta/app/app_login"),
                                R"({"username":")" + user + R"(","password":")" + password + R"("})");
    }
    // ASSERT_EQ needs a function that returns void, so a refused PIN is reported here without
    // ending the test, and the caller then gets whatever token the reply holds.
    std::string pinToken(const std::string& code, const std::string& pin) {
        Exchange e = parentLogin(code, pin);
        EXPECT_EQ(e.json["status"], 1) << e.text;
        return e.json["data"].value("token", "");
    }
    // base must end in a slash, since find_games is appended directly. The chapter goes into the
    // URL without percent-encoding, so it must be plain text such as motion.
    Exchange history(const std::string& base, int student, const std::string& chapter,
                     const std::string& token) {
        return client->get(
            url(base + "find_games?student_id=" + std::to_string(student) + "&chapter_name=" + chapter),
            token, kEmptyGet);
    }
};

TEST_F(StandinResults, ResultPostIsRecordedWithItsBodyAndToken) {
    const std::string token = loginToken();
    // The login has gone through the same server; clearing its record leaves the result post as
    // the single entry, so index 0 below is the request under test.
    server->clearRequests();
    const std::string body = postBody("g9-race", true, 125, "motion", 501);
    Exchange e = client->postJson(url("beta/game/Vemtora_game/"), body, token);
    EXPECT_EQ(e.status, 200);
    EXPECT_EQ(e.json["status"], 1) << e.text;

    auto recorded = server->requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].route, Route::ResultPost);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].path, "/beta/game/Vemtora_game/");
    EXPECT_TRUE(recorded[0].query.empty());
    EXPECT_EQ(recorded[0].body, body);
    EXPECT_EQ(recorded[0].header("Authorization"), token);
    EXPECT_EQ(recorded[0].header("content-type"), "application/json");
}

TEST_F(StandinResults, HistoryGivesThePostedGamesOfItsPathStudentAndChapter) {
    const std::string token = loginToken();
    const std::string game = "beta/game/Vemtora_game/";
    // Records a, b and c share path, student and chapter. The other three each differ in one of
    // them: d in the chapter, e in the student, f in the path, so a filter that is left out lets
    // one extra game through. Record e needs a PIN token because the login token of 501 may not
    // post for 601.
    client->postJson(url(game), postBody("a", true, 30, "motion", 501), token);
    client->postJson(url(game), postBody("b", false, 60, "motion", 501), token);
    client->postJson(url(game), postBody("c", true, 120, "motion", 501), token);
    client->postJson(url(game), postBody("d", true, 99, "other", 501), token);
    client->postJson(url(game), postBody("e", true, 99, "motion", 601), pinToken("C6", "1234"));
    client->postJson(url("beta/api/Vemtora_game/"), postBody("f", true, 99, "motion", 501), token);

    Exchange h = history(game, 501, "motion", token);
    ASSERT_EQ(h.status, 200) << h.text;
    const auto& d = h.json["data"];
    EXPECT_EQ(d["totalWin"], 2);
    EXPECT_EQ(d["totalLoss"], 1);
    EXPECT_EQ(d["totalPlayed"], 3);
    // The lost game's time counts as well: 30 + 60 + 120 = 210 seconds, and whole division by 60
    // gives 3. Without the lost game 150 seconds would give 2.
    EXPECT_EQ(d["totalTimeTakenInMinute"], 3);
    ASSERT_EQ(d["games"].size(), 3u);
    // The games come back in the order they were posted, which the checks by index rely on.
    EXPECT_EQ(d["games"][0]["timeTaken"], 30);
    EXPECT_EQ(d["games"][1]["gameId"], "b");
    EXPECT_EQ(d["games"][1]["status"], false);
    EXPECT_EQ(d["games"][2]["timeTaken"], 120);

    // This has to run before the two later history calls, which would raise the count above 1.
    auto recorded = server->requestsTo(Route::History);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, "GET");
    EXPECT_EQ(recorded[0].body, kEmptyGet) << "the history GET carries a body";
    EXPECT_EQ(recorded[0].queryValue("chapter_name"), "motion");

    Exchange api = history("beta/api/Vemtora_game/", 501, "motion", token);
    ASSERT_EQ(api.json["data"]["games"].size(), 1u);
    EXPECT_EQ(api.json["data"]["games"][0]["gameId"], "f");

    // The connection that carried the GET body is still in step for the next request.
    EXPECT_EQ(history(game, 501, "none", token).json["data"]["totalPlayed"], 0);
}

TEST_F(StandinResults, ResultsNeedALiveToken) {
    const std::string token = loginToken();
    // Makes the token in hand stale, so the post below tests an expired token and the history call
    // after it tests an empty one. The later steps log in again for a live token.
    server->expireTokens();
    Exchange post =
        client->postJson(url("beta/game/Vemtora_game/"), postBody("a", true, 1, "motion", 501), token);
    EXPECT_EQ(post.status, 401);
    EXPECT_EQ(post.json["status"], -2);
    EXPECT_EQ(history("beta/game/Vemtora_game/", 501, "motion", "").status, 401);
    Exchange fresh = history("beta/game/Vemtora_game/", 501, "motion", loginToken());
    EXPECT_EQ(fresh.json["data"]["totalPlayed"], 0) << "the refused post was not kept";
    // A live token with a body that does not parse gets a 400, unlike a readable body with a time
    // out of range, which gets 200 and status 0.
    EXPECT_EQ(client->postJson(url("beta/game/Vemtora_game/"), "not json", loginToken()).status, 400);
}

TEST_F(StandinResults, ParentStepListsTheChildrenAndThePinStepGivesAResultsToken) {
    Exchange parent = parentLogin("pat", "pw-pat");
    ASSERT_EQ(parent.json["status"], 1) << parent.text;
    const auto& students = parent.json["data"]["students"];
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0]["studentName"], "Sam");
    EXPECT_EQ(students[0]["studentCode"], "C6");
    EXPECT_EQ(students[1]["studentCode"], "C7");
    EXPECT_EQ(parent.json["data"]["name"], "Pat");
    EXPECT_EQ(parent.text.find("1234"), std::string::npos) << "a PIN went out";

    Exchange pin = parentLogin("C7", "5678");
    ASSERT_EQ(pin.json["status"], 1) << pin.text;
    const auto& d = pin.json["data"];
    EXPECT_EQ(d["id"], 701);
    EXPECT_EQ(d["studentName"], "Ria");
    EXPECT_EQ(d["className"], "7");
    EXPECT_EQ(d["studentClass"], 1);
    const std::string resultsToken = d["token"];
    ASSERT_FALSE(resultsToken.empty());

    Exchange post = client->postJson(url("beta/game/Vemtora_game/"), postBody("g6", false, 10, "light", 701),
                                     resultsToken);
    EXPECT_EQ(post.json["status"], 1) << "the PIN step's token serves the result post";

    // A PIN opens only its own code: 5678 belongs to C7 and is refused for C6. C6 collects two
    // wrong tries here, fewer than the five that lock a child.
    for (const auto& [user, password] :
         std::vector<std::pair<std::string, std::string>>{{"C7", "0000"}, {"C6", "5678"}, {"C6", ""}}) {
        Exchange bad = parentLogin(user, password);
        EXPECT_EQ(bad.json["status"], 0) << user;
        EXPECT_EQ(bad.json["data"]["token"], "") << "a rejected PIN reply carries an empty token";
    }
    // tess has the right password for app/ar_app_login, yet this route refuses her as it does an
    // unknown name. A refused name gets an empty student list, where a refused PIN gets an empty
    // token.
    for (const auto& [user, password] : std::vector<std::pair<std::string, std::string>>{
             {"pat", "wrong"}, {"tess", "pw-tess"}, {"nobody", "x"}}) {
        Exchange bad = parentLogin(user, password);
        EXPECT_EQ(bad.json["status"], 0) << user;
        EXPECT_TRUE(bad.json["data"]["students"].empty()) << user;
    }
}

TEST_F(StandinResults, APostIsKeptOnlyForTheStudentItsTokenBelongsTo) {
    // A second family, so that a PIN step can name a child of another parent.
    server->stop();
    // The new file lies beside the fixture's own seed, so the restarted server knows both families
    // and the codes C6 and C7 still work.
    standintest::writeFile(dir.path("seed/other.json"), R"({"parents": [{"id": 80, "username": "olga",
        "password": "pw-olga", "children": [{"id": 801, "studentCode": "C8", "pin": "8888"}]}]})");
    // make_unique builds the new server before the assignment destroys the old one, so the old one
    // had to be stopped first: both use the same data folder.
    server = std::make_unique<standin::Server>(options());
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());

    const std::string student = loginToken();
    const std::string pinC7 = pinToken("C7", "5678");
    const std::string parent = parentLogin("pat", "pw-pat").json["data"].value("token", "");
    ASSERT_FALSE(parent.empty());
    // The text in what is also posted as the gameId, so a record found in a history can be traced
    // back to its case. It must therefore be unique in the table.
    const struct {
        const char* what;
        std::string token;
        int studentId;
        bool kept;
    } cases[] = {
        {"the student of the login", student, 501, true}, {"another student", student, 601, false},
        {"no such student", student, 0, false},           {"the child of the PIN step", pinC7, 701, true},
        {"a brother of the child", pinC7, 601, true},     {"the grade 9 student", pinC7, 501, false},
        {"a child of another parent", pinC7, 801, false}, {"the parent's own token", parent, 601, false},
    };
    int kept = 0;
    for (const auto& c : cases) {
        Exchange e = client->postJson(url("beta/game/Vemtora_game/"),
                                      postBody(c.what, true, 30, "owned", c.studentId), c.token);
        if (c.kept) {
            ++kept;
            EXPECT_EQ(e.status, 200) << c.what;
            EXPECT_EQ(e.json["status"], 1) << c.what << ": " << e.text;
        } else {
            EXPECT_EQ(e.status, 401) << c.what;
            EXPECT_EQ(e.json["status"], -2) << c.what << ": " << e.text;
        }
    }
    // Counts the rows themselves: three of the eight posts are kept, and a refused post that was
    // stored anyway would show here even if no history listed it.
    EXPECT_EQ(server->tableCounts()["results"], kept);
    int listed = 0;
    // Each history is read with a token that may read it; no token reads 801's or 0's.
    for (int id : {501, 601, 701}) {
        // The list is copied because the reply is a temporary that ends with this statement; a
        // reference into it would dangle. The PIN token of C7 also reads 601, its brother.
        const auto games = history("beta/game/Vemtora_game/", id, "owned", id == 501 ? student : pinC7)
                               .json["data"]["games"];
        for (const auto& g : games) {
            ++listed;
            const std::string what = g["gameId"];
            // The case must match in student id as well as in name, so a record filed under the
            // wrong student fails although its post was allowed.
            const bool expected = std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) {
                return c.kept && c.studentId == id && what == c.what;
            });
            EXPECT_TRUE(expected) << what << " in the history of " << id;
        }
    }
    // The loop shows that nothing foreign is listed; this count shows that nothing is missing.
    EXPECT_EQ(listed, kept) << "every kept post is in its student's history";
}

TEST_F(StandinResults, AHistoryIsReadOnlyWithATokenOfItsStudentOnItsGradesPath) {
    // A second family, a student of grade 9 of their own and a grade 8 child.
    server->stop();
    // Child 801 has className "6" and is still expected on the game path, so choosing the path by
    // className alone would fail the last two cases of the table below.
    standintest::writeFile(dir.path("seed/other.json"), R"({
      "students": [{"id": 6, "username": "ravi", "password": "pw-ravi", "name": "Ravi", "mobile": "9876500002",
                    "countryCode": "91", "className": "9", "studentId": 502}],
      "parents": [{"id": 80, "username": "olga", "password": "pw-olga", "children": [
        {"id": 801, "studentCode": "C8", "pin": "8888", "className": "6", "studentClass": 8}]}]})");
    server = std::make_unique<standin::Server>(options());
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());

    const std::string tess = loginToken();
    Exchange ravi = client->postJson(url("app/ar_app_login?deviceId=d1&deviceType=x"),
                                     R"({"username":"ravi","password":"pw-ravi","deviceId":"d1"})");
    // The student login carries its token inside the first registration package, while the PIN and
    // parent steps put theirs directly in data.
    const std::string raviToken = ravi.json["data"]["registrationPackages"][0].value("accessToken", "");
    const std::string c6 = pinToken("C6", "1234");
    const std::string c7 = pinToken("C7", "5678");
    const std::string c8 = pinToken("C8", "8888");
    const std::string pat = parentLogin("pat", "pw-pat").json["data"].value("token", "");
    // With an empty token the refusals below would prove nothing about whose token it is, so the
    // test stops if either one is missing.
    ASSERT_FALSE(raviToken.empty() || pat.empty());
    const std::string game = "beta/game/Vemtora_game/";
    const std::string api = "beta/api/Vemtora_game/";
    // Students 501, 601 and 701 get a record first, so that a read which is wrongly let through
    // has something to show.
    ASSERT_EQ(client->postJson(url(game), postBody("t", true, 30, "motion", 501), tess).json["status"], 1);
    ASSERT_EQ(client->postJson(url(api), postBody("s", true, 30, "motion", 601), c6).json["status"], 1);
    ASSERT_EQ(client->postJson(url(game), postBody("r", true, 30, "motion", 701), c7).json["status"], 1);

    // A read must pass two checks: the token has to cover the student, and the path has to fit the
    // grade. Grade 6 belongs to the api path and the other grades here to the game path, so a
    // child is refused its own results on the wrong one.
    const struct {
        const char* what;
        std::string path;
        int studentId;
        std::string token;
        bool read;
    } cases[] = {
        {"tess reads her own", game, 501, tess, true},
        {"another student's token", game, 501, raviToken, false},
        {"a grade 6 PIN token", api, 501, c6, false},
        {"a grade 7 PIN token", game, 501, c7, false},
        {"a grade 8 PIN token of another family", game, 701, c8, false},
        {"the parent's own token", game, 701, pat, false},
        {"the grade 6 child on its path", api, 601, c6, true},
        {"the grade 6 child on the other grades' path", game, 601, c6, false},
        {"the grade 7 child on its path", game, 701, c7, true},
        {"the grade 7 child on the grade 6 path", api, 701, c7, false},
        {"the grade 7 child reads a brother, as it may post for him", game, 601, c7, true},
        {"a grade 8 child on the grade 6 path", api, 801, c8, false},
        {"a grade 8 child on its path", game, 801, c8, true},
    };
    for (const auto& c : cases) {
        Exchange h = history(c.path, c.studentId, "motion", c.token);
        if (c.read) {
            EXPECT_EQ(h.status, 200) << c.what;
            EXPECT_EQ(h.json["status"], 1) << c.what << ": " << h.text;
        } else {
            EXPECT_EQ(h.status, 401) << c.what;
            EXPECT_EQ(h.json["status"], -2) << c.what << ": " << h.text;
            // The body is searched too, because a reply could refuse by its status and still carry
            // the records.
            EXPECT_EQ(h.text.find("gameId"), std::string::npos) << c.what;
        }
    }
    // Posting follows the same paths: a grade 6 token posts on the grade 6 path only.
    EXPECT_EQ(client->postJson(url(game), postBody("x", true, 30, "motion", 601), c6).status, 401);
    EXPECT_EQ(client->postJson(url(api), postBody("y", true, 30, "motion", 701), c7).status, 401);

    // The login host's lists and bundle records are the grade 9 login's alone.
    for (const std::string& token : {c6, c7, c8, pat}) {
        for (const char* route : {"api/ar/ar-subjects?className=9&studentId=501&deviceId=d1",
                                  "api/ar/ar-chapters-subject?subjectId=11&studentId=501&deviceId=d1",
                                  "api/ar/ar-chapters-by-id?id=111&studentId=501&deviceId=d1"}) {
            Exchange e = client->get(url(route), token);
            EXPECT_EQ(e.json["status"], -2) << route << ": " << e.text;
            EXPECT_EQ(e.text.find("encKey"), std::string::npos) << route;
        }
    }
    // The same chapter request succeeds with the token of tess, so the refusals above come from
    // the token and not from the ids in the query.
    EXPECT_EQ(
        client->get(url("api/ar/ar-chapters-by-id?id=111&studentId=501&deviceId=d1"), tess).json["status"],
        1);
}

TEST_F(StandinResults, FiveWrongPinsRefuseTheChildForAWhileAndAreAnsweredAsAWrongPin) {
    server->stop();
    auto o = options();
    // The lock must outlast the right PIN and the C7 login sent after the fifth wrong try, yet end
    // well within the 60 seconds that the loop below waits.
    o.pinLockSeconds = 5;
    server = std::make_unique<standin::Server>(o);
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());

    // This is wrong try number one and its reply is kept for comparison. The loop sends 0001 to
    // 0003 and the line after it 0004, which makes five.
    const Exchange wrong = parentLogin("C6", "0000");
    ASSERT_EQ(wrong.json["status"], 0);
    for (int i = 1; i < 4; ++i)
        ASSERT_EQ(parentLogin("C6", "000" + std::to_string(i)).json["status"], 0) << i;
    // Taken before the fifth wrong PIN is sent: the lock starts when the server answers it.
    const auto lockedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(parentLogin("C6", "0004").json["status"], 0);
    Exchange right = parentLogin("C6", "1234");
    EXPECT_EQ(right.json["status"], 0) << "the right PIN is refused while the child is locked";
    EXPECT_EQ(right.text, wrong.text) << "a refusal reads as a wrong PIN";
    EXPECT_EQ(pinToken("C7", "5678").empty(), false) << "another child is not locked";

    // After the lock the right PIN opens again, and a right PIN clears the count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    Exchange reopened;
    do {
        // The right PIN is tried again every 250 ms while the lock holds. Those refused tries must
        // not prolong the lock, or the loop would run to its deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        reopened = parentLogin("C6", "1234");
    } while (reopened.json["status"] != 1 && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(reopened.json["status"], 1) << reopened.text;
    EXPECT_GE(std::chrono::steady_clock::now() - lockedAt, std::chrono::seconds(5));
    for (int i = 0; i < 4; ++i) parentLogin("C6", "9999");
    EXPECT_EQ(parentLogin("C6", "1234").json["status"], 1) << "four wrong tries lock nothing";
    // Eight wrong tries are sent in two groups of four. If the right PIN between them did not
    // reset the count, the first try of this group would be the fifth and lock the child.
    for (int i = 0; i < 4; ++i) parentLogin("C6", "9999");
    EXPECT_EQ(parentLogin("C6", "1234").json["status"], 1) << "the right PIN cleared the count";
}

TEST_F(StandinResults, GuessesSentAtOnceGetNoMoreThanFiveTries) {
    // Fifty wrong PINs at once, then the right one: if more than five were checked the lock would
    // still hold, but none of the fifty may have opened it, and the right PIN is refused.
    std::vector<std::thread> guessers;
    std::atomic<int> accepted{0};
    // The PINs run from 5000 to 5049, so none of them is 1234. Each thread has its own client and
    // takes i by copy, because the loop changes i while the threads run.
    for (int i = 0; i < 50; ++i)
        guessers.emplace_back([&, i] {
            standintest::Client c(server->caFile());
            Exchange e = c.postJson(url("beta/app/app_login"),
                                    R"({"username":"C6","password":")" + std::to_string(5000 + i) + R"("})");
            accepted += e.json.value("status", 0) == 1;
        });
    // Joining comes before the count is read and before the function's locals, which the threads
    // use by reference, go away.
    for (std::thread& t : guessers) t.join();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(parentLogin("C6", "1234").json["status"], 0) << "locked for a minute after five wrong PINs";
}

TEST_F(StandinResults, TimesOutsideADayAreRefusedAndKeepNothing) {
    const std::string token = loginToken();
    const std::string game = "beta/game/Vemtora_game/";
    // A day has 86400 seconds. The huge values show that the range must be checked before the
    // number is turned into a 64-bit integer, where 1e30 has no place. The fractions show the same
    // for rounding: cut off first, -0.5 would become 0 and 86400.5 would become 86400, and both
    // would pass.
    for (const char* seconds : {"9223372036854775807", "18446744073709551615", "-9223372036854775808", "1e30",
                                "-1e308", "-1", "86401", "86400.5", "-0.5"}) {
        Exchange e = client->postJson(url(game), postBody("huge", true, seconds, "motion", 501), token);
        EXPECT_EQ(e.status, 200) << seconds;
        EXPECT_EQ(e.json["status"], 0) << seconds << ": " << e.text;
    }
    EXPECT_EQ(server->tableCounts()["results"], 0);

    // Both ends of the range are allowed: 0 and 86400 are kept.
    for (const char* seconds : {"0", "86400", "59.9"})
        EXPECT_EQ(
            client->postJson(url(game), postBody("edge", true, seconds, "motion", 501), token).json["status"],
            1)
            << seconds;
    const auto d = history(game, 501, "motion", token).json["data"];
    EXPECT_EQ(d["totalPlayed"], 3);
    EXPECT_EQ(d["games"][2]["timeTaken"], 59) << "a fraction of a second is cut off";
    // The three kept times add up to 0 + 86400 + 59 = 86459 seconds, which is 1440 whole minutes.
    EXPECT_EQ(d["totalTimeTakenInMinute"], (86400 + 59) / 60);
}

TEST_F(StandinResults, HistoryTotalsOfHugeTimesKeptByAnOlderRunDoNotOverflow) {
    server->stop();
    {
        // Writing through Store goes around the day limit of the result route, which would refuse
        // such times. The server is stopped first and the store closed before the restart, so the
        // two do not hold the database file at once.
        standin::Store old;
        old.open(dir.path("data/standin.sqlite"));
        // One record already holds the highest 64-bit value, so adding the second goes past what
        // the type can hold.
        for (const char* id : {"a", "b", "c"})
            old.addResult(
                "game",
                standin::GameResult{id, true, std::numeric_limits<std::int64_t>::max(), "motion", 501}, 0);
        old.close();
    }
    ASSERT_TRUE(server->start());
    const auto d = history("beta/game/Vemtora_game/", 501, "motion", loginToken()).json["data"];
    EXPECT_EQ(d["totalPlayed"], 3);
    // A wrapped 64-bit sum would be negative.
    EXPECT_GE(d["totalTimeTakenInMinute"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max() / 60);
}

}  // namespace
