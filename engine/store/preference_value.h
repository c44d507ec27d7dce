#pragma once

#include <string>
#include <variant>

namespace engine {

// The variant index doubles as the type tag stored on disk, so the order is fixed.
using PreferenceValue = std::variant<int, float, std::string>;

}  // namespace engine
