/*
 * Runs the HTTP client against real local servers and compares both ends of the exchange: what the
 * Request reports, and what the server recorded. A request is handed to an Http client, travels
 * while the test steps the harness world, and is marked done within a frame, so the tests
 * alternate between stepping and waiting. The HttpOverTls fixture supplies a world, a TLS server
 * and a client that trusts its certificate; the HttpClient tests cover the client's lifetime, and
 * the HttpWire tests check header handling, including the raw request text. Since arrival order
 * between parallel requests is open, several checks identify requests by content instead of
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/self_signed.h"
#include "engine/testing/harness.h"
#include "test_servers.h"

namespace engine::net {
// Readable outcomes in failure messages.
void PrintTo(Result r, std::ostream* os) {
    // The numeric value of the result is the index, so the names must keep the order of the
    // enumerators and cover each of them. GoogleTest finds PrintTo by argument-dependent lookup,
    // which is why it sits in the namespace of Result.
    static const char* const names[] = {"InProgress", "Success", "ConnectionError", "ProtocolError"};
    *os << names[static_cast<int>(r)];
}
}  // namespace engine::net

using engine::net::Http;
using engine::net::Request;
using engine::net::Result;
using engine::testing::Harness;
using nettest::Seen;

namespace {

using Clock = std::chrono::steady_clock;

// Steps frames (real time passing between them) until `done` holds or ten seconds ran out.
template <class Pred>
bool stepUntil(Harness& h, Pred done) {
    // A steady clock keeps the limit correct if the system time changes. The condition is tested
    // before the deadline, so one that already holds returns true without stepping a frame.
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        h.step();
        // Replies need real time, while a frame passes almost instantly; the pause keeps the loop
        // from spinning through thousands of frames at full load.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool stepUntilDone(Harness& h, const std::shared_ptr<Request>& r) {
    return stepUntil(h, [&] { return r->isDone(); });
}

std::string header(const Seen& s, const std::string& name) {
    // The marker for a missing header keeps it distinct from a header sent with an empty value.
    // Callers pass the name in lower case.
    auto it = s.headers.find(name);
    return it == s.headers.end() ? "<absent>" : it->second;
}

// Holds the world, the server and a client that trusts it, built afresh for each test, so recorded
// requests and log counts start at zero.
class HttpOverTls : public ::testing::Test {
  protected:
    // The certificate must be added before the first request, since the client rejects a server
    // whose certificate it cannot verify. The members are already built when this body runs.
    HttpOverTls() { EXPECT_TRUE(http.addCaFile(server.certPath())); }

    Seen onlySeen() {
        auto seen = server.seen();
        EXPECT_EQ(seen.size(), 1u);
        // The count check does not stop the test, so an empty list returns a default Seen rather
        // than reading a last element that is not there.
        return seen.empty() ? Seen{} : seen.back();
    }

    Harness h;
    nettest::TlsServer server;
    // Declared last because it is built from the world in h. It is also destroyed first, while the
    // world and the server still exist.
    Http http{h.world()};
};

TEST_F(HttpOverTls, GetCarriesTheHeadersSetAndReadsTheReply) {
    auto r = std::make_shared<Request>("GET", server.url("/echo"));
    r->setHeader("Authorization", "token-1");
    r->setHeader("X-Order", "first");
    r->setHeader("authorization", "token-2");  // replaces, any case
    http.send(r);
    ASSERT_TRUE(stepUntilDone(h, r));

    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), "echo");
    EXPECT_EQ(r->responseHeader("content-type"), "text/plain");
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.f);
    Seen s = onlySeen();
    EXPECT_EQ(s.method, "GET");
    EXPECT_EQ(header(s, "authorization"), "token-2");
    EXPECT_EQ(header(s, "x-order"), "first");
    // One entry under the name confirms that the second value replaced the first instead of being
    // sent as an additional header.
    EXPECT_EQ(s.headers.count("authorization"), 1u);
}

TEST_F(HttpOverTls, PostSendsTheBodyAndOnlyTheContentTypeGiven) {
    auto typed = http.post(server.url("/echo"), R"({"user":"ann"})", "application/json");
    auto untyped = http.post(server.url("/echo"), std::string_view("raw"));
    ASSERT_TRUE(stepUntil(h, [&] { return typed->isDone() && untyped->isDone(); }));
    ASSERT_EQ(typed->result(), Result::Success) << typed->error();
    ASSERT_EQ(untyped->result(), Result::Success) << untyped->error();

    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    // Both posts are in flight together and may arrive in either order, so they are told apart by
    // body rather than by index.
    const Seen& json = seen[0].body == "raw" ? seen[1] : seen[0];
    const Seen& raw = seen[0].body == "raw" ? seen[0] : seen[1];
    EXPECT_EQ(json.method, "POST");
    EXPECT_EQ(json.body, R"({"user":"ann"})");
    EXPECT_EQ(header(json, "content-type"), "application/json");
    EXPECT_EQ(raw.body, "raw");
    // A body sent without a type must go out without the header, not with a default type filled in
    // by the client.
    EXPECT_EQ(header(raw, "content-type"), "<absent>");
}

TEST_F(HttpOverTls, APostWhoseReplyIsLostIsNeverSentAgain) {
    // A kept-alive connection from an earlier request is what a resent post would go out on.
    auto warm = std::make_shared<Request>("GET", server.url("/echo"));
    http.send(warm);
    ASSERT_TRUE(stepUntilDone(h, warm));
    ASSERT_EQ(warm->result(), Result::Success) << warm->error();

    auto post = http.post(server.url("/drop"), R"({"gameId":"g1"})", "application/json");
    ASSERT_TRUE(stepUntilDone(h, post));
    EXPECT_EQ(post->result(), Result::ConnectionError);
    // Counted on the server's side, because the client would report the same ConnectionError
    // whether the post went out once or twice.
    auto seen = server.seen();
    const auto posts =
        std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.path == "/drop"; });
    EXPECT_EQ(posts, 1) << "the server stored the post once";
}

TEST_F(HttpOverTls, FormPostEncodesFieldsInOrder) {
    // The values contain the characters that structure a form body. Left unescaped, the & in the
    // first value would start a new field, and the + in the last could be read as a space.
    auto r = http.postForm(server.url("/echo"), {{"user", "a b&c"}, {"host", "h=1"}, {"password", "p+q%"}});
    ASSERT_TRUE(stepUntilDone(h, r));
    ASSERT_EQ(r->result(), Result::Success) << r->error();
    Seen s = onlySeen();
    EXPECT_EQ(header(s, "content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(s.body, "user=a%20b%26c&host=h%3D1&password=p%2Bq%25");
    std::multimap<std::string, std::string> expected{
        {"user", "a b&c"}, {"host", "h=1"}, {"password", "p+q%"}};
    // The line above checks the exact bytes; this one checks that the server decodes them back to
    // the original values.
    EXPECT_EQ(s.params, expected);
}

TEST_F(HttpOverTls, OtherMethodsAndBodiesReachTheServer) {
    auto put = std::make_shared<Request>("PUT", server.url("/echo"));
    put->setBody("put body");
    auto del = std::make_shared<Request>("DELETE", server.url("/echo"));
    auto head = std::make_shared<Request>("HEAD", server.url("/echo"));
    for (const auto& r : {put, del, head}) http.send(r);
    ASSERT_TRUE(stepUntil(h, [&] { return put->isDone() && del->isDone() && head->isDone(); }));
    for (const auto& r : {put, del, head}) EXPECT_EQ(r->result(), Result::Success) << r->method << r->error();
    // A reply to HEAD has headers but no body, so success must not depend on receiving any bytes.
    EXPECT_TRUE(head->bytes().empty());
    // The three requests run side by side, so the methods are collected in a sorted multiset that
    // ignores arrival order.
    std::multiset<std::string> methods;
    for (const auto& s : server.seen()) {
        methods.insert(s.method);
        if (s.method == "PUT") {
            EXPECT_EQ(s.body, "put body");
        }
    }
    EXPECT_EQ(methods, (std::multiset<std::string>{"DELETE", "HEAD", "PUT"}));
}

TEST_F(HttpOverTls, AGetBodyDoesNotSpoilTheNextRequest) {
    // The test server, like many, does not read GET bodies.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only the middle request carries a body. If its unread bytes stayed on a kept-alive
        // connection, the server would take them for the start of the third request, so that one
        // is the real check.
        auto r = i == 1 ? http.getWithBody(server.url("/echo"), "{\"id\":0}") : http.get(server.url("/echo"));
        ASSERT_TRUE(stepUntilDone(h, r));
        EXPECT_EQ(r->result(), Result::Success) << r->error();
        EXPECT_EQ(r->text(), "echo");
    }
    EXPECT_EQ(server.seen().size(), 3u);
}

TEST_F(HttpOverTls, StatusDecidesTheOutcome) {
    struct Case {
        int status;
        Result result;
        const char* error;
    };
    // A status of 400 or above is a ProtocolError with the status line as its error text; the
    // lower ones count as success with an empty error.
    const Case cases[] = {
        {200, Result::Success, ""},
        {204, Result::Success, ""},
        {302, Result::Success, ""},  // no Location: nothing to follow
        {400, Result::ProtocolError, "HTTP/1.1 400 Bad Request"},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Cleared on each pass so the error count further down belongs to this status alone.
        h.log().clear();
        auto r = http.get(server.url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(stepUntilDone(h, r));
        EXPECT_EQ(r->result(), c.result);
        EXPECT_EQ(r->responseCode(), c.status);
        EXPECT_EQ(r->error(), c.error);
        // A failed status logs exactly one error, and a successful one logs none.
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), c.result == Result::Success ? 0u : 1u);
        // A status error still carries the server's reply for the log.
        if (c.status >= 400) {
            EXPECT_EQ(r->text(), "status " + std::to_string(c.status));
        }
    }
}

TEST_F(HttpOverTls, RefusedConnectionIsAConnectionError) {
    // Nothing listens on this port, so no HTTP reply exists: the response code stays 0, which
    // separates this outcome from a ProtocolError.
    auto r = http.get("https://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/echo");
    ASSERT_TRUE(stepUntilDone(h, r));
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_FALSE(r->error().empty());
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "failed"));
}

TEST_F(HttpOverTls, ATimeOutEndsOnlyTheRequestThatHasOne) {
    // Both requests ask for the same delay of 1500 ms, so the 0.3 second limit is the only
    // difference between them.
    auto impatient = std::make_shared<Request>("GET", server.url("/slow/1500"));
    impatient->timeoutSeconds = 0.3;
    auto patient = std::make_shared<Request>("GET", server.url("/slow/1500"));
    auto start = Clock::now();
    http.send(impatient);
    http.send(patient);

    ASSERT_TRUE(stepUntilDone(h, impatient));
    auto gaveUpAfter = Clock::now() - start;
    EXPECT_EQ(impatient->result(), Result::ConnectionError);
    // The lower bound leaves 50 ms of slack under the 300 ms limit. The upper bound stays below
    // the 1500 ms delay, which shows that the time-out ended the request and not a reply.
    EXPECT_GE(gaveUpAfter, std::chrono::milliseconds(250));
    EXPECT_LT(gaveUpAfter, std::chrono::milliseconds(1400));
    // The limit of one request must not cancel others that are in flight on the same client.
    EXPECT_FALSE(patient->isDone());

    ASSERT_TRUE(stepUntilDone(h, patient));
    EXPECT_EQ(patient->result(), Result::Success) << patient->error();
    EXPECT_EQ(patient->text(), "slow 1500");
}

// A frame that takes long (a scene loading, a busy machine) must not hold a request back: the
// handshake and the exchange go on with no frame stepped, and the next frame only collects.
TEST_F(HttpOverTls, ARequestGoesOutAndIsAnsweredWhileNoFrameRuns) {
    auto r = http.post(server.url("/echo"), std::string_view("while stalled"), "text/plain");
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    // The loop deliberately does not call h.step(): if sending depended on frames, the server
    // would see nothing and the assertion below would fail at the deadline.
    while (server.seen().empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.seen().size(), 1u) << "the request did not reach the server without frames";
    EXPECT_EQ(server.seen().front().body, "while stalled");
    EXPECT_FALSE(r->isDone());  // completion is reported by a frame, on the main thread
    ASSERT_TRUE(stepUntilDone(h, r));
    EXPECT_EQ(r->result(), Result::Success) << r->error();
    EXPECT_EQ(r->text(), "echo");
}

TEST_F(HttpOverTls, SeveralInFlightCompleteInTheOrderTheyAnswer) {
    std::vector<std::string> order;
    std::vector<std::shared_ptr<Request>> requests;
    // Sent with the longest delay first, so completion in the order of sending would give the
    // opposite of the expected list.
    for (int ms : {900, 450, 0}) {
        auto r = http.get(server.url("/slow/" + std::to_string(ms)));
        // The callback captures a raw pointer, because a shared one stored inside its own request
        // would form a cycle that keeps the request alive. The requests vector holds the ownership
        // meanwhile.
        r->onCompleted([&order, r = r.get()](engine::AsyncOperation&) { order.push_back(r->text()); });
        requests.push_back(r);
    }
    EXPECT_EQ(http.inFlight(), 3u);
    // Waits for the callbacks rather than for isDone(), since the callbacks are what fill the
    // order.
    ASSERT_TRUE(stepUntil(h, [&] { return order.size() == 3; }));
    // The reverse of the sending order: they were all in flight at once.
    EXPECT_EQ(order, (std::vector<std::string>{"slow 0", "slow 450", "slow 900"}));
    EXPECT_EQ(http.inFlight(), 0u);
    for (auto& r : requests) EXPECT_EQ(r->result(), Result::Success);
}

TEST_F(HttpOverTls, AQueryValueWithAmpersandAndSpacesArrivesWhole) {
    // The & inside the value has to be escaped when the query is built; otherwise the server would
    // cut the value at "ann " and see a further parameter.
    auto r = http.get(engine::net::withQuery(server.url("/echo"),
                                             {{"username", "ann & bob = friends"}, {"deviceId", "d 1"}}));
    ASSERT_TRUE(stepUntilDone(h, r));
    ASSERT_EQ(r->result(), Result::Success) << r->error();
    std::multimap<std::string, std::string> expected{{"username", "ann & bob = friends"},
                                                     {"deviceId", "d 1"}};
    EXPECT_EQ(onlySeen().params, expected);
}

TEST_F(HttpOverTls, CertificatesAreVerified) {
    nettest::TempDir dir;
    ASSERT_TRUE(
        engine::net::makeSelfSignedCertificate(dir.path("other.pem"), dir.path("other.key"), "127.0.0.1"));
    // These two clients belong to no world, so stepping frames does not drive them and the wait
    // below has to call poll() itself.
    Http noCa;
    Http otherCa;
    // This client trusts a valid certificate, just not the server's, so having some trusted
    // certificate must not be enough.
    ASSERT_TRUE(otherCa.addCaFile(dir.path("other.pem")));
    for (Http* client : {&noCa, &otherCa}) {
        auto r = client->get(server.url("/echo"));
        ASSERT_TRUE(stepUntil(h, [&] {
            client->poll();
            return r->isDone();
        }));
        EXPECT_EQ(r->result(), Result::ConnectionError);
        EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
    }
    // The connection has to fail during the handshake, before any part of a request reaches the
    // server.
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(HttpOverTls, ACaFileWithoutCertificatesIsRefused) {
    nettest::TempDir dir;
    // Refusal is reported in two ways, a false result and one logged error, which makes two errors
    // for the two bad files.
    EXPECT_FALSE(http.addCaFile(dir.path("missing.pem")));
    ASSERT_TRUE(engine::net::makeSelfSignedCertificate(dir.path("c.pem"), dir.path("k.pem"), "localhost"));
    EXPECT_FALSE(http.addCaFile(dir.path("k.pem")));  // a key, not a certificate
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 2u);
}

// A component whose coroutine sends a request and records its progress in trace, so the test can
// see on which side of the co_await it stands.
class Fetcher : public engine::Behaviour {
  public:
    std::vector<std::string> trace;

    // The URL is taken by value, so the coroutine frame owns it and a temporary passed by the
    // caller cannot dangle.
    engine::Step fetch(std::string url) {
        auto r = Http::of(world()).get(std::move(url));
        trace.push_back("sent");
        // The local shared pointer lives in the coroutine frame across the suspension, so the
        // reply can still be read after resuming.
        co_await r;
        trace.push_back(std::string(r->isDone() ? "done " : "not done ") + r->text());
    }
};

TEST_F(HttpOverTls, AStepAwaitingARequestResumesWhenTheFramesDriveItToCompletion) {
    auto* fetcher = h.world().createObject("Fetcher").addComponent<Fetcher>();
    auto handle = fetcher->startStep(fetcher->fetch(server.url("/slow/100")));
    // The step runs up to its first co_await as soon as it is started, so the request is out
    // before any frame has passed.
    EXPECT_EQ(fetcher->trace, std::vector<std::string>{"sent"});
    // These frames run without pauses, far quicker than the 100 ms the server holds its reply.
    h.step(3);
    EXPECT_EQ(fetcher->trace.size(), 1u);  // still waiting
    ASSERT_TRUE(stepUntil(h, [&] { return handle.done(); }));
    EXPECT_EQ(fetcher->trace, (std::vector<std::string>{"sent", "done slow 100"}));
}

TEST_F(HttpOverTls, LogShowsMethodAndRouteButNoSecrets) {
    auto r = std::make_shared<Request>("POST", server.url("/echo?token=SECRET1&u=x"));
    r->setHeader("Authorization", "SECRET2");
    r->setBody("SECRET3");
    http.send(r);
    auto failing = http.get(server.url("/status/404?key=SECRET4"));
    // Covers a successful and a failing request, because the error line for the failure is written
    // separately and must leave out the query as well.
    ASSERT_TRUE(stepUntil(h, [&] { return r->isDone() && failing->isDone(); }));

    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "POST " + server.url("/echo")));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "GET " + server.url("/status/404")));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "GET " + server.url("/status/404")));
    // One line per request, so neither is announced twice.
    EXPECT_EQ(h.log().count(engine::LogLevel::Info), 2u);
    // The marker was placed in the query, a header, the body and the failing URL, so this single
    // search covers all four. It names no level, unlike the searches above.
    EXPECT_FALSE(h.log().contains("SECRET"));
}

TEST_F(HttpOverTls, AReplyDecodesAsAnImage) {
    auto png = http.get(server.url("/png"));
    auto text = http.get(server.url("/echo"));
    ASSERT_TRUE(stepUntil(h, [&] { return png->isDone() && text->isDone(); }));
    ASSERT_EQ(png->result(), Result::Success) << png->error();
    auto img = png->image();
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 1);
    // Four bytes per pixel in the order red, green, blue, alpha: an opaque red pixel, then a blue
    // one at alpha 128. The alpha must arrive unchanged, not multiplied into the colour.
    EXPECT_EQ(img->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_EQ(png->responseHeader("Content-Type"), "image/png");
    // A body that is not an image gives an empty optional, even though the request itself
    // succeeded.
    EXPECT_FALSE(text->image().has_value());
}

TEST_F(HttpOverTls, DownloadProgressFollowsTheAnnouncedLength) {
    auto r = http.get(server.url("/halves"));
    // Also stops when the request is done, so a reply that skipped the halfway state fails at the
    // next assertion at once.
    ASSERT_TRUE(stepUntil(h, [&] { return r->downloadProgress() >= 0.5f || r->isDone(); }));
    ASSERT_FALSE(r->isDone());  // the second half is still held back
    EXPECT_LT(r->downloadProgress(), 1.f);
    // The general progress of the operation must report the same value as the download, here while
    // it is still partial.
    EXPECT_FLOAT_EQ(r->progress(), r->downloadProgress());
    ASSERT_TRUE(stepUntilDone(h, r));
    EXPECT_EQ(r->result(), Result::Success) << r->error();
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.f);
    ASSERT_EQ(r->bytes().size(), 512u * 1024u);
    EXPECT_EQ(r->bytes().front(), 'a');
    EXPECT_EQ(r->bytes().back(), 'b');
}

// Larger than one read of the client, so it arrives in pieces; taken out whole, nothing is left.
TEST_F(HttpOverTls, AReplyBodyIsTakenOutWhole) {
    auto r = http.get(server.url("/halves"));
    ASSERT_TRUE(stepUntilDone(h, r));
    ASSERT_EQ(r->result(), Result::Success) << r->error();
    // The text is checked before the body is taken, because taking it leaves the request empty.
    ASSERT_EQ(r->text().size(), 512u * 1024u);
    const std::vector<uint8_t> body = r->takeBytes();
    ASSERT_EQ(body.size(), 512u * 1024u);
    // The first 256 KiB are a and the rest b, so the count also exposes a piece that was lost,
    // repeated or put in the wrong half.
    EXPECT_EQ(std::count(body.begin(), body.end(), 'a'), 256 * 1024);
    EXPECT_EQ(body.front(), 'a');
    EXPECT_EQ(body.back(), 'b');
    EXPECT_TRUE(r->bytes().empty());
    EXPECT_TRUE(r->text().empty());
}

TEST_F(HttpOverTls, ARequestIsSentOnce) {
    auto r = http.get(server.url("/echo"));
    // get() has already sent the request, so this second call must log an error and leave the
    // running exchange alone.
    http.send(r);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "already sent"));
    ASSERT_TRUE(stepUntilDone(h, r));
    // The extra frames give a wrongly repeated send time to show up before the server's list is
    // counted.
    h.step(5);
    EXPECT_EQ(server.seen().size(), 1u);
}

TEST(HttpClient, IsFoundThroughItsWorldWhileItLives) {
    Harness h;
    EXPECT_FALSE(Http::exists(h.world()));
    EXPECT_THROW(Http::of(h.world()), std::logic_error);
    {
        Http http(h.world());
        EXPECT_EQ(&Http::of(h.world()), &http);
        // A world accepts one client at a time. The failed constructor must not disturb the
        // registration of the first, which the next line checks.
        EXPECT_THROW(Http second(h.world()), std::logic_error);
        EXPECT_EQ(&Http::of(h.world()), &http);
    }
    EXPECT_FALSE(Http::exists(h.world()));
    // Fails if the destroyed client left a callback behind in the world.
    h.step();  // the world no longer calls the destroyed client
}

TEST(HttpClient, DestroyingItEndsRequestsInFlight) {
    Harness h;
    nettest::TlsServer server;
    // Declared outside the block so the request outlives the client and its final state can be
    // read afterwards.
    std::shared_ptr<Request> r;
    bool completed = false;
    {
        Http http(h.world());
        http.addCaFile(server.certPath());
        // The delay of 300 ms is far longer than the single frame below, so the request is still
        // unanswered when the block ends and the client is destroyed.
        r = http.get(server.url("/slow/300"));
        r->onCompleted([&](engine::AsyncOperation&) { completed = true; });
        h.step();
    }
    // Destruction must complete the request and run its callback; otherwise code waiting on it
    // would wait for ever.
    EXPECT_TRUE(completed);
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->error(), "request aborted");
}

TEST(HttpWire, HeadersAndBodyGoOutExactlyAsSet) {
    Harness h;
    nettest::RawServer server;
    Http http(h.world());
    auto history = std::make_shared<Request>("GET", server.url("/history?id=1"));
    history->setHeader("Content-Type", "application/json");
    // An empty value is a header of its own and must be sent, not treated as a removal.
    history->setHeader("Authorization", "");
    history->setBody("{}");
    auto plain = std::make_shared<Request>("POST", server.url("/post"));
    std::string large(2 * 1024 * 1024, 'x');
    auto upload = std::make_shared<Request>("POST", server.url("/upload"));
    upload->setBody(large);
    // One after the other: the raw server answers one connection at a time.
    for (const auto& r : {history, plain, upload}) {
        http.send(r);
        ASSERT_TRUE(stepUntilDone(h, r));
    }
    ASSERT_EQ(history->result(), Result::Success) << history->error();
    ASSERT_EQ(plain->result(), Result::Success) << plain->error();
    EXPECT_EQ(history->text(), "ok");

    auto raw = server.requests();
    ASSERT_EQ(raw.size(), 3u);
    auto lines = nettest::headerLines(raw[0]);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "GET /history?id=1 HTTP/1.1");
    // Gives the position of a line, or the number of lines if it is missing. A missing first
    // header would therefore fail the order check, and the check against the size proves the
    // second is present.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Content-Type: application/json"), at("Authorization:"));  // in order, the empty one too
    EXPECT_LT(at("Authorization:"), static_cast<long>(lines.size()));
    EXPECT_EQ(nettest::bodyOf(raw[0]), "{}");
    for (const auto& l : lines) EXPECT_FALSE(l.starts_with("Expect")) << l;

    // No body and no type given: nothing of either is made up.
    auto postLines = nettest::headerLines(raw[1]);
    EXPECT_EQ(postLines[0], "POST /post HTTP/1.1");
    // A post without a body still has to state its length, so the server knows that nothing
    // follows.
    EXPECT_NE(std::find(postLines.begin(), postLines.end(), "Content-Length: 0"), postLines.end());
    for (const auto& l : postLines) EXPECT_FALSE(l.starts_with("Content-Type")) << l;

    // A 2 MB body goes out at once, not after a wait for "100 Continue".
    EXPECT_EQ(upload->result(), Result::Success) << upload->error();
    // Compares all 2 MiB, so a body cut short or damaged between partial writes would be noticed.
    EXPECT_EQ(nettest::bodyOf(raw[2]), large);
    for (const auto& l : nettest::headerLines(raw[2])) EXPECT_FALSE(l.starts_with("Expect")) << l;
}

TEST(HttpWire, HeadersThatWouldSplitTheRequestAreRefused) {
    Harness h;
    Http http(h.world());
    auto r = std::make_shared<Request>("GET", "http://127.0.0.1:1/");
    // A line break inside a value would end the header, and the rest would be read as a header of
    // its own.
    r->setHeader("X-Evil", "a\r\nInjected: yes");
    http.send(r);
    // No frame has been stepped, so the request must already be completed within send(), before
    // any connection is tried.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->error(), "invalid header");
}

}  // namespace
