/*
 * Runs the object world: it owns the game objects, calls the hooks of their behaviours and
 * advances everything by one frame in step(). Objects live in owned_, while roots_ lists the
 * attached top-level ones; on its first activation a behaviour enters the call tables and the
 * start queue. Hooks may create, destroy or cancel during a walk, so the tables, the start queue
 * and the delayed calls are walked by index, removal leaves a null or a flag behind, and packing
 * comes afterwards. Ordinary destroy requests wait in a queue that step() empties near the end of
 * the frame.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/log/log.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
// With the default times and scale 1 a frame adds at most 1/3 s, which together with a carried
// rest of under 0.02 s makes at most 17 steps of 0.02 s.
constexpr int kMaxFixedStepsPerFrame = 17;

// Filled while libraries initialise, before any world runs a frame.
std::vector<void (*)(World&)>& frameHooks(FramePhase phase) {
    // Being local, the vectors are built on the first call, so a hook added by another file's
    // static initialiser finds them ready. The phase is the index, so its value must stay below 3.
    static std::vector<void (*)(World&)> hooks[3];
    return hooks[static_cast<size_t>(phase)];
}

void runFrameHooks(FramePhase phase, World& world) {
    for (auto* hook : frameHooks(phase)) hook(world);
}
}  // namespace

void addFrameHook(FramePhase phase, void (*hook)(World&)) {
    frameHooks(phase).push_back(hook);
}

void reportException(const EngineObject& who, const char* what, const std::exception* e) {
    log::error(std::string("Exception in ") + what + " of " + who.describe() + ": " +
               (e ? e->what() : "unknown exception"));
}

// A world made while none is current becomes current; any other does so through makeCurrent() or
// its next step().
World::World() : scheduler_(std::make_unique<Scheduler>(time_)) {
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    // Tear down without hooks: the process or test is ending.
    invocations_.clear();
    // The scheduler holds pointers to behaviours, so it goes while they still exist. All objects
    // and components are then marked dead before the first one is freed.
    scheduler_.reset();
    for (auto& [ptr, obj] : owned_) {
        for (auto& c : obj->components_) c->markDead();
        obj->markDead();
    }
    resources_.reset();
    owned_.clear();
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no engine world exists");
    return *currentWorld;
}

bool World::hasCurrent() {
    return currentWorld != nullptr;
}

void World::makeCurrent() {
    currentWorld = this;
}

World& world() {
    return World::current();
}

const Registry& World::registry() const {
    // The qualified name matters: a plain registry() would find this member and call itself
    // without end.
    return engine::registry();
}

void World::addSystem(System* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::removeSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---- objects -------------------------------------------------------------------------------

GameObject& World::createDetached(std::string name, bool rect) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), rect);
    GameObject& ref = *obj;
    // The world owns the object from here on, but it is not in roots_ and none of its hooks has
    // run.
    ref.detached_ = true;
    owned_.emplace(&ref, std::move(obj));
    return ref;
}

GameObject& World::createObject(std::string name, bool rect) {
    GameObject& o = createDetached(std::move(name), rect);
    attachRoot(o);
    return o;
}

void World::attachRoot(GameObject& root) {
    root.visit([](GameObject& o) {
        o.detached_ = false;
        return true;
    });
    if (!root.parent_) roots_.push_back(&root);
    root.updateActiveInHierarchy();
}

// An object's active state is read from its parent's, so the walk must reach a parent before its
// children. Hooks run only in the last loop and may destroy or deactivate objects, hence the Refs
// and the tests repeated before each component.
void World::attachScene(const std::vector<GameObject*>& sceneRoots) {
    // Flags first, so a creation hook finds every active object of the scene.
    std::vector<GameObject*> activated;
    for (GameObject* root : sceneRoots) {
        roots_.push_back(root);
        root->visit([&](GameObject& o) {
            o.detached_ = false;
            bool now = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
            o.activeInHierarchy_ = now;
            if (now) activated.push_back(&o);
            return true;
        });
    }
    std::vector<Ref<GameObject>> refs(activated.begin(), activated.end());
    for (auto& r : refs) {
        if (!r || !r->activeInHierarchy_) continue;
        for (size_t i = 0; i < r->components_.size() && r && r->activeInHierarchy_; ++i)
            onActivated(*r->components_[i]);
    }
}

// Drops a tree without running hooks and without searching roots_, so it is meant for trees that
// were not attached. All of the tree is marked dead before any of it is freed.
void World::discardDetached(GameObject& root) {
    std::vector<GameObject*> all;
    root.visit([&](GameObject& o) {
        all.push_back(&o);
        return true;
    });
    if (root.parent_) {
        auto& s = root.parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), &root), s.end());
    }
    for (GameObject* o : all) {
        for (auto& c : o->components_) c->markDead();
        o->markDead();
    }
    for (GameObject* o : all) owned_.erase(o);
}

// Outside a batch the entry is erased at once. Within one it is only set to null, so until the
// outermost RootBatch ends a walk over roots_ must skip nulls or call compactRoots() first.
void World::removeRoot(GameObject& object) {
    if (rootBatch_ == 0) {
        compactRoots();
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
        return;
    }
    // A tear-down goes front to back, so the next root to go is at or just after the last one.
    const size_t n = roots_.size();
    if (rootHint_ >= n) rootHint_ = 0;
    for (size_t k = 0; k < n; ++k) {
        // The search starts at the last hit and wraps: with 5 roots and a hint of 3 it tries 3, 4,
        // 0, 1, 2. This spares a long tear-down from scanning all the earlier nulls for each root.
        size_t i = rootHint_ + k;
        if (i >= n) i -= n;
        if (roots_[i] == &object) {
            roots_[i] = nullptr;
            ++rootHoles_;
            rootHint_ = i;
            return;
        }
    }
}

void World::compactRoots() const {
    if (rootHoles_ == 0) return;
    roots_.erase(std::remove(roots_.begin(), roots_.end(), nullptr), roots_.end());
    rootHoles_ = 0;
    rootHint_ = 0;
}

World::RootBatch::RootBatch(World& w) : world(w) {
    ++world.rootBatch_;
}

World::RootBatch::~RootBatch() {
    if (--world.rootBatch_ == 0) world.compactRoots();
}

// The flag goes on the root because destroyAllExceptSurvivors() looks at roots only, so naming a
// child keeps its whole tree.
void World::dontDestroyOnLoad(GameObject& object) {
    object.root().survives_ = true;
}

// The creation hook runs once, on the first activation, even for a disabled behaviour; awoken_ is
// set before it so that a nested activation does not run it again. The enable hook needs an
// enabled behaviour, and its conditions are read after the creation hook, which may have changed
// them. Table calls still wait for the start hook, because refreshRuns() asks for started_.
void World::onActivated(Component& c) {
    if (c.destroyPending_ || !c.alive()) return;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) {
        c.awoken_ = true;
        return;
    }
    if (!b->awoken_) {
        b->awoken_ = true;
        if (b->callsUpdate_) updates_.add(b, b->slotUpdate_);
        if (b->callsLateUpdate_) lateUpdates_.add(b, b->slotLate_);
        if (b->callsFixedUpdate_) fixedUpdates_.add(b, b->slotFixed_);
        b->inStartQueue_ = true;
        startQueue_.push_back(b);
        guarded(*b, "the creation hook", [&] { b->awake(); });
    }
    if (b->alive() && b->enabled_ && b->owner_->activeInHierarchy_ && !b->destroyPending_)
        guarded(*b, "the enable hook", [&] { b->onEnable(); });
    if (b->alive()) refreshRuns(*b);
}

// A behaviour whose creation hook has not run gets no disable hook either. The run flags are
// worked out from activeInHierarchy_, so that must already be false here for the table calls to
// stop.
void World::onDeactivated(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || !b->awoken_) return;
    refreshRuns(*b);
    // Steps end with their object's deactivation; disabling alone keeps them.
    scheduler_->stopAll(*b);
    if (b->enabled_) guarded(*b, "the disable hook", [&] { b->onDisable(); });
}

// Before the creation hook only the flag changes, and onActivated() reads it later. On an inactive
// object the run flags are refreshed but no hook runs.
void World::onEnabledChanged(Behaviour& b) {
    if (!b.awoken_) return;
    refreshRuns(b);
    if (!b.owner_->activeInHierarchy_) return;
    if (b.enabled_)
        guarded(b, "the enable hook", [&] { b.onEnable(); });
    else
        guarded(b, "the disable hook", [&] { b.onDisable(); });
}

void World::destroy(GameObject& object, float delaySeconds) {
    if (!object.alive() || object.destroyPending_) return;
    if (delaySeconds > 0.f) {
        // A delayed request leaves destroyPending_ clear, so the object lives on as usual and can
        // still be destroyed earlier. The due time is in scaled time and does not come nearer
        // while timeScale is 0.
        delayedDestroys_.push_back({Ref<GameObject>(object), {}, time_.time + delaySeconds});
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back({Ref<GameObject>(object), {}, 0.0});
}

void World::destroy(Component& component) {
    if (!component.alive() || component.destroyPending_) return;
    // Set before refreshRuns(), which reads it, so the table calls stop at once; the disable and
    // destroy hooks wait for runDestroys().
    component.destroyPending_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component); b && b->awoken_) refreshRuns(*b);
    destroyQueue_.push_back({{}, Ref<Component>(component), 0.0});
}

void World::destroyImmediate(GameObject& object) {
    if (object.alive()) destroyObjectNow(object);
}

void World::destroyImmediate(Component& component) {
    if (component.alive()) destroyComponentNow(component);
}

// Cuts the ties to a component about to be freed: timed steps, delayed calls, table slots and the
// start queue would otherwise keep pointers to it. The queue entry becomes null instead of being
// erased because runStarts() may be walking the queue by index.
void World::releaseComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scheduler_->stopAll(*b);
        cancelInvoke(*b, {});
        updates_.remove(b->slotUpdate_);
        lateUpdates_.remove(b->slotLate_);
        fixedUpdates_.remove(b->slotFixed_);
        if (b->inStartQueue_) {
            std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
            b->inStartQueue_ = false;
        }
    }
    c.markDead();
}

// Both hooks run while the component is still in its owner's list. Erasing the entry frees it, so
// c must not be used after the loop.
void World::destroyComponentNow(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b && b->awoken_) {
        if (b->enabled_ && b->owner_->activeInHierarchy_)
            guarded(*b, "the disable hook", [&] { b->onDisable(); });
        guarded(*b, "the destroy hook", [&] { b->onDestroy(); });
    }
    releaseComponent(c);
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
    }
}

// Works in stages over the whole subtree: disable hooks, destroy hooks, notice to the systems,
// unlinking, release, and freeing last. A hook on one object therefore still finds the others in
// memory, unless another hook has destroyed them.
void World::destroyObjectNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.visit([&](GameObject& o) {
        subtree.push_back(&o);
        return true;
    });
    // A hook may free objects of the subtree, which leaves their pointers in the list dangling.
    // The shared liveness record outlives the object, so it is asked before each pointer is used.
    std::vector<std::shared_ptr<Liveness>> lives;
    for (GameObject* o : subtree) {
        o->destroyPending_ = true;
        lives.push_back(o->life());
    }
    // Disable hooks through the subtree, then destroy hooks, for components that were created.
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        if (!lives[i]->alive || !o->activeInHierarchy_) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            auto* b = dynamic_cast<Behaviour*>(o->components_[k].get());
            if (b && b->awoken_ && b->alive()) {
                scheduler_->stopAll(*b);
                if (b->enabled_) guarded(*b, "the disable hook", [&] { b->onDisable(); });
            }
        }
    }
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        if (!lives[i]->alive) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            auto* b = dynamic_cast<Behaviour*>(o->components_[k].get());
            if (b && b->awoken_ && b->alive()) guarded(*b, "the destroy hook", [&] { b->onDestroy(); });
        }
    }
    eachSystem([&](System& s) {
        for (size_t i = 0; i < subtree.size(); ++i)
            if (lives[i]->alive) s.objectDestroyed(*subtree[i]);
    });
    // Hooks above may have destroyed parts of the subtree already.
    if (!object.alive()) return;
    if (object.parent_) {
        auto& s = object.parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), &object), s.end());
        object.parent_ = nullptr;
    } else {
        removeRoot(object);
    }
    for (size_t i = 0; i < subtree.size(); ++i) {
        if (!lives[i]->alive) continue;
        for (auto& c : subtree[i]->components_) releaseComponent(*c);
        subtree[i]->activeInHierarchy_ = false;
        subtree[i]->markDead();
    }
    for (size_t i = 0; i < subtree.size(); ++i) {
        // Erasing the map entry frees the object; children were collected above.
        owned_.erase(subtree[i]);
    }
}

void World::destroyAllExceptSurvivors() {
    RootBatch batch(*this);
    // Collected first, since the hooks of one root may destroy another or add to roots_ during the
    // loop.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* r : roots_)
        if (r && !r->survives_) doomed.emplace_back(r);
    for (auto& d : doomed)
        if (d) destroyObjectNow(*d);
}

void World::shutdown() {
    RootBatch batch(*this);
    compactRoots();
    std::vector<Ref<GameObject>> all(roots_.begin(), roots_.end());
    for (auto& r : all)
        if (r) destroyObjectNow(*r);
}

// ---- copies --------------------------------------------------------------------------------

GameObject& World::copyTree(const GameObject& original, CopyContext& ctx, std::vector<Component*>& made) {
    GameObject& copy = createDetached(original.name, original.transform_->isRect());
    // The map leads from each original object and component to its copy; copyFields() gets it
    // later to redirect references that point inside the tree.
    ctx.map[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    Transform& t = *copy.transform_;
    t.localPosition = original.transform_->localPosition;
    t.localRotation = original.transform_->localRotation;
    t.localScale = original.transform_->localScale;
    if (auto* src = original.rectTransform()) {
        auto* dst = copy.rectTransform();
        dst->anchorMin = src->anchorMin;
        dst->anchorMax = src->anchorMax;
        dst->pivot = src->pivot;
        dst->anchoredPosition = src->anchoredPosition;
        dst->sizeDelta = src->sizeDelta;
    }
    for (auto& c : original.components_) {
        if (c->destroyPending_) continue;
        const TypeInfo* type = registry().infoOf(*c);
        if (!type) {
            log::error("Cannot copy " + c->describe() + ": its type is not registered");
            // The null keeps this list in step with the sources in instantiateImpl(): components
            // A, X, B with X unregistered give A', null, B', so index 2 still pairs B with its
            // copy.
            made.push_back(nullptr);
            continue;
        }
        auto fresh = type->create();
        fresh->owner_ = &copy;
        fresh->type_ = type;
        if (auto* b = dynamic_cast<Behaviour*>(fresh.get()))
            b->enabled_ = static_cast<const Behaviour*>(c.get())->enabled_;
        ctx.map[c.get()] = fresh.get();
        made.push_back(fresh.get());
        copy.components_.push_back(std::move(fresh));
    }
    for (GameObject* child : original.children_) {
        GameObject& cc = copyTree(*child, ctx, made);
        cc.parent_ = &copy;
        copy.children_.push_back(&cc);
    }
    return copy;
}

GameObject& World::instantiateImpl(const GameObject& original, GameObject* parent, const Vector3* position,
                                   const Quaternion* rotation) {
    CopyContext ctx;
    std::vector<Component*> made;
    GameObject& copy = copyTree(original, ctx, made);
    // Field values second, once every inner reference has its copy.
    std::vector<const Component*> sources;
    // This walk must meet the components in the order copyTree() did and skip the same pending
    // ones, as the two lists are paired by index. It runs before the copy is linked to the parent,
    // so a copy placed under its own original is not taken for a source.
    const_cast<GameObject&>(original).visit([&](GameObject& o) {
        for (auto& c : o.components_)
            if (!c->destroyPending_) sources.push_back(c.get());
        return true;
    });
    for (size_t i = 0; i < sources.size() && i < made.size(); ++i)
        if (made[i]) registry().copyFields(*sources[i], *made[i], ctx);
    copy.name = original.name + "(Clone)";
    // Linked before the pose is set, because a given pose is in world space and is converted
    // through the parent. Without one, the copied local values stand.
    if (parent) {
        copy.parent_ = parent;
        parent->children_.push_back(&copy);
    }
    // The pose is set before the hooks run, so creation hooks see it.
    if (position) copy.transform_->setPosition(*position);
    if (rotation) copy.transform_->setRotation(*rotation);
    if (!parent) {
        attachRoot(copy);
        return copy;
    }
    // The copy follows its parent's state, so under a detached parent it stays detached too.
    bool detached = parent->detached_;
    copy.visit([&](GameObject& o) {
        o.detached_ = detached;
        return true;
    });
    copy.updateActiveInHierarchy();
    return copy;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    return instantiateImpl(original, parent, nullptr, nullptr);
}

GameObject& World::instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
    return instantiateImpl(original, parent, &position, &rotation);
}

// ---- finds ---------------------------------------------------------------------------------

GameObject* World::find(std::string_view name) {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        // Keeps the first match even if the walk visits more objects after a false.
        if (found) return false;
        if (o.name == name) found = &o;
        return !found;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (found) return false;
        if (o.tag == tag) found = &o;
        return !found;
    });
    return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag == tag) out.push_back(&o);
        return true;
    });
    return out;
}

// ---- delayed calls -------------------------------------------------------------------------

void World::invoke(Behaviour& b, std::string_view op, float delay, float period, bool repeating) {
    if (!registry().hasOp(b, op)) {
        log::warning("Delayed call of unknown operation \"" + std::string(op) + "\" on " + b.describe());
        return;
    }
    if (repeating && period <= 0.f) {
        log::error("Repeating call of \"" + std::string(op) + "\" on " + b.describe() +
                   " needs a period above 0; it fires once");
        repeating = false;
    }
    // The due time is in scaled time, so delayed calls rest while timeScale is 0. The liveness
    // record lets the entry be tested after its host is gone.
    invocations_.push_back({&b, b.life(), std::string(op), time_.time + std::max(0.f, delay),
                            static_cast<double>(period), repeating});
}

// An empty op matches every call of the behaviour. Entries are only marked, as runDelayedCalls()
// may be walking the vector; it erases them when its walk is over.
void World::cancelInvoke(const Behaviour& b, std::string_view op) {
    for (auto& inv : invocations_)
        if (inv.host == &b && (op.empty() || inv.op == op)) inv.cancelled = true;
}

bool World::isInvoking(const Behaviour& b, std::string_view op) const {
    for (auto& inv : invocations_)
        if (!inv.cancelled && inv.life->alive && inv.host == &b && (op.empty() || inv.op == op)) return true;
    return false;
}

void World::runDelayedCalls() {
    // Calls added during the pass lie beyond n and wait for the next frame, even with no delay.
    size_t n = invocations_.size();
    for (size_t i = 0; i < n && i < invocations_.size(); ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled || !inv.life->alive || time_.time < inv.due) continue;
        // Host and operation are copied out because the call may add an invocation and move the
        // vector, leaving inv dangling.
        Behaviour* host = inv.host;
        std::string op = inv.op;
        // Updated before the call, so a one-shot no longer counts as pending inside it. A
        // repeating call moves on from its due time, not from now: due at 1.0 with period 0.5 and
        // the time at 2.1, it fires once and is next due at 1.5, catching up by one call a frame.
        if (inv.repeating)
            inv.due += inv.period;
        else
            inv.cancelled = true;
        guarded(*host, ("the delayed call " + op).c_str(), [&] {
            if (auto step = registry().call(*host, op)) {
                if (host->gameObject().activeInHierarchy()) host->startStep(std::move(*step));
            }
        });
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || !inv.life->alive; });
}

// ---- the frame -----------------------------------------------------------------------------

void World::runStarts() {
    if (startQueue_.empty()) return;
    // Starts queued by other starts run in the same pass; entries of released behaviours are null.
    std::vector<Behaviour*> waiting;
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        // A disabled or inactive behaviour stays queued until a later pass finds it ready. The run
        // flags are set before the hook, so the table calls follow in the same frame.
        if (b->enabled_ && b->owner_->activeInHierarchy_ && !b->destroyPending_) {
            startQueue_[i] = nullptr;
            b->inStartQueue_ = false;
            b->started_ = true;
            refreshRuns(*b);
            guarded(*b, "the start hook", [&] { b->start(); });
        }
    }
    for (Behaviour* b : startQueue_)
        if (b) waiting.push_back(b);
    startQueue_ = std::move(waiting);
}

void World::runFixedSteps() {
    if (time_.timeScale <= 0.f) return;
    accumulator_ += time_.scaledDeltaTime;
    int steps = 0;
    const double fixed = time_.fixedDeltaTime;
    // The tolerance counts a step when rounding leaves the sum just short of it. With 0.05 s
    // accumulated and steps of 0.02 s, two run and 0.01 s is carried over.
    while (accumulator_ + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
        accumulator_ -= fixed;
        ++steps;
        // While this is set, Time::deltaTime() returns the fixed step to the code called below.
        time_.inFixedStep = true;
        time_.fixedTime += fixed;
        size_t n = fixedUpdates_.items.size();
        for (size_t i = 0; i < n; ++i) {
            if (!fixedUpdates_.items[i].runs) continue;
            Behaviour* b = fixedUpdates_.items[i].behaviour;
            guarded(*b, "the fixed-step call", [&] { b->fixedUpdate(); });
        }
        eachSystem([](System& s) { s.fixedStep(); });
        scheduler_->resumeFixedStep();
        time_.inFixedStep = false;
    }
    // At the limit the time still owed is dropped, so one slow frame does not burden the next
    // ones.
    if (steps == kMaxFixedStepsPerFrame) accumulator_ = 0.0;
}

void World::runDestroys() {
    inDestroy_ = true;
    // Destroys requested by destroy hooks are handled in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, because a destroy hook may add to the queue and move its storage.
        PendingDestroy d = destroyQueue_[i];
        if (d.object)
            destroyObjectNow(*d.object);
        else if (d.component)
            destroyComponentNow(*d.component);
    }
    destroyQueue_.clear();
    inDestroy_ = false;
}

void World::CallTable::add(Behaviour* b, int& slot) {
    slot = static_cast<int>(items.size());
    items.push_back({b, false});
}

// Leaves an empty entry so that the other slots, and walks under way, stay valid; its cleared run
// flag makes the walks skip the null. Slot -1 turns a second removal into a no-op.
void World::CallTable::remove(int& slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < items.size()) {
        items[static_cast<size_t>(slot)] = {nullptr, false};
        ++nulls;
    }
    slot = -1;
}

void World::CallTable::compact(int Behaviour::*slot) {
    if (nulls == 0) return;
    std::erase_if(items, [](const Entry& e) { return e.behaviour == nullptr; });
    // Erasing keeps the order, so the new index is the new slot: from a, null, b the slot of b
    // goes from 2 to 1.
    for (size_t i = 0; i < items.size(); ++i) items[i].behaviour->*slot = static_cast<int>(i);
    nulls = 0;
}

// Folds the conditions for table calls into one flag, so the walks test a single value. Code that
// changes one of them has to call this, or the tables keep the old answer.
void World::refreshRuns(Behaviour& b) {
    bool runs = b.started_ && b.enabled_ && !b.destroyPending_ && b.owner_->activeInHierarchy_;
    updates_.set(b.slotUpdate_, runs);
    lateUpdates_.set(b.slotLate_, runs);
    fixedUpdates_.set(b.slotFixed_, runs);
}

void World::compact() {
    updates_.compact(&Behaviour::slotUpdate_);
    lateUpdates_.compact(&Behaviour::slotLate_);
    fixedUpdates_.compact(&Behaviour::slotFixed_);
}

void World::step(float unscaledDeltaSeconds) {
    currentWorld = this;

    // 1. time and input
    float dt = std::max(0.f, unscaledDeltaSeconds);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // The frame is capped before scaling: 0.5 s with the default cap of 1/3 s at timeScale 2 gives
    // about 0.667 s, while unscaled time takes the full 0.5 s.
    time_.scaledDeltaTime = std::min(dt, time_.maximumDeltaTime) * std::max(0.f, time_.timeScale);
    time_.time += time_.scaledDeltaTime;
    clock_.advance(dt);
    input_.beginFrame(dt);
    eachSystem([](System& s) { s.beginFrame(); });

    // 2. a finished asynchronous scene load switches now
    runFrameHooks(FramePhase::AsyncSceneSwitch, *this);

    // 3. fixed steps; pending starts come first so no fixed call precedes a start
    runStarts();
    runFixedSteps();

    // 4. pointer events on colliders
    eachSystem([](System& s) { s.pointerEvents(); });

    // 5. starts, 6. per-frame calls
    runStarts();
    // Behaviours added during the loop land beyond n. One created by an update in frame 10 is
    // started, and so updated, in frame 11 at the earliest.
    size_t n = updates_.items.size();
    for (size_t i = 0; i < n; ++i) {
        // Fetch the behaviours a little ahead of their calls.
        if (i + 8 < n) __builtin_prefetch(updates_.items[i + 8].behaviour);
        if (!updates_.items[i].runs) continue;
        Behaviour* b = updates_.items[i].behaviour;
        try {
            b->update();
        } catch (const std::exception& e) {
            reportException(*b, "the per-frame call", &e);
        } catch (...) {
            reportException(*b, "the per-frame call", nullptr);
        }
    }

    // 7. timed steps and delayed calls
    scheduler_->resumeFramePass();
    runDelayedCalls();
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& d = delayedDestroys_[i];
        if (d.object && time_.time >= d.due) {
            GameObject& o = *d.object;
            // Emptying the Ref lets the erase below drop the entry, along with those whose object
            // is already gone. The object itself goes in runDestroys() later in this frame.
            d.object.reset();
            destroy(o);
        }
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.object; });

    // 8. tweens and animators
    eachSystem([](System& s) { s.animate(); });

    // 9. late per-frame calls
    n = lateUpdates_.items.size();
    for (size_t i = 0; i < n; ++i) {
        if (!lateUpdates_.items[i].runs) continue;
        Behaviour* b = lateUpdates_.items[i].behaviour;
        guarded(*b, "the late per-frame call", [&] { b->lateUpdate(); });
    }

    // 10. render
    eachSystem([](System& s) { s.render(); });

    // 11. end of frame
    scheduler_->resumeEndOfFrame();
    // Comes after the end-of-frame steps, so destroy requests made there are still met in this
    // frame.
    runDestroys();
    runFrameHooks(FramePhase::PendingSceneSwitch, *this);
    runFrameHooks(FramePhase::Flush, *this);
    eachSystem([](System& s) { s.endFrame(); });
    // Waits until the table loops above are done, since packing renumbers the slots they count by.
    compact();
}

}  // namespace engine
