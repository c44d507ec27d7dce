#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/text_panels/text_panels.h"

// Synthetic fibres and plastics (grade 8): items dragged onto the place of their material and a
// board check; the information objects on the kit's learn panel.

namespace Class8 {

enum class Fibre : int32_t { Nylon = 0, Polythene = 1, Jute = 2, Cotton = 3, PVC = 4 };

// An item's material, or the material a place takes, and on a place the item that snapped last.
class HolderEnums : public engine::Behaviour {
  public:
    Fibre TypeOfFibre = Fibre::Nylon;
    engine::Ref<engine::GameObject> holder;
    static void declare(engine::TypeBuilder<HolderEnums>& t);
};

class MatchMaker : public engine::Behaviour {
  public:
    static constexpr float kSearch = 5.f;  // only places nearer than this count
    static constexpr float kGrow = 0.2f;   // the scale added while held

    std::vector<engine::Ref<engine::GameObject>> FibrePlaces;
    engine::Vector3 offset;
    engine::Vector3 pos;
    engine::Vector3 initpos;
    engine::Vector3 initscale;
    engine::Ref<engine::GameObject> Place;
    float Temp = kSearch;
    float sensetivity = 0.f;
    bool CorrectSnap = false;
    engine::Ref<engine::GameObject> SideName;
    engine::Ref<engine::GameObject> DownName;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void SnapFunction();
    void Checksnap(engine::GameObject* temp);

    static void declare(engine::TypeBuilder<MatchMaker>& t);

  private:
    kit::DragAtDepth drag_;
};

// The board: every item on a place of its own material wins.
class CheckCorrect : public engine::Behaviour {
  public:
    static constexpr float kVerdictDelay = 0.5f;

    std::vector<engine::Ref<MatchMaker>> AllMatchMakers;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::Renderer> rend;

    void start() override;
    void Continue();
    void Checker();
    void Retry();
    engine::Step WinSequence();
    engine::Step LoseSequence();

    static void declare(engine::TypeBuilder<CheckCorrect>& t);
};

class PanelWork_Fibre;
class Learn_Fibre : public kit::text_panels::LearnBody<Learn_Fibre, PanelWork_Fibre> {};
class PanelWork_Fibre
    : public kit::text_panels::PanelBody<PanelWork_Fibre, Learn_Fibre, kit::text_panels::OwnInstance> {};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::Fibre> {
    static std::span<const EnumName<Class8::Fibre>> names();
};
}  // namespace engine

void registerFibreMatching(engine::Registry& registry);
