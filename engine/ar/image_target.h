#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ar/tracking_status.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

// The tracking side of a printed picture: its name, the status the tracker last reported, and the
// components that want to hear of changes. Statuses are applied by the ArDriver; handlers are
// called inside that call, in registration order over the list as it stood when the change began,
// each guarded, and skipped once their owner is destroyed.
class ImageTarget : public Behaviour {
  public:
    using Handler = std::function<void(TrackingStatus previous, TrackingStatus current)>;

    // Empty means the object's name.
    std::string targetName;
    // The printed picture, a PNG of the chapter's bundle or the content folder; empty means
    // "targets/<trackable name>.png".
    std::string picture;
    // How wide the print is, in metres; the tracker's distances follow from it.
    float width = 0.2f;
    // How many scene units the print's width stands for when its object is posed on the print.
    float sceneWidth = 4.f;

    std::string picturePath() const;

    const std::string& trackableName() const;
    TrackingStatus status() const { return status_; }
    TrackingStatusInfo statusInfo() const { return info_; }

    // One handler per owner: registering again replaces it.
    void registerHandler(const EngineObject& owner, Handler handler);
    void unregisterHandler(const EngineObject& owner);
    // Handlers whose owner is alive.
    size_t handlerCount() const;

    // Applies a status. Handlers run only when the status differs from the last one; a new detail
    // alone is just recorded.
    void setStatus(TrackingStatus status, TrackingStatusInfo info);
    void setStatus(TrackingStatus status) { setStatus(status, defaultInfo(status)); }

    static ImageTarget* onObject(GameObject& object);
    // The image target of the object World::find gives for that name, or null.
    static ImageTarget* onObjectNamed(std::string_view objectName);

    void start() override;

    static void declare(TypeBuilder<ImageTarget>& t);

  private:
    Step reportFoundAtStart();

    struct Entry {
        const EngineObject* owner;
        std::shared_ptr<Liveness> life;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    TrackingStatus status_ = TrackingStatus::NoPose;
    TrackingStatusInfo info_ = TrackingStatusInfo::NotObserved;
};

}  // namespace engine
