/*
 * Draws straight figures as positions on a line renderer, with a new step object for each figure.
 * A call without arguments arms a tool, and lateUpdate then feeds the first touch to dragLine, or
 * to bisectorTap for the bisector. The overloads with points draw at once, without touches. Except
 * for a redraw under a parent, both ways start with Init, because the later calls write into its
 * lineObj and Ray0. SetEquation reads the line back from the renderer, so the positions must be
 * set before it runs.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "construction/workbench/step_kind.h"
#include "construction/workbench/touch_point.h"
#include "construction/workbench/workbench_math.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"

namespace construction {

// The segment, ray, line and angle-bisector tools, and the same drawn from code.
template <class G>
class LineCreatorBody : public engine::Behaviour {
  public:
    using Policy = typename G::Policy;
    using Names = typename Policy::Names;
    using Manager = typename G::Manager;

    std::shared_ptr<engine::Material> LineMat;
    static constexpr float width = 0.1f;
    // A drag keeps its start in slot 0 and its end in slot 2. The bisector stores its three taps
    // in order, with the vertex in slot 1, and a zero slot means not yet tapped.
    std::array<engine::Vector3, 3> arrayP{};
    engine::Ref<engine::GameObject> lineObj;
    engine::Ref<engine::LineRenderer> Ray0;
    engine::Ref<engine::Camera> cam;
    // The grade 9 trace of the steps ("## Creating ..."); grades 6 and 8 never set it.
    bool debugSteps = false;

    bool createLineSegment() const { return createLineSegment_; }
    bool createRay() const { return createRay_; }
    bool createLine() const { return createLine_; }
    bool createAngleBisector() const { return createAngleBisector_; }
    bool anyArmed() const { return createLineSegment_ || createRay_ || createLine_ || createAngleBisector_; }

    void awake() override { cam = engine::Camera::main(); }
    void lateUpdate() override;

    // The number is the count of line positions: 2 for the two ends, 3 with one far end, 4 with a
    // far end on both sides.
    void CreateLineSegment() { arm(Kind::Segment, 2, "## Creating Segment"); }
    void CreateRay() { arm(Kind::Ray, 3, "## Creating Ray"); }
    void CreateLine() { arm(Kind::Line, 4, "## Creating Line"); }
    void CreateAngleBisector() { arm(Kind::AngleBisector, 4, "## Creating Angle Bisector"); }
    // Only disarms; the step object and what it has drawn stay.
    void DestroyThis() { createLineSegment_ = createRay_ = createLine_ = createAngleBisector_ = false; }

    void CreateLineSegment(engine::Vector3 startPoint, engine::Vector3 endPoint);
    void CreateRay(engine::Vector3 startPoint, engine::Vector3 endPoint);
    void CreateLine(engine::Vector3 startPoint, engine::Vector3 endPoint, engine::GameObject* parent);
    void CreateAngleBisector(std::vector<engine::Vector3> p);

    static engine::Vector3 GetFarEnd(const engine::Vector3& start, const engine::Vector3& end) {
        return farEnd(start, end);
    }
    // Draws and finishes the bisector of p[0], vertex p[1], p[2]; p is changed in place.
    void AngleBisector(std::vector<engine::Vector3>& p);

    static void declare(engine::TypeBuilder<typename G::LineCreator>& t) {
        using Self = LineCreatorBody;
        // The casts pick the overload without arguments, since each of these names also has one
        // that takes points.
        t.field("LineMat", &Self::LineMat)
            .op("CreateLineSegment", static_cast<void (Self::*)()>(&Self::CreateLineSegment))
            .op("CreateRay", static_cast<void (Self::*)()>(&Self::CreateRay))
            .op("CreateLine", static_cast<void (Self::*)()>(&Self::CreateLine))
            .op("CreateAngleBisector", static_cast<void (Self::*)()>(&Self::CreateAngleBisector))
            .op("DestroyThis", &Self::DestroyThis);
        if constexpr (Policy::nine) t.field("debugSteps", &Self::debugSteps);
    }

  private:
    void arm(Kind kind, int size, const char* trace);
    void Init(Kind kind, int size);
    void SetEquation();
    void mark(const engine::Vector3& p);
    void trace(const std::string& line) const {
        if (Policy::nine && debugSteps) engine::log::info(line);
    }
    void setPoint(int index, const engine::Vector3& p) {
        if (Ray0) Ray0->setPosition(index, p);
    }
    engine::Vector3 point(int index) const { return Ray0 ? Ray0->getPosition(index) : engine::Vector3(); }
    void dragLine(engine::TouchPhase phase, const engine::Vector3& w, Kind kind);
    void bisectorTap(const engine::Touch& touch);

    bool createLineSegment_ = false;
    bool createRay_ = false;
    bool createLine_ = false;
    bool createAngleBisector_ = false;
};

// Init clears every flag, so the flags must be set after it; comparing each with kind leaves at
// most one on.
template <class G>
void LineCreatorBody<G>::arm(Kind kind, int size, const char* traceLine) {
    if (auto* compass = Manager::Instance()->_CreatorCircle()) compass->DestroyThis();
    trace(traceLine);
    Init(kind, size);
    createLineSegment_ = kind == Kind::Segment;
    createRay_ = kind == Kind::Ray;
    createLine_ = kind == Kind::Line;
    createAngleBisector_ = kind == Kind::AngleBisector;
}

// Starts a step for touch and code drawing alike. Clearing arrayP drops the points of an earlier
// figure, which bisectorTap would otherwise count as taps, and DestroyThis means that a figure
// drawn from code also cancels a tool in progress.
template <class G>
void LineCreatorBody<G>::Init(Kind kind, int size) {
    arrayP = {};
    DestroyThis();
    engine::GameObject& object = world().createObject(Names::name(kind));
    lineObj = object;
    Manager::Instance()->AddSteps(&object);
    object.setParent(&gameObject(), true);
    auto* line = object.addComponent<engine::LineRenderer>();
    line->widthMultiplier = width;
    if (LineMat) line->setSharedMaterial(LineMat);
    line->setPositionCount(size);
    Ray0 = line;
}

// Builds the record from positions 0 and 1, so both must be set and lie on the figure. A dragged
// line has its start and end there, a line from code a far end and its start. CalculatePoints runs
// last, with the record already attached.
template <class G>
void LineCreatorBody<G>::SetEquation() {
    if (!lineObj) return;
    auto* record = lineObj->addComponent<typename G::Line>();
    const engine::Vector3 a = point(0);
    const engine::Vector3 b = point(1);
    record->SetLine({{a.x, a.y}, {b.x, b.y}});
    Manager::Instance()->CalculatePoints(nullptr, true);
}

// Places a marker under the current line object and adds p to points[0]; the last argument, false,
// keeps the marker from becoming a step of its own.
template <class G>
void LineCreatorBody<G>::mark(const engine::Vector3& p) {
    auto* points = Manager::Instance()->_CreatorPoint();
    if (!points) {
        engine::log::error(describe() + ": no PointCreator beside the manager; the point " + p.toString() +
                           " gets no marker");
        // The point still enters the list, so only its marker is lost.
        Manager::points[0].push_back({p.x, p.y});
        return;
    }
    points->CreatePoint(p, lineObj.get(), true, false);
}

template <class G>
void LineCreatorBody<G>::CreateLineSegment(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    trace("## Creating Auto Segment");
    Init(Kind::Segment, 2);
    setPoint(0, startPoint);
    setPoint(1, endPoint);
    mark(startPoint);
    mark(endPoint);
    SetEquation();
    trace("## Creating Auto Segment Done");
}

template <class G>
void LineCreatorBody<G>::CreateRay(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    trace("## Creating Auto Ray");
    Init(Kind::Ray, 3);
    setPoint(0, startPoint);
    setPoint(1, endPoint);
    setPoint(2, GetFarEnd(startPoint, endPoint));
    mark(startPoint);
    mark(endPoint);
    SetEquation();
    trace("## Creating Auto Ray Done");
}

template <class G>
void LineCreatorBody<G>::CreateLine(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                    engine::GameObject* parent) {
    if (parent) {
        // Redraws the current step under another object; no new step and no record.
        if (!lineObj || !Ray0) {
            engine::log::warning(describe() + ": CreateLine with a parent needs a current line step");
            return;
        }
        lineObj->setParent(parent, true);
        Ray0->setPositions(
            {GetFarEnd(endPoint, startPoint), startPoint, endPoint, GetFarEnd(startPoint, endPoint)});
        return;
    }
    trace("## Creating Auto Line");
    Init(Kind::Line, 4);
    setPoint(0, GetFarEnd(endPoint, startPoint));
    setPoint(1, startPoint);
    setPoint(2, endPoint);
    setPoint(3, GetFarEnd(startPoint, endPoint));
    // Unlike the segment and the ray, the line is recorded before its markers are made, so
    // CalculatePoints runs before the two points join points[0].
    SetEquation();
    mark(startPoint);
    mark(endPoint);
    trace("## Creating Auto Line Done");
}

template <class G>
void LineCreatorBody<G>::CreateAngleBisector(std::vector<engine::Vector3> p) {
    trace("## Creating Auto Angle Bisector");
    Init(Kind::AngleBisector, 4);
    AngleBisector(p);
}

template <class G>
void LineCreatorBody<G>::AngleBisector(std::vector<engine::Vector3>& p) {
    if (p.size() != 3) {
        engine::log::warning("Multiple angles Detected");
        return;
    }
    const engine::Vector3 v = p[1];
    // Both arms are set to length 5 from the vertex, so the midpoint of their ends lies on the
    // bisector: vertex (0,0) with (3,0) and (0,2) gives (5,0), (0,5) and m at (2.5,2.5).
    p[0] = v + 5.f * (p[0] - v).normalized();
    p[2] = v + 5.f * (p[2] - v).normalized();
    engine::Vector3 m = (p[0] + p[2]) / 2.f;
    // In a straight angle the midpoint falls on the vertex and gives no direction; m is then
    // placed 5 units away at right angles to the first arm.
    if ((m - v).sqrMagnitude() < 1e-10f) {
        engine::log::warning("Mid Point and Calculated Point overlap");
        m = v + 5.f * engine::Vector3::cross(p[0] - v, engine::Vector3::forward()).normalized();
    }
    setPoint(0, GetFarEnd(m, v));
    setPoint(1, v);
    setPoint(2, m);
    setPoint(3, GetFarEnd(v, m));
    // Grade 9 records before it marks, the other grades after, so CalculatePoints meets a
    // different points[0].
    if constexpr (Policy::nine) {
        SetEquation();
        mark(v);
        mark(m);
        trace("## Creating Auto Angle Bisector Done");
    } else {
        mark(v);
        mark(m);
        SetEquation();
    }
}

// Began fixes the start, later phases move the end, and Ended marks the end, records the line and
// disarms, so each figure needs a new arming.
template <class G>
void LineCreatorBody<G>::dragLine(engine::TouchPhase phase, const engine::Vector3& w, Kind kind) {
    Manager* manager = Manager::Instance();
    engine::Vector3& start = arrayP[0];
    engine::Vector3& end = arrayP[2];
    if (phase == engine::TouchPhase::Began) {
        start = w;
        // The answer is ignored here and at the end of the drag, so a failed check does not stop
        // the line; a bisector tap that fails the same check is dropped.
        manager->CheckInputPos(start, false);
        mark(start);
        const int count = Ray0 ? Ray0->positionCount() : 0;
        for (int i = 0; i < count; ++i) setPoint(i, start);
        return;
    }
    end = w;
    if (phase == engine::TouchPhase::Ended) {
        manager->CheckInputPos(end, false);
        mark(end);
    }
    setPoint(1, end);
    // Far ends go after start and end, which stay in positions 0 and 1 for SetEquation; a full
    // line therefore doubles back over itself to reach the second far end.
    if (kind == Kind::Ray || kind == Kind::Line) setPoint(2, GetFarEnd(start, end));
    if (kind == Kind::Line) setPoint(3, GetFarEnd(end, start));
    if (phase != engine::TouchPhase::Ended) return;
    const char* done = kind == Kind::Segment ? "## Creating Segment Done"
                       : kind == Kind::Ray   ? "## Creating Ray Done"
                                             : "## Creating Line Done";
    trace(done);
    SetEquation();
    DestroyThis();
}

template <class G>
void LineCreatorBody<G>::bisectorTap(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Ended) {
        // Each lifted finger fills only the first empty slot. A tap that fails the check is set
        // back to zero, so the next one tries the same slot.
        for (auto& slot : arrayP) {
            if (slot.sqrMagnitude() >= 1e-10f) continue;
            slot = touchOnPlane(*cam, touch, Policy::planeZ);
            if (!Manager::Instance()->CheckInputPos(slot, false)) slot = {};
            break;
        }
    }
    for (const auto& slot : arrayP)
        if (slot.sqrMagnitude() < 1e-10f) return;
    engine::log::info(" Angle Bisector Called");
    std::vector<engine::Vector3> p(arrayP.begin(), arrayP.end());
    AngleBisector(p);
    for (size_t i = 0; i < arrayP.size(); ++i) arrayP[i] = p[i];
    createAngleBisector_ = false;
}

template <class G>
void LineCreatorBody<G>::lateUpdate() {
    if (!anyArmed()) return;
    const auto& touches = engine::input().touches();
    if (touches.empty() || Manager::isOnUIElement || !cam) return;
    if (!lineObj) {
        DestroyThis();
        return;
    }
    const engine::Touch& touch = touches[0];
    // The bisector goes before the drawingPhase test because bisectorTap tests the phase itself
    // and takes a tap only when the finger is lifted.
    if (createAngleBisector_) {
        bisectorTap(touch);
        return;
    }
    if (!drawingPhase(touch.phase)) return;
    const engine::Vector3 w = touchOnPlane(*cam, touch, Policy::planeZ);
    if (createLineSegment_)
        dragLine(touch.phase, w, Kind::Segment);
    else if (createRay_)
        dragLine(touch.phase, w, Kind::Ray);
    else if (createLine_)
        dragLine(touch.phase, w, Kind::Line);
}

}  // namespace construction
