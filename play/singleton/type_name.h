#pragma once

#include <string>
#include <typeinfo>

namespace kit {

// The C++ name of a type without its namespaces: "Class8::Text3D" gives "Text3D".
std::string unqualifiedTypeName(const std::type_info& type);

}  // namespace kit
