/*
 * Runs a pouring game in which the player drags a solvent and then a solute onto stands, and each
 * pair is judged against a fixed order of changes. NewChoosee_Chem::update() turns the mouse into
 * press(), hold() and release(); a placed solute goes through Search() and Switch_1(), which start
 * the timed effects and either raise Count or start UI_Chem::PanelWrong(). UI_Chem reads Count
 * back to pick the next panel, and its verdict stops further input. Blocked and pendingRemovals_
 * hold back the next pour until used vessels are destroyed. The hint panels, free-drag piece and
 * learn scene keep their own state.
 */
#include "science/chemistry/physical_chemical_changes/pouring_game.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/device.h"
#include "kit/pointer/pointer_ray.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

namespace {

// An empty reference is skipped, so a label, arrow or panel left unset does not stop the step that
// shows or hides it.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Back to the controller's first state, from its start.
void rewind(const engine::Ref<engine::Animator>& anim) {
    // Without an animator or a controller there is no default state to return to, so nothing is
    // played.
    if (!anim) return;
    if (const engine::AnimatorController* c = anim->runtimeController())
        anim->play(c->data().defaultState, 0, 0.f);
}

// The reference is empty for a vessel without an Animator; its pour then goes on without
// animation, and effects and counting are not affected.
void setPoured(const engine::Ref<engine::Animator>& anim, const char* parameter, bool value) {
    if (anim) anim->setBool(parameter, value);
}

// A pour effect of a vessel, left in the scene as the game leaves it.
void spawnEffect(const engine::Ref<engine::GameObject>& templ, const engine::Ref<engine::GameObject>& at,
                 const std::string& owner) {
    // Both parts are needed: one is copied, the other gives the place. A missing one costs the
    // effect and logs an error under the owner's name, while the pour itself goes on.
    if (!templ || !at) {
        engine::log::error(owner + ": a pour effect needs its Particles template and its position object");
        return;
    }
    // The copy takes the position of the marker object but not its rotation; it is turned 90
    // degrees about x whatever way the marker faces.
    engine::world().instantiate(*templ, at->transform().position(),
                                engine::Quaternion::euler({90.f, 0.f, 0.f}));
}

}  // namespace

// ---- markers ----

void Enums_Solvents_Chem::start() {
    // Replaces whatever value the field was given before with the collider of this same object.
    self = gameObject().getComponent<engine::Collider>();
}

void Enums_Solvents_Chem::declare(engine::TypeBuilder<Enums_Solvents_Chem>& t) {
    t.field("Solv", &Enums_Solvents_Chem::Solv)
        .field("self", &Enums_Solvents_Chem::self)
        .field("Name", &Enums_Solvents_Chem::Name)
        .field("Particles", &Enums_Solvents_Chem::Particles);
}

void Enums_Solutes_Chem::declare(engine::TypeBuilder<Enums_Solutes_Chem>& t) {
    t.field("Name", &Enums_Solutes_Chem::Name)
        .field("Particles", &Enums_Solutes_Chem::Particles)
        .field("React_Water", &Enums_Solutes_Chem::React_Water)
        .field("React_Oil", &Enums_Solutes_Chem::React_Oil)
        .field("React_Milk", &Enums_Solutes_Chem::React_Milk)
        .field("React_Acid", &Enums_Solutes_Chem::React_Acid)
        .field("React_Fire", &Enums_Solutes_Chem::React_Fire);
}

void Base_Enums_Chem::declare(engine::TypeBuilder<Base_Enums_Chem>& t) {
    t.field("type", &Base_Enums_Chem::type);
}

// ---- NewChoosee_Chem ----

void NewChoosee_Chem::awake() {
    // UI_Chem::TheUI_ChemPhysical() finds the game through this slot to read Count, so without it
    // no panel would follow a right pour.
    Instance.offer(this);
}

// Turns the mouse position into a world point at the depth held in screenpoint.z, so screenpoint
// must be set for the carried object first. Returns false and leaves `out` as it was when there is
// no main camera.
bool NewChoosee_Chem::pointerWorld(engine::Vector3& out) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector2 p = engine::input().mousePosition();
    out = cam->screenToWorldPoint({p.x, p.y, screenpoint.z});
    return true;
}

