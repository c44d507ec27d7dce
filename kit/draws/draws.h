#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace kit {

// Redraw loops stop after this many tries unless the caller gives a bound.
inline constexpr int kDefaultDrawTries = 1000;

// An integer of [min, max) other than `unlike`. When the range holds only `unlike`, that value
// and a warning; max <= min gives min, as Random::range does.
int drawOtherThan(int min, int max, int unlike, engine::Random& rng = engine::random());

// `count` distinct integers of [min, max), none of `excluded`, in draw order. When fewer exist,
// all of them (in a random order) and a warning.
std::vector<int> drawDistinct(int min, int max, int count, const std::vector<int>& excluded = {},
                              engine::Random& rng = engine::random());

// For each place i of [first, last) in order, swaps place i with a place drawn uniformly from
// [drawMin, drawMax) (it may be i itself): `swap(i, j)` does the swapping, so positions, lists or
// pairs of fields can be shuffled alike.
void swapShuffle(int first, int last, int drawMin, int drawMax, const std::function<void(int, int)>& swap,
                 engine::Random& rng = engine::random());

// The same over a whole list, each place swapped with one of [drawMin, drawMax); places outside
// the list are never touched.
template <class T>
void swapShuffle(std::vector<T>& items, int drawMin, int drawMax, engine::Random& rng = engine::random()) {
    const int n = static_cast<int>(items.size());
    swapShuffle(
        0, n, drawMin, drawMax,
        [&items, n](int i, int j) {
            if (j >= 0 && j < n) std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        },
        rng);
}

void warnDrawExhausted(const char* what, int tries);

// Calls `draw` until `accept` takes its value, at most `maxTries` times (at least once); when no
// value is accepted, `fallback` and a warning naming `what`.
template <class Draw, class Accept, class T>
T drawUntil(Draw&& draw, Accept&& accept, T fallback, const char* what, int maxTries = kDefaultDrawTries) {
    const int tries = maxTries < 1 ? 1 : maxTries;
    for (int i = 0; i < tries; ++i) {
        T value = draw();
        if (accept(value)) return value;
    }
    warnDrawExhausted(what, tries);
    return fallback;
}

}  // namespace kit
