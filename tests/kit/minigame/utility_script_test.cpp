/*
 * Checks the minigame helpers: random number lists, picking a number with one value excluded,
 * timed spawning of copies, list utilities, resetting a transform, and a counted singleton. The
 * random tests seed the engine's generator and then assert properties that hold for any order,
 * such as sorted contents or no repeat in a row. Spawning runs as a step started on a host
 * behaviour, so the copies appear as the harness advances time. Misuse is checked through the log
 * as well as through the result.
 */
#include "kit/minigame/utility_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/testing/harness.h"
#include "kit/minigame/extentions.h"
#include "kit/minigame/food_singleton.h"

namespace {

using Utility = Class9::Food::UtilityScript;
using Objects = kit::UtilityBody::Objects;

// Works on its own copy, so the caller's list keeps its random order and can still be compared
// with the unshuffled one.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(UtilityScriptTest, NonRepeativeNumberFillsEachValueRepeatCountTimes) {
    engine::testing::Harness h;
    bool orders[2] = {false, false};
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::random().seed(seed);
        const std::vector<int> list = Class9::Parallel::UtilityScript::NonRepeativeNumber(0, 3, 2);
        EXPECT_EQ(sorted(list), (std::vector<int>{0, 0, 1, 1, 2, 2})) << seed;
        // Index 0 records the plain ascending order and index 1 any other. Six numbers in three
        // equal pairs have 90 arrangements, so a seed may give the ascending one by chance; one
        // differing seed out of six is enough.
        orders[list == std::vector<int>{0, 0, 1, 1, 2, 2} ? 0 : 1] = true;
    }
    EXPECT_TRUE(orders[1]) << "the order is random";
}

TEST(UtilityScriptTest, NonRepeativeNumberLimits) {
    struct Case {
        int start, end, repeat;
        std::vector<int> sortedResult;
        bool warns;
    };
    // The amount asked is End times RepeatCount, while the range supplies (End - Start) times
    // RepeatCount. For 2, 3, 2 that is 6 against 2, so 2 numbers come back with a warning. An
    // empty range or a count of 0 or less gives an empty list and no warning.
    const Case cases[] = {
        {2, 3, 2, {2, 2}, true},  // 6 asked, the range gives 2
        {1, 3, 1, {1, 2}, true},  // 3 asked, the range gives 2
        {3, 3, 2, {}, false},     // End <= Start
        {5, 2, 2, {}, false},     //
        {0, 3, 0, {}, false},     // RepeatCount 0
        {0, 2, -1, {}, false},    //
        {-2, 2, 1, {}, false},    // 2 asked: any two distinct values of -2..1
    };
    for (const Case& c : cases) {
        // A new harness per case starts with an empty log, so the warning count belongs to this
        // case alone.
        engine::testing::Harness h;
        engine::random().seed(7);
        const std::vector<int> list = Utility::NonRepeativeNumber(c.start, c.end, c.repeat);
        const std::string what =
            std::to_string(c.start) + "," + std::to_string(c.end) + "," + std::to_string(c.repeat);
        // With a negative start fewer numbers are asked than the range holds, so which ones come
        // back depends on the seed. Size and distinctness are what can be checked.
        if (c.start < 0) {
            ASSERT_EQ(list.size(), 2u) << what;
            EXPECT_NE(list[0], list[1]) << what;
        } else {
            EXPECT_EQ(sorted(list), c.sortedResult) << what;
        }
        EXPECT_EQ(h.log().count(engine::LogLevel::Warning), c.warns ? 1u : 0u) << what;
    }
}

TEST(UtilityScriptTest, ExceptRandomNumberNeverGivesTheException) {
    engine::testing::Harness h;
    engine::random().seed(3);
    // End is exclusive: 0 to 2 offers 0 and 1, and with 1 excluded, 0 is the sole answer.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utility::ExceptRandomNumber(0, 2, 1), 0);
    for (int i = 0; i < 50; ++i) {
        const int a = Utility::ExceptRandomNumber(0, 4, 2);
        EXPECT_TRUE(a >= 0 && a < 4 && a != 2) << a;
    }
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
    struct Case {
        int start, end, exception;
    };
    // Nothing can be picked here: 4 to 5 holds just the excluded 4, and the other two ranges are
    // empty. The start value comes back with an error in the log, even where it is the excluded
    // number.
    for (const Case& c : {Case{4, 5, 4}, Case{4, 4, 0}, Case{6, 2, 6}}) {
        h.log().clear();
        EXPECT_EQ(Utility::ExceptRandomNumber(c.start, c.end, c.exception), c.start);
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "no number other than"));
    }
}

class SpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The points differ in x, so a copy's x tells which point it was placed on. The coin
        // itself sits at y 9, so a copy at y 0 must have been moved to a point.
        h.addScene("Spawn", R"({"scene": "Spawn", "objects": [
          {"id": 1, "name": "Host", "components": [{"type": "Test.Host"}]},
          {"id": 2, "name": "Coin", "transform": {"position": [0, 9, 0]}},
          {"id": 3, "name": "Parent"},
          {"id": 10, "name": "P0", "transform": {"position": [0, 0, 0]}},
          {"id": 11, "name": "P1", "transform": {"position": [1, 0, 0]}},
          {"id": 12, "name": "P2", "transform": {"position": [2, 0, 0]}}]})");
        engine::registry().add<Host>("Test.Host");
        ASSERT_TRUE(h.loadScene("Spawn"));
        h.step();
    }
    // An empty behaviour, needed because the spawner's step has to be started on some component.
    struct Host : engine::Behaviour {
        static void declare(engine::TypeBuilder<Host>&) {}
    };
    engine::Behaviour& host() { return *h.find("Host")->getComponent<Host>(); }
    Objects points(std::vector<const char*> names) {
        Objects list;
        for (const char* n : names) list.emplace_back(h.find(n));
        return list;
    }
    // The x of each copy under Parent, in creation order.
    std::vector<float> spawned() {
        std::vector<float> xs;
        for (engine::GameObject* child : h.find("Parent")->children())
            xs.push_back(child->transform().position().x);
        return xs;
    }
    engine::testing::Harness h;
};