void NewChoosee_Chem::update() {
    // Set by Unto() while the last pour plays out; the whole mouse handling is skipped, so a press
    // made in this time is lost and not queued.
    if (Blocked) return;
    // From the verdict on, no pour reaches the game: the scene ends or plays again.
    if (const UI_Chem* ui = UI_Chem::Instance.get(); ui && !ui->accepting()) return;
    engine::InputSystem& in = engine::input();
    // The order matters within a frame: press() sets Newhit and dragrun, which the next two lines
    // test. A press and a release that arrive in the same frame are therefore both handled, and a
    // carry already follows the pointer in the frame it starts.
    if (in.getMouseButtonDown(0)) press();
    if (in.getMouseButton(0) && dragrun) hold();
    if (in.getMouseButtonUp(0) && Newhit) release();
}

// Picks the object under the pointer and starts a carry if it is the kind the game is waiting for:
// a solvent while Chosen is set, a solute while Chosen_1 is set.
void NewChoosee_Chem::press() {
    engine::log::info("Okay");
    auto hit = kit::pointerRay({});
    if (!hit || !hit->gameObject) return;
    // Kept for whatever object was hit. If it cannot be carried now, press() does not set dragrun,
    // and release() matches neither of its branches and just forgets it.
    Newhit = hit->gameObject;
    engine::GameObject& o = *Newhit;
    engine::Camera* cam = engine::Camera::main();
    auto beginCarry = [&](engine::Vector3& initpos, engine::Ref<engine::Animator>& anim,
                          const engine::Ref<engine::GameObject>& label) {
        // The start position is saved before anything moves, because release() puts the object
        // back there when it is dropped too far from its stand.
        initpos = o.transform().position();
        engine::log::info(o.name);
        anim = o.getComponent<engine::Animator>();
        // Must come before pointerWorld() below, which takes its depth from screenpoint.z; a stale
        // depth would give a wrong offset and make the object jump when the drag begins.
        screenpoint = cam ? cam->worldToScreenPoint(initpos) : engine::Vector3();
        dragrun = true;
        show(label, false);
        engine::Vector3 w;
        // The gap between the object's origin and the grabbed point. With the object at x = 2 and
        // the pointer at x = 1.5 the offset is 0.5, and hold() adds it back so the object stays at
        // 2 until the pointer moves.
        if (pointerWorld(w)) offset = initpos - w;
    };
    if (auto* solvent = o.getComponent<Enums_Solvents_Chem>(); solvent && Chosen) {
        beginCarry(initpos1, Anim_Solvent, solvent->Name);
        // DoneSolvent is false only while the tutorial waits for the first solvent, so the hint
        // goes away once the player picks one up.
        if (!DoneSolvent) {
            show(ArrowSolvent, false);
            show(SolventPanel, false);
        }
    } else if (auto* solute = o.getComponent<Enums_Solutes_Chem>(); solute && Chosen_1) {
        beginCarry(initpos2, Anim_Solute, solute->Name);
        if (!DoneSolute) {
            show(ArrowSolute, false);
            show(SolutePanel, false);
        }
    }
}

// Moves the carried object along x and z under the pointer while its height stays fixed.
void NewChoosee_Chem::hold() {
    if (!Newhit) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Transform& t = Newhit->transform();
    // The depth is taken anew each frame, since sliding along z can change the distance to the
    // camera and the depth from press() would no longer fit.
    screenpoint = cam->worldToScreenPoint(t.position());
    engine::Vector3 w;
    if (!pointerWorld(w)) return;
    const engine::Vector3 target = w + offset;
    // The target's y is dropped for the current one: an object at height 2 with a target of (3, 4,
    // 6) goes to (3, 2, 6).
    t.setPosition({target.x, t.position().y, target.z});
}

