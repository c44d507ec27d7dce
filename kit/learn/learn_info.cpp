/*
 * Fills an information panel when an object is tapped, and holds further taps back through a
 * static flag until the panel's close button clears it. ClickToLearn reaches its panel through
 * Container::Instance, set in awake, while ObjectLearnScript looks its handler up in start. Static
 * flags outlive a scene, so the awake methods hand their flag's address to a per-world system that
 * clears it on a scene change. The instantiations at the end give each namespace its own flag.
 */
#include "kit/learn/learn_info.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace kit {

namespace {

// Holds the addresses of flags. As a set it keeps a single entry for the many objects that share
// one static flag. The pointers must stay valid as long as this system does, which holds for
// static members.
class LearnFlags : public engine::System {
  public:
    std::set<bool*> flags;
    void sceneChanging() override {
        for (bool* f : flags) *f = false;
    }
};

}  // namespace

// The map owns the system and the world gets a raw pointer to it. The search through the world's
// systems catches a slot left by an earlier world at the same address: that slot is filled but
// unknown to the new world, so a fresh system replaces it.
void clearLearnFlagsOnSceneChange(engine::World& world, bool* flag) {
    static std::map<const engine::World*, std::unique_ptr<LearnFlags>> perWorld;
    auto& slot = perWorld[&world];
    const auto& systems = world.systems();
    if (!slot || std::find(systems.begin(), systems.end(), slot.get()) == systems.end()) {
        slot = std::make_unique<LearnFlags>();
        world.addSystem(slot.get());
    }
    slot->flags.insert(flag);
    // The initializer of a function static runs once, so the reset is registered a single time
    // however many components call in. It reaches perWorld without a capture because that is
    // static too.
    static const bool resets = [] {
        engine::registerStaticReset([] {
            for (auto& [w, s] : perWorld)
                for (bool* f : s->flags) *f = false;
        });
        return true;
    }();
    (void)resets;
}

namespace {
// A missing label is reported against `who`, the component that owns the field, and the caller
// goes on with its other fields.
void setLabel(const engine::Component& who, const engine::Ref<engine::Text>& label, const char* field,
              const std::string& text) {
    if (label)
        label->setText(text);
    else
        engine::reportUnsetField(who, field);
}
void showPanel(const engine::Component& who, const engine::Ref<engine::GameObject>& panel, const char* field,
               bool visible) {
    if (panel)
        panel->setActive(visible);
    else
        engine::reportUnsetField(who, field);
}
}  // namespace

// ---- ClickToLearn and Container --------------------------------------------------------------

template <class Self, class Click>
void ContainerBody<Self, Click>::awake() {
    clearLearnFlagsOnSceneChange(world(), &Click::CurrentBlock);
    if (!Instance) Instance = static_cast<Self*>(this);
}

template <class Self, class Click>
void ContainerBody<Self, Click>::start() {
    if (ClosePanelButton)
        ClosePanelButton->addListener(this, [this] { ClosePanel(); });
    else
        engine::reportUnsetField(*this, "ClosePanelButton");
}

// The flag is cleared even when Panel is unset, since showPanel then just reports it, so taps work
// again.
template <class Self, class Click>
void ContainerBody<Self, Click>::ClosePanel() {
    showPanel(*this, Panel, "Panel", false);
    Click::CurrentBlock = false;
}

template <class Self, class Click>
void ContainerBody<Self, Click>::declareContainer(engine::TypeBuilder<Self>& t) {
    t.field("Panel", &Self::Panel)
        .field("Title", &Self::Title)
        .field("Info", &Self::Info)
        .field("ClosePanelButton", &Self::ClosePanelButton);
}

template <class Self, class Box>
void ClickToLearnBody<Self, Box>::awake() {
    clearLearnFlagsOnSceneChange(world(), &CurrentBlock);
}

