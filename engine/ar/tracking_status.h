#pragma once

#include <span>

#include "engine/core/registry.h"

namespace engine {

// How well an image target is seen, in the order the tracker reports them.
enum class TrackingStatus { NoPose, Limited, Detected, Tracked, ExtendedTracked };

// Why the status is what it is, for the log.
enum class TrackingStatusInfo {
    Normal,
    Unknown,
    Initializing,
    Relocalizing,
    ExcessiveMotion,
    InsufficientFeatures,
    InsufficientLight,
    NotObserved
};

template <>
struct EnumNames<TrackingStatus> {
    static std::span<const EnumName<TrackingStatus>> names();
};
template <>
struct EnumNames<TrackingStatusInfo> {
    static std::span<const EnumName<TrackingStatusInfo>> names();
};

// "NoPose", "Limited", "Detected", "Tracked", "ExtendedTracked".
const char* trackingStatusName(TrackingStatus status);
const char* trackingStatusInfoName(TrackingStatusInfo info);

// Detected, tracked and extended tracked show the target's content; the others hide it.
inline bool isFound(TrackingStatus s) {
    return s == TrackingStatus::Detected || s == TrackingStatus::Tracked ||
           s == TrackingStatus::ExtendedTracked;
}

// The detail reported with a status when the driver gives none.
TrackingStatusInfo defaultInfo(TrackingStatus status);

}  // namespace engine