// Ends a carry: near its stand the vessel snaps into place and the turn passes to the other kind,
// elsewhere it returns to its start. It relies on update() having checked that Newhit is set.
void NewChoosee_Chem::release() {
    engine::GameObject& o = *Newhit;
    engine::Transform& t = o.transform();
    auto* solvent = o.getComponent<Enums_Solvents_Chem>();
    auto* solute = o.getComponent<Enums_Solutes_Chem>();
    if (solvent && Chosen) {
        // The distance is measured in three dimensions and must be strictly below Senstivity. As
        // the drag keeps the height, a height gap uses up part of the range: with Senstivity 1 and
        // a gap of 0.6, the drop must be less than 0.8 away on the table plane. Without a stand
        // object each drop counts as a miss.
        if (SpawnSolvent &&
            engine::Vector3::distance(SpawnSolvent->transform().position(), t.position()) < Senstivity) {
            t.setPosition(SpawnSolvent->transform().position());
            engine::vibrate();
            // Swaps the turn: from here press() accepts a solute and no second solvent, until a
            // solute has been placed.
            Chosen = false;
            Chosen_1 = true;
            Clicked_Solvent = Newhit;
            engine::log::info(o.name + " Was Hit");
            if (!DoneSolute) {
                show(ArrowSolute, true);
                show(SolutePanel, true);
            }
            // The solvent half of the tutorial ends with the first placed solvent, so later pours
            // show no solvent arrow or panel.
            DoneSolvent = true;
            show(TutorialButton, false);
        } else {
            // A miss leaves Chosen as it is, so the player can try again. The label hidden by
            // press() comes back, and so does the hint if the tutorial still waits for this
            // solvent.
            t.setPosition(initpos1);
            show(solvent->Name, true);
            if (!DoneSolvent) {
                show(ArrowSolvent, true);
                show(SolventPanel, true);
            }
        }
    } else if (solute && Chosen_1) {
        if (SpawnSolute &&
            engine::Vector3::distance(SpawnSolute->transform().position(), t.position()) < Senstivity) {
            t.setPosition(SpawnSolute->transform().position());
            engine::vibrate();
            Chosen = true;
            Chosen_1 = false;
            // Must be set before Search(), as Switch_1() reads this field for the effect and for
            // the vessel to remove.
            Clicked_Solute = Newhit;
            Search(Clicked_Solvent.get(), Clicked_Solute.get());
            DoneSolute = true;
            // Started for a right and a wrong pour alike, so input rests while the vessels pour
            // and are removed.
            startStep(Unto());
            show(StopTutorialButton, false);
        } else {
            t.setPosition(initpos2);
            show(solute->Name, true);
            if (!DoneSolute) {
                show(ArrowSolute, true);
                show(SolutePanel, true);
            }
        }
    }
    // Cleared on each path, hit, miss or plain click, so that the next button-up without a new hit
    // does not release this object again.
    Newhit.reset();
    dragrun = false;
}

// Finds the kind of change for the placed pair and passes it to Switch_1(). If either object is
// null or lacks its marker component, an error is logged and there is no animation, effect or
// count.
void NewChoosee_Chem::Search(engine::GameObject* Obj, engine::GameObject* Obj_2) {
    auto* solvent = Obj ? Obj->getComponent<Enums_Solvents_Chem>() : nullptr;
    auto* solute = Obj_2 ? Obj_2->getComponent<Enums_Solutes_Chem>() : nullptr;
    if (!solvent || !solute) {
        engine::log::error(describe() +
                           ": a pour needs a placed solvent (Clicked_Solvent) and solute (Clicked_Solute)");
        return;
    }
    // The solvent chooses which field of the solute is read: Milk with a solute whose React_Milk
    // is Chemical gives Switch_1(react::Chemical), whatever its other fields hold.
    switch (solvent->Solv) {
        case identity::Water:
            Switch_1(solute->React_Water);
            break;
        case identity::Oil:
            Switch_1(solute->React_Oil);
            break;
        case identity::Milk:
            Switch_1(solute->React_Milk);
            break;
        case identity::Acid:
            Switch_1(solute->React_Acid);
            break;
        case identity::Fire:
            Switch_1(solute->React_Fire);
            break;
    }
}

