#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "maths/numbers/decimal_tiles/decimal_tiles.h"

// What the game and the learn panel share: the tile tapped this frame, its value and paint, and
// the reload by name.
namespace Class6::tiles {

void reloadByName(engine::World& w);
// The tile under the pointer in the frame it went down: the nearest hit, when tagged "Cube".
Propert* tappedTile();
float valueOf(const Propert& p);
void paint(Propert& p, const std::shared_ptr<engine::Material>& material);

}  // namespace Class6::tiles
