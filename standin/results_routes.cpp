// The results host: parent and PIN login, result posts and history; and the development
// registration endpoint.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/crypto/hash.h"
#include "standin/replies.h"
#include "standin/service.h"

namespace standin {

namespace {

Json studentDetails(const Child& c) {
    // PINs and tokens are kept hashed; the rows carry neither (the app reads only the name and code).
    return Json{{"id", c.id},
                {"studentName", c.studentName},
                {"fatherName", c.fatherName},
                {"studentClass", c.studentClass},
                {"medium", 0},
                {"dob", ""},
                {"stream", ""},
                {"address", ""},
                {"city", ""},
                {"deviceId", ""},
                {"createdTime", ""},
                {"updatedTime", 0},
                {"studentPin", ""},
                {"accessToken", ""},
                {"studentCode", c.studentCode},
                {"gender", c.gender},
                {"schoolName", c.schoolName},
                {"status", "active"},
                {"board", 0},
                {"schoolClassName", c.className}};
}

Json rejectedPin() {
    return Json{{"status", 0},
                {"data", Json{{"loginId", ""},
                              {"role", ""},
                              {"studentName", ""},
                              {"className", ""},
                              {"id", 0},
                              {"studentClass", 0},
                              {"board", ""},
                              {"token", ""},
                              {"status", ""}}},
                {"msg", "Invalid PIN"}};
}

// A game's time is refused beyond a day, as it is below zero.
constexpr std::int64_t kMaxTimeTaken = 24 * 3600;

// The posted time in seconds; nothing when it is a number outside [0, kMaxTimeTaken]. A missing
// or non-number time counts as 0, as any other number field of the post does.
std::optional<std::int64_t> timeTakenOf(const nlohmann::json& d) {
    auto it = d.find("timeTaken");
    if (it == d.end() || !it->is_number()) return 0;
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(kMaxTimeTaken)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v < 0 || v > kMaxTimeTaken) return std::nullopt;
        return v;
    }
    const double v = it->get<double>();
    // Written so that NaN fails too.
    if (!(v >= 0.0 && v <= static_cast<double>(kMaxTimeTaken))) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

std::int64_t wholeMinutes(double seconds) {
    const double minutes = std::trunc(seconds / 60.0);
    if (minutes >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (minutes < -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(minutes);
}

Json gameOf(const GameResult& g) {
    return Json{{"gameId", g.gameId},
                {"status", g.won},
                {"timeTaken", g.timeTaken},
                {"chapterName", g.chapterName},
                {"studentId", g.studentId}};
}

}  // namespace

Reply Service::parentLogin(const Call& call) {
    nlohmann::json body = parseBody(call.body);
    const std::string username = textOf(body, "username");
    const std::string password = textOf(body, "password");

    // A student code names the PIN step; any other user name is a parent logging in.
    if (auto child = store_.childByCode(username)) {
        // Refused tries are answered as a wrong PIN: a guesser learns nothing from the reply.
        if (!store_.takePinTry(child->id)) return jsonReply(rejectedPin());
        const bool right = engine::crypto::verifyPassword(password, child->pinHash);
        store_.pinChecked(child->id, right, std::chrono::seconds(settings_.pinLockSeconds));
        if (!right) return jsonReply(rejectedPin());
        const std::string token = issueToken("results", child->id);
        Json data{{"loginId", child->studentCode}, {"role", "student"}, {"studentName", child->studentName},
                  {"className", child->className}, {"id", child->id},   {"studentClass", child->studentClass},
                  {"board", child->board},         {"token", token},    {"status", "active"}};
        return jsonReply(Json{{"status", 1}, {"data", data}, {"msg", "Login successful"}});
    }

    auto parent = store_.accountByUsername(username);
    if (!passwordMatches(password, parent ? &parent->passwordHash : nullptr) || parent->role != "parent")
        return jsonReply(Json{
            {"status", 0},
            {"data",
             Json{{"loginId", ""}, {"role", ""}, {"name", ""}, {"students", Json::array()}, {"token", ""}}},
            {"msg", "Invalid username or password"}});
    Json students = Json::array();
    for (const Child& c : store_.childrenOf(parent->id)) students.push_back(studentDetails(c));
    Json data{{"loginId", parent->username},
              {"role", "parent"},
              {"name", parent->name},
              {"students", students},
              {"token", issueToken("parent", parent->id)}};
    return jsonReply(Json{{"status", 1}, {"data", data}, {"msg", "Login successful"}});
}

Reply Service::resultPost(const Call& call) {
    auto owner = tokenOwnerOf(call);
    if (!owner || !reachesResultsPath(*owner, call.match.resultsPath)) return jsonReply(sessionEnded(), 401);
    nlohmann::json body = parseBody(call.body);
    if (!body.is_object() || !body.contains("data") || !body["data"].is_object())
        return jsonReply(Json{{"status", 0}, {"error", "Expected {\"data\": {...}}"}}, 400);
    const nlohmann::json& d = body["data"];
    GameResult r;
    r.gameId = textOf(d, "gameId");
    r.won = d.contains("status") && d["status"].is_boolean() ? d["status"].get<bool>()
                                                             : numberOf(d, "status") != 0;
    r.chapterName = textOf(d, "chapterName");
    r.studentId = numberOf(d, "studentId");
    // Another student's history is answered as a stranger's token would be.
    if (!mayPostFor(*owner, r.studentId)) return jsonReply(sessionEnded(), 401);
    auto seconds = timeTakenOf(d);
    if (!seconds)
        return jsonReply(
            Json{{"status", 0},
                 {"data", Json::object()},
                 {"msg", "timeTaken must be 0 to " + std::to_string(kMaxTimeTaken) + " seconds"}});
    r.timeTaken = *seconds;
    std::int64_t id = store_.addResult(call.match.resultsPath, r, currentTime());
    return jsonReply(Json{{"status", 1}, {"data", Json{{"id", id}}}, {"msg", "Result saved"}});
}

Reply Service::history(const Call& call) {
    // Another student's history is answered as a stranger's token would be, as a post for them is.
    auto owner = tokenOwnerOf(call);
    const std::int64_t studentId = queryNumber(call.query, "student_id");
    if (!owner || !reachesResultsPath(*owner, call.match.resultsPath) || !mayPostFor(*owner, studentId))
        return jsonReply(sessionEnded(), 401);
    const auto games =
        store_.results(call.match.resultsPath, studentId, queryText(call.query, "chapter_name"));
    std::int64_t wins = 0;
    // Rows kept by older runs may hold any 64-bit time: a double sum cannot overflow, and it is
    // exact for every total that in-range times can reach.
    double seconds = 0;
    Json list = Json::array();
    for (const GameResult& g : games) {
        wins += g.won ? 1 : 0;
        seconds += static_cast<double>(g.timeTaken);
        list.push_back(gameOf(g));
    }
    const auto played = static_cast<std::int64_t>(games.size());
    Json data{{"totalWin", wins},
              {"totalLoss", played - wins},
              {"totalPlayed", played},
              {"games", list},
              {"totalTimeTakenInMinute", wholeMinutes(seconds)}};
    return jsonReply(Json{{"status", 1}, {"data", data}, {"msg", ""}});
}

Reply Service::devRegister(const Call& call) {
    // Takes the JSON body or the form of the development build; keeps nothing.
    std::string user;
    nlohmann::json body = parseBody(call.body);
    if (body.is_object())
        user = textOf(body, "user");
    else
        user = queryText(parseQuery(call.body), "user");
    if (user.empty()) return jsonReply(Json{{"status", 0}, {"msg", "user missing"}}, 400);
    return jsonReply(Json{{"status", 1}, {"msg", "registered"}, {"user", user}});
}

}  // namespace standin