// Starts the pour and judges it by Count. Count 0, 2 and 3 accept a physical change and 1, 4 and 5
// a chemical one, so the full order is physical, chemical, physical, physical, chemical, chemical.
// A right change raises Count by one; a wrong one leaves it and starts the losing panel.
void NewChoosee_Chem::Switch_1(react soltype) {
    setPoured(Anim_Solvent, "Poured", true);
    setPoured(Anim_Solute, "SolPour", true);
    // Set before Particlefun() is started below, because that step copies these two references to
    // know what to destroy.
    pourSolvent_ = Clicked_Solvent;
    pourSolute_ = Clicked_Solute;
    if (Clicked_Solvent)
        if (auto* s = Clicked_Solvent->getComponent<Enums_Solvents_Chem>())
            spawnEffect(s->Particles, particlesolvent, describe());
    if (Clicked_Solute)
        if (auto* s = Clicked_Solute->getComponent<Enums_Solutes_Chem>())
            spawnEffect(s->Particles, particlesolute, describe());

    std::string prefix;
    UI_Chem* ui = UI_Chem::Instance.get();
    if (soltype == react::Physical) {
        engine::log::info("Physical");
        // Started before the order is checked, so a wrong pour shows its effect too. The index is
        // 0 for physical and 1 for chemical, the reverse of the react values, so the enum must not
        // be cast to get it.
        startStep(Particlefun(0));
        // With Count at 1 a chemical change is due, and from 4 on the two chemical ones: a
        // physical pour at 4 loses, while at 0, 2 or 3 it passes.
        if (Count == 1 || Count > 3) {
            engine::log::info("Wrong Panel;");
            if (ui) ui->startStep(ui->PanelWrong());
            return;
        }
        Count += 1;
        prefix = "Physical Count : ";
    } else if (soltype == react::Chemical) {
        engine::log::info("Chemical");
        startStep(Particlefun(1));
        if (Count != 1 && Count != 4 && Count != 5) {
            engine::log::info("Wrong Panel;");
            if (ui) ui->startStep(ui->PanelWrong());
            return;
        }
        Count += 1;
        prefix = "Chemical Count : ";
    } else {
        return;
    }
    // Called after Count has gone up, since the panel is chosen by the new value: the first right
    // pour makes it 1 and announces the chemical change.
    if (ui)
        ui->TheUI_ChemPhysical();
    else
        engine::log::error(describe() + ": no live UI_Chem in the scene (UI_Chem.Instance)");
    engine::log::info(prefix + std::to_string(Count));
}

// Plays out one pour: after 1 second the pouring animations stop and the effect starts, and 3
// seconds later both vessels are destroyed.
engine::Step NewChoosee_Chem::Particlefun(int index) {
    // Local copies live through the waits, so the right vessels are destroyed even if the fields
    // have since been set for another pour.
    engine::Ref<engine::GameObject> usedSolvent = pourSolvent_;
    engine::Ref<engine::GameObject> usedSolute = pourSolute_;
    // Paired with the decrement at the end; Unto() keeps input blocked while the count is above
    // zero, so a path that left without the decrement would block the game for good.
    ++pendingRemovals_;
    co_await engine::seconds(1.f);
    setPoured(Anim_Solvent, "Poured", false);
    setPoured(Anim_Solute, "SolPour", false);
    // The sign is tested before the cast to size_t. An index out of range or an empty entry is
    // reported and the step goes on, so the vessels are still removed.
    if (index >= 0 && static_cast<size_t>(index) < Effect.size() && Effect[static_cast<size_t>(index)]) {
        engine::ParticleSystem& fx = *Effect[static_cast<size_t>(index)];
        // Without a Cylinder the effect plays wherever it already stands.
        if (Cylinder) fx.transform().setPosition(Cylinder->transform().position());
        fx.play();
    } else {
        engine::reportUnsetField(*this, "Effect[" + std::to_string(index) + "]");
    }
    co_await engine::seconds(3.f);
    // Tested again because the object may have gone during the 4 seconds of waiting.
    if (usedSolvent) engine::world().destroy(*usedSolvent);
    if (usedSolute) engine::world().destroy(*usedSolute);
    --pendingRemovals_;
}

// Blocks input for at least WaitTime and then for as long as a removal is pending. With the
// default 4.5 seconds the removal at about 4 is normally over; with WaitTime at 2 the second wait
// would hold input for the rest.
engine::Step NewChoosee_Chem::Unto() {
    Blocked = true;
    co_await engine::seconds(WaitTime);
    // A vessel placed before the used ones are gone would be taken with them.
    co_await engine::until([this] { return pendingRemovals_ <= 0; });
    Blocked = false;
}

// Clears both flags, which turns on the hints in press() and release(). The solute arrow is not
// shown yet; release() brings it up once a solvent stands in place.
void NewChoosee_Chem::Tutorials() {
    DoneSolvent = false;
    DoneSolute = false;
    show(ArrowSolvent, true);
    show(SolventPanel, true);
    show(TutorialButton, false);
    show(StopTutorialButton, true);
}

// Setting both flags also keeps press() and release() from bringing the hints back later; hiding
// the objects alone would not do that.
void NewChoosee_Chem::StopTuturials() {
    DoneSolvent = true;
    DoneSolute = true;
    show(ArrowSolvent, false);
    show(SolventPanel, false);
    show(ArrowSolute, false);
    show(SolutePanel, false);
    show(StopTutorialButton, false);
}

