#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/round/verdict_rounds.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "science/physics/common/level_flow.h"

namespace circuit {

enum class typeofobj { Metal = 0, NonMetal = 1, Battery = 2 };

// A board socket.
template <class Self>
class HolderBase : public engine::Behaviour {
  public:
    bool issnaped = false;
    engine::Ref<engine::GameObject> objholder;

    // Forgets the piece once it no longer lies exactly on this socket.
    void checkobj();

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
};

// A loose piece dragged onto the board's sockets. `G` names the grade's socket, double tap and
// piece types.
template <class Self, class G>
class PieceBase : public engine::Behaviour {
  public:
    // The first piece of the scene: the check reads its socket list.
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> Instance;

    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Ref<engine::GameObject> gamo;
    engine::Quaternion initrot = engine::Quaternion::identity();
    typeofobj _type = typeofobj::Metal;
    engine::Ref<engine::GameObject> SwitchTerminalPanel;
    std::vector<engine::Ref<engine::GameObject>> pointcontain1;
    engine::Ref<engine::Collider> col;
    engine::Vector3 initpos;

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    engine::Step Wait();

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
};

// Double tap on the battery switches its terminals.
template <class Self, class G>
class DoubleTapBase : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> onhit;
    engine::Ref<engine::Animator> Anim;
    bool okay = false;
    // The battery's terminals are switched.
    bool terminal = false;
    float t = 1.f;

    void awake() override;
    void update() override;

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
};

// The board's switch; closing it runs the circuit check.
template <class Self, class G>
class SwitchBase : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> Instance;

    engine::Ref<engine::GameObject> switchon;
    engine::Ref<engine::GameObject> switchoff;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Kon;
    engine::Ref<engine::GameObject> Lon;

    void awake() override;
    void update() override;
    void SwitchON();
    void SwitchOFF();

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
};

// The circuit check. `G` gives the grade's differences (registration, posts, unlocking, clock).
template <class Self, class G>
class TypeBase : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, G::typeRegistration> Instance;

    std::vector<engine::Ref<engine::GameObject>> endlist;
    bool Completebattery = false;
    // Pieces found that are not batteries.
    int BatteryCount = 0;
    int InsulatorCount = 0;
    int Sockets = 0;
    engine::Ref<engine::GameObject> Light;
    bool AllOkay = true;
    engine::Ref<engine::GameObject> RemoveInsulatorsPanel;
    engine::Ref<engine::GameObject> InsertBatteryPanel;
    engine::Ref<engine::GameObject> EmptySlot;
    engine::Ref<engine::GameObject> WinPanel;
    float t = 1.f;

    void awake() override;
    void start() override;
    void update() override;
    void point();
    engine::Step OffSequence();
    engine::Step OnSequence();
    // The switch opened: no current flows, and a verdict still to come is void.
    void circuitOpened();

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
    // Each check of the board is a verdict.
    kit::VerdictRounds<typename G::Poster> rounds_;

  private:
    bool socketsWarned_ = false;
    // Counts the checks and openings, so a verdict belongs to the last check only.
    int closings_ = 0;
};

}  // namespace circuit

namespace Class6 {
using typeofobj = circuit::typeofobj;
class holder1;
class selectbox1;
class DoubleTap;
class SwitchandTerminal;
class Type;
}  // namespace Class6

namespace Class7 {
using typeofobj = circuit::typeofobj;
class holder_ES;
class selectbox_ES;
class DoubleTap;
class SwitchandTerminal;
class Type;
}  // namespace Class7

namespace circuit {

struct Grade6 {
    using Holder = Class6::holder1;
    using Piece = Class6::selectbox1;
    using Tap = Class6::DoubleTap;
    using Switch = Class6::SwitchandTerminal;
    using Check = Class6::Type;
    using Poster = Class6::Analytics;
    static constexpr engine::InstancePolicy typeRegistration = engine::InstancePolicy::FirstLive;
};

struct Grade7 {
    using Holder = Class7::holder_ES;
    using Piece = Class7::selectbox_ES;
    using Tap = Class7::DoubleTap;
    using Switch = Class7::SwitchandTerminal;
    using Check = Class7::Type;
    using Poster = Class7::Analytics;
    static constexpr engine::InstancePolicy typeRegistration = engine::InstancePolicy::Last;
};

}  // namespace circuit

namespace Class6 {

class holder1 : public circuit::HolderBase<holder1> {
  public:
    static void declare(engine::TypeBuilder<holder1>& t);
};
class selectbox1 : public circuit::PieceBase<selectbox1, circuit::Grade6> {
  public:
    static void declare(engine::TypeBuilder<selectbox1>& t);
};
class DoubleTap : public circuit::DoubleTapBase<DoubleTap, circuit::Grade6> {
  public:
    static void declare(engine::TypeBuilder<DoubleTap>& t);
};
class SwitchandTerminal : public circuit::SwitchBase<SwitchandTerminal, circuit::Grade6> {
  public:
    static void declare(engine::TypeBuilder<SwitchandTerminal>& t);
};
class Type : public circuit::TypeBase<Type, circuit::Grade6> {
  public:
    static void declare(engine::TypeBuilder<Type>& t);
};

}  // namespace Class6

namespace Class7 {

class holder_ES : public circuit::HolderBase<holder_ES> {
  public:
    static void declare(engine::TypeBuilder<holder_ES>& t);
};
class selectbox_ES : public circuit::PieceBase<selectbox_ES, circuit::Grade7> {
  public:
    static void declare(engine::TypeBuilder<selectbox_ES>& t);
};
class DoubleTap : public circuit::DoubleTapBase<DoubleTap, circuit::Grade7> {
  public:
    static void declare(engine::TypeBuilder<DoubleTap>& t);
};
class SwitchandTerminal : public circuit::SwitchBase<SwitchandTerminal, circuit::Grade7> {
  public:
    static void declare(engine::TypeBuilder<SwitchandTerminal>& t);
};

class Type : public circuit::TypeBase<Type, circuit::Grade7> {
  public:
    // The level number stored for a working circuit.
    int levelnum = 0;
    // A working circuit was found; stops the clock.
    bool win = false;
    bool haveGameCmplt = false;

    void onDestroy() override;
    void loadLevel();

    static void declare(engine::TypeBuilder<Type>& t);

  private:
    friend class circuit::TypeBase<Type, circuit::Grade7>;
    kit::LeavePost<loadscene> leave_{rounds_.round()};
};

// The level's countdown; it stands still once the circuit check found a working circuit.
class clock : public physics_levels::LevelClock<clock, loadscene, DefaultTrackableEventHandler> {
  public:
    bool won() const;
    void onTimeUp() {}

    static void declare(engine::TypeBuilder<clock>& t);
};

}  // namespace Class7

template <>
struct engine::EnumNames<circuit::typeofobj> {
    static std::span<const engine::EnumName<circuit::typeofobj>> names();
};
