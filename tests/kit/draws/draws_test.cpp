/*
 * Checks random drawing helpers by running them many times or against a second generator with the
 * same seed, so that no test depends on one lucky draw. The fixture supplies a generator with a
 * fixed seed and a harness whose log shows whether a helper warned. Degenerate ranges, impossible
 * requests and exhausted tries are checked for both the returned value and the warning.
 */
#include "kit/draws/draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/testing/harness.h"

using engine::LogLevel;

namespace {

class Draws : public ::testing::Test {
  protected:
    engine::testing::Harness h;  // captures the log
    // The fixed seed makes each run draw the same values, so a failure can be repeated.
    engine::Random rng{12345};
};

TEST_F(Draws, OtherThanNeverGivesTheUnlikeValueAndReachesEveryOther) {
    std::set<int> seen;
    // With four possible values, 2000 draws make it practically certain that each turns up, which
    // the set comparison below relies on.
    for (int i = 0; i < 2000; ++i) {
        const int v = kit::drawOtherThan(3, 8, 5, rng);
        ASSERT_NE(v, 5);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 6, 7}));
    EXPECT_EQ(h.log().count(LogLevel::Warning), 0u);
}

TEST_F(Draws, OtherThanEdgeRanges) {
    struct Case {
        int min, max, unlike, expected;
        bool warns;
    };
    const Case cases[] = {
        {4, 5, 4, 4, true},   // one value, and it is the unlike one
        {4, 5, 9, 4, false},  // one value, a different one
        {6, 6, 6, 6, false},  // empty range: min, as Random::range
        {9, 2, 0, 9, false},  // reversed range: min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        // Cleared for each case, since the warning count would otherwise include those of earlier
        // cases.
        h.log().clear();
        EXPECT_EQ(kit::drawOtherThan(c.min, c.max, c.unlike, rng), c.expected);
        EXPECT_EQ(h.log().count(LogLevel::Warning), c.warns ? 1u : 0u);
    }
}

TEST_F(Draws, DistinctValuesAvoidTheExcludedOnesAndShortRangesGiveAllWithAWarning) {
    for (int round = 0; round < 200; ++round) {
        // The range 0 to 9 without 2 and 3 leaves eight candidates for four places, so the request
        // can be met and must not warn.
        auto v = kit::drawDistinct(0, 10, 4, {2, 3}, rng);
        ASSERT_EQ(v.size(), 4u);
        std::set<int> unique(v.begin(), v.end());
        ASSERT_EQ(unique.size(), 4u);
        ASSERT_FALSE(unique.count(2) || unique.count(3));
        ASSERT_TRUE(std::all_of(v.begin(), v.end(), [](int x) { return x >= 0 && x < 10; }));
    }
    EXPECT_EQ(h.log().count(LogLevel::Warning), 0u);

    // Of 0 to 4 only 1 is excluded, so four values remain for a request of nine. They come in
    // drawn order and are sorted before comparing.
    auto all = kit::drawDistinct(0, 5, 9, {1}, rng);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "only 4 exist"));

    // An empty range and a negative count both give an empty list.
    EXPECT_TRUE(kit::drawDistinct(5, 5, 2, {}, rng).empty());
    EXPECT_TRUE(kit::drawDistinct(0, 5, -1, {}, rng).empty());

    // A wide range is drawn without listing it.
    auto wide = kit::drawDistinct(-2000000000, 2000000000, 50, {}, rng);
    EXPECT_EQ(std::set<int>(wide.begin(), wide.end()).size(), 50u);
}

TEST_F(Draws, SwapShuffleSwapsEachPlaceInOrderWithADrawnPlace) {
    // The same seed twice: the swaps must be exactly (i, draw) for i in order.
    engine::Random replay{777};
    std::vector<std::pair<int, int>> swaps;
    engine::Random a{777};
    // The first pair of numbers gives the places to visit, 0 to 7, and the second pair the range
    // each partner is drawn from. The callback records the swaps in place of doing them.
    kit::swapShuffle(
        0, 8, 0, 7, [&](int i, int j) { swaps.emplace_back(i, j); }, a);
    ASSERT_EQ(swaps.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(swaps[static_cast<size_t>(i)].first, i);
        // The replay generator draws once per place. One extra or missing draw inside the shuffle
        // would put the two sequences out of step from that place on.
        EXPECT_EQ(swaps[static_cast<size_t>(i)].second, replay.range(0, 7));
    }

    // On a list the values stay the same, only their places change.
    std::vector<int> items{0, 1, 2, 3, 4};
    engine::Random b{99};
    kit::swapShuffle(items, 0, 5, b);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    // A draw range past the list's end never touches memory outside it.
    std::vector<int> small{1, 2};
    kit::swapShuffle(small, 0, 50, b);
    EXPECT_EQ(small.size(), 2u);
}

TEST_F(Draws, DrawUntilStopsAtTheBoundWithTheFallbackAndAWarning) {
    // The counter is both the number of draws and the value drawn: 1 and 2 are refused, 3 is
    // accepted, and no fourth draw follows.
    int calls = 0;
    const int got = kit::drawUntil([&] { return ++calls; }, [](int v) { return v == 3; }, -1, "pick");
    EXPECT_EQ(got, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(h.log().count(LogLevel::Warning), 0u);

    calls = 0;
    EXPECT_EQ(kit::drawUntil([&] { return ++calls; }, [](int) { return false; }, -1, "never"), -1);
    EXPECT_EQ(calls, kit::kDefaultDrawTries);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "never: no accepted value in 1000 draws"));

    calls = 0;
    // The last argument replaces the default bound. The draws give 1 to 5, so a result of 7 can
    // only be the fallback.
    EXPECT_EQ(kit::drawUntil([&] { return ++calls; }, [](int) { return false; }, 7, "short", 5), 7);
    EXPECT_EQ(calls, 5);
}

TEST_F(Draws, TheSharedGeneratorIsTheDefault) {
    // No generator is passed in these calls. Reseeding the shared one before each series must
    // therefore repeat the series, which it could not do if the helper drew from another source.
    engine::random().seed(5);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(kit::drawOtherThan(0, 100, 50));
    engine::random().seed(5);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(kit::drawOtherThan(0, 100, 50));
    EXPECT_EQ(first, second);
}

}  // namespace
