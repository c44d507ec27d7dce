#pragma once

#include <functional>
#include <memory>

#include "engine/ar/tracking/frame_source.h"
#include "engine/ar/tracking/tracker_backend.h"

namespace engine::ar {

using SourceFactory = std::function<std::unique_ptr<FrameSource>()>;

// Builds the target models and starts a tracker thread on the request's source, or on `source`
// when one is given (tests put their own in).
TrackerStart startTracker(const TrackerRequest& request, const SourceFactory& source = {});

// A starter that runs the tracker in this process.
TrackerStarter inProcessStarter(SourceFactory source = {});

}  // namespace engine::ar
