#pragma once

#include <string_view>

#include "engine/ar/tracking_status.h"

namespace engine {

// Plays the tracker: tests script it, the window maps keys to it. Every call acts on the current
// world's image targets at once; handlers run inside the call.
class ArDriver {
  public:
    // The target name that stands for every image target.
    static constexpr std::string_view kAll = "*";

    // Sets the status of the targets of that name (or all of them, active or not). Returns how
    // many targets it reached.
    static int setStatus(std::string_view targetName, TrackingStatus status);
    static int setStatus(std::string_view targetName, TrackingStatus status, TrackingStatusInfo info);
    // Tracked / no pose.
    static int found(std::string_view targetName) { return setStatus(targetName, TrackingStatus::Tracked); }
    static int lost(std::string_view targetName) { return setStatus(targetName, TrackingStatus::NoPose); }

    // The targets in view are the enabled ones on active objects. When every one of them is found,
    // all are lost; otherwise all are found. Nothing happens while the AR camera is switched off.
    // Returns whether the targets in view are now found.
    static bool toggleInView();

    // Targets report tracked one frame after their start hook while this is on.
    static bool foundAtStart();
    static void setFoundAtStart(bool on);

    // False when the scene has an AR camera and it is switched off.
    static bool trackingOn();

    // On while a camera tracker reports the statuses: the keyboard toggle, the found-at-start
    // setting and scripted statuses then leave the targets alone.
    static bool cameraTracking();
    static void setCameraTracking(bool on);
};

}  // namespace engine
