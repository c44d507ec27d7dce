/*
 * Runs an exercise in which the student drags electrons onto four shell rings and the rings onto
 * the nucleus, one element after another. The manager's start makes a pool of electrons, and
 * GetElement sets the capacities and scatters the electrons. From then on update passes the mouse
 * to pickUp, hold and release. Every release ends in CheckDrops, which compares the counters kept
 * on the element and the rings; a right answer leads through CorrectandNext back to GetElement. An
 * electron's parent tells whether it is still loose or on a ring, so parents and counters must
 * change together.
 */
#include "science/chemistry/atom_shells/atom_shells.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "science/chemistry/common/story_frame.h"

namespace Class9 {

// Places electrons one by one in strict shell order, which real atoms follow up to argon, 18. For
// 0 or less the loop does not run and the counts keep their defaults.
ShellCounts shellsFor(int atomicNumber) {
    ShellCounts s;
    // The limits are running totals of 2, 8, 18 and 32: 2, 10, 28 and 60. Chlorine, 17, gives 2, 8
    // and 7; numbers beyond 60 add nothing.
    for (int i = 1; i <= atomicNumber; ++i) {
        if (i <= 2)
            ++s.K;
        else if (i <= 10)
            ++s.L;
        else if (i <= 28)
            ++s.M;
        else if (i <= 60)
            ++s.N;
    }
    return s;
}

std::string symbolFor(int atomicNumber) {
    static const char* const kSymbols[] = {"H",  "He", "Li", "Be", "B",  "C", "N", "O",  "F",
                                           "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"};
    // The limit must match the table's length, since the number less one is the index. Zero, which
    // the manager sets at the start, is caught here too.
    if (atomicNumber < 1 || atomicNumber > 18) return "Not applicable";
    return kSymbols[atomicNumber - 1];
}

// ---- c_94_Element ----

void c_94_Element::setAtomicNumber(int value) {
    // The number is stored first because both calls below read it.
    _atomicNum = value;
    SetShellCap();
    SetName();
}

void c_94_Element::SetShellCap() {
    const ShellCounts s = shellsFor(_atomicNum);
    Knum = s.K;
    Lnum = s.L;
    Mnum = s.M;
    Nnum = s.N;
}

void c_94_Element::SetName() {
    if (nameText) nameText->text = symbolFor(_atomicNum);
}

void c_94_Element::declare(engine::TypeBuilder<c_94_Element>& t) {
    t.field("_atomicNum", &c_94_Element::_atomicNum)
        .field("Knum", &c_94_Element::Knum)
        .field("Lnum", &c_94_Element::Lnum)
        .field("Mnum", &c_94_Element::Mnum)
        .field("Nnum", &c_94_Element::Nnum)
        .field("nameText", &c_94_Element::nameText)
        .field("electronsPlaced", &c_94_Element::electronsPlaced)
        .field("shellsPlaced", &c_94_Element::shellsPlaced)
        .op("SetShellCap", &c_94_Element::SetShellCap)
        .op("SetName", &c_94_Element::SetName);
}

// ---- c_94_Orbit ----

void c_94_Orbit::awake() {
    // GetElement puts the ring back here for each element, so this must be recorded before the
    // manager's first call to it.
    startPos = transform().position();
}

// As a child the electron moves with its ring, and its parent later tells release which ring it
// leaves. Capacity is not tested here, so a ring can be overfilled until CheckDrops judges it.
void c_94_Orbit::AddElectron(engine::GameObject* obj) {
    if (!obj) return;
    obj->setParent(&gameObject());
    electronNum += 1;
}

void c_94_Orbit::declare(engine::TypeBuilder<c_94_Orbit>& t) {
    t.field("electronCapacity", &c_94_Orbit::electronCapacity)
        .field("electronNum", &c_94_Orbit::electronNum)
        .field("startPos", &c_94_Orbit::startPos)
        .field("normalMat", &c_94_Orbit::normalMat);
}

// ---- c_94_Manager ----

std::array<c_94_Orbit*, 4> c_94_Manager::rings() const {
    // The order must match the capacities listed in GetElement, which pairs them by index.
    return {Kshell.get(), Lshell.get(), Mshell.get(), Nshell.get()};
}

void c_94_Manager::start() {
    // Without these the exercise cannot run, so the component logs the error and switches itself
    // off before any electron is made.
    if (!questionElement || !Kshell || !Lshell || !Mshell || !Nshell) {
        engine::log::error(describe() +
                           ": questionElement, Kshell, Lshell, Mshell and Nshell must all be set");
        setEnabled(false);
        return;
    }
    // GetElement raises the index before using it, so starting from 0 makes hydrogen the first
    // element. The electrons must exist by then, because GetElement activates them.
    index = 0;
    wrongCount = 0;
    questionElement->setAtomicNumber(0);
    CreateElectrons();
    GetElement();
}

void c_94_Manager::update() {
    InputManager();
}

void c_94_Manager::CreateElectrons() {
    // Without a prefab the slots stay empty, and ActivateElectrons skips them.
    if (!engine::fieldSet(*this, electronPrefab, "electronPrefab")) return;
    // The pool is made once and reused for each element. It must hold at least as many electrons
    // as the highest atomic number played, or electronsPlaced could never reach that number.
    for (auto& slot : electronsArray) {
        engine::GameObject& e = world().instantiate(*electronPrefab, &gameObject());
        e.setActive(false);
        slot = &e;
    }
}

void c_94_Manager::GetElement() {
    if (!questionElement) return;
    index += 1;
    questionElement->setAtomicNumber(index);
    engine::log::info(std::to_string(index));
    questionElement->electronsPlaced = 0;
    questionElement->shellsPlaced = 0;
    // Read only after setAtomicNumber, which works out these four values for the new element.
    const int caps[4] = {questionElement->Knum, questionElement->Lnum, questionElement->Mnum,
                         questionElement->Nnum};
    const auto all = rings();
    for (size_t i = 0; i < all.size(); ++i) {
        c_94_Orbit* ring = all[i];
        if (!ring) continue;
        // The first child must be the ring's drag handle: release hides it once the ring is
        // placed, and it is needed again here.
        if (ring->gameObject().childCount() > 0) ring->gameObject().child(0).setActive(true);
        ring->electronCapacity = caps[i];
        ring->electronNum = 0;
        ring->transform().setPosition(ring->startPos);
    }
    ActivateElectrons();
}

// The first slots, as many as the atomic number, are scattered and shown, and the rest hidden:
// carbon uses slots 0 to 5. With no question element the number is 0 and all are hidden.
void c_94_Manager::ActivateElectrons() {
    const int number = questionElement ? questionElement->atomicNumber() : 0;
    engine::Random& rng = engine::random();
    for (size_t k = 0; k < electronsArray.size(); ++k) {
        engine::GameObject* e = electronsArray[k].get();
        if (!e) continue;
        if (static_cast<int>(k) < number) {
            const float x = rng.range(-12.9f, 12.9f);
            const float z = rng.range(-7.8f, 20.6f);
            // Being a child of the manager marks an electron as not yet placed, which release
            // relies on when counting.
            e->setParent(&gameObject());
            e->transform().setPosition({x, 0.f, z});
            e->setActive(true);
        } else {
            e->setActive(false);
            e->setParent(&gameObject());
        }
    }
}

// The depth comes from screenPoint.z, so callers must refresh screenPoint first. Without a main
// camera it returns false and leaves out untouched.
bool c_94_Manager::pointerWorld(engine::Vector3& out) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector2 p = engine::input().mousePosition();
    out = cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
    return true;
}

