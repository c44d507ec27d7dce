/*
 * Exercises InstanceSlot, which holds one current component for a manager class, under its two
 * policies. FirstLive refuses newcomers while its holder lives, and Last lets each newcomer
 * replace the holder. Under both, a destroyed holder reads as null, a null offer is refused, and
 * resetStatics() empties the slot. The tests offer components made in a fresh harness world and
 * read the slot back with get().
 */
#include "engine/core/instance_slot.h"

#include <gtest/gtest.h>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

using engine::InstancePolicy;
using engine::InstanceSlot;

namespace {

struct Manager : engine::Behaviour {};

// One slot of each policy, as a manager class would hold them.
struct Slots {
    // Static, so both slots outlive the harness of a single test. A FirstLive offer at the start
    // of a test succeeds only if the holder from the previous one no longer counts.
    static inline InstanceSlot<Manager, InstancePolicy::FirstLive> first;
    static inline InstanceSlot<Manager, InstancePolicy::Last> last;
};

Manager& make(engine::testing::Harness& h, const char* name) {
    return *h.world().createObject(name).addComponent<Manager>();
}

TEST(InstanceSlot, FirstLiveKeepsTheFirstUntilItIsDestroyedThenTakesTheNext) {
    engine::testing::Harness h;
    Manager& a = make(h, "A");
    Manager& b = make(h, "B");
    EXPECT_TRUE(Slots::first.offer(a));
    EXPECT_FALSE(Slots::first.offer(b));
    EXPECT_EQ(Slots::first.get(), &a);
    EXPECT_TRUE(Slots::first.offer(a));  // offering the holder again keeps it

    // Destroyed at once and not at the end of a frame, so the slot must read null without a step.
    // It does not promote b by itself; b has to be offered again.
    h.world().destroyImmediate(a.gameObject());
    EXPECT_EQ(Slots::first.get(), nullptr);
    EXPECT_TRUE(Slots::first == nullptr);
    EXPECT_TRUE(Slots::first.offer(b));
    EXPECT_EQ(Slots::first.get(), &b);
}

TEST(InstanceSlot, LastTakesEachNewOneAndReadsNullOnceItIsDestroyed) {
    engine::testing::Harness h;
    Manager& a = make(h, "A");
    Manager& b = make(h, "B");
    EXPECT_TRUE(Slots::last.offer(a));
    EXPECT_TRUE(Slots::last.offer(b));
    EXPECT_EQ(Slots::last.get(), &b);
    h.world().destroyImmediate(b.gameObject());
    // The earlier one does not come back: the slot is empty.
    EXPECT_FALSE(Slots::last);
}

TEST(InstanceSlot, NullChangesNothing) {
    engine::testing::Harness h;
    Manager& a = make(h, "A");
    ASSERT_TRUE(Slots::last.offer(a));
    ASSERT_TRUE(Slots::first.offer(a));
    EXPECT_FALSE(Slots::last.offer(nullptr));
    EXPECT_FALSE(Slots::first.offer(nullptr));
    EXPECT_EQ(Slots::last.get(), &a);
    EXPECT_EQ(Slots::first.get(), &a);
}

TEST(InstanceSlot, ClearsWithTheStatics) {
    engine::testing::Harness h;
    Manager& a = make(h, "A");
    ASSERT_TRUE(Slots::first.offer(a));
    ASSERT_TRUE(Slots::last.offer(a));
    // The object a is still alive here, so it is the reset that empties the slots and not a
    // destruction.
    engine::resetStatics();
    EXPECT_EQ(Slots::first.get(), nullptr);
    EXPECT_EQ(Slots::last.get(), nullptr);
    // Released by its own holder only.
    Manager& b = make(h, "B");
    ASSERT_TRUE(Slots::first.offer(b));
    // Releasing a component that is not the holder leaves b in place.
    Slots::first.release(&a);
    EXPECT_EQ(Slots::first.get(), &b);
    Slots::first.release(&b);
    EXPECT_EQ(Slots::first.get(), nullptr);
}

}  // namespace
