#pragma once

#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace engine {

// One entry of a call list set in scene data: an operation of a component (or SetActive of an
// object) with a literal argument or the event's own value.
struct PersistentCall {
    Ref<GameObject> object;
    Ref<Component> component;
    std::string operation;
    Value argument;
    bool useEventValue = false;
};

// Button clicks, value changes and the like. Entries run in list order, each guarded; dead
// targets are skipped.
class CallList {
  public:
    std::vector<PersistentCall> calls;
    void invoke(const Value& eventValue = {}) const;
    bool empty() const { return calls.empty(); }
};

template <>
struct FieldIO<CallList> {
    static bool read(const Json& j, CallList& out, LoadContext& ctx);
    static void copy(const CallList& from, CallList& to, CopyContext& ctx);
};

}  // namespace engine