// A limit of 3 gives four copies: the first as soon as the step starts, the others about 1 s
// apart. After 1.05 s there are two, and after 6.05 s there are still four, so the spawner has
// stopped by itself.
TEST_F(SpawnerTest, PlacesLimitPlusOneCopiesOnePerWait) {
    engine::random().seed(11);
    host().startStep(
        Utility::RandomSpawner(h.find("Coin"), points({"P0", "P1", "P2"}), h.find("Parent"), 1.f, false, 3));
    EXPECT_EQ(spawned().size(), 1u);
    h.advance(1.05f);
    EXPECT_EQ(spawned().size(), 2u);
    h.advance(5.f);
    const std::vector<float> xs = spawned();
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NE(xs[0], 0.f) << "the first copy never uses point 0";
    // No two copies in a row share a point, though a point may return later.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NE(xs[i], xs[i - 1]) << i;
    for (engine::GameObject* child : h.find("Parent")->children()) {
        EXPECT_EQ(child->transform().position().y, 0.f);
        // A search limited to position 0 tests for a prefix, which leaves room for a suffix on the
        // copies' names.
        EXPECT_EQ(child->name.rfind("Coin", 0), 0u);
    }
}

// With a single point the rule against repeats cannot hold, so a limit of 2 puts three copies on x
// = 2. With no points, nothing is added to those three and an error is logged.
TEST_F(SpawnerTest, OnePointTakesEveryCopyAndNoneEndsTheStep) {
    host().startStep(
        Utility::RandomSpawner(h.find("Coin"), points({"P2"}), h.find("Parent"), 0.5f, false, 2));
    h.advance(2.f);
    EXPECT_EQ(spawned(), (std::vector<float>{2.f, 2.f, 2.f}));
    host().startStep(Utility::RandomSpawner(h.find("Coin"), {}, h.find("Parent"), 0.5f, true, 0));
    h.advance(1.f);
    EXPECT_EQ(spawned().size(), 3u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "SpawnPoints is empty"));
}

TEST_F(SpawnerTest, ListHelpers) {
    const Objects list = points({"P0", "P1", "P2"});
    Utility::DebugListName(list);
    const auto& lines = h.log().lines();
    // Guards the unsigned n - 4 below, which would wrap around on a shorter log. The last four
    // lines are the count followed by one line per name.
    ASSERT_GE(lines.size(), 4u);
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 4].text, "List Count = 3");
    EXPECT_EQ(lines[n - 3].text, "P0");
    EXPECT_EQ(lines[n - 1].text, "P2");

    engine::random().seed(5);
    h.log().clear();
    // The first argument decides whether the result is filled: with 1 each object comes back
    // exactly once, in random order, with one log line apiece; with 0 the entries are empty
    // references.
    const Objects once = Utility::ShambelList(1, list);
    std::vector<std::string> names;
    for (const auto& o : once) names.push_back(o ? o->name : "");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(h.log().count(engine::LogLevel::Info), 3u);
    EXPECT_TRUE(h.log().contains("Name = P"));
    for (const auto& o : Utility::ShambelList(0, list)) EXPECT_FALSE(o);

    Utility::DestroyList(points({"P0", "P1"}));
    // Destroyed objects are looked for after a step, by which time they are gone from the scene.
    h.step();
    EXPECT_EQ(h.find("P0"), nullptr);
    EXPECT_EQ(h.find("P1"), nullptr);
    EXPECT_NE(h.find("P2"), nullptr);
}

TEST_F(SpawnerTest, ResetTransformationZeroesThePose) {
    engine::Transform& t = h.find("P1")->transform();
    h.find("P1")->setParent(h.find("Parent"));
    // Moves the parent after attaching P1, so a world position of 0 needs a local x of -3. This
    // shows that the reset works on the world position and not on the local one.
    h.find("Parent")->transform().localPosition = engine::Vector3(3.f, 0.f, 0.f);
    t.setEulerAngles(engine::Vector3(0.f, 30.f, 0.f));
    t.localScale = engine::Vector3(2.f, 2.f, 2.f);
    Class9::Parallel::Extentions::ResetTransformation(t);
    // Tolerances absorb rounding in the parent and rotation arithmetic; the scale is assigned
    // outright and compared exactly.
    EXPECT_NEAR(t.position().x, 0.f, 1e-5f);
    EXPECT_NEAR(t.eulerAngles().y, 0.f, 1e-3f);
    EXPECT_EQ(t.localScale.x, 1.f);
}

// The count is static and shared by the whole process, so the expected 1 holds only if nothing in
// the test program has constructed a Singleton earlier.
TEST(FoodSingletonTest, OnlyTheFirstLookupOnAZeroCountCreates) {
    engine::testing::Harness h;
    Class9::Food::Singleton* first = Class9::Food::Singleton::GetInstanceSingleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Class9::Food::Singleton::count, 1);
    EXPECT_EQ(Class9::Food::Singleton::GetInstanceSingleton(), first);
    // Direct construction is allowed and raises the count, which is logged, but later lookups
    // still return the first instance.
    Class9::Food::Singleton extra;
    EXPECT_EQ(Class9::Food::Singleton::count, 2);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "2"));
    EXPECT_EQ(Class9::Food::Singleton::GetInstanceSingleton(), first);
}

}  // namespace
