/*
 * Runs one local server for a whole test suite and gives each test its own harness, world and HTTP
 * client pointed at it. Since the server outlives the tests, SetUp clears what the previous one
 * left there. The step helpers advance frames until a condition holds.
 */
#include "tests/shell/support/shell_fixture.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/register_audio.h"
#include "engine/core/registry.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_ui.h"
#include "shell/server/server_settings.h"

namespace fs = std::filesystem;

std::string ShellFixture::dataDir() {
    // The process id keeps test processes running side by side out of each other's data.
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
    ASSERT_TRUE(server_->start());
}

void ShellFixture::TearDownTestSuite() {
    // The server is stopped before its directory is deleted. The error code overload keeps a
    // failed removal from throwing.
    if (server_) server_->stop();
    server_.reset();
    std::error_code ec;
    fs::remove_all(dataDir(), ec);
}

void ShellFixture::SetUp() {
    // Stops each test early if the suite's server did not start.
    ASSERT_TRUE(server_ && server_->isRunning());
    server_->clearRequests();
    server_->clearFaults();
    harness_ = std::make_unique<engine::testing::Harness>();
    engine::registerRenderComponents(engine::registry());
    engine::registerUiComponents(engine::registry());
    engine::registerAudioComponents(engine::registry());
    ASSERT_TRUE(harness_->useContent());
    http_ = std::make_unique<engine::net::Http>(harness_->world());
    // The client has to accept the server's own certificate authority before any https request can
    // succeed.
    ASSERT_TRUE(http_->addCaFile(server_->caFile()));
    ServerSettings s;
    s.baseURL = server_->baseUrl();
    s.resultsHost = "127.0.0.1:" + std::to_string(server_->port());
    s.ipLookup = server_->baseUrl() + "ip/?format=json";
    s.appKey = ORRERY_APP_KEY_VALUE;
    s.bundleIv = ORRERY_BUNDLE_IV_VALUE;
    setServerSettings(s);
}

void ShellFixture::TearDown() {
    // The client was built on the harness's world, so it has to go first.
    http_.reset();
    harness_.reset();
}

bool ShellFixture::stepUntil(const std::function<bool()>& done, int maxFrames) {
    // Servers answer in real time while headless frames take microseconds: give up only once the
    // frames have run out and ten seconds have passed.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0;; ++i) {
        // Checked before stepping, so a condition that already holds costs no frame.
        if (done()) return true;
        if (i >= maxFrames && std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
            return false;
        harness_->step();
        // Gives the server's threads real time to answer between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ShellFixture::stepUntilScene(const std::string& name, int maxFrames) {
    return stepUntil([&] { return world().scenes().activeSceneName() == name; }, maxFrames);
}
