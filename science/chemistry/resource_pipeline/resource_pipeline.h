#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/graphic.h"

namespace Class9 {

// One container of the chain: its right place, its pipe end and where that end sits.
class c_914_Parts : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> nextConnect;
    engine::Ref<engine::GameObject> thisPipeEnd;
    bool isConnected = false;
    engine::Ref<engine::GameObject> connectedTransform;
    engine::Vector3 initPos;

    static void declare(engine::TypeBuilder<c_914_Parts>& t);
};

// The puzzle: shuffled containers put back by swaps, then every pipe end onto the next inlet.
class c_914_Manager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> inletList;
    std::vector<engine::Ref<c_914_Parts>> containers;
    bool allContainersPlaced = false;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 initPos;
    bool isDrag = false;
    engine::Ref<c_914_Parts> partScript;

    void start() override;
    void update() override;

    void Randomise();
    void InputManager();
    void CheckDrop();
    void CheckAll();
    void CheckContainerDrop();
    void CheckAllContainers();

    static void declare(engine::TypeBuilder<c_914_Manager>& t);

  private:
    bool pointerWorld(engine::Vector3& out) const;
    // The container owning an inlet (its parent's c_914_Parts), or null.
    static c_914_Parts* ownerOfInlet(engine::GameObject& inlet);
    // The container owning a pipe end (its grandparent's c_914_Parts), or null.
    static c_914_Parts* ownerOfPipeEnd(engine::GameObject& end);
    // The pipe end leaves the inlet it sits on: that inlet free and shown again.
    void freePipeEnd(c_914_Parts& owner);
    engine::Ref<engine::GameObject> grabbed_;
};

// A learn button's text, typed into the info text and hidden 2 s after.
class c_914_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> infoText;
    bool isClicked = false;

    void f_ButtonClick(std::string str);
    engine::Step DisplayText(std::string str);

    static void declare(engine::TypeBuilder<c_914_Learn>& t);
};

}  // namespace Class9

void registerResourcePipeline(engine::Registry& registry);
