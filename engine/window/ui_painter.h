#pragma once

namespace engine {

class World;
class WorldRenderer;

// Draws every enabled screen-overlay canvas over the 3D views: images (sprites, fill amounts),
// texts with their rich-text tags, and the caret of a focused input field; masks clip.
void paintUi(World& world, WorldRenderer& renderer, int width, int height);

}  // namespace engine
