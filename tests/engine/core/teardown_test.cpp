/*
 * Loads scenes into a test harness and checks what the world holds after a scene change or a
 * shutdown: which roots survive, in what order, and what destroy hooks can see and do midway. The
 * fixture registers the component types before a scene names them, and the hooks report through a
 * shared Journal that is cleared before each test. The last test stands apart: it writes malformed
 * build lists to a temporary folder and checks that loading fails with a short error in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "probe.h"

using engine::GameObject;
using engine::Ref;
using engine::testing::Harness;

namespace {

// On destroy: notes whether "Last" can still be found, and takes its victim down with it.
class Wrecker : public engine::Behaviour {
  public:
    Ref<GameObject> victim;
    // The lookup comes before the victim is destroyed, so the note shows the world as the hook
    // found it.
    void onDestroy() override {
        Journal::add(world().find("Last") ? "Last still there" : "Last gone");
        if (victim) world().destroyImmediate(*victim);
    }
    static void declare(engine::TypeBuilder<Wrecker>& t) { t.field("victim", &Wrecker::victim); }
};

// Builds scene text with n plain roots named by index: n = 2 gives {"objects": [{"name":
// "R0"},{"name": "R1"}]}, and n = 0 an empty list.
std::string manyRoots(size_t n) {
    std::string objects;
    for (size_t i = 0; i < n; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "R)" + std::to_string(i) + "\"}";
    }
    return R"({"objects": [)" + objects + "]}";
}

class Teardown : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbe();
        engine::registry().add<Wrecker>("Test.Wrecker");
        Journal::clear();
        h.addScene("Next", R"({"objects": [{"name": "Fresh"}]})");
    }
    Harness h;
};

TEST_F(Teardown, ManyRootsLeaveInOrderAndSurvivorsKeepTheirOrder) {
    const size_t n = 40000;
    h.addScene("Many", manyRoots(n));
    ASSERT_TRUE(h.loadScene("Many"));
    ASSERT_EQ(h.world().roots().size(), n);
    std::vector<GameObject*> survivors;
    // Indexes 0, 997, up to 39880 give 41 survivors, so 42 roots are expected once "Fresh" joins
    // them. They are gathered before the first is marked, so marking can't disturb the indexes.
    for (size_t i = 0; i < n; i += 997) survivors.push_back(h.world().roots()[i]);
    for (GameObject* s : survivors) h.world().dontDestroyOnLoad(*s);

    ASSERT_TRUE(h.loadScene("Next"));
    const auto& roots = h.world().roots();
    ASSERT_EQ(roots.size(), survivors.size() + 1);
    for (size_t i = 0; i < survivors.size(); ++i) EXPECT_EQ(roots[i], survivors[i]) << i;
    EXPECT_EQ(roots.back()->name, "Fresh");
    EXPECT_EQ(h.world().objectCount(), survivors.size() + 1);
    // 1 is not a multiple of 997, so "R1" was never kept.
    EXPECT_EQ(h.find("R1"), nullptr);

    // Shutdown also takes the objects that outlived the scene change.
    h.world().shutdown();
    EXPECT_EQ(h.world().objectCount(), 0u);
    EXPECT_TRUE(h.world().roots().empty());
}

TEST_F(Teardown, HooksDuringATearDownSeeTheRootsNotYetGoneAndMayDestroyThem) {
    h.addScene("Wrecks", R"({"objects": [
        {"id": 1, "name": "First", "components": [{"type": "Test.Wrecker", "fields": {"victim": {"ref": 3}}}]},
        {"id": 2, "name": "Keeper"},
        {"id": 3, "name": "Middle", "components": [{"type": "Test.Probe", "fields": {"label": "middle"}}]},
        {"id": 4, "name": "Before", "components": [{"type": "Test.Wrecker"}]},
        {"id": 5, "name": "Last", "components": [{"type": "Test.Probe", "fields": {"label": "last"}}]}]})");
    ASSERT_TRUE(h.loadScene("Wrecks"));
    h.world().dontDestroyOnLoad(*h.find("Keeper"));
    h.step();
    ASSERT_TRUE(h.loadScene("Next"));
    // "First" and "Before" both come ahead of "Last", so each of their hooks must still find it.
    EXPECT_EQ(Journal::count("Last still there"), 2u);
    EXPECT_EQ(Journal::count("middle.destroy"), 1u) << "destroyed once, by the hook";
    EXPECT_EQ(Journal::count("last.destroy"), 1u);
    const auto& roots = h.world().roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Keeper");
    EXPECT_EQ(roots[1]->name, "Fresh");
    int visited = 0;
    h.world().forEachObject([&](GameObject&) { return ++visited > 0; });
    EXPECT_EQ(visited, 2);
}

TEST(BuildList, MalformedListsAreRefusedWithAShortQuote) {
    struct Case {
        std::string json;
        std::string error;
    };
    // Far past the 16-level limit, so the refusal has to come from the depth and not from broken
    // syntax: the brackets balance.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {R"({"scenes": )" + deep + "}", "nests deeper than the limit of 16 levels"},
        {R"({"scenes": [{"name": {"x": 1}, "path": "scenes/a.json"}]})",
         R"(has an entry without name and path: {"name":{"x":1},"path":"scenes/a.json"})"},
        {R"({"scenes": [{"name": "A", "path": ")" + std::string(100000, 'p') + R"(", "n": 7}]})",
         "names a path outside"},
        {R"({"scenes": [[1, 2, 3, [4, 5, [6]]]]})", "has an entry without name and path: [1,2,3,[4,5,[6]]]"},
        {R"({"scenes": {"name": "A"}})", "is not a record with a \"scenes\" list"},
    };
    engine::testing::TempDir dir("orrery_build_list");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string json = c.json;
        // Turns the first two of the 100000 p's into dots, which leaves the path just as long.
        if (c.error == "names a path outside") json.replace(json.find("pppp"), 2, "..");
        std::ofstream(dir.path("build.json")) << json;
        Harness h;
        engine::ContentFolder folder(dir.path());
        EXPECT_FALSE(folder.loadBuildList());
        EXPECT_TRUE(folder.buildList().empty());
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, c.error));
        // Some inputs run to 100000 characters and more, so a message that quoted them whole would
        // break this limit.
        for (const auto& line : h.log().lines()) EXPECT_LT(line.text.size(), 400u);
    }
}

}  // namespace
