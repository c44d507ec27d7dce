/*
 * Lets one typed test body run on the workbench classes of three grades. Grades lists the types
 * and gradeOf turns a type back into its number, while addCircle and addSegment put in finished
 * steps through the Manager without any touches. The results are then checked by sameBits, which
 * compares point lists exactly, and countLines, which counts log lines.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "construction/workbench/workbench_class6.h"
#include "construction/workbench/workbench_class8.h"
#include "construction/workbench/workbench_class9.h"
#include "engine/log/log.h"
#include "engine/testing/harness.h"

namespace workbench_test {

// Whatever is neither the grade 6 nor the grade 8 type counts as 9, so a further type in Grades
// needs its own branch here.
template <class W>
constexpr int gradeOf() {
    if constexpr (std::is_same_v<W, Class6::Construction::Workbench>)
        return 6;
    else if constexpr (std::is_same_v<W, Class8::Construction::Workbench>)
        return 8;
    else
        return 9;
}

using Grades = ::testing::Types<Class6::Construction::Workbench, Class8::Construction::Workbench,
                                Class9::Construction::Workbench>;

// Draws a finished circle step the way the compass does when its first arc ends.
template <class W>
void addCircle(engine::Vector2 c, float r) {
    using Manager = typename W::Manager;
    using Names = typename W::Policy::Names;
    engine::GameObject& o = engine::world().createObject(Names::name(construction::Kind::Circle));
    Manager::Instance()->AddSteps(&o);
    o.addComponent<typename W::Circle>()->SetArc(r, c, {c.x + r, c.y});
    // The centre and the rim point to its right: centre (1, 2) with radius 3 adds (1, 2) and (4,
    // 2). Both are in the list before CalculatePoints runs.
    Manager::points[0].push_back(c);
    Manager::points[0].push_back({c.x + r, c.y});
    Manager::Instance()->CalculatePoints(nullptr, true);
}

template <class W>
void addSegment(engine::Vector2 a, engine::Vector2 b) {
    const float z = W::Policy::planeZ;
    W::Manager::Instance()->_CreatorLine()->CreateLineSegment({a.x, a.y, z}, {b.x, b.y, z});
}

// Bit-for-bit equality of two point lists as multisets: removal takes the first equal entry, so a
// shared point (a centre used twice) may come back in another place of the list.
inline ::testing::AssertionResult sameBits(std::vector<engine::Vector2> a, std::vector<engine::Vector2> b) {
    // x fills the high 32 bits and y the low ones. Comparing integers keeps the sort order valid
    // even for NaN and tells 0 from -0, which float comparison would not.
    auto bits = [](const engine::Vector2& v) {
        return (uint64_t(std::bit_cast<uint32_t>(v.x)) << 32) | std::bit_cast<uint32_t>(v.y);
    };
    auto order = [&](const engine::Vector2& l, const engine::Vector2& r) { return bits(l) < bits(r); };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    // Must precede the loop, which indexes b by a's size.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<uint32_t>(a[i].x) != std::bit_cast<uint32_t>(b[i].x) ||
            std::bit_cast<uint32_t>(a[i].y) != std::bit_cast<uint32_t>(b[i].y))
            return ::testing::AssertionFailure()
                   << "entry " << i << ": " << a[i].toString(7) << " and " << b[i].toString(7);
    return ::testing::AssertionSuccess();
}

// The whole text must match; a line that merely contains it is not counted.
inline size_t countLines(const engine::CaptureSink& log, const std::string& text) {
    size_t n = 0;
    for (const auto& l : log.lines()) n += l.text == text;
    return n;
}

}  // namespace workbench_test