// Covers the public fields. The pour references and pendingRemovals_ are left out, being working
// state of a running pour.
void NewChoosee_Chem::declare(engine::TypeBuilder<NewChoosee_Chem>& t) {
    t.field("Newhit", &NewChoosee_Chem::Newhit)
        .field("screenpoint", &NewChoosee_Chem::screenpoint)
        .field("offset", &NewChoosee_Chem::offset)
        .field("dragrun", &NewChoosee_Chem::dragrun)
        .field("SpawnSolvent", &NewChoosee_Chem::SpawnSolvent)
        .field("SpawnSolute", &NewChoosee_Chem::SpawnSolute)
        .field("initpos1", &NewChoosee_Chem::initpos1)
        .field("initpos2", &NewChoosee_Chem::initpos2)
        .field("Clicked_Solvent", &NewChoosee_Chem::Clicked_Solvent)
        .field("Clicked_Solute", &NewChoosee_Chem::Clicked_Solute)
        .field("Chosen", &NewChoosee_Chem::Chosen)
        .field("Chosen_1", &NewChoosee_Chem::Chosen_1)
        .field("Count", &NewChoosee_Chem::Count)
        .field("Cylinder", &NewChoosee_Chem::Cylinder)
        .field("Effect", &NewChoosee_Chem::Effect)
        .field("Anim_Solvent", &NewChoosee_Chem::Anim_Solvent)
        .field("Anim_Solute", &NewChoosee_Chem::Anim_Solute)
        .field("particlesolvent", &NewChoosee_Chem::particlesolvent)
        .field("particlesolute", &NewChoosee_Chem::particlesolute)
        .field("Senstivity", &NewChoosee_Chem::Senstivity)
        .field("ArrowSolvent", &NewChoosee_Chem::ArrowSolvent)
        .field("ArrowSolute", &NewChoosee_Chem::ArrowSolute)
        .field("DoneSolvent", &NewChoosee_Chem::DoneSolvent)
        .field("DoneSolute", &NewChoosee_Chem::DoneSolute)
        .field("SolventPanel", &NewChoosee_Chem::SolventPanel)
        .field("SolutePanel", &NewChoosee_Chem::SolutePanel)
        .field("StopTutorialButton", &NewChoosee_Chem::StopTutorialButton)
        .field("TutorialButton", &NewChoosee_Chem::TutorialButton)
        .field("Blocked", &NewChoosee_Chem::Blocked)
        .field("WaitTime", &NewChoosee_Chem::WaitTime)
        .op("Particlefun", &NewChoosee_Chem::Particlefun)
        .op("Unto", &NewChoosee_Chem::Unto)
        .op("Tutorials", &NewChoosee_Chem::Tutorials)
        .op("StopTuturials", &NewChoosee_Chem::StopTuturials);
}

// ---- UI_Chem ----

void UI_Chem::awake() {
    leave_.onEnable();
    Instance.offer(this);
}

void UI_Chem::onDestroy() {
    leave_.onDisable();
}

// Sends the result through round_ and then copies its reported state, so haveSentAnalytics follows
// the round and is not decided here.
void UI_Chem::post(bool won) {
    if (won)
        round_.win();
    else
        round_.lose();
    haveSentAnalytics = round_.reported();
}

void UI_Chem::fun() {
    startStep(PanelPhysical());
}

// The opening hint: it replaces StartPanel at once and stays for 2 seconds, unlike the later
// hints, which wait for a pour to finish.
engine::Step UI_Chem::PanelPhysical() {
    show(StartPanel, false);
    show(PhysicalPanel, true);
    co_await engine::seconds(2.f);
    show(PhysicalPanel, false);
}

// The 5 seconds outlast the 4 that Particlefun() takes, so the hint comes after the vessels are
// gone. The panel is passed by value because the step outlives the call and needs its own copy.
engine::Step UI_Chem::later(engine::Ref<engine::GameObject> panel) {
    co_await engine::seconds(5.f);
    show(panel, true);
    co_await engine::seconds(2.f);
    show(panel, false);
}

// Not a coroutine itself: it hands back the step made by later(), which the caller must start.
engine::Step UI_Chem::PanelChemical() {
    return later(ChemicalPanel);
}
engine::Step UI_Chem::PanelPhysical2() {
    return later(PhysicalPanel2);
}
engine::Step UI_Chem::PanelChemical2() {
    return later(ChemicalPanel2);
}

