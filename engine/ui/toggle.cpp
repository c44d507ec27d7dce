/*
 * Implements on/off controls and the groups that make them exclusive. Toggle::set is the single
 * path for changes: it asks the group whether turning off is allowed, stores the state, tells the
 * group to turn the others off, then notifies its own handlers. Toggles join their group's list
 * when enabled and leave it when disabled, so a disabled toggle is neither counted nor switched by
 * the group.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::setAllTogglesOff() {
    bool saved = allowSwitchOff;
    // Toggle::set refuses to turn off the last toggle on unless this flag is set, so it is raised
    // for the loop and then restored.
    allowSwitchOff = true;
    for (Toggle* t : activeToggles()) t->setIsOn(false);
    allowSwitchOff = saved;
}

void ToggleGroup::start() {
    // A group that may not be all off starts with exactly one on.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // Taken before the first toggle may be turned on, so the loop below does nothing in that case.
    // With several on, the one earliest in the list stays on.
    auto on = activeToggles();
    if (!allowSwitchOff && on.empty() && !toggles_.empty()) toggles_.front()->setIsOn(true);
    for (size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

void ToggleGroup::registerToggle(Toggle& t) {
    // Both setGroup and onEnable register, so a toggle already in the list is skipped.
    for (const auto& r : toggles_)
        if (r.get() == &t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyToggleOn(Toggle& on) {
    auto others = toggles_;  // turning one off may run handlers that change the group
    for (const auto& t : others)
        if (t && t.get() != &on && t->isOn()) t->setIsOn(false);
}

void ToggleGroup::declare(TypeBuilder<ToggleGroup>& t) {
    t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::setIsOn(bool value) {
    set(value, true);
}

void Toggle::setIsOnWithoutNotify(bool value) {
    set(value, false);
}

void Toggle::set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    // The group's rules apply only while both the group and this toggle are active and enabled;
    // otherwise the toggle switches freely.
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that may not be all off stays on.
    if (grouped && !value && !g->allowSwitchOff) {
        bool othersOn = false;
        for (Toggle* t : g->activeToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // Must come before the group is told: each other toggle being turned off then finds this one
    // on and is not refused as the last.
    isOn_ = value;
    showState();
    // The others go off through setIsOn, so their handlers run before this toggle's own, and run
    // even when this change was made without notifying.
    if (value && grouped) g->notifyToggleOn(*this);
    if (notify) onValueChanged.notifyChange(*this, isOn_);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (group_) group_->unregisterToggle(*this);
    group_ = Ref<ToggleGroup>(g);
    // An inactive toggle only remembers its group and is registered by onEnable later. One that
    // joins while on turns the group's other toggles off.
    if (g && isActiveAndEnabled()) {
        g->registerToggle(*this);
        if (isOn_) g->notifyToggleOn(*this);
    }
}

void Toggle::showState() {
    if (graphic) graphic->setEnabled(isOn_);
}

unsigned Toggle::handledPointerEvents() const {
    return Selectable::handledPointerEvents() | pointerBit(PointerEventKind::Click);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::awake() {
    showState();
}

void Toggle::onEnable() {
    if (group_) group_->registerToggle(*this);
}

void Toggle::onDisable() {
    if (group_) group_->unregisterToggle(*this);
    Selectable::onDisable();
}

void Toggle::declare(TypeBuilder<Toggle>& t) {
    declareSelectable(t);
    t.field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .op("SetIsOn", &Toggle::setIsOn);
}

}  // namespace engine
