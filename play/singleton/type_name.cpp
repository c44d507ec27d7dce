/*
 * Turns a mangled type name into readable form and strips its namespaces, falling back to the raw
 * name when demangling fails.
 */
#include "play/singleton/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace kit {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Cut at the last "::" outside template brackets.
    int depth = 0;
    // For "A::B<C::D>" the inner colons are at depth 1, so cut stays at 3 and "B<C::D>" remains.
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':')
            cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace kit