void c_94_Manager::InputManager() {
    engine::InputSystem& in = engine::input();
    // Past argon there is no next element to skip to.
    if (in.getKeyDown(engine::KeyCode::Space) && index < 18) GetElement();
    // At most one branch runs per frame, so the frame of the button's release drops the object
    // without moving it once more.
    if (!isDrag && in.getMouseButtonDown(0))
        pickUp();
    else if (isDrag && in.getMouseButtonUp(0))
        release();
    else if (isDrag && in.getMouseButton(0))
        hold();
}

void c_94_Manager::pickUp() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = engine::input().mousePosition();
    ray = cam->screenPointToRay({p.x, p.y, 0.f});
    auto found = engine::raycast(ray, 100.f);
    if (!found || !found->gameObject) return;
    engine::GameObject& o = *found->gameObject;
    // Electrons carry the tag "Player" and rings "Respawn"; a handle is known by its parent's tag.
    // An electron on a ring fits both tests, so hold and release ask for "Player" first.
    const bool electron = o.compareTag("Player");
    const bool handle = o.parent() && o.parent()->compareTag("Respawn");
    if (!electron && !handle) return;
    hit1 = *found;
    grabbed_ = &o;
    // Kept as the place to return to if the drop fails.
    hit1pos = o.transform().position();
    isDrag = true;
    screenPoint = cam->worldToScreenPoint(hit1pos);
    engine::Vector3 w;
    // Remembers how far the pointer is from the object's centre, so a ring does not jump when
    // grabbed. Electrons ignore it and centre on the pointer.
    if (pointerWorld(w)) offSet = hit1pos - w;
    // With its collider off, the dragged electron does not block the ray that release casts to
    // find the ring beneath it.
    if (auto* c = o.getComponent<engine::Collider>()) c->setEnabled(false);
}

