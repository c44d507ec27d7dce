#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "construction/workbench/workbench_math.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace construction {

// The small vector operations of the workbench; `Reset` puts a point on the grade's plane.
template <class Policy>
struct ExtentionMethodsBody {
    static engine::Vector3 Reset(const engine::Vector3& vect) { return {vect.x, vect.y, Policy::planeZ}; }
    static engine::Vector3 Reset(const engine::Vector2& vect) { return {vect.x, vect.y, Policy::planeZ}; }
    static engine::Vector3 ResetZ(const engine::Vector3& vect) { return {vect.x, vect.y, 0.f}; }
    static std::vector<engine::Vector3>& Reset(std::vector<engine::Vector3>& list) {
        for (auto& v : list) v.z = Policy::planeZ;
        return list;
    }
    template <size_t N>
    static std::array<engine::Vector3, N>& Reset(std::array<engine::Vector3, N>& arr) {
        for (auto& v : arr) v.z = Policy::planeZ;
        return arr;
    }
};

// Grades 6 and 8 add the ruler rounding and the step-name lookup of `Tool`.
template <class Policy, class Tool>
struct ExtentionMethods68 : ExtentionMethodsBody<Policy> {
    using ExtentionMethodsBody<Policy>::Reset;
    static float Reset(float value, float RoundTOValue) { return roundToStep(value, RoundTOValue); }
    // Throws on any text that is not a `Tool` name.
    static Tool GetEnum(const std::string& name) {
        auto kind = Policy::Names::kind(name);
        if (!kind) throw std::invalid_argument("'" + name + "' is not a construction tool");
        return static_cast<Tool>(*kind);
    }
};

}  // namespace construction
