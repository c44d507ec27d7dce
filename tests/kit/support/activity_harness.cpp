/*
 * Drives activity scenes for tests: it registers the components, feeds scene and resource files to
 * the wrapped engine harness, and plays touches and AR target events against objects found by
 * name. A test first adds scenes, then opens one, then may add the shell objects of a grade, and
 * after that sends input. Helpers that change the scene or send input run frames themselves, so
 * their effects can be checked on return. Problems are reported as non-fatal test failures, and
 * the caller gets false, null or a default value back.
 */
#include "tests/kit/support/activity_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/ar/ar_driver.h"
#include "engine/ar/register_ar.h"
#include "engine/audio/register_audio.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/register_input.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/ui/register_ui.h"
#include "kit/register_kit.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"
#include "shell/register_shell.h"

namespace kit_test {

namespace fs = std::filesystem;

namespace {

// A template because the poster and navigator classes of the grades are separate types with the
// same field names. An empty template name leaves that switcher field unset, whereas a name that
// is not in the scene fails the test through object(). No frame runs here; addShell steps once the
// fields are filled.
template <class Poster, class Navigator>
ShellObjects addShellOf(ActivityHarness& a, const std::string& gameId, const std::string& chapterName,
                        const std::string& arTemplate, const std::string& plainTemplate) {
    engine::World& world = a.world();
    ShellObjects made;
    engine::GameObject& switcherObject = world.createObject("gameManager");
    made.switcher = switcherObject.addComponent<LoaderScript>();
    if (!arTemplate.empty()) made.switcher->ArScene = a.object(arTemplate);
    if (!plainTemplate.empty()) made.switcher->normalScene = a.object(plainTemplate);
    engine::GameObject& posterObject = world.createObject("Analytics");
    auto* poster = posterObject.addComponent<Poster>();
    poster->gameId = gameId;
    poster->chapterName = chapterName;
    made.poster = &posterObject;
    engine::GameObject& navigatorObject = world.createObject("Navigator");
    navigatorObject.addComponent<Navigator>();
    made.navigator = &navigatorObject;
    return made;
}

// The name a scene file declares, or empty.
std::string declaredName(const std::string& text) {
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value. The checks run from left to right: contains() is reached just for an object, and a
    // scene value that is not a string, as in {"scene": 5}, gives the empty name.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scene") || !doc["scene"].is_string())
        return {};
    return doc["scene"].get<std::string>();
}

}  // namespace

// Registration comes before any scene is added or opened, so that the component types named in
// scene files are known when they load.
ActivityHarness::ActivityHarness() {
    auto& r = engine::registry();
    engine::registerRenderComponents(r);
    engine::registerPhysicsComponents(r);
    engine::registerUiComponents(r);
    engine::registerInputComponents(r);
    engine::registerAudioComponents(r);
    engine::registerArComponents(r);
    registerShellComponents(r);
    registerKitComponents(r);
}

// Returns true once at least one scene was added. A scene file without a name fails the test but
// does not stop the rest from being added, so a true result does not mean that the whole folder
// was good.
bool ActivityHarness::addChapter(const std::string& chapter) {
    const fs::path root = fs::path(engine::testing::sourceDir()) / "content" / "chapters" / chapter;
    std::error_code ec;
    // The error code overload reports a missing folder as false instead of throwing.
    if (!fs::is_directory(root / "scenes", ec)) {
        ADD_FAILURE() << "no chapter folder " << chapter;
        return false;
    }
    bool any = false;
    for (const auto& kind : {std::string("scenes"), std::string("resources")}) {
        // A chapter may do without resources; the scenes folder was already required above.
        if (!fs::is_directory(root / kind, ec)) continue;
        for (const auto& entry : fs::directory_iterator(root / kind)) {
            if (entry.path().extension() != ".json") continue;
            auto text = engine::readTextFile(entry.path().string());
            if (!text) continue;
            // Scenes are keyed by the name they declare inside, whatever the file is called.
            // Resources go by file name without extension, so resources/steps.json becomes
            // "steps".
            if (kind == "scenes") {
                const std::string name = declaredName(*text);
                if (name.empty()) {
                    ADD_FAILURE() << "chapter " << chapter << ": " << entry.path().filename().string()
                                  << " declares no scene name";
                    continue;
                }
                h_.addScene(name, *text);
                any = true;
            } else {
                h_.addResource(entry.path().stem().string(), *text);
            }
        }
    }
    return any;
}

bool ActivityHarness::addFixture(const std::string& file) {
    return addSceneFile("tests/" + file);
}

bool ActivityHarness::addContentScene(const std::string& file) {
    return addSceneFile("content/" + file);
}

// The path is relative to the source folder; the two public callers put tests/ or content/ in
// front. The scene is stored under its declared name, and that is the name open() needs, not the
// file name.
bool ActivityHarness::addSceneFile(const std::string& file) {
    auto text = engine::readTextFile(engine::testing::sourceDir() + "/" + file);
    if (!text) {
        ADD_FAILURE() << "missing fixture " << file;
        return false;
    }
    const std::string name = declaredName(*text);
    if (name.empty()) {
        ADD_FAILURE() << "fixture " << file << " declares no scene name";
        return false;
    }
    h_.addScene(name, *text);
    return true;
}

void ActivityHarness::stubScenes(std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        // Both inner lists are pairs that start with a string, so the JSON library builds an
        // object from them and not an array.
        nlohmann::json doc = {{"scene", name}, {"objects", nlohmann::json::array()}};
        h_.addScene(name, doc.dump());
    }
}

