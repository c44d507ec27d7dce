#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "kit/typewriter/typewriter.h"

// Small callers and relays of the kit's games, stories and panels pages.
namespace kit::pages {

// The calling screen of an atom-story typewriter: picks the mode, keeps `tracking` with the image
// target and starts the story, showing what the callback received.
class TypewriterCaller : public engine::Behaviour {
  public:
    engine::Ref<Class9::ModelofAtom::c_textanim> dialogue;
    // False: the plain 3D mode.
    bool ar = true;
    engine::Ref<engine::Text> label;

    void awake() override;
    void start() override;
    void onTrackFound(bool found);
    // Runs the story again (the page's replay button).
    void Replay();

    static void declare(engine::TypeBuilder<TypewriterCaller>& t);
};

// Hands a paged view's scroll position to its two-page dialogue, and settles the view on the
// nearer page once a drag lets go.
class PagedDialogue : public engine::Behaviour {
  public:
    engine::Ref<engine::ScrollRect> view;
    engine::Ref<Class9::TextAnim> dialogue;

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<PagedDialogue>& t);
};

// A stand-in game for the mini-game frame: once the frame's start panel is dismissed, copies of
// `piece` drop in turn at `points`.
class SpawnGame : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> piece;
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::GameObject> parent;
    float waitTime = 1.f;
    int limit = 3;

    void start() override;
    void play();

    static void declare(engine::TypeBuilder<SpawnGame>& t);
};

}  // namespace kit::pages
