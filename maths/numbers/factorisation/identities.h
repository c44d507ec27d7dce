#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Class8::Factorization {

// The eight identity templates, by `Choice`. Arithmetic is in 64 bits: a cube of a five-digit
// value and the products pass 32 bits, and a wrapped value could pass as right.
inline constexpr int kTemplateCount = 8;

// Which of the y, z and a, b labels a template shows.
struct LabelGroups {
    bool yz0 = false;
    bool yz1 = false;
    bool ab = false;
};

// The number of term fields of template `choice`; 0 for no such template.
std::size_t termCount(int choice);
// What each term field must equal for the variables.
std::vector<std::int64_t> termsOf(int choice, std::int64_t x, std::int64_t y, std::int64_t z);
// The template's right side from its fields (exactly termCount of them).
std::int64_t combine(int choice, std::span<const std::int64_t> f);
// Whether the template asks z as well as x and y.
bool usesZ(int choice);
LabelGroups labelGroupsOf(int choice);

}  // namespace Class8::Factorization
