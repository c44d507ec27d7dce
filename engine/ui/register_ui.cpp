/*
 * Binds component classes to the names the registry knows them by, one call per type, with no
 * state kept here. A new UI component needs its header included above and a line of its own in the
 * function.
 */
#include "engine/ui/register_ui.h"

#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {

// The strings match the class names today, but scene data refers to the strings. Renaming a class
// therefore leaves its string as it is, or existing scenes would name a type that is not
// registered.
void registerUiComponents(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<CanvasScaler>("CanvasScaler");
    r.add<CanvasGroup>("CanvasGroup");
    r.add<Mask>("Mask");
    r.add<RectMask2D>("RectMask2D");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<ToggleGroup>("ToggleGroup");
    r.add<InputField>("InputField");
    r.add<Dropdown>("Dropdown");
    r.add<Slider>("Slider");
    r.add<ScrollRect>("ScrollRect");
    r.add<ScrollBar>("ScrollBar");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<GridLayoutGroup>("GridLayoutGroup");
    r.add<LayoutElement>("LayoutElement");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<EventTrigger>("EventTrigger");
    r.add<Joystick>("Joystick");
}

}  // namespace engine
