/*
 * Drives whole runs of the program from a test. A caller resets the process with
 * offscreenFreshStart, joins script steps inside brackets of its own, saves them with
 * writeTextFile and starts the app on that file. From there runScript steps the app until its
 * script ends, while frameUntil steps it until a condition holds or wall time runs out. LogCapture
 * and the screenshot helpers keep evidence of a run for someone to read later.
 */
#include "app_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "app/app.h"
#include "app/text_lookup.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"

namespace apptest {

namespace {
// Runs during static initialisation, so the floor is set before a test body steps an app. The
// static_assert stops the build if the header's constant and the script default drift apart.
const bool kWaitFloorSet = [] {
    static_assert(kWaitSeconds == orrery::Script::kDefaultWaitSeconds);
    orrery::Script::setWaitFloor(orrery::Script::kDefaultWaitSeconds);
    return true;
}();
}  // namespace

// Call it before making the App. The environment change lasts for the rest of the process, and
// seeding comes last so that the reset cannot disturb it.
void offscreenFreshStart() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    engine::resetStatics();
    // Each run of the program draws as the test process's seed says, so a road that fails on a
    // draw is repeated with that seed.
    engine::random().seed(engine::testing::processSeed());
}

// Has no time limit of its own, and returning does not mean success: callers check the script's
// failed() afterwards.
void runScript(orrery::App& app) {
    while (app.frame()) {
    }
}

// `done` is tested before the first frame and before the clock, so a condition that already holds
// costs no frame, and one met during a late last frame still counts.
bool frameUntil(orrery::App& app, const std::function<bool()>& done, double seconds) {
    (void)kWaitFloorSet;
    // Too short a wait fails the test but does not stop it: asked for 10, it records the failure
    // and waits up to 60.
    if (seconds < kWaitSeconds) {
        ADD_FAILURE() << "a wait of " << seconds << " s is shorter than the " << kWaitSeconds
                      << " s every wait of these runs gives";
        seconds = kWaitSeconds;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The caller's assertion says what it waited for; this says where the run stood.
            std::fprintf(stderr, "frameUntil: gave up after %g s; %s\n", seconds,
                         orrery::screenSummary(app.world()).c_str());
            return false;
        }
        // The result is ignored on purpose of the wait: frames go on after the script has ended,
        // which lets a test wait for something later than its last step.
        app.frame();
        // Leaves the machine to the server's threads and the other tests meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string textOf(engine::World& world, const std::string& name) {
    engine::GameObject* o = world.find(name);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
}

// Both values are pasted into JSON strings as they are, so they must hold no quote or backslash.
std::string loginSteps(const std::string& user, const std::string& password) {
    return R"js({"waitFor": "UserName"}, {"wait": 5},
        {"tap": "OkButton"}, {"wait": 2},
        {"tap": "UserName"}, {"type": ")js" +
           user + R"js("}, {"tap": "Password"}, {"type": ")js" + password +
           R"js("},
        {"tap": "LoginButton"}, {"waitFor": "SubjectCard(Clone)"}, {"wait": 3})js";
}

std::string parentPinSteps(const std::string& parent, const std::string& password, const std::string& child,
                           const std::string& pin) {
    return R"js({"waitFor": "UserName", "timeout": 60}, {"wait": 3},
        {"tap": "UserName"}, {"type": ")js" +
           parent + R"js("}, {"tap": "Password"}, {"type": ")js" + password + R"js("},
        {"tap": "LoginButton"}, {"waitFor": "child(Clone)", "timeout": 60}, {"wait": 2},
        {"tapText": "NAME: )js" +
           child + R"js("}, {"wait": 2},
        {"tap": "Pin"}, {"type": ")js" +
           pin + R"js("}, {"tap": "PinButton"},
        {"waitFor": "PhysicsButton", "timeout": 60}, {"wait": 2})js";
}

std::string grade7LoginSteps() {
    return parentPinSteps("meera.parent", "Parent@123", "Isha Shah", "2222");
}

std::filesystem::path freshRunFolder(const std::string& name) {
    // mkdtemp replaces the six X's in place, so they must stay at the end of the pattern; it
    // creates the folder itself and fails rather than take an existing one.
    std::string pattern = (std::filesystem::temp_directory_path() / ("orrery-" + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    return pattern;
}

std::string writeTextFile(const std::filesystem::path& file, const std::string& text) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    if (f) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    return file.string();
}

LogCapture::LogCapture() : sink(std::make_shared<engine::CaptureSink>()) {
    engine::log::addSink(sink);
}

// HasFailure covers the whole test so far, so after one failure each later capture in the same
// test prints its tail too.
LogCapture::~LogCapture() {
    engine::log::removeSink(sink);
    // A failed run's last log lines tell what the program was doing when it stopped.
    if (!::testing::Test::HasFailure()) return;
    const auto& lines = sink->lines();
    constexpr std::size_t kTail = 60;
    std::fprintf(stderr, "-- the last %zu of %zu log lines:\n", std::min(kTail, lines.size()), lines.size());
    // With 200 lines it starts at 140; with 10 it starts at 0, since the unsigned 10 - 60 would
    // wrap round.
    for (std::size_t i = lines.size() > kTail ? lines.size() - kTail : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "[%s] %s\n", engine::logLevelName(lines[i].level), lines[i].text.c_str());
}

void keepShot(const std::filesystem::path& shot) {
    const char* keep = std::getenv("ORRERY_KEEP_SHOTS");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

void keepShots(const std::filesystem::path& shots, int width, int height) {
    const char* keep = std::getenv("ORRERY_KEEP_SHOTS");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    // The size keeps runs in different windows from overwriting each other: "menu.png" becomes
    // "1280x720_menu.png".
    const std::string prefix = std::to_string(width) + "x" + std::to_string(height) + "_";
    for (const auto& e : std::filesystem::directory_iterator(shots))
        std::filesystem::copy_file(e.path(),
                                   std::filesystem::path(keep) / (prefix + e.path().filename().string()),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace apptest
