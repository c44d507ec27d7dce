#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/registry.h"
#include "engine/json/fields.h"
#include "engine/log/log.h"
#include "engine/scene/data_asset.h"
#include "engine/ui/graphic.h"

namespace geometry {

// One shape's texts, kept as a data asset beside the scene.
struct Panel {
    std::string MainText;
    std::string Info;
    static void declare(engine::json::Fields<Panel>& f) {
        f("MainText", &Panel::MainText)("Info", &Panel::Info);
    }
};

template <class Self, class Shape>
class PanelWorkBody;

// A tappable shape of the info-panel learn mode. `Close` blocks taps for every shape of the grade.
template <class Self, class Work>
class LearnPolygonsBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> InfoPanel;
    engine::DataAsset<Panel> ThisPanel;
    static inline bool Close = false;

    void start() override { Close = true; }
    void onMouseDown() override {
        if (Close) return;
        Work* work = Work::Instance.get();
        if (!work) {
            engine::log::error(describe() + ": the scene has no PanelWork");
            return;
        }
        work->Set(ThisPanel->MainText, ThisPanel->Info);
    }

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("InfoPanel", &Self::InfoPanel).field("ThisPanel", &Self::ThisPanel);
    }
};

// The scene's one information panel and its start panel.
template <class Self, class Shape>
class PanelWorkBody : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> Instance;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::Text> main;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> InfoPanel;

    void awake() override { Instance.offer(static_cast<Self*>(this)); }
    void onDestroy() override { Instance.release(static_cast<Self*>(this)); }

    void Set(std::string MainText, std::string InfoText) {
        if (InfoPanel) InfoPanel->setActive(true);
        if (main) main->setText(MainText);
        if (info) info->setText(InfoText);
        Shape::Close = true;
    }
    void Close() {
        if (InfoPanel) InfoPanel->setActive(false);
        Shape::Close = false;
    }
    void Continue() {
        if (StartPanel) StartPanel->setActive(false);
        Shape::Close = false;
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

}  // namespace geometry

namespace Class8 {
class PanelWork;
class Learn_Polygons : public geometry::LearnPolygonsBody<Learn_Polygons, PanelWork> {};
class PanelWork : public geometry::PanelWorkBody<PanelWork, Learn_Polygons> {};
}  // namespace Class8

namespace Class9 {
class PanelWork;
class Learn_Polygons : public geometry::LearnPolygonsBody<Learn_Polygons, PanelWork> {};
class PanelWork : public geometry::PanelWorkBody<PanelWork, Learn_Polygons> {};
}  // namespace Class9
