/*
 * Loads broken or extreme scene data and checks that it is refused whole, with a short error that
 * says where the fault lies, while values at the edge of their range still load. The fixture
 * starts a good scene and counts its objects; each refusal must leave that scene active and the
 * count unchanged. A test that loads another scene in between has to load "Running" again and
 * refresh the count before it expects the next refusal. Small builders write the JSON, from one
 * wrong field to thousands of levels.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "engine/scene/scene_file.h"
#include "engine/testing/harness.h"
#include "tests/engine/core/probe.h"

using engine::GameObject;
using engine::testing::Harness;

// The numbers start at 1 and stop at 2, so 3 and -1 match no value and must be refused, not cast.
enum class Mood { Calm = 1, Busy = 2 };

namespace engine {
// Must come before Moody declares its enum field: a specialisation has to be visible before the
// first use that would instantiate the template.
template <>
struct EnumNames<Mood> {
    static std::span<const EnumName<Mood>> names() {
        // Static storage keeps the list alive after the return; a span over a local array would
        // dangle.
        static constexpr std::array<EnumName<Mood>, 2> list{{{"Calm", Mood::Calm}, {"Busy", Mood::Busy}}};
        return list;
    }
};
}  // namespace engine

namespace {

// Offers the loader an enum and a short, whose range is narrower than that of an int.
class Moody : public engine::Behaviour {
  public:
    Mood mood = Mood::Calm;
    short small = 0;
    static void declare(engine::TypeBuilder<Moody>& t) {
        t.field("mood", &Moody::mood).field("small", &Moody::small);
    }
};

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    // One allocation up front, since callers ask for up to 200000 repeats.
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// One object "X" nested under `levels` parents by "children".
std::string nestedChildren(size_t levels) {
    // One level gives {"objects": [{"name": "N", "children": [{"name": "X"}]}]}, so X sits at
    // depth levels + 1.
    return R"({"objects": [)" + repeat(R"({"name": "N", "children": [)", levels) + R"({"name": "X"})" +
           repeat("]}", levels) + "]}";
}

// Objects 1..n, each the parent of the next by id; the last is "X".
std::string parentChain(size_t n) {
    std::string objects;
    for (size_t i = 1; i <= n; ++i) {
        if (i > 1) objects += ",";
        // Object 1 has no parent and object i names i - 1, so n = 3 puts "X" at depth 3. The
        // objects lie side by side in one list, so the text nests no deeper however long the
        // chain.
        objects += R"({"id": )" + std::to_string(i) + R"(, "name": ")" + (i == n ? "X" : "N") + "\"";
        if (i > 1) objects += R"(, "parent": )" + std::to_string(i - 1);
        objects += "}";
    }
    return R"({"objects": [)" + objects + "]}";
}

size_t depthOf(const GameObject& o) {
    // A root object has depth 1.
    size_t d = 1;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

class BadScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbe();
        engine::registry().add<Moody>("Test.Moody");
        Journal::clear();
        h.addScene("Running", R"({"scene": "Running", "objects": [
            {"id": 1, "name": "Keeper", "components": [{"type": "Test.Probe", "fields": {"label": "keeper"}}]}]})");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test starts
        // without the running scene.
        ASSERT_TRUE(h.loadScene("Running"));
        objects = h.world().objectCount();
    }

    // Loads `json` as scene "Bad" and expects it refused with `error`, the running scene untouched.
    void expectRefused(const std::string& json, const std::string& error, const std::string& object = "X") {
        h.addScene("Bad", json);
        // Messages found below must come from this load. The log is left filled afterwards, and
        // some callers go on to inspect it.
        h.log().clear();
        EXPECT_FALSE(h.loadScene("Bad"));
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, error)) << error;
        EXPECT_TRUE(h.log().contains("memory:Bad")) << "the file is named";
        // Callers pass an empty name where the refusal concerns the nesting and no object name is
        // expected.
        if (!object.empty()) {
            EXPECT_TRUE(h.log().contains("object '" + object + "'")) << error;
        }
        EXPECT_EQ(h.world().scenes().activeSceneName(), "Running");
        EXPECT_NE(h.find("Keeper"), nullptr);
        EXPECT_EQ(h.world().objectCount(), objects) << "nothing of the refused file is kept";
    }

    Harness h;
    // Object count of the running scene, which expectRefused() compares against.
    size_t objects = 0;
};

// The id lets a field point back at its own object with {"ref": 1}. The fields are pasted in as
// raw JSON.
std::string probeWith(const std::string& fields) {
    return R"({"objects": [{"id": 1, "name": "X", "components": [{"type": "Test.Probe", "fields": {)" +
           fields + "}}]}]}";
}

std::string moodyWith(const std::string& fields) {
    return R"({"objects": [{"name": "X", "components": [{"type": "Test.Moody", "fields": {)" + fields +
           "}}]}]}";
}

TEST_F(BadScenes, MistypedAndOutOfRangeValuesAreRefusedNamingObjectAndField) {
    struct Case {
        std::string json;
        std::string error;
        // Rows that leave this out expect "X". Where the name itself is the bad value, the error
        // can only call the object "GameObject".
        std::string object = "X";
    };
    // The numbers sit just outside a type or far beyond it: -2147483649 is one below the lowest
    // int, 40000 is over a short's 32767, and 18446744073709551615 is the largest unsigned 64-bit
    // value. 1e300 fits a double but neither a float nor an integer, and casting it unchecked
    // would be undefined behaviour.
    const Case cases[] = {
        // Members read with a default are type-checked too.
        {R"({"objects": [{"name": {"first": "X"}}]})", "object name must be a text, got a record",
         "GameObject"},
        {R"({"objects": [{"name": 7, "tag": "T"}]})", "object name must be a text, got a number",
         "GameObject"},
        {R"({"objects": [{"id": 18446744073709551615, "name": "X"}]})", "id must be a whole number"},
        {R"({"objects": [{"id": 2, "name": "X", "parent": 1e300}]})", "parent must be an object id"},
        {probeWith(R"("count": 1e300)"), "field 'Test.Probe.count': expected a whole number from"},
        {probeWith(R"("count": 9223372036854775807)"),
         "expected a whole number from -2147483648 to 2147483647"},
        {probeWith(R"("count": -2147483649)"), "got -2147483649"},
        {probeWith(R"("count": 18446744073709551615)"), "expected a whole number"},
        {probeWith(R"("count": 2.5)"), "expected a whole number"},
        {probeWith(R"("speed": 1e300)"), "field 'Test.Probe.speed': expected a number in range"},
        {probeWith(R"("target": {"ref": 1e300})"), "expected a reference"},
        {moodyWith(R"("small": 40000)"),
         "field 'Test.Moody.small': expected a whole number from -32768 to 32767"},
        {moodyWith(R"("mood": 3)"), "field 'Test.Moody.mood': no enum value has the number 3"},
        {moodyWith(R"("mood": 1e300)"), "no enum value has the number"},
        {moodyWith(R"("mood": -1)"), "no enum value has the number -1"},
        {moodyWith(R"("mood": "Sleepy")"), "unknown enum value \"Sleepy\""},
        {R"({"objects": [{"name": "X", "transform": {"position": [1e300, 0, 0]}}]})",
         "field 'transform.position': expected numbers in range"},
        {probeWith(
             R"("onPing": [{"target": {"ref": 1, "component": "Test.Probe"}, "op": "Add", "arg": 3000000000}])"),
         "a whole-number call argument must fit an int"},
        {probeWith(
             R"("onPing": [{"target": {"ref": 1, "component": "Test.Probe"}, "op": "Say", "arg": 1e300}])"),
         "a call argument must be a number in range"},
        {probeWith(
             R"("onPing": [{"target": {"ref": 1, "component": "Test.Probe"}, "op": "Ping", "dynamic": 1}])"),
         "\"dynamic\" must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        expectRefused(c.json, c.error, c.object);
    }
}

TEST_F(BadScenes, InRangeNumbersAndEnumsStillLoad) {
    // The other side of the limits: the lowest short, the highest int, and -3.4e38, just inside a
    // float's range of about 3.403e38. The number 2 must arrive as Busy.
    h.addScene("Good", R"({"objects": [{"name": "G", "components": [
        {"type": "Test.Moody", "fields": {"mood": 2, "small": -32768}},
        {"type": "Test.Probe", "fields": {"count": 2147483647, "speed": -3.4e38}}]}]})");
    ASSERT_TRUE(h.loadScene("Good"));
    GameObject* g = h.find("G");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getComponent<Moody>()->mood, Mood::Busy);
    EXPECT_EQ(g->getComponent<Moody>()->small, -32768);
    EXPECT_EQ(g->getComponent<Probe>()->count, 2147483647);
    EXPECT_FLOAT_EQ(g->getComponent<Probe>()->speed, -3.4e38f);
}

TEST_F(BadScenes, NestingBeyondTheLimitIsRefusedWhileDeepRealisticNestingLoads) {
    // Each level of "children" is two levels of the text.
    const size_t fits = (engine::kMaxSceneDepth - 4) / 2;
    h.addScene("Deep", nestedChildren(fits));
    ASSERT_TRUE(h.loadScene("Deep"));
    ASSERT_NE(h.find("X"), nullptr);
    EXPECT_EQ(depthOf(*h.find("X")), fits + 1);
    ASSERT_TRUE(h.loadScene("Running"));
    // The deep scene replaced the first one, so the count is taken afresh for the refusals that
    // follow.
    objects = h.world().objectCount();

    expectRefused(nestedChildren(20000), "nest deeper than the limit of 256 levels", "");
    // Ten more parents make 136, and 2 + 272 + 1 = 275 levels is over the limit.
    expectRefused(nestedChildren(fits + 10), "nest deeper than the limit", "");

    // Parent ids chain objects without nesting the text.
    h.addScene("Chain", parentChain(engine::kMaxSceneDepth));
    ASSERT_TRUE(h.loadScene("Chain"));
    // A chain of exactly 256 objects loads and 257 are refused, so object depth has its own check,
    // apart from the depth of the text.
    EXPECT_EQ(depthOf(*h.find("X")), engine::kMaxSceneDepth);
    ASSERT_TRUE(h.loadScene("Running"));
    expectRefused(parentChain(engine::kMaxSceneDepth + 1), "objects nest deeper than the limit of 256 levels",
                  "");
    expectRefused(parentChain(20000), "objects nest deeper than the limit", "");
    // The log was cleared for the last load alone, so even 20000 objects yield two lines, not one
    // for each object that is too deep.
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 2u) << "one line for the file, one for the depth";

    // A deep value in a field is refused as a whole, before anything quotes it.
    expectRefused(probeWith(R"("label": )" + repeat("[", 200000) + repeat("]", 200000)),
                  "nest deeper than the limit", "");
}

TEST_F(BadScenes, BadValuesAreQuotedInShortExcerpts) {
    // One list is very wide but flat. The other is 120 levels deep, under the limit of 256, so it
    // gets past the nesting check and reaches the code that quotes a bad value.
    const std::string longList = "[" + repeat("1,", 100000) + "1]";
    const std::string deepList = repeat("[", 120) + repeat("]", 120);
    struct Case {
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "X", "transform": {"position": )" + longList + "}}]}",
         "expected a list of 2 to 3 numbers, got [1,1,1,"},
        {probeWith(R"("target": )" + deepList), "expected a reference {\"ref\": id}, got [[[["},
        {probeWith(R"("onPing": [{"target": {"ref": 1}, "op": "SetActive", "arg": )" + deepList + "}]"),
         "unsupported call argument [[[["},
        {probeWith(R"("onPing": [)" + longList + "]"), "a call needs \"target\" and \"op\": [1,1,"},
        {probeWith(R"("count": ")" + std::string(100000, 'z') + "\""), "expected a number, got a text"},
        {moodyWith(R"("mood": ")" + std::string(100000, 'z') + "\""), "unknown enum value \"zzzz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        expectRefused(c.json, c.error);
        // Holds for each logged line, not just the matching one, although the inputs run to 100000
        // characters and more. The failure message is itself cut to 200.
        for (const auto& line : h.log().lines())
            EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 200);
    }
}

TEST_F(BadScenes, TemplatesNamingTemplatesStopAtTheLimit) {
    // T0 names T1 and so on; the last names none.
    auto chain = [&](const std::string& prefix, int n) {
        for (int i = 0; i < n; ++i) {
            // With n = 5, templates 0 to 3 each name the next and template 4 holds null, which
            // ends the chain.
            std::string target =
                i + 1 < n ? R"({"resource": ")" + prefix + std::to_string(i + 1) + "\"}" : "null";
            h.addResource(prefix + std::to_string(i), R"({"objects": [{"name": "T", "components": [
                {"type": "Test.Probe", "fields": {"target": )" +
                                                          target + "}}]}]}");
        }
    };
    chain("Short", 5);
    // Five templates stay well under the limit of 32, which shows that chaining as such is
    // allowed.
    h.addScene("UsesShort", probeWith(R"("target": {"resource": "Short0"})"));
    EXPECT_TRUE(h.loadScene("UsesShort"));
    ASSERT_TRUE(h.loadScene("Running"));
    objects = h.world().objectCount();

    // 32 + 8 = 40 templates, so the limit is hit before the chain ends.
    chain("Long", engine::kMaxTemplateNesting + 8);
    // The scene sees just a resource it could not get; the actual cause is a separate line, still
    // in the log for the check below.
    expectRefused(probeWith(R"("target": {"resource": "Long0"})"), "unknown resource \"Long0\"");
    EXPECT_TRUE(
        h.log().contains(engine::LogLevel::Error, "templates name templates deeper than the limit of 32"));
}

}  // namespace
