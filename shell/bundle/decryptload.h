#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundle_cipher.h"

// Downloads a chapter bundle into memory, has the world's bundle loader decrypt it where it lies
// (AES-CBC with the chapter's key and the build's bundle IV) and open it, then opens its scene. The
// bundle is never written to storage. Also the home of the two app-key operations of the login
// screen. As a component it does nothing.
class decryptload : public engine::Behaviour {
  public:
    // Given the scene-loading operation once the chapter's scene has begun to load.
    using Done = std::function<void(std::shared_ptr<engine::AsyncOperation>)>;
    // Given the text to show when the load ends early (the reason is in the log).
    using Failed = std::function<void(const std::string& message)>;

    // What the loading screen shows when the chapter cannot be opened after its download.
    static inline const std::string kChapterMessage = "This chapter could not be opened.";

    // The bundle loaded last; none at start.
    static std::shared_ptr<engine::Bundle> _bundle;

    // The timed step of the chapter road: run it on the component that shows the loading screen.
    // `delay` is not used. Every failure writes log lines (never the key), calls `failed` and ends
    // the step; nothing is retried.
    static engine::Step Loadasset(std::string loadsceneurl, std::string level, float delay, std::string key,
                                  Done done, Failed failed = {});

    // The plain bytes of `message`: nothing for no message or bytes that do not decrypt, the same
    // empty array for an empty one. Throws std::invalid_argument naming "alg" when there is no
    // decryptor.
    static std::optional<std::vector<uint8_t>> DecryptBytes(const engine::BundleDecryptor* alg,
                                                            const std::vector<uint8_t>* message);

    // Loads `levelname` asynchronously, then calls done(true) and logs "Load".
    static engine::Step LoadGameScene(std::string levelname, std::function<void(bool)> done);
    // Waits `time` seconds (game time), then calls `_temp` when one was given.
    static engine::Step callfnxtimeout(int time, std::function<void()> _temp);

    // The app-key operations (see AppKeyCipher).
    static std::optional<std::string> EncryptAESdevice(std::string_view virtualkey, std::string_view content,
                                                       bool doEncryption);
    static std::optional<std::string> EncryptAES(std::string_view virtualkey, std::string_view content,
                                                 bool doEncryption);

    static void declare(engine::TypeBuilder<decryptload>& t);
};
