/*
 * Supplies the small panel behaviours as templates that each grade turns into its own component
 * types. A body takes the final class as `Self`, so the grades share code and field names while
 * staying distinct types for the registry. Operations flip or set the active state of referenced
 * objects through showObject, and a macro stamps out the three classes that the grades have in
 * common.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace kit {

// `who` and `field` serve only the report made when `object` is unset; `field` should match the
// registered field name so that the report points to the right slot.
void showObject(const engine::Component& who, const engine::Ref<engine::GameObject>& object,
                const char* field, bool visible);

// Toggles its panel by its own flag, whatever the panel's state.
template <class Self>
class ActivePanelBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _panel;
    bool showpanel = false;
    // The flag flips first and then decides. With a panel already active in the scene and
    // `showpanel` false, the first call shows it again with no visible change, and the second
    // hides it.
    void changeui() {
        showpanel = !showpanel;
        showObject(*this, _panel, "_panel", showpanel);
    }
    // Registers through `Self`, so a grade class inherits this and needs no declaration of its
    // own. The body is instantiated only on use, when `Self` is already complete.
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("_panel", &Self::_panel).field("showpanel", &Self::showpanel).op("changeui", &Self::changeui);
    }
};

// Instruction and main control take turns: start puts the instruction up with the control hidden,
// and HideIns swaps the two.
template <class Self>
class InstructionHideBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Instruction;
    engine::Ref<engine::GameObject> MainControl;
    void start() override {
        showObject(*this, Instruction, "Instruction", true);
        showObject(*this, MainControl, "MainControl", false);
    }
    void HideIns() {
        showObject(*this, Instruction, "Instruction", false);
        showObject(*this, MainControl, "MainControl", true);
    }
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("Instruction", &Self::Instruction)
            .field("MainControl", &Self::MainControl)
            .op("HideIns", &Self::HideIns);
    }
};

// A banner and tutorial icons; any single new touch hides the icons. `Win` is grade 7's form,
// whose `starttut` shows the win panel instead.
template <class Self, bool Win>
class RemovePanelBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _icons;
    // Exists in both forms, but is registered and read only where `Win` is true.
    engine::Ref<engine::GameObject> WinPanel;

    void update() override;
    void removebanner() { showObject(*this, _panel, "_panel", false); }
    void starttut();

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("_panel", &Self::_panel)
            .field("_icons", &Self::_icons)
            .op("removebanner", &Self::removebanner)
            .op("starttut", &Self::starttut);
        if constexpr (Win) t.field("WinPanel", &Self::WinPanel);
    }
};

// The bare form of the banner: it hides its panel on request and has neither icons nor touch
// handling.
template <class Self>
class RemovePanel1Body : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _panel;
    void removepanel() { showObject(*this, _panel, "_panel", false); }
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("_panel", &Self::_panel).op("removepanel", &Self::removepanel);
    }
};

template <class Self>
class ContentPanelBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> contentPanel;
    engine::Ref<engine::Text> factContent;
    // Registered as a field, so each component carries its own text and several can write into one
    // label.
    std::string _content;
    void ShowContentPanel();
    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("contentPanel", &Self::contentPanel)
            .field("factContent", &Self::factContent)
            .field("_content", &Self::_content)
            .op("ShowContentPanel", &Self::ShowContentPanel);
    }
};

}  // namespace kit

// Expand it inside a grade's namespace: the class names are unqualified, and the namespace makes
// them distinct. The last class has no semicolon because the use supplies it.
#define KIT_GRADE_PANELS(WIN)                                                    \
    class activepanel : public kit::ActivePanelBody<activepanel> {};             \
    class instructionHide : public kit::InstructionHideBody<instructionHide> {}; \
    class removepanel : public kit::RemovePanelBody<removepanel, WIN> {}

namespace Class6 {
KIT_GRADE_PANELS(false);
class ContentPanel : public kit::ContentPanelBody<ContentPanel> {};
}  // namespace Class6
namespace Class7 {
// This flag must agree with the explicit instantiation in simple_panels.cpp; if they differ,
// update and starttut have no definition to link to.
KIT_GRADE_PANELS(true);
class ContentPanel : public kit::ContentPanelBody<ContentPanel> {};
class removepanel1 : public kit::RemovePanel1Body<removepanel1> {};

// The food-chain panel; activities write into the 3D text of the first one to start.
class Panelmanager : public engine::Behaviour {
  public:
    // Shared by all panels of this type and empty until the first start has run, so code that
    // reads it earlier must check it.
    static inline engine::Ref<Panelmanager> instance;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::TextMesh> text;
    void start() override;
    void hidepanel() { kit::showObject(*this, panel, "panel", false); }
    static void declare(engine::TypeBuilder<Panelmanager>& t) {
        t.field("panel", &Panelmanager::panel)
            .field("text", &Panelmanager::text)
            .op("hidepanel", &Panelmanager::hidepanel);
    }
};
}  // namespace Class7
namespace Class8 {
KIT_GRADE_PANELS(false);
}
namespace Class9 {
KIT_GRADE_PANELS(false);
}
namespace Class8::ReproductionInAnimals {
// Written out by hand because the macro would also create activepanel and instructionHide in this
// namespace.
class removepanel : public kit::RemovePanelBody<removepanel, false> {};
}  // namespace Class8::ReproductionInAnimals

#undef KIT_GRADE_PANELS
