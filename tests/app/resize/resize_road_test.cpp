// The program resized mid-game, from landscape to portrait and back and the other way round, in a
// game of numbers and in a labelling puzzle (each opened from its chapter folder with no login, in
// an offscreen window): every screenshot is drawn whole, and the view, the header and the 3D labels
// stand where a fresh start at that size puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "app/text_lookup.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "engine/window/window.h"

namespace fs = std::filesystem;

namespace {

// Runs one game at two window sizes and compares the live program after a resize with fresh starts
// at those sizes. open() starts the program and plays its opening steps; view() copies out where
// the camera, texts and labels stand. The test opens the target size first for its reference, then
// the starting size, and resizes that second program there and back. After each resize
// expectSame() compares positions and expectDrawnWhole() searches a screenshot for black rows and
// columns. These helpers share app_, so open() must have succeeded before the others run.
struct Size {
    int width, height;
};

struct Game {
    // Becomes the start of the test's name, so it must hold only letters and digits and differ
    // between games.
    const char* name;
    const char* chapter;
    const char* scene;
    // Steps from the scene's first screen into play.
    const char* intoPlay;
    // UI texts that must be on screen, and 3D labels that must be in view.
    std::vector<std::string> texts;
    // Compared with the whole text of a TextMesh, capitals and spaces included. When empty, the
    // label comparison has nothing to walk.
    std::vector<std::string> labels;
};

// The program starts at `from`, is resized to `to`, then resized back, so one case covers both
// directions for a program started at `from`.
struct Case {
    Game game;
    Size from, to;
};

// Where things stand on screen at one moment.
struct View {
    float orthographicSize = 0.f;
    engine::Vector3 cameraPosition;
    // Keyed by text and held by value, since the program that gave the first reference is
    // destroyed before its view is compared.
    std::map<std::string, engine::Vector2> texts;
    std::map<std::string, engine::Vector3> labels;
};

class ResizeRoad : public ::testing::TestWithParam<Case> {
  protected:
    // A fresh start of the program in the game at `size`, played into its game.
    void open(Size size) {
        // The old program is destroyed before the next is set up, so two never run side by side.
        app_.reset();
        apptest::offscreenFreshStart();
        const Game& g = GetParam().game;
        orrery::Settings s;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        // Each start on data of its own, as a first start at that size would be.
        s.dataFolder = dir_.path("data" + std::to_string(++starts_));
        // Shared by both starts of a test, unlike the data folder; creating it again on the second
        // start does no harm.
        s.bundlesFolder = dir_.path("bundles");
        fs::create_directories(s.bundlesFolder);
        s.sceneName = g.scene;
        s.chapterFolder = engine::testing::sourceDir() + "/content/chapters/" + g.chapter;
        s.screenWidth = size.width;
        s.screenHeight = size.height;
        s.scriptFile = apptest::writeTextFile(dir_.path("script.json"), R"([{"wait": 5}])");
        app_ = std::make_unique<orrery::App>(s);
        std::string error;
        ASSERT_TRUE(app_->start(error)) << error;
        ASSERT_NE(app_->window(), nullptr);
        apptest::runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
        // An empty string means the scene opens already in play. The pointer is dereferenced, so
        // it must be "" and not null.
        if (*g.intoPlay) play(g.intoPlay);
    }

    // Feeds more steps to the script of the running program, so each call carries on from where
    // the last one left the game. A fatal assertion here leaves only this function; the caller
    // goes on unless it checks for the failure.
    void play(const std::string& steps) {
        std::string error;
        ASSERT_TRUE(app_->script()->parse(steps, error)) << error;
        apptest::runScript(*app_);
        ASSERT_FALSE(app_->script()->failed()) << app_->script()->failure();
    }

