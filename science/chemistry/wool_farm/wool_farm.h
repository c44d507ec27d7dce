/*
 * Derives one small type per role and grade from the shared farm classes. The types that other
 * code has to find offer themselves to a static Instance slot in awake(), and the grade's links
 * look them up there. The grades differ most in PanelClick: Class7 raises events on a sale and can
 * win again and again, while Class6 holds a single round and adds no events.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/core/instance_slot.h"
#include "engine/core/registry.h"
#include "kit/round/game_round.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"
#include "science/chemistry/wool_farm/farm_core.h"

// The wool farm of grades 6 and 7: one implementation (farm_core.h), a named type per grade.

namespace Class7 {

using TypeOfPlace = chemistry::farm::TypeOfPlace;
using TypeOfPlacecanvas = chemistry::farm::TypeOfPlacecanvas;

class CanvasEnums : public chemistry::farm::CanvasEnumsCore {
  public:
    // The slot is static in each class, so the two grades keep separate instances. awake() only
    // offers the object; the slot decides whether to take it.
    static inline engine::InstanceSlot<CanvasEnums, engine::InstancePolicy::FirstLive> Instance;
    void awake() override { Instance.offer(this); }
    static void declare(engine::TypeBuilder<CanvasEnums>& t);
};

class Places : public chemistry::farm::PlacesCore {
  public:
    Places();
    static inline engine::InstanceSlot<Places, engine::InstancePolicy::FirstLive> Instance;
    void awake() override { Instance.offer(this); }
    // The body stays in wool_farm.cpp because it instantiates PlacesCore::declareFields, which is
    // defined there; an inline body would leave other files without that definition.
    static void declare(engine::TypeBuilder<Places>& t);
};

class PanelClick : public chemistry::farm::PanelClickCore {
  public:
    using ClickAction = void (*)();
    PanelClick();
    static inline engine::InstanceSlot<PanelClick, engine::InstancePolicy::FirstLive> Instance;
    // The yarn units of each sale.
    static inline engine::Event<int> eventEarnedCoin;
    // Each sale, before anything else of it.
    static inline engine::Event<> Onclick;
    void awake() override;
    static void declare(engine::TypeBuilder<PanelClick>& t);

  protected:
    // The core class reaches the grade's own handling through these virtual functions.
    void won() override { rounds_.win(); }
    void raiseOnclick() override;
    void raiseEarnedCoin(int yarnUnits) override;

  private:
    // Every sale is a won game.
    kit::VerdictRounds<Analytics> rounds_;
};

class Tutorials : public chemistry::farm::TutorialsCore {
  public:
    Tutorials();
    static inline engine::InstanceSlot<Tutorials, engine::InstancePolicy::FirstLive> Instance;
    // Another name for the core's running_, not a copy: a write through either is seen through the
    // other. Being a reference, it also rules out assigning one Tutorials to another.
    bool& startut = running_;
    void awake() override { Instance.offer(this); }
    static void declare(engine::TypeBuilder<Tutorials>& t);
};

class FibreLearn : public chemistry::farm::FibreLearnCore {
  public:
    static void declare(engine::TypeBuilder<FibreLearn>& t) { declareFields(t); }
};

class Animators : public chemistry::farm::AnimatorsCore {
  public:
    Animators();
    static void declare(engine::TypeBuilder<Animators>& t);
};

class Buy : public chemistry::farm::BuyCore {
  public:
    Buy();
    static void declare(engine::TypeBuilder<Buy>& t);
};

}  // namespace Class7

namespace Class6 {

using TypeOfPlace = chemistry::farm::TypeOfPlace;
using TypeOfPlacecanvas = chemistry::farm::TypeOfPlacecanvas;

class CanvasEnums : public chemistry::farm::CanvasEnumsCore {
  public:
    static inline engine::InstanceSlot<CanvasEnums, engine::InstancePolicy::FirstLive> Instance;
    void awake() override { Instance.offer(this); }
    // Grade 6 has empty start and frame hooks here.
    void start() override {}
    void update() override {}
    static void declare(engine::TypeBuilder<CanvasEnums>& t);
};

class Places : public chemistry::farm::PlacesCore {
  public:
    Places();
    static inline engine::InstanceSlot<Places, engine::InstancePolicy::FirstLive> Instance;
    void awake() override { Instance.offer(this); }
    static void declare(engine::TypeBuilder<Places>& t);
};

class PanelClick : public chemistry::farm::PanelClickCore {
  public:
    PanelClick();
    static inline engine::InstanceSlot<PanelClick, engine::InstancePolicy::FirstLive> Instance;
    void awake() override;
    static void declare(engine::TypeBuilder<PanelClick>& t);

  protected:
    void won() override { round_.win(); }

  private:
    // One round for the life of the component: unlike rounds_ in grade 7, nothing here puts a new
    // one in its place after a win.
    kit::GameRound<Analytics> round_;
};

class Tutorials : public chemistry::farm::TutorialsCore {
  public:
    Tutorials();
    static inline engine::InstanceSlot<Tutorials, engine::InstancePolicy::FirstLive> Instance;
    // The grade 6 name for running_, bound in the same way as `startut` in grade 7; declare()
    // registers the flag under this name.
    bool& isTutorial = running_;
    void awake() override { Instance.offer(this); }
    static void declare(engine::TypeBuilder<Tutorials>& t);
};

class FibreLearn : public chemistry::farm::FibreLearnCore {
  public:
    static void declare(engine::TypeBuilder<FibreLearn>& t) { declareFields(t); }
};

class Animators : public chemistry::farm::AnimatorsCore {
  public:
    Animators();
    static void declare(engine::TypeBuilder<Animators>& t);
};

class Buy : public chemistry::farm::BuyCore {
  public:
    Buy();
    static void declare(engine::TypeBuilder<Buy>& t);
};

}  // namespace Class6

// Adds the types of both grades in one call, so a caller does not choose between them.
void registerWoolFarm(engine::Registry& registry);
