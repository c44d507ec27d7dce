#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/step.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

class SceneManager;
class CopyContext;
class Registry;
class Resources;

// A part of the platform (physics, pointer events, tweens, animators, rendering, network) that
// takes its turn at a fixed point of the frame.
class System {
  public:
    virtual ~System() = default;
    virtual void beginFrame() {}     // 1: after input is sampled
    virtual void fixedStep() {}      // 3: after the fixed-step calls of each step
    virtual void pointerEvents() {}  // 4
    virtual void animate() {}        // 8
    virtual void render() {}         // 10
    virtual void endFrame() {}       // 11
    virtual void objectDestroyed(GameObject&) {}
    // 2: before the scene switch destroys the old scene.
    virtual void sceneChanging() {}
};

// Turns of the frame taken by libraries above the core, which install them when they are linked:
// scene switching and the flush of stored preferences.
enum class FramePhase {
    AsyncSceneSwitch,    // 2: a finished asynchronous scene load switches
    PendingSceneSwitch,  // 11: after the destroys, a requested scene switch
    Flush,               // 11: after the switch, before the systems' end of frame
};
// Every world's frame calls `hook` at `phase`, after the hooks installed before it.
void addFrameHook(FramePhase phase, void (*hook)(World&));

// Calls a hook of a component, logging an exception as an error that names the object and
// component; the frame goes on.
template <class F>
void guarded(const EngineObject& who, const char* what, F&& f);
void reportException(const EngineObject& who, const char* what, const std::exception* e);

template <class F>
void guarded(const EngineObject& who, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportException(who, what, &e);
    } catch (...) {
        reportException(who, what, nullptr);
    }
}

