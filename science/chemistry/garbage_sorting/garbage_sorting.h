#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "kit/round/round_counter.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// Garbage in, garbage out (grade 6): one piece at a time dragged into the bin for its kind, and
// the learn scene's taps.

namespace Class6::GarbageInAndOut {

enum class GarbageType { BioDegradabe = 0, NonBioDegradabe = 1 };

// A piece of garbage or a bin: its kind and name, and a bin's lid animator.
class Container : public engine::Behaviour {
  public:
    GarbageType ID = GarbageType::BioDegradabe;
    std::string name;
    engine::Ref<engine::Animator> animators;

    void awake() override;

    static void declare(engine::TypeBuilder<Container>& t);
};

class GarbageInOut : public Class6::Singleton<GarbageInOut> {
  public:
    // A game over at this score or below is a lost game; above it, a won one.
    static constexpr int kLosingScore = 14;
    static constexpr const char* kLifeGlyph = "\xE2\x96\x88 ";  // a full block and a blank

    std::vector<engine::Ref<engine::GameObject>> garbage;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Text> objectNameText;
    engine::Ref<engine::GameObject> TutorialPanel;
    std::vector<engine::Ref<engine::GameObject>> dustbins;
    int initHealth = 4;
    float maxHight = 0.f;
    float maxRayHight = 0.f;
    int _Life = 0;
    int _Score = 0;

    // The properties `life` and `score` (Object::life() is taken).
    int getLife() const { return _Life; }
    void setLife(int v);
    int getScore() const { return _Score; }
    void setScore(int v);

    void start() override;
    void Restart();
    void GameOver();
    void InstantiateObject();

    static void declare(engine::TypeBuilder<GarbageInOut>& t);

  private:
    kit::RoundCounter lives_;
    kit::GameRound<Class6::Analytics> round_;
};

// Drags a piece at constant height, opening the lid of the bin below it; on release the bin
// judges it.
class Dragger : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Vector3 initPos;
    engine::Quaternion initrot;
    engine::Ref<Container> curruntDustBin;
    engine::Ref<Container> thisObject;

    void awake() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<Dragger>& t);

  private:
    kit::DragAtDepth drag_;
};

// The learn scene: a tapped piece shows the bin of its kind and what that kind means.
class Learn_GarbageInOut : public engine::Behaviour {
  public:
    static constexpr const char* kNonBiodegradable =
        "A substance or chemical that is non-biodegradable cannot be broken down by bacteria and turned back "
        "into "
        "a harmless natural state, so it stays for a very long time and may damage the environment.";
    static constexpr const char* kBiodegradable =
        "Biodegradable waste includes organic matter such as peels, leaves and paper, which micro-organisms "
        "and "
        "other living things break down into carbon dioxide, water, methane or simple organic molecules by "
        "composting or by aerobic or anaerobic digestion.";

    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<engine::GameObject>> dustbin;
    GarbageType temp = GarbageType::BioDegradabe;

    void update() override;

    static void declare(engine::TypeBuilder<Learn_GarbageInOut>& t);
};

// Plays a lid state unless it is already playing.
void playLid(engine::Animator* lid, const char* state);

}  // namespace Class6::GarbageInAndOut

namespace engine {
template <>
struct EnumNames<Class6::GarbageInAndOut::GarbageType> {
    static std::span<const EnumName<Class6::GarbageInAndOut::GarbageType>> names();
};
}  // namespace engine

void registerGarbageSorting(engine::Registry& registry);
