#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace Class9::Sound9th {

enum class Type { Other = 0, Player = 1, Ground = 2, Bullet = 3, Alien = 4, Target = 5 };

// What a shot, blast or alien touched; objects without one count as Other.
class Enums : public engine::Behaviour {
  public:
    Type TypeOfObject = Type::Other;

    static Type of(const engine::Collider& collider);

    static void declare(engine::TypeBuilder<Enums>& t);
};

// The student's ship: slides along its track on the two buttons and fires every 0.3 s.
class PlayerScript : public engine::Behaviour {
  public:
    static constexpr float kFireInterval = 0.3f;

    engine::Ref<engine::Rigidbody> PlayerRB;
    float PlayerSpeed = 5.f;
    float WalkableDistance = 4.f;
    engine::Ref<engine::GameObject> final;
    bool Left = false;
    bool Right = false;
    int Health = 5;
    engine::Ref<engine::GameObject> BlasterRef;
    engine::Ref<engine::GameObject> GunPoint;
    engine::Ref<engine::GameObject> Effects;
    engine::Ref<engine::GameObject> StableParent;
    bool Switch = false;
    float t = 0.f;
    engine::Ref<engine::GameObject> SliderText;

    void fixedUpdate() override;

    void StartLeft() { Left = true; }
    void StartRight() { Right = true; }
    void Stop();
    void Shoot();

    static void declare(engine::TypeBuilder<PlayerScript>& t);
};

// A shot carrying the slider's wavelength at the moment it was fired.
class Bullet : public engine::Behaviour {
  public:
    static constexpr float kLifetime = 2.f;

    float BulletSpeed = 12.f;
    engine::Ref<engine::GameObject> Effects;
    static inline engine::Ref<engine::Slider> WaveLengthSlider;
    static inline engine::Ref<engine::Text> WaveLength;
    float t = 0.f;
    float WavelengthValue = 0.f;
    static inline int Score = 0;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    void Initialize(engine::GameObject* particles) { Effects = particles; }

    static void declare(engine::TypeBuilder<Bullet>& t);

  private:
    bool gone_ = false;
};

// An alien flying at the target point, labelled with the frequency whose wavelength kills it.
class Enemy : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> FinalTarget;
    float Speed = 1.f;
    float DyingWaveLength = 1.f;
    engine::Ref<engine::TextMesh> FrequencyText;
    engine::Ref<engine::Rigidbody> rb;
    int MinWavelength = 1;
    int MaxWavelength = 5;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<Enemy>& t);
};

// Sends aliens from its own point and its children's while the game runs.
class EnemySpawner : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Enemy;
    float TimeBetweenSpawn = 3.f;
    bool Switch = false;
    engine::Ref<engine::GameObject> Stableparent;
    int TotalEnemies = 10;
    std::vector<engine::Ref<engine::GameObject>> Spawnpoints;
    float time = 0.f;
    int enemycount = 0;

    void start() override;
    void update() override;
    void Spawn();

    static void declare(engine::TypeBuilder<EnemySpawner>& t);
};

// The mother ship: marks the ship's place, then drops a sound blast on the mark.
class ShipShootingSystem : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> shootpoint;
    float TimeToShoot = 1.f;
    float TimeBetweenShots = 3.f;
    engine::Ref<engine::GameObject> WarningSprite;
    engine::Ref<engine::GameObject> Blast;
    engine::Ref<engine::GameObject> StableParent;
    engine::Ref<engine::GameObject> Effects;
    float WarningPosition = 0.f;
    float _timebetweenshots = 0.f;

    void start() override;
    void update() override;
    engine::Step PreShoot();
    void ShootBlast(const engine::Vector3& Shootpos, engine::GameObject* Warning);

    static void declare(engine::TypeBuilder<ShipShootingSystem>& t);
};

// A falling blast labelled with its loudness; above 85 dB it costs the ship one health.
class ShipBlast : public engine::Behaviour {
  public:
    static constexpr int kHarmfulAbove = 85;

    engine::Vector3 Targetpos;
    engine::Ref<engine::GameObject> Warning;
    engine::Ref<engine::GameObject> post;
    int RandomAmplitude = 50;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Step Move();

    void Initialize(const engine::Vector3& target, engine::GameObject* warning, engine::GameObject* effect);

    static void declare(engine::TypeBuilder<ShipBlast>& t);

  private:
    void explode();
    bool gone_ = false;
};

// The panels and the score and health lines; the time scale goes back to 1 whenever the scene closes.
class GameUI : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<GameUI, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> Health;

    void awake() override;
    void onDestroy() override;

    void Continue();
    void Retry();
    static void Scoreset(const std::string& s);
    static void Healthset(const std::string& s);
    static void GameWin();
    static void GameOver();

    static void declare(engine::TypeBuilder<GameUI>& t);
};

// Keeps its object facing the main camera.
class Look : public engine::Behaviour {
  public:
    void update() override;

    static void declare(engine::TypeBuilder<Look>&) {}
};

// Keeps its object's forward axis on the ship.
class plplp : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> k;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<plplp>& t);
};

// Logs its object's name when pressed.
class Temp : public engine::Behaviour {
  public:
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<Temp>&) {}
};

}  // namespace Class9::Sound9th

template <>
struct engine::EnumNames<Class9::Sound9th::Type> {
    static std::span<const engine::EnumName<Class9::Sound9th::Type>> names();
};
