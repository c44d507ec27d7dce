#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "standin_fixture.h"

using standintest::Client;
using standintest::Exchange;
using standintest::TempDir;

namespace {

// The result depends on dir alone, so calling this twice with one TempDir describes a restart over
// the same data. The folder must outlive the server that gets these options.
standin::Server::Options optionsIn(const TempDir& dir) {
    standin::Server::Options o;
    o.dataDir = dir.path("data");
    o.seedDir = dir.path("seed");
    o.bundlesDir = dir.path("bundles");
    o.passwordIterations = 1000;
    return o;
}

TEST(StandinServer, ASecondStartReusesTheCertificate) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    std::string firstCert;
    {
        standin::Server first(optionsIn(dir));
        ASSERT_TRUE(first.start());
        // The text is read while the first server exists, to be compared after the second start.
        // The block then ends the first server before another one opens its data folder.
        firstCert = standintest::readFile(first.caFile());
        EXPECT_NE(firstCert.find("BEGIN CERTIFICATE"), std::string::npos);
        EXPECT_EQ(first.baseUrl(), "https://127.0.0.1:" + std::to_string(first.port()) + "/");
    }
    // The first certificate is saved under another name, so the client below trusts the first
    // run's text and not whatever the second start leaves in its CA file.
    const std::string keptCa = dir.path("old-ca.pem");
    standintest::writeFile(keptCa, firstCert);

    standin::Server second(optionsIn(dir));
    ASSERT_TRUE(second.start());
    EXPECT_EQ(standintest::readFile(second.caFile()), firstCert);
    Client client(keptCa);
    Exchange e = client.get(second.baseUrl() + "ip/?format=json");
    EXPECT_EQ(e.result, engine::net::Result::Success) << "the first run's CA still verifies the server";
}

TEST(StandinServer, SeedingAgainAddsNoRowsAndKeepsChangedPasswords) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    std::map<std::string, std::int64_t> first;
    {
        standin::Server server(optionsIn(dir));
        ASSERT_TRUE(server.start());
        first = server.tableCounts();
    }
    EXPECT_EQ(first["accounts"], 2);
    EXPECT_EQ(first["children"], 2);
    EXPECT_EQ(first["chapters"], 2);

    standin::Server server(optionsIn(dir));
    ASSERT_TRUE(server.start());
    // The whole map is compared, so a table that gains or loses rows on the second start fails
    // even if it is not among the three checked above.
    EXPECT_EQ(server.tableCounts(), first);
    Client client(server.caFile());
    Exchange parent =
        client.postJson(server.baseUrl() + "beta/app/app_login", R"({"username":"pat","password":"pw-pat"})");
    EXPECT_EQ(parent.json["data"]["students"].size(), 2u) << parent.text;
}

TEST(StandinServer, TheShippedSeedLoadsAndItsAccountsLogIn) {
    TempDir dir;
    auto o = optionsIn(dir);
    // Just the seed comes from the source tree; the database is still made in the temporary
    // folder, so each run starts from an empty one.
    o.seedDir = std::string(ORRERY_SOURCE_DIR) + "/content/server";
    standin::Server server(o);
    ASSERT_TRUE(server.start());
    auto counts = server.tableCounts();
    // Lower bounds let the shipped seed grow without breaking this test.
    EXPECT_GE(counts["accounts"], 3);
    EXPECT_GE(counts["children"], 3);
    EXPECT_GE(counts["subjects"], 4);
    Client client(server.caFile());
    Exchange login = client.postJson(server.baseUrl() + "app/ar_app_login?deviceId=d&deviceType=x",
                                     R"({"username":"asha9","password":"Asha@123","deviceId":"d"})");
    ASSERT_EQ(login.json["status"], 1) << login.text;
    const std::string token = login.json["data"]["registrationPackages"][0]["accessToken"];
    Exchange subjects =
        client.get(server.baseUrl() + "api/ar/ar-subjects?className=9&studentId=9001&deviceId=d", token);
    ASSERT_EQ(subjects.json["status"], 1);
    std::vector<std::string> names;
    for (const auto& s : subjects.json["data"]) names.push_back(s["name"]);
    // This list is exact, order included, so a class 9 subject added to or moved in the shipped
    // seed has to be changed here as well.
    EXPECT_EQ(names, (std::vector<std::string>{"Physics", "Chemistry", "Biology", "Maths"}));
}

