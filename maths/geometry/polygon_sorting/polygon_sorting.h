/*
 * Declares the polygon sorting game and some independent scene helpers. sorting owns the round and
 * the list of picked shapes, which the applyforce shapes edit through its singleton. Click_Geo and
 * NUM_Geo form a second pair: one opens a panel and blocks further taps, the other closes it and
 * lifts the block.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class6 {

// sorting::order uses the same numbers for the kind it asks for.
enum class type { polygon = 0, nonpolygon = 1 };

// The sorting game: half polygons, half not, drifting; select the asked kind and check.
class sorting : public Singleton<sorting> {
  public:
    // This pool and the next each need 4 shapes to be sure of a start, since Spawn draws 3 or 4 of
    // each kind.
    std::vector<engine::Ref<engine::GameObject>> _polygon;
    std::vector<engine::Ref<engine::GameObject>> _nonpolygon;
    engine::Ref<engine::Text> qusetionText;
    std::string _polygonstring;
    std::string _nonpolygonalstring;
    // The shapes switched on for this game; Spawn adds to this list and the next in pairs.
    std::vector<engine::Ref<engine::GameObject>> activepolygon;
    std::vector<engine::Ref<engine::GameObject>> activenonpolygon;
    // The student's current picks, without duplicates, kept by applyforce::onMouseDown.
    std::vector<engine::Ref<engine::GameObject>> checkpolygon;
    // 0 asks for polygons, 1 for the others. Spawn draws it, so a value set beforehand is lost.
    int order = 0;
    engine::Ref<engine::GameObject> winpanel;
    engine::Ref<engine::GameObject> loosepanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    bool tutorialstop = false;
    bool tracking = false;
    // True starts the game without waiting for a tracked target.
    bool isNormal = false;

    void awake() override;
    void start() override;
    // The gate is a plain member, not a component, so enabling and disabling have to be passed on
    // to it.
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool found) { tracking = found; }
    void Spawn();
    // `count` different integers of min..max-1 in the order drawn; fewer when the range is short.
    static std::vector<int> GetRandomList(int min, int max, int count);
    void checkresult();
    void HidePanel();
    void winLoosePanelClick();
    bool spawned() const { return spawned_; }

    static void declare(engine::TypeBuilder<sorting>& t);

  private:
    engine::Step waitThenSpawn();
    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
    kit::TrackingGate gate_;
    // Set by the first Spawn, even one that then refuses to start.
    bool spawned_ = false;
};

// A shape of the sorting game: pushed about every second, selected by a press.
class applyforce : public engine::Behaviour {
  public:
    float length = 0.f;
    engine::Vector3 initpos;
    float speed = 2.f;
    Class6::type Type = Class6::type::polygon;
    // True while this shape is in sorting::checkpolygon.
    bool isclicked = false;
    engine::Color initColor;

    void start() override;
    void addingforce();
    // Each new contact adds a push on top of the timed ones.
    void onCollisionEnter(engine::Collision&) override { addingforce(); }
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<applyforce>& t);

  private:
    void paint(const engine::Color& colour);
};

// Copies of one model laid out in rows between two corners.
class tableforce : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> _polygon;
    std::vector<engine::Ref<engine::GameObject>> _nonpolygon;
    // Makepoints appends here and does not clear earlier points.
    std::vector<engine::Vector3> _spawnpoints;
    engine::Ref<engine::GameObject> initpos;
    engine::Ref<engine::GameObject> finalpos;
    int count = 0;
    int noofrows = 0;
    int noofcolumn = 0;
    engine::Ref<engine::GameObject> character;
    float spawnpointx = 0.f;
    float spawnpointy = 0.f;

    void start() override { Makepoints(); }
    void Makepoints();

    static void declare(engine::TypeBuilder<tableforce>& t);
};

// Opens the information panel of the object a tap lands on, one at a time.
class Click_Geo : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> newhit;
    // True from the tap that opens a panel until NUM_Geo::Simple closes it.
    bool block = false;
    static inline engine::InstanceSlot<Click_Geo, engine::InstancePolicy::FirstLive> Instance;

    void awake() override { Instance.offer(this); }
    void update() override;

    static void declare(engine::TypeBuilder<Click_Geo>& t);
};

// Marks an object as tappable for Click_Geo and holds the panel it opens.
class NUM_Geo : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;

    void Simple();

    static void declare(engine::TypeBuilder<NUM_Geo>& t);
};

// Grows while the pointer rests on it.
class Touch_Geo : public engine::Behaviour {
  public:
    // True while the object is at its normal size and may grow; false once grown.
    bool zoom = true;

    void start() override { zoom = true; }
    void onMouseOver() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<Touch_Geo>& t);
};

// Has no fields or ops of its own, so declare has nothing to list.
class geometrylearn : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<geometrylearn>&) {}
};

}  // namespace Class6