// Leaves CurrentBlock false when no panel is registered, so the next tap tries again. Plain Title
// and Info are this object's strings; box->Title and box->Info are the panel's labels.
template <class Self, class Box>
void ClickToLearnBody<Self, Box>::DisplayInfo() {
    if (CurrentBlock) return;
    Box* box = Box::Instance.get();
    if (!box) {
        engine::log::error(describe() + ": the scene has no Container");
        return;
    }
    showPanel(*box, box->Panel, "Panel", true);
    setLabel(*box, box->Title, "Title", Title);
    setLabel(*box, box->Info, "Info", Info);
    CurrentBlock = true;
}

template <class Self, class Box>
void ClickToLearnBody<Self, Box>::declareClick(engine::TypeBuilder<Self>& t) {
    t.field("Title", &Self::Title).field("Info", &Self::Info).op("DisplayInfo", &Self::DisplayInfo);
}

// ---- ObjectLearnScript and LearnScriptHandler ------------------------------------------------

template <class Self, class Object>
void LearnScriptHandlerBody<Self, Object>::start() {
    if (CloseButton)
        CloseButton->addListener(this, [this] { ClosePanel(); });
    else
        engine::reportUnsetField(*this, "CloseButton");
}

template <class Self, class Object>
void LearnScriptHandlerBody<Self, Object>::ClosePanel() {
    Object::BlockTouch = false;
    showPanel(*this, InfoPanel, "InfoPanel", false);
}

template <class Self, class Object>
void LearnScriptHandlerBody<Self, Object>::declareHandler(engine::TypeBuilder<Self>& t) {
    t.field("InfoPanel", &Self::InfoPanel)
        .field("Name", &Self::Name)
        .field("Data", &Self::Data)
        .field("CloseButton", &Self::CloseButton);
}

template <class Self, class Handler, class Record>
void ObjectLearnScriptBody<Self, Handler, Record>::awake() {
    clearLearnFlagsOnSceneChange(world(), &BlockTouch);
}

// The lookup result is kept, so SetInfo does not search on each tap; it just checks that the
// handler is still there.
template <class Self, class Handler, class Record>
void ObjectLearnScriptBody<Self, Handler, Record>::start() {
    _Handler = world().template findObjectOfType<Handler>(true);
}

// Fills the labels before showing the panel and sets BlockTouch last, past the early return, so a
// tap without a handler blocks nothing.
template <class Self, class Handler, class Record>
void ObjectLearnScriptBody<Self, Handler, Record>::SetInfo() {
    if (BlockTouch) return;
    Handler* handler = _Handler.get();
    if (!handler) {
        engine::log::error(describe() + ": the scene has no LearnScriptHandler");
        return;
    }
    setLabel(*handler, handler->Name, "Name", ObjectInfo.Name);
    setLabel(*handler, handler->Data, "Data", ObjectInfo.Data);
    showPanel(*handler, handler->InfoPanel, "InfoPanel", true);
    BlockTouch = true;
}

template <class Self, class Handler, class Record>
void ObjectLearnScriptBody<Self, Handler, Record>::declareObject(engine::TypeBuilder<Self>& t) {
    t.field("ObjectInfo", &Self::ObjectInfo).op("SetInfo", &Self::SetInfo);
}

// The member bodies live in this .cpp, so a further namespace needs its own instantiation here or
// its classes fail to link.
template class ContainerBody<Class9::Proabability::Container, Class9::Proabability::ClickToLearn>;
template class ContainerBody<Class9::GRM::Container, Class9::GRM::ClickToLearn>;
template class ClickToLearnBody<Class9::Proabability::ClickToLearn, Class9::Proabability::Container>;
template class ClickToLearnBody<Class9::GRM::ClickToLearn, Class9::GRM::Container>;
template class LearnScriptHandlerBody<Class9::LearnScriptHandler, Class9::ObjectLearnScript>;
template class LearnScriptHandlerBody<Class9::Parallel::LearnScriptHandler,
                                      Class9::Parallel::ObjectLearnScript>;
template class ObjectLearnScriptBody<Class9::ObjectLearnScript, Class9::LearnScriptHandler, Class9::Info1>;
template class ObjectLearnScriptBody<Class9::Parallel::ObjectLearnScript,
                                     Class9::Parallel::LearnScriptHandler, Class9::Parallel::Info>;

}  // namespace kit
