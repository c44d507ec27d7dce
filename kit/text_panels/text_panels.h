#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/registry.h"
#include "engine/json/fields.h"
#include "engine/scene/data_asset.h"
#include "engine/ui/graphic.h"
#include "play/singleton/singleton.h"

// A tappable learn object and the one text panel it fills: the activities give both a name per
// grade and say how the panel is found (its own first-live instance, or the grade's singleton).

namespace kit::text_panels {

// One object's two texts, read by path as a data asset beside the scene.
struct Record {
    std::string MainText;
    std::string Info;
    static void declare(engine::json::Fields<Record>& f) {
        f("MainText", &Record::MainText)("Info", &Record::Info);
    }
};

// The panel registers itself in a static slot of its own: the first live one holds it.
template <class Self>
class OwnInstance : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> Instance;
    static Self* current() { return Instance.get(); }
    void awake() override { Instance.offer(static_cast<Self*>(this)); }
    void onDestroy() override { Instance.release(static_cast<Self*>(this)); }
};

// The panel is the grade 8 singleton: found or made on first use, a duplicate destroys itself.
template <class Self>
class GradeEightSingleton : public Class8::Singleton<Self> {
  public:
    static Self* current() { return Class8::Singleton<Self>::Instance(); }
};

// The error line of a learn object pressed while its scene has no panel.
void reportNoPanel(const engine::Component& learn);

// A tappable learn object. `Close` blocks the taps of every learn object of its named type: set
// before the first frame, cleared by the panel's Continue and Close.
template <class Self, class Panel>
class LearnBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;
    engine::DataAsset<Record> ThisPanel;
    static inline bool Close = false;

    void start() override { Close = true; }
    void onMouseDown() override {
        if (Close) return;
        Panel* panel = Panel::current();
        if (!panel) {
            reportNoPanel(*this);
            return;
        }
        panel->Set(ThisPanel->MainText, ThisPanel->Info);
    }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("InfoPanel", &Self::InfoPanel).field("ThisPanel", &Self::ThisPanel);
    }
};

// The scene's one information panel and its start panel; `Registration` is OwnInstance or
// GradeEightSingleton.
template <class Self, class Learn, template <class> class Registration>
class PanelBody : public Registration<Self> {
  public:
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::Text> main;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> InfoPanel;

    void Set(std::string MainText, std::string InfoText) {
        if (InfoPanel) InfoPanel->setActive(true);
        if (main) main->setText(MainText);
        if (info) info->setText(InfoText);
        Learn::Close = true;
    }
    void Close() {
        if (InfoPanel) InfoPanel->setActive(false);
        Learn::Close = false;
    }
    void Continue() {
        if (StartPanel) StartPanel->setActive(false);
        Learn::Close = false;
    }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("StartPanel", &Self::StartPanel)
            .field("main", &Self::main)
            .field("info", &Self::info)
            .field("InfoPanel", &Self::InfoPanel)
            .op("Close", &Self::Close)
            .op("Continue", &Self::Continue);
    }
};

}  // namespace kit::text_panels

namespace Class8 {
// The text record's name in the grade 8 chapters.
using Panel_Conservation = kit::text_panels::Record;
}  // namespace Class8
