#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class World;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static std::span<const EnumName<AnimatorParameterType>> names();
};
template <>
struct EnumNames<AnimatorConditionMode> {
    static std::span<const EnumName<AnimatorConditionMode>> names();
};

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
    static void declare(RecordBuilder<AnimatorParameterDef>& r);
};

// A key's value: a number, a list of 2 to 4 numbers, or a colour text ("#RRGGBB(AA)" or a name);
// `size` is how many numbers were given (4 for a colour text). Missing components read 0.
struct CurveValue {
    Vector4 value;
    int size = 0;
};

template <>
struct FieldIO<CurveValue> {
    static bool read(const Json& j, CurveValue& out, LoadContext& ctx);
    static void copy(const CurveValue& from, CurveValue& to, CopyContext&) { to = from; }
};

// A key of a linear curve: seconds into the state and the value there.
struct AnimatorKey {
    float time = 0.f;
    CurveValue value;
    static void declare(RecordBuilder<AnimatorKey>& r);
};

// Drives one property of the animator's object or of a descendant ("Arm/Hand"):
// "position", "rotation" (Euler degrees), "scale" (the local transform); "anchoredPosition",
// "sizeDelta" (a rect); "color" (a UI graphic, else the renderer's own material; with three numbers
// the alpha is left alone); "alpha" (a UI graphic, else a canvas group).
struct AnimatorCurve {
    std::string path;
    std::string property;
    std::vector<AnimatorKey> keys;
    static void declare(RecordBuilder<AnimatorCurve>& r);
    // Linear between keys, held before the first and after the last.
    Vector4 sample(float seconds) const;
    // The fewest numbers any key gives (0 without keys).
    int size() const;
};

// At a normalised time of its state, calls an operation by name on the object's behaviours; the
// argument given is the one that fits the operation.
struct AnimatorEventDef {
    float time = 0.f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
    static void declare(RecordBuilder<AnimatorEventDef>& r);
};

struct AnimatorStateDef {
    std::string name;
    float duration = 1.f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.f;
    std::vector<AnimatorCurve> curves;
    std::vector<AnimatorEventDef> events;
    static void declare(RecordBuilder<AnimatorStateDef>& r);
};

struct AnimatorConditionDef {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
    static void declare(RecordBuilder<AnimatorConditionDef>& r);
};

// From a state (or from any state) to another when every condition holds and, with an exit time,
// once the source state's normalised time has reached it. `duration` is in seconds; `offset` is
// the normalised time the target starts at.
struct AnimatorTransitionDef {
    std::string from;
    bool anyState = false;
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    float offset = 0.f;
    bool canTransitionToSelf = false;
    static void declare(RecordBuilder<AnimatorTransitionDef>& r);
};

struct AnimatorControllerData {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    static void declare(RecordBuilder<AnimatorControllerData>& r);
};

// A checked, indexed state machine shared by every animator that uses it.
class AnimatorController {
  public:
    // Errors (unknown states and parameters, bad durations) go to `errors`; the controller is then
    // not made.
    static std::shared_ptr<const AnimatorController> make(AnimatorControllerData data,
                                                          std::vector<std::string>& errors);
    // From JSON text of the controller record.
    static std::shared_ptr<const AnimatorController> parse(const std::string& text, const std::string& origin,
                                                           std::vector<std::string>& errors);
    // From an asset path through the asset reader; cached by path and text, so a file is read again
    // but parsed and reported once. Logs errors and returns null when the file is missing or wrong.
    static std::shared_ptr<const AnimatorController> load(const std::string& path);
    // The same with the errors given back instead of logged (none when this text was seen before).
    static std::shared_ptr<const AnimatorController> load(const std::string& path,
                                                          std::vector<std::string>& errors);

    // Reads an asset's text; the default reads the path from the file system. The app points it at
    // its content and bundles.
    using AssetReader = std::function<std::optional<std::string>(const std::string& path)>;
    static void setAssetReader(AssetReader reader);
    // Points the reader at the world's asset lookup (the active scene's bundle, the other bundles,
    // the content folder).
    static void readFromAssets(World& world);

    const AnimatorControllerData& data() const { return data_; }
    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
    int defaultStateIndex() const { return defaultState_; }

  private:
    AnimatorControllerData data_;
    int defaultState_ = 0;
};

// The "controller" field of an Animator: an inline record or an asset path. The path is read while the
// scene loads, so a missing or bad file is a load error there (the animator then has no controller).
struct AnimatorControllerRef {
    std::shared_ptr<const AnimatorController> controller;
    std::string path;
};

template <>
struct FieldIO<AnimatorControllerRef> {
    static bool read(const Json& j, AnimatorControllerRef& out, LoadContext& ctx);
    static void copy(const AnimatorControllerRef& from, AnimatorControllerRef& to, CopyContext&) {
        to = from;
    }
};

}  // namespace engine