// A child posts on the parent and PIN road and reads its report on its own student login: one
// student, one id, one history.
TEST(StandinServer, TheShippedSeedsChildAndStudentLoginShareOneHistory) {
    TempDir dir;
    auto o = optionsIn(dir);
    o.seedDir = std::string(ORRERY_SOURCE_DIR) + "/content/server";
    standin::Server server(o);
    ASSERT_TRUE(server.start());
    Client client(server.caFile());
    // The path goes with the child: STU6001 posts and reads on the api path, the other two on the
    // game path. The codes, PINs and passwords must match the shipped seed.
    const struct {
        const char *parent, *parentPassword, *code, *pin, *student, *password, *path;
    } children[] = {
        {"meera.parent", "Parent@123", "STU6001", "1111", "kabir6", "Kabir@123", "beta/api/Vemtora_game/"},
        {"meera.parent", "Parent@123", "STU7001", "2222", "isha7", "Isha@123", "beta/game/Vemtora_game/"},
        {"dev.parent", "Parent@456", "STU8001", "3333", "tara8", "Tara@123", "beta/game/Vemtora_game/"},
    };
    for (const auto& c : children) {
        // Adds the student's name to failures inside the loop, where the same lines run for three
        // children.
        SCOPED_TRACE(c.student);
        // Serves both steps, since a parent's name with a password and a child's code with a PIN
        // go to the same route.
        auto login = [&](const std::string& user, const std::string& password) {
            return client.postJson(server.baseUrl() + "beta/app/app_login",
                                   R"({"username":")" + user + R"(","password":")" + password + R"("})");
        };
        ASSERT_EQ(login(c.parent, c.parentPassword).json["status"], 1);
        Exchange pin = login(c.code, c.pin);
        ASSERT_EQ(pin.json["status"], 1) << pin.text;
        // The id comes from the reply and is used for the post, so the test does not depend on the
        // numbers in the seed.
        const int childId = pin.json["data"]["id"];
        const std::string resultsToken = pin.json["data"]["token"];
        Exchange post = client.postJson(
            server.baseUrl() + c.path,
            R"({"data":{"gameId":"g1","status":true,"timeTaken":30,"chapterName":"heat","studentId":)" +
                std::to_string(childId) + "}}",
            resultsToken);
        ASSERT_EQ(post.json["status"], 1) << post.text;

        Exchange student = client.postJson(server.baseUrl() + "app/ar_app_login?deviceId=d&deviceType=x",
                                           R"({"username":")" + std::string(c.student) + R"(","password":")" +
                                               c.password + R"(","deviceId":"d"})");
        ASSERT_EQ(student.json["status"], 1) << student.text;
        // The student login gives its id in the first package history, a different place from the
        // PIN step's data.id. Both must be equal, or the child would post under one id and read
        // under another.
        const int studentId = student.json["data"]["packageHistories"][0]["id"];
        EXPECT_EQ(studentId, childId);
        // The read uses the student login's token and not the PIN step's, which proves that both
        // lead to the same records. The database is fresh and each child has its own id, so
        // exactly one game is expected.
        Exchange history = client.get(
            server.baseUrl() + c.path + "find_games?student_id=" + std::to_string(studentId) +
                "&chapter_name=heat",
            student.json["data"]["registrationPackages"][0]["accessToken"], R"({"data":{"games":[]}})");
        ASSERT_EQ(history.json["status"], 1) << history.text;
        ASSERT_EQ(history.json["data"]["games"].size(), 1u) << history.text;
        EXPECT_EQ(history.json["data"]["games"][0]["gameId"], "g1");
    }
}

