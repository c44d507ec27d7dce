// A physics step and a raycast through the engine next to the same scene in Bullet called
// directly: N unit boxes resting in a grid on a floor box, kept awake so every step does the
// same work in both. The engine's figures include keeping
// the scene and Bullet in step (transform sync, write-back, contact calls).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/common/ratio_reporter.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace {

// Step length given to Bullet. The engine's fixedStep() takes no time argument, so the two sides
// compare like with like only while its own step is as long.
constexpr float kDt = 0.02f;
// Steps run before timing, so that contacts exist and the boxes have settled when measuring
// starts.
constexpr int kWarmSteps = 30;
constexpr float kSpacing = 1.5f;

// Smallest square grid side that holds n boxes: for n = 10 the root is about 3.16, so the side is
// 4 and the rows hold 4, 4 and 2 boxes.
int sideFor(int n) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
}

// Fills the grid row by row: with side 4, i = 7 is column 3 of row 1, so x = 4.5 and z = 1.5. The
// height of 0.5 puts the underside of a unit box at y = 0, the floor's top, and the spacing leaves
// gaps of 0.5 so that neighbours do not touch.
engine::Vector3 slot(int i, int side) {
    return {static_cast<float>(i % side) * kSpacing, 0.5f, static_cast<float>(i / side) * kSpacing};
}

// ---- engine -------------------------------------------------------------------------------

struct EngineScene {
    explicit EngineScene(int n) {
        world.makeCurrent();
        int side = sideFor(n);
        float extent = static_cast<float>(side) * kSpacing;
        engine::GameObject& floor = world.createObject("Floor");
        floor.transform().setPosition({extent * 0.5f, -0.5f, extent * 0.5f});
        // For n = 10 the extent is 6, so the floor is 8 wide around x = 3 and reaches from -1 to
        // 7, past the outer box faces at -0.5 and 5.
        floor.addComponent<engine::BoxCollider>()->size = {extent + 2.f, 1.f, extent + 2.f};
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = world.createObject("Box");
            o.transform().setPosition(slot(i, side));
            o.addComponent<engine::BoxCollider>();
            o.addComponent<engine::Rigidbody>()->sleepThreshold = 0.f;
        }
        physics = &engine::Physics::of(world);
        for (int i = 0; i < kWarmSteps; ++i) physics->fixedStep();
    }
    engine::World world;
    // Borrowed from world and set once the scene is built; it must not be used after world is
    // gone.
    engine::Physics* physics = nullptr;
};

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.physics->fixedStep();
}

void BM_EngineRaycast(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    EngineScene scene(n);
    int side = sideFor(n);
    int i = 0;
    for (auto _ : state) {
        // Takes the boxes in turn, so each ray drops onto the centre of a box and the rays spread
        // over the whole grid.
        engine::Vector3 p = slot(i++ % n, side);
        auto hit = scene.physics->raycast(engine::Ray({p.x, 10.f, p.z}, {0.f, -1.f, 0.f}));
        benchmark::DoNotOptimize(hit);
    }
}

// ---- Bullet directly ------------------------------------------------------------------------

struct BulletScene {
    // The world is handed pointers to the dispatcher, broadphase, solver and configuration, so
    // these members must stay declared before it.
    explicit BulletScene(int n)
        : dispatcher(&config),
          world(&dispatcher, &broadphase, &solver, &config),
          unitBox(btVector3(0.5f, 0.5f, 0.5f)) {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        int side = sideFor(n);
        float extent = static_cast<float>(side) * kSpacing;
        // btBoxShape takes half extents, so extent * 0.5 + 1 matches the engine floor's full size
        // of extent + 2: for n = 10 both are 8 wide.
        floorShape = std::make_unique<btBoxShape>(btVector3(extent * 0.5f + 1.f, 0.5f, extent * 0.5f + 1.f));
        floor.setCollisionShape(floorShape.get());
        floor.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(extent * 0.5f, -0.5f, extent * 0.5f)));
        floor.setFriction(0.6f);
        world.addCollisionObject(&floor);
        btVector3 inertia;
        // All boxes share one shape and a mass of 1, so a single inertia serves them all.
        unitBox.calculateLocalInertia(1.f, inertia);
        for (int i = 0; i < n; ++i) {
            engine::Vector3 p = slot(i, side);
            // Without a motion state the body starts from m_startWorldTransform, which is why the
            // position is set there.
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &unitBox, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            info.m_friction = 0.6f;
            // Bullet lets a body sleep when its speed falls below these thresholds. No speed is
            // below 0, so resting boxes stay active.
            info.m_linearSleepingThreshold = 0.f;
            info.m_angularSleepingThreshold = 0.f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        // With 0 as the most substeps allowed, Bullet takes exactly one step of the given length,
        // with no splitting, so one call stands against one fixedStep().
        for (int i = 0; i < kWarmSteps; ++i) world.stepSimulation(kDt, 0, kDt);
    }
    // The world keeps raw pointers, and members are destroyed in reverse order, so the bodies and
    // the floor would go before it. They are taken out here while everything is still alive.
    ~BulletScene() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(&floor);
    }
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape unitBox;
    std::unique_ptr<btBoxShape> floorShape;
    btCollisionObject floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void BM_BulletStep(benchmark::State& state) {
    BulletScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.world.stepSimulation(kDt, 0, kDt);
}

void BM_BulletRaycast(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    BulletScene scene(n);
    int side = sideFor(n);
    int i = 0;
    for (auto _ : state) {
        engine::Vector3 p = slot(i++ % n, side);
        btVector3 from(p.x, 10.f, p.z), to(p.x, -10.f, p.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        scene.world.rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
}

// Many box colliders on one object with a body: the first step joins them into one body, the
// rest keep it in step. Close to linear in the colliders: the complexity line shows the fit.
void BM_CollidersOnOneObject(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Building and destroying the world stay out of the time. Each round needs a new world,
        // because the joining happens only in the first step after building.
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        world->makeCurrent();
        engine::GameObject& o = world->createObject("Heap");
        o.addComponent<engine::Rigidbody>();
        for (int i = 0; i < n; ++i)
            o.addComponent<engine::BoxCollider>()->center = {0.f, static_cast<float>(i), 0.f};
        engine::Physics& physics = engine::Physics::of(*world);
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) physics.fixedStep();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    // The size that Complexity() fits the measured times against.
    state.SetComplexityN(n);
}

BENCHMARK(BM_BulletStep)->Arg(10)->Arg(200)->Arg(1000);
BENCHMARK(BM_EngineStep)->Arg(10)->Arg(200)->Arg(1000);
BENCHMARK(BM_BulletRaycast)->Arg(10)->Arg(200)->Arg(1000);
BENCHMARK(BM_EngineRaycast)->Arg(10)->Arg(200)->Arg(1000);
// Range adds the powers of 4 that lie between its ends, such as 4096, so the fit has more than the
// two end sizes to work with.
BENCHMARK(BM_CollidersOnOneObject)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::RatioReporter::Pair> pairs;
    // The pair names must equal the registered ones: function name, slash, argument, as in
    // BM_EngineStep/200. This list has to follow the Arg() values above.
    for (const char* n : {"10", "200", "1000"}) {
        pairs.push_back({std::string("BM_EngineStep/") + n, std::string("BM_BulletStep/") + n, 1.2, true});
        pairs.push_back(
            {std::string("BM_EngineRaycast/") + n, std::string("BM_BulletRaycast/") + n, 1.2, true});
    }
    return bench::runWithRatios(argc, argv, pairs);
}
