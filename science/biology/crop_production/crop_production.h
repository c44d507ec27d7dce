#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// Crop production (grade 8): one field taken through its steps by one button each; irrigation,
// weeding and fertilising each make every plant grow, and the harvest judges the crop.

namespace Class8 {

// The progress of the game. Static, so it outlives a reload: the UI resets it at each scene start.
class CropsAbouts : public engine::Behaviour {
  public:
    static inline bool Ploughed = false;
    static inline bool Fertilized = false;
    static inline bool Sown = false;
    static inline bool Irrigated = false;
    static inline bool Weeded = false;
    static inline bool Harvested = false;
    static inline bool Threshed = false;

    static void reset();
    static void declare(engine::TypeBuilder<CropsAbouts>& t);
};

// The field and what grows on it.
class CropFarm : public Class8::Singleton<CropFarm> {
  public:
    static constexpr int kRows = 8;
    static constexpr int kPatchesPerRow = 10;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kJitter = 0.03f;
    static constexpr float kHarvestDelay = 1.f;

    engine::Ref<engine::GameObject> PloughedGround;  // templates
    engine::Ref<engine::GameObject> Plant;
    engine::Ref<engine::GameObject> WeedMan;
    engine::Ref<engine::GameObject> Weeder;
    engine::Ref<engine::GameObject> StartPoint;  // its transform
    float Gap = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> PloughedSpots;
    std::vector<engine::Ref<engine::GameObject>> SowedPlants;
    engine::Event<> Sprinkling;

    void awake() override;

    engine::Step Ploughing();
    engine::Step Sowing();
    engine::Step Harvester();
    void Irrigating();
    void Weeding();
    void Fertilizing();

    static void declare(engine::TypeBuilder<CropFarm>& t);

  private:
    engine::GameObject* make(const engine::Ref<engine::GameObject>& templ, const engine::Vector3& at,
                             const char* what);
};

// The step buttons and the rules of the game.
class CropProductionUI : public Class8::Singleton<CropProductionUI> {
  public:
    static constexpr float kMessageSeconds = 1.f;
    static constexpr float kWinDelay = 3.f;
    static constexpr float kLoseDelay = 1.f;
    static constexpr float kWeedWait = 3.f;

    engine::Ref<engine::GameObject> OptionPanel, InfoPanel, LosePanel, WinPanel, StartPanel;
    engine::Ref<engine::Text> Info;
    engine::Ref<engine::Button> Plough, Sow, Harvest, Irrigate, Weeding, Fertilizer;
    engine::Ref<CropFarm> _CropFarm;
    engine::Color DisabledColor = engine::Color(0.6f, 0.6f, 0.6f, 1.f);
    engine::Event<> Grow;

    void awake() override;

    void Continue();
    void OptionOnOff();
    void Ploughing();
    void Sowing();
    void Irrigation();
    void weeding();
    void Fertilizing();
    void Harvesting();
    void Retry();
    void Win();
    void UnderGrown();
    void Lose();
    void NoWeed();
    engine::Step WeedWait();
    engine::Step InfoFunction(std::string Information);
    engine::Step WinSequence();
    engine::Step LoseSequence();

    // Every plant grows: called by the sprinklers, the weeding machine and the worker.
    static void EventCaller();

    static void declare(engine::TypeBuilder<CropProductionUI>& t);

  private:
    void show(const std::string& message);
    void switchOff(const engine::Ref<engine::Button>& button);
    CropFarm* farm();
    kit::VerdictRounds<Analytics> rounds_;
};

class PlantGrow : public engine::Behaviour {
  public:
    static constexpr int kGrowthSteps = 100;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kLeast = 0.7f;
    static constexpr float kMost = 1.f;

    float GrowthFactor = 1.f;

    void start() override;
    void GrowSupport();
    engine::Step Grower();

    static void declare(engine::TypeBuilder<PlantGrow>& t);
};

class Rotattattata;

// A sprinkler post: rises out of the ground, sprays, sinks back.
class Sprinkler : public engine::Behaviour {
  public:
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kStep = 0.01f;
    static constexpr float kTop = 0.75f;
    static constexpr float kBottom = -0.5f;
    static constexpr float kSpraySeconds = 5.f;

    engine::Ref<Rotattattata> ThisSprinkler;

    void start() override;
    void SprinkleFunc();
    engine::Step Rise();

    static void declare(engine::TypeBuilder<Sprinkler>& t);

  private:
    void setHeight(float y);
};

// A sprinkler's head: swings to and fro while it sprays, one jet each second in turn.
class Rotattattata : public engine::Behaviour {
  public:
    static constexpr int kJets = 3;

    float RotationSpeed = 2.f;
    float t = 0.f;
    bool a = false;
    std::vector<engine::Ref<engine::ParticleSystem>> Water;
    float WaterTime = 0.f;
    int i = 0;
    bool Dec = false;

    void update() override;

    static void declare(engine::TypeBuilder<Rotattattata>& t);
};

// The fertilising worker: sweeps the field in x, steps forward in z, until it passes the far end.
class Weeding : public engine::Behaviour {
  public:
    static constexpr float kStep = 0.01f;

    float RangeForward = 4.f;
    float Range = 2.f;
    float Forward = 0.5f;
    float Speed = 5.f;
    bool ab = false;
    float z = 0.f;

    void fixedUpdate() override { PathMaking(); }
    void PathMaking();

    static void declare(engine::TypeBuilder<Weeding>& t);
};

// The weeding machine's end: its own animation carries it forward.
class Domeej : public engine::Behaviour {
  public:
    float ForwardRange = 4.f;

    void update() override;

    static void declare(engine::TypeBuilder<Domeej>& t);
};

}  // namespace Class8
