// `orrery --scene NAME [--chapter FOLDER]`: a scene opened first, headless, with no login.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/settings.h"
#include "engine/core/world.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "play/results/analytics.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

// A chapter of one scene whose button posts a won result.
const char* kQuiz = R"({"scene": "Quiz", "objects": [
    {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
    {"id": 2, "name": "Poster", "components": [{"type": "Class9.Analytics", "fields": {"gameId": "7"}}]},
    {"id": 3, "name": "SendButton", "parent": 1, "rect": {"size": [200, 60]}, "components": [
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": 2, "component": "Class9.Analytics"}, "op": "sentData", "arg": true}]}}]},
    {"id": 4, "name": "Label", "parent": 3, "rect": {"size": [200, 60]}, "components": [
        {"type": "Text", "fields": {"text": "Send"}}]}]})";

// Gives each test a temporary folder for data, bundles and script. Scenes come from the project's
// content or are written by the test with write().
class SceneOption : public ::testing::Test {
  protected:
    // Each call writes the same script.json, so a later call in one test replaces the earlier
    // script. The bundles folder is created but nothing is put in it here, so a chapter has to
    // come from `chapter`.
    orrery::Settings settings(const std::string& scene, const std::string& chapter,
                              const std::string& script) {
        orrery::Settings s;
        s.headless = true;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.dataFolder = dir.path("data");
        s.bundlesFolder = dir.path("bundles");
        fs::create_directories(s.bundlesFolder);
        s.sceneName = scene;
        s.chapterFolder = chapter;
        s.scriptFile = write("script.json", script);
        return s;
    }
    // Creates the folders on the way, so a name such as "quiz/scenes/Quiz.json" works at once. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the path is returned.
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = dir.path(name);
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    // Has no frame limit of its own: it ends when frame() returns false, so the script given to
    // the app has to come to an end.
    static void run(orrery::App& app) {
        while (app.frame()) {
        }
    }

    engine::testing::TempDir dir{"orrery-scene-option"};
};

TEST_F(SceneOption, AChapterFolderSceneOpensAsItsBundleWithNoLogin) {
    std::string chapter = engine::testing::sourceDir() + "/content/chapters/class9/motion";
    orrery::App app(settings("Motion", chapter, R"([{"waitForText": "Launch"}, {"wait": 2}])"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    run(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Motion");
    auto bundle = engine::Bundles::of(app.world()).lastLoaded();
    ASSERT_NE(bundle, nullptr) << "opened as a bundle";
    EXPECT_TRUE(bundle->hasScene("Motion"));
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::Login).empty());
    EXPECT_NE(app.world().find("GameCanvas"), nullptr);
}

TEST_F(SceneOption, ResultsOfASceneOpenedWithNoLoginAreNotPosted) {
    write("quiz/scenes/Quiz.json", kQuiz);
    orrery::App app(
        settings("Quiz", dir.path("quiz"), R"([{"wait": 2}, {"tapText": "Send"}, {"wait": 30}])"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    run(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    // The two flags show that the tap reached the component and that its coroutine ran to the end.
    // Without them the empty list of posts below would also pass if the button had done nothing.
    auto* poster = app.world().find("Poster")->getComponent<Class9::Analytics>();
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(poster->hassent) << "the button asked for the post";
    EXPECT_TRUE(poster->isCoroutineCompleted) << "and it ended";
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::Login).empty());
}

// The file is called gallery.json and the scene "Gallery", and a_first.json, which comes before it
// by name, declares another scene. Neither the file's name nor its place in the folder can lead to
// the right scene by chance.
TEST_F(SceneOption, AContentSceneOutsideTheBuildListOpensByTheNameItDeclares) {
    fs::path content = dir.path("content");
    fs::create_directories(content / "scenes");
    fs::copy_file(engine::testing::sourceDir() + "/content/build.json", content / "build.json");
    write("content/scenes/a_first.json", R"({"scene": "Other", "objects": []})");
    write("content/scenes/gallery.json", R"({"scene": "Gallery", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
        {"id": 2, "name": "Caption", "parent": 1, "rect": {}, "components": [{"type": "Text", "fields": {"text": "Hello"}}]}]})");
    auto s = settings("Gallery", "", R"([{"waitForText": "Hello"}])");
    // Set after settings(), which points at the project's content. The temporary content has no
    // server folder, so the seed is named separately.
    s.contentFolder = content.string();
    s.seedFolder = engine::testing::sourceDir() + "/content/server";
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    run(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_EQ(app.world().scenes().activeSceneName(), "Gallery");
    EXPECT_EQ(app.world().scenes().activeSceneIndex(), -1) << "not in the build list";
}

TEST_F(SceneOption, AnUnknownSceneStopsTheStartNamingWhereItWasLooked) {
    std::string chapter = engine::testing::sourceDir() + "/content/chapters/class9/motion";
    struct Case {
        std::string scene, chapter, error;
    };
    // Three ways to miss: a chapter folder that opens but lacks the scene, no chapter at all, and
    // a chapter folder that does not exist. The last asks for "Motion", a scene the real chapter
    // has, so the folder alone is at fault.
    const Case cases[] = {
        {"Nowhere", chapter, "the chapter folder " + chapter + " has no scene \"Nowhere\" (it has Motion)"},
        {"Nowhere", "", "no scene \"Nowhere\" in the build list or in"},
        {"Motion", dir.path("missing"), "cannot open the chapter folder " + dir.path("missing")},
    };
    for (const Case& c : cases) {
        orrery::App app(settings(c.scene, c.chapter, "[]"));
        std::string error;
        EXPECT_FALSE(app.start(error)) << c.scene;
        // A part of the message is enough, because the second case leaves out the place named
        // after "or in".
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(SceneOption, OptionsNameTheSceneAndTheChapter) {
    orrery::Settings s;
    bool help = false;
    std::string error;
    ASSERT_TRUE(orrery::parseOptions({"--scene", "Motion", "--chapter", "content/chapters/class9/motion"}, s,
                                     help, error))
        << error;
    EXPECT_EQ(s.sceneName, "Motion");
    EXPECT_EQ(s.chapterFolder, "content/chapters/class9/motion");

    // A new Settings, because `s` already holds a scene name, and this case needs `--chapter` to
    // stand without one.
    orrery::Settings t;
    EXPECT_FALSE(orrery::parseOptions({"--chapter", "content/chapters/class9/motion"}, t, help, error));
    EXPECT_EQ(error, "option --chapter needs --scene NAME");
    // `error` still holds the message of the parse before. The comparison is with the whole text,
    // so a new message has to replace the old one, not be added to it.
    EXPECT_FALSE(orrery::parseOptions({"--scene"}, t, help, error));
    EXPECT_EQ(error, "option --scene needs a value");
}

}  // namespace
