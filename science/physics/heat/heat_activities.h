#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "science/physics/heat/objecthit.h"

namespace Class7 {

// Posts the conductors game's result when the scene is left through the navigator.
class heatanalytics : public engine::Behaviour {
  public:
    std::vector<engine::Ref<objecthit>> _hit;
    // This scene posts its result.
    bool _toshow = false;
    bool haveGameCmplt = false;

    void start() override;
    void onDestroy() override;
    void loadLevel();

    static void declare(engine::TypeBuilder<heatanalytics>& t);

  private:
    bool subscribed_ = false;
    // The verdict is read when the scene is left: more than five right answers win.
    kit::GameRound<Analytics> round_;
};

// One model of the learn panel with its description.
struct component {
    engine::Ref<engine::GameObject> _gamo;
    std::string _str;

    static void declare(engine::RecordBuilder<component>& r);
};

// The learn panel: one component shown at a time.
class heatlearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> itext;
    engine::Ref<engine::GameObject> _obj;
    engine::Ref<engine::GameObject> _panel;
    std::vector<component> _comp;

    void checkcomponent(int x);
    void closebutton();

    static void declare(engine::TypeBuilder<heatlearn>& t);
};

class selectbox_Heat;

// Counts the box sort's items that lie in their boxes.
class elementcontain : public engine::Behaviour {
  public:
    std::vector<engine::Ref<selectbox_Heat>> allcheck;
    engine::Ref<engine::Text> win_text;
    std::string winstring;
    // The first sorter created.
    static inline engine::InstanceSlot<elementcontain, engine::InstancePolicy::FirstLive> _checking_instance;
    int count = 0;
    int totalcount = 0;

    void awake() override;
    void checkingstart();

    static void declare(engine::TypeBuilder<elementcontain>& t);
};

// A box sort item: dragged on the table, locked once dropped on its own box.
class selectbox_Heat : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Ref<engine::Text> flowertext;
    std::string textstring;
    bool hassnaped = false;
    engine::Ref<engine::GameObject> pointcontain;
    // Screen pixels above the finger where the grab is measured.
    float maxYHightOnTouch = 0.f;
    engine::Ref<engine::Collider> col;
    engine::Vector3 initpos;
    engine::Ref<engine::MeshRenderer> meshRend;
    // Items of one kind (non-empty) take either's box: the two swap boxes.
    std::string kind;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<selectbox_Heat>& t);

  private:
    // The free box of an item of my kind that my collider holds, taken over by a swap.
    bool takeBoxOfMyKind();

    bool grabbed_ = false;
};

// The Celsius and Kelvin sliders, the one pressed last leading the other.
class temperature : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> CelsiusSlider;
    engine::Ref<engine::Slider> KelvinSlider;
    engine::Ref<engine::Text> celText;
    engine::Ref<engine::Text> kelText;
    float cel = 0.f;
    float kel = 0.f;
    bool isCelsius = false;
    bool isKelvin = false;

    static constexpr float kelvinOffset = 273.15f;

    void start() override;
    void update() override;
    void CheckCelsius();
    void CheckKelvin();

    static void declare(engine::TypeBuilder<temperature>& t);

  private:
    bool warned_ = false;
};

}  // namespace Class7
