/*
 * Works out plane geometry for the ruler and compass: where a line leaves the drawing box, the
 * angle of a touch round a centre, and the points of arcs and circles. touchAngle measures from
 * straight below while onCircle takes a bearing from straight up, so arcPoints adds 180 to pass
 * from one to the other. Nothing is kept between calls.
 */
#include "construction/workbench/workbench_math.h"

#include <cmath>

#include "engine/log/log.h"

namespace construction {

using engine::Vector3;

namespace {
constexpr float kDegToRad = 0.017453292f;
// Far beyond any box crossing: a guard, never reached with a proper direction.
constexpr int kMaxSteps = 1000000;

bool insideBox(const Vector3& p) {
    return -kBoxHalfWidth < p.x && p.x < kBoxHalfWidth && -kBoxHalfHeight < p.y && p.y < kBoxHalfHeight;
}
}  // namespace

Vector3 farEnd(const Vector3& start, const Vector3& end) {
    Vector3 u = (end - start).normalized();
    // Ends closer than 0.00001 count as one point, as their difference gives no usable direction.
    if ((end - start).sqrMagnitude() < 1e-10f || u.sqrMagnitude() == 0.f) {
        engine::log::warning("start is equal to end");
        return (start + end) / 2.f;
    }
    Vector3 q = end;
    int k = 2;
    // An end already outside the box is returned unchanged. Otherwise whole units from the start
    // are tried, 3 first: from (0, 0) towards (1, 0) the result is (41, 0), since the edge itself
    // counts as outside.
    while (insideBox(q) && k < kMaxSteps) {
        ++k;
        q = start + static_cast<float>(k) * u;
    }
    return q;
}

float roundHalfEven(float v) {
    return std::nearbyint(v);
}

float roundToStep(float value, float step) {
    return roundHalfEven(value / step) * step;
}

float touchAngle(const Vector3& center, const Vector3& touch) {
    return Vector3::signedAngle(touch - center, Vector3::down(), Vector3::forward());
}

Vector3 onCircle(const Vector3& center, float radius, float bearing, float z) {
    float a = bearing * kDegToRad;
    return {center.x + radius * std::sin(a), center.y + radius * std::cos(a), z};
}

int checkedSections(int sections) {
    return sections <= 0 || 360 % sections != 0 ? 72 : sections;
}

std::vector<Vector3> arcPoints(const Vector3& center, float radius, int sections, float startAngle,
                               float endAngle, float z, bool& changed) {
    std::vector<Vector3> out;
    const int s = 360 / checkedSections(sections);
    const float step = static_cast<float>(s);
    float from = roundHalfEven(startAngle / step) * step + 180.f;
    float to = roundHalfEven(endAngle / step) * step + 180.f;
    changed = from != to;
    if (!changed) return out;
    float low = std::fmin(from, to);
    float high = std::fmax(from, to);
    // Touch angles -170 and 170 become bearings 10 and 350, 340 apart, so the arc runs from 350 to
    // 370 instead.
    if (high - low > 180.f) {
        float oldLow = low;
        low = high;
        high = oldLow + 360.f;
    }
    // With 72 sections s is 5: angles 12 and 31 snap to 10 and 30, bearings 190 and 210, giving
    // points at 190, 195, 200 and 205.
    const int count = static_cast<int>(high - low) / s;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(onCircle(center, radius, low + static_cast<float>(i * s), z));
    return out;
}

std::vector<Vector3> circlePoints(const Vector3& center, float radius, int sections, float z) {
    std::vector<Vector3> out;
    const int n = checkedSections(sections);
    const int s = 360 / n;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(onCircle(center, radius, static_cast<float>(i * s), z));
    return out;
}

}  // namespace construction
