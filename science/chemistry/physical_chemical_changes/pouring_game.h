/*
 * Declares the components of a pouring game, its panels and a learn scene. The two marker classes
 * hold the data of each vessel, NewChoosee_Chem carries them and counts the right pours, and
 * UI_Chem shows the panels and posts the result. Those two find each other through their static
 * Instance slots: the game asks UI_Chem::accepting() before it takes input, and UI_Chem reads
 * Count after each right pour. Timed work is written as engine::Step methods, which have to be
 * started with startStep().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

enum class identity : int { Water = 0, Oil = 1, Milk = 2, Acid = 3, Fire = 4 };
// The values run opposite to the Effect list of NewChoosee_Chem, where entry 0 belongs to a
// physical change and entry 1 to a chemical one.
enum class react : int { Chemical = 0, Physical = 1 };
enum class basictype : int { turnswitch = 0, vessel = 1 };

// A base substance the additive is poured into.
class Enums_Solvents_Chem : public engine::Behaviour {
  public:
    identity Solv = identity::Water;
    engine::Ref<engine::Collider> self;
    // The label: hidden while the vessel is carried, shown again if it goes back to its start, and
    // left hidden once it is placed.
    engine::Ref<engine::GameObject> Name;
    engine::Ref<engine::GameObject> Particles;

    void start() override;
    static void declare(engine::TypeBuilder<Enums_Solvents_Chem>& t);
};

// An additive, with the kind of change it makes in each solvent.
class Enums_Solutes_Chem : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Name;
    engine::Ref<engine::GameObject> Particles;
    // One result per solvent, read by Search(). A pair that is not set counts as physical, so each
    // chemical pair has to be marked.
    react React_Water = react::Physical;
    react React_Oil = react::Physical;
    react React_Milk = react::Physical;
    react React_Acid = react::Physical;
    react React_Fire = react::Physical;

    static void declare(engine::TypeBuilder<Enums_Solutes_Chem>& t);
};

class Base_Enums_Chem : public engine::Behaviour {
  public:
    basictype type = basictype::vessel;
    static void declare(engine::TypeBuilder<Base_Enums_Chem>& t);
};

// The pouring game: carry a solvent, then a solute, onto their stands; six changes in a fixed order.
class NewChoosee_Chem : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<NewChoosee_Chem, engine::InstancePolicy::FirstLive> Instance;

    // The object hit by the current press, empty between presses. It need not be a vessel.
    engine::Ref<engine::GameObject> Newhit;
    // Only z matters for the drag: the depth at which the pointer is turned back into a world
    // point.
    engine::Vector3 screenpoint;
    engine::Vector3 offset;
    bool dragrun = false;
    engine::Ref<engine::GameObject> SpawnSolvent;
    engine::Ref<engine::GameObject> SpawnSolute;
    // Where the carried solvent, or solute in initpos2, stood when it was picked up; a missed drop
    // returns it there.
    engine::Vector3 initpos1;
    engine::Vector3 initpos2;
    // The vessel last placed on its stand. It is destroyed about 4 seconds after the pour starts,
    // so test it before use.
    engine::Ref<engine::GameObject> Clicked_Solvent;
    engine::Ref<engine::GameObject> Clicked_Solute;
    // Whose turn it is: Chosen for a solvent, Chosen_1 for a solute. One is set while the other is
    // clear, and release() swaps them together after a placed vessel.
    bool Chosen = true;
    bool Chosen_1 = false;
    // Right pours so far, 0 to 6. It is both the score and the place in the fixed order, so
    // changing it also changes which kind is accepted next.
    int Count = 0;
    engine::Ref<engine::GameObject> Cylinder;
    // Needs two entries, physical first and chemical second; a missing one is reported and the
    // pour goes on without it.
    std::vector<engine::Ref<engine::ParticleSystem>> Effect;
    engine::Ref<engine::Animator> Anim_Solvent;
    engine::Ref<engine::Animator> Anim_Solute;
    engine::Ref<engine::GameObject> particlesolvent;
    engine::Ref<engine::GameObject> particlesolute;
    float Senstivity = 1.f;
    engine::Ref<engine::GameObject> ArrowSolvent;
    engine::Ref<engine::GameObject> ArrowSolute;
    // True means no hint is due for that vessel. Both start true, so arrows and panels stay out of
    // the game until Tutorials() clears them.
    bool DoneSolvent = true;
    bool DoneSolute = true;
    engine::Ref<engine::GameObject> SolventPanel;
    engine::Ref<engine::GameObject> SolutePanel;
    engine::Ref<engine::GameObject> StopTutorialButton;
    engine::Ref<engine::GameObject> TutorialButton;
    bool Blocked = false;
    // Seconds without input after a placed solute. A value below the 4 seconds of a removal does
    // not shorten the block to less than that.
    float WaitTime = 4.5f;

    void awake() override;
    void update() override;

    void Search(engine::GameObject* Obj, engine::GameObject* Obj_2);
    void Switch_1(react soltype);
    engine::Step Particlefun(int index);
    engine::Step Unto();
    void Tutorials();
    void StopTuturials();

    static void declare(engine::TypeBuilder<NewChoosee_Chem>& t);

  private:
    void press();
    void hold();
    void release();
    bool pointerWorld(engine::Vector3& out) const;
    // The vessels of the pour in progress: the ones Particlefun uses up.
    engine::Ref<engine::GameObject> pourSolvent_;
    engine::Ref<engine::GameObject> pourSolute_;
    // Counts the pours whose vessels are still to be destroyed; Unto() waits for it to reach zero.
    int pendingRemovals_ = 0;
};

// The game's panels and its one result post.
class UI_Chem : public engine::Behaviour {
  public:
    using onclick = void (*)();
    static inline engine::InstanceSlot<UI_Chem, engine::InstancePolicy::FirstLive> Instance;
    // Static, so its handlers do not go away with one UI_Chem. It is raised when Count reaches 6,
    // ahead of the 5 second wait for WonPanel.
    static inline engine::Event<> click;

    // A copy of round_.reported(), refreshed after a verdict and on leaving; setting it does not
    // change the round.
    bool haveSentAnalytics = false;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> PhysicalPanel;
    engine::Ref<engine::GameObject> ChemicalPanel;
    engine::Ref<engine::GameObject> PhysicalPanel2;
    engine::Ref<engine::GameObject> ChemicalPanel2;
    engine::Ref<engine::GameObject> WrongPanel;
    engine::Ref<engine::GameObject> WonPanel;

    void awake() override;
    void onDestroy() override;

    void TheUI_ChemPhysical();
    void fun();
    engine::Step PanelPhysical();
    engine::Step PanelChemical();
    engine::Step PanelPhysical2();
    engine::Step PanelChemical2();
    engine::Step PanelWrong();
    engine::Step PanelWon();
    void LoadLevel();
    // Pours count until the game's verdict (a wrong change or the sixth right one) is given.
    bool accepting() const { return !decided_ && round_.accepting(); }

    static void declare(engine::TypeBuilder<UI_Chem>& t);

  private:
    engine::Step later(engine::Ref<engine::GameObject> panel);
    void post(bool won);
    // Declared before leave_, which is built from it: members are initialised in the order of
    // declaration.
    kit::GameRound<Analytics> round_;
    kit::LeavePost<loadscene> leave_{round_};
    // Set at the start of PanelWon() and PanelWrong() and not cleared again. It closes the gap of
    // 5 seconds in which the verdict is known but round_ has not been told.
    bool decided_ = false;
};

// Hint panels shown one after another from a button.
class GameUI_Chem_Chem : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<GameUI_Chem_Chem, engine::InstancePolicy::FirstLive> Instance;
    std::vector<engine::Ref<engine::GameObject>> Panels;
    // Index of the panel last asked for; -1 means none yet.
    int a = -1;

    void awake() override;
    void starting();
    engine::Step PanelClicked(int Index);
    engine::Step Next();

    static void declare(engine::TypeBuilder<GameUI_Chem_Chem>& t);
};

// A free-drag piece that slides at its own height.
class selectboxcpc_Chem : public engine::Behaviour {
  public:
    // Its z is the depth at the moment of the press and is used until the next press.
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    bool hassnaped = false;
    engine::Ref<engine::GameObject> pointcontain1;
    engine::Ref<engine::Collider> col;
    engine::Vector3 initpos;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;

    static void declare(engine::TypeBuilder<selectboxcpc_Chem>& t);
};

// The learn scene: one button per kind of change.
class Learnphysicalchemicalreaction : public engine::Behaviour {
  public:
    // Optional, like the two animators: each button method skips the parts that are not set.
    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::Animator> physicalreaction;
    engine::Ref<engine::Animator> chemicalreaction;

    void physical();
    void chemical();

    static void declare(engine::TypeBuilder<Learnphysicalchemicalreaction>& t);
};

}  // namespace Class7

void registerPhysicalChemicalChanges(engine::Registry& registry);