TEST(StandinServer, BadSeedOrMissingDataFolderRefusesToStart) {
    auto capture = std::make_shared<engine::CaptureSink>();
    // The sink has to be in place before start, because the refusal is logged during that call.
    engine::log::addSink(capture);
    TempDir dir;
    // The class record holds an id and nothing else, which is enough to make the seed fail as a
    // whole.
    standintest::writeFile(dir.path("seed/broken.json"), R"({"classes": [{"id": 1}]})");
    standin::Server broken(optionsIn(dir));
    EXPECT_FALSE(broken.start());
    EXPECT_FALSE(broken.isRunning());
    // The message must name the file, so that someone with many seed files can find the bad one.
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "broken.json"));

    // Default options name no data folder, and start then returns false.
    standin::Server::Options none;
    standin::Server noData(none);
    EXPECT_FALSE(noData.start());
    // The log is shared by the whole process, so a sink left in place would go on collecting
    // messages from later tests.
    engine::log::removeSink(capture);
}

TEST(StandinServer, StopsAndStartsAgainOnTheSameObject) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    standin::Server server(optionsIn(dir));
    ASSERT_TRUE(server.start());
    server.stop();
    // A second stop on a stopped server must do no harm, and the start below must still work after
    // it.
    server.stop();
    EXPECT_FALSE(server.isRunning());
    ASSERT_TRUE(server.start());
    Client client(server.caFile());
    EXPECT_EQ(client.get(server.baseUrl() + "ip").text, "127.0.0.1");
    EXPECT_EQ(client.get(server.baseUrl() + "no/such/route").status, 404);
    // A request that matches no route gets a 404 and is still recorded, as the latest entry.
    EXPECT_EQ(server.requests().back().route, standin::Route::Unknown);
}

TEST(StandinServer, WithoutTheConfirmingRoundTripARequestRightAfterTheStartIsAnswered) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    auto o = optionsIn(dir);
    o.confirmAnswer = false;
    standin::Server server(o);
    ASSERT_TRUE(server.start());
    Client client(server.caFile());
    EXPECT_EQ(client.get(server.baseUrl() + "ip").text, "127.0.0.1");
    // The record holds the client's own request and nothing that came from start itself.
    EXPECT_EQ(server.requests().size(), 1u);
}

// A stand-in of its own and a client that trusts it, with the log captured.
class StandinConnections : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server member is already built when SetUp runs, but the seed is read at start, so
        // writing it here is early enough.
        standintest::writeFixtureSeed(dir.path("seed"));
        ASSERT_TRUE(server.start());
        client = std::make_unique<Client>(server.caFile());
        // The sink is added after the start, so the error counts in the tests cover the
        // connections and not the start-up.
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }
    // Makes a new request on each call, because a request object also holds its own result and
    // cannot stand for two transfers.
    std::shared_ptr<engine::net::Request> ipLookup() const {
        return std::make_shared<engine::net::Request>("GET", server.baseUrl() + "ip/?format=json");
    }

    // The order of these members matters: server is initialised from dir, so dir must come first,
    // and as members are destroyed in reverse the client ends before the server and the server
    // before its folder.
    TempDir dir;
    standin::Server server{optionsIn(dir)};
    std::unique_ptr<Client> client;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    static constexpr const char* kIpReply = R"({"ip":"127.0.0.1"})";
};

// The app's client moves a transfer on only when a frame polls it. A long frame between the send
// and the next poll leaves the connection silent; the server must not hang up on it meanwhile.
TEST_F(StandinConnections, AClientSilentForLongerThanAFrameOnABusyMachineIsStillAnswered) {
    auto post = std::make_shared<engine::net::Request>("POST", server.baseUrl() + "app/ar_app_login");
    post->body = {'{', '}'};
    auto lookup = ipLookup();
    client->http().send(lookup);
    client->http().send(post);
    // Past the 5 s a connection was given before: a start-up frame under load can last that long.
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    // The limit turns a transfer that never finishes into a failed check instead of a test that
    // hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!lookup->isDone() || !post->isDone()) && std::chrono::steady_clock::now() < deadline) {
        client->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(lookup->result(), engine::net::Result::Success) << lookup->error();
    EXPECT_EQ(lookup->text(), kIpReply);
    EXPECT_TRUE(post->isDone());
    // The body is an empty object, so the login may well be refused. What counts is that a reply
    // arrived, so this check does not ask for Success as the one for the lookup does.
    EXPECT_NE(post->result(), engine::net::Result::ConnectionError) << post->error();
    EXPECT_GT(post->responseCode(), 0) << "the login got an answer, whatever it said";
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0u);
}

