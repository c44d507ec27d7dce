/*
 * Builds a chapter bundle in memory, loads it into the world and checks where the report's back
 * button leads. The path is: pack the scenes and a manifest, load the archive, open the menu so
 * that its component stores its build index, open the report, then tap the button. The menu has to
 * run before the report opens, because the button's target comes from that stored index.
 */
#include <string>
#include <vector>

#include "engine/scene/bundle/bundles.h"
#include "tests/shell/report/report_fixture.h"
#include "tools/orrery_bundle/pack.h"

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The report's back button for a chapter menu that lives in a chapter bundle.
class ChapterMenuTest : public ReportFixture {
  protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the world is used.
        if (HasFatalFailure()) return;
        // A light stand-in for the home screen: only where the back button lands matters here.
        h().addScene("MainHomeMenu", R"({"scene": "MainHomeMenu", "objects": [{"id": 1, "name": "Home"}]})");
    }

    // Loads a chapter bundle whose scenes are `scenes`; "MotionMenu" holds the grade 9 chapter menu.
    void loadChapter(const std::string& name, const std::vector<std::string>& scenes) {
        std::vector<bundle_pack::ChapterFile> files;
        std::string manifest = R"({"name": ")" + name + R"(", "scenes": [)";
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string& scene = scenes[i];
            // The comma goes before each entry but the first. Two scenes give [{"name":
            // "MotionIntro", "path": "MotionIntro.json"}, {"name": "MotionMenu", ...}], so list
            // order is also the order of the bundle's scenes.
            manifest += (i ? ", " : "") + std::string(R"({"name": ")") + scene + R"(", "path": ")" + scene +
                        R"(.json"})";
            std::string components =
                scene == "MotionMenu"
                    ? R"([{"type": "Class9.GetAnalytics", "fields": {"chapterName": "motion", "chapter": "Motion"}}])"
                    : "[]";
            files.push_back({scene + ".json", bytesOf(R"({"scene": ")" + scene + R"(", "objects": [{"id": 1,
                "name": ")" + scene + R"(Root", "components": )" +
                                                      components + "}]}")});
        }
        files.push_back({"manifest.json", bytesOf(manifest + "]}")});
        std::string error;
        auto zip = bundle_pack::zipFiles(files, error);
        ASSERT_TRUE(zip) << error;
        auto op = engine::Bundles::of(world()).loadArchiveAsync(*zip);
        // The load has to finish within this one frame, or the check below fails with the
        // operation's error.
        h().step();
        ASSERT_TRUE(op->bundle) << op->error;
    }

    void openMenuThenReport() {
        ASSERT_TRUE(h().loadScene("MotionMenu"));
        h().step();
        // The report may load only after the menu has had a frame to store its index.
        ASSERT_TRUE(h().loadScene(kReport));
        h().step(5);
    }
};

TEST_F(ChapterMenuTest, TheStoredIndexLeadsBackToTheChaptersMenuWhileItsBundleIsLoaded) {
    ASSERT_NO_FATAL_FAILURE(loadChapter("motion", {"MotionIntro", "MotionMenu"}));
    ASSERT_NO_FATAL_FAILURE(openMenuThenReport());
    const int stored = engine::prefs().getInt("MainMenu", -5);
    EXPECT_EQ(stored, world().scenes().buildIndexOf("MotionMenu"));
    // Bundle scenes are numbered after the build list: with n listed scenes MotionIntro gets n and
    // MotionMenu n + 1.
    EXPECT_EQ(stored, static_cast<int>(world().scenes().buildList().size()) + 1);
    tapOn(*findAny("BackButton"));
    EXPECT_TRUE(stepUntilScene("MotionMenu"));
}

TEST_F(ChapterMenuTest, WithItsBundleGoneTheBackButtonGoesHome) {
    ASSERT_NO_FATAL_FAILURE(loadChapter("motion", {"MotionIntro", "MotionMenu"}));
    ASSERT_NO_FATAL_FAILURE(openMenuThenReport());
    // Unloading happens after the index was stored, so the preference still holds a number whose
    // scene has gone.
    engine::Bundles::of(world()).unloadAll();
    tapOn(*findAny("BackButton"));
    EXPECT_TRUE(stepUntilScene("MainHomeMenu"));
}

}  // namespace
