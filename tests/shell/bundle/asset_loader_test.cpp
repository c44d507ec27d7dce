#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "shell/bundle/decryptload.h"
#include "tests/shell/bundle/chapter_loader_fixture.h"

namespace {

using standin::FaultKind;
using standin::Route;

class AssetLoaderTest : public ChapterLoaderFixture {};

// A file that cannot be opened gives an empty vector and no exception, so the caller has to check
// the size before using the bytes.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The last argument of parse turns exceptions off. A missing or malformed file comes back as a
// discarded value, for which is_object() is false, so one check in the caller covers both.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST_F(AssetLoaderTest, AsksForTheChosenChapterHalfASecondAfterStartThenOpensItsScene) {
    // openLoader() uses ASSERT_TRUE, which only leaves openLoader() itself; this wrapper is what
    // stops the test when the scene did not load.
    ASSERT_NO_FATAL_FAILURE(openLoader());
    ASSERT_NE(object("LoadingCanvas"), nullptr);
    EXPECT_TRUE(object("LoadingCanvas")->activeSelf());

    // Not at once: the record is asked for 0.5 seconds (game time) after the scene starts.
    for (int i = 0; i < 24; ++i) {
        // These steps must add up to less than the 0.5 seconds of game time. The sleeps add about
        // 120 ms of real time (24 times 5 ms), so that a request sent too early could reach the
        // server and be noticed.
        h().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(server().requestsTo(Route::BundleRecord).empty());
    ASSERT_TRUE(waitFor([&] { return !server().requestsTo(Route::BundleRecord).empty(); }));

    const auto records = server().requestsTo(Route::BundleRecord);
    ASSERT_EQ(records.size(), 1u);
    const standin::RecordedRequest& r = records.front();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/api/ar/ar-chapters-by-id");
    // The whole query is compared, so an extra parameter fails the test just as a missing one
    // does.
    const standin::KeyValues expectedQuery = {{"id", std::to_string(kChapterId)},
                                              {"studentId", std::to_string(session->studentId)},
                                              {"deviceId", session->deviceId}};
    EXPECT_EQ(r.query, expectedQuery);
    EXPECT_EQ(r.header("Authorization"), session->AccessToken);
    EXPECT_EQ(r.header("Content-Type"), "application/json");

    ASSERT_TRUE(waitForScene("AtomsAndMolecules")) << messageText();
    const auto downloads = server().requestsTo(Route::BundleBytes);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads.front().path, "/bundles/atoms_and_molecules.bundle");
    // Only the record request carries the session's token. The header lookup gives an optional, so
    // this checks that the header is absent, not merely empty.
    EXPECT_FALSE(downloads.front().header("Authorization").has_value());

    // The bundle is held in a static member and so can still be read after the loader's scene is
    // gone. The engine must name the same object as its last loaded bundle, not a second copy.
    ASSERT_NE(decryptload::_bundle, nullptr);
    EXPECT_EQ(decryptload::_bundle->name(), "atoms_and_molecules");
    EXPECT_EQ(engine::Bundles::of(world()).lastLoaded(), decryptload::_bundle);
    EXPECT_TRUE(h().log().contains("clean cache"));

    // The chapter's own objects replaced the loader scene; the session survived.
    EXPECT_EQ(object("AssetLoader"), nullptr);
    ASSERT_NE(object("Title"), nullptr);
    EXPECT_EQ(object("Title")->getComponent<engine::Text>()->text, "Atoms and Molecules");
    EXPECT_NE(userDetails::live(), nullptr);

    // The chapter's way back leads home.
    ASSERT_NE(object("BackButton"), nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(*object("BackButton")));
    EXPECT_TRUE(waitForScene("MainHomeMenu"));
}

