#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/touch.h"
#include "engine/ui/graphic.h"

namespace Class7 {

// One object on the conductors table: a touch on it opens the question for it.
class objecthit : public engine::Behaviour {
  public:
    // The object touched last.
    static inline engine::InstanceSlot<objecthit> objHit;

    bool IsInsulator = false;
    bool IsConductor = false;
    engine::Ref<engine::GameObject> hit_obj;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Text> conductorText;
    engine::Ref<engine::Text> insulatorText;
    std::string conText;
    std::string insText;
    engine::Ref<engine::GameObject> conductorPanel;
    engine::Ref<engine::GameObject> insulatorPanel;
    engine::Ref<engine::GameObject> quesPanel;
    // Answered rightly at least once; never cleared.
    bool point = false;
    engine::Touch touch;

    void start() override;
    void update() override;

    void ObjReset();
    void PlaceObjects();
    void checkinsulaator();
    void checkconductor();

    static void declare(engine::TypeBuilder<objecthit>& t);
};

// The question panel's two answer buttons, acting on the object touched last.
class questionCheck : public engine::Behaviour {
  public:
    void CheckInsulator();
    void CheckConductor();

    static void declare(engine::TypeBuilder<questionCheck>& t);

  private:
    objecthit* touched();
};

// The prompt naming which kind to look for.
class randonText : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> selectdisplay;

    void start() override;
    void CallNext();

    static void declare(engine::TypeBuilder<randonText>& t);
};

}  // namespace Class7
