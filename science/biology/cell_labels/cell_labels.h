#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"
#include "engine/render/renderer.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class9 {

// A slot on a cell: the name of the label placed on it, empty while free. Its first child marks
// where a placed label sits.
class objectholder : public engine::Behaviour {
  public:
    std::string name;
    static void declare(engine::TypeBuilder<objectholder>& t) { t.field("name", &objectholder::name); }
};

namespace cells {

// A piece dragged in the plane z = 1.5. The press and release handlers are the pieces' own.
class DragDrop : public engine::Behaviour {
  public:
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 startpos;

    void onMouseDown() override { press(); }
    void onMouseDrag() override;
    void onMouseUp() override { release(); }

  protected:
    virtual void press();
    virtual void release();
    static constexpr float kDragZ = 1.5f;

    template <class Self>
    static void declareDrag(engine::TypeBuilder<Self>& t) {
        t.field("offSet", &Self::offSet)
            .field("screenPoint", &Self::screenPoint)
            .field("startpos", &Self::startpos);
    }
};

// A label tied to its anchor by a leader line with arrowheads; let go over a free slot it stays,
// otherwise it goes back to the anchor.
class LinkPiece1 : public DragDrop {
  public:
    std::array<engine::Vector3, 2> positions{};
    bool isThereYet = false;
    std::shared_ptr<engine::Material> lineMat;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::Renderer>> arrowHeads;
    std::string objname;
    engine::Ref<engine::GameObject> hit;
    bool fix = false;
    engine::Ref<engine::GameObject> startpoint;
    engine::Vector3 obj;

    void awake() override;
    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<LinkPiece1>& t);

  protected:
    void press() override;
    void release() override;

  private:
    // The first free slot whose collider overlaps the label's at the release.
    objectholder* freeSlotUnder();
    void place(objectholder& slot);
    void redraw();
};

}  // namespace cells

// The Submit button's owner: the plant cell's slots, then the animal cell's.
class result : public engine::Behaviour {
  public:
    std::vector<std::string> correctval1;
    std::vector<std::string> correctval2;
    std::vector<engine::Ref<objectholder>> allobj1;
    std::vector<engine::Ref<objectholder>> allobj2;
    engine::Ref<engine::GameObject> plantcell;
    engine::Ref<engine::GameObject> animalcell;
    int win = 0;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> resultPanel;

    void Submit();
    void hideTutorial();

    static void declare(engine::TypeBuilder<result>& t);

  private:
    bool allRight(const std::vector<engine::Ref<objectholder>>& slots, const std::vector<std::string>& names);
    void verdict(bool won);
    kit::VerdictRounds<Class9::Analytics> rounds_;
};

namespace FundamentalUnitOfLife {

// A part of the learn model: its description shows while it is pressed.
class FundamentalUnitOfLifeLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _Discription;
    engine::Ref<engine::LineRenderer> _PointLine;
    engine::Ref<engine::GameObject> Start;
    engine::Ref<engine::GameObject> End;

    void awake() override;
    void onMouseDown() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<FundamentalUnitOfLifeLearn>& t);
};

}  // namespace FundamentalUnitOfLife

}  // namespace Class9
