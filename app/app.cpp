/*
 * Sets the program up from its settings and runs it one frame at a time. start() fills in empty
 * settings, opens the stores, starts the embedded server when it is wanted, then makes the world,
 * HTTP, tracking, content, window and script, and loads the entry scene last; each stage uses what
 * earlier ones left in the members. After that frame() takes window events, lets the script add
 * input, steps the world and shows the picture, and run() repeats it until it returns false.
 * Without a window the renderer, render system and sound stay null, so they are tested before use.
 */
#include "app/app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/register_all.h"
#include "app/scene_option.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/tracking/ar_tracking.h"
#include "engine/audio/audio_output.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/render_state.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"
#include "engine/window/sdl_audio.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"
#include "play/server/server_settings.h"
#include "shell/dev/dev_settings.h"
#include "standin/server.h"

namespace orrery {

namespace fs = std::filesystem;

// An empty variable counts as unset. XDG_DATA_HOME of /data gives /data/orrery; without it, HOME
// of /home/me gives /home/me/.local/share/orrery; with neither, the folder sits in the temporary
// directory.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "orrery").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "orrery").string();
    return (fs::temp_directory_path() / "orrery").string();
}

namespace {
// "https://host:port/path" -> "host:port": the results host is named without scheme or path.
std::string hostOf(const std::string& url) {
    std::string rest = url;
    if (auto p = rest.find("://"); p != std::string::npos) rest = rest.substr(p + 3);
    if (auto p = rest.find('/'); p != std::string::npos) rest = rest.substr(0, p);
    return rest;
}
}  // namespace

// Draws the world at the frame's render step.
class App::RenderSystem : public engine::System {
  public:
    // Keeps references only, so this system has to be destroyed before the world, renderer and
    // window it was given.
    RenderSystem(engine::World& w, engine::WorldRenderer& r, engine::Window& win)
        : world_(w), renderer_(r), window_(win) {}
    void render() override {
        // Only the drawing is skipped; endFrame() still runs, so sound keeps up on frames that are
        // not drawn.
        if (drawThisFrame) renderer_.draw(world_, window_.width(), window_.height());
    }
    // Volume, mute and pause changes reach the mixer once a frame.
    void endFrame() override {
        if (audio) audio->update();
    }
    // Shared with the engine's global audio output, which start() sets to the same object. Null
    // until then.
    std::shared_ptr<engine::SdlAudioOutput> audio;
    // Set by frame() before each step and put back to true after it.
    bool drawThisFrame = true;

  private:
    engine::World& world_;
    engine::WorldRenderer& renderer_;
    engine::Window& window_;
};

// Only stores the settings; the work that can fail is left to start(), which can report it.
App::App(Settings settings) : settings_(std::move(settings)) {}

// This also runs after a start() that gave up half way, so each part is tested for null or merely
// reset.
App::~App() {
    // Quitting runs the objects' disable and destroy hooks before the preferences are flushed.
    if (world_) world_->shutdown();
    // Cleared after shutdown(), so the objects' hooks still find the output while they run.
    engine::setAudioOutput(nullptr);
    // The world was handed plain pointers to both systems, so each is taken off its list before it
    // is destroyed.
    if (world_ && arTracking_) world_->removeSystem(arTracking_.get());
    arTracking_.reset();
    if (world_ && renderSystem_) world_->removeSystem(renderSystem_.get());
    renderSystem_.reset();
    renderer_.reset();
    window_.reset();
    // http_ was built on the world and has to go before it.
    http_.reset();
    world_.reset();
    // Comes after the world is gone, so preferences written by its shutdown hooks are included.
    engine::prefs().flushIfDirty();
    // The server stops last, and so is still up while the world shuts down and http_ is destroyed.
    if (server_) server_->stop();
}