// The cases share one world and one server, so each pass has to reset the faults, the log and the
// recorded requests that the pass before it left behind.
TEST_F(AssetLoaderTest, ABundleThatCannotBeUsedKeepsTheLoadingScreenWithAMessage) {
    // A reply that arrives but cannot be used shows the chapter message, while an HTTP 500 on
    // either route shows the connection message. `logged` is only a part of the expected log line.
    struct Case {
        const char* name;
        Route route;
        FaultKind fault;
        std::string message;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"wrong key", Route::BundleRecord, FaultKind::WrongKey, decryptload::kChapterMessage,
         "chapter bundle"},
        {"truncated bundle", Route::BundleBytes, FaultKind::TruncatedBundle, decryptload::kChapterMessage,
         "do not decrypt"},
        {"record 500", Route::BundleRecord, FaultKind::Http500, requests::kConnectionMessage,
         "chapter bundle record failed"},
        {"bundle 500", Route::BundleBytes, FaultKind::Http500, requests::kConnectionMessage,
         "chapter bundle download failed"},
        {"record not JSON", Route::BundleRecord, FaultKind::NotJson, decryptload::kChapterMessage,
         "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults are set per route. Without this, the wrong key set on the record route would
        // still be in force when the next case sets its fault on the bytes route.
        server().clearFaults();
        server().setFault(c.route, {c.fault});
        // The expected texts overlap: "chapter bundle" is also part of later cases' lines, so old
        // lines could satisfy the check below.
        h().log().clear();
        ASSERT_NO_FATAL_FAILURE(openLoader());
        // messageText() gives "<no message>" when the message object is missing, which ends this
        // wait as well; the comparison after it tells the two apart.
        ASSERT_TRUE(waitFor([&] { return messageText() != ""; }));
        EXPECT_EQ(messageText(), c.message);
        EXPECT_TRUE(h().log().contains(c.logged));
        // Nothing else happens, and the way back stays.
        h().advance(1.f);
        EXPECT_EQ(world().scenes().activeSceneName(), "ChapterLoader");
        EXPECT_TRUE(object("LoadingCanvas")->activeSelf());
        EXPECT_FALSE(object("Spinner")->activeInHierarchy());
        EXPECT_TRUE(object("BackButton")->activeInHierarchy());
        // One request after a further second means that the loader does not try again by itself.
        // The count holds for this case alone because every pass ends with clearRequests().
        EXPECT_EQ(server().requestsTo(Route::BundleRecord).size(), 1u);
        if (c.fault == FaultKind::WrongKey) {
            // The screen's way back works after a failure.
            ASSERT_NO_FATAL_FAILURE(tapOn(*object("BackButton")));
            EXPECT_TRUE(waitForScene("MainHomeMenu"));
        }
        server().clearRequests();
    }
    // No key ever reaches the log.
    for (const auto& line : h().log().lines()) EXPECT_EQ(line.text.find("encKey"), std::string::npos);
}

// The loader hands the download to the engine's bundle loader: what the engine's decryptor refuses
// is refused on the chapter road in the same words, and nothing of the chapter is loaded.
TEST_F(AssetLoaderTest, ADownloadTheEnginesDecryptorRefusesIsRefusedInItsWords) {
    const nlohmann::json record = readJson(std::string(ORRERY_BUNDLES_DIR) + "/atoms_and_molecules.json");
    ASSERT_TRUE(record.is_object()) << "atoms_and_molecules is not packed";
    std::vector<uint8_t> cut =
        readBytes(std::string(ORRERY_BUNDLES_DIR) + "/" + record["bundleFile"].get<std::string>());
    // With more than 32 bytes, half is at least 16, so something is left even after the decrement
    // below.
    ASSERT_GT(cut.size(), 32u);
    // Cut inside a cipher block, as the stand-in cuts it.
    size_t keep = cut.size() / 2;
    // A length that is a multiple of 16 would end on a block boundary. Half of 1024 is 512, which
    // becomes 511; half of 1000 is 500, which already ends inside a block and stays.
    if (keep % 16 == 0) --keep;
    cut.resize(keep);
    std::string refused;
    // The expected wording is taken from the decryptor itself, so the test compares the two roads
    // and does not depend on the exact text.
    ASSERT_FALSE(
        engine::decryptBundle(cut, record["encKey"].get<std::string>(), ORRERY_BUNDLE_IV_VALUE, refused));
    ASSERT_FALSE(refused.empty());

    server().setFault(Route::BundleBytes, {FaultKind::TruncatedBundle});
    ASSERT_NO_FATAL_FAILURE(openLoader());
    ASSERT_TRUE(waitFor([&] { return messageText() != ""; }));
    EXPECT_EQ(messageText(), decryptload::kChapterMessage);
    // The refusal is logged twice, as an error and as a warning with different openings; both must
    // end in the decryptor's own words.
    EXPECT_TRUE(h().log().contains(engine::LogLevel::Error, "Cannot load the bundle: " + refused));
    EXPECT_TRUE(
        h().log().contains(engine::LogLevel::Warning, "the chapter bundle cannot be opened: " + refused));
    EXPECT_EQ(decryptload::_bundle, nullptr);
    EXPECT_EQ(engine::Bundles::of(world()).lastLoaded(), nullptr);
    EXPECT_EQ(world().scenes().activeSceneName(), "ChapterLoader");
}

