/*
 * Runs a local HTTPS server for a whole test suite and gives each test a fresh world, HTTP client
 * and server settings pointing at it. Tests then move the world on by frame count or by the clock,
 * tap elements and log in through real requests. The server is shared between tests, so its
 * recorded requests and faults are cleared before each one.
 */
#include "tests/play/support/shell_fixture.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/register_audio.h"
#include "engine/core/registry.h"
#include "engine/json/json.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/device.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"
#include "play/server/login_reply.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "play/session/user_details.h"

namespace fs = std::filesystem;

// The process id keeps test programs running side by side out of each other's files, and yields
// the same path at set-up and clean-up.
std::string ShellFixture::dataDir() {
    return (fs::temp_directory_path() / ("orrery-shell-test-" + std::to_string(getpid()))).string();
}

void ShellFixture::SetUpTestSuite() {
    standin::Server::Options o;
    o.dataDir = dataDir() + "/standin";
    o.seedDir = std::string(ORRERY_SOURCE_DIR) + "/content/server";
    o.bundlesDir = ORRERY_BUNDLES_DIR;
    o.appKey = ORRERY_APP_KEY_VALUE;
    o.passwordIterations = 1000;
    server_ = std::make_unique<standin::Server>(o);
    // A failed start leaves server_ set but not running, which is why SetUp tests both conditions.
    ASSERT_TRUE(server_->start());
}

// The server stops before its data directory is deleted. The error_code overload reports a failed
// delete without throwing.
void ShellFixture::TearDownTestSuite() {
    if (server_) server_->stop();
    server_.reset();
    std::error_code ec;
    fs::remove_all(dataDir(), ec);
}

void ShellFixture::SetUp() {
    ASSERT_TRUE(server_ && server_->isRunning());
    server_->clearRequests();
    server_->clearFaults();
    harness_ = std::make_unique<engine::testing::Harness>();
    engine::registerRenderComponents(engine::registry());
    engine::registerUiComponents(engine::registry());
    engine::registerAudioComponents(engine::registry());
    ASSERT_TRUE(harness_->useContent());
    http_ = std::make_unique<engine::net::Http>(harness_->world());
    ASSERT_TRUE(http_->addCaFile(server_->caFile()));
    ServerSettings s;
    s.baseURL = server_->baseUrl();
    s.resultsHost = "127.0.0.1:" + std::to_string(server_->port());
    // The path is appended directly, so baseUrl() has to end in a slash.
    s.ipLookup = server_->baseUrl() + "ip/?format=json";
    s.appKey = ORRERY_APP_KEY_VALUE;
    s.bundleIv = ORRERY_BUNDLE_IV_VALUE;
    setServerSettings(s);
}

// The client was built on the harness's world, so it goes first.
void ShellFixture::TearDown() {
    http_.reset();
    harness_.reset();
}

// The condition is tested before each frame and once after the last, so one met on the final frame
// still counts. With maxFrames 0 it is only tested.
bool ShellFixture::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        harness_->step();
    }
    return done();
}

bool ShellFixture::stepUntilScene(const std::string& name, int maxFrames) {
    return stepUntil([&] { return world().scenes().activeSceneName() == name; }, maxFrames);
}

// `done` may run again after it has held, so it should have no side effects.
bool ShellFixture::waitFor(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        harness_->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool ShellFixture::waitForScene(const std::string& name) {
    return waitFor([&] { return world().scenes().activeSceneName() == name; });
}

// Returning false ends the walk at the first match.
engine::GameObject* ShellFixture::findAny(const std::string& name) {
    engine::GameObject* found = nullptr;
    world().forEachObject(
        [&](engine::GameObject& o) {
            if (!found && o.name == name) found = &o;
            return !found;
        },
        true);
    return found;
}

// Layout is applied first so the rectangle is current even if no frame has run since the last
// change. A rectangle at x 100 with width 60 is tapped at x 130.
void ShellFixture::tapOn(const engine::GameObject& element) {
    engine::Ui::of(world()).applyLayout();
    const engine::Rect r = engine::screenRect(element);
    ASSERT_GT(r.width, 0.f) << element.name << " is not on screen";
    harness_->tap({r.x + r.width / 2, r.y + r.height / 2});
}

// Each check guards the next: the reply is parsed only once the request has finished without
// failure.
void ShellFixture::logIn(userDetails& session, const std::string& user, const std::string& password) {
    Class9::LoginDetails details{user, password, engine::deviceUniqueIdentifier()};
    auto request =
        requests::postJson(requests::loginAddress(details.deviceId, "dev"), engine::json::toJson(details));
    ASSERT_TRUE(waitFor([&] { return request->isDone(); }));
    ASSERT_FALSE(requests::failed(*request)) << request->error();
    Class9::BaseClass reply;
    ASSERT_TRUE(engine::json::fromJson(request->text(), reply));
    ASSERT_EQ(reply.status, 1);
    ASSERT_EQ(session.GetUserDetail(reply), userDetails::Fill::Filled);
    ASSERT_FALSE(session.AccessToken.empty());
}

// ASSERT macros need a void function, so the record is handed back through the reference. Without
// ASSERT_NO_FATAL_FAILURE a failed login would end only logIn, and this function would carry on.
void ShellFixture::startLoggedInSession(userDetails*& session) {
    session = world().createObject("Session").addComponent<userDetails>();
    harness_->step();
    ASSERT_NO_FATAL_FAILURE(logIn(*session, "asha9", "Asha@123"));
    server_->clearRequests();
}