// A scene that fails to load gets no frame, and the false result lets a caller stop with
// ASSERT_TRUE.
bool ActivityHarness::open(const std::string& scene) {
    if (!h_.loadScene(scene)) {
        ADD_FAILURE() << "scene " << scene << " did not open";
        return false;
    }
    h_.step();
    return true;
}

std::string ActivityHarness::activeScene() {
    return world().scenes().activeSceneName();
}

ShellObjects ActivityHarness::addShell(int grade, const std::string& gameId, const std::string& chapterName,
                                       const std::string& arTemplate, const std::string& plainTemplate) {
    ShellObjects made;
    switch (grade) {
        case 6:
            made = addShellOf<Class6::Analytics, Class6::loadscene>(*this, gameId, chapterName, arTemplate,
                                                                    plainTemplate);
            break;
        case 7:
            made = addShellOf<Class7::Analytics, Class7::loadscene>(*this, gameId, chapterName, arTemplate,
                                                                    plainTemplate);
            break;
        case 8:
            made = addShellOf<Class8::Analytics, Class8::loadscene>(*this, gameId, chapterName, arTemplate,
                                                                    plainTemplate);
            break;
        case 9:
            made = addShellOf<Class9::Analytics, Class9::loadscene>(*this, gameId, chapterName, arTemplate,
                                                                    plainTemplate);
            break;
        // An unknown grade, such as 5, fails the test and returns null pointers without running a
        // frame.
        default:
            ADD_FAILURE() << "no grade " << grade;
            return made;
    }
    // Gives the new components one frame before the caller uses them.
    h_.step();
    return made;
}

// Searches root by root, testing the root before its descendants, so with duplicate names the
// first match in that order wins.
engine::GameObject* ActivityHarness::object(const std::string& name) {
    for (engine::GameObject* root : world().roots()) {
        if (root->name == name) return root;
        if (engine::GameObject* o = root->findDescendant(name)) return o;
    }
    ADD_FAILURE() << "no object " << name << " in scene " << activeScene();
    return nullptr;
}

