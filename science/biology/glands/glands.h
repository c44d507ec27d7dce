#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

// Endocrine glands (grade 8): five glands dragged onto the holders whose function text describes
// them, judged by Submit; a learn scene whose body model opens a text about the gland tapped.

namespace Class8 {

enum class e_Glands { pituitary = 0, thyroid = 1, testes = 2, ovary = 3, pancreas = 4, adrenal = 5 };

// A draggable gland: its type and the texts that describe it.
class c_gland : public engine::Behaviour {
  public:
    e_Glands _thisGland = e_Glands::pituitary;
    std::vector<std::string> glandFunctions;
    engine::Vector3 initPos;

    e_Glands glandName() const { return _thisGland; }
    void glandName(e_Glands type);
    void SetFunctions();

    // The texts of a type, in their order; none for a value outside the enumeration.
    static std::span<const char* const> functionsOf(e_Glands type);
    // "pituitary" .. "adrenal"; empty outside the enumeration.
    static std::string nameOf(e_Glands type);

    static void declare(engine::TypeBuilder<c_gland>& t);
};

// What a holder received: once filled it keeps its gland for good.
struct holder {
    bool droppedFlag = false;
    engine::Ref<c_gland> droppedGland;
    engine::Vector3 droppedPos;
};

class c_810_Manager : public engine::Behaviour {
  public:
    static constexpr int kGlands = 5;
    static constexpr int kTypes = 6;
    static constexpr float kSpacing = 2.5f;
    static constexpr int kShufflePasses = 10;

    std::vector<engine::Ref<engine::GameObject>> glandModels;
    engine::Ref<engine::GameObject> glandTemplate;
    std::array<engine::Ref<engine::TextMesh>, kGlands> functionList;
    std::vector<engine::Ref<c_gland>> glandList;
    // The holders on the body picture: an area of the position ± half the local scale in x and y.
    std::array<engine::Ref<engine::GameObject>, kGlands> holderArray;
    engine::Vector3 startPos;
    bool clicked = false;
    engine::Ref<engine::GameObject> YouWonPanel;
    engine::Ref<engine::GameObject> YouLoosePanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    std::array<holder, kGlands> holdersArray;

    void start() override;
    void update() override;

    void hideTutorial();
    void f_Submit();
    void f_Replay();

    // The model's place in the list of models; -1 for a value outside the enumeration.
    static int modelIndex(int glandType);
    // Whether a holder's area holds the point's x and y, borders included.
    static bool inArea(const engine::Transform& area, const engine::Vector3& p);

    static void declare(engine::TypeBuilder<c_810_Manager>& t);

  private:
    void CreateGlands();
    engine::GameObject* GetModel(int glandType);
    void Drop(c_gland* droppedGland);

    kit::DragAtDepth drag_;
    engine::Ref<engine::GameObject> dragged_;
    kit::GameRound<Analytics> round_;
};

namespace Adolescence {

// The learn scene: a tap on a gland of the body model opens the panel with its text.
class c_810_LearnManager : public engine::Behaviour {
  public:
    static constexpr float kReach = 100.f;

    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoText;
    engine::Ray ray;
    engine::RaycastHit hit;

    void start() override;
    void update() override;

    void f_CloseInfo();
    void SetText(const std::string& name);

    // The text for an object's name; null for a name it does not know.
    static const char* textFor(const std::string& name);

    static void declare(engine::TypeBuilder<c_810_LearnManager>& t);
};

}  // namespace Adolescence

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::e_Glands> {
    static std::span<const EnumName<Class8::e_Glands>> names();
};
}  // namespace engine
