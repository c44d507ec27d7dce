#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

// Combustion (grade 8): burning things float across the screen one after another and the student
// drags the extinguisher that suits each fire onto it; the learn view explains the extinguishers.

namespace Class8 {

enum class Flammables : int32_t {
    wood = 0,
    cloth = 1,
    petrol = 2,
    cookingOil = 3,
    wire = 4,
    bed = 5,
    lamp = 6,
    book = 7,
    leaf = 8,
    fireworks = 9,
    man = 10
};

enum class Extinguishers : int32_t { Water = 0, CO2 = 1, Sand = 2, Blanket = 3, none = 4 };

class c_Component;
class c_Extinguisher;

// State the game's components share.
struct staticClass {
    static inline engine::Ref<c_Component> burningComp;
    static inline engine::Ref<c_Extinguisher> selectedExtinguisher;
    static inline bool burntflag = false;
};

class c_CombustionManager : public engine::Behaviour {
  public:
    static constexpr int kThings = 11;
    static constexpr float kSpawnX = -11.f;
    static constexpr float kLowY = -0.25f;
    static constexpr float kHighY = 4.25f;

    // The game runs: the instruction panel is closed.
    static inline bool move = false;

    engine::Ref<engine::GameObject> carrierTemplate;
    std::array<engine::Ref<c_Component>, kThings> objectArray;
    engine::Vector3 spawnPoint;
    std::vector<engine::Ref<engine::GameObject>> models;
    std::vector<Flammables> flamObj;
    int count = 0;
    bool gameOverFlag = false;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> InstPanel;
    engine::Ref<engine::GameObject> NamePanel;
    bool TrackFound = false;
    bool isNormal = false;

    c_CombustionManager();

    void awake() override;
    void start() override;
    void update() override;

    void HideShowInst();
    void Replay();
    void TrackFoundEvent(bool flag) { TrackFound = flag; }
    void CreateObjects();
    void EnableNext();
    void Check();

    static void declare(engine::TypeBuilder<c_CombustionManager>& t);

  private:
    bool running() const { return (TrackFound || isNormal) && move; }
    void showEnd(const std::string& message);
    void burnt();
    void destroyThings();

    kit::TrackingGate gate_;
    kit::VerdictRounds<Analytics> rounds_;
};

// One burning thing on its way from left to right.
class c_Component : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 3.f;
    static constexpr float kLeaveX = 11.5f;
    static constexpr float kDestroyAfter = 0.5f;
    // A reduced flame keeps at least this share of its start size.
    static constexpr float kSmallestFlame = 0.1f;
    static constexpr float kReduceBy = 0.3f;

    float speed = 0.f;
    Extinguishers correctType = Extinguishers::none;
    Extinguishers wrongType = Extinguishers::none;
    bool isExtinguished = false;
    bool TrackFound = false;
    bool isNormal = false;
    engine::Ref<engine::GameObject> NamePanel;

    Flammables ObjectType() const { return _type; }
    void setObjectType(Flammables type);
    void SetExtinguisher();
    void TrackFoundEvent(bool flag) { TrackFound = flag; }

    // The fire's particle transform shrinks by kReduceBy on each axis, never below kSmallestFlame
    // of where it began.
    void reduceFlame();
    void putOut();

    void awake() override;
    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<c_Component>& t);

  private:
    engine::TextMesh* nameText() const;
    // In AR the flame follows the model, which the target's handler shows and hides.
    void showFlameWithContent();

    Flammables _type = Flammables::wood;
    bool flameSized_ = false;
    engine::Vector3 flameStart_;
    bool left_ = false;
};

// One extinguisher the student drags onto the fire; the manager examines it at the release.
class c_Extinguisher : public engine::Behaviour {
  public:
    Extinguishers thisType = Extinguishers::none;
    engine::Vector3 snapPos;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;

    void ReturnHome();

    static void declare(engine::TypeBuilder<c_Extinguisher>& t);

  private:
    kit::DragAtDepth drag_;
};

// One extinguisher of the learn view: grows while hovered, explains itself when pressed.
class c_LearnCombustion : public engine::Behaviour {
  public:
    static constexpr float kHoverScale = 1.25f;

    engine::Ref<engine::Text> IDText;
    engine::Ref<engine::Text> infoText;
    Extinguishers thistype = Extinguishers::none;

    void onMouseOver() override;
    void onMouseExit() override;
    void onMouseDown() override;

    static const char* typeName(Extinguishers type);
    // The explanation of an extinguisher; empty for none.
    static std::string explanation(Extinguishers type);

    static void declare(engine::TypeBuilder<c_LearnCombustion>& t);
};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::Flammables> {
    static std::span<const EnumName<Class8::Flammables>> names();
};
template <>
struct EnumNames<Class8::Extinguishers> {
    static std::span<const EnumName<Class8::Extinguishers>> names();
};
}  // namespace engine

void registerFireExtinguishers(engine::Registry& registry);