// Everything that lives and runs: objects, time, steps, delayed calls, scenes. One per app (and
// one per test); components reach it through engine::world().
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the free functions and components talk to.
    static World& current();
    static bool hasCurrent();
    void makeCurrent();

    Time& time() { return time_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    InputSystem& input() { return input_; }
    // Scene switching and templates belong to engine/scene, which defines these and makes each
    // on first use; the core only holds them.
    SceneManager& scenes();
    Resources& resources();
    const Registry& registry() const;

    // Runs one frame of the given unscaled length.
    void step(float unscaledDeltaSeconds);
    void addSystem(System* system);
    void removeSystem(System* system);
    const std::vector<System*>& systems() const { return systems_; }
    // Index loop: a system may add another (its first component appeared) while being called.
    template <class F>
    void eachSystem(F&& f) {
        for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
    }

    // Objects.
    GameObject& createObject(std::string name = "GameObject", bool rect = false);
    // Destroys at the end of the frame (after the delay in scaled time when given).
    void destroy(GameObject& object, float delaySeconds = 0.f);
    void destroy(Component& component);
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    // Copies. Without a pose the copy keeps the original's local values (under `parent` if given).
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            GameObject* parent = nullptr);
    template <class T>
    T* instantiate(const T& original, GameObject* parent = nullptr);

    // Finds over active objects of the loaded scenes, in scene order.
    template <class T>
    T* findObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false);
    GameObject* find(std::string_view name);
    GameObject* findWithTag(std::string_view tag);
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    const std::vector<GameObject*>& roots() const {
        compactRoots();
        return roots_;
    }
    size_t objectCount() const { return owned_.size(); }

    // Visits the objects of the loaded scenes in pre-order.
    template <class F>
    void forEachObject(F&& f, bool includeInactive = false);

    void quit() { quitRequested_ = true; }
    // Destroys every object with its disable and destroy hooks (survivors too): the end of a run.
    void shutdown();
    bool quitRequested() const { return quitRequested_; }

    // Used by scene loading and templates.
    GameObject& createDetached(std::string name, bool rect);
    void attachRoot(GameObject& root);
    // Attaches a loaded scene's roots in file order and runs their hooks.
    void attachScene(const std::vector<GameObject*>& sceneRoots);
    void discardDetached(GameObject& root);
    void destroyAllExceptSurvivors();

    // Behaviour bookkeeping, called by objects and behaviours.
    void onActivated(Component& c);
    void onDeactivated(Component& c);
    void onEnabledChanged(Behaviour& b);

    // Delayed calls.
    void invoke(Behaviour& b, std::string_view op, float delay, float period, bool repeating);
    void cancelInvoke(const Behaviour& b, std::string_view op);
    bool isInvoking(const Behaviour& b, std::string_view op) const;

  private:
    friend class GameObject;
    friend class SceneManager;

    void runStarts();
    void runFixedSteps();
    void runDelayedCalls();
    void runDestroys();
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void releaseComponent(Component& component);
    void removeRoot(GameObject& object);
    void compactRoots() const;
    // While tearing down many roots, removed ones leave a null in roots_, compacted at the end.
    struct RootBatch {
        explicit RootBatch(World& w);
        ~RootBatch();
        World& world;
    };
    GameObject& copyTree(const GameObject& original, CopyContext& ctx, std::vector<Component*>& made);
    GameObject& instantiateImpl(const GameObject& original, GameObject* parent, const Vector3* position,
                                const Quaternion* rotation);
    void compact();

    Time time_;
    Clock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    InputSystem input_;
    // Shared pointers keep the deleter of their maker, so the core destroys what it cannot see.
    std::shared_ptr<SceneManager> scenes_;
    std::shared_ptr<Resources> resources_;
    std::vector<System*> systems_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned_;
    mutable std::vector<GameObject*> roots_;
    mutable size_t rootHoles_ = 0;
    mutable size_t rootHint_ = 0;
    int rootBatch_ = 0;
    // Behaviours with a per-frame hook of each kind; removed entries are null until compacted.
    // Each entry caches whether its behaviour runs, so the per-frame loop touches only the
    // behaviours it calls.
    struct CallTable {
        struct Entry {
            Behaviour* behaviour;
            bool runs;
        };
        std::vector<Entry> items;
        size_t nulls = 0;
        void add(Behaviour* b, int& slot);
        void remove(int& slot);
        void set(int slot, bool runs) {
            if (slot >= 0) items[static_cast<size_t>(slot)].runs = runs;
        }
        void compact(int Behaviour::*slot);
    };
    void refreshRuns(Behaviour& b);
    CallTable updates_;
    CallTable lateUpdates_;
    CallTable fixedUpdates_;
    std::vector<Behaviour*> startQueue_;

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0.0;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> delayedDestroys_;

    struct Invocation {
        Behaviour* host;
        std::shared_ptr<Liveness> life;
        std::string op;
        double due;
        double period;
        bool repeating;
        bool cancelled = false;
    };
    std::vector<Invocation> invocations_;

    bool quitRequested_ = false;
    bool inDestroy_ = false;
    double accumulator_ = 0.0;
};

World& world();
inline Time& time() {
    return world().time();
}
inline InputSystem& input() {
    return world().input();
}

template <class F>
void World::forEachObject(F&& f, bool includeInactive) {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (!roots_[i]) continue;
        roots_[i]->visit(
            [&](GameObject& o) {
                if (o.destroyPending_ && !includeInactive) return false;
                return f(o);
            },
            includeInactive);
    }
}

template <class T>
T* World::findObjectOfType(bool includeInactive) {
    T* found = nullptr;
    forEachObject(
        [&](GameObject& o) {
            if (found) return false;
            found = o.getComponent<T>();
            return !found;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    forEachObject(
        [&](GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* World::instantiate(const T& original, GameObject* parent) {
    const GameObject& src = original.gameObject();
    size_t index = 0;
    for (; index < src.components().size(); ++index)
        if (src.components()[index].get() == &original) break;
    GameObject& copy = instantiate(src, parent);
    if (index < copy.components().size()) return dynamic_cast<T*>(copy.components()[index].get());
    return copy.getComponent<T>();
}

}  // namespace engine
