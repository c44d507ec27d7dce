#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class World;
}

namespace orrery {

// Where a script taps for a text, in screen pixels.
struct TextTap {
    // False when a match exists but none of it is on screen (scrolled away or clipped).
    bool onScreen = false;
    engine::Vector2 point;
};

// The topmost drawn UI element whose own text, or a direct child's text, reads exactly `text`
// (as written or without its rich-text tags); nullopt when nothing matches.
std::optional<TextTap> findTextToTap(engine::World& world, const std::string& text);

// Whether some active text reads exactly `text`: a drawn UI text or a 3D text on an active object.
bool isTextShown(engine::World& world, const std::string& text);

// The texts in view, drawn UI texts first then 3D texts, each once, in draw order; empty ones left
// out.
std::vector<std::string> textsShown(engine::World& world);
// "the scene was "Login", the texts in view: "User name", ..." (the first few texts): what a wait
// that gave up reports, so a reader sees the screen it stopped on.
std::string screenSummary(engine::World& world);

}  // namespace orrery
