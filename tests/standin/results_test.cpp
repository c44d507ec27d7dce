#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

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
    return R"({"data":{"gameId":")" + game + R"(","status":)" + (won ? "true" : "false") +
           R"(,"timeTaken":)" + seconds + R"(,"chapterName":")" + chapter + R"(","studentId":)" +
           std::to_string(student) + "}}";
}

std::string postBody(const std::string& game, bool won, int seconds, const std::string& chapter,
                     int student) {
    return postBody(game, won, std::to_string(seconds), chapter, student);
}

class StandinResults : public StandinTest {
  protected:
    Exchange parentLogin(const std::string& user, const std::string& password) {
        return client->postJson(url("beta/app/app_login"),
                                R"({"username":")" + user + R"(","password":")" + password + R"("})");
    }
    std::string pinToken(const std::string& code, const std::string& pin) {
        Exchange e = parentLogin(code, pin);
        EXPECT_EQ(e.json["status"], 1) << e.text;
        return e.json["data"].value("token", "");
    }
    Exchange history(const std::string& base, int student, const std::string& chapter,
                     const std::string& token) {
        return client->get(
            url(base + "find_games?student_id=" + std::to_string(student) + "&chapter_name=" + chapter),
            token, kEmptyGet);
    }
};

TEST_F(StandinResults, ResultPostIsRecordedWithItsBodyAndToken) {
    const std::string token = loginToken();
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
    EXPECT_EQ(d["totalTimeTakenInMinute"], 3);
    ASSERT_EQ(d["games"].size(), 3u);
    EXPECT_EQ(d["games"][0]["timeTaken"], 30);
    EXPECT_EQ(d["games"][1]["gameId"], "b");
    EXPECT_EQ(d["games"][1]["status"], false);
    EXPECT_EQ(d["games"][2]["timeTaken"], 120);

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
    server->expireTokens();
    Exchange post =
        client->postJson(url("beta/game/Vemtora_game/"), postBody("a", true, 1, "motion", 501), token);
    EXPECT_EQ(post.status, 401);
    EXPECT_EQ(post.json["status"], -2);
    EXPECT_EQ(history("beta/game/Vemtora_game/", 501, "motion", "").status, 401);
    Exchange fresh = history("beta/game/Vemtora_game/", 501, "motion", loginToken());
    EXPECT_EQ(fresh.json["data"]["totalPlayed"], 0) << "the refused post was not kept";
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

    Exchange post = client->postJson(url("beta/api/Vemtora_game/"), postBody("g6", false, 10, "light", 701),
                                     resultsToken);
    EXPECT_EQ(post.json["status"], 1) << "the PIN step's token serves the result post";

    for (const auto& [user, password] :
         std::vector<std::pair<std::string, std::string>>{{"C7", "0000"}, {"C6", "5678"}, {"C6", ""}}) {
        Exchange bad = parentLogin(user, password);
        EXPECT_EQ(bad.json["status"], 0) << user;
        EXPECT_EQ(bad.json["data"]["token"], "") << "a rejected PIN reply carries an empty token";
    }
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
    standintest::writeFile(dir.path("seed/other.json"), R"({"parents": [{"id": 80, "username": "olga",
        "password": "pw-olga", "children": [{"id": 801, "studentCode": "C8", "pin": "8888"}]}]})");
    server = std::make_unique<standin::Server>(options());
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());

    const std::string student = loginToken();
    const std::string pinC7 = pinToken("C7", "5678");
    const std::string parent = parentLogin("pat", "pw-pat").json["data"].value("token", "");
    ASSERT_FALSE(parent.empty());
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
        Exchange e = client->postJson(url("beta/api/Vemtora_game/"),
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
    EXPECT_EQ(server->tableCounts()["results"], kept);
    int listed = 0;
    for (int id : {501, 601, 701, 801, 0}) {
        const auto games = history("beta/api/Vemtora_game/", id, "owned", student).json["data"]["games"];
        for (const auto& g : games) {
            ++listed;
            const std::string what = g["gameId"];
            const bool expected = std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) {
                return c.kept && c.studentId == id && what == c.what;
            });
            EXPECT_TRUE(expected) << what << " in the history of " << id;
        }
    }
    EXPECT_EQ(listed, kept) << "every kept post is in its student's history";
}

TEST_F(StandinResults, TimesOutsideADayAreRefusedAndKeepNothing) {
    const std::string token = loginToken();
    const std::string game = "beta/game/Vemtora_game/";
    for (const char* seconds : {"9223372036854775807", "18446744073709551615", "-9223372036854775808", "1e30",
                                "-1e308", "-1", "86401", "86400.5", "-0.5"}) {
        Exchange e = client->postJson(url(game), postBody("huge", true, seconds, "motion", 501), token);
        EXPECT_EQ(e.status, 200) << seconds;
        EXPECT_EQ(e.json["status"], 0) << seconds << ": " << e.text;
    }
    EXPECT_EQ(server->tableCounts()["results"], 0);

    for (const char* seconds : {"0", "86400", "59.9"})
        EXPECT_EQ(
            client->postJson(url(game), postBody("edge", true, seconds, "motion", 501), token).json["status"],
            1)
            << seconds;
    const auto d = history(game, 501, "motion", token).json["data"];
    EXPECT_EQ(d["totalPlayed"], 3);
    EXPECT_EQ(d["games"][2]["timeTaken"], 59) << "a fraction of a second is cut off";
    EXPECT_EQ(d["totalTimeTakenInMinute"], (86400 + 59) / 60);
}

TEST_F(StandinResults, HistoryTotalsOfHugeTimesKeptByAnOlderRunDoNotOverflow) {
    server->stop();
    {
        standin::Store old;
        old.open(dir.path("data/standin.sqlite"));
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
