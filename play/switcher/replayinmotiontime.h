#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

// The three switchers of the grade 7 motion and time chapter (distance, speed, time), each on its
// own object; the navigator's retry buttons restart one of them.
class Replayinmotiontime : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Distance1;
    engine::Ref<engine::GameObject> speed1;
    engine::Ref<engine::GameObject> Time1;

    void replayindistance();
    void replayinspeed();
    void replayintime();

    static void declare(engine::TypeBuilder<Replayinmotiontime>& t);

  private:
    void replay(const engine::Ref<engine::GameObject>& holder, const char* field, const char* done);
};
