#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector2.h"

namespace engine {

// Turns touch events fed between frames into each frame's touches. A touch shows Began for one
// frame, then Moved or Stationary, then Ended or Canceled for one frame, and is gone the frame after;
// an end that arrives in the same gap as its begin waits one frame so both phases are seen.
class TouchTracker {
  public:
    // Taps count as one sequence when each begins within this time of the previous tap's end, at
    // most this far from it, and each tap itself was this short and stayed this close.
    static constexpr float kMultiTapTime = 0.5f;      // unscaled seconds
    static constexpr float kMultiTapDistance = 40.f;  // pixels

    void begin(int fingerId, Vector2 position) { pending_.push_back({Kind::Begin, fingerId, position}); }
    void move(int fingerId, Vector2 position) { pending_.push_back({Kind::Move, fingerId, position}); }
    void end(int fingerId, Vector2 position) { pending_.push_back({Kind::End, fingerId, position}); }
    void cancel(int fingerId) { pending_.push_back({Kind::Cancel, fingerId, {}}); }

    // `now` is unscaled time since start. With multiTouch off, fingers that begin while another
    // touch is tracked are ignored until they end.
    void sample(float now, bool multiTouch);
    const std::vector<Touch>& touches() const { return frame_; }

  private:
    enum class Kind { Begin, Move, End, Cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vector2 position;
    };
    struct Track {
        int fingerId;
        Vector2 position;       // latest fed
        Vector2 framePosition;  // as reported last frame
        Vector2 beginPosition;
        float beginTime;
        float lastChangeTime;
        int tapCount;
        bool beganNow = true;
        bool ending = false;
        TouchPhase phase = TouchPhase::Began;
    };
    struct LastTap {
        bool valid = false;
        Vector2 position;
        float time = 0.f;
        int count = 0;
    };

    Track* find(int fingerId);
    // False when the event needs a later frame.
    bool apply(const Event& event, float now, bool multiTouch);
    int tapCountFor(Vector2 position, float now) const;
    void endTrack(Track& track, const Event& event, float now);

    std::vector<Event> pending_;
    std::vector<Track> tracks_;
    std::vector<int> ignored_;
    LastTap lastTap_;
    std::vector<Touch> frame_;
};

}  // namespace engine
