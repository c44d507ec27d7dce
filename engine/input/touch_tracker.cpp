/*
 * Queued touch events are replayed by sample() onto one track per finger, and the tracks are then
 * turned into the frame's touch list. Finished tracks are dropped first, then events are applied
 * in arrival order, and phases and deltas are worked out last from the net movement. An event that
 * cannot be applied yet goes back to the queue for the next frame. Fingers refused while
 * multi-touch is off are remembered until they end, so their later events have no effect.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

namespace {
bool isOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

template <class T>
bool contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

// The pointer goes into tracks_, so it holds only until that vector grows or erases.
TouchTracker::Track* TouchTracker::find(int fingerId) {
    const auto it =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.fingerId == fingerId; });
    return it == tracks_.end() ? nullptr : &*it;
}

// A tap that ended at 1.0 with count 1 makes a touch beginning nearby at 1.3 count 2; one
// beginning at 1.6 starts again at 1.
int TouchTracker::tapCountFor(Vector2 position, float now) const {
    if (lastTap_.valid && now - lastTap_.time <= kMultiTapTime &&
        Vector2::distance(position, lastTap_.position) <= kMultiTapDistance) {
        return lastTap_.count + 1;
    }
    return 1;
}

void TouchTracker::endTrack(Track& track, const Event& event, float now) {
    track.ending = true;
    if (event.kind == Kind::Cancel) {
        track.phase = TouchPhase::Canceled;
        // A cancel breaks the tap sequence, so the next touch counts as 1.
        lastTap_.valid = false;
        return;
    }
    track.position = event.position;
    track.phase = TouchPhase::Ended;
    const bool wasTap = now - track.beginTime <= kMultiTapTime &&
                        Vector2::distance(track.position, track.beginPosition) <= kMultiTapDistance;
    // A long press or a drag clears the record too. Times are those of the sample that applies the
    // event.
    lastTap_ = wasTap ? LastTap{true, track.position, now, track.tapCount} : LastTap{};
}

bool TouchTracker::apply(const Event& event, float now, bool multiTouch) {
    Track* track = find(event.fingerId);
    switch (event.kind) {
        case Kind::Begin:
            if (contains(ignored_, event.fingerId)) return true;
            if (track) {
                // The old touch must show its final phase before the same id can start again, so
                // this begin waits a frame.
                if (track->ending) return false;
                // A begin for a finger already down means its end was lost: carry on as a move.
                track->position = event.position;
                return true;
            }
            if (!multiTouch && !tracks_.empty()) {
                ignored_.push_back(event.fingerId);
                return true;
            }
            tracks_.push_back(Track{.fingerId = event.fingerId,
                                    .position = event.position,
                                    .framePosition = event.position,
                                    .beginPosition = event.position,
                                    .beginTime = now,
                                    .lastChangeTime = now,
                                    .tapCount = tapCountFor(event.position, now)});
            return true;
        case Kind::Move:
            if (track && !track->ending) track->position = event.position;
            return true;
        case Kind::End:
        case Kind::Cancel:
            if (!track) {
                std::erase(ignored_, event.fingerId);
                return true;
            }
            // Ending now would overwrite Began before it was reported; the next sample clears
            // beganNow and lets the end through.
            if (track->beganNow) return false;
            if (!track->ending) endTrack(*track, event, now);
            return true;
    }
    return true;
}

void TouchTracker::sample(float now, bool multiTouch) {
    // These tracks showed their final phase last frame. Removing them before the replay lets a
    // waiting begin reuse the id.
    std::erase_if(tracks_, [](const Track& t) { return isOver(t.phase); });
    for (Track& t : tracks_) t.beganNow = false;

    // Once one event of a finger waits, its later events wait behind it to keep their order.
    std::vector<int> blocked;
    std::vector<Event> waiting;
    for (const Event& event : pending_) {
        if (contains(blocked, event.fingerId) || !apply(event, now, multiTouch)) {
            if (!contains(blocked, event.fingerId)) blocked.push_back(event.fingerId);
            waiting.push_back(event);
        }
    }
    pending_ = std::move(waiting);

    frame_.clear();
    for (Track& t : tracks_) {
        Touch touch;
        touch.fingerId = t.fingerId;
        touch.position = t.position;
        touch.tapCount = t.tapCount;
        // A new touch keeps Began and a zero delta even if it moved within the same frame.
        if (!t.beganNow) {
            touch.deltaPosition = t.position - t.framePosition;
            const bool moved = touch.deltaPosition.x != 0.f || touch.deltaPosition.y != 0.f;
            if (!t.ending) t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
            // Read before lastChangeTime is updated, so a finger that moves after resting reports
            // the whole rest.
            touch.deltaTime = now - t.lastChangeTime;
            if (moved || t.ending) t.lastChangeTime = now;
        }
        touch.phase = t.phase;
        t.framePosition = t.position;
        frame_.push_back(touch);
    }
}

}  // namespace engine
