/*
 * Turns touches into compass work: an armed tool draws a circle, may move it, and then sweeps arcs
 * along it. The Create methods arm one tool, and lateUpdate passes the first touch to takeRadius,
 * move or sweep according to stepNo. A plain circle goes from Circle straight to Arc, while copy
 * and ruler circles pass through Move. These steps share arrayP, radius and circleObj, so each
 * relies on what the one before left there.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "construction/workbench/step_kind.h"
#include "construction/workbench/touch_point.h"
#include "construction/workbench/workbench_math.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"
#include "engine/ui/graphic.h"

namespace construction {

// The stage of a compass step. Scoped, so its `Circle` stays apart from the record.
enum class ArcSteps { Circle = 0, Move = 1, Arc = 2 };

// The compass: circle, copy circle and (grades 6 and 8) ruler circle, then arcs.
template <class G>
class CircleCreatorBody : public engine::Behaviour {
  public:
    using Policy = typename G::Policy;
    using Names = typename Policy::Names;
    using Manager = typename G::Manager;

    std::shared_ptr<engine::Material> CircleMaterial;
    std::shared_ptr<engine::Material> ArcMaterial;
    // Passed through checkedSections in awake, before a circle or arc is built from it.
    int NoOfSections = 36;
    float width = 0.05f;
    engine::Ref<engine::Text> RulerText;
    float RulerScale = 0.5f;
    // The object of the current circle: it carries the outline and the record, and is the parent
    // of its arcs.
    engine::Ref<engine::GameObject> circleObj;
    engine::Ref<engine::LineRenderer> Circle0;
    engine::Ref<engine::LineRenderer> Arc;
    engine::Ref<engine::Camera> cam;
    // Entry 0 is the centre and entry 1 the point that sets the radius.
    std::array<engine::Vector3, 2> arrayP{};
    float radius = 0.f;
    float startAngle = 0.f;
    float endAngle = 0.f;
    // Captured when a move begins, so each later touch is measured from the start and no error
    // adds up between frames.
    engine::Vector3 circleOriginalPos, centerOriginalPos, touchOriginalPos, touchOffset, centerOffset;
    // Markers of the copy and ruler circles, which move reads back for the final coordinates. A
    // plain circle leaves them alone, as it never reaches that step.
    engine::Ref<engine::GameObject> centerGameObj;
    engine::Ref<engine::GameObject> endGameObj;
    // True means there is no finished circle waiting to be recorded; takeRadius and move clear it
    // when a circle is ready for arcs.
    bool isEquationSet = true;
    ArcSteps stepNo = ArcSteps::Circle;
    int arcNo = 0;

    bool createCircle() const { return createCircle_; }
    bool createCopyCircle() const { return createCopyCircle_; }
    bool createRulerCircle() const { return createRulerCircle_; }
    bool anyArmed() const { return createCircle_ || createCopyCircle_ || createRulerCircle_; }

    void awake() override;
    void lateUpdate() override;

    void CreateCircle() { arm(Kind::Circle); }
    void CreateCopyCircle() { arm(Kind::CopyCircle); }
    void CreateRulerCircle() { arm(Kind::RulerCircle); }
    void DestroyThis();

    void CreateCircleLineRenderer();
    void CreateArc(float fromAngle, float toAngle);
    void SetEquation();

    static void declare(engine::TypeBuilder<typename G::CircleCreator>& t) {
        using Self = CircleCreatorBody;
        t.field("CircleMaterial", &Self::CircleMaterial)
            .field("ArcMaterial", &Self::ArcMaterial)
            .field("NoOfSections", &Self::NoOfSections)
            .field("width", &Self::width)
            .op("CreateCircle", static_cast<void (Self::*)()>(&Self::CreateCircle))
            .op("CreateCopyCircle", &Self::CreateCopyCircle)
            .op("DestroyThis", &Self::DestroyThis);
        if constexpr (Policy::hasRuler)
            t.field("RulerText", &Self::RulerText)
                .field("RulerScale", &Self::RulerScale)
                .op("CreateRulerCircle", &Self::CreateRulerCircle);
    }

  private:
    void arm(Kind kind);
    void Init();
    engine::GameObject* marker(const engine::Vector3& p, bool addPointToList);
    void takeRadius(engine::TouchPhase phase, const engine::Vector3& w, Kind kind);
    void move(engine::TouchPhase phase, const engine::Vector3& w);
    void sweep(engine::TouchPhase phase, const engine::Vector3& w);
    void setRulerText(const std::string& value) {
        if (RulerText) RulerText->text = value;
    }

    bool createCircle_ = false;
    bool createCopyCircle_ = false;
    bool createRulerCircle_ = false;
};

template <class G>
void CircleCreatorBody<G>::awake() {
    const int checked = checkedSections(NoOfSections);
    NoOfSections = checked;
    if constexpr (Policy::hasRuler) {
        // The negated test also catches NaN. The scale must be positive because takeRadius divides
        // by it.
        if (!(RulerScale > 0.f)) {
            engine::log::error(describe() + ": field 'RulerScale' must be above 0, got " +
                               engine::formatGeneral(RulerScale) + "; using 0.5");
            RulerScale = 0.5f;
        }
    }
    cam = engine::Camera::main();
    setRulerText("");
}

template <class G>
void CircleCreatorBody<G>::arm(Kind kind) {
    // The new object replaces circleObj before Init runs; the old circle's outline is still
    // reachable through Circle0, which Init removes.
    engine::GameObject& object = world().createObject(Names::name(kind));
    circleObj = object;
    Init();
    // Set after Init, since the DestroyThis call inside it clears all three flags.
    createCircle_ = kind == Kind::Circle;
    createCopyCircle_ = kind == Kind::CopyCircle;
    createRulerCircle_ = kind == Kind::RulerCircle;
}

template <class G>
void CircleCreatorBody<G>::Init() {
    DestroyThis();
    // A manager instance must exist before a tool is armed.
    Manager::Instance()->AddSteps(circleObj.get());
    circleObj->setParent(&gameObject(), true);
    auto* line = circleObj->addComponent<engine::LineRenderer>();
    // Joins the last point to the first to close the circle; the arcs in sweep do not set this.
    line->loop = true;
    line->widthMultiplier = width;
    if (CircleMaterial) line->setSharedMaterial(CircleMaterial);
    Circle0 = line;
    stepNo = ArcSteps::Circle;
    arcNo = 0;
}

template <class G>
void CircleCreatorBody<G>::DestroyThis() {
    // Disarms the tool and removes the full outline only. circleObj and its finished arcs are not
    // destroyed here.
    createCircle_ = createCopyCircle_ = createRulerCircle_ = false;
    if (Circle0) world().destroy(*Circle0);
    Circle0 = nullptr;
    stepNo = ArcSteps::Circle;
    arcNo = 0;
}

template <class G>
void CircleCreatorBody<G>::CreateCircleLineRenderer() {
    if (Circle0) Circle0->setPositions(circlePoints(arrayP[0], radius, NoOfSections, Policy::planeZ));
}

template <class G>
void CircleCreatorBody<G>::CreateArc(float fromAngle, float toAngle) {
    // arcPoints reports through this flag whether there is a new shape; if not, the arc keeps the
    // points it already has.
    bool changed = false;
    auto points = arcPoints(arrayP[0], radius, NoOfSections, fromAngle, toAngle, Policy::planeZ, changed);
    if (changed && Arc) Arc->setPositions(points);
}

template <class G>
void CircleCreatorBody<G>::SetEquation() {
    // Where Policy::nine is false, only the first arc swept on a circle records it, and further
    // arcs return here. Where it is true, each finished sweep adds a record.
    if constexpr (!Policy::nine) {
        if (isEquationSet) return;
    }
    if (!circleObj) return;
    circleObj->addComponent<typename G::Circle>()->SetArc(radius, {arrayP[0].x, arrayP[0].y},
                                                          {arrayP[1].x, arrayP[1].y});
    isEquationSet = true;
    Manager::Instance()->CalculatePoints(nullptr, true);
}

template <class G>
engine::GameObject* CircleCreatorBody<G>::marker(const engine::Vector3& p, bool addPointToList) {
    auto* points = Manager::Instance()->_CreatorPoint();
    if (!points) {
        engine::log::error(describe() + ": no PointCreator beside the manager; the point " + p.toString() +
                           " gets no marker");
        // Even without a marker the point joins the list when asked, so it is not lost to later
        // steps.
        if (addPointToList) Manager::points[0].push_back({p.x, p.y});
        return nullptr;
    }
    return points->CreatePoint(p, circleObj.get(), addPointToList, false);
}

template <class G>
void CircleCreatorBody<G>::takeRadius(engine::TouchPhase phase, const engine::Vector3& w, Kind kind) {
    using engine::TouchPhase;
    Manager* manager = Manager::Instance();
    engine::Vector3& p0 = arrayP[0];
    engine::Vector3& p1 = arrayP[1];
    const bool ended = phase == TouchPhase::Ended;
    if (kind == Kind::Circle) {
        if (phase == TouchPhase::Began) {
            p0 = w;
            // Runs before the marker is made, so marker and centre both use the position the check
            // leaves.
            manager->CheckInputPos(p0, false);
            // A plain circle is not moved afterwards, so its points join the list at once. The
            // other two kinds pass false and add theirs at the end of move.
            marker(p0, true);
            return;
        }
        p1 = w;
        manager->CheckInputPos(p1, false);
        if (ended) marker(p1, true);
        // Measured after the check, so the circle passes through the point as finally placed.
        radius = engine::Vector3::distance(p0, p1);
        CreateCircleLineRenderer();
        if (ended) {
            // Skips Move. Clearing isEquationSet as well lets the first finished arc record this
            // circle.
            stepNo = ArcSteps::Arc;
            isEquationSet = false;
        }
        return;
    }
    if (kind == Kind::CopyCircle) {
        if (phase == TouchPhase::Began) {
            p0 = w;
            manager->CheckInputPos(p0, true);
            centerGameObj = marker(p0, false);
            return;
        }
        p1 = {w.x, w.y, Policy::planeZ};
        // While dragging, the radius follows the bare touch; the check and the marker wait for the
        // release.
        if (ended) {
            manager->CheckInputPos(p1, false);
            endGameObj = marker(p1, false);
        }
        radius = engine::Vector3::distance(p0, p1);
        CreateCircleLineRenderer();
        if (ended) stepNo = ArcSteps::Move;
        return;
    }
    // The ruler: the radius in whole ruler units.
    if (phase == TouchPhase::Began) {
        p0 = {w.x, w.y, 0.f};
        centerGameObj = marker(p0, false);
        return;
    }
    p1 = {w.x, w.y, 0.f};
    const float d = roundToStep(engine::Vector3::distance(p0, p1), RulerScale);
    radius = d;
    if (!ended) {
        // Shows the radius in ruler units: with a scale of 0.5, a radius of 1.5 reads as 3.
        setRulerText(engine::formatGeneral(d / RulerScale));
        CreateCircleLineRenderer();
        return;
    }
    setRulerText("");
    // Puts the end point at the rounded distance in the dragged direction, so it lies on the
    // circle. With the centre at (0, 0), a drag to (1.6, 0) and d = 1.5, it becomes (1.5, 0).
    p1 = p0 + d * (p1 - p0).normalized();
    manager->CheckInputPos(p1, false);
    endGameObj = marker(p1, false);
    CreateCircleLineRenderer();
    stepNo = ArcSteps::Move;
}

template <class G>
void CircleCreatorBody<G>::move(engine::TouchPhase phase, const engine::Vector3& w) {
    using engine::TouchPhase;
    if (phase == TouchPhase::Began) {
        circleOriginalPos = circleObj->transform().position();
        centerOriginalPos = arrayP[0];
        touchOriginalPos = w;
        // The object's position need not be the circle's centre, so the gap between them is kept
        // to place one from the other.
        centerOffset = centerOriginalPos - circleOriginalPos;
        return;
    }
    // Start minus current, hence subtracted below: a touch going from (1, 1) to (3, 1) gives (-2,
    // 0) and moves the centre by +2 in x.
    touchOffset = touchOriginalPos - w;
    arrayP[0] = centerOriginalPos - touchOffset;
    // If the check succeeds, the object is placed from the centre it leaves; otherwise it follows
    // the touch. Both give the same place when the centre is unchanged.
    engine::Vector3 to = Manager::Instance()->CheckInputPos(arrayP[0], false)
                             ? arrayP[0] - centerOffset
                             : circleOriginalPos - touchOffset;
    to.z = 0.f;
    circleObj->transform().setPosition(to);
    // The outline is computed from arrayP[0], so it has to be rebuilt for the new centre.
    CreateCircleLineRenderer();
    if (phase != TouchPhase::Ended) return;
    // The record takes exactly the points the snap list gets, so undo finds them again.
    auto& snap = Manager::points[0];
    if (centerGameObj) {
        const engine::Vector3 c = centerGameObj->transform().position();
        snap.push_back({c.x, c.y});
        arrayP[0].x = c.x;
        arrayP[0].y = c.y;
    }
    // arrayP[1] kept its old place during the drag and takes the moved marker's position only now,
    // before SetEquation reads it.
    if (endGameObj) {
        const engine::Vector3 e = endGameObj->transform().position();
        snap.push_back({e.x, e.y});
        arrayP[1] = e;
    }
    stepNo = ArcSteps::Arc;
    isEquationSet = false;
}

template <class G>
void CircleCreatorBody<G>::sweep(engine::TouchPhase phase, const engine::Vector3& w) {
    using engine::TouchPhase;
    if (phase == TouchPhase::Began) {
        // Hides the full outline while the arc is drawn; the end of the sweep shows it again.
        if (Circle0) Circle0->setEnabled(false);
        // Each sweep gets its own object, so earlier arcs on the same circle remain.
        engine::GameObject& arc = world().createObject("Arc" + std::to_string(arcNo));
        arc.setParent(circleObj.get(), true);
        ++arcNo;
        auto* line = arc.addComponent<engine::LineRenderer>();
        line->widthMultiplier = width + 0.05f;
        if (ArcMaterial) line->setSharedMaterial(ArcMaterial);
        Arc = line;
        startAngle = touchAngle(arrayP[0], w);
        return;
    }
    endAngle = touchAngle(arrayP[0], w);
    CreateArc(startAngle, endAngle);
    if (phase != TouchPhase::Ended) return;
    if (Circle0) Circle0->setEnabled(true);
    // stepNo stays at Arc, so the next touch sweeps another arc until a tool is armed or
    // DestroyThis is called.
    SetEquation();
}

template <class G>
void CircleCreatorBody<G>::lateUpdate() {
    if (!anyArmed()) return;
    const auto& touches = engine::input().touches();
    if (touches.empty() || Manager::isOnUIElement || !cam) return;
    // The object can go away while the tool is armed, and the steps below use it unchecked, so the
    // tool is disarmed instead.
    if (!circleObj) {
        DestroyThis();
        return;
    }
    const engine::Touch& touch = touches[0];
    if (!drawingPhase(touch.phase)) return;
    const engine::Vector3 w = touchOnPlane(*cam, touch, Policy::planeZ);
    // One flag is known to be set here, so if it is neither of the first two it must be the
    // ruler's.
    const Kind kind = createCircle_ ? Kind::Circle : createCopyCircle_ ? Kind::CopyCircle : Kind::RulerCircle;
    // A step hands over when its touch ends, so the next step starts with a fresh touch and gets
    // the Began phase it needs to set its start values.
    switch (stepNo) {
        case ArcSteps::Circle:
            takeRadius(touch.phase, w, kind);
            break;
        case ArcSteps::Move:
            move(touch.phase, w);
            break;
        case ArcSteps::Arc:
            sweep(touch.phase, w);
            break;
    }
}

}  // namespace construction
