// The stand-in under many clients at once: idle connections beside live ones, and a crowd of
// students going through a whole session together. Loopback only, bounded in count and time.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <latch>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "standin_fixture.h"

using standintest::StandinTest;
using standintest::TempDir;

namespace {

using Clock = std::chrono::steady_clock;

// A TCP connection that never says a word: the server holds it for its whole read time-out.
class SilentConnection {
  public:
    // Does not throw on failure: the result is kept for connected(), which the test must check.
    // The object owns the descriptor and keeps the connection open until it is destroyed.
    explicit SilentConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The descriptor is tested first, so connect is not called when no socket could be made.
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~SilentConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice, the second time perhaps after the number had
    // been given to another connection.
    SilentConnection(const SilentConnection&) = delete;
    SilentConnection& operator=(const SilentConnection&) = delete;
    bool connected() const { return connected_; }

  private:
    int fd_;
    bool connected_ = false;
};

class StandinCrowd : public StandinTest {};

TEST_F(StandinCrowd, IdleConnectionsDoNotHoldUpLogins) {
    // Held by pointer because the class can be neither copied nor moved. The vector lives until
    // the end of the test, so the connections stay open during the logins.
    std::vector<std::unique_ptr<SilentConnection>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<SilentConnection>(server->port()));
        ASSERT_TRUE(idle.back()->connected()) << i;
    }
    // Each held connection keeps the server waiting five seconds for its first word: a login
    // queued behind 64 of them would wait far longer than this.
    constexpr auto kPrompt = std::chrono::seconds(3);
    // The logins run one after another, and each has to meet the limit on its own.
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        const std::string token = loginToken();
        const auto took = Clock::now() - start;
        EXPECT_FALSE(token.empty()) << i;
        EXPECT_LT(took, kPrompt) << "login " << i << " took " << std::chrono::duration<double>(took).count()
                                 << " s";
    }
}

// With three posts each, 200 clients make 600 results, the total checked at the end.
constexpr int kClients = 200;
constexpr int kPostsEach = 3;
// Per request; the whole crowd is bounded by it too, as every client makes a fixed number.
constexpr time_t kRequestSeconds = 60;
const char* const kKey = "AAECAwQFBgcICQoLDA0ODw==";

std::string userOf(int i) {
    return "load" + std::to_string(i);
}
// Kept apart from the seeded account ids, which start at 1000, so mixing up the two kinds of id
// would show.
int studentIdOf(int i) {
    return 20000 + i;
}

// Unique over the whole crowd: student 7 posts g7-0, g7-1 and g7-2.
std::string gameIdOf(int i, int k) {
    return "g" + std::to_string(i) + "-" + std::to_string(k);
}
// A set, so the order in which the history lists the games does not matter.
std::set<std::string> postedIds(int i) {
    std::set<std::string> ids;
    for (int k = 0; k < kPostsEach; ++k) ids.insert(gameIdOf(i, k));
    return ids;
}

// Students load0 .. load199 of class "9", which has one subject with one packed chapter.
void writeLoadSeed(const TempDir& dir) {
    // Numbers and names are derived from i, so no two students share one. The LL suffix is needed
    // in the mobile number, as 9000000000 plus an int must be computed in 64 bits.
    nlohmann::json students = nlohmann::json::array();
    for (int i = 0; i < kClients; ++i)
        students.push_back({{"id", 1000 + i},
                            {"username", userOf(i)},
                            {"password", "pw-" + std::to_string(i)},
                            {"name", "Load " + std::to_string(i)},
                            {"mobile", std::to_string(9000000000LL + i)},
                            {"countryCode", "91"},
                            {"className", "9"},
                            {"studentId", studentIdOf(i)}});
    // nlohmann reads a brace list of string-keyed pairs as an object and other lists as arrays, so
    // the extra layers around the class, subject and chapter make arrays of one element.
    nlohmann::json seed = {
        {"classes",
         {{{"id", 9},
           {"name", "9"},
           {"subjects",
            {{{"id", 11},
              {"name", "Physics"},
              {"chapters", {{{"id", 111}, {"name", "Motion"}, {"bundle", "motion"}}}}}}}}}},
        {"students", students}};
    standintest::writeFile(dir.path("seed/load.json"), seed.dump());
    // Filler bytes are enough, as the sessions check the record but do not download the bundle.
    standintest::writeFile(dir.path("bundles/motion.bundle"), std::string(4096, '\x5a'));
    standintest::writeFile(dir.path("bundles/motion.json"),
                           std::string(R"({"name":"motion","encKey":")") + kKey +
                               R"(","sceneName":"MotionScene","bundleFile":"motion.bundle"})");
}

