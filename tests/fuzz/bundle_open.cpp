#include "tests/fuzz/bundle_open.h"

#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/fuzz_world.h"

namespace fuzz {

namespace {

void openLoaded(engine::testing::Harness& h, const std::shared_ptr<engine::BundleLoad>& load) {
    h.step();
    if (!load->isDone()) fuzzFault("a bundle load is still pending after its frame");
    // A refused bundle is the loader doing its job (the app then says the chapter cannot open).
    if (!load->bundle) return;
    const auto scenes = load->bundle->sceneNames();
    // The loader refuses a manifest without scenes: one that opens with none got past it.
    if (scenes.empty()) fuzzFault("an opened bundle has no scene");
    h.world().scenes().loadSceneAsync(scenes.front());
    h.step(kFrames + 1);
}

}  // namespace

void openArchive(engine::testing::Harness& h, std::vector<uint8_t> zipBytes) {
    openLoaded(h, engine::Bundles::of(h.world()).loadArchiveAsync(std::move(zipBytes)));
}

void openEncrypted(engine::testing::Harness& h, std::vector<uint8_t> encrypted, std::string keyBase64,
                   std::string ivBase64) {
    openLoaded(h, engine::Bundles::of(h.world()).loadFromMemoryAsync(
                      std::move(encrypted), std::move(keyBase64), std::move(ivBase64)));
}

}  // namespace fuzz
