/*
 * Translates between step kinds and the names that step objects carry, and sorts kinds into
 * families that share a record and a tool. Each grade's pair of functions searches its own table
 * through the same two templates, so a kind added to a table works in both directions.
 */
#include "construction/workbench/step_kind.h"

#include <array>
#include <utility>

namespace construction {

namespace {

// Keep the array size equal to the number of rows: a spare row would hold Kind::Point with a null
// name, which kindIn would then compare against.
constexpr std::array<std::pair<Kind, const char*>, 12> kGrade68{{
    {Kind::Point, "POINT"},
    {Kind::Intersection, "INTERSECTION"},
    {Kind::SelPoint, "SELPOINT"},
    {Kind::Segment, "SEGMENT"},
    {Kind::Ray, "RAY"},
    {Kind::Line, "LINE"},
    {Kind::MidPoint, "MIDPOINT"},
    {Kind::Circle, "CIRCLE"},
    {Kind::AngleBisector, "ANGLEBISECTOR"},
    {Kind::CopyCircle, "COPYCIRCLE"},
    {Kind::RulerCircle, "RULERCIRCLE"},
    {Kind::Null, "NULL"},
}};

// RulerCircle and Null have no row, so name() yields an empty string for them.
constexpr std::array<std::pair<Kind, const char*>, 10> kGrade9{{
    {Kind::Point, "Point"},
    {Kind::Intersection, "Intersection"},
    {Kind::SelPoint, "Selection"},
    {Kind::MidPoint, "MidPoint"},
    {Kind::Segment, "Segment"},
    {Kind::Ray, "Ray"},
    {Kind::Line, "Line"},
    {Kind::AngleBisector, "AngleBisector"},
    {Kind::Circle, "Circle"},
    {Kind::CopyCircle, "CopyCircle"},
}};

template <class Table>
const char* nameIn(const Table& table, Kind kind) {
    for (const auto& [k, n] : table)
        if (k == kind) return n;
    return "";
}

// The whole name must match, including case: "Line" is found in the grade 9 table, "LINE" is not.
template <class Table>
std::optional<Kind> kindIn(const Table& table, std::string_view name) {
    for (const auto& [k, n] : table)
        if (name == n) return k;
    return std::nullopt;
}

}  // namespace

// The family decides which record a finished step carries and which tool is disarmed for it, so an
// angle bisector is handled exactly like a line.
Family familyOf(Kind kind) {
    switch (kind) {
        case Kind::Point:
        case Kind::Intersection:
        case Kind::SelPoint:
        case Kind::MidPoint:
            return Family::Point;
        case Kind::Segment:
        case Kind::Ray:
        case Kind::Line:
        case Kind::AngleBisector:
            return Family::Line;
        case Kind::Circle:
        case Kind::CopyCircle:
        case Kind::RulerCircle:
            return Family::Circle;
        case Kind::Null:
            break;
    }
    return Family::None;
}

const char* Grade68Names::name(Kind kind) {
    return nameIn(kGrade68, kind);
}
std::optional<Kind> Grade68Names::kind(std::string_view name) {
    return kindIn(kGrade68, name);
}
const char* Grade9Names::name(Kind kind) {
    return nameIn(kGrade9, kind);
}
std::optional<Kind> Grade9Names::kind(std::string_view name) {
    return kindIn(kGrade9, name);
}

}  // namespace construction
