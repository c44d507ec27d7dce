/*
 * Connects components to the object that owns them and to its world. Component reaches both
 * through owner_, and Behaviour passes timed steps to the world's scheduler and delayed calls to
 * the world itself, with itself as the key. Methods that test owner_ also work on a component
 * without an object; the others need one.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

std::string Component::typeName() const {
    if (type_) return type_->name;
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    return name;
}

std::string Component::describe() const {
    return "component " + typeName() + " on object '" + (owner_ ? owner_->name : std::string("?")) + "'";
}

bool Component::compareTag(std::string_view tag) const {
    return owner_ && owner_->tag == tag;
}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the world is told, so the world already sees the new value when it is called.
    enabled_ = value;
    if (owner_) world().onEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

StepHandle Behaviour::startStep(Step step) {
    // Only the object has to be active; a disabled behaviour can still start steps.
    if (!owner_ || !owner_->activeInHierarchy()) {
        log::error("Cannot start a timed step on " + describe() + ": its object is inactive");
        return {};
    }
    return world().scheduler().start(*this, std::move(step));
}

StepHandle Behaviour::startStep(std::string_view operation) {
    std::optional<Step> step;
    guarded(*this, "a step started by name", [&] { step = world().registry().call(*this, operation); });
    // The step stays empty when the call yields none, as with a plain operation, and the caller
    // then gets an empty handle.
    if (!step) return {};
    return startStep(std::move(*step));
}

void Behaviour::stopStep(const StepHandle& handle) {
    if (owner_) world().scheduler().stop(handle);
}

void Behaviour::stopAllSteps() {
    if (owner_) world().scheduler().stopAll(*this);
}

void Behaviour::invoke(std::string_view operation, float delaySeconds) {
    world().invoke(*this, operation, delaySeconds, 0.f, false);
}

void Behaviour::invokeRepeating(std::string_view operation, float delaySeconds, float periodSeconds) {
    world().invoke(*this, operation, delaySeconds, periodSeconds, true);
}

void Behaviour::cancelInvoke() {
    world().cancelInvoke(*this, {});
}

void Behaviour::cancelInvoke(std::string_view operation) {
    // An empty name is what cancelInvoke() passes to mean every operation, so it is stopped here
    // and cancels nothing.
    if (!operation.empty()) world().cancelInvoke(*this, operation);
}

bool Behaviour::isInvoking() const {
    return world().isInvoking(*this, {});
}

bool Behaviour::isInvoking(std::string_view operation) const {
    return !operation.empty() && world().isInvoking(*this, operation);
}

}  // namespace engine
