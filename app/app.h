#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/script.h"
#include "app/settings.h"

namespace engine {
class World;
class Window;
class WorldRenderer;
class CaptureSink;
namespace net {
class Http;
}
}  // namespace engine

namespace engine::ar {
class ArTracking;
}

namespace standin {
class Server;
}

namespace orrery {

// The program: settings, the embedded stand-in when no server is set, the world with every
// system, the window (or none, headless) and the frame loop with its optional script.
class App {
  public:
    explicit App(Settings settings);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool start(std::string& error);
    // One frame; false once the app should stop (quit, window closed, frame limit, script over).
    bool frame();
    // Runs frames until done; the exit code of the program.
    int run();

    engine::World& world() { return *world_; }
    engine::Window* window() { return window_.get(); }
    standin::Server* server() { return server_.get(); }
    const Settings& settings() const { return settings_; }
    Script* script() { return script_ ? script_.get() : nullptr; }
    int framesRun() const { return frames_; }
    // Takes a screenshot after the next frame is drawn; false headless.
    bool requestScreenshot(const std::string& path);
    // The screen point of a named object's centre (UI rect or the main camera's view of it).
    std::optional<engine::Vector2> locate(const std::string& objectName);

  private:
    class RenderSystem;
    void resize(int width, int height);
    void startArTracking();

    Settings settings_;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::net::Http> http_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::WorldRenderer> renderer_;
    std::unique_ptr<RenderSystem> renderSystem_;
    // The camera tracker, when a camera, video or picture is set.
    std::unique_ptr<engine::ar::ArTracking> arTracking_;
    std::unique_ptr<Script> script_;
    std::string pendingShot_;
    int frames_ = 0;
    int drawEvery_ = 1;
    unsigned lastTicks_ = 0;
    bool failed_ = false;
};

// The folder for preferences, credentials and the stand-in's files when none is set.
std::string defaultDataFolder();

}  // namespace orrery
