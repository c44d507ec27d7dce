#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/text_mesh.h"
#include "kit/round/game_round.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class7 {

// The kinds of pair at a transversal, in the order of the prompts and the partner lists.
enum class PairKind {
    Corresponding = 0,
    AlternateInterior = 1,
    AlternateExterior = 2,
    ConsecutiveInterior = 3
};

// One angle of the figure in the game: it grows under the pointer and answers when pressed.
class AngleID : public engine::Behaviour {
  public:
    engine::Ref<engine::MeshCollider> thisCollider;
    int ScaleFactor = 2;
    engine::Ref<engine::GameObject> thisTransform;
    int SelfID = 0;
    int CorrespondingID = 0;
    int AlternateInteriorID = 0;
    int AlternateExteriorID = 0;
    int ConsecutiveInteriorID = 0;
    std::vector<int> AnglesTypeArray;
    bool isSelected = false;

    void awake() override;
    void onMouseOver() override { ChangeSize(true); }
    void onMouseExit() override;
    void onMouseDown() override;

    void ChangeSize(bool setBig);
    // Whether this angle has a partner of that kind.
    bool CheckIfPossible(int angleTypeChoice) const;

    static void declare(engine::TypeBuilder<AngleID>& t);
};

// The pair game: one angle enlarged, a prompt naming a kind of pair; the student taps the partner.
// The twentieth point posts the win and play goes on; no lives left posts the loss and stops it.
class ChoiceManager : public Singleton<ChoiceManager> {
  public:
    std::vector<engine::Ref<engine::TextMesh>> textArray;
    std::vector<engine::Ref<AngleID>> angleArray;
    engine::Ref<engine::GameObject> LostPanel;
    float LostPanelDuration = 0.f;
    engine::Ref<engine::TextMesh> TextHealth;
    engine::Ref<engine::TextMesh> TextScore;
    int initHealth = 3;
    int Health = 0;
    int Score = 0;
    int PCChoice = 0;
    int AngleTypeChoice = 0;

    void start() override { ResetGame(); }

    void ResetGame();
    void CheckPlayerInput(int ID);
    void ChangeScore(int score);
    void ChangeHealth(int health);
    void ShowLostPanel();
    void ChangeAngle();

    // The enlarged angle of the current question, or null before the first one.
    AngleID* enlarged() const;

    static void declare(engine::TypeBuilder<ChoiceManager>& t);

  private:
    void setColliders(bool on);
    // The kinds with a prompt that some angle can be asked about; the others are reported once.
    std::vector<int> askableKinds();

    kit::GameRound<Analytics> round_;
    // One bit per kind already reported as one no angle can be asked about.
    unsigned reported_ = 0;
    bool asked_ = false;
};

// The kind of pair chosen in the learn mode; -1 for none.
class AngleDecider : public Singleton<AngleDecider> {
  public:
    int DecidedAngle = -1;
    static void declare(engine::TypeBuilder<AngleDecider>& t);
};

// A kind button of the learn mode.
class AngleType : public engine::Behaviour {
  public:
    int AngleID = 0;
    void onMouseDown() override;
    static void declare(engine::TypeBuilder<AngleType>& t);
};

// An angle of the learn figure: under the pointer it and its partner of the chosen kind grow.
class AngleSelected : public engine::Behaviour {
  public:
    int ZoomValue = 2;
    engine::Ref<engine::GameObject> thisTransform;
    engine::Ref<engine::GameObject> Corresponding;
    engine::Ref<engine::GameObject> AlternateInterior;
    engine::Ref<engine::GameObject> AlternateExterior;
    engine::Ref<engine::GameObject> ConsecutiveInterior;
    std::vector<engine::Ref<engine::GameObject>> AngleList;

    void awake() override;
    void onMouseOver() override { zoom(true); }
    void onMouseExit() override { zoom(false); }

    static void declare(engine::TypeBuilder<AngleSelected>& t);

  private:
    void zoom(bool big);
};

// An info panel shown while its object is pressed, hidden when the pointer leaves.
class LearnAngles : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;
    void awake() override;
    void onMouseDown() override;
    void onMouseExit() override;
    static void declare(engine::TypeBuilder<LearnAngles>& t);
};

}  // namespace Class7
