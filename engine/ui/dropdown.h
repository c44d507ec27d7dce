#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    AssetPath image;

    static void declare(RecordBuilder<DropdownOption>& r);
};

// A choice of one option from a list. A click opens the list below it (built at run time on top
// of everything, with a screen-wide blocker behind it that closes it); a click on an item picks
// it. Value-changed handlers run inside the setter whenever the value really changes.
class Dropdown : public Selectable {
  public:
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // A designed list in scene data is kept hidden; the list shown is built from the options.
    Ref<GameObject> listTemplate;
    std::vector<DropdownOption> options;
    // Height of one item in canvas units; 0 uses the dropdown's own height.
    float itemHeight = 0.f;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options (0 when there are none).
    void setValue(int v);
    void setValueWithoutNotify(int v);
    // Empties the list and shows nothing; the value becomes 0 without handlers.
    void clearOptions();
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<DropdownOption>& more);
    // Shows the current option in the caption.
    void refreshShownValue();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list (children are the items, in option order); null when closed.
    GameObject* list() const { return list_.get(); }

    // Called by the list's items.
    void pick(int index);

    unsigned handledPointerEvents() const override;
    void onPointerClick(PointerEventData& e) override;
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    static void declare(TypeBuilder<Dropdown>& t);

  private:
    void set(int v, bool notify);
    int clamped(int v) const;

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

// An item of an open dropdown list, and the blocker behind it.
class DropdownItem : public Behaviour, public PointerHandler {
  public:
    Ref<Dropdown> owner;
    int index = -1;  // -1: the blocker, which closes the list

    unsigned handledPointerEvents() const override { return pointerBit(PointerEventKind::Click); }
    void onPointerClick(PointerEventData& e) override;
};

}  // namespace engine
