/*
 * Gives the two tracking enums their names and picks a default detail for a status. One table per
 * enum serves both the name lookups here and callers that ask for the span, so the spellings stay
 * the same for both.
 */
#include "engine/ar/tracking_status.h"

#include <array>

namespace engine {

// The table is static because the returned span only points at it. A new enumerator needs a row
// and a larger count, or its name comes out as "?".
std::span<const EnumName<TrackingStatus>> EnumNames<TrackingStatus>::names() {
    static constexpr std::array<EnumName<TrackingStatus>, 5> kNames{{
        {"NoPose", TrackingStatus::NoPose},
        {"Limited", TrackingStatus::Limited},
        {"Detected", TrackingStatus::Detected},
        {"Tracked", TrackingStatus::Tracked},
        {"ExtendedTracked", TrackingStatus::ExtendedTracked},
    }};
    return kNames;
}

std::span<const EnumName<TrackingStatusInfo>> EnumNames<TrackingStatusInfo>::names() {
    static constexpr std::array<EnumName<TrackingStatusInfo>, 8> kNames{{
        {"Normal", TrackingStatusInfo::Normal},
        {"Unknown", TrackingStatusInfo::Unknown},
        {"Initializing", TrackingStatusInfo::Initializing},
        {"Relocalizing", TrackingStatusInfo::Relocalizing},
        {"ExcessiveMotion", TrackingStatusInfo::ExcessiveMotion},
        {"InsufficientFeatures", TrackingStatusInfo::InsufficientFeatures},
        {"InsufficientLight", TrackingStatusInfo::InsufficientLight},
        {"NotObserved", TrackingStatusInfo::NotObserved},
    }};
    return kNames;
}

namespace {
template <class E>
const char* nameOf(E value) {
    // A linear search, first match wins; a value outside the table still gives printable text.
    for (const auto& n : EnumNames<E>::names())
        if (n.value == value) return n.name;
    return "?";
}
}  // namespace

const char* trackingStatusName(TrackingStatus status) {
    return nameOf(status);
}

const char* trackingStatusInfoName(TrackingStatusInfo info) {
    return nameOf(info);
}

TrackingStatusInfo defaultInfo(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::NoPose:
            return TrackingStatusInfo::NotObserved;
        case TrackingStatus::Limited:
            return TrackingStatusInfo::Unknown;
        // Takes in Detected, Tracked and ExtendedTracked, and would take in a newly added status
        // too.
        default:
            return TrackingStatusInfo::Normal;
    }
}

}  // namespace engine
