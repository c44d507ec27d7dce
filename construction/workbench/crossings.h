#pragma once

#include <vector>

#include "engine/math/vector2.h"

namespace construction {

// The crossing calculus in 32-bit floats. Adding a step's crossings and taking them back on undo
// call the same functions with the same arguments, so the removed values equal the added ones bit
// for bit. `nine` selects the grade 9 order of the found points.

// Length 0.00001 or less gives the zero vector.
engine::Vector2 unit(engine::Vector2 v);
// Squared distance below 1e-10.
bool nearlyEqual(engine::Vector2 a, engine::Vector2 b);
// Both coordinates equal as floats: how the point lists compare on removal.
bool exactlyEqual(engine::Vector2 a, engine::Vector2 b);

// The older circle (a, ra) and the newer (b, rb): two points or none.
void circleCircle(engine::Vector2 a, float ra, engine::Vector2 b, float rb, bool nine,
                  std::vector<engine::Vector2>& found);
// The older line through p1, p2 and the newer through p3, p4: one point or none.
void lineLine(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4,
              std::vector<engine::Vector2>& found);
// The line through p0, p1 and the circle (c, r); logs the slope messages.
void lineCircle(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 c, float r, bool nine,
                std::vector<engine::Vector2>& found);

}  // namespace construction
