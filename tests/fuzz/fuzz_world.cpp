/*
 * Builds a new headless world on each call, over two things made once per process: the component
 * registration and the content folder. Each world holds that folder by shared pointer, so the
 * build list is loaded on the first call only.
 */
#include "tests/fuzz/fuzz_world.h"

#include <filesystem>

#include "app/register_all.h"
#include "engine/core/registry.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/render_state.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_source.h"
#include "engine/ui/ui.h"
#include "tests/fuzz/fuzz_target.h"

namespace fuzz {

namespace {

std::shared_ptr<engine::ContentFolder> content() {
    static const std::shared_ptr<engine::ContentFolder> folder = [] {
        auto f = std::make_shared<engine::ContentFolder>(
            (std::filesystem::path(engine::testing::sourceDir()) / "content").string());
        if (!f->loadBuildList()) fuzzFault("content/build.json does not load");
        return f;
    }();
    return folder;
}

}  // namespace

std::unique_ptr<engine::testing::Harness> appWorld() {
    // A function-local static runs its initialiser once, so later calls do not register the same
    // types again in the shared registry.
    static const bool registered = [] {
        // Millions of runs would print millions of refusals.
        engine::log::clearSinks();
        orrery::registerAllComponents(engine::registry());
        return true;
    }();
    (void)registered;
    auto h = std::make_unique<engine::testing::Harness>();
    engine::World& world = h->world();
    // The results are dropped: these calls are made so that the systems exist before a scene is
    // loaded.
    engine::Physics::of(world);
    engine::RenderState::of(world);
    engine::Ui::of(world);
    engine::Bundles::of(world);
    std::vector<std::string> names;
    for (const auto& entry : content()->buildList()) names.push_back(entry.name);
    world.scenes().setBuildList(names);
    world.scenes().addSource(content());
    return h;
}

}  // namespace fuzz