void c_94_Manager::hold() {
    if (!grabbed_) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::GameObject& o = *grabbed_;
    // The depth is taken afresh from the object's present position, since it can change as the
    // object moves.
    screenPoint = cam->worldToScreenPoint(o.transform().position());
    engine::Vector3 w;
    if (!pointerWorld(w)) return;
    if (o.compareTag("Player")) {
        o.transform().setPosition({w.x, 0.f, w.z});
    } else if (o.parent()) {
        const engine::Vector3 at = w + offSet;
        // The ring moves first and carries its children along; the handle is then set to the same
        // point. In the reverse order the ring's move would shift the handle again.
        o.parent()->transform().setPosition({at.x, 0.f, at.z});
        o.transform().setPosition({at.x, 0.f, at.z});
    }
}

void c_94_Manager::release() {
    engine::GameObject* o = grabbed_.get();
    if (o && o->compareTag("Player")) {
        engine::Camera* cam = engine::Camera::main();
        std::optional<engine::RaycastHit> drop;
        if (cam) {
            const engine::Vector2 p = engine::input().mousePosition();
            drop = engine::raycast(cam->screenPointToRay({p.x, p.y, 0.f}), 100.f);
        }
        c_94_Orbit* ring = nullptr;
        // A drop counts only on an object with both the ring's tag and its component; otherwise
        // the electron goes back.
        if (drop && drop->gameObject && drop->gameObject->compareTag("Respawn")) {
            hit2 = *drop;
            ring = drop->gameObject->getComponent<c_94_Orbit>();
            if (!ring)
                engine::log::error(drop->gameObject->describe() +
                                   ": tagged \"Respawn\" but has no c_94_Orbit");
        }
        if (ring) {
            // Only an electron coming from the manager raises the total. One moved from K to L
            // lowers K's count and AddElectron raises L's, leaving the total as it was. The old
            // parent must be read before AddElectron replaces it.
            if (o->parent() == &gameObject()) {
                if (questionElement) questionElement->electronsPlaced += 1;
            } else if (auto* from = o->parent() ? o->parent()->getComponent<c_94_Orbit>() : nullptr) {
                from->electronNum -= 1;
            }
            o->transform().setPosition(drop->point);
            ring->AddElectron(o);
        } else {
            // A missed drop restores the position; parent and counts were never changed.
            o->transform().setPosition(hit1pos);
        }
    } else if (o && o->parent() && questionElement) {
        engine::Transform& ringT = o->parent()->transform();
        const engine::Vector3 nucleus = questionElement->transform().position();
        // A ring within 3 units of the nucleus, 3 included, snaps onto it. Hiding its handle then
        // keeps it from being dragged and counted a second time.
        if (engine::Vector3::distance(ringT.position(), nucleus) <= 3.f) {
            ringT.setPosition(nucleus);
            questionElement->shellsPlaced += 1;
            o->setActive(false);
        } else {
            ringT.setPosition(hit1pos);
        }
    }
    CheckDrops();
    // Switched on again after a failed drop as well, or the object could not be picked up any
    // more.
    if (o)
        if (auto* c = o->getComponent<engine::Collider>()) c->setEnabled(true);
    grabbed_.reset();
    isDrag = false;
}