// Without a reply the status stays 0, json stays null and text holds the error. Neither null nor a
// discarded value is an object, so the helpers below test is_object first.
struct Reply {
    int status = 0;
    std::string text;
    nlohmann::json json;  // discarded when not JSON
};

// A client of its own per student. The library's client trusts only the stand-in's certificate,
// so a crowd of them does not spend its time loading the system's CAs.
class CrowdClient {
  public:
    // Keep-alive lets a session's eight requests share one connection, so the TLS handshake need
    // not be repeated for each.
    explicit CrowdClient(const standin::Server& server) : http_("127.0.0.1", server.port()) {
        http_.set_ca_cert_path(server.caFile().c_str());
        http_.enable_server_certificate_verification(true);
        http_.set_keep_alive(true);
        http_.set_connection_timeout(kRequestSeconds);
        http_.set_read_timeout(kRequestSeconds);
        http_.set_write_timeout(kRequestSeconds);
    }
    Reply get(const std::string& path, const std::string& token) {
        return told(http_.Get(path.c_str(), headers(token)));
    }
    Reply post(const std::string& path, const std::string& body, const std::string& token) {
        return told(http_.Post(path.c_str(), headers(token), body, "application/json"));
    }

  private:
    // An empty token sends no Authorization header at all, as the login needs none.
    static httplib::Headers headers(const std::string& token) {
        httplib::Headers h;
        if (!token.empty()) h.emplace("Authorization", token);
        return h;
    }
    static Reply told(const httplib::Result& r) {
        Reply out;
        if (!r) {
            out.text = "<no reply: " + httplib::to_string(r.error()) + ">";
            return out;
        }
        out.status = r->status;
        out.text = r->body;
        // Parsing without exceptions matters here, since one that escaped a client thread would
        // end the whole test program.
        out.json = nlohmann::json::parse(r->body, nullptr, false);
        return out;
    }

    httplib::SSLClient http_;
};

// A reply without a data object gives an empty set, and a game without an id counts as an empty
// string; neither can equal the posted ids.
std::set<std::string> gamesIn(const Reply& history) {
    std::set<std::string> games;
    if (history.json.is_object() && history.json["data"].is_object())
        for (const auto& g : history.json["data"]["games"]) games.insert(g.value("gameId", ""));
    return games;
}

std::string historyPath(int i) {
    return "/beta/game/Vemtora_game/find_games?student_id=" + std::to_string(studentIdOf(i)) +
           "&chapter_name=Motion";
}

// Folds a missing reply, a body that is not an object and a status that is not an integer into
// -100, which none of the checks accept.
int statusOf(const Reply& r) {
    return r.json.is_object() && r.json["status"].is_number_integer() ? r.json["status"].get<int>() : -100;
}

// One student's session: log in, both lists, the bundle record, the posts, the history. Returns
// what went wrong, or nothing.
std::string session(const standin::Server& server, int i) {
    // Failures are returned as text because gtest's fatal assertions need a void function; the
    // main thread reports them after the join.
    CrowdClient client(server);
    const std::string who = userOf(i) + ": ";
    const std::string sid = std::to_string(studentIdOf(i));

    Reply login = client.post(
        "/app/ar_app_login?deviceId=d&deviceType=x",
        R"({"username":")" + userOf(i) + R"(","password":"pw-)" + std::to_string(i) + R"(","deviceId":"d"})",
        "");
    if (statusOf(login) != 1) return who + "login: " + login.text;
    const auto& data = login.json["data"];
    const std::string token = data["registrationPackages"][0].value("accessToken", "");
    // With many logins in flight, this makes sure that the reply belongs to this student and not
    // to a neighbour.
    if (data["packageHistories"][0].value("id", 0) != studentIdOf(i))
        return who + "login of another student: " + login.text;

    Reply subjects = client.get("/api/ar/ar-subjects?className=9&studentId=" + sid + "&deviceId=d", token);
    // The size is tested before element 0 is touched, so an empty list is reported instead of read
    // out of bounds.
    if (statusOf(subjects) != 1 || subjects.json["data"].size() != 1 ||
        subjects.json["data"][0].value("id", 0) != 11)
        return who + "subjects: " + subjects.text;
    Reply chapters =
        client.get("/api/ar/ar-chapters-subject?subjectId=11&studentId=" + sid + "&deviceId=d", token);
    if (statusOf(chapters) != 1 || chapters.json["data"].size() != 1 ||
        chapters.json["data"][0].value("id", 0) != 111)
        return who + "chapters: " + chapters.text;
    Reply record = client.get("/api/ar/ar-chapters-by-id?id=111&studentId=" + sid + "&deviceId=d", token);
    if (statusOf(record) != 1 || record.json["data"].value("encKey", "") != kKey ||
        record.json["data"].value("bundlePath", "") != server.baseUrl() + "bundles/motion.bundle")
        return who + "bundle record: " + record.text;

    for (int k = 0; k < kPostsEach; ++k) {
        // For k = 0, 1, 2 the status is true, false, true and the time 60, 120, 180 seconds, which
        // the history must sum up as two wins, one loss and six minutes.
        const std::string body = R"({"data":{"gameId":")" + gameIdOf(i, k) + R"(","status":)" +
                                 (k % 2 == 0 ? "true" : "false") + R"(,"timeTaken":)" +
                                 std::to_string(60 * (k + 1)) + R"(,"chapterName":"Motion","studentId":)" +
                                 sid + "}}";
        Reply post = client.post("/beta/game/Vemtora_game/", body, token);
        if (post.status != 200 || statusOf(post) != 1)
            return who + "post " + std::to_string(k) + ": " + post.text;
    }
    Reply history = client.get(historyPath(i), token);
    const auto& d = history.json.is_object() ? history.json["data"] : nlohmann::json();
    // The set comparison has to come first: when data is not an object the set is empty and the
    // test ends there, whereas value() on a null would throw. The totals also reveal a post stored
    // twice, which the set would hide.
    if (gamesIn(history) != postedIds(i) || d.value("totalWin", -1) != 2 || d.value("totalLoss", -1) != 1 ||
        d.value("totalTimeTakenInMinute", -1) != 1 + 2 + 3)
        return who + "history: " + history.text;
    return {};
}

