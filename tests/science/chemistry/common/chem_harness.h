#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/ui/button.h"
#include "science/chemistry/register_chemistry.h"
#include "tests/kit/support/activity_harness.h"

namespace chem_test {

// The activity harness with the chemistry components registered.
class ChemHarness : public kit_test::ActivityHarness {
  public:
    ChemHarness() { registerChemistryComponents(engine::registry()); }

    // The chapter's scenes, numbered in its manifest's order as its bundle numbers them, so reloads
    // by build index work.
    bool addChapter(const std::string& chapter) {
        if (!ActivityHarness::addChapter(chapter)) return false;
        // Text records kept in media/ are read by path from the chapter's folder, as its bundle serves them.
        const std::string folder = std::string(ORRERY_SOURCE_DIR) + "/content/chapters/" + chapter;
        if (std::filesystem::is_directory(folder + "/media"))
            world().scenes().addSource(std::make_shared<engine::ContentFolder>(folder));
        std::ifstream in(std::string(ORRERY_SOURCE_DIR) + "/content/chapters/" + chapter + "/manifest.json");
        if (!in) {
            ADD_FAILURE() << "no manifest for " << chapter;
            return false;
        }
        std::vector<std::string> names;
        const nlohmann::json manifest = nlohmann::json::parse(in);
        for (const auto& scene : manifest["scenes"]) names.push_back(scene["name"]);
        world().scenes().setBuildList(names);
        return true;
    }

    engine::CaptureSink& log() { return harness().log(); }
    // The error lines logged so far, one per line.
    std::string errors() const {
        std::string out;
        for (const auto& l : const_cast<ChemHarness*>(this)->harness().log().lines())
            if (l.level == engine::LogLevel::Error) out += l.text + "\n";
        return out;
    }
    // Presses a UI button as a click would: its scene bindings run.
    void press(const std::string& name) {
        engine::GameObject* o = object(name);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        if (!b) {
            ADD_FAILURE() << name << " is not a button";
            return;
        }
        b->onClick.invoke(*b);
        frames();
    }
    engine::Vector2 screenAt(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Presses at one world point, moves to another in a few frames and releases there.
    void dragWorld(const engine::Vector3& from, const engine::Vector3& to, int frames = 6) {
        const engine::Vector2 a0 = screenAt(from);
        const engine::Vector2 b0 = screenAt(to);
        world().input().mouseMove(a0);
        harness().touchDown(0, a0);
        harness().step();
        for (int i = 1; i <= frames; ++i) {
            const engine::Vector2 p = a0 + (b0 - a0) * (static_cast<float>(i) / static_cast<float>(frames));
            world().input().mouseMove(p);
            harness().touchMove(0, p);
            harness().step();
        }
        harness().touchUp(0, b0);
        harness().step();
        // Let the physics take the dropped object's pose before the next press.
        harness().step(2);
    }
    bool shown(const std::string& name) {
        engine::GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    size_t count(const std::string& line) {
        size_t n = 0;
        for (const auto& l : harness().log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }
};

// Every scene of a chapter runs its first seconds without an error line: the scene data names
// every object and field its components expect.
inline void expectScenesPlayWithoutErrors(const char* folder, const std::vector<const char*>& scenes) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter(folder)) << folder;
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        a.log().clear();
        ASSERT_TRUE(a.open(scene)) << a.errors();
        a.seconds(2.f);
        EXPECT_EQ(a.activeScene(), scene);
        EXPECT_EQ(a.errors(), "");
    }
}

}  // namespace chem_test
