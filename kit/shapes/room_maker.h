#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace Class8 {

// Five walls placed and sized before the first frame, and again when the screen changes size, to
// frame what the main camera sees of the plane z = 0: a box room, `wallWidth` deep.
class RoomMaker : public engine::Behaviour {
  public:
    float wallWidth = 0.f;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> up;
    engine::Ref<engine::GameObject> down;
    engine::Ref<engine::GameObject> back;

    void start() override;

    // A template, so a type that is this room under another name declares the same fields.
    template <class T>
    static void declare(engine::TypeBuilder<T>& t) {
        t.field("wallWidth", &RoomMaker::wallWidth)
            .field("right", &RoomMaker::right)
            .field("left", &RoomMaker::left)
            .field("up", &RoomMaker::up)
            .field("down", &RoomMaker::down)
            .field("back", &RoomMaker::back);
    }

  private:
    void fit();
};

}  // namespace Class8