engine::Step UI_Chem::PanelWon() {
    // Set before the wait, so accepting() is false through the 5 seconds in which the last pour
    // still plays and no further pour can change the verdict.
    decided_ = true;
    co_await engine::seconds(5.f);
    show(WonPanel, true);
    post(true);
}

engine::Step UI_Chem::PanelWrong() {
    decided_ = true;
    co_await engine::seconds(5.f);
    show(WrongPanel, true);
    // The result goes out before the scene is reloaded 2 seconds later, about 7 seconds after the
    // step began; the reload ends this component along with its round_.
    post(false);
    co_await engine::seconds(2.f);
    world().scenes().reloadActive();
}

// Chooses what follows a right pour by the new Count. Nothing happens if no game is live.
void UI_Chem::TheUI_ChemPhysical() {
    NewChoosee_Chem* game = NewChoosee_Chem::Instance.get();
    if (!game) return;
    switch (game->Count) {
        case 1:
            startStep(PanelChemical());
            break;
        case 2:
            startStep(PanelPhysical2());
            break;
        case 4:
            startStep(PanelChemical2());
            break;
        case 6:
            if (click.hasHandlers()) click.raise();
            startStep(PanelWon());
            break;
        // Counts 3 and 5 land here: the next change is of the same kind as the last, so the panel
        // shown at 2 or 4 still holds and no new one is needed.
        default:
            break;
    }
}

void UI_Chem::LoadLevel() {
    // The flag is read after onLeave(), because leave_ works on the same round_ and may change
    // whether it has been reported.
    leave_.onLeave();
    haveSentAnalytics = round_.reported();
}

void UI_Chem::declare(engine::TypeBuilder<UI_Chem>& t) {
    t.field("haveSentAnalytics", &UI_Chem::haveSentAnalytics)
        .field("StartPanel", &UI_Chem::StartPanel)
        .field("PhysicalPanel", &UI_Chem::PhysicalPanel)
        .field("ChemicalPanel", &UI_Chem::ChemicalPanel)
        .field("PhysicalPanel2", &UI_Chem::PhysicalPanel2)
        .field("ChemicalPanel2", &UI_Chem::ChemicalPanel2)
        .field("WrongPanel", &UI_Chem::WrongPanel)
        .field("WonPanel", &UI_Chem::WonPanel)
        .op("TheUI_ChemPhysical", &UI_Chem::TheUI_ChemPhysical)
        .op("fun", &UI_Chem::fun)
        .op("PanelPhysical", &UI_Chem::PanelPhysical)
        .op("PanelChemical", &UI_Chem::PanelChemical)
        .op("PanelPhysical2", &UI_Chem::PanelPhysical2)
        .op("PanelChemical2", &UI_Chem::PanelChemical2)
        .op("PanelWrong", &UI_Chem::PanelWrong)
        .op("PanelWon", &UI_Chem::PanelWon)
        .op("LoadLevel", &UI_Chem::LoadLevel);
}

// ---- GameUI_Chem_Chem ----

void GameUI_Chem_Chem::awake() {
    Instance.offer(this);
}

void GameUI_Chem_Chem::starting() {
    // `a` starts at -1, so the first call shows Panels[0]. It goes on rising past the end without
    // wrapping: with three panels the fourth call asks for index 3 and gets just a warning.
    a += 1;
    startStep(PanelClicked(a));
}

engine::Step GameUI_Chem_Chem::PanelClicked(int Index) {
    // Covers a negative index, one past the end and an empty entry, so the panel can be used below
    // without another test.
    if (Index < 0 || static_cast<size_t>(Index) >= Panels.size() || !Panels[static_cast<size_t>(Index)]) {
        engine::log::warning(describe() + ": Panels[" + std::to_string(Index) +
                             "] does not exist; nothing shown");
        co_return;
    }
    engine::Ref<engine::GameObject> panel = Panels[static_cast<size_t>(Index)];
    panel->setActive(true);
    co_await engine::seconds(2.f);
    // Uses show() and not a direct call, as the panel may have been destroyed during the 2
    // seconds.
    show(panel, false);
}

// Waits 5 seconds and then advances like a button press. It does not start itself again, so one
// call gives one panel.
engine::Step GameUI_Chem_Chem::Next() {
    co_await engine::seconds(5.f);
    starting();
}

