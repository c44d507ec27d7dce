/*
 * Keeps a chosen index within a list of options and builds the pop-up list from new objects each
 * time it opens. A click runs show, which puts a blocker under the root canvas and a list under
 * the dropdown; a click on either reaches a DropdownItem, which calls hide or pick on its owner.
 * The open state is held in list_ and blocker_, set by show and reset by hide. Both value setters
 * go through set, which updates the caption before handlers run.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"

namespace engine {

namespace {
// Open lists draw over every canvas of the app.
constexpr int kListSortingOrder = 30000;

// The result's rectTransform() is dereferenced unchecked in show, so the object must be created
// with one.
GameObject& makeRect(World& w, const char* name, GameObject& parent) {
    GameObject& o = w.createObject(name, true);
    o.setParent(&parent, false);
    return o;
}
}  // namespace

void DropdownOption::declare(RecordBuilder<DropdownOption>& r) {
    r.field("text", &DropdownOption::text).field("image", &DropdownOption::image);
}

int Dropdown::clamped(int v) const {
    // Without this the upper bound would be -1, and std::clamp requires a low bound no greater
    // than the high one.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::set(int v, bool notify) {
    int next = clamped(v);
    // Compared after clamping: with three options and a value of 2, setting 7 gives 2 again and
    // ends here without handlers.
    if (next == value_) return;
    value_ = next;
    refreshShownValue();
    if (notify) onValueChanged.notifyChange(*this, value_);
}

void Dropdown::setValue(int v) {
    set(v, true);
}
void Dropdown::setValueWithoutNotify(int v) {
    set(v, false);
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // The options are public and may have shrunk since value_ was set, so the index is clamped
    // again. With value 4 and two options left the caption shows option 1, while value_ itself
    // stays 4.
    const DropdownOption* shown = options.empty() ? nullptr : &options[static_cast<size_t>(clamped(value_))];
    if (captionText) captionText->text = shown ? shown->text : "";
    if (captionImage) {
        captionImage->sprite = shown ? shown->image : AssetPath{};
        // An enabled image without a sprite would draw as a flat rect, so it is switched off
        // instead.
        captionImage->setEnabled(shown && !shown->image.empty());
    }
}

void Dropdown::show() {
    if (isExpanded() || !isInteractable() || options.empty()) return;
    Canvas* canvas = canvasOf(gameObject());
    if (!canvas) return;
    World& w = world();
    const RectTransform* own = gameObject().rectTransform();
    // The screen rect is in pixels but sizeDelta is in canvas units: 60 pixels at a scale of 2
    // make items 30 high.
    float h = itemHeight > 0.f ? itemHeight
                               : (own ? std::max(1.f, screenRect(*own).height / canvas->scale()) : 30.f);

    // Parented to the root canvas so that the stretched anchors span the whole screen, not just
    // the dropdown.
    GameObject& blocker = makeRect(w, "Blocker", canvas->rootCanvas().gameObject());
    RectTransform& brt = *blocker.rectTransform();
    brt.anchorMin = {0.f, 0.f};
    brt.anchorMax = {1.f, 1.f};
    brt.sizeDelta = {0.f, 0.f};
    auto* bc = blocker.addComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list, so the items stay in front of the blocker.
    bc->sortingOrder = kListSortingOrder - 1;
    // Fully transparent, yet still a raycast target by default, which is what lets it catch clicks
    // beside the list.
    blocker.addComponent<Image>()->color = Color::clear();
    auto* bi = blocker.addComponent<DropdownItem>();
    // The index keeps its default of -1, so a click closes the list without picking.
    bi->owner = Ref<Dropdown>(this);
    blocker_ = Ref<GameObject>(blocker);

    GameObject& list = makeRect(w, "Dropdown List", gameObject());
    RectTransform& lrt = *list.rectTransform();
    // Anchored along the dropdown's bottom edge with the pivot at its own top, so the list hangs
    // below. Four options of height 30 make it 120 high.
    lrt.anchorMin = {0.f, 0.f};
    lrt.anchorMax = {1.f, 0.f};
    lrt.pivot = {0.5f, 1.f};
    lrt.sizeDelta = {0.f, h * static_cast<float>(options.size())};
    auto* lc = list.addComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = kListSortingOrder;
    list.addComponent<Image>();
    list_ = Ref<GameObject>(list);

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = makeRect(w, ("Item " + std::to_string(i) + ": " + options[i].text).c_str(), list);
        RectTransform& irt = *item.rectTransform();
        irt.anchorMin = {0.f, 1.f};
        irt.anchorMax = {1.f, 1.f};
        irt.pivot = {0.5f, 1.f};
        // The offset is down from the list's top edge: at height 30, item 2 starts 60 below it.
        irt.anchoredPosition = {0.f, -h * static_cast<float>(i)};
        irt.sizeDelta = {0.f, h};
        auto* bg = item.addComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? Color(0.85f, 0.85f, 0.85f, 1.f) : Color::white();
        auto* di = item.addComponent<DropdownItem>();
        di->owner = Ref<Dropdown>(this);
        di->index = static_cast<int>(i);

        GameObject& label = makeRect(w, "Item Label", item);
        RectTransform& trt = *label.rectTransform();
        trt.anchorMin = {0.f, 0.f};
        trt.anchorMax = {1.f, 1.f};
        trt.sizeDelta = {-20.f, 0.f};
        auto* t = label.addComponent<Text>();
        t->text = options[i].text;
        t->alignment = Alignment::MiddleLeft;
        // Leaves the click to the item's image, whose object carries the DropdownItem.
        t->raycastTarget = false;
        if (captionText) {
            t->font = captionText->font;
            t->fontSize = captionText->fontSize;
            t->color = captionText->color;
        }
    }
}

void Dropdown::hide() {
    // Both references end up empty whether or not the objects still exist, so pick, onDisable and
    // onDestroy can call this again without effect.
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        GameObject* o = r->get();
        if (o && !o->destroyPending()) {
            // Off at once so it takes no more hits this frame; gone at the frame's end.
            o->setActive(false);
            o->world().destroy(*o);
        }
        r->reset();
    }
}

void Dropdown::pick(int index) {
    // Closed before the value is set, so change handlers already find the dropdown collapsed.
    hide();
    setValue(index);
}

unsigned Dropdown::handledPointerEvents() const {
    return Selectable::handledPointerEvents() | pointerBit(PointerEventKind::Click);
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::awake() {
    if (listTemplate) listTemplate->setActive(false);
    // Scene data fills value_ directly, past set, so the range is enforced here, without calling
    // handlers.
    value_ = clamped(value_);
    refreshShownValue();
}

void Dropdown::onDisable() {
    hide();
    Selectable::onDisable();
}

void Dropdown::onDestroy() {
    hide();
}

void Dropdown::declare(TypeBuilder<Dropdown>& t) {
    declareSelectable(t);
    t.field("captionText", &Dropdown::captionText)
        .field("captionImage", &Dropdown::captionImage)
        .field("template", &Dropdown::listTemplate)
        .field("options", &Dropdown::options)
        .field("value", &Dropdown::value_)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .op("SetValue", &Dropdown::setValue)
        .op("Show", &Dropdown::show)
        .op("Hide", &Dropdown::hide);
}

void DropdownItem::onPointerClick(PointerEventData&) {
    // The reference can be empty once the dropdown is gone.
    if (!owner) return;
    if (index < 0)
        owner->hide();
    else
        owner->pick(index);
}

}  // namespace engine