// Keeps x and y of the projected point and drops its depth. Failures return a default Vector2,
// which looks like an ordinary position, so callers check the object first.
engine::Vector2 ActivityHarness::screenOf(const std::string& name) {
    engine::GameObject* o = object(name);
    engine::Camera* camera = engine::Camera::main();
    if (!o) return {};
    if (!camera) {
        ADD_FAILURE() << "no main camera to find " << name << " on screen";
        return {};
    }
    const engine::Vector3 s = camera->worldToScreenPoint(o->transform().position());
    return {s.x, s.y};
}

void ActivityHarness::tapObject(const std::string& name) {
    // Stops before any input is sent. It also keeps the failure to a single report, because
    // screenOf() would look up the missing name again.
    if (!object(name)) return;
    const engine::Vector2 p = screenOf(name);
    // The mouse is moved along with the touch, and before it, because drag handlers may read
    // mousePosition() when the press arrives.
    world().input().mouseMove(p);
    h_.tap(p);
}

// Runs n + 2 frames: one for the press, n for the moves and one for the release. A frames value
// below 1 counts as 1, which also avoids a division by zero.
void ActivityHarness::dragObject(const std::string& name, engine::Vector2 to, int frames) {
    if (!object(name)) return;
    const engine::Vector2 from = screenOf(name);
    const int n = std::max(frames, 1);
    world().input().mouseMove(from);
    h_.touchDown(0, from);
    h_.step();
    for (int i = 1; i <= n; ++i) {
        // Starts at i = 1, since the press already covered the start point. From x = 100 to 200 in
        // 4 frames the finger passes 125, 150 and 175 and ends at 200.
        const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
        world().input().mouseMove(p);
        h_.touchMove(0, p);
        h_.step();
    }
    h_.touchUp(0, to);
    h_.step();
}

void ActivityHarness::dragObjectTo(const std::string& name, const engine::Vector3& worldPoint, int frames) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        ADD_FAILURE() << "no main camera to drag " << name;
        return;
    }
    // The target is projected once, before the drag starts, and its depth is dropped. Where the
    // object ends up in depth is left to its own drag handler.
    const engine::Vector3 s = camera->worldToScreenPoint(worldPoint);
    dragObject(name, {s.x, s.y}, frames);
}

void ActivityHarness::holdObject(const std::string& name, float seconds) {
    if (!object(name)) return;
    const engine::Vector2 p = screenOf(name);
    world().input().mouseMove(p);
    h_.touchDown(0, p);
    // The finger stays down without moving while time passes, and the release gets a frame of its
    // own afterwards.
    h_.advance(seconds);
    h_.touchUp(0, p);
    h_.step();
}

void ActivityHarness::pinch(engine::Vector2 centre, float fromDistance, float toDistance, int frames) {
    const int n = std::max(frames, 1);
    // Offset of a finger from the centre at step i, half the distance at that moment. Going from
    // 100 to 200 in 10 frames, step 5 has a distance of 150 and so puts the fingers 75 to either
    // side.
    auto half = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        return engine::Vector2((fromDistance + (toDistance - fromDistance) * t) * 0.5f, 0.f);
    };
    // Both fingers go down before the step, so the same frame sees two touches rather than a
    // single press first.
    h_.touchDown(0, centre - half(0));
    h_.touchDown(1, centre + half(0));
    h_.step();
    for (int i = 1; i <= n; ++i) {
        h_.touchMove(0, centre - half(i));
        h_.touchMove(1, centre + half(i));
        h_.step();
    }
    h_.touchUp(0, centre - half(n));
    h_.touchUp(1, centre + half(n));
    h_.step();
}

void ActivityHarness::findTarget(const std::string& target) {
    // The driver's result is 0 when no target matched. The frame below runs in that case too.
    if (engine::ArDriver::found(target) == 0) ADD_FAILURE() << "no image target " << target;
    h_.step();
}

void ActivityHarness::loseTarget(const std::string& target) {
    if (engine::ArDriver::lost(target) == 0) ADD_FAILURE() << "no image target " << target;
    h_.step();
}

}  // namespace kit_test
