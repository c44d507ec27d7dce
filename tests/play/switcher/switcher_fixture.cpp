/*
 * Builds the world that the switcher tests share: it registers the components, then reads the
 * fixture chapter's files from the source tree and adds them to the harness under their file
 * names. Registration comes first, before any scene is opened. The other helpers open a scene,
 * count template copies, tap elements and turn seconds into frames.
 */
#include "switcher_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/testing/harness.h"
#include "fixture_game.h"
#include "play/navigation/register_navigation.h"
#include "play/results/register_results.h"
#include "play/switcher/register_switcher.h"
#include "shell/report/register_report.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, which SetUp then rejects.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

std::string SwitcherFixture::fixtureDir() {
    return (fs::path(engine::testing::sourceDir()) / "tests/play/switcher/fixture_chapter").string();
}

// Separate from the file loading in SetUp, so a fixture that gets its chapter from elsewhere can
// still register the same components.
void SwitcherFixture::registerComponents() {
    registerSwitcherComponents(engine::registry());
    registerNavigationComponents(engine::registry());
    registerResultsComponents(engine::registry());
    registerReportComponents(engine::registry());
    engine::registry().add<FixtureGame>("Test.FixtureGame");
}

void SwitcherFixture::SetUp() {
    ShellFixture::SetUp();
    if (HasFatalFailure()) return;
    registerComponents();
    for (const char* kind : {"scenes", "resources"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(fixtureDir()) / kind)) {
            // The file name without its extension is the name that tests load by.
            const std::string name = entry.path().stem().string();
            const std::string text = readText(entry.path());
            ASSERT_FALSE(text.empty()) << entry.path();
            if (std::string(kind) == "scenes")
                h().addScene(name, text);
            else
                h().addResource(name, text);
        }
    }
}

void SwitcherFixture::open(const std::string& scene) {
    ASSERT_TRUE(h().loadScene(scene)) << scene;
    h().step();
    // A fatal assertion only leaves this function, so callers that must stop wrap open in
    // ASSERT_NO_FATAL_FAILURE.
    for (const auto& line : h().log().lines())
        ASSERT_NE(line.level, engine::LogLevel::Error) << scene << ": " << line.text;
}

int SwitcherFixture::copiesOf(const std::string& templateName) {
    int n = 0;
    world().forEachObject(
        [&](engine::GameObject& o) {
            // The whole name must match, so the template itself, which lacks the suffix, is not
            // counted.
            if (o.name == templateName + "(Clone)") ++n;
            return true;
        },
        false);
    return n;
}

void SwitcherFixture::tap(const std::string& name) {
    engine::GameObject* element = world().find(name);
    ASSERT_NE(element, nullptr) << name << " is not shown";
    tapOn(*element);
}

void SwitcherFixture::stepSeconds(float seconds) {
    // Rounds up, so at least the asked time passes: 0.05 s at 0.004 s a frame is 12.5, hence 13
    // frames.
    h().step(static_cast<int>(std::ceil(seconds / h().frameTime)));
}
