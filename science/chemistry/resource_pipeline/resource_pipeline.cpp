/*
 * Runs a drag puzzle in which shuffled containers are swapped back into place and pipe ends are
 * joined to inlets, plus a button that types out a learn text. The manager notes each container's
 * home, shuffles, then handles a press, hold and release through one grabbed object whose tag
 * picks the pipe rules or the container rules. Each drop is followed by a check: container drops
 * can set allContainersPlaced, and pipe drops can end the game through the static flags of
 * c_914_UI. The homes must be recorded before the shuffle, since the container check compares
 * against them.
 */
#include "science/chemistry/resource_pipeline/resource_pipeline.h"

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kit/draws/draws.h"
#include "kit/typewriter/typewriter.h"
#include "science/chemistry/common/story_frame.h"

namespace Class9 {

// The fields set by name. connectedTransform holds the inlet this container's pipe end sits on,
// null while the end is loose. isConnected is mostly about the other side: it turns true when a
// pipe lands on this container's inlet. initPos is overwritten by the manager's Randomise at
// start.
void c_914_Parts::declare(engine::TypeBuilder<c_914_Parts>& t) {
    t.field("nextConnect", &c_914_Parts::nextConnect)
        .field("thisPipeEnd", &c_914_Parts::thisPipeEnd)
        .field("isConnected", &c_914_Parts::isConnected)
        .field("connectedTransform", &c_914_Parts::connectedTransform)
        .field("initPos", &c_914_Parts::initPos);
}

// ---- c_914_Manager ----

void c_914_Manager::start() {
    Randomise();
}

void c_914_Manager::update() {
    InputManager();
}

// Swaps move only the transforms. The order of the containers list stays as it was, so
// containers[0] is the same container before and after the shuffle.
void c_914_Manager::Randomise() {
    for (size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i]) {
            engine::reportUnsetField(*this, "containers[" + std::to_string(i) + "]");
            continue;
        }
        // Taken for the whole list before the first swap. Recorded later, the shuffled place would
        // count as the right one.
        containers[i]->initPos = containers[i]->transform().position();
    }
    const int n = static_cast<int>(containers.size());
    auto swap = [this](int i, int j) {
        c_914_Parts* a = containers[static_cast<size_t>(i)].get();
        c_914_Parts* b = containers[static_cast<size_t>(j)].get();
        // An empty slot still has an index in the shuffle, so a swap that draws one is dropped and
        // the other container stays put.
        if (!a || !b) return;
        const engine::Vector3 pa = a->transform().position();
        a->transform().setPosition(b->transform().position());
        b->transform().setPosition(pa);
    };
    for (int pass = 0; pass < 5; ++pass) kit::swapShuffle(0, n, 0, n, swap);
}

// Converts the mouse to a world point at the depth held in screenPoint.z, so screenPoint must be
// refreshed from the dragged object first. Returns false and leaves out untouched when there is no
// main camera.
bool c_914_Manager::pointerWorld(engine::Vector3& out) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector2 p = engine::input().mousePosition();
    out = cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
    return true;
}

// One branch runs per frame: press, release or hold. The release frame doesn't move the object, so
// a drop is judged at the place the last hold frame gave it.
void c_914_Manager::InputManager() {
    engine::InputSystem& in = engine::input();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (!isDrag && in.getMouseButtonDown(0)) {
        const engine::Vector2 p = in.mousePosition();
        ray = cam->screenPointToRay({p.x, p.y, 0.f});
        auto found = engine::raycast(ray, 100.f);
        if (!found || !found->gameObject) return;
        engine::GameObject& o = *found->gameObject;
        // The tag "Player" marks a pipe end and "Respawn" a container. A press on anything else
        // returns with isDrag still false, so the next press starts afresh.
        if (!o.compareTag("Player") && !o.compareTag("Respawn")) return;
        hit = *found;
        grabbed_ = &o;
        isDrag = true;
        // A pipe end picked up off an inlet frees it, so the right pipe can go there.
        if (o.compareTag("Player"))
            if (c_914_Parts* owner = ownerOfPipeEnd(o); owner && owner->connectedTransform) {
                engine::GameObject* was = owner->connectedTransform.get();
                if (c_914_Parts* target = ownerOfInlet(*was)) target->isConnected = false;
                was->setActive(true);
                owner->connectedTransform.reset();
            }
        // initPos is where this drag began, and the drop checks send a refused object back there.
        // It is separate from the initPos of c_914_Parts, which is a container's home.
        initPos = o.transform().position();
        screenPoint = cam->worldToScreenPoint(initPos);
        engine::Vector3 w;
        // Keeps the grabbed point under the pointer. An object at x 2 pressed at x 1.5 gives an
        // offset of 0.5, so moving the pointer to x 3 puts the object at 3.5 instead of jumping
        // its centre to the pointer.
        if (pointerWorld(w)) offset = initPos - w;
    } else if (isDrag && in.getMouseButtonUp(0)) {
        if (grabbed_ && grabbed_->compareTag("Player")) {
            CheckDrop();
            CheckAll();
        } else if (grabbed_) {
            CheckContainerDrop();
            CheckAllContainers();
        }
        grabbed_.reset();
        isDrag = false;
    } else if (isDrag && in.getMouseButton(0) && grabbed_) {
        engine::Transform& t = grabbed_->transform();
        // The depth is worked out again on each hold frame because the line below puts the object
        // at z 0, which can differ from the depth it was picked up at.
        screenPoint = cam->worldToScreenPoint(t.position());
        engine::Vector3 w;
        if (!pointerWorld(w)) return;
        const engine::Vector3 at = w + offset;
        t.setPosition({at.x, at.y, 0.f});
    }
}

