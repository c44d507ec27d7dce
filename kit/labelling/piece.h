#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"

namespace kit::labelling {

enum class SnapTest {
    Containment,  // the collider's world bounds hold the target point
    Distance,     // the collider's object lies less than 1 unit from the target point
};

enum class SnapFeedback {
    Sound,    // `audi` plays `clip`, after the checker has counted
    Vibrate,  // the device vibrates once, before the piece locks
    None,
};

bool containmentSnap(const engine::Collider& col, const engine::Vector3& target);
bool distanceSnap(const engine::Vector3& piece, const engine::Vector3& target);

// What every piece of the family shares, whatever its member: dragging at its own height, the label
// line, the lock, the way home.
class PieceCore : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::Text> flowertext;
    std::string textstring;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> audi;
    bool hassnaped = false;
    engine::Ref<engine::GameObject> pointcontain;
    engine::Ref<engine::Collider> col;
    engine::Vector3 initpos;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;

  protected:
    // The grab, with the pointer raised by `liftPixels` for the offset only.
    void grab(float liftPixels);
    void follow();
    void writeLabel(const std::string& text);
    void playClip();
    // Moves onto the point (all three coordinates).
    void moveOnto(const engine::Vector3& at);
    void goHome();
    // The release of every member but the skeleton's.
    void release(SnapTest test, SnapFeedback feedback, void (*snapped)());

    template <class Self>
    static void declarePiece(engine::TypeBuilder<Self>& t, bool sound) {
        t.field("screenPoint", &Self::screenPoint)
            .field("offset", &Self::offset)
            .field("flowertext", &Self::flowertext)
            .field("textstring", &Self::textstring);
        if (sound) t.field("clip", &Self::clip).field("audi", &Self::audi);
        t.field("hassnaped", &Self::hassnaped)
            .field("pointcontain", &Self::pointcontain)
            .field("col", &Self::col)
            .field("initpos", &Self::initpos);
    }

    bool logsName_ = false;
    float grabLift_ = 0.f;

  private:
    kit::DragAtDepth drag_;
};

// A member's piece. `Policy` gives: `test` (SnapTest), `feedback` (SnapFeedback), `grabLift`
// (pixels), `logsName` (the object's name before the first frame) and `snapped()`, which runs the
// member checker's `checkingstart()`.
template <class Self, class Policy>
class PieceBody : public PieceCore {
  public:
    PieceBody() {
        logsName_ = Policy::logsName;
        grabLift_ = Policy::grabLift;
    }

    void onMouseUp() override;

    static void declare(engine::TypeBuilder<Self>& t) {
        declarePiece(t, Policy::feedback == SnapFeedback::Sound);
    }
};

template <class Self, class Policy>
void PieceBody<Self, Policy>::onMouseUp() {
    release(Policy::test, Policy::feedback, &Policy::snapped);
}

}  // namespace kit::labelling
