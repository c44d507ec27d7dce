#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace construction {

// The drawing box of the rulers: a far end is the first whole step from the start outside it.
constexpr float kBoxHalfWidth = 41.f;
constexpr float kBoxHalfHeight = 23.f;

// Logs "start is equal to end" and gives the midpoint when the ends coincide (or give no
// direction).
engine::Vector3 farEnd(const engine::Vector3& start, const engine::Vector3& end);

// Nearest integer, a half to the even one.
float roundHalfEven(float v);
// value / step rounded (half to even), times step.
float roundToStep(float value, float step);

// Degrees from straight below the centre to the touch about the viewing axis: +90 to the left,
// 180 straight above.
float touchAngle(const engine::Vector3& center, const engine::Vector3& touch);

// The point of the circle at a bearing (degrees clockwise from straight up), at height z.
engine::Vector3 onCircle(const engine::Vector3& center, float radius, float bearing, float z);

// The sections of a full turn that the compass uses: a count that does not divide 360 (or is not
// positive) gives 72.
int checkedSections(int sections);

// The arc between two touch angles in whole sections, the shorter way round, stopping one section
// short of its end. An empty result with `changed` false means both ends fell into one section.
std::vector<engine::Vector3> arcPoints(const engine::Vector3& center, float radius, int sections,
                                       float startAngle, float endAngle, float z, bool& changed);
// The full circle: `sections` points from straight up, clockwise.
std::vector<engine::Vector3> circlePoints(const engine::Vector3& center, float radius, int sections, float z);

}  // namespace construction
