#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace construction {

// The kinds of workbench step, shared by every grade; each grade names them in its own words.
enum class Kind {
    Point,
    Intersection,
    SelPoint,
    Segment,
    Ray,
    Line,
    MidPoint,
    Circle,
    AngleBisector,
    CopyCircle,
    RulerCircle,
    Null
};

enum class Family { Point, Line, Circle, None };

Family familyOf(Kind kind);

// Grades 6 and 8: the names of the enumeration `Tool`, read back from a step's object name.
struct Grade68Names {
    static const char* name(Kind kind);
    static std::optional<Kind> kind(std::string_view name);
};

// Grade 9: text constants; there is no ruler circle and no NULL step.
struct Grade9Names {
    static const char* name(Kind kind);
    static std::optional<Kind> kind(std::string_view name);
};

// What differs between the grade 6/8 copy and the grade 9 copy of the workbench.
struct Grade68Policy {
    using Names = Grade68Names;
    static constexpr bool nine = false;
    // The plane the tools snap to and draw on.
    static constexpr float planeZ = 0.f;
    static constexpr float defaultPointRadius = 0.5f;
    // Where a freshly armed midpoint marker waits.
    static constexpr float midpointStartZ = 0.f;
    static constexpr bool hasRuler = true;
};

struct Grade9Policy {
    using Names = Grade9Names;
    static constexpr bool nine = true;
    static constexpr float planeZ = -1.f;
    static constexpr float defaultPointRadius = 1.5f;
    static constexpr float midpointStartZ = 1.f;
    static constexpr bool hasRuler = false;
};

}  // namespace construction
