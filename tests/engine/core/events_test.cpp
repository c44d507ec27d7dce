/*
 * Pins down how Event keeps and calls its subscribers: in subscription order with duplicates kept,
 * over the list as it stood when the raise began, and without those destroyed since. The fixture's
 * make() adds Listener components to the harness world and points them at one shared event and one
 * shared calls list. Each handler call leaves a string such as "a1", so the tests can compare
 * whole sequences and not just counts.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/testing/harness.h"

using engine::Event;
using engine::testing::Harness;

namespace {

struct Listener : engine::Behaviour {
    std::string name;
    std::vector<std::string>* out = nullptr;
    Event<int>* event = nullptr;
    void onValue(int v) { out->push_back(name + std::to_string(v)); }
    void other(int v) { out->push_back(name + "other" + std::to_string(v)); }
    // Changes the list while it is being raised.
    void unsubscribeSelf(int v) {
        out->push_back(name + "self" + std::to_string(v));
        // Removes the running entry and appends a different one, so a single call tests both a
        // removal and an addition during a raise.
        event->unsubscribe(this, &Listener::unsubscribeSelf);
        event->subscribe(this, &Listener::onValue);
    }
};

class Events : public ::testing::Test {
  protected:
    Listener& make(const std::string& name) {
        auto* l = h.world().createObject(name).addComponent<Listener>();
        l->name = name;
        l->out = &calls;
        l->event = &event;
        return *l;
    }
    Harness h;
    Event<int> event;
    std::vector<std::string> calls;
};

TEST_F(Events, RaiseOrderDoubleSubscriptionAndRemovalOfTheLastEqualEntry) {
    Listener& a = make("a");
    Listener& b = make("b");
    event.raise(1);  // empty: nothing
    EXPECT_FALSE(event.hasHandlers());
    event.subscribe(&a, &Listener::onValue);
    event.subscribe(&b, &Listener::onValue);
    event.subscribe(&a, &Listener::other);
    event.subscribe(&a, &Listener::onValue);
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "aother1", "a1"}));

    calls.clear();
    // The list was a.onValue, b.onValue, a.other, a.onValue. Removing the first match would leave
    // b2, aother2, a2; removing the last leaves a2, b2, aother2.
    event.unsubscribe(&a, &Listener::onValue);  // the last a.onValue goes
    event.unsubscribe(&b, &Listener::other);    // absent: no-op
    event.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "aother2"}));
}

TEST_F(Events, ARaiseRunsOverTheListAsItStood) {
    Listener& a = make("a");
    Listener& b = make("b");
    event.subscribe(&a, &Listener::unsubscribeSelf);
    event.subscribe(&b, &Listener::onValue);
    event.raise(1);
    // The onValue entry that a added during the raise is not called in it, and b is not skipped
    // although the entry before it went away.
    EXPECT_EQ(calls, (std::vector<std::string>{"aself1", "b1"}));
    calls.clear();
    event.raise(2);
    // The new entry was appended, so a now comes after b.
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "a2"}));
}

TEST_F(Events, DestroyedSubscribersAreNeverCalledNorCounted) {
    Listener& a = make("a");
    Listener& b = make("b");
    event.subscribe(&a, &Listener::onValue);
    event.subscribe(&b, &Listener::onValue);
    h.world().destroy(a.gameObject());
    // destroy() only marks the object; the step carries it out, and no unsubscribe is needed.
    h.step();
    event.raise(3);
    EXPECT_EQ(calls, std::vector<std::string>{"b3"});
    EXPECT_EQ(event.handlerCount(), 1u);
    h.world().destroy(b.gameObject());
    h.step();
    EXPECT_FALSE(event.hasHandlers());
}

void freeHandler(bool v) {
    EXPECT_TRUE(v);
}

TEST_F(Events, FreeFunctionsAndZeroArgumentEvents) {
    Event<bool> flag;
    flag.subscribe(&freeHandler);
    EXPECT_TRUE(flag.hasHandlers());
    flag.raise(true);
    flag.unsubscribe(&freeHandler);
    EXPECT_FALSE(flag.hasHandlers());
    Event<> plain;
    plain.raise();
}

}  // namespace