c_914_Parts* c_914_Manager::ownerOfPipeEnd(engine::GameObject& end) {
    engine::GameObject* grand = end.parent() ? end.parent()->parent() : nullptr;
    return grand ? grand->getComponent<c_914_Parts>() : nullptr;
}

c_914_Parts* c_914_Manager::ownerOfInlet(engine::GameObject& inlet) {
    return inlet.parent() ? inlet.parent()->getComponent<c_914_Parts>() : nullptr;
}

// Does nothing for a loose pipe end. Otherwise the inlet's owner is unmarked, the inlet shown, and
// the end put back at its resting place, 0.45 along x in its parent's space. The link is cleared
// last because the steps before it still need the inlet.
void c_914_Manager::freePipeEnd(c_914_Parts& owner) {
    engine::GameObject* inlet = owner.connectedTransform.get();
    if (!inlet) return;
    if (c_914_Parts* target = ownerOfInlet(*inlet)) target->isConnected = false;
    inlet->setActive(true);
    if (owner.thisPipeEnd) owner.thisPipeEnd->transform().localPosition = {0.45f, 0.f, 0.f};
    owner.connectedTransform.reset();
}

// The first inlet in list order within reach decides the drop, even if a later one is nearer. An
// end that reaches no inlet, or one already taken, returns to initPos.
void c_914_Manager::CheckDrop() {
    engine::GameObject* end = grabbed_.get();
    if (!end) return;
    c_914_Parts* owner = ownerOfPipeEnd(*end);
    for (size_t i = 0; i < inletList.size(); ++i) {
        engine::GameObject* inlet = inletList[i].get();
        if (!inlet) {
            engine::reportUnsetField(*this, "inletList[" + std::to_string(i) + "]");
            continue;
        }
        // The reach is strict: an end 0.74 away snaps on, one exactly 0.75 away doesn't. Occupied
        // inlets are hidden but stay in the list, so they are still measured and then refused
        // below.
        if (engine::Vector3::distance(inlet->transform().position(), end->transform().position()) >= 0.75f)
            continue;
        c_914_Parts* target = ownerOfInlet(*inlet);
        if (!target) {
            engine::log::error(inlet->describe() + ": the inlet's parent has no c_914_Parts");
            end->transform().setPosition(initPos);
            return;
        }
        if (target->isConnected) {
            end->transform().setPosition(initPos);
            return;
        }
        // The first container is also marked when its own pipe end lands. With three containers,
        // joining 0 to 1 marks both, and joining 1 to 2 marks the last, so two pipes are enough
        // for CheckAll to give a verdict.
        if (!containers.empty() && containers[0] && containers[0]->thisPipeEnd.get() == end)
            containers[0]->isConnected = true;
        target->isConnected = true;
        // Copies the inlet's exact position, which CheckAll later compares with nextConnect's.
        end->transform().setPosition(inlet->transform().position());
        if (owner)
            owner->connectedTransform = inlet;
        else
            engine::log::error(end->describe() + ": the pipe end's grandparent has no c_914_Parts");
        inlet->setActive(false);
        return;
    }
    end->transform().setPosition(initPos);
}

// Gives no verdict until each container is marked. That first loop also rules out null entries,
// which lets the second one dereference them freely. Containers without a pipe end or a
// nextConnect, such as the end of a chain, are skipped. Correct pipes win only if
// allContainersPlaced is set as well.
void c_914_Manager::CheckAll() {
    for (auto& c : containers)
        if (!c || !c->isConnected) return;
    for (auto& c : containers) {
        if (!c->thisPipeEnd || !c->nextConnect) continue;
        if (!(c->thisPipeEnd->transform().position() == c->nextConnect->transform().position())) {
            engine::log::info("false pipe... fail");
            engine::log::info("GAME OVER");
            c_914_UI::isWrong = true;
            return;
        }
    }
    if (allContainersPlaced) {
        engine::log::info("WIN");
        c_914_UI::isWin = true;
    } else {
        engine::log::info("GAME OVER");
        c_914_UI::isWrong = true;
    }
}

