#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/testing/harness.h"
#include "play/results/result_journal.h"

class LoaderScript;

namespace kit_test {

// What addShell put in the scene.
struct ShellObjects {
    engine::GameObject* poster = nullptr;
    engine::GameObject* navigator = nullptr;
    LoaderScript* switcher = nullptr;
};

// A headless world for activity tests: every engine, kit and shell component registered, no
// server. Operations on a name that does not exist fail the running test with that name.
class ActivityHarness {
  public:
    ActivityHarness();

    engine::testing::Harness& harness() { return h_; }
    engine::World& world() { return h_.world(); }

    // Every scene of content/chapters/<chapter> ("class7/heat") becomes loadable by its name.
    bool addChapter(const std::string& chapter);
    // A fixture file below tests/ as the scene it declares.
    bool addFixture(const std::string& file);
    // A scene file below content/ ("scenes/showcase.json") as the scene it declares.
    bool addContentScene(const std::string& file);
    // Empty scenes for the names a leave or a reload opens.
    void stubScenes(std::initializer_list<std::string> names);
    // Loads a scene and runs its first frame.
    bool open(const std::string& scene);
    std::string activeScene();

    // The grade's poster, navigator and switcher (AR and plain templates, by object name; either
    // may be empty), in one call.
    ShellObjects addShell(int grade, const std::string& gameId, const std::string& chapterName,
                          const std::string& arTemplate = "", const std::string& plainTemplate = "");

    // An object by name, inactive ones too; null and a test failure when there is none.
    engine::GameObject* object(const std::string& name);
    // Where an object's position appears on screen (through the main camera).
    engine::Vector2 screenOf(const std::string& name);

    void tapObject(const std::string& name);
    // Presses on the object, moves to `to` (screen pixels) over `frames` frames, releases there.
    void dragObject(const std::string& name, engine::Vector2 to, int frames = 10);
    // Drags the object to where `worldPoint` appears on screen.
    void dragObjectTo(const std::string& name, const engine::Vector3& worldPoint, int frames = 10);
    void holdObject(const std::string& name, float seconds);
    // Two fingers on a horizontal line through `centre`, from one distance apart to another.
    void pinch(engine::Vector2 centre, float fromDistance, float toDistance, int frames = 10);

    // The AR driver finds or loses an image target (its target name, "*" for all).
    void findTarget(const std::string& target);
    void loseTarget(const std::string& target);

    void seconds(float s) { h_.advance(s); }
    void frames(int n = 1) { h_.step(n); }

    const std::vector<shell::SentDataEntry>& journal() const { return shell::sentDataJournal(); }

  private:
    bool addSceneFile(const std::string& file);
    engine::testing::Harness h_;
};

}  // namespace kit_test
