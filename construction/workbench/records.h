#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace construction {

// The record a finished point step carries: the point's x and y.
template <class G>
class PointRecord : public engine::Behaviour {
  public:
    const engine::Vector2& point() const { return point_; }
    void SetPoint(engine::Vector2 p) { point_ = p; }

  private:
    engine::Vector2 point_;
};

// A finished line step: two points of its infinite line.
template <class G>
class LineRecord : public engine::Behaviour {
  public:
    const std::array<engine::Vector2, 2>& P() const { return p_; }
    // Takes the first two points; missing ones stay (0, 0).
    void SetLine(const std::vector<engine::Vector2>& p) {
        for (size_t i = 0; i < p_.size(); ++i) p_[i] = i < p.size() ? p[i] : engine::Vector2();
    }

  private:
    std::array<engine::Vector2, 2> p_{};
};

// A finished circle step: radius, centre and the end of the radius, with z 0.
template <class G>
class CircleRecord : public engine::Behaviour {
  public:
    float _Radius() const { return radius_; }
    const engine::Vector3& _Center() const { return center_; }
    const engine::Vector3& _EndPoint() const { return endPoint_; }
    void SetArc(float radius, engine::Vector2 center, engine::Vector2 endPoint) {
        radius_ = radius;
        center_ = {center.x, center.y, 0.f};
        endPoint_ = {endPoint.x, endPoint.y, 0.f};
    }

  private:
    float radius_ = 0.f;
    engine::Vector3 center_;
    engine::Vector3 endPoint_;
};

}  // namespace construction