TEST(StandinLoad, ACrowdOfStudentsIsServedWholeAndNothingIsLost) {
    // Declared before the server, so the folder is removed only after the server has been
    // destroyed.
    TempDir dir;
    writeLoadSeed(dir);
    standin::Server::Options o;
    o.dataDir = dir.path("data");
    o.seedDir = dir.path("seed");
    o.bundlesDir = dir.path("bundles");
    // A low count keeps hashing from dominating the run, with 200 seeded passwords and two logins
    // per student.
    o.passwordIterations = 1000;
    standin::Server server(o);
    ASSERT_TRUE(server.start());

    // One slot per client, sized before the threads start. Each thread writes its own element, so
    // no lock is needed as long as the vector is not resized.
    std::vector<std::string> failures(kClients);
    {
        // Holds the threads back until the last has started, so that the sessions really overlap.
        // The count must equal the number of threads, or they would wait forever.
        std::latch together(kClients);
        std::vector<std::thread> clients;
        // The index is captured by value because the loop changes it while the threads run.
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] {
                together.arrive_and_wait();
                failures[i] = session(server, i);
            });
        // The joins must finish before failures is read and before the latch goes out of scope.
        for (std::thread& t : clients) t.join();
    }
    int failed = 0;
    // Counts each failed client but prints the first five, so a general breakdown does not flood
    // the output with 200 messages.
    for (const std::string& f : failures)
        if (!f.empty() && ++failed <= 5) ADD_FAILURE() << f;
    EXPECT_EQ(failed, 0);

    EXPECT_EQ(server.tableCounts()["results"], kClients * kPostsEach);
    EXPECT_EQ(server.requestsTo(standin::Route::ResultPost).size(),
              static_cast<size_t>(kClients * kPostsEach));
    // Taken before the follow-up logins below, which go to the same route and would double the
    // number.
    EXPECT_EQ(server.requestsTo(standin::Route::Login).size(), static_cast<size_t>(kClients));
    // Still answering, and every post is in its student's history (read with that student's token:
    // no other reads it).
    CrowdClient after(server);
    size_t found = 0;
    for (int i = 0; i < kClients; ++i) {
        Reply login = after.post("/app/ar_app_login?deviceId=d&deviceType=x",
                                 R"({"username":")" + userOf(i) + R"(","password":"pw-)" + std::to_string(i) +
                                     R"(","deviceId":"d"})",
                                 "");
        ASSERT_EQ(statusOf(login), 1) << login.text;
        const std::string token = login.json["data"]["registrationPackages"][0].value("accessToken", "");
        // Read again after the crowd has finished, so a result overwritten by a later session
        // would be missed here.
        const auto games = gamesIn(after.get(historyPath(i), token));
        EXPECT_EQ(games, postedIds(i)) << userOf(i);
        found += games.size();
    }
    EXPECT_EQ(found, static_cast<size_t>(kClients * kPostsEach));
}

}  // namespace