// Swaps the dragged container with the one under the pointer. A container dragged from x -3 and
// released over one at x 1 ends at 1, and the other moves to -3, the start of the drag.
void c_914_Manager::CheckContainerDrop() {
    engine::GameObject* dropped = grabbed_.get();
    if (!dropped) return;
    auto* col = dropped->getComponent<engine::Collider>();
    // The dragged container lies under the pointer itself, so its collider is off while the ray
    // looks for what is behind it. Both outcomes reach the line that turns it on again.
    if (col) col->setEnabled(false);
    std::optional<engine::RaycastHit> below;
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector2 p = engine::input().mousePosition();
        below = engine::raycast(cam->screenPointToRay({p.x, p.y, 0.f}), 50.f);
    }
    if (below && below->gameObject && below->gameObject != dropped &&
        below->gameObject->compareTag("Respawn")) {
        engine::GameObject& other = *below->gameObject;
        dropped->transform().setPosition(other.transform().position());
        other.transform().setPosition(initPos);
        // A pipe end hangs two levels below its container and travels with it, so after a swap it
        // no longer lies on its inlet. Both containers therefore give up their outgoing pipe.
        for (engine::GameObject* o : {dropped, &other})
            if (c_914_Parts* parts = o->getComponent<c_914_Parts>()) freePipeEnd(*parts);
    } else {
        dropped->transform().setPosition(initPos);
    }
    if (col) col->setEnabled(true);
}

// Comparing positions directly works because swaps hand them from one container to another by
// copying, without computing new ones.
void c_914_Manager::CheckAllContainers() {
    for (auto& c : containers)
        if (!c || !(c->transform().position() == c->initPos)) return;
    allContainersPlaced = true;
}

void c_914_Manager::declare(engine::TypeBuilder<c_914_Manager>& t) {
    t.field("inletList", &c_914_Manager::inletList)
        .field("containers", &c_914_Manager::containers)
        .field("allContainersPlaced", &c_914_Manager::allContainersPlaced)
        .field("screenPoint", &c_914_Manager::screenPoint)
        .field("offset", &c_914_Manager::offset)
        .field("initPos", &c_914_Manager::initPos)
        .field("isDrag", &c_914_Manager::isDrag)
        .field("partScript", &c_914_Manager::partScript)
        .op("Randomise", &c_914_Manager::Randomise)
        .op("CheckDrop", &c_914_Manager::CheckDrop)
        .op("CheckAll", &c_914_Manager::CheckAll)
        .op("CheckContainerDrop", &c_914_Manager::CheckContainerDrop)
        .op("CheckAllContainers", &c_914_Manager::CheckAllContainers);
}

// ---- c_914_Learn ----

void c_914_Learn::f_ButtonClick(std::string str) {
    // Clicks are ignored while a text is being typed or still showing. DisplayText clears the flag
    // at its end, so two texts never write to infoText at once.
    if (isClicked) return;
    if (!engine::fieldSet(*this, infoText, "infoText")) return;
    isClicked = true;
    infoText->gameObject().setActive(true);
    startStep(DisplayText(std::move(str)));
}

// Takes the string by value because the coroutine outlives the click that started it. Going by
// code points keeps a multi-byte character whole, and infoText is tested again after the waits.
engine::Step c_914_Learn::DisplayText(std::string str) {
    if (infoText) infoText->text.clear();
    std::string shown;
    for (char32_t c : engine::codePoints(str)) {
        kit::typeOn(infoText, shown, c);
        co_await engine::seconds(kit::typeDelay(c));
    }
    co_await engine::seconds(2.f);
    isClicked = false;
    if (infoText) infoText->gameObject().setActive(false);
}

void c_914_Learn::declare(engine::TypeBuilder<c_914_Learn>& t) {
    t.field("infoText", &c_914_Learn::infoText)
        .field("isClicked", &c_914_Learn::isClicked)
        .op("f_ButtonClick", &c_914_Learn::f_ButtonClick)
        .op("DisplayText", &c_914_Learn::DisplayText);
}

}  // namespace Class9

// The names are plain strings, so renaming a C++ class leaves its registered name unchanged.
void registerResourcePipeline(engine::Registry& r) {
    r.add<Class9::c_914_Parts>("Class9.c_914_Parts");
    r.add<Class9::c_914_Manager>("Class9.c_914_Manager");
    r.add<Class9::c_914_Learn>("Class9.c_914_Learn");
}
