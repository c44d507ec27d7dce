/*
 * Stores handlers in a shared list that is copied only when it changes while someone else holds
 * it. raise() holds the list while it calls the handlers, so they may subscribe, unsubscribe or
 * clear freely. Handlers are matched by target, pointer type and the raw bytes of the function
 * pointer, as std::function cannot be compared. Copies of an Event share one list until either
 * changes.
 */
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A multicast event of zero or one argument. Subscribing twice calls twice; unsubscribing
// removes the last equal entry (same object, same operation); a raise runs over the list as it
// stood when the raise began; handlers whose object has been destroyed are skipped and pruned.
template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

  public:
    template <class T, class C>
    void subscribe(T* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        Entry e = makeEntry(target, method);
        e.fn = [target, method](Args... a) { (target->*method)(a...); };
        mutableList().push_back(std::move(e));
    }

    template <class T, class C>
    void unsubscribe(T* target, void (C::*method)(Args...)) {
        // The probe needs no fn, as sameAs() does not look at it.
        removeLast(makeEntry(target, method));
    }

    void subscribe(void (*fn)(Args...)) {
        Entry e = makeFree(fn);
        e.fn = fn;
        mutableList().push_back(std::move(e));
    }

    void unsubscribe(void (*fn)(Args...)) { removeLast(makeFree(fn)); }

    void raise(Args... args) {
        if (!list_) return;
        auto snapshot = list_;  // later changes copy, so this stays as it was
        bool sawDead = false;
        for (const Entry& e : *snapshot) {
            // Tested just before each call, so an object destroyed by an earlier handler of the
            // same raise is skipped too.
            if (e.life && !e.life->alive) {
                sawDead = true;
                continue;
            }
            // Passed as lvalues, not forwarded, so one handler cannot move the argument away from
            // the next.
            e.fn(args...);
        }
        if (sawDead) pruneDead();
    }

    bool hasHandlers() {
        pruneDead();
        return list_ && !list_->empty();
    }

    size_t handlerCount() {
        pruneDead();
        return list_ ? list_->size() : 0;
    }

    void clear() { list_.reset(); }

  private:
    struct Entry {
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        // Starts zeroed, so bytes that a shorter pointer leaves unused compare equal.
        std::array<unsigned char, 2 * sizeof(void*)> key{};
        // Null for free functions and for targets that are no EngineObject. Those are never
        // pruned, so such a target must unsubscribe before it dies.
        std::shared_ptr<Liveness> life;
        std::function<void(Args...)> fn;
        bool sameAs(const Entry& o) const { return target == o.target && *type == *o.type && key == o.key; }
    };

    template <class T, class C>
    static Entry makeEntry(T* target, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Entry::key));
        Entry e;
        e.target = target;
        e.type = &typeid(method);
        std::memcpy(e.key.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<EngineObject, T>) e.life = target->life();
        return e;
    }

    static Entry makeFree(void (*fn)(Args...)) {
        Entry e;
        e.type = &typeid(fn);
        std::memcpy(e.key.data(), &fn, sizeof(fn));
        return e;
    }

    // Every change to the entries goes through here. With a raise running, use_count is above 1
    // and the change lands in a fresh copy.
    std::vector<Entry>& mutableList() {
        if (!list_)
            list_ = std::make_shared<std::vector<Entry>>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<std::vector<Entry>>(*list_);
        return *list_;
    }

    void removeLast(const Entry& probe) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].sameAs(probe)) {
                // Taken only after a match, so a failed search copies nothing. The copy keeps the
                // order, so i still fits: with A, B, A, removing A erases index 2.
                auto& l = mutableList();
                l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void pruneDead() {
        if (!list_) return;
        bool any = false;
        // Looks before changing, because mutableList() might copy the whole list for nothing.
        for (auto& e : *list_) any = any || (e.life && !e.life->alive);
        if (!any) return;
        auto& l = mutableList();
        std::erase_if(l, [](const Entry& e) { return e.life && !e.life->alive; });
    }

    std::shared_ptr<std::vector<Entry>> list_;
};

}  // namespace engine
