#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

// Metals and non-metals (grade 8): the products of a reaction are asked, and the student drags its
// reactants out of a row of eight substances onto the reaction table.

namespace Class8 {

class c_Coumpund;

// The substance released last and not yet taken by the manager.
class c_StaticClass {
  public:
    static inline engine::Ref<c_Coumpund> g_DroppedCompound;
};

// One substance on screen, shown as its solid, liquid or gas model labelled with its formula.
class c_Coumpund : public engine::Behaviour {
  public:
    enum class State { Solid, Liquid, Gas, Unknown };

    engine::Ref<engine::GameObject> Solid;
    engine::Ref<engine::GameObject> Liquid;
    engine::Ref<engine::GameObject> Gas;
    std::vector<std::string> reactantName;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    bool animateFlag = false;
    engine::Ref<engine::Animator> g_Animator;
    engine::Ref<engine::ParticleSystem> g_particles;

    const std::string& compundName() const { return _compoundname; }
    void setCompundName(const std::string& name);
    const engine::Vector3& position() const { return _position; }
    void setPosition(const engine::Vector3& at);

    static State stateOf(const std::string& formula);
    void SetModels();
    void Animate();
    void goHome() { transform().setPosition(_position); }

    void awake() override;
    void onEnable() override;
    void update() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<c_Coumpund>& t);

  private:
    std::string _compoundname;
    engine::Vector3 _position;
    kit::DragAtDepth drag_;
};

class c_GameManager : public engine::Behaviour {
  public:
    static constexpr int kSubstances = 20;
    static constexpr int kProducts = 10;
    static constexpr int kSlots = 30;
    static constexpr int kOffers = 8;
    static constexpr float kPourSeconds = 2.25f;
    static constexpr float kResultSeconds = 1.5f;
    static constexpr int kWinAt = 10;
    static constexpr int kHealth = 4;

    engine::Ref<engine::GameObject> compoundTemplate;
    std::array<std::string, kSubstances> compoundArray;
    std::array<std::string, kProducts> productArray;
    std::array<engine::Ref<c_Coumpund>, kSlots> CompoundScripts;
    std::vector<engine::Ref<c_Coumpund>> availableComponents;
    engine::Ref<c_Coumpund> QuestionCompound;
    int questionID = 0;
    engine::Ref<engine::Text> questionText;
    int num = 0;
    engine::Ref<engine::GameObject> ReactionTable;
    engine::Ref<engine::GameObject> DropPoint;
    engine::Ref<engine::Renderer> BeakerRenderer;
    std::vector<engine::Ref<c_Coumpund>> TableCompounds;
    engine::Ref<engine::ParticleSystem> WrongBlast;
    engine::Ref<engine::GameObject> AnswerPanel;
    engine::Ref<engine::Text> resultText;
    bool isCorrect = false;
    engine::Ref<c_Coumpund> ccomponent;
    double g_StartTime = 0.0;
    float g_TimeInterval = 0.f;
    std::vector<engine::Ref<engine::GameObject>> positions;
    bool isAR = false;
    bool trackFlag = false;
    int correctans = 0;
    int wrongans = kHealth;
    engine::Ref<engine::GameObject> scoretxt;
    // Shown with the last result only: the way to a new game.
    engine::Ref<engine::GameObject> playAgainButton;

    c_GameManager();

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag) { trackFlag = flag; }
    void CreateCompound();
    void FindReactants(c_Coumpund& temp);
    void ChooseQuestionAndMaterials();
    void SelectRandom();
    int GetRandom();
    void CheckList();
    void AddTableList();
    void ShowResult();
    void ResetStage();
    std::string GetQuestionText(int n) const;
    // The reactants of a product, in the table's order; empty for anything else.
    static std::vector<std::string> reactantsOf(const std::string& product);
    // A new game, through the chapter's switcher.
    void PlayAgain();

    // The substance object named `formula`, or null.
    c_Coumpund* substance(const std::string& formula) const;
    bool ended() const { return correctans >= kWinAt || wrongans <= 0; }

    static void declare(engine::TypeBuilder<c_GameManager>& t);

  private:
    engine::Step setUp();
    void hideAll();
    engine::Text* scoreText() const;

    kit::TrackingGate gate_;
    kit::VerdictRounds<Analytics> rounds_;
};

}  // namespace Class8

void registerMetalReactions(engine::Registry& registry);