// Kept-alive connections are closed by the server after a second idle; requests that come just
// before, at and just after that close must all be answered over a reused or a new connection.
TEST_F(StandinConnections, ShortRequestsAroundTheIdleCloseOfAReusedConnectionAreAllAnswered) {
    int answered = 0;
    // The pauses lie on both sides of the 1000 ms idle limit, from 950 to 1100. The first request
    // after a pause may meet a connection that is just closing, and the two that follow it at once
    // can reuse the one it used.
    const int pausesMs[] = {0, 950, 0, 0, 1000, 0, 1010, 1040, 0, 990, 1100, 0, 1025};
    for (int pause : pausesMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        for (int burst = 0; burst < 3; ++burst) {
            Exchange e = client->send(ipLookup(), 60);
            EXPECT_EQ(e.result, engine::net::Result::Success) << "after a pause of " << pause << " ms";
            answered += e.text == kIpReply;
        }
    }
    // 13 pauses with 3 requests each make 39 answers. The count also catches a reply that
    // succeeded with the wrong text.
    EXPECT_EQ(answered, 3 * static_cast<int>(std::size(pausesMs)));
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0u);
}

}  // namespace

namespace {

// A client that starts a request and then gives it a byte at a time: it never ends its headers.
struct SlowSender {
    std::unique_ptr<standintest::RawTls> tls;
    bool closedByServer = false;
};

TEST(StandinDeadline, SlowSendersBeyondEveryWorkerAreClosedAndALoginIsAnswered) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    standin::Server::Options o = optionsIn(dir);
    // Ten senders against four places hold the server full: while the first four wait for their
    // deadline, the other six and the login have to queue.
    o.maxConnections = 4;
    o.requestDeadlineMs = 1500;
    standin::Server server(o);
    ASSERT_TRUE(server.start());

    constexpr int kSlow = 10;
    // A sender gives up only at this wall-clock limit; the server should hang up long before.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // The vector gets its full size before the threads start and is not resized afterwards, since
    // they reach into it by index.
    std::vector<SlowSender> senders(kSlow);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSlow; ++i)
        threads.emplace_back([&, i] {
            // The handshake itself waits for a worker while the others hold every one.
            senders[i].tls = std::make_unique<standintest::RawTls>(server.port());
            const std::string request = "POST /app/ar_app_login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            // The text is sent over and over, one byte at a time. It has no blank line, and going
            // from its end back to its start makes none, so the headers never end however long it
            // runs.
            for (size_t at = 0; std::chrono::steady_clock::now() < giveUp; at = (at + 1) % request.size()) {
                // closedWithin also sets the pace: it waits up to 0.3 seconds for the close before
                // the next byte goes out. With a 1500 ms deadline, about five bytes are sent
                // before the server hangs up.
                if (!senders[i].tls->ok() || !senders[i].tls->write(request.substr(at, 1)) ||
                    senders[i].tls->closedWithin(0.3)) {
                    // ok() is asked again so that a sender whose connection never came up does not
                    // count as one that the server closed.
                    senders[i].closedByServer = senders[i].tls->ok();
                    return;
                }
            }
        });
    // Long enough for the first ones to take every worker.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    Client client(server.caFile());
    auto login = std::make_shared<engine::net::Request>("POST", server.baseUrl() + "app/ar_app_login");
    const std::string body = R"({"username":"tess","password":"pw-tess","deviceId":"d1"})";
    login->body.assign(body.begin(), body.end());
    Exchange e = client.send(login, 60);
    // The threads are joined before the ASSERT below, because leaving the function with a running
    // std::thread would end the whole program.
    for (std::thread& t : threads) t.join();

    ASSERT_EQ(e.result, engine::net::Result::Success) << "the login got no answer";
    EXPECT_EQ(e.json.value("status", 0), 1) << e.text;
    int closed = 0;
    for (const SlowSender& s : senders) closed += s.closedByServer;
    EXPECT_EQ(closed, kSlow) << "every slow sender was hung up on";
}

