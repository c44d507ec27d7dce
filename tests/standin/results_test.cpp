#include <gtest/gtest.h>

#include "standin_fixture.h"

using standin::Route;
using standintest::Exchange;
using standintest::StandinTest;

namespace {

// The body of the app's history request: an empty GET record.
const char* const kEmptyGet =
    R"({"data":{"totalWin":0,"totalLoss":0,"totalPlayed":0,"games":[],"totalTimeTakenInMinute":0}})";

std::string postBody(const std::string& game, bool won, int seconds, const std::string& chapter,
                     int student) {
    return R"({"data":{"gameId":")" + game + R"(","status":)" + (won ? "true" : "false") +
           R"(,"timeTaken":)" + std::to_string(seconds) + R"(,"chapterName":")" + chapter +
           R"(","studentId":)" + std::to_string(student) + "}}";
}

class StandinResults : public StandinTest {
  protected:
    Exchange parentLogin(const std::string& user, const std::string& password) {
        return client->postJson(url("beta/app/app_login"),
                                R"({"username":")" + user + R"(","password":")" + password + R"("})");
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
    client->postJson(url(game), postBody("e", true, 99, "motion", 502), token);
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

}  // namespace
