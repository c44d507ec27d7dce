#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "tests/play/support/shell_fixture.h"

// A harness world with the switcher, navigator, poster and fixture game components registered
// and the fixture chapter's scenes and templates loadable by name.
class SwitcherFixture : public ShellFixture {
  protected:
    void SetUp() override;

    // Loads a fixture scene and runs its first frame.
    void open(const std::string& scene);
    // The first object of the loaded scenes named `name` (active or not); null when none.
    engine::GameObject* object(const std::string& name) { return findAny(name); }
    // Live copies of a template.
    int copiesOf(const std::string& templateName);
    // Taps the middle of a UI element that must be on screen.
    void tap(const std::string& name);
    // Steps frames for `seconds` of game time at the current frame time.
    void stepSeconds(float seconds);

    static std::string fixtureDir();
    static void registerComponents();
};
