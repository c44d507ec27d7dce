/*
 * Runs an exercise in which items are dragged onto places and the whole board is then judged.
 * Lifting an item frees its place; dropping it either snaps it to the nearest place in reach or
 * sends it home. A snap is allowed on any place, and whether the two materials agree is only
 * recorded on the item. The board check later counts those flags and, after a short wait, opens
 * the win or the lost panel.
 */
#include "science/chemistry/fibre_matching/fibre_matching.h"

#include <array>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/drag_depth/drop_resolvers.h"

namespace engine {
std::span<const EnumName<Class8::Fibre>> EnumNames<Class8::Fibre>::names() {
    using T = Class8::Fibre;
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<EnumName<T>, 5> kNames{{{"Nylon", T::Nylon},
                                                        {"Polythene", T::Polythene},
                                                        {"Jute", T::Jute},
                                                        {"Cotton", T::Cotton},
                                                        {"PVC", T::PVC}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

void HolderEnums::declare(engine::TypeBuilder<HolderEnums>& t) {
    t.field("TypeOfFibre", &HolderEnums::TypeOfFibre).field("holder", &HolderEnums::holder);
}

// ---- items ----

void MatchMaker::start() {
    // The home position is kept in local space and restored in local space, so it stays right
    // relative to the parent even if the parent moves.
    initpos = transform().localPosition;
    initscale = transform().localScale;
    // The drag rule has to be in place before the first press, because onMouseDown begins the drag
    // with it.
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    drag_.rule.held[1] = true;
}

void MatchMaker::onMouseDown() {
    // Lifting a snapped item undoes the snap on both sides. Without this the place would still
    // name the item as its holder and the board check would still count it as correct.
    if (Place) {
        if (auto* h = Place->getComponent<HolderEnums>()) h->holder = nullptr;
        Place = nullptr;
        CorrectSnap = false;
    }
    // The growth is added to each axis, so a scale of 1 becomes 1.2. On release the stored scale
    // is put back rather than 0.2 subtracted, so repeated lifts cannot add up.
    transform().localScale = transform().localScale + engine::Vector3(kGrow, kGrow, kGrow);
    if (engine::Camera* cam = engine::Camera::main()) pos = cam->worldToScreenPoint(transform().position());
    if (drag_.begin(gameObject(), engine::input().mousePosition())) offset = drag_.offset();
    if (DownName) DownName->setActive(false);
    if (SideName) SideName->setActive(false);
}

void MatchMaker::onMouseDrag() {
    drag_.follow(engine::input().mousePosition());
}

void MatchMaker::onMouseUp() {
    // The drag ends before SnapFunction runs, since that moves the item itself, to a place or back
    // home.
    drag_.end();
    transform().localScale = initscale;
    SnapFunction();
}

void MatchMaker::SnapFunction() {
    Temp = kSearch;
    std::vector<engine::Vector3> places;
    // An empty slot becomes a point far beyond the search radius instead of being skipped. This
    // keeps the indexes of places equal to those of FibrePlaces, on which the lookup below relies.
    for (const auto& p : FibrePlaces)
        places.push_back(p ? p->transform().position() : engine::Vector3(1e9f, 1e9f, 1e9f));
    const engine::Vector3 here = transform().position();
    const auto nearest = kit::nearestWithin(here, places, kSearch, kit::Edge::Excluded);
    engine::GameObject* candidate = nullptr;
    if (nearest) {
        candidate = FibrePlaces[*nearest].get();
        Temp = (places[*nearest] - here).magnitude();
    }
    // A place must pass two limits: kSearch above and the item's own sensetivity here. With a
    // sensetivity of 1.5, a place 1.2 away takes the item and one 2 away does not. At the default
    // of 0 nothing snaps, and values above 5 add no reach.
    if (candidate && Temp < sensetivity) {
        transform().setPosition(candidate->transform().position());
        if (SideName) SideName->setActive(true);
        // The verdict comes after the move, so a wrong item also stays where it was dropped.
        Checksnap(candidate);
        return;
    }
    if (DownName) DownName->setActive(true);
    transform().localPosition = initpos;
}

void MatchMaker::Checksnap(engine::GameObject* temp) {
    Place = temp;
    auto* place = temp ? temp->getComponent<HolderEnums>() : nullptr;
    auto* mine = gameObject().getComponent<HolderEnums>();
    if (place) place->holder = &gameObject();
    if (!place || !mine) engine::log::error(describe() + ": the item or its place has no HolderEnums");
    // A missing HolderEnums on either side makes the result false, so such an item can never count
    // as matched.
    CorrectSnap = place && mine && place->TypeOfFibre == mine->TypeOfFibre;
}

void MatchMaker::declare(engine::TypeBuilder<MatchMaker>& t) {
    t.field("FibrePlaces", &MatchMaker::FibrePlaces)
        .field("offset", &MatchMaker::offset)
        .field("pos", &MatchMaker::pos)
        .field("initpos", &MatchMaker::initpos)
        .field("initscale", &MatchMaker::initscale)
        .field("Place", &MatchMaker::Place)
        .field("Temp", &MatchMaker::Temp)
        .field("sensetivity", &MatchMaker::sensetivity)
        .field("CorrectSnap", &MatchMaker::CorrectSnap)
        .field("SideName", &MatchMaker::SideName)
        .field("DownName", &MatchMaker::DownName)
        .op("SnapFunction", &MatchMaker::SnapFunction);
}

// ---- the board ----

void CheckCorrect::start() {
    if (rend)
        rend->material().color = engine::Color(1.f, 0.f, 0.f, 1.f);
    else
        engine::log::error(describe() + ": rend is not set");
}

void CheckCorrect::Continue() {
    if (StartPanel) StartPanel->setActive(false);
}

void CheckCorrect::Checker() {
    // The count is compared with the full list size, so an empty slot counts as not right and
    // prevents a win, while an empty list wins with 0 of 0.
    size_t right = 0;
    for (const auto& m : AllMatchMakers)
        if (m && m->CorrectSnap) ++right;
    // The verdict is fixed here, before the delay. Moving an item during the wait does not change
    // which panel opens.
    if (right == AllMatchMakers.size())
        startStep(WinSequence());
    else
        startStep(LoseSequence());
}

void CheckCorrect::Retry() {
    // Reloading the scene replaces a reset of each item, flag and panel by hand.
    world().scenes().reloadActive();
}

engine::Step CheckCorrect::WinSequence() {
    // The wait suspends this step without blocking the frame; the panel opens when it resumes.
    co_await engine::seconds(kVerdictDelay);
    if (WinPanel) WinPanel->setActive(true);
}

engine::Step CheckCorrect::LoseSequence() {
    co_await engine::seconds(kVerdictDelay);
    if (LostPanel) LostPanel->setActive(true);
}

void CheckCorrect::declare(engine::TypeBuilder<CheckCorrect>& t) {
    t.field("AllMatchMakers", &CheckCorrect::AllMatchMakers)
        .field("StartPanel", &CheckCorrect::StartPanel)
        .field("LostPanel", &CheckCorrect::LostPanel)
        .field("WinPanel", &CheckCorrect::WinPanel)
        .field("rend", &CheckCorrect::rend)
        .op("Continue", &CheckCorrect::Continue)
        .op("Checker", &CheckCorrect::Checker)
        .op("Retry", &CheckCorrect::Retry)
        .op("WinSequence", &CheckCorrect::WinSequence)
        .op("LoseSequence", &CheckCorrect::LoseSequence);
}

}  // namespace Class8

void registerFibreMatching(engine::Registry& r) {
    r.add<Class8::HolderEnums>("Class8.HolderEnums");
    r.add<Class8::MatchMaker>("Class8.MatchMaker");
    r.add<Class8::CheckCorrect>("Class8.CheckCorrect");
    // These two take their behaviour from the kit's panel templates and add nothing of their own,
    // so registering them is all that is done here.
    r.add<Class8::Learn_Fibre>("Class8.Learn_Fibre");
    r.add<Class8::PanelWork_Fibre>("Class8.PanelWork_Fibre");
}
