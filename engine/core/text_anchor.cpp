/*
 * Gives the table that pairs each of the nine TextAnchor values with its name in text.
 */
#include "engine/core/text_anchor.h"

#include <array>

namespace engine {

std::span<const EnumName<TextAnchor>> EnumNames<TextAnchor>::names() {
    // Static storage keeps the returned span valid after the call; a new anchor needs a row here
    // and a larger count.
    static constexpr std::array<EnumName<TextAnchor>, 9> kNames{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
    return kNames;
}

}  // namespace engine
