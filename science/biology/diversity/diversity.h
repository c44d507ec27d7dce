#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "kit/typewriter/typewriter.h"
#include "play/results/analytics.h"

// Diversity in living organisms (grade 9): species dragged from a grid into the cages of their
// groups, judged once every cage is full, with a second try after a first wrong judgement.

namespace Class9::AnimalKingdom {

using dialogbox = Class9::ModelofAtom::dialogbox;

// The game's typewriter: boxes typed in turn, in AR mode only while the target is tracked. Its
// end tells the game's UI through the UI's signals.
class c_textanim : public engine::Behaviour {
  public:
    std::vector<dialogbox> dialogList;
    std::optional<dialogbox> dialogReview;
    // Plain 3D mode: typing does not wait for tracking.
    static inline bool isNormal = false;
    // The image target is tracked now; kept by the game's UI each frame.
    static inline bool tracking = false;

    engine::Step reviewtext();

    static void declare(engine::TypeBuilder<c_textanim>& t);
};

}  // namespace Class9::AnimalKingdom

namespace Class9 {

// A cage: one group of organisms with one slot for the species that belongs to it.
class c_97_familyScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> thisSpecies;
    engine::Ref<engine::GameObject> placedSpecies;
    engine::Ref<engine::TextMesh> thisname;
    engine::Vector3 speciesStartPos;
    bool isPlaced = false;
    engine::Ref<engine::Renderer> cageMeshRenderer;
    engine::Vector3 spawnedPosition;

    void awake() override;

    static void declare(engine::TypeBuilder<c_97_familyScript>& t);
};

// The game: the species' copies in a grid, dragged into the cages, the judge and the hints.
class c_97_gameManager : public engine::Behaviour {
  public:
    static constexpr float kColumnStep = 2.5f;
    static constexpr float kRowStep = 2.25f;
    static constexpr float kTakeDistance = 0.75f;
    static constexpr int kHints = 3;
    static constexpr float kHintSeconds = 4.f;

    std::vector<engine::Ref<c_97_familyScript>> familyList;
    int hintCount = 0;
    bool isHint = false;
    std::shared_ptr<engine::Material> blinkMaterial;
    std::shared_ptr<engine::Material> normalMaterial;
    static inline int wrongCount = 0;
    engine::Vector3 startPos{-10.22f, 5.f, 0.f};
    engine::RaycastHit hit;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 hitInitPos;
    bool isDrag = false;

    void start() override;
    void update() override;

    void CreateSpecies();
    void InputManager();
    void CheckDrop(engine::GameObject* drop);
    void CheckFinal();
    void f_Hint(engine::Text* text);
    void f_Retry();
    engine::Step ShowHint();

    static void declare(engine::TypeBuilder<c_97_gameManager>& t);

  private:
    // The live cages in order; an unset entry is reported once and skipped.
    std::vector<c_97_familyScript*> cages();
    bool anyCageFree();
    kit::DragAtDepth drag_;
    engine::Ref<engine::GameObject> dragged_;
    bool reportedGap_ = false;
};

// The game's screens: the story, the game, the wrong and win messages and the game-over panel.
class c_97_UIManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<engine::GameObject> storyPanel;
    engine::Ref<engine::GameObject> wrongPanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> winPanel;
    static inline bool isStoryDone = false;
    static inline bool isWrong = false;
    static inline bool isWin = false;
    bool gameWinFlag = false;
    engine::Ref<AnimalKingdom::c_textanim> storyAnim;
    engine::Ref<AnimalKingdom::c_textanim> wrongAnim;
    engine::Ref<AnimalKingdom::c_textanim> winAnim;
    bool isNormal = false;
    bool trackFlag = false;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag);

    static void declare(engine::TypeBuilder<c_97_UIManager>& t);

  private:
    engine::Step begin();
    void typeOn(const engine::Ref<AnimalKingdom::c_textanim>& anim);
    void finish(const std::string& text, bool won);
    static engine::Ref<AnimalKingdom::c_textanim> typewriterOn(const engine::Ref<engine::GameObject>& panel);
    // Listens from creation to destruction; catches up with a target found before it listened.
    kit::TrackingGate gate_;
    kit::GameRound<Class9::Analytics> round_;
};

}  // namespace Class9

namespace Class9::PlantKingdom {

// One learn dialog: its lines typed into one label, each revealing its object; then its button.
class c_learnDialog : public engine::Behaviour {
  public:
    static constexpr float kButtonDelay = 0.75f;

    std::vector<std::string> says;
    std::vector<engine::Ref<engine::GameObject>> spawn;
    engine::Ref<engine::Text> _itext;
    engine::Ref<engine::GameObject> _button;
    bool isTitle = false;

    void StartTalking();
    void ResetDialog();
    engine::Step ExecuteDialog();

    static void declare(engine::TypeBuilder<c_learnDialog>& t);

  private:
    engine::StepHandle talking_;
};

}  // namespace Class9::PlantKingdom

namespace Class9 {

// The learn scene: its dialogs one after another.
class c_97_Learn : public engine::Behaviour {
  public:
    std::vector<engine::Ref<PlantKingdom::c_learnDialog>> panels;
    int currentIndex = 0;

    void start() override;
    void Nextpanel();

    static void declare(engine::TypeBuilder<c_97_Learn>& t);
};

}  // namespace Class9
