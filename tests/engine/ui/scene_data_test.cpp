/*
 * Loads one scene that holds a broad set of UI components, then copies a panel out of it and
 * checks that field values and references survive both steps. Loading must log no errors, and out
 * of range values are expected to read back corrected. Instantiating the panel must point
 * references between its own objects at their counterparts in the copy, while callbacks to an
 * object outside it still reach the original. At the end the copy's button and trigger are fired
 * to show that the callbacks work.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using engine::GameObject;

namespace {

class SceneData : public UiTest {};

TEST_F(SceneData, EveryUiTypeReadsItsFieldsAndCopiesWithTemplates) {
    // Some values are out of range on purpose: a fill amount of 1.5, letters in an integer field
    // and dropdown value 3 with a single option. References go by object id and may name an object
    // further down, as Panel's trigger does with 9.
    h.addScene("All", R"({"scene": "All", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [
            {"type": "Canvas", "fields": {"sortingOrder": 4}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
                                                "matchWidthOrHeight": 0.5}},
            {"type": "CanvasGroup", "fields": {"alpha": 0.8, "interactable": true, "blocksRaycasts": true}}]},
        {"id": 2, "name": "Panel", "parent": 1, "active": false, "rect": {"size": [400, 300]}, "components": [
            {"type": "Image", "fields": {"sprite": "sprites/panel.png", "color": "#336699", "type": "Filled",
                                         "fillMethod": "Horizontal", "fillAmount": 1.5, "preserveAspect": true}},
            {"type": "Mask", "fields": {"showMaskGraphic": false}},
            {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 4, "top": 6}, "spacing": 3,
                                                       "childAlignment": "MiddleCenter", "childControlWidth": true}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            {"type": "EventTrigger", "fields": {"triggers": [{"eventID": "PointerClick", "callback": [
                {"target": {"ref": 9, "component": "Test.Recorder"}, "op": "Hit"}]}]}}]},
        {"id": 3, "name": "Title", "parent": 2, "rect": {"size": [300, 40]}, "components": [
            {"type": "Text", "fields": {"text": "<color=#ff0000>Hi</color>", "fontSize": 24, "alignment": "UpperCenter",
                                        "font": "fonts/main.ttf", "bestFit": true}},
            {"type": "LayoutElement", "fields": {"preferredHeight": 50}}]},
        {"id": 4, "name": "Go", "parent": 2, "rect": {"size": [100, 40]}, "components": [
            {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": 3, "component": "Text"},
             "onClick": [{"target": {"ref": 9, "component": "Test.Recorder"}, "op": "Words", "arg": "go"}]}}]},
        {"id": 5, "name": "Check", "parent": 2, "rect": {}, "components": [
            {"type": "ToggleGroup", "fields": {"allowSwitchOff": true}},
            {"type": "Toggle", "fields": {"isOn": false, "group": {"ref": 5, "component": "ToggleGroup"},
                                          "graphic": {"ref": 3, "component": "Text"}}}]},
        {"id": 6, "name": "Field", "parent": 2, "rect": {}, "components": [
            {"type": "InputField", "fields": {"text": "12ab", "contentType": "IntegerNumber", "characterLimit": 8,
                                              "asteriskChar": "*"}}]},
        {"id": 7, "name": "Bar", "parent": 2, "rect": {}, "components": [
            {"type": "Slider", "fields": {"direction": "TopToBottom", "minValue": -1, "maxValue": 1, "value": 0.25}},
            {"type": "Dropdown", "fields": {"options": [{"text": "A", "image": "sprites/a.png"}], "value": 3}}]},
        {"id": 8, "name": "List", "parent": 2, "rect": {}, "components": [
            {"type": "ScrollRect", "fields": {"content": {"ref": 3}, "horizontal": false, "movementType": "Clamped"}},
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 2}},
            {"type": "GridLayoutGroup", "fields": {"cellSize": [20, 20], "startAxis": "Vertical",
                                                   "constraint": "FixedRowCount", "constraintCount": 2}},
            {"type": "RectMask2D"}]},
        {"id": 9, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
    // If loading fails, the last log line becomes the failure message; the check for an empty log
    // keeps back() valid.
    ASSERT_TRUE(h.loadScene("All")) << (h.log().lines().empty() ? "" : h.log().lines().back().text);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);

    // Panel is inactive in the data, and here it is looked up as a descendant of the canvas.
    GameObject& panel = *h.find("Canvas")->findDescendant("Panel");
    auto* image = panel.getComponent<engine::Image>();
    EXPECT_EQ(image->sprite.path, "sprites/panel.png");
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    // The data says 1.5, and the getter limits it to a full image.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f) << "read back clamped";
    EXPECT_EQ(panel.getComponent<engine::VerticalLayoutGroup>()->padding.top, 6);
    EXPECT_EQ(panel.getComponent<engine::VerticalLayoutGroup>()->childAlignment,
              engine::Alignment::MiddleCenter);

    // A copy keeps fields and retargets references inside the copy.
    panel.setActive(true);
    // The original stays in the scene beside its copy under the same canvas, so from here on each
    // object name below Panel exists twice. That is why the lookups start from 'copy' and not from
    // the whole scene.
    GameObject& copy = h.world().instantiate(panel, h.find("Canvas"));
    EXPECT_EQ(copy.name, "Panel(Clone)");
    auto* field = copy.findDescendant("Field")->getComponent<engine::InputField>();
    // The data holds "12ab"; an integer field drops the letters, and the copy has the filtered
    // text.
    EXPECT_EQ(field->text(), "12") << "filtered by its content type";
    auto* button = copy.findDescendant("Go")->getComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());
    // Compares addresses: a copy that still pointed at the original panel's Title would have equal
    // fields but fail here.
    EXPECT_EQ(button->targetGraphic.get(), copy.findDescendant("Title")->getComponent<engine::Text>());
    auto* toggle = copy.findDescendant("Check")->getComponent<engine::Toggle>();
    // The group sits on the same object as the toggle, and such a reference has to move to the
    // copy as well.
    EXPECT_EQ(toggle->group(), copy.findDescendant("Check")->getComponent<engine::ToggleGroup>());
    EXPECT_FALSE(toggle->isOn());
    auto* bar = copy.findDescendant("Bar");
    // 0.25 lies between -1 and 1 and is exact in binary, so it can be compared without a
    // tolerance.
    EXPECT_EQ(bar->getComponent<engine::Slider>()->value(), 0.25f);
    // One option leaves 0 as the only valid index, so the 3 from the data is pulled back to it.
    EXPECT_EQ(bar->getComponent<engine::Dropdown>()->value(), 0);
    // This reference names an object rather than a component, and it is retargeted in the same
    // way.
    EXPECT_EQ(copy.findDescendant("List")->getComponent<engine::ScrollRect>()->content.get(),
              copy.findDescendant("Title"));
    // The copy took over 'interactable' false from the data, so the button has to be enabled
    // before it is pressed.
    button->setInteractable(true);
    button->press();
    engine::PointerEventData click;
    // Calls the handler directly, with no raycast or frame in between, so an event with default
    // values is enough.
    copy.getComponent<engine::EventTrigger>()->onPointerClick(click);
    // The recorder is object 9, outside the panel, so it was not copied and both callbacks still
    // reach it. "Words go" comes from the button and "Hit" from the trigger, in the order they
    // were fired.
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Words go", "Hit"}));
}

}  // namespace
