#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"

namespace engine {
class InputField;
}

namespace Class7 {

// The test registration: posts the three settings to the development endpoint at start.
class newscore : public engine::Behaviour {
  public:
    // From the program's settings; empty unless given.
    std::string user;
    std::string host;
    std::string password;

    void awake() override;
    void start() override;
    // The JSON post (started at start).
    engine::Step Upload();
    // The same three values as a form; nothing starts it.
    engine::Step Start2();

    static std::string endpoint();
    static void declare(engine::TypeBuilder<newscore>& t);
};

// Loads the bundle file "scene" of the streaming-assets folder and opens its first scene.
class loading : public engine::Behaviour {
  public:
    void start() override;
    static void declare(engine::TypeBuilder<loading>&) {}
};

}  // namespace Class7

// A bundle loader whose fields nothing reads.
class AssetsBundleLoad : public engine::Behaviour {
  public:
    engine::Ref<engine::InputField> url;
    engine::Ref<engine::InputField> sceneName;

    void LoadBundle() {}

    static void declare(engine::TypeBuilder<AssetsBundleLoad>& t);
};