TEST_F(AssetLoaderTest, WithoutAnAnswerTheSpinnerKeepsTurning) {
    server().setFault(Route::BundleRecord, {FaultKind::NoAnswer});
    ASSERT_NO_FATAL_FAILURE(openLoader());
    // A held request shows that the server has received it, so the three seconds below are spent
    // waiting for the answer and not for the start delay.
    ASSERT_TRUE(waitFor([&] { return server().heldCount() == 1; }));
    // The angle is only checked for a change. If the spinner's speed is altered, three seconds
    // must not come to a whole number of turns, or z would read the same.
    const float before = object("Spinner")->transform().localEulerAngles().z;
    h().advance(3.f);
    EXPECT_EQ(world().scenes().activeSceneName(), "ChapterLoader");
    EXPECT_TRUE(object("LoadingCanvas")->activeSelf());
    EXPECT_TRUE(object("Spinner")->activeInHierarchy());
    EXPECT_NE(object("Spinner")->transform().localEulerAngles().z, before);
    EXPECT_EQ(messageText(), "");
    EXPECT_TRUE(server().requestsTo(Route::BundleBytes).empty());
    server().releaseHeld();
    // Answered late, the chapter still opens.
    EXPECT_TRUE(waitForScene("AtomsAndMolecules"));
}

TEST_F(AssetLoaderTest, AnEndedSessionShowsSessionoutAndDownloadsNothing) {
    server().setFault(Route::BundleRecord, {FaultKind::SessionEnded});
    ASSERT_NO_FATAL_FAILURE(openLoader());
    ASSERT_TRUE(waitFor([&] { return h().log().contains("the session has ended"); }));
    // The extra second leaves room for a download that should not follow; checking at once could
    // miss it.
    h().advance(1.f);
    EXPECT_NE(object("Sessionout(Clone)"), nullptr);
    EXPECT_EQ(world().scenes().activeSceneName(), "ChapterLoader");
    EXPECT_TRUE(server().requestsTo(Route::BundleBytes).empty());
    EXPECT_EQ(decryptload::_bundle, nullptr);
}

TEST_F(AssetLoaderTest, AnExpiredTokenIsAnEndedSessionToo) {
    // The login in SetUp() came first, so the session still holds a token, but one the server now
    // refuses. The log line expected is the same as for a session that has ended.
    server().expireTokens();
    ASSERT_NO_FATAL_FAILURE(openLoader());
    ASSERT_TRUE(waitFor([&] { return h().log().contains("the session has ended"); }));
    EXPECT_TRUE(server().requestsTo(Route::BundleBytes).empty());
}

TEST_F(AssetLoaderTest, WithoutASessionRecordTheLoaderSaysSoInsteadOfFailingSilently) {
    // The record has to be gone before the loader looks for it, hence the immediate destroy. The
    // fixture's pointer is cleared because it would otherwise dangle.
    world().destroyImmediate(session->gameObject());
    session = nullptr;
    ASSERT_NO_FATAL_FAILURE(openLoader());
    // One second outlasts the half-second start delay, so the missing request below is not just a
    // request still to come.
    h().advance(1.f);
    EXPECT_EQ(messageText(), decryptload::kChapterMessage);
    EXPECT_TRUE(h().log().contains("no session record"));
    EXPECT_TRUE(server().requestsTo(Route::BundleRecord).empty());
}

}  // namespace
