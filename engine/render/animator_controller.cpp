/*
 * Turns controller descriptions in JSON into checked, immutable AnimatorController objects and
 * caches the ones read by path. The declare functions and FieldIO readers map JSON onto plain data
 * records, and make() checks those records as a whole before anything is handed out. Text by path
 * flows from load() to parse() to make(), while a controller written inline in a scene field goes
 * straight to make(). The cache and the replaceable asset reader are process-wide state, and a
 * registered static reset clears both. Problems are collected as messages in a caller's list, and
 * a null pointer stands for failure.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "engine/scene/assets.h"

namespace engine {

// The table has static storage, so the returned span stays valid after the call. The quoted words
// are the text side of each value, so changing one affects existing data, while renaming the C++
// enumerator alone does not.
std::span<const EnumName<AnimatorParameterType>> EnumNames<AnimatorParameterType>::names() {
    static constexpr std::array<EnumName<AnimatorParameterType>, 4> kNames{{
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger},
    }};
    return kNames;
}

std::span<const EnumName<AnimatorConditionMode>> EnumNames<AnimatorConditionMode>::names() {
    static constexpr std::array<EnumName<AnimatorConditionMode>, 6> kNames{{
        {"If", AnimatorConditionMode::If},
        {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater},
        {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},
        {"NotEqual", AnimatorConditionMode::NotEqual},
    }};
    return kNames;
}

// Each entry ties a text name to a member. The two are independent: the member can be renamed
// freely, but the quoted name has to stay in step with the data that uses it.
void AnimatorParameterDef::declare(RecordBuilder<AnimatorParameterDef>& r) {
    r.field("name", &AnimatorParameterDef::name)
        .field("type", &AnimatorParameterDef::type)
        .field("defaultFloat", &AnimatorParameterDef::defaultFloat)
        .field("defaultInt", &AnimatorParameterDef::defaultInt)
        .field("defaultBool", &AnimatorParameterDef::defaultBool);
}

void AnimatorKey::declare(RecordBuilder<AnimatorKey>& r) {
    r.field("time", &AnimatorKey::time).field("value", &AnimatorKey::value);
}

void AnimatorCurve::declare(RecordBuilder<AnimatorCurve>& r) {
    r.field("path", &AnimatorCurve::path)
        .field("property", &AnimatorCurve::property)
        .field("keys", &AnimatorCurve::keys);
}

// Finds the first key at or after the given time and blends linearly from the key before it. With
// keys at 1 s and 3 s, sampling at 1.5 s gives t = 0.5 / 2 = 0.25. Times outside the keys hold the
// first or last value, and no keys give a default Vector4. The scan relies on keys being in
// ascending time order; it does not sort them.
Vector4 AnimatorCurve::sample(float seconds) const {
    if (keys.empty()) return Vector4();
    if (seconds <= keys.front().time) return keys.front().value.value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& a = keys[i - 1];
        const AnimatorKey& b = keys[i];
        // When two keys share a time, that exact time yields the earlier key's value and anything
        // later starts from the second, which makes a hard step.
        if (seconds <= b.time) {
            float span = b.time - a.time;
            float t = span > 0.f ? (seconds - a.time) / span : 1.f;
            return Vector4::lerpUnclamped(a.value.value, b.value.value, t);
        }
    }
    return keys.back().value.value;
}

// The number of components that every key supplies: keys of sizes 3 and 4 give 3. Starting at 4
// caps the result at what a Vector4 holds, and a curve without keys reports 0.
int AnimatorCurve::size() const {
    if (keys.empty()) return 0;
    int n = 4;
    for (const auto& k : keys) n = std::min(n, k.value.size);
    return n;
}

// The JSON form decides the component count: a number is one component, a string is a colour with
// four, and anything else is read as one to four floats. For instance [1, 2] becomes (1, 2, 0, 0)
// with size 2. The output is assigned only after a successful read, so a failure leaves it as it
// was.
bool FieldIO<CurveValue>::read(const Json& j, CurveValue& out, LoadContext& ctx) {
    if (j.is_number()) {
        float x = 0.f;
        if (!FieldIO<float>::read(j, x, ctx)) return false;
        out = {Vector4(x, 0.f, 0.f, 0.f), 1};
        return true;
    }
    if (j.is_string()) {
        Color c;
        if (!FieldIO<Color>::read(j, c, ctx)) return false;
        out = {Vector4(c.r, c.g, c.b, c.a), 4};
        return true;
    }
    float v[4] = {0.f, 0.f, 0.f, 0.f};
    if (!readFloats(j, v, 1, 4, ctx)) return false;
    out = {Vector4(v[0], v[1], v[2], v[3]), static_cast<int>(j.size())};
    return true;
}

void AnimatorEventDef::declare(RecordBuilder<AnimatorEventDef>& r) {
    r.field("time", &AnimatorEventDef::time)
        .field("function", &AnimatorEventDef::function)
        .field("stringParameter", &AnimatorEventDef::stringParameter)
        .field("floatParameter", &AnimatorEventDef::floatParameter)
        .field("intParameter", &AnimatorEventDef::intParameter);
}

void AnimatorStateDef::declare(RecordBuilder<AnimatorStateDef>& r) {
    r.field("name", &AnimatorStateDef::name)
        .field("duration", &AnimatorStateDef::duration)
        .field("loop", &AnimatorStateDef::loop)
        .field("speed", &AnimatorStateDef::speed)
        .field("curves", &AnimatorStateDef::curves)
        .field("events", &AnimatorStateDef::events);
}

void AnimatorConditionDef::declare(RecordBuilder<AnimatorConditionDef>& r) {
    r.field("parameter", &AnimatorConditionDef::parameter)
        .field("mode", &AnimatorConditionDef::mode)
        .field("threshold", &AnimatorConditionDef::threshold);
}

void AnimatorTransitionDef::declare(RecordBuilder<AnimatorTransitionDef>& r) {
    r.field("from", &AnimatorTransitionDef::from)
        .field("anyState", &AnimatorTransitionDef::anyState)
        .field("to", &AnimatorTransitionDef::to)
        .field("conditions", &AnimatorTransitionDef::conditions)
        .field("hasExitTime", &AnimatorTransitionDef::hasExitTime)
        .field("exitTime", &AnimatorTransitionDef::exitTime)
        .field("duration", &AnimatorTransitionDef::duration)
        .field("offset", &AnimatorTransitionDef::offset)
        .field("canTransitionToSelf", &AnimatorTransitionDef::canTransitionToSelf);
}

void AnimatorControllerData::declare(RecordBuilder<AnimatorControllerData>& r) {
    r.field("name", &AnimatorControllerData::name)
        .field("defaultState", &AnimatorControllerData::defaultState)
        .field("parameters", &AnimatorControllerData::parameters)
        .field("states", &AnimatorControllerData::states)
        .field("transitions", &AnimatorControllerData::transitions);
}

// Exact, case-sensitive search that returns the first match, or -1. make() depends on the
// first-match rule to detect duplicate names.
int AnimatorController::stateIndex(std::string_view n) const {
    for (size_t i = 0; i < data_.states.size(); ++i)
        if (data_.states[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view n) const {
    for (size_t i = 0; i < data_.parameters.size(); ++i)
        if (data_.parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Checks the whole description and gathers every problem instead of stopping at the first, so an
// author sees them all in one go. It returns null if this call added any message. The object is
// filled in through a non-const pointer and leaves as const, so its users can share it.
std::shared_ptr<const AnimatorController> AnimatorController::make(AnimatorControllerData data,
                                                                   std::vector<std::string>& errors) {
    auto c = std::make_shared<AnimatorController>();
    c->data_ = std::move(data);
    // The argument has been moved from by now, so all checks read the stored copy, which is also
    // what stateIndex and parameterIndex search.
    const auto& d = c->data_;
    // The caller's list may already hold messages; comparing sizes at the end counts only those
    // added here.
    size_t before = errors.size();
    if (d.states.empty()) errors.push_back("the controller has no states");
    for (size_t i = 0; i < d.states.size(); ++i) {
        const auto& s = d.states[i];
        if (s.name.empty()) errors.push_back("state " + std::to_string(i) + " has no name");
        // A lookup by name finds the first holder. If states 0 and 2 are both called 'Idle', the
        // lookup for state 2 returns 0, which differs from its own index and reveals the
        // duplicate.
        if (c->stateIndex(s.name) != static_cast<int>(i))
            errors.push_back("state '" + s.name + "' is named twice");
        // Written as a negated comparison so that NaN is rejected along with zero and negative
        // durations.
        if (!(s.duration > 0.f)) errors.push_back("state '" + s.name + "' needs a duration above 0");
        // Only the property name can be judged at this point. Whether a curve fits its target
        // depends on the scene object, which the Animator finds out when applying it.
        for (const auto& curve : s.curves) {
            static constexpr std::array<std::string_view, 7> kProperties{
                "position", "rotation", "scale", "anchoredPosition", "sizeDelta", "color", "alpha"};
            if (std::find(kProperties.begin(), kProperties.end(), curve.property) == kProperties.end())
                errors.push_back("state '" + s.name + "': unknown curve property '" + curve.property + "'");
        }
    }
    // An empty name is accepted and leaves defaultState_ at its initial value; only a name that
    // matches no state is an error.
    if (!d.defaultState.empty()) {
        c->defaultState_ = c->stateIndex(d.defaultState);
        if (c->defaultState_ < 0)
            errors.push_back("the default state '" + d.defaultState + "' does not exist");
    }
    for (const auto& t : d.transitions) {
        std::string label = "transition " +
                            (t.anyState ? std::string("from any state") : "'" + t.from + "'") + " to '" +
                            t.to + "'";
        // A transition from any state does not use `from`, so that name is checked only for the
        // ordinary kind.
        if (!t.anyState && c->stateIndex(t.from) < 0) errors.push_back(label + ": no state '" + t.from + "'");
        if (c->stateIndex(t.to) < 0) errors.push_back(label + ": no state '" + t.to + "'");
        // With neither a condition nor an exit time, nothing would decide when the transition
        // starts.
        if (!t.hasExitTime && t.conditions.empty())
            errors.push_back(label + ": needs a condition or an exit time");
        for (const auto& cond : t.conditions)
            if (c->parameterIndex(cond.parameter) < 0)
                errors.push_back(label + ": no parameter '" + cond.parameter + "'");
    }
    if (errors.size() != before) return nullptr;
    return c;
}

namespace {

// Controller files name no scene objects, so references have nothing to resolve against.
class PlainLoadContext : public LoadContext {
  public:
    GameObject* objectById(long long) override { return nullptr; }
    GameObject* resource(const std::string&) override { return nullptr; }
    const Registry& registry() const override { return engine::registry(); }
};

// Holds the replacement file source. While it is empty, load() reads from disk through readFile.
AnimatorController::AssetReader& assetReader() {
    static AnimatorController::AssetReader reader;
    return reader;
}

// The text as last read, next to what it produced. Missing text means the file could not be read;
// a null controller beside present text means the text was rejected.
struct LoadedController {
    std::optional<std::string> text;
    std::shared_ptr<const AnimatorController> controller;
};

std::map<std::string, LoadedController>& loaded() {
    static std::map<std::string, LoadedController> cache;
    // The static initialiser runs once, on the first call, so the reset is registered a single
    // time. setAssetReader calls loaded() before storing a reader, so a stored reader is always
    // covered by the reset.
    static bool registered = [] {
        registerStaticReset([] {
            cache.clear();
            assetReader() = nullptr;
        });
        return true;
    }();
    (void)registered;
    return cache;
}

// Opens in binary mode so the bytes arrive without newline translation. Only a file that cannot be
// opened gives nullopt; an empty one gives empty text, which parse() then rejects as invalid JSON.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void AnimatorController::setAssetReader(AssetReader reader) {
    // Cached results came from the previous source, so they are dropped with it. Controllers
    // already handed out stay alive through their shared pointers.
    loaded().clear();
    assetReader() = std::move(reader);
}

std::shared_ptr<const AnimatorController> AnimatorController::parse(const std::string& text,
                                                                    const std::string& origin,
                                                                    std::vector<std::string>& errors) {
    // The last argument turns off exceptions, so malformed text comes back as a discarded value to
    // be tested.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        errors.push_back(origin + ": not valid JSON");
        return nullptr;
    }
    PlainLoadContext ctx;
    ctx.file = origin;
    AnimatorControllerData data;
    if (!FieldIO<AnimatorControllerData>::read(j, data, ctx)) {
        for (auto& e : ctx.errors) errors.push_back(e);
        return nullptr;
    }
    // A controller without a name of its own takes its origin, which is the path when called from
    // load().
    if (data.name.empty()) data.name = origin;
    return make(std::move(data), errors);
}

// Logs whatever the other overload reports. A repeated failure with unchanged text comes from the
// cache with no messages, so it is not logged again.
std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path) {
    std::vector<std::string> errors;
    auto made = load(path, errors);
    for (auto& e : errors) log::error(e);
    return made;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path,
                                                                   std::vector<std::string>& errors) {
    // The source is read on every call, even when the result is cached, because the text is what
    // the cache compares. A hit saves only the parsing, and a changed file is picked up on the
    // next load. Two failed reads also compare equal, so a missing file counts as a hit.
    auto text = assetReader() ? assetReader()(path) : readFile(path);
    auto& cache = loaded();
    // Bundles can hold different files under one path: the text decides whether it is the same one.
    if (auto it = cache.find(path); it != cache.end() && it->second.text == text)
        return it->second.controller;
    std::shared_ptr<const AnimatorController> made;
    if (!text) {
        errors.push_back("Animator controller '" + path + "' was not found");
    } else {
        // A separate list lets the path prefix go on this parse's messages alone, leaving the
        // caller's earlier ones untouched.
        std::vector<std::string> found;
        made = parse(*text, path, found);
        for (auto& e : found) errors.push_back("Animator controller '" + path + "': " + e);
    }
    // Failures are cached too, so a missing file is reported once.
    cache[path] = {std::move(text), made};
    return made;
}

void AnimatorController::readFromAssets(World& world) {
    // The reader keeps a reference to the world, so the world must outlive it, or the reader must
    // be replaced or reset first.
    setAssetReader([&world](const std::string& path) -> std::optional<std::string> {
        AssetBytes asset = readAsset(world, path);
        if (!asset.ok()) return std::nullopt;
        return std::string(asset.bytes.begin(), asset.bytes.end());
    });
}

// Accepts null for no controller, a string for a path, or an inline description. A path that fails
// to load is reported but still accepted and kept, whereas a faulty inline description fails the
// field and leaves the output unchanged. Success sets either the path or the controller and clears
// the other.
bool FieldIO<AnimatorControllerRef>::read(const Json& j, AnimatorControllerRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (j.is_string()) {
        out.controller.reset();
        out.path = j.get<std::string>();
        // Read now so that a bad file is reported against this field; the animator finds it cached.
        std::vector<std::string> errors;
        AnimatorController::load(out.path, errors);
        for (auto& e : errors) reportAssetError(ctx, e);
        return true;
    }
    AnimatorControllerData data;
    if (!FieldIO<AnimatorControllerData>::read(j, data, ctx)) return false;
    std::vector<std::string> errors;
    auto made = AnimatorController::make(std::move(data), errors);
    for (auto& e : errors) ctx.error(e);
    if (!made) return false;
    out.controller = made;
    out.path.clear();
    return true;
}

}  // namespace engine
