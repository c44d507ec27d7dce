/*
 * Draws random integers from half-open ranges while avoiding unwanted or repeated values, and
 * shuffles through a swap that the caller supplies. All randomness comes from the generator passed
 * in, so changing how many draws a function makes also changes what later users of that generator
 * receive. Requests that the range cannot meet are logged and answered with what there is.
 */
#include "kit/draws/draws.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"

namespace kit {

namespace {
// Spans up to 65536 values are listed in full; wider ones only when more than half of the values
// are wanted.
constexpr long long kPoolLimit = 1 << 16;
}  // namespace

int drawOtherThan(int min, int max, int unlike, engine::Random& rng) {
    if (max <= min) return min;
    // Widened before subtracting, since a range such as -2000000000 to 2000000000 has a span that
    // overflows int.
    const long long span = static_cast<long long>(max) - min;
    const bool unlikeInRange = unlike >= min && unlike < max;
    if (span == 1) {
        if (unlikeInRange)
            engine::log::warning("drawOtherThan: [" + std::to_string(min) + ", " + std::to_string(max) +
                                 ") holds only " + std::to_string(unlike));
        return min;
    }
    if (!unlikeInRange) return rng.range(min, max);
    // One draw over the other values: no retry loop, no bias.
    const int v = rng.range(min, max - 1);
    // Closes the gap left by `unlike`: for [0, 5) without 2 the draw is 0 to 3, where 0 and 1 stay
    // and 2 and 3 become 3 and 4.
    return v >= unlike ? v + 1 : v;
}

std::vector<int> drawDistinct(int min, int max, int count, const std::vector<int>& excluded,
                              engine::Random& rng) {
    const int wanted = std::max(count, 0);
    const long long span = max > min ? static_cast<long long>(max) - min : 0;
    // While the loop runs, fewer than half of the values are picked, so repeats alone reject less
    // than half of the draws.
    if (span > kPoolLimit && wanted <= span / 2) {
        // A wide range: listing it would cost more than redrawing the rare repeat.
        std::vector<int> picked;
        while (static_cast<int>(picked.size()) < wanted) {
            const int v = rng.range(min, max);
            if (std::find(picked.begin(), picked.end(), v) == picked.end() &&
                std::find(excluded.begin(), excluded.end(), v) == excluded.end())
                picked.push_back(v);
        }
        return picked;
    }
    std::vector<int> pool;
    for (long long v = min; v < max; ++v)
        if (std::find(excluded.begin(), excluded.end(), static_cast<int>(v)) == excluded.end())
            pool.push_back(static_cast<int>(v));
    if (static_cast<int>(pool.size()) < wanted)
        engine::log::warning("drawDistinct: " + std::to_string(wanted) + " values asked of [" +
                             std::to_string(min) + ", " + std::to_string(max) + "), only " +
                             std::to_string(pool.size()) + " exist");
    // Partial Fisher-Yates: the first `take` places end up a uniform draw without repeats.
    const int take = std::min(wanted, static_cast<int>(pool.size()));
    const int n = static_cast<int>(pool.size());
    // With pool 4, 5, 6 and `take` 2, drawing place 2 twice gives 6, 5, 4 and then 6, 4, 5, so 6,
    // 4 is returned.
    for (int i = 0; i < take; ++i)
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(rng.range(i, n))]);
    pool.resize(static_cast<size_t>(take));
    return pool;
}

void swapShuffle(int first, int last, int drawMin, int drawMax, const std::function<void(int, int)>& swap,
                 engine::Random& rng) {
    // `j` is not checked here, so the callback must cope with places outside its data, as the list
    // overload does.
    for (int i = first; i < last; ++i) swap(i, rng.range(drawMin, drawMax));
}

// Defined outside the `drawUntil` template so that the header needs no logging include.
void warnDrawExhausted(const char* what, int tries) {
    engine::log::warning(std::string(what) + ": no accepted value in " + std::to_string(tries) +
                         " draws, using the fallback");
}

}  // namespace kit