// On false, `error` holds the reason and whatever was already built stays in the members for the
// destructor to take down.
bool App::start(std::string& error) {
    // Scripted test runs draw one frame in this many, as the software renderer is most of their
    // cost; the game itself steps every frame the same.
    if (const char* every = std::getenv("ORRERY_DRAW_EVERY")) drawEvery_ = std::max(1, std::atoi(every));
    // Written back into the settings because the stores and the embedded server's folder below are
    // derived from it.
    if (settings_.dataFolder.empty()) settings_.dataFolder = defaultDataFolder();
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::error_code ec;
    fs::create_directories(settings_.dataFolder, ec);
    // These stores are global, and are set before the server, world and scene exist so that later
    // code finds the ones in this folder.
    engine::setDataFolder(settings_.dataFolder);
    engine::setPrefs(engine::Preferences::open(fs::path(settings_.dataFolder) / "preferences.sqlite"));
    engine::setCredentials(std::make_unique<engine::CredentialStore>(settings_.dataFolder));

    // Filled in before the server options and the shell settings are made from it, so both sides
    // work with the same key.
    if (settings_.appKey.empty()) settings_.appKey = ORRERY_APP_KEY_DEFAULT;
    if (settings_.bundleIv.empty()) settings_.bundleIv = ORRERY_BUNDLE_IV_DEFAULT;
    if (settings_.bundlesFolder.empty()) settings_.bundlesFolder = ORRERY_BUNDLES_DEFAULT;
    if (settings_.embeddedServer()) {
        standin::Server::Options o;
        // The server's own files go below the data folder. Its seed data comes from the seed
        // folder if one is set, otherwise from "server" in the content folder.
        o.dataDir = (fs::path(settings_.dataFolder) / "standin").string();
        o.seedDir = settings_.seedFolder.empty() ? (fs::path(settings_.contentFolder) / "server").string()
                                                 : settings_.seedFolder;
        o.bundlesDir = settings_.bundlesFolder;
        o.appKey = settings_.appKey;
        // The first frame does not wait for the stand-in's own round trip.
        o.confirmAnswer = false;
        // Its only client is this app, whose transfers move once a frame: a frame that stalls on
        // a slow machine must not cost a request its connection.
        o.requestDeadlineMs = 60000;
        server_ = std::make_unique<standin::Server>(o);
        if (!server_->start()) {
            error = "the embedded stand-in server did not start";
            return false;
        }
        // baseUrl() is read only once the server is running. The login server is replaced
        // outright, while a results or lookup server that was set by hand is kept.
        settings_.loginServer = server_->baseUrl();
        if (settings_.resultsServer.empty()) settings_.resultsServer = server_->baseUrl();
        // The path is joined on without a separator, which relies on baseUrl() ending in a slash.
        if (settings_.ipLookupServer.empty())
            settings_.ipLookupServer = server_->baseUrl() + "ip/?format=json";
        // Handed to http_ further down, so that requests to the embedded server can be verified. A
        // file named in the settings wins.
        if (settings_.caFile.empty()) settings_.caFile = server_->caFile();
        engine::log::info("Embedded stand-in server on " + server_->baseUrl());
    }

    ServerSettings shellServers;
    shellServers.baseURL = settings_.loginServer;
    // With an outside login server and no results server, the results host is taken from the login
    // server's URL.
    shellServers.resultsHost =
        hostOf(settings_.resultsServer.empty() ? settings_.loginServer : settings_.resultsServer);
    shellServers.ipLookup = settings_.ipLookupServer;
    shellServers.appKey = settings_.appKey;
    shellServers.bundleIv = settings_.bundleIv;
    setServerSettings(shellServers);

    DevSettings dev;
    dev.devServer = settings_.devServer;
    dev.registerServer = settings_.devRegisterServer;
    // The embedded stand-in answers the development login and registration too.
    if (server_ && dev.devServer.empty()) dev.devServer = server_->baseUrl();
    if (server_ && dev.registerServer.empty()) dev.registerServer = server_->baseUrl();
    dev.newscoreUser = settings_.newscoreUser;
    dev.newscoreHost = settings_.newscoreHost;
    dev.newscorePassword = settings_.newscorePassword;
    // An empty setting means the "streaming" folder inside the content folder.
    dev.streamingAssets = settings_.streamingAssetsFolder.empty()
                              ? (fs::path(settings_.contentFolder) / "streaming").string()
                              : settings_.streamingAssetsFolder;
    setDevSettings(std::move(dev));

    // Everything from here on hangs on the world: the subsystems, http_ and the systems all take a
    // reference to it.
    world_ = std::make_unique<engine::World>();
    world_->makeCurrent();
    // Must come before any scene is loaded, since scenes refer to component types by name.
    registerAllComponents(engine::registry());
    // The results of these calls are dropped; they are made for their effect on the world, before
    // any content is loaded into it.
    engine::Physics::of(*world_);
    engine::RenderState::of(*world_);
    engine::Ui::of(*world_);
    engine::Bundles::of(*world_);
    engine::AnimatorController::readFromAssets(*world_);
    http_ = std::make_unique<engine::net::Http>(*world_);
    // A CA file that was named but cannot be used ends the start here; an empty name is passed
    // over.
    if (!settings_.caFile.empty() && !http_->addCaFile(settings_.caFile)) {
        error = "cannot use the CA file " + settings_.caFile;
        return false;
    }
    engine::ArDriver::setFoundAtStart(settings_.arFoundAtStart);
    startArTracking();

    // Shared because the scene manager keeps it as a source after this function returns.
    auto content = std::make_shared<engine::ContentFolder>(settings_.contentFolder);
    // A list that loads but has no entries is refused as well, since the first entry is needed
    // below as the default scene.
    if (!content->loadBuildList(settings_.buildList) || content->buildList().empty()) {
        error = "no entry scene: the build list " + settings_.buildList + " in " + settings_.contentFolder +
                " is missing or empty";
        return false;
    }
    std::vector<std::string> names;
    // The order is kept: the first name is the scene opened by default.
    for (auto& e : content->buildList()) names.push_back(e.name);
    world_->scenes().setBuildList(names);
    world_->scenes().addSource(content);

    // Gives headless runs their screen size; with a window it is set again below from the real
    // one.
    world_->input().setScreenSize(settings_.screenWidth, settings_.screenHeight);
    if (!settings_.headless) {
        engine::WindowOptions wo;
        wo.width = settings_.screenWidth;
        wo.height = settings_.screenHeight;
        // A variable that is set but empty counts as no display. Either one is enough: with
        // DISPLAY ":0" and no WAYLAND_DISPLAY the window opens on screen, and only with neither is
        // it offscreen.
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        wo.offscreen = !(display && *display) && !(wayland && *wayland);
        if (wo.offscreen) {
            engine::log::info("No display found: drawing offscreen");
            // A machine without a display has no one listening either; keep the sound library quiet.
            if (!std::getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        }
        std::string werr;
        window_ = engine::Window::open(wo, werr);
        if (!window_) {
            error = werr;
            return false;
        }
        renderer_ = std::make_unique<engine::WorldRenderer>();
        if (!renderer_->init(settings_.fontPath, settings_.boldFontPath, werr)) {
            error = werr;
            return false;
        }
        renderSystem_ = std::make_unique<RenderSystem>(*world_, *renderer_, *window_);
        // The world gets a plain pointer; App stays the owner and removes it in the destructor.
        world_->addSystem(renderSystem_.get());
        // Sound only with a window; headless runs stay silent.
        engine::SdlAudioOptions ao;
        ao.contentRoot = settings_.contentFolder;
        renderSystem_->audio = std::make_shared<engine::SdlAudioOutput>(ao);
        engine::setAudioOutput(renderSystem_->audio);
        window_->onKeyDown = [](engine::KeyCode k) {
            // T toggles the image targets in view, so AR versions can be played on a desktop.
            if (k == engine::KeyCode::T) engine::ArDriver::toggleInView();
        };
        // The window need not have the size that was asked for, and input positions have to match
        // the one it got.
        world_->input().setScreenSize(window_->width(), window_->height());
    }

    if (!settings_.scriptFile.empty()) {
        // Loaded before the scene, so a script with a bad step ends the start before any scene is
        // opened.
        script_ = std::make_unique<Script>();
        if (!script_->load(settings_.scriptFile, error)) return false;
    }
    std::string entry = names.front();
    if (!settings_.sceneName.empty()) {
        // Has to run before the load below, as it adds the source or bundle in which the scene's
        // name is then found.
        if (!prepareSceneOption(*world_, settings_, error)) return false;
        entry = settings_.sceneName;
        engine::log::info("Opening the scene \"" + entry + "\" with no login");
    }
    // Loaded here and not in the first frame, so a scene that fails to load counts as a failed
    // start.
    if (!world_->scenes().loadSceneNow(entry)) {
        error = "the entry scene \"" + entry + "\" did not load";
        return false;
    }
    // Taken last, so the time spent starting up does not go into the first frame's step.
    lastTicks_ = SDL_GetTicks();
    return true;
}

// At most one source is used: a camera index of 0 or more wins over a video, and a video over a
// picture. With none of them arTracking_ stays null and no system is added.
void App::startArTracking() {
    engine::ar::ArTrackingSettings a;
    if (settings_.arCamera >= 0) {
        a.source = engine::ar::ArTrackingSettings::Source::Camera;
        a.cameraIndex = settings_.arCamera;
    } else if (!settings_.arVideo.empty()) {
        a.source = engine::ar::ArTrackingSettings::Source::Video;
        a.path = settings_.arVideo;
    } else if (!settings_.arImage.empty()) {
        a.source = engine::ar::ArTrackingSettings::Source::Image;
        a.path = settings_.arImage;
    } else {
        return;
    }
    a.grace = settings_.arGracePeriod;
    a.verticalFieldOfView = settings_.arFieldOfView;
    // The intrinsics are used only as a complete set of four; any other count leaves the tracker's
    // default in place.
    if (settings_.arIntrinsics.size() == 4) {
        a.intrinsics = {settings_.arIntrinsics[0], settings_.arIntrinsics[1], settings_.arIntrinsics[2],
                        settings_.arIntrinsics[3]};
    }
    arTracking_ = std::make_unique<engine::ar::ArTracking>(*world_, a);
    world_->addSystem(arTracking_.get());
}

// Gives scripts a point to press. An empty result makes the script step that asked for it fail.
std::optional<engine::Vector2> App::locate(const std::string& objectName) {
    engine::GameObject* o = world_->find(objectName);
    if (!o) return std::nullopt;
    // Only an object with both a rect and a canvas is measured as UI. A rect at (100, 50) sized 40
    // by 20 gives (120, 60).
    if (o->rectTransform() && engine::canvasOf(*o)) {
        engine::Rect r = engine::screenRect(*o);
        return engine::Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
    if (auto* cam = engine::Camera::main()) {
        engine::Vector3 s = cam->worldToScreenPoint(o->transform().position());
        // A point at or behind the camera also projects to some x and y, so only a positive depth
        // counts. Whether the point lies inside the window is not tested here.
        if (s.z > 0) return engine::Vector2(s.x, s.y);
    }
    return std::nullopt;
}

// Only notes the path; frame() writes the picture after its step. A second request before then
// replaces the first.
bool App::requestScreenshot(const std::string& path) {
    if (!window_) return false;
    pendingShot_ = path;
    return true;
}

void App::resize(int width, int height) {
    if (window_) {
        window_->resize(width, height);
        // Reads the size back from the window instead of using the one requested.
        world_->input().setScreenSize(window_->width(), window_->height());
    } else {
        world_->input().setScreenSize(width, height);
    }
}

bool App::frame() {
    // Returns before the step, so the frame in which the window is closed is neither run nor
    // counted.
    if (window_ && !window_->pumpEvents(world_->input())) return false;
    if (script_) {
        // Made anew each frame and used only during the beforeFrame() call below. That call comes
        // after the window's events and before the step, so scripted input takes effect in this
        // same frame.
        Script::Host host;
        host.locate = [this](const std::string& n) { return locate(n); };
        host.screenshot = [this](const std::string& p) { return requestScreenshot(p); };
        host.resize = [this](int w, int h) { resize(w, h); };
        host.ar = [](const std::string& what) {
            // Scripted targets would contradict what the camera tracker reports, so they are
            // ignored while it is running.
            if (engine::ArDriver::cameraTracking()) {
                engine::log::info("AR: the camera tracker reports the targets; the script's \"" + what +
                                  "\" is left out");
            } else if (what == "found") {
                engine::ArDriver::found(engine::ArDriver::kAll);
            } else if (what == "lost") {
                engine::ArDriver::lost(engine::ArDriver::kAll);
            } else {
                // Script::parse() lets through only "found", "lost" and "toggle", so this branch
                // is "toggle".
                engine::ArDriver::toggleInView();
            }
        };
        script_->beforeFrame(*world_, host);
    }
    // Scripted and headless runs use a fixed frame time so they play the same every time.
    float dt = 1.f / 60.f;
    unsigned now = SDL_GetTicks();
    // Real time is used only with a window, no script and no frame limit. A gap of 16 ms gives
    // 0.016; a stall of 2.5 s is cut to 0.1, so the world does not leap ahead. The unsigned
    // difference stays right when the millisecond counter wraps.
    if (window_ && !script_ && settings_.frames < 0)
        dt = std::min(0.1f, static_cast<float>(now - lastTicks_) / 1000.f);
    lastTicks_ = now;
    // A frame that is not drawn still steps the world; a screenshot's frame is always drawn.
    const bool draw = frames_ % drawEvery_ == 0 || !pendingShot_.empty();
    // With drawEvery_ at 3, frames 0, 3 and 6 are drawn, and a screenshot asked for in frame 4
    // makes that one drawn too.
    if (renderSystem_) renderSystem_->drawThisFrame = draw;
    world_->step(dt);
    // A step taken outside the frame loop (a test reading the picture back) draws.
    if (renderSystem_) renderSystem_->drawThisFrame = true;
    ++frames_;
    if (window_ && draw) {
        // Read before present(), while the picture just drawn is still in the back buffer.
        if (!pendingShot_.empty()) {
            if (window_->screenshot(pendingShot_))
                engine::log::info("Screenshot written: " + pendingShot_);
            else
                engine::log::error("Cannot write screenshot " + pendingShot_);
            // Cleared after a failure too, so a path that cannot be written is tried once and does
            // not force later frames to be drawn.
            pendingShot_.clear();
        }
        window_->present();
    }
    // The tests for stopping come after the step, so the last frame is a whole one.
    if (world_->quitRequested()) return false;
    // frames_ has already been raised: a limit of 3 stops after the third frame, and a limit of 0
    // still runs one. A negative limit means none.
    if (settings_.frames >= 0 && frames_ >= settings_.frames) return false;
    // With a frame limit set, a finished script does not end the run; the limit does.
    if (script_ && script_->finished() && settings_.frames < 0) return false;
    return true;
}

// Returns 1 when the final screenshot cannot be written or a script step failed, and 0 otherwise.
// A headless run that asks for a screenshot only gets a warning.
int App::run() {
    while (frame()) {
    }
    if (!settings_.screenshotFile.empty()) {
        if (window_) {
            // The last frame again, drawn into the back buffer and read back.
            renderer_->draw(*world_, window_->width(), window_->height());
            if (!window_->screenshot(settings_.screenshotFile)) {
                engine::log::error("Cannot write screenshot " + settings_.screenshotFile);
                return 1;
            }
            engine::log::info("Screenshot written: " + settings_.screenshotFile);
        } else {
            engine::log::warning("No screenshot headless: " + settings_.screenshotFile);
        }
    }
    if (script_ && script_->failed()) return 1;
    return 0;
}

}  // namespace orrery
