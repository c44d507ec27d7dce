#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

class LoaderScript;

// A stand-in activity for the fixture chapter: wins, loses or asks for a replay on a call, the way
// the chapters' games do.
class FixtureGame : public engine::Behaviour {
  public:
    // "won" / "lost" in call order, across copies; cleared with the statics.
    static std::vector<std::string>& results();

    void Win();
    void Lose();
    void Replay();

    void awake() override;

    static void declare(engine::TypeBuilder<FixtureGame>& t);

  private:
    void finish(bool won);

    engine::Ref<LoaderScript> switcher_;
};
