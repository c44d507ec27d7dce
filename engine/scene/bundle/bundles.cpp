/*
 * Keeps one store of loaded bundles per world and feeds them to that world's scene lookups. Memory
 * loads are queued and run in beginFrame(); file loads run at once. Both pass through open(),
 * which checks the size, decrypts and parses, and then add(), which registers the bundle. loaded_
 * holds the bundles by place, which sets the scene indices, and recent_ by time of loading, which
 * sets the order of asset lookups; the two must change together.
 */
#include "engine/scene/bundle/bundles.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

// A source that answers nothing, so lookups find no scene or template in it. The store gives it to
// the world's scenes and keeps just a weak handle in watch_.
class WorldWatch : public SceneSource {
  public:
    std::optional<SceneText> scene(std::string_view) override { return std::nullopt; }
    std::optional<SceneText> resource(std::string_view) override { return std::nullopt; }
    std::vector<std::string> sceneNames() const override { return {}; }
};

std::vector<std::unique_ptr<Bundles>>& shelves() {
    static std::vector<std::unique_ptr<Bundles>> all;
    return all;
}

}  // namespace

// Stores whose world is gone are dropped before the search, because worlds are told apart by
// address and a new one may lie where an old one was.
Bundles& Bundles::of(World& world) {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        registerStaticReset([] { shelves().clear(); });
    }
    auto& all = shelves();
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& b) { return !b->worldAlive(); }), all.end());
    for (auto& b : all)
        if (&b->world_ == &world) return *b;
    // Held through a pointer, a store keeps its address when the vector grows; the references
    // handed out and the `this` given to the world rely on that.
    all.push_back(std::unique_ptr<Bundles>(new Bundles(world)));
    return *all.back();
}

Bundles::Bundles(World& world) : world_(world) {
    auto watch = std::make_shared<WorldWatch>();
    watch_ = watch;
    world_.scenes().addSource(std::move(watch));
    world_.addSystem(this);
}

Bundles::~Bundles() {
    // world_ is a reference, so once the world is gone nothing below may touch it.
    if (!worldAlive()) return;
    for (auto& p : pending_) {
        p.op->error = "the bundle store was reset before the load ran";
        p.op->complete();
    }
    unloadAll();
    world_.removeSystem(this);
    world_.scenes().removeSource(watch_.lock());
}

std::shared_ptr<BundleLoad> Bundles::loadFromMemoryAsync(std::vector<uint8_t> encrypted,
                                                         std::string keyBase64, std::string ivBase64) {
    auto op = std::make_shared<BundleLoad>();
    pending_.push_back({op, std::move(encrypted), std::move(keyBase64), std::move(ivBase64), true});
    return op;
}

std::shared_ptr<BundleLoad> Bundles::loadArchiveAsync(std::vector<uint8_t> zipBytes) {
    auto op = std::make_shared<BundleLoad>();
    pending_.push_back({op, std::move(zipBytes), {}, {}, false});
    return op;
}

void Bundles::beginFrame() {
    // Loads requested while these run wait for the next frame.
    auto batch = std::move(pending_);
    pending_.clear();
    // The loop walks its own vector, so a load queued meanwhile cannot upset it by growing
    // pending_.
    for (auto& p : batch) finish(p);
}

void Bundles::finish(Pending& p) {
    std::string error;
    auto bundle = open(std::move(p.bytes), p.encrypted, p.key, p.iv, error);
    if (bundle) {
        add(bundle);
        p.op->bundle = bundle;
    } else {
        log::error("Cannot load the bundle: " + error);
        p.op->error = std::move(error);
    }
    // Comes last, so that whoever waits on the load finds its bundle or error set and the scenes
    // already registered.
    p.op->complete();
}

// With a limit of 268435456 bytes, a zip of exactly that size encrypts to 268435472 and still
// passes, while a plain one may not exceed the limit itself.
std::shared_ptr<Bundle> Bundles::open(std::vector<uint8_t> bytes, bool encrypted, std::string_view key,
                                      std::string_view iv, std::string& error) const {
    // PKCS7 adds at most one block.
    if (bytes.size() > limits_.maxArchiveBytes + (encrypted ? 16 : 0)) {
        error = "it is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                std::to_string(limits_.maxArchiveBytes);
        return nullptr;
    }
    // The bundle's bytes become its zip where they lie.
    if (encrypted && !decryptBundleInPlace(bytes, key, iv, error)) return nullptr;
    return Bundle::fromArchive(std::move(bytes), error, limits_);
}

