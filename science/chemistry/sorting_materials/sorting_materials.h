#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// The odd-one-out game of sorting materials, and the taps of the sorting and separation learn
// scenes (grade 6).

namespace Class6 {

// The label of one object template: its group of materials and its name.
class ContainerSorting : public engine::Behaviour {
  public:
    std::string type;
    std::string name;
    engine::Ref<engine::TextMesh> text;

    static void declare(engine::TypeBuilder<ContainerSorting>& t);
};

// Rows of five objects on the target, four of one group and one of another; the odd one dropped
// in the dustbin scores, another costs a life.
class Handler : public Singleton<Handler> {
  public:
    static constexpr int kGroups = 5;
    static constexpr int kRow = 4;  // main objects of a row; the odd one makes five
    static constexpr float kSpacing = 7.f;
    static constexpr float kPanelDelay = 0.5f;

    engine::Ref<engine::GameObject> objectPosition;  // its transform
    engine::Ref<engine::GameObject> GameFinish;
    engine::Ref<engine::GameObject> GameComplete;
    std::vector<engine::Ref<engine::GameObject>> Type1, Type2, Type3, Type4, Type5;
    std::vector<engine::Ref<engine::GameObject>> ObjectList;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> tutorialPanel;
    int score = 0;
    int health = 0;
    bool trackerFound = false;
    int count = 0;
    int nextScore = 10;

    void start() override;

    void hideTutorial();
    void Restart();
    void Checkgroups(std::string name);
    void isFound(bool b) { trackerFound = b; }
    void SpawnObjects();
    void ResetGame();
    void Complete();
    void Failed();

    // The group whose object is the odd one in a row of main group `g` (0 to 4 for Type1 to Type5).
    static int oddGroupOf(int g);

    static void declare(engine::TypeBuilder<Handler>& t);

  private:
    const std::vector<engine::Ref<engine::GameObject>>& group(int g) const;
    // A copy of one of the first five templates of group `g` at `at`, labelled; null when the group
    // has none.
    engine::GameObject* spawnFrom(int g, const engine::Vector3& at);
    void showCounts();

    kit::TrackingGate gate_;
    // Each score target reached is a won game, a life count run out a lost one; the poster keeps the
    // first verdict of the scene.
    kit::VerdictRounds<Analytics> rounds_;
};

// Drags an object at constant height; on release the ray below decides: the dustbin judges it,
// anything else sends it home.
class selectbox : public engine::Behaviour {
  public:
    static constexpr float kLift = 5.f;

    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Quaternion initrot;
    engine::Vector3 initpos;
    engine::Ref<engine::Collider> col;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<selectbox>& t);

  private:
    kit::DragAtDepth drag_;
};

// The sorting learn scene's button: the pumpkin animation and its line.
class SortingLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::Text> text;

    void check();

    static void declare(engine::TypeBuilder<SortingLearn>& t);
};

// The separation learn scene: a tapped mixture names its separation process.
class SeprationLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ResultPanel;  // its transform

    void update() override;

    static void declare(engine::TypeBuilder<SeprationLearn>& t);
};

}  // namespace Class6

void registerSortingMaterials(engine::Registry& registry);
