#pragma once

#include <vector>

#include "engine/ar/image_target.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

// Switches its objects on the first time its target becomes tracked, and never off again.
class TrackerFound : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> gameObj;
    engine::Ref<engine::ImageTarget> mTrackableBehaviour;

    void start() override;
    void OnTrackableStateChanged(engine::TrackingStatus previous, engine::TrackingStatus current);

    static void declare(engine::TypeBuilder<TrackerFound>& t);
};
