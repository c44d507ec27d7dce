#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "kit/button3d/button3d.h"
#include "kit/draws/draws.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8::SolarSystem {

enum class Direction { Not = 0, ClockWise = 1, AntiClockWise = 2 };

// One planet: its orbit, its holder on it, its spin and its revolution. In the game it starts in
// the line-up and is dropped on holders; in the learn scene it sits on its orbit.
class Planets : public engine::Behaviour {
  public:
    engine::Vector3 endPos;
    engine::Vector3 startPos;
    float errorDistanceValue = 1.f;
    engine::Ref<engine::GameObject> holderTemplate;
    float planetSize = 1.f;
    std::shared_ptr<engine::Material> lineMat;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> newHolder;
    bool isSet = false;
    engine::Ref<engine::LineRenderer> orbitLine;
    Direction rotationDirection = Direction::Not;
    Direction revolutionDirection = Direction::Not;
    float RotationSpeed = 0.f;
    float RevolutionSpeed = 0.f;
    float RadiusX = 0.f;
    float RadiusY = 0.f;
    int NoOfSections = 72;
    std::vector<engine::Vector3> positions;
    int IthPosition = 0;
    bool DoneLerp = false;

    void Init(engine::GameObject& parent, float rotationSpeed, float revolutionSpeed, Direction rotDir,
              Direction revDir, float radiusX, float radiusY, float size, int noOfSections);
    void CheckForPosition(engine::GameObject& target);
    void SetOriginalPos();
    engine::Step StartRevolution(engine::Vector3 startLerpPos, engine::Vector3 endLerpPos);

    void update() override;

    static void declare(engine::TypeBuilder<Planets>& t);

  private:
    // False (with an error line) without an orbit; an index off the orbit goes back to 0.
    bool checkOrbitIndex();
};

// A planet's settings, as the scene gives them.
struct Planet {
    engine::Ref<Planets> planet;
    float radiusX = 0.f;
    float radiusY = 0.f;
    float rotationSpeed = 0.f;
    float revolutionSpeed = 0.f;
    Direction rotationDirection = Direction::Not;
    Direction revolutionDirection = Direction::Not;
    float size = 1.f;

    // False (with an error line naming `owner`) when the entry has no planet.
    bool Init(engine::GameObject& parent, const engine::Vector3& pos, const engine::Component& owner) const;

    static void declare(engine::RecordBuilder<Planet>& r);
};

// The game: planets are dragged from the line-up onto holders; the check button judges them.
class PlanetManager : public engine::Behaviour {
  public:
    std::vector<Planet> planet;
    engine::Ref<engine::GameObject> HolderContainer;
    engine::Ref<engine::Text> planetName;
    engine::Ref<Planets> selectedPlanet;
    bool isMouseDrag = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 screenPosition;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> WonPanel;
    engine::Ref<engine::GameObject> LoosePanel;

    void awake() override;
    void update() override;

    // Casts the pointer's ray (100 units) into `hit`; the planet it meets, or null.
    engine::GameObject* ReturnClickedObject(engine::RaycastHit& hit);
    void CheckButtonClick();
    void ResetGame();

    bool won() const { return won_; }

    static void declare(engine::TypeBuilder<PlanetManager>& t);

  private:
    void pickUp();
    void drag();
    void drop();
    engine::Vector3 pointerAtDepth() const;

    bool won_ = false;
    kit::VerdictRounds<Class8::Analytics> rounds_;
};

// The learn scene: every planet on its orbit, revolving and spinning from the start.
class SolarLearn : public engine::Behaviour {
  public:
    std::vector<Planet> planet;

    void awake() override;

    static void declare(engine::TypeBuilder<SolarLearn>& t);
};

struct Button3DRules {
    static constexpr auto press = kit::button3d::PressOn::Down;
};

// The check button: blue, yellow under the pointer, green when pressed, red while disabled.
class Button3D : public kit::button3d::Button3DBody<Button3D, Button3DRules> {
  public:
    engine::Color _Pressed = engine::Color(0.f, 1.f, 0.f, 1.f);
    engine::Color _Disabled = engine::Color(1.f, 0.f, 0.f, 1.f);

    Button3D();

    void awake() override;
    void onMouseDown() override;
    void onMouseOver() override;

    bool interactable() const { return _Interactable; }
    void setInteractable(bool flag);
    // Stores the flag as the interactable one, as setting `interactable` does.
    void Disable(bool flag);

    static void declare(engine::TypeBuilder<Button3D>& t);
};

namespace Extention {

// Each place i in order swaps with a place drawn from the whole array (itself included).
template <class T>
std::vector<T>& Jumble(std::vector<T>& array) {
    kit::swapShuffle(array, 0, static_cast<int>(array.size()));
    return array;
}

}  // namespace Extention

}  // namespace Class8::SolarSystem

namespace engine {
template <>
struct EnumNames<Class8::SolarSystem::Direction> {
    static std::span<const EnumName<Class8::SolarSystem::Direction>> names();
};
}  // namespace engine
