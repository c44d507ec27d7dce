#include "engine/ar/tracking/tracker_start.h"

// The entry point the app looks up when it loads the tracker module.
extern "C" __attribute__((visibility("default"))) void orrery_ar_start_tracker(
    const engine::ar::TrackerRequest* request, engine::ar::TrackerStart* start) {
    *start = engine::ar::startTracker(*request);
}
