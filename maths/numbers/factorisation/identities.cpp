/*
 * Holds the arithmetic of the eight identity templates, each picked by its choice index. termsOf
 * gives the value each field must hold, and combine joins such fields into the right side. Both
 * rely on the same field order and kTerms on its length, so a change to a template has to be made
 * in all three. An unknown choice yields no terms and a result of 0.
 */
#include "maths/numbers/factorisation/identities.h"

#include <array>

namespace Class8::Factorization {

namespace {

constexpr std::array<std::size_t, kTemplateCount> kTerms{3, 3, 4, 5, 6, 5, 5, 9};

bool known(int choice) {
    return choice >= 0 && choice < kTemplateCount;
}

}  // namespace

std::size_t termCount(int choice) {
    return known(choice) ? kTerms[static_cast<std::size_t>(choice)] : 0;
}

std::vector<std::int64_t> termsOf(int choice, std::int64_t x, std::int64_t y, std::int64_t z) {
    switch (choice) {
        // Templates 0 and 1 share their terms because combine applies the minus: x = 5, y = 3
        // gives 25, 30, 9, which combine to 64 or to 4.
        case 0:
        case 1:
            return {x * x, 2 * x * y, y * y};
        case 2:
            return {x, y, x, y};
        case 3:
            return {x * x, y, z, x, y * z};
        case 4:
            return {x * x, y * y, z * z, 2 * x * y, 2 * y * z, 2 * z * x};
        case 5:
        case 6:
            return {x * x * x, y * y * y, 3 * x * y, x, y};
        case 7:
            return {x, y, z, x * x, y * y, z * z, x * y, y * z, z * x};
        default:
            return {};
    }
}

std::int64_t combine(int choice, std::span<const std::int64_t> f) {
    // An unknown choice has a count of 0, which an empty span would match, hence the second test.
    // The returned 0 can also be a real result, as in template 2 when x equals y.
    if (f.size() != termCount(choice) || f.empty()) return 0;
    switch (choice) {
        case 0:
            return f[0] + f[1] + f[2];
        case 1:
            return f[0] - f[1] + f[2];
        case 2:
            return (f[0] - f[1]) * (f[2] + f[3]);
        case 3:
            return f[0] + f[3] * (f[1] + f[2]) + f[4];
        case 4:
            return f[0] + f[1] + f[2] + f[3] + f[4] + f[5];
        case 5:
            return f[0] + f[1] + f[2] * (f[3] + f[4]);
        case 6:
            return f[0] - f[1] - f[2] * (f[3] - f[4]);
        case 7:
            // x³ + y³ + z³ − 3xyz = (x + y + z)(x² + y² + z² − xy − yz − zx), the form the
            // template shows.
            return (f[0] + f[1] + f[2]) * (f[3] + f[4] + f[5] - f[6] - f[7] - f[8]);
        default:
            return 0;
    }
}

bool usesZ(int choice) {
    return choice == 3 || choice == 4 || choice == 7;
}

LabelGroups labelGroupsOf(int choice) {
    switch (choice) {
        case 3:
            return {false, false, true};
        case 4:
        case 7:
            return {true, true, false};
        default:
            return {true, false, false};
    }
}

}  // namespace Class8::Factorization
