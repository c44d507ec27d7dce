/*
 * Declares the pooled floating objects, the manager that owns the pool and the counts, the rod
 * that catches, and the modules with their reading panel. Objects, rod and manager point at each
 * other through Ref fields: an object finds the rod by touch, and reaches the manager through the
 * rod to report a catch. Tracking state arrives through a gate in both the object and the manager,
 * each keeping its own trackFlag. Pool size, bounds and speeds are constants or defaults here, and
 * several depend on one another.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

// Water pollution (grade 8): a rod fishes garbage out of the water while fish and sharks chase the
// hook; the learn scene shows the three Rs.

namespace Class8 {

// Declared ahead because objects, rod and manager hold references to one another.
class c_FishingRod;
class c_WaterManager;

// One floating object of the pool: garbage, a fish or a shark.
class c_Object : public engine::Behaviour {
  public:
    static constexpr float kMinSpeed = 0.01f;
    // Speeds are distances per update, not scaled by time: the 23 units from x = -11 to 12 take
    // about 460 updates at 0.05 and 2300 at 0.01.
    static constexpr float kMaxSpeed = 0.05f;
    static constexpr float kRightEdge = 12.f;
    // Must stay above c_WaterManager::kHighY, or objects could be retired right after spawning.
    static constexpr float kOutOfWater = 2.5f;

    float g_Speed = 0.f;
    bool toFollow = false;
    // The rod last touched, not necessarily one that holds this object; emptied on leaving the
    // water.
    engine::Ref<c_FishingRod> g_RodData;
    engine::Ref<engine::GameObject> Target;  // the hook
    bool trackFlag = false;
    // Lets the object move without a tracked target; CreateField() sets it when the manager's own
    // isNormal is set.
    bool isNormal = false;

    void awake() override;
    void start() override { gate_.catchUp(); }
    void onEnable() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    void Movement();
    void GetHooked();
    void TrackFound(bool flag) { trackFlag = flag; }

    // A fish or a shark (by the clone names the field gives them).
    bool isFish() const;

    static void declare(engine::TypeBuilder<c_Object>& t);

  private:
    kit::TrackingGate gate_;
};

class c_WaterManager : public engine::Behaviour {
  public:
    // Also the modulus of the ring search in Reactivate(), so g_ObjectScripts must have this many
    // slots.
    static constexpr int kPool = 15;
    static constexpr float kSpawnX = -11.f;
    static constexpr float kLowY = -4.f;
    static constexpr float kHighY = 1.75f;
    static constexpr float kSpawnEvery = 3.f;
    static constexpr int kStartLives = 3;
    static constexpr int kWinningScore = 10;

    engine::Ref<engine::GameObject> objectTemplate;
    std::vector<engine::Ref<engine::GameObject>> g_ModelList;
    // Sized from the start, so Reactivate() finds empty slots to skip even if CreateField() gives
    // up early.
    std::vector<engine::Ref<c_Object>> g_ObjectScripts = std::vector<engine::Ref<c_Object>>(kPool);
    engine::Vector3 spawnPoint;
    // The slot where the next search for a sleeping object begins, from 0 to kPool - 1.
    int index = 0;
    engine::Ref<engine::Text> g_ScoreText;
    engine::Ref<engine::Text> g_LivesText;
    engine::Ref<engine::Text> g_gameOverText;
    engine::Ref<engine::Button> g_PlayAgainButton;
    int score = 0;
    int lives = kStartLives;
    // Time of the latest wake; added to g_TimeInterval it gives the moment after which the next is
    // due.
    float g_StartTime = 0.f;
    float g_TimeInterval = 0.f;
    bool isNormal = false;
    bool trackFlag = false;
    engine::Ref<engine::GameObject> tutorialPanel;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void UpdateLives(int n);
    void UpdateScore(int n);
    void CreateField();
    void Reactivate();
    void ResetLevel();
    void hideTutorial();
    void TrackFound(bool flag) { trackFlag = flag; }

    static void declare(engine::TypeBuilder<c_WaterManager>& t);

  private:
    engine::Vector3 drawSpawnPoint();
    void refreshTexts();
    void showGameOver();
    engine::GameObject* gameOverPanel() const;

    kit::TrackingGate gate_;
    kit::VerdictRounds<Analytics> rounds_;
    // The verdict last logged, empty while a game has none; it keeps the per-frame game-over
    // display from logging repeatedly.
    std::string shownVerdict_;
};

// The rod moves along the surface, its hook up and down; a catch is reeled in by itself.
class c_FishingRod : public engine::Behaviour {
  public:
    static constexpr float kHookFloor = -3.7f;
    static constexpr float kLeftBound = -9.75f;
    static constexpr float kRightBound = 9.5f;
    static constexpr float kLineWidth = 0.05f;

    engine::Ref<engine::LineRenderer> g_line;
    engine::Ref<engine::GameObject> g_start;
    engine::Ref<engine::GameObject> g_end;
    engine::Ref<engine::GameObject> g_Hook;
    // Distance per update, used for manual movement and for reeling in alike.
    float g_hookSpeed = 0.25f;
    float g_rodSpeed = 0.125f;
    // Set together with isHooked by the object that is caught, and cleared together with it when
    // the hook reaches the top.
    engine::Ref<c_Object> g_hookedObject;
    engine::Ref<c_WaterManager> watersript;
    bool isHooked = false;
    bool g_right = false;
    bool g_left = false;
    bool g_down = false;
    bool g_up = false;

    void start() override;
    void update() override;

    void SetFlags(int n);
    void ReelIn();

    static void declare(engine::TypeBuilder<c_FishingRod>& t);

  private:
    float top() const;
};

enum class R3module : int32_t { recycle = 0, reuse = 1, reduce = 2 };

// A module of the learn scene: enlarged while hovered, its text shown when tapped.
class c_Module : public engine::Behaviour {
  public:
    static constexpr float kHoverGrowth = 0.2f;

    R3module thisName = R3module::recycle;
    // Filled by SetString() at start, tabs included; the panel converts them when showing it.
    std::string moduleText;
    bool isZoomed = false;

    void start() override { SetString(); }
    void onMouseOver() override;
    void onMouseExit() override;

    void SetString();

    static void declare(engine::TypeBuilder<c_Module>& t);
};

class c_LearnManager1 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> g_InfoPanel;
    engine::Ref<engine::Text> g_infoText;
    engine::Ref<engine::Button> g_CloseButton;
    // Doubles as the open state of the panel: while it is set, taps on modules are ignored.
    engine::Ref<c_Module> selectedModule;

    void start() override;
    void update() override;

    void ClosePanel();

    static void declare(engine::TypeBuilder<c_LearnManager1>& t);
};

}  // namespace Class8

namespace engine {
// Ties the enum's values to their text names for the engine; a new value needs an entry in names()
// and a case in SetString().
template <>
struct EnumNames<Class8::R3module> {
    static std::span<const EnumName<Class8::R3module>> names();
};
}  // namespace engine

void registerWaterPollution(engine::Registry& registry);