void GameUI_Chem_Chem::declare(engine::TypeBuilder<GameUI_Chem_Chem>& t) {
    t.field("Panels", &GameUI_Chem_Chem::Panels)
        .field("a", &GameUI_Chem_Chem::a)
        .op("starting", &GameUI_Chem_Chem::starting)
        .op("PanelClicked", &GameUI_Chem_Chem::PanelClicked)
        .op("Next", &GameUI_Chem_Chem::Next);
}

// ---- selectboxcpc_Chem ----

void selectboxcpc_Chem::start() {
    initpos = transform().position();
    col = gameObject().getComponent<engine::Collider>();
}

// Stores the depth and the grab offset for onMouseDrag(). A piece with hassnaped set ignores both
// the press and the drag and stays where it is.
void selectboxcpc_Chem::onMouseDown() {
    if (hassnaped) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPoint = cam->worldToScreenPoint(transform().position());
    const engine::Vector2 p = engine::input().mousePosition();
    offset = transform().position() - cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
    hassnaped = false;
}

void selectboxcpc_Chem::onMouseDrag() {
    if (hassnaped) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = engine::input().mousePosition();
    const engine::Vector3 w = cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
    // Uses the depth stored at the press for the whole drag, where NewChoosee_Chem::hold() takes
    // it anew each frame. The piece keeps its current y, so it slides without rising.
    transform().setPosition({w.x + offset.x, transform().position().y, w.z + offset.z});
}

void selectboxcpc_Chem::declare(engine::TypeBuilder<selectboxcpc_Chem>& t) {
    t.field("screenPoint", &selectboxcpc_Chem::screenPoint)
        .field("offset", &selectboxcpc_Chem::offset)
        .field("hassnaped", &selectboxcpc_Chem::hassnaped)
        .field("pointcontain1", &selectboxcpc_Chem::pointcontain1)
        .field("col", &selectboxcpc_Chem::col)
        .field("initpos", &selectboxcpc_Chem::initpos);
}

// ---- Learnphysicalchemicalreaction ----

void Learnphysicalchemicalreaction::physical() {
    // The other animation is put back first, so that switching between the two buttons does not
    // leave both demonstrations running.
    rewind(chemicalreaction);
    if (physicalreaction) physicalreaction->play("physicalreaction");
    if (text)
        text->text =
            "Physical Reaction : Shape,Size and State of \nsubstance are known as physical properties.For "
            "\nexample, when a sheet of paper is folded,its shape\n changes and this is an example of "
            "changes in "
            "\nphysical property.";
}

void Learnphysicalchemicalreaction::chemical() {
    // Mirrors physical(): each button rewinds the other's animator before it plays its own state
    // by name.
    rewind(physicalreaction);
    if (chemicalreaction) chemicalreaction->play("chemicalreaction");
    if (text)
        text->text =
            "Chemical Reaction :The internal properties of a \nsubstance are known as chemical reaction.For "
            "example, \ncurd is the product of milk but the internal properties \nof milk and curd are "
            "completly "
            "diffrent.";
}

void Learnphysicalchemicalreaction::declare(engine::TypeBuilder<Learnphysicalchemicalreaction>& t) {
    t.field("text", &Learnphysicalchemicalreaction::text)
        .field("physicalreaction", &Learnphysicalchemicalreaction::physicalreaction)
        .field("chemicalreaction", &Learnphysicalchemicalreaction::chemicalreaction)
        .op("physical", &Learnphysicalchemicalreaction::physical)
        .op("chemical", &Learnphysicalchemicalreaction::chemical);
}

}  // namespace Class7

// The names are plain strings, separate from the C++ identifiers, so renaming a class does not
// change the name it is registered under.
void registerPhysicalChemicalChanges(engine::Registry& r) {
    r.add<Class7::Enums_Solvents_Chem>("Class7.Enums_Solvents_Chem");
    r.add<Class7::Enums_Solutes_Chem>("Class7.Enums_Solutes_Chem");
    r.add<Class7::Base_Enums_Chem>("Class7.Base_Enums_Chem");
    r.add<Class7::NewChoosee_Chem>("Class7.NewChoosee_Chem");
    r.add<Class7::UI_Chem>("Class7.UI_Chem");
    r.add<Class7::GameUI_Chem_Chem>("Class7.GameUI_Chem_Chem");
    r.add<Class7::selectboxcpc_Chem>("Class7.selectboxcpc_Chem");
    r.add<Class7::Learnphysicalchemicalreaction>("Class7.Learnphysicalchemicalreaction");
}
