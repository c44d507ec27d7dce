/*
 * Fetches a chapter bundle, opens it from memory and switches to its scene, with a few smaller
 * helpers for scene loading, timed callbacks and ciphers beside that. `Loadasset` goes strictly in
 * order: download, decrypt and open, keep the bundle in the shared `_bundle`, check for the scene,
 * load it. Each stage that fails logs its reason and reports through `fail`. The cipher helpers
 * hold no state and pass their work on to the decryptor they are given or to `AppKeyCipher`.
 */
#include "shell/bundle/decryptload.h"

#include <stdexcept>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "play/server/app_key_cipher.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"

std::shared_ptr<engine::Bundle> decryptload::_bundle;

namespace {

// Runs once during static initialisation and registers a reset that drops the shared bundle, so
// `_bundle` does not carry over a reset of the engine's statics.
const bool staticsRegistered = [] {
    engine::registerStaticReset([] { decryptload::_bundle.reset(); });
    return true;
}();

void fail(const decryptload::Failed& failed, const std::string& message) {
    if (failed) failed(message);
}

}  // namespace

engine::Step decryptload::Loadasset(std::string loadsceneurl, std::string level, float /*delay*/,
                                    std::string key, Done done, Failed failed) {
    (void)staticsRegistered;
    if (loadsceneurl.empty()) {
        engine::log::warning("the chapter bundle record names no bundle address");
        fail(failed, kChapterMessage);
        co_return;
    }
    auto request = requests::getPlain(std::move(loadsceneurl));
    co_await request;
    if (requests::failed(*request)) {
        requests::logFailure("chapter bundle download", *request);
        // The address was moved into the request, so this line identifies the chapter by its scene
        // name.
        engine::log::warning("the chapter \"" + level + "\" was not loaded");
        fail(failed, requests::kConnectionMessage);
        co_return;
    }

    // The engine decrypts the download where it lies and opens it: a large bundle is never held twice.
    engine::Bundles& bundles = engine::Bundles::of(engine::world());
    auto load = bundles.loadFromMemoryAsync(request->takeBytes(), std::move(key), serverSettings().bundleIv);
    // Lets go of the finished request before the wait, so it is not kept alive while the bundle is
    // decrypted and opened.
    request.reset();
    co_await load;
    if (!load->bundle) {
        engine::log::warning("the chapter bundle cannot be opened: " + load->error);
        fail(failed, kChapterMessage);
        co_return;
    }
    // Stored before the scene check, so a bundle without the wanted scene still replaces the
    // previous one and stays held after the failure.
    _bundle = load->bundle;
    if (bundles.clearCache()) engine::log::info("clean cache");

    if (!_bundle->hasScene(level)) {
        engine::log::warning("the chapter bundle \"" + _bundle->name() + "\" has no scene \"" + level + "\"");
        fail(failed, kChapterMessage);
        co_return;
    }
    auto opening = engine::world().scenes().loadSceneAsync(level);
    opening->allowSceneActivation = true;
    // Called before the wait, so the caller receives the operation while the scene is still
    // loading; it does not mean the scene has opened.
    if (done) done(opening);
    co_await std::static_pointer_cast<engine::AsyncOperation>(opening);
    // Only reached when the chapter's scene did not replace this one.
    if (opening->failed) {
        engine::log::warning("the chapter scene \"" + level + "\" did not open");
        fail(failed, kChapterMessage);
    }
}

std::optional<std::vector<uint8_t>> decryptload::DecryptBytes(const engine::BundleDecryptor* alg,
                                                              const std::vector<uint8_t>* message) {
    if (!message) return std::nullopt;
    // Tested before `alg`, so an empty message with a null decryptor returns an empty array
    // instead of throwing.
    if (message->empty()) return *message;
    if (!alg) throw std::invalid_argument("alg");
    std::string error;
    // The reason left in `error` is dropped here; the caller learns of a failed decryption only by
    // the empty optional.
    return alg->decrypt(*message, error);
}

engine::Step decryptload::LoadGameScene(std::string levelname, std::function<void(bool)> done) {
    auto opening = engine::world().scenes().loadSceneAsync(levelname);
    while (!opening->isDone()) co_await engine::nextFrame();
    if (done) done(true);
    engine::log::info("Load");
}

engine::Step decryptload::callfnxtimeout(int time, std::function<void()> _temp) {
    co_await engine::seconds(static_cast<float>(time));
    if (_temp) _temp();
}

std::optional<std::string> decryptload::EncryptAESdevice(std::string_view virtualkey,
                                                         std::string_view content, bool doEncryption) {
    return AppKeyCipher::EncryptAESdevice(virtualkey, content, doEncryption);
}

std::optional<std::string> decryptload::EncryptAES(std::string_view virtualkey, std::string_view content,
                                                   bool doEncryption) {
    return AppKeyCipher::EncryptAES(virtualkey, content, doEncryption);
}

void decryptload::declare(engine::TypeBuilder<decryptload>&) {}
