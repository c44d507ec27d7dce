#pragma once

#include <string>
#include <variant>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Component;

// A literal argument of an operation called by name (scene call lists, delayed calls, scripts).
using Value = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>, Ref<Component>>;

enum class ArgKind { None, Int, Float, Bool, Text, Object, Component };

const char* argKindName(ArgKind kind);
std::string valueText(const Value& v);

}  // namespace engine
