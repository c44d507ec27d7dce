#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace Class9::Parallel {

// The kind of a scene object.
enum class Type { Collectible, Base, Player, Etc };

// Marks what an object is, so that coins know the player.
class Enums : public engine::Behaviour {
  public:
    Type ObjectType = Type::Etc;
    static void declare(engine::TypeBuilder<Enums>& t);
};

// A coin: collected by the player on its way, when the height read-out is `value`.
class Collectible : public engine::Behaviour {
  public:
    int value = 0;
    void onTriggerStay(engine::Collider& other) override;
    static void declare(engine::TypeBuilder<Collectible>& t);
};

// The coins and their prompts.
class Spawner : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Spawner, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<Class9::Parallel::Collectible> temp;
    std::vector<engine::Ref<engine::GameObject>> SpawnPoints;
    // N of each usable spawn point, in list order.
    std::vector<float> CorrespondingArea;
    engine::Ref<engine::GameObject> Collectible;
    engine::Ref<engine::TextMesh> QuestionToSpawn;
    int RandomNumber = 0;

    void awake() override;
    void start() override;
    void Routine();
    // The spawn points whose names are whole numbers, in list order.
    const std::vector<engine::Ref<engine::GameObject>>& usablePoints() const { return usable_; }

    static void declare(engine::TypeBuilder<Spawner>& t);

  private:
    std::vector<engine::Ref<engine::GameObject>> usable_;
};

// The prompt for a coin of height `n`.
std::string coinPrompt(float n);

// The height slider and the figure.
class Parallelogram : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Parallelogram, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::Slider> Height;
    std::vector<engine::Ref<engine::GameObject>> Sides;
    engine::Ref<engine::Text> SliderText;
    engine::Ref<engine::GameObject> SideLine;
    engine::Ref<engine::GameObject> toSideLine;

    void awake() override;
    void update() override;
    // The height read-out: the slider's maximum minus its value.
    float height() const;

    static void declare(engine::TypeBuilder<Parallelogram>& t);
};

// The player: a grab moves it to the coin.
class Player : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Player, engine::InstancePolicy::FirstLive> Instance;
    static inline bool grabbed = false;
    bool pressed = false;

    void awake() override;
    void start() override;
    void Grab();
    engine::Step Grabbing();

    static void declare(engine::TypeBuilder<Player>& t);
};

}  // namespace Class9::Parallel

namespace engine {
template <>
struct EnumNames<Class9::Parallel::Type> {
    static std::span<const EnumName<Class9::Parallel::Type>> names();
};
}  // namespace engine