std::shared_ptr<Bundle> Bundles::loadFromFile(const std::filesystem::path& path, std::string_view keyBase64,
                                              std::string_view ivBase64) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    std::string error;
    std::shared_ptr<Bundle> bundle;
    if (ec) {
        error = "cannot read the file (" + ec.message() + ")";
    } else if (size > limits_.maxArchiveBytes + 16) {
        error = "it is " + std::to_string(size) + " bytes, more than the limit of " +
                std::to_string(limits_.maxArchiveBytes);
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        std::ifstream in(path, std::ios::binary);
        if (!in ||
            !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            error = "cannot read the file";
        } else {
            bool encrypted = !keyBase64.empty();
            bundle = open(std::move(bytes), encrypted, keyBase64, ivBase64, error);
        }
    }
    if (!bundle) {
        log::error("Cannot load the bundle file " + path.filename().string() + ": " + error);
        return nullptr;
    }
    add(bundle);
    return bundle;
}

void Bundles::add(const std::shared_ptr<Bundle>& bundle) {
    // A bundle that replaces one of its name takes over its place, and so its build indices.
    auto place = loaded_.end();
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if ((*it)->name() == bundle->name()) {
            // Removed before the check below, or scenes that both versions share would be reported
            // as hidden by the old one.
            world_.scenes().removeSource(*it);
            place = it;
            break;
        }
    }
    for (auto& name : bundle->sceneNames()) {
        for (auto& source : world_.scenes().sources()) {
            auto names = source->sceneNames();
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                log::warning("The scene \"" + name + "\" of bundle " + bundle->name() +
                             " is hidden by a scene of that name loaded before it");
                break;
            }
        }
    }
    if (place == loaded_.end())
        loaded_.push_back(bundle);
    else
        *place = bundle;
    last_ = bundle;
    // Unlike its place, its recency is renewed: after loading A, B and A again, loaded_ holds A, B
    // and recent_ holds B, A.
    recent_.erase(
        std::remove_if(recent_.begin(), recent_.end(),
                       [&](const std::shared_ptr<Bundle>& b) { return b->name() == bundle->name(); }),
        recent_.end());
    recent_.push_back(bundle);
    world_.scenes().addSource(bundle);
    publishScenes();
    log::info("Bundle loaded: " + bundle->name() + " (" + std::to_string(bundle->sceneNames().size()) +
              " scenes)");
}

// An index is a position in this joined list: with two scenes in the first bundle, those of the
// second start at 2. They shift when the first is replaced by one with another number of scenes.
void Bundles::publishScenes() {
    std::vector<std::string> names;
    for (auto& b : loaded_)
        for (auto& n : b->sceneNames()) names.push_back(n);
    world_.scenes().setBundleScenes(std::move(names));
}

// Looks in the bundle given as `first`, then in the others from newest to oldest. A null `first`,
// or a source that is no loaded bundle, matches nothing and leaves just the second pass.
std::optional<std::vector<uint8_t>> Bundles::findAsset(const SceneSource* first,
                                                       std::string_view path) const {
    for (auto& b : recent_)
        if (b.get() == first)
            if (auto bytes = b->readFile(path)) return bytes;
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
        if (it->get() != first)
            if (auto bytes = (*it)->readFile(path)) return bytes;
    return std::nullopt;
}

// At most one can match, since add() replaces a bundle of the same name.
std::shared_ptr<Bundle> Bundles::find(std::string_view name) const {
    for (auto& b : loaded_)
        if (b->name() == name) return b;
    return nullptr;
}

void Bundles::unloadAll() {
    for (auto& b : loaded_) world_.scenes().removeSource(b);
    loaded_.clear();
    recent_.clear();
    last_.reset();
    // Follows the clearing of loaded_, so that an empty list replaces the old names.
    publishScenes();
}

std::shared_ptr<BundleLoad> loadBundleFromMemoryAsync(World& world, std::vector<uint8_t> encrypted,
                                                      std::string keyBase64, std::string ivBase64) {
    return Bundles::of(world).loadFromMemoryAsync(std::move(encrypted), std::move(keyBase64),
                                                  std::move(ivBase64));
}

}  // namespace engine