    View view() {
        View v;
        engine::World& world = app_->world();
        const engine::Camera* camera = engine::Camera::main();
        // An ASSERT_ macro needs a void function, so a missing camera is reported here and an
        // empty View is returned.
        EXPECT_NE(camera, nullptr);
        if (!camera) return v;
        v.orthographicSize = camera->orthographicSize;
        v.cameraPosition = camera->transform().position();
        for (const std::string& text : GetParam().game.texts) {
            auto tap = orrery::findTextToTap(world, text);
            EXPECT_TRUE(tap && tap->onScreen)
                << "\"" << text << "\" is not on screen; " << orrery::screenSummary(world);
            if (tap && tap->onScreen) v.texts[text] = tap->point;
        }
        for (engine::TextMesh* t : world.findObjectsOfType<engine::TextMesh>()) {
            const auto& wanted = GetParam().game.labels;
            if (!t->isActiveAndEnabled() || std::find(wanted.begin(), wanted.end(), t->text) == wanted.end())
                continue;
            // Two active labels with the same text would share one entry, the later replacing the
            // earlier.
            v.labels[t->text] = camera->worldToViewportPoint(t->transform().position());
        }
        return v;
    }

    // A screenshot at `size` taken now, looked at: no band of it left undrawn.
    void expectDrawnWhole(const std::string& name, Size size) {
        const std::string file =
            dir_.path(name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        play("[{\"screenshot\": \"" + file + "\"}, {\"wait\": 1}]");
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string error;
        auto shot = engine::Texture::decode(bytes, error);
        ASSERT_NE(shot, nullptr) << name << ": " << error;
        // Comes before the size checks, so a picture of the wrong size is handed over too.
        apptest::keepShot(file);
        ASSERT_EQ(shot->width(), size.width) << name;
        ASSERT_EQ(shot->height(), size.height) << name;
        const auto& px = shot->pixels();
        auto black = [&](int x, int y) {
            // Four bytes a pixel, row after row: at width 1280, pixel (10, 2) starts at (2 * 1280
            // + 10) * 4 = 10280. The size checks above must hold for this index to fit the
            // picture. The fourth byte is not looked at.
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
            return px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 0;
        };
        int blackRows = 0, blackColumns = 0;
        for (int y = 0; y < size.height; ++y) {
            bool all = true;
            // Stops at the first pixel that is not black, so one coloured pixel clears a row. If
            // only the old 720 rows of a 1280 high window were drawn, the other 560 would be
            // counted.
            for (int x = 0; x < size.width && all; ++x) all = black(x, y);
            blackRows += all;
        }
        for (int x = 0; x < size.width; ++x) {
            bool all = true;
            for (int y = 0; y < size.height && all; ++y) all = black(x, y);
            blackColumns += all;
        }
        EXPECT_EQ(blackRows, 0) << name << ": rows left black";
        EXPECT_EQ(blackColumns, 0) << name << ": columns left black";
    }

    static void expectSame(const View& got, const View& fresh, const std::string& when) {
        EXPECT_NEAR(got.orthographicSize, fresh.orthographicSize, 1e-3f) << when;
        EXPECT_NEAR((got.cameraPosition - fresh.cameraPosition).magnitude(), 0.f, 1e-3f) << when;
        for (const auto& [text, at] : fresh.texts) {
            auto it = got.texts.find(text);
            if (it == got.texts.end()) continue;  // already reported as not on screen
            EXPECT_NEAR(it->second.x, at.x, 1.f) << when << ": \"" << text << "\"";
            EXPECT_NEAR(it->second.y, at.y, 1.f) << when << ": \"" << text << "\"";
        }
        // The loop below walks only the fresh labels, so an extra label after the resize shows up
        // only in this count.
        EXPECT_EQ(got.labels.size(), fresh.labels.size()) << when;
        for (const auto& [label, at] : fresh.labels) {
            auto it = got.labels.find(label);
            ASSERT_NE(it, got.labels.end()) << when << ": " << label;
            // Viewport units, so 1e-3 is about 1.3 pixels across a 1280 wide screen and 0.7 across
            // a 720 wide one.
            EXPECT_NEAR(it->second.x, at.x, 1e-3f) << when << ": " << label;
            EXPECT_NEAR(it->second.y, at.y, 1e-3f) << when << ": " << label;
            EXPECT_TRUE(at.x > 0.f && at.x < 1.f && at.y > 0.f && at.y < 1.f)
                << when << ": " << label << " in view";
        }
    }

    static std::string resizeTo(Size s) {
        // For 720 by 1280 this gives [{"resize": [720, 1280]}, {"wait": 3}]; the wait lets frames
        // pass at the new size before anything is measured.
        return "[{\"resize\": [" + std::to_string(s.width) + ", " + std::to_string(s.height) +
               "]}, {\"wait\": 3}]";
    }

    engine::testing::TempDir dir_{"orrery-resize"};
    apptest::LogCapture log_;
    // Declared after dir_ and log_, so it is destroyed before them and the program never outlives
    // its folder.
    std::unique_ptr<orrery::App> app_;
    int starts_ = 0;
};

TEST_P(ResizeRoad, AResizeMidGameRefitsTheWholeScreenAtOnce) {
    const Case& c = GetParam();
    open(c.to);
    // A fatal failure inside open() returns only from open(), so the test has to stop itself
    // before using a program that did not start.
    if (HasFatalFailure()) return;
    const View freshTo = view();
    open(c.from);
    if (HasFatalFailure()) return;
    const View freshFrom = view();
    expectDrawnWhole("before", c.from);

    // No open() from here on: the same running program takes both resizes.
    play(resizeTo(c.to));
    EXPECT_EQ(app_->window()->width(), c.to.width);
    EXPECT_EQ(app_->world().input().screenHeight(), c.to.height);
    expectSame(view(), freshTo, "resized");
    expectDrawnWhole("resized", c.to);

    play(resizeTo(c.from));
    expectSame(view(), freshFrom, "back");
    expectDrawnWhole("back", c.from);
    // Asked last, so it covers both resizes and the screenshots after them.
    EXPECT_FALSE(log_.sink->contains(engine::LogLevel::Error, "drawing target"));
}

const Game kHerons{"Herons",
                   "class9/herons_formula",
                   "HeronsFormula",
                   "",
                   {"Find the missing sides", "Subjects", "Score", "Check", "Restart"},
                   {}};
// These steps run in both fresh starts, so the references and the resized game are all measured
// with the tutorial closed.
const Game kFractions{
    "Fractions",
    "class6/fractions",
    "Fractions",
    R"js([{"tap": "PlayButton"}, {"waitFor": "TutorialClose"}, {"wait": 5}, {"tap": "TutorialClose"}, {"wait": 3}])js",
    {"Class 6 - Fractions", "Subjects", "Menu"},
    {}};
const Game kLabels{
    "DigestionPuzzle",
    "class7/nutrition_in_animals",
    "NutritionInAnimals_NonAR",
    "",
    {"Label the digestive system", "Menu", "Start"},
    {"Mouth", "Oesophagus", "Liver", "Stomach", "Small Intestine", "Large Intestine", "Pancreas"}};

constexpr Size kWide{1280, 720};
constexpr Size kTall{720, 1280};

// Three games in two directions make six tests.
INSTANTIATE_TEST_SUITE_P(BothWays, ResizeRoad,
                         ::testing::Values(Case{kHerons, kWide, kTall}, Case{kHerons, kTall, kWide},
                                           Case{kFractions, kWide, kTall}, Case{kFractions, kTall, kWide},
                                           Case{kLabels, kWide, kTall}, Case{kLabels, kTall, kWide}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                             // A start wider than it is high, such as 1280 by 720, gives
                             // "Herons_WideToTall"; the suffix keeps a game's two cases apart, as
                             // test names must be unique.
                             return std::string(p.param.game.name) + (p.param.from.width > p.param.from.height
                                                                          ? "_WideToTall"
                                                                          : "_TallToWide");
                         });

}  // namespace