TEST(StandinDeadline, ARequestHeldLongerThanTheLimitIsStillAnswered) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    standin::Server::Options o = optionsIn(dir);
    // The limit leaves a busy sanitizer build time for its handshake; the answer is held past it.
    o.requestDeadlineMs = 3000;
    standin::Server server(o);
    ASSERT_TRUE(server.start());
    Client client(server.caFile());
    // The answer is held for 4500 ms against a limit of 3000 ms. The limit covers the time a
    // client takes to send its request, not the time the server takes to answer, so the reply must
    // still arrive.
    server.setFault(standin::Route::IpLookup, standin::Fault{standin::FaultKind::Delay, 4500, 1});
    Exchange held =
        client.send(std::make_shared<engine::net::Request>("GET", server.baseUrl() + "ip/?format=json"), 60);
    EXPECT_EQ(held.result, engine::net::Result::Success);
    EXPECT_EQ(held.text, R"({"ip":"127.0.0.1"})");
    // The kept-alive connection waits idle; its next request starts a new limit.
    Exchange again =
        client.send(std::make_shared<engine::net::Request>("GET", server.baseUrl() + "ip/?format=json"), 60);
    EXPECT_EQ(again.text, R"({"ip":"127.0.0.1"})");
}

TEST(StandinBodies, BodiesOverTheCapOrWithoutALengthAreRefusedUnread) {
    TempDir dir;
    standintest::writeFixtureSeed(dir.path("seed"));
    standin::Server server(optionsIn(dir));
    ASSERT_TRUE(server.start());
    // The cap is 64 * 1024 = 65536 bytes, so 65537 is the smallest length refused. A length that
    // is too large or unreadable gets 413; a request that states none, chunked ones included, gets
    // 411.
    const struct {
        const char* what;
        std::string headers;
        const char* status;
    } cases[] = {
        {"100 MB login", "POST /app/ar_app_login HTTP/1.1\r\nContent-Length: 104857600\r\n", "413"},
        {"a length past 64 bits",
         "POST /app/ar_app_login HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n", "413"},
        {"a length that is no number", "POST /beta/app/app_login HTTP/1.1\r\nContent-Length: -1\r\n", "413"},
        {"one byte over", "POST /beta/app/app_login HTTP/1.1\r\nContent-Length: 65537\r\n", "413"},
        {"a GET body over the cap",
         "GET /beta/game/Vemtora_game/find_games?student_id=501&chapter_name=x HTTP/1.1\r\n"
         "Content-Length: 1000000\r\n",
         "413"},
        {"chunked", "POST /app/ar_app_login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n", "411"},
        {"no length", "POST /app/ar_app_login HTTP/1.1\r\n", "411"},
    };
    for (const auto& c : cases) {
        standintest::RawTls tls(server.port());
        ASSERT_TRUE(tls.ok()) << c.what;
        // Here the headers are completed by the blank line, but no body follows, so a server that
        // waited for the announced bytes would not answer.
        ASSERT_TRUE(tls.write(c.headers + "Host: 127.0.0.1\r\nContent-Type: application/json\r\n\r\n"))
            << c.what;
        // The server answers without waiting for the body, and hangs up.
        EXPECT_TRUE(tls.closedWithin(30)) << c.what;
        // The first 12 characters are the version, a space and the three digits of the status, as
        // in HTTP/1.1 413.
        EXPECT_EQ(tls.received().substr(0, 12), std::string("HTTP/1.1 ") + c.status)
            << c.what << ": " << tls.received();
    }
    EXPECT_TRUE(server.requests().empty()) << "no refused request reached a route";

    // A body at the cap is still read and answered.
    Client client(server.caFile());
    // The text is filled up to exactly the cap. The 2 taken off leaves room for the closing quote
    // and brace, and the extra pad field must not keep the login from succeeding.
    std::string padded = R"({"username":"tess","password":"pw-tess","deviceId":"d1","pad":")";
    padded += std::string(64 * 1024 - padded.size() - 2, 'x') + "\"}";
    ASSERT_EQ(padded.size(), 64u * 1024u);
    EXPECT_EQ(
        client.postJson(server.baseUrl() + "app/ar_app_login?deviceId=d1", padded).json.value("status", 0),
        1);
}

}  // namespace
