#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/crypto/base64.h"
#include "standin_fixture.h"

using engine::net::Request;
using engine::net::Result;
using standin::Fault;
using standin::FaultKind;
using standin::Route;
using standintest::Exchange;
using standintest::StandinTest;

namespace {

using Clock = std::chrono::steady_clock;

class StandinFaults : public StandinTest {
  protected:
    // The login runs while the fixture is constructed, before a test can set a fault, so the token
    // is always a live one.
    StandinFaults() : token(loginToken()) {}

    // Returns the request unsent, so a test can keep it and watch it while it is pending.
    std::shared_ptr<Request> subjectsRequest() {
        auto r =
            std::make_shared<Request>("GET", url("api/ar/ar-subjects?className=9&studentId=501&deviceId=d1"));
        r->setHeader("Authorization", token);
        return r;
    }
    Exchange subjects() { return client->send(subjectsRequest()); }

    // Polls the client while waiting for the server to hold `n` requests.
    bool waitForHeld(int n) {
        // Waits for exactly n, for at most five seconds, so a missing request fails the test
        // instead of hanging it.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (server->heldCount() != n && Clock::now() < deadline) {
            client->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server->heldCount() == n;
    }

    void pack(const std::string& key, const std::string& bytes) {
        standintest::writeFile(dir.path("bundles/motion.bundle"), bytes);
        standintest::writeFile(
            dir.path("bundles/motion.json"),
            R"({"name":"motion","encKey":")" + key + R"(","sceneName":"S","bundleFile":"motion.bundle"})");
    }

    std::string token;
};

TEST_F(StandinFaults, NoAnswerHoldsTheRequestUntilReleased) {
    server->setFault(Route::Subjects, Fault{FaultKind::NoAnswer});
    auto r = subjectsRequest();
    client->http().send(r);
    ASSERT_TRUE(waitForHeld(1));
    // Polling goes on for the whole 300 ms, so that a reply sent by mistake would be taken in and
    // show in isDone.
    const auto until = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < until) {
        client->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(r->isDone()) << "a held request must not be answered";
    EXPECT_EQ(server->requestsTo(Route::Subjects).size(), 1u) << "held requests are recorded at once";

    // The fault is still set at this point; releasing lets the held request through to its normal
    // answer.
    server->releaseHeld();
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!r->isDone() && Clock::now() < deadline) client->poll();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), Result::Success);
    EXPECT_NE(r->text().find("Physics"), std::string::npos) << "released, it is answered as usual";
}

TEST_F(StandinFaults, NoAnswerEndsWithoutAReplyWhenTheServerStops) {
    server->setFault(Route::Login, Fault{FaultKind::NoAnswer});
    auto r = std::make_shared<Request>("POST", url("app/ar_app_login?deviceId=d1"));
    r->setBody(R"({"username":"tess","password":"pw-tess"})");
    client->http().send(r);
    ASSERT_TRUE(waitForHeld(1));
    // Measures the stop alone, with one request still held on the server.
    const auto started = Clock::now();
    server->stop();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(4)) << "stop waits for no held request";
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!r->isDone() && Clock::now() < deadline) client->poll();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), Result::ConnectionError);
    EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(StandinFaults, DelayAnswersLate) {
    server->setFault(Route::Subjects, Fault{FaultKind::Delay, 400});
    const auto started = Clock::now();
    Exchange e = subjects();
    // Only the lower bound is checked, so a slow machine can't fail the test.
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(400));
    EXPECT_EQ(e.json["status"], 1) << e.text;
}

TEST_F(StandinFaults, ReplyFaultsAnswerAsTheirKindSays) {
    server->setFault(Route::Subjects, Fault{FaultKind::Http500});
    Exchange e500 = subjects();
    // An HTTP error status counts as a protocol error, unlike the connection error of a server
    // that went away.
    EXPECT_EQ(e500.result, Result::ProtocolError);
    EXPECT_EQ(e500.status, 500);

    server->setFault(Route::Subjects, Fault{FaultKind::NotJson});
    Exchange html = subjects();
    EXPECT_EQ(html.result, Result::Success);
    EXPECT_EQ(html.status, 200);
    // The transfer itself succeeds; the fault shows only when the body is parsed.
    EXPECT_TRUE(html.json.is_discarded()) << html.text;

    server->setFault(Route::Subjects, Fault{FaultKind::SessionEnded});
    EXPECT_EQ(subjects().json["status"], -2) << "even with a live token";

    server->clearFault(Route::Subjects);
    EXPECT_EQ(subjects().json["status"], 1);

    // A fault of one route leaves the others alone.
    server->setFault(Route::Chapters, Fault{FaultKind::Http500});
    EXPECT_EQ(subjects().json["status"], 1);
    server->clearFaults();
}

TEST_F(StandinFaults, CountedFaultsHitOnlyThatManyRequests) {
    // The third value is the count: two requests get the 500, and the third is answered normally
    // without the fault being cleared.
    server->setFault(Route::Subjects, Fault{FaultKind::Http500, 0, 2});
    EXPECT_EQ(subjects().status, 500);
    EXPECT_EQ(subjects().status, 500);
    EXPECT_EQ(subjects().status, 200);
}

TEST_F(StandinFaults, WrongKeyGivesAnotherKeyOfTheSameLength) {
    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    pack(key, "bytes");
    server->setFault(Route::BundleRecord, Fault{FaultKind::WrongKey});
    Exchange e = client->get(url("api/ar/ar-chapters-by-id?id=111&studentId=501&deviceId=d1"), token);
    const std::string given = e.json["data"]["encKey"];
    EXPECT_NE(given, key);
    auto decoded = engine::crypto::base64Decode(given);
    ASSERT_TRUE(decoded.has_value()) << given;
    // The length matters because AES takes keys of 16, 24 or 32 bytes: a key of another size would
    // be turned down before any decryption was tried.
    EXPECT_EQ(decoded->size(), 32u);
    EXPECT_EQ(e.json["data"]["bundlePath"], server->baseUrl() + "bundles/motion.bundle")
        << "only the key changes";
}

TEST_F(StandinFaults, TruncatedBundleEndsInsideABlock) {
    std::string bytes;
    // Ninety-six different bytes make six whole AES blocks, so a shifted or altered prefix would
    // not match below.
    for (int i = 0; i < 96; ++i) bytes.push_back(static_cast<char>(i));
    pack("AAECAwQFBgcICQoLDA0ODw==", bytes);
    server->setFault(Route::BundleBytes, Fault{FaultKind::TruncatedBundle});
    auto r = std::make_shared<Request>("GET", url("bundles/motion.bundle"));
    Exchange e = client->send(r);
    // The status stays 200, so the client can notice the cut only from the bytes.
    EXPECT_EQ(e.status, 200);
    const std::string got(r->bytes().begin(), r->bytes().end());
    EXPECT_LT(got.size(), bytes.size());
    EXPECT_GT(got.size(), 0u);
    // CBC data must be a multiple of 16 bytes, so a remainder here means the cut falls within a
    // block.
    EXPECT_NE(got.size() % 16, 0u);
    EXPECT_EQ(got, bytes.substr(0, got.size()));
}

}  // namespace
