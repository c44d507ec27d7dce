#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"

namespace Class9 {

// Electrons each shell holds for an atomic number: K to 2, L to 10, M to 28, N to 60.
struct ShellCounts {
    int K = 0, L = 0, M = 0, N = 0;
};
ShellCounts shellsFor(int atomicNumber);
// "H" to "Ar" for 1 to 18, else "Not applicable".
std::string symbolFor(int atomicNumber);

// The nucleus and the element being built on it.
class c_94_Element : public engine::Behaviour {
  public:
    int _atomicNum = 0;
    int Knum = 0;
    int Lnum = 0;
    int Mnum = 0;
    int Nnum = 0;
    engine::Ref<engine::TextMesh> nameText;
    int electronsPlaced = 0;
    int shellsPlaced = 0;

    int atomicNumber() const { return _atomicNum; }
    void setAtomicNumber(int value);
    void SetShellCap();
    void SetName();

    static void declare(engine::TypeBuilder<c_94_Element>& t);
};

// One shell ring; its first child is the grab handle.
class c_94_Orbit : public engine::Behaviour {
  public:
    int electronCapacity = 0;
    int electronNum = 0;
    engine::Vector3 startPos;
    // This ring's shade at rest, so nested rings stay apart; unset: the manager's normalMat.
    std::shared_ptr<engine::Material> normalMat;

    void awake() override;
    void AddElectron(engine::GameObject* obj);
    bool CheckElectrons() const { return electronNum == electronCapacity; }

    static void declare(engine::TypeBuilder<c_94_Orbit>& t);
};

// The game: elements one after another, rings onto the nucleus, electrons onto the rings.
class c_94_Manager : public engine::Behaviour {
  public:
    engine::Ref<c_94_Element> questionElement;
    engine::Ref<c_94_Orbit> Kshell;
    engine::Ref<c_94_Orbit> Lshell;
    engine::Ref<c_94_Orbit> Mshell;
    engine::Ref<c_94_Orbit> Nshell;
    bool isDrag = false;
    engine::Ref<engine::GameObject> electronPrefab;
    std::array<engine::Ref<engine::GameObject>, 18> electronsArray;
    std::shared_ptr<engine::Material> blinkMat;
    std::shared_ptr<engine::Material> normalMat;
    int index = 0;
    int wrongCount = 0;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Ray ray;
    engine::RaycastHit hit1;
    engine::RaycastHit hit2;
    engine::Vector3 hit1pos;

    void start() override;
    void update() override;

    void CreateElectrons();
    void GetElement();
    void InputManager();
    void ActivateElectrons();
    void CheckDrops();
    engine::Step CorrectandNext();

    static void declare(engine::TypeBuilder<c_94_Manager>& t);

  private:
    std::array<c_94_Orbit*, 4> rings() const;
    void setRingMaterial(const std::shared_ptr<engine::Material>& m, bool ownShade);
    bool pointerWorld(engine::Vector3& out) const;
    void pickUp();
    void hold();
    void release();
    engine::Ref<engine::GameObject> grabbed_;
};

}  // namespace Class9

void registerAtomShells(engine::Registry& registry);
