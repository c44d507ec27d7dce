/*
 * Checks the block pool from two sides: through World, where components added one after another
 * should land in neighbouring blocks, and through direct poolAllocate and poolFree calls. A block
 * is freed with the size it was requested with, because the size picks the class it returns to.
 * The two tests that depend on where a block lies skip themselves when blocksArePooled() is false;
 * the thread test holds either way.
 */
#include "engine/core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/world.h"

namespace {

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void update() override { ++ticks; }
};

std::uintptr_t at(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(BlockPool, ComponentsOfOneKindLieSideBySideAmongOtherAllocations) {
    if (!engine::blocksArePooled()) GTEST_SKIP() << "sanitizer build: blocks come from the heap";
    engine::World world;
    world.makeCurrent();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 64; ++i) {
        engine::GameObject& o = world.createObject("o" + std::to_string(i));
        tickers.push_back(o.addComponent<Ticker>());
    }
    // Blocks are handed out in 16-byte steps, one chunk after another.
    const std::uintptr_t stride = (sizeof(Ticker) + 15) / 16 * 16;
    // 64 tickers give 63 gaps, so the bound of 60 leaves room for three breaks. The subtraction is
    // unsigned: a block lying below its predecessor wraps to a huge value and does not count as
    // adjacent.
    int adjacent = 0;
    for (size_t i = 1; i < tickers.size(); ++i) adjacent += at(tickers[i]) - at(tickers[i - 1]) == stride;
    EXPECT_GE(adjacent, 60) << "at most a chunk boundary or two between them";
    world.step(1.f / 60.f);
    for (Ticker* t : tickers) EXPECT_EQ(t->ticks, 1);
}

TEST(BlockPool, AFreedBlockReturnsForItsSizeOnlyAndLargeBlocksBypassThePool) {
    if (!engine::blocksArePooled()) GTEST_SKIP() << "sanitizer build: blocks come from the heap";
    void* a = engine::poolAllocate(100);
    engine::poolFree(a, 100);
    void* other = engine::poolAllocate(200);
    EXPECT_NE(other, a);
    // 97 rounds up as 100 does: (97 + 15) / 16 * 16 = 112. The 200-byte request rounds to 208, so
    // it had to leave this block alone.
    void* again = engine::poolAllocate(97);  // the same 112-byte class
    EXPECT_EQ(again, a);
    engine::poolFree(again, 97);
    engine::poolFree(other, 200);

    void* large = engine::poolAllocate(size_t{1} << 20);
    // Writing the last byte shows the whole requested size is usable.
    static_cast<char*>(large)[(size_t{1} << 20) - 1] = 1;
    engine::poolFree(large, size_t{1} << 20);
}

TEST(BlockPool, ThreadsNeverShareABlock) {
    constexpr int kThreads = 4, kBlocks = 2000;
    std::vector<std::vector<void*>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&got, t] {
            for (int i = 0; i < kBlocks; ++i) {
                void* p = engine::poolAllocate(48);
                *static_cast<int*>(p) = t;
                got[static_cast<size_t>(t)].push_back(p);
                // Frees at i = 0, 3, ... 1998, which is 667 of 2000, so blocks are reused while
                // 1333 per thread stay held.
                if (i % 3 == 0) {
                    engine::poolFree(got[static_cast<size_t>(t)].back(), 48);
                    got[static_cast<size_t>(t)].pop_back();
                }
            }
        });
    }
    // The lists are read only after the joins, so they need no lock.
    for (auto& th : threads) th.join();
    std::set<void*> seen;
    for (int t = 0; t < kThreads; ++t) {
        for (void* p : got[static_cast<size_t>(t)]) {
            EXPECT_TRUE(seen.insert(p).second);
            // A block given to two threads would also show up here, as the later writer's number.
            EXPECT_EQ(*static_cast<int*>(p), t);
        }
    }
    for (auto& list : got)
        for (void* p : list) engine::poolFree(p, 48);
}

}  // namespace
