/*
 * Keeps a target's status and passes each change to the registered handlers. Each entry pairs the
 * owner's address with its liveness record, and the address is used only while that record says
 * alive. A status arrives through setStatus, from the ArDriver or from the target's own step after
 * start.
 */
#include "engine/ar/image_target.h"

#include <algorithm>

#include "engine/ar/ar_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

const std::string& ImageTarget::trackableName() const {
    return targetName.empty() ? gameObject().name : targetName;
}

std::string ImageTarget::picturePath() const {
    return picture.empty() ? "targets/" + trackableName() + ".png" : picture;
}

void ImageTarget::registerHandler(const EngineObject& owner, Handler handler) {
    // Dead entries go first: a new object may sit at a destroyed owner's address and would
    // otherwise match its entry.
    std::erase_if(handlers_, [](const Entry& e) { return !e.life->alive; });
    for (auto& e : handlers_) {
        if (e.owner == &owner) {
            // Replacing in place keeps the owner's position in the calling order.
            e.handler = std::move(handler);
            return;
        }
    }
    handlers_.push_back({&owner, owner.life(), std::move(handler)});
}

void ImageTarget::unregisterHandler(const EngineObject& owner) {
    std::erase_if(handlers_, [&](const Entry& e) { return !e.life->alive || e.owner == &owner; });
}

size_t ImageTarget::handlerCount() const {
    return static_cast<size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.life->alive; }));
}

void ImageTarget::setStatus(TrackingStatus status, TrackingStatusInfo info) {
    TrackingStatus previous = status_;
    info_ = info;
    if (status == previous) return;
    // Stored before the handlers run, so status() inside a handler already gives the new value. If
    // a handler sets another status, that change is reported in full first, then this loop goes on
    // with its own older pair.
    status_ = status;
    // A handler may register, unregister or destroy things: work on the list as it is now, and keep
    // this target's liveness to stop if a handler destroys it.
    std::vector<Entry> snapshot = handlers_;
    auto self = life();
    for (const auto& e : snapshot) {
        // Checked before each call, because a handler may have destroyed this target; the loop
        // uses only locals until then.
        if (!self->alive) return;
        if (!e.life->alive) continue;
        guarded(*e.owner, "a tracking status handler", [&] { e.handler(previous, status); });
    }
}

ImageTarget* ImageTarget::onObject(GameObject& object) {
    return object.getComponent<ImageTarget>();
}

ImageTarget* ImageTarget::onObjectNamed(std::string_view objectName) {
    GameObject* o = engine::world().find(objectName);
    return o ? o->getComponent<ImageTarget>() : nullptr;
}

void ImageTarget::start() {
    if (ArDriver::foundAtStart()) startStep(reportFoundAtStart());
}

Step ImageTarget::reportFoundAtStart() {
    // One frame later, so handlers registered in start hooks hear it.
    co_await nextFrame();
    // Checked again after the wait: a status set during that frame is kept, and the camera may
    // have been switched off.
    if (status_ == TrackingStatus::NoPose && ArDriver::trackingOn() && !ArDriver::cameraTracking())
        setStatus(TrackingStatus::Tracked);
}

// The first three names are also the keys that scanScene reads from scene files.
void ImageTarget::declare(TypeBuilder<ImageTarget>& t) {
    t.field("targetName", &ImageTarget::targetName);
    t.field("picture", &ImageTarget::picture);
    t.field("width", &ImageTarget::width);
    t.field("sceneWidth", &ImageTarget::sceneWidth);
}

}  // namespace engine
