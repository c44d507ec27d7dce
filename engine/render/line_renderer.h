#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

// A strip of points drawn as a ribbon, its width and colour blended from start to end.
class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; a negative count logs an error and leaves the line.
    void setPositionCount(int count);
    // An index outside 0..positionCount()-1 logs an error and changes nothing.
    void setPosition(int index, const Vector3& position);
    Vector3 getPosition(int index) const;
    // Sets the count too.
    void setPositions(const std::vector<Vector3>& list);
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, whatever useWorldSpace says.
    std::vector<Vector3> worldPositions() const;

    // Along the line, t in 0..1.
    float widthAt(float t) const;
    Color colorAt(float t) const;

    Bounds bounds() const override;

    static void declare(TypeBuilder<LineRenderer>& t);

  private:
    bool checkIndex(int index, const char* what) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
