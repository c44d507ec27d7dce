#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, exactly one once any is.
class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff();

    void start() override;

    // Called by the toggles.
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    void notifyToggleOn(Toggle& t);

    static void declare(TypeBuilder<ToggleGroup>& t);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

// An on/off control. Its value-changed handlers run inside setIsOn whenever the value really
// changes, from a click or from code.
class Toggle : public Selectable {
  public:
    // The checkmark: enabled while on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    unsigned handledPointerEvents() const override;
    void onPointerClick(PointerEventData& e) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    static void declare(TypeBuilder<Toggle>& t);

  private:
    void set(bool value, bool notify);
    void showState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
