/*
 * Checks fields that name a JSON file and give access to the record read from it. A test writes
 * panel files into the world's content folder, registers a scene whose Shape objects point at
 * them, loads that scene and reads the records through ThisPanel. Good paths give shared records,
 * while a bad path costs one logged error and leaves the default record in place. A value that is
 * not a path at all fails the whole scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/data_asset.h"
#include "tests/engine/scene/scene_world.h"

using scene_test::SceneWorld;

namespace {

// The defaults of MainText and order differ from what the files hold, so a test can tell a value
// that was read from one that was left alone.
struct InfoPanel {
    std::string MainText = "untitled";
    std::string Info;
    int order = -1;
    static void declare(engine::json::Fields<InfoPanel>& f) {
        f("MainText", &InfoPanel::MainText)("Info", &InfoPanel::Info)("order", &InfoPanel::order);
    }
};

class Shape : public engine::Behaviour {
  public:
    engine::DataAsset<InfoPanel> ThisPanel;
    // The scenes built by addShapes set this to 3, which shows whether the rest of the object was
    // loaded when its panel was not.
    int taps = 0;
    static void declare(engine::TypeBuilder<Shape>& t) {
        t.field("ThisPanel", &Shape::ThisPanel).field("taps", &Shape::taps);
    }
};

class DataAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The registry outlives a single test while SetUp runs before each one, so the type is
        // added only the first time.
        if (!engine::registry().find("Test.Shape")) engine::registry().add<Shape>("Test.Shape");
    }

    // A fixture scene "S" whose objects each name one data asset path (or JSON value) in "ThisPanel".
    void addShapes(const std::vector<std::pair<std::string, std::string>>& shapes) {
        std::string objects;
        int id = 0;
        for (auto& [name, value] : shapes) {
            ++id;
            // The value goes into the JSON as it stands, so a path must bring its own quotes,
            // while null or 12 can be passed bare. Ids count from 1, and every object after the
            // first is preceded by a comma.
            objects += (id > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) +
                       R"(, "name": ")" + name +
                       R"(", "components": [{"type": "Test.Shape", "fields": {"ThisPanel": )" + value +
                       ", \"taps\": 3}}]}";
        }
        w.h.addScene("S", R"({"scene": "S", "objects": [)" + objects + "]}");
    }
    // The object must exist and carry a Shape, since both lookups are dereferenced directly.
    Shape& shape(const std::string& name) { return *w.h.find(name)->getComponent<Shape>(); }

    SceneWorld w;
};

TEST_F(DataAssetTest, RecordsAreReadByFieldNameAndSharedBetweenObjects) {
    // "extra" has no matching field and "order" below holds text where a number belongs. Neither
    // counts as an error, as the empty error count after loading shows.
    w.write("panels/square.json", R"({"MainText": "Square", "Info": "Four equal sides.", "extra": true})");
    w.write("panels/kite.json", R"({"MainText": "Kite", "order": "first"})");
    addShapes({{"Square", R"("panels/square.json")"},
               {"AlsoSquare", R"("panels/square.json")"},
               {"Kite", R"("panels/kite.json")"},
               {"Blank", "null"}});
    ASSERT_TRUE(w.h.loadScene("S"));
    EXPECT_EQ(w.h.log().count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(shape("Square").ThisPanel->MainText, "Square");
    EXPECT_EQ(shape("Square").ThisPanel->Info, "Four equal sides.");
    EXPECT_EQ(shape("Square").ThisPanel.path(), "panels/square.json");
    EXPECT_EQ(shape("AlsoSquare").ThisPanel->Info, "Four equal sides.");
    // Missing and mistyped members keep the record's defaults.
    EXPECT_EQ(shape("Kite").ThisPanel->MainText, "Kite");
    EXPECT_EQ(shape("Kite").ThisPanel->Info, "");
    EXPECT_EQ(shape("Kite").ThisPanel->order, -1);
    // A null value is a valid way to name no file: it gives the default record and an empty path.
    EXPECT_EQ(shape("Blank").ThisPanel->MainText, "untitled");
    EXPECT_TRUE(shape("Blank").ThisPanel.path().empty());

    // A copy of an object shares its record.
    engine::GameObject& copy = w.h.world().instantiate(*w.h.find("Kite"));
    auto& copied = *copy.getComponent<Shape>();
    // Comparing addresses shows that the clone uses the very same record and not an equal copy.
    EXPECT_EQ(&copied.ThisPanel.get(), &shape("Kite").ThisPanel.get());
}

TEST_F(DataAssetTest, TheActiveChaptersFileWinsOverTheContentFolder) {
    // The same path exists in the content folder and in the chapter, with different text, so the
    // text that is read tells which file was chosen.
    w.write("panels/p.json", R"({"MainText": "from content"})");
    const std::string chapterScene =
        R"({"scene": "Shapes", "objects": [{"id": 1, "name": "P", "components": [{"type": "Test.Shape",
            "fields": {"ThisPanel": "panels/p.json"}}]}]})";
    // The chapter's own scene names its own panel file.
    std::vector<bundle_pack::ChapterFile> files{
        {"manifest.json",
         scene_test::bytesOf(R"({"name": "geometry", "scenes": [{"name": "Shapes", "path": "s.json"}]})")},
        {"s.json", scene_test::bytesOf(chapterScene)},
        {"panels/p.json", scene_test::bytesOf(R"({"MainText": "from the chapter"})")}};
    std::string error;
    auto packed = bundle_pack::zipFiles(files, error);
    ASSERT_TRUE(packed) << error;
    ASSERT_TRUE(w.load(*packed));
    // Opening the chapter's scene makes that chapter the active one, so its own file is the one
    // the path finds.
    ASSERT_TRUE(w.scenes().loadSceneNow("Shapes"));
    EXPECT_EQ(w.h.find("P")->getComponent<Shape>()->ThisPanel->MainText, "from the chapter");
}

TEST_F(DataAssetTest, ABadFileIsOneLoadErrorNamingFileObjectAndFieldAndTheSceneStillLoads) {
    // The first file is cut off in the middle of a string; the second is valid JSON but a list.
    // Both have to end in the same message.
    w.write("panels/broken.json", R"({"MainText": "Squ)");
    w.write("panels/list.json", R"(["not", "a", "record"])");
    w.write("panels/good.json", R"({"MainText": "Good"})");
    struct Case {
        const char* object;
        const char* value;
        const char* says;
    };
    const Case cases[] = {
        {"Missing", R"("panels/none.json")", "panels/none.json"},
        {"Broken", R"("panels/broken.json")", "not a JSON record"},
        {"List", R"("panels/list.json")", "not a JSON record"},
        {"Escape", R"("../panels/good.json")", "refused"},
        {"Rooted", R"("/panels/good.json")", "refused"},
        {"Empty", R"("")", "refused"},
    };
    std::vector<std::pair<std::string, std::string>> shapes{{"Good", R"("panels/good.json")"}};
    for (const Case& c : cases) shapes.emplace_back(c.object, c.value);
    addShapes(shapes);
    ASSERT_TRUE(w.h.loadScene("S"));
    // Six bad paths give six errors, so the good object adds none and no bad one is reported
    // twice.
    EXPECT_EQ(w.h.log().count(engine::LogLevel::Error), std::size(cases));
    EXPECT_EQ(shape("Good").ThisPanel->MainText, "Good");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        bool found = false;
        for (const auto& line : w.h.log().lines()) {
            // Matching the object's name with its quotes picks out the error that belongs to this
            // case.
            if (line.level != engine::LogLevel::Error ||
                line.text.find(std::string("'") + c.object + "'") == std::string::npos)
                continue;
            found = true;
            // Searching backwards from position 0 can only match at the start, so this tests for a
            // prefix.
            EXPECT_EQ(line.text.rfind("memory:S: object", 0), 0u) << line.text;
            EXPECT_NE(line.text.find("field 'Test.Shape.ThisPanel'"), std::string::npos) << line.text;
            EXPECT_NE(line.text.find(c.says), std::string::npos) << line.text;
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(shape(c.object).ThisPanel->MainText, "untitled");
        // The other fields of the object still load.
        EXPECT_EQ(shape(c.object).taps, 3);
    }
}

TEST_F(DataAssetTest, AValueThatIsNoPathFailsTheSceneLikeAnyBadValue) {
    // 12 is written into the scene as a bare number. Unlike a path that leads nowhere, a value of
    // the wrong type stops the load.
    addShapes({{"Number", "12"}});
    EXPECT_FALSE(w.h.loadScene("S"));
    EXPECT_TRUE(w.h.log().contains(engine::LogLevel::Error, "expected a data asset path"));
}

}  // namespace