void c_94_Manager::setRingMaterial(const std::shared_ptr<engine::Material>& m, bool ownShade) {
    for (c_94_Orbit* ring : rings()) {
        if (!ring) continue;
        // With ownShade a ring's own material comes first and m is the fallback; without it the
        // rings all get m. If neither is set, the ring keeps what it has.
        const std::shared_ptr<engine::Material>& use = ownShade && ring->normalMat ? ring->normalMat : m;
        if (!use) continue;
        if (auto* r = ring->gameObject().getComponent<engine::Renderer>()) r->setSharedMaterial(use);
    }
}

void c_94_Manager::CheckDrops() {
    if (!questionElement) return;
    // Nothing is judged until all four rings are in place, even for hydrogen, whose outer three
    // stay empty, and every electron is on some ring. After that each release is judged.
    if (questionElement->shellsPlaced != 4 ||
        questionElement->electronsPlaced != questionElement->atomicNumber())
        return;
    bool right = true;
    for (c_94_Orbit* ring : rings()) right = right && ring && ring->CheckElectrons();
    if (right) {
        // Up to 17 there is a next element; at 18, argon, the right answer wins.
        if (index <= 17) {
            engine::log::info("Next Element");
            startStep(CorrectandNext());
        } else {
            engine::log::info("win UI true");
            c_94_UI::isWin = true;
        }
        return;
    }
    // GetElement leaves this count alone, so a mistake carries over to the next element. The first
    // raises the wrong flag and the second the lose flag.
    wrongCount += 1;
    setRingMaterial(blinkMat, false);
    if (wrongCount == 1) {
        engine::log::info("WRONG ANSWER");
        c_94_UI::isWrong = true;
    } else if (wrongCount == 2) {
        engine::log::info("LOSE");
        c_94_UI::isLose = true;
    }
}

engine::Step c_94_Manager::CorrectandNext() {
    // Takes off the blink material that an earlier wrong answer may have left on the rings.
    setRingMaterial(normalMat, true);
    if (resultPanel) resultPanel->setActive(true);
    if (questionElement && questionElement->nameText) questionElement->nameText->gameObject().setActive(true);
    co_await engine::seconds(1.5f);
    // The references are tested again because objects may have gone during the wait.
    if (resultPanel) resultPanel->setActive(false);
    if (questionElement && questionElement->nameText)
        questionElement->nameText->gameObject().setActive(false);
    // Comes after the label is hidden, since it writes the next element's symbol into that same
    // label and would give the answer away.
    GetElement();
}

// The electron pool and the grabbed object are not listed; they are filled at run time by
// CreateElectrons and pickUp.
void c_94_Manager::declare(engine::TypeBuilder<c_94_Manager>& t) {
    t.field("questionElement", &c_94_Manager::questionElement)
        .field("Kshell", &c_94_Manager::Kshell)
        .field("Lshell", &c_94_Manager::Lshell)
        .field("Mshell", &c_94_Manager::Mshell)
        .field("Nshell", &c_94_Manager::Nshell)
        .field("isDrag", &c_94_Manager::isDrag)
        .field("electronPrefab", &c_94_Manager::electronPrefab)
        .field("blinkMat", &c_94_Manager::blinkMat)
        .field("normalMat", &c_94_Manager::normalMat)
        .field("index", &c_94_Manager::index)
        .field("wrongCount", &c_94_Manager::wrongCount)
        .field("resultPanel", &c_94_Manager::resultPanel)
        .field("offSet", &c_94_Manager::offSet)
        .field("screenPoint", &c_94_Manager::screenPoint)
        .field("hit1pos", &c_94_Manager::hit1pos)
        .op("CreateElectrons", &c_94_Manager::CreateElectrons)
        .op("GetElement", &c_94_Manager::GetElement)
        .op("ActivateElectrons", &c_94_Manager::ActivateElectrons)
        .op("CheckDrops", &c_94_Manager::CheckDrops)
        .op("CorrectandNext", &c_94_Manager::CorrectandNext);
}

}  // namespace Class9

void registerAtomShells(engine::Registry& r) {
    r.add<Class9::c_94_Element>("Class9.c_94_Element");
    r.add<Class9::c_94_Orbit>("Class9.c_94_Orbit");
    r.add<Class9::c_94_Manager>("Class9.c_94_Manager");
}
