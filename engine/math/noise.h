#pragma once

namespace engine {

// Classic 2D gradient (Perlin) noise mapped into [0, 1]: 0.5 at every integer lattice point, smooth
// between, the same on every platform. The pattern repeats every 256 units; non-finite input gives 0.5.
float perlinNoise(float x, float y);

}  // namespace engine
