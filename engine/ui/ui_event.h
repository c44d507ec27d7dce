#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/persistent_call.h"
#include "engine/core/world.h"
#include "engine/math/vector2.h"

namespace engine {

// Value-changed handlers may set other controls (or their own) from inside; past this many nested
// notifications a change is logged as an error and its handlers are skipped.
inline constexpr int kMaxChangeDepth = 16;

// Holds one level of nested value-changed notification; false when the depth limit was hit.
class ChangeScope {
  public:
    explicit ChangeScope(const EngineObject& who);
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    explicit operator bool() const { return entered_; }
    static int depth();

  private:
    bool entered_ = false;
};

template <class T>
Value eventValue(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>)
        return Value(v);
    else
        return Value{};
}

// A control's event: the calls set in scene data run first (an entry marked "dynamic" gets the
// event's value), then the listeners added by code, in the order they were added. A listener
// given an owner is skipped once that owner is destroyed.
template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

  public:
    using Listener = std::function<void(Args...)>;

    CallList calls;

    // Returns an id for removeListener.
    int addListener(const EngineObject* owner, Listener fn) {
        Entry e;
        e.id = nextId_++;
        if (owner) e.life = owner->life();
        e.fn = std::make_shared<Listener>(std::move(fn));
        listeners_.push_back(std::move(e));
        return listeners_.back().id;
    }
    int addListener(Listener fn) { return addListener(nullptr, std::move(fn)); }
    bool removeListener(int id) {
        return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    // Code listeners only: the calls from data stay.
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Runs every handler, each guarded in the name of `who`.
    void invoke(const EngineObject& who, Args... args) const {
        if constexpr (sizeof...(Args) == 0)
            calls.invoke();
        else
            calls.invoke(eventValue(args...));
        auto snapshot = listeners_;  // handlers may add or remove listeners
        for (const Entry& e : snapshot) {
            if (e.life && !e.life->alive) continue;
            guarded(who, "a UI event listener", [&] { (*e.fn)(args...); });
        }
    }

    // invoke() inside one level of value-changed nesting.
    void notifyChange(const EngineObject& who, Args... args) const {
        ChangeScope scope(who);
        if (scope) invoke(who, args...);
    }

  private:
    struct Entry {
        int id = 0;
        std::shared_ptr<Liveness> life;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

// Scene data carries the event's calls as a call list; template copies keep the calls only.
template <class... Args>
struct FieldIO<UiEvent<Args...>> {
    static bool read(const Json& j, UiEvent<Args...>& out, LoadContext& ctx) {
        return FieldIO<CallList>::read(j, out.calls, ctx);
    }
    static void copy(const UiEvent<Args...>& from, UiEvent<Args...>& to, CopyContext& ctx) {
        FieldIO<CallList>::copy(from.calls, to.calls, ctx);
    }
};

}  // namespace engine
