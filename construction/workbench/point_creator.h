/*
 * Makes point markers, by touch or directly from code. Arming a tool creates a hidden marker, adds
 * it as a step and sets one flag; lateUpdate then moves that marker with the first touch, and
 * finishAt attaches the record and stores the position once the tool's condition is met. Ordinary
 * points go to points[0] and selected ones to points[1]. The CreatePoint overload with a position
 * skips the flags and places its marker at once. pointObj links the stages, so it must be set
 * before moveMarker or finishAt runs.
 */
#pragma once

#include <array>

#include "construction/workbench/crossings.h"
#include "construction/workbench/step_kind.h"
#include "construction/workbench/touch_point.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"

namespace construction {

// The point, intersection, selection and midpoint tools, and markers made for other tools.
template <class G>
class PointCreatorBody : public engine::Behaviour {
  public:
    using Policy = typename G::Policy;
    using Names = typename Policy::Names;
    using Manager = typename G::Manager;

    // The latest marker from either way of making one; lateUpdate moves and finishes this one.
    engine::Ref<engine::GameObject> pointObj;
    engine::Ref<engine::GameObject> pointTemplate1;
    engine::Ref<engine::GameObject> pointTemplate2;
    engine::Ref<engine::GameObject> selPointTemplate;
    engine::Ref<engine::Camera> cam;
    // Slot 1 holds the current touch position for the point, intersection and selection tools; the
    // midpoint tool uses both slots for its two ends, zero meaning empty.
    std::array<engine::Vector3, 2> arrayP{};

    bool createPoint() const { return createPoint_; }
    bool createIntersectionPoint() const { return createIntersectionPoint_; }
    bool createMidPoint() const { return createMidPoint_; }
    bool createSelPoint() const { return createSelPoint_; }
    bool anyArmed() const {
        return createPoint_ || createIntersectionPoint_ || createMidPoint_ || createSelPoint_;
    }

    void awake() override { cam = engine::Camera::main(); }
    void lateUpdate() override;

    void CreatePoint() { arm(Kind::Point); }
    void CreateIntersectionPoint() { arm(Kind::Intersection); }
    void CreateSelPoint() { arm(Kind::SelPoint); }
    void CreateMidPoint() { arm(Kind::MidPoint); }
    engine::GameObject* CreatePoint(engine::Vector3 p, engine::GameObject* parent, bool addPointToList,
                                    bool second);
    void DestroyThis() {
        createPoint_ = createIntersectionPoint_ = createMidPoint_ = createSelPoint_ = false;
    }

    static void declare(engine::TypeBuilder<typename G::PointCreator>& t) {
        using Self = PointCreatorBody;
        t.field("pointTemplate1", &Self::pointTemplate1)
            .field("pointTemplate2", &Self::pointTemplate2)
            .field("selPointTemplate", &Self::selPointTemplate)
            .op("CreatePoint", static_cast<void (Self::*)()>(&Self::CreatePoint))
            .op("CreateIntersectionPoint", &Self::CreateIntersectionPoint)
            .op("CreateSelPoint", &Self::CreateSelPoint)
            .op("CreateMidPoint", &Self::CreateMidPoint)
            .op("DestroyThis", &Self::DestroyThis);
    }

  private:
    void arm(Kind kind);
    void finishAt(const engine::Vector3& at, bool selected);
    void moveMarker(const engine::Vector3& at);
    static bool empty(const engine::Vector3& v) { return v.sqrMagnitude() < 1e-10f; }

    bool createPoint_ = false;
    bool createIntersectionPoint_ = false;
    bool createMidPoint_ = false;
    bool createSelPoint_ = false;
};

template <class G>
void PointCreatorBody<G>::arm(Kind kind) {
    Manager* manager = Manager::Instance();
    if (auto* compass = manager->_CreatorCircle()) compass->DestroyThis();
    // The other tools leave their last position in slot 1; if it stayed, the first tap of a
    // midpoint would find both ends filled and finish at once.
    if (kind == Kind::MidPoint) arrayP = {};
    const engine::Vector3 at(0.f, 0.f, kind == Kind::MidPoint ? Policy::midpointStartZ : 1.f);
    const bool sel = kind == Kind::SelPoint;
    engine::GameObject& marker = makeMarker(*this, sel ? selPointTemplate : pointTemplate1,
                                            sel ? "selPointTemplate" : "pointTemplate1", at, &gameObject());
    marker.name = Names::name(kind);
    // Unseen until a touch puts it on the board: waiting at its start it would stand mid-board.
    showMarker(marker, false);
    pointObj = marker;
    manager->AddSteps(&marker);
    createPoint_ = kind == Kind::Point;
    createIntersectionPoint_ = kind == Kind::Intersection;
    createSelPoint_ = kind == Kind::SelPoint;
    createMidPoint_ = kind == Kind::MidPoint;
}

// With second set, the marker becomes a step with its own record and sits under this object,
// whatever parent says; otherwise it is a child of parent without a record. addPointToList works
// apart from that choice.
template <class G>
engine::GameObject* PointCreatorBody<G>::CreatePoint(engine::Vector3 p, engine::GameObject* parent,
                                                     bool addPointToList, bool second) {
    if (!parent) parent = &gameObject();
    const engine::Vector3 at(p.x, p.y, Policy::planeZ);
    engine::GameObject* marker;
    if (second) {
        marker = &makeMarker(*this, pointTemplate2, "pointTemplate2", at, &gameObject());
        // Name and record are in place before the manager takes the marker as a step.
        marker->name = Names::name(Kind::Point);
        marker->addComponent<typename G::Point>()->SetPoint({p.x, p.y});
        Manager::Instance()->AddSteps(marker);
    } else {
        marker = &makeMarker(*this, pointTemplate1, "pointTemplate1", at, parent);
    }
    marker->name = Names::name(Kind::Point);
    pointObj = marker;
    if (addPointToList) Manager::points[0].push_back({p.x, p.y});
    return marker;
}

template <class G>
void PointCreatorBody<G>::moveMarker(const engine::Vector3& at) {
    pointObj->transform().setPosition(at);
    showMarker(*pointObj, true);
}

// Leaves the tool's flag set, so callers must clear it; otherwise a later touch could finish the
// same marker again.
template <class G>
void PointCreatorBody<G>::finishAt(const engine::Vector3& at, bool selected) {
    moveMarker(at);
    pointObj->addComponent<typename G::Point>()->SetPoint({at.x, at.y});
    Manager::points[selected ? 1 : 0].push_back({at.x, at.y});
}

template <class G>
void PointCreatorBody<G>::lateUpdate() {
    if (!anyArmed()) return;
    const auto& touches = engine::input().touches();
    if (touches.empty() || Manager::isOnUIElement || !cam) return;
    // Without its marker a tool has nothing to place, so it is disarmed.
    if (!pointObj) {
        DestroyThis();
        return;
    }
    Manager* manager = Manager::Instance();
    const engine::Touch& touch = touches[0];
    const engine::TouchPhase phase = touch.phase;
    const bool ended = phase == engine::TouchPhase::Ended;
    const bool preview = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    const engine::Vector3 w = touchOnPlane(*cam, touch, Policy::planeZ);

    // A free point follows the finger and is fixed on lifting, without a check of the position.
    if (createPoint_ && (preview || ended)) {
        arrayP[1] = w;
        moveMarker(w);
        if (ended) {
            finishAt(w, false);
            createPoint_ = false;
        }
    }
    if (createIntersectionPoint_ && (preview || ended)) {
        arrayP[1] = w;
        // A touch that fails the check neither moves nor fixes the marker, and the tool stays
        // armed for another try.
        if (manager->CheckInputPos(arrayP[1], false)) {
            if (ended) {
                finishAt(arrayP[1], false);
                createIntersectionPoint_ = false;
            } else {
                moveMarker(arrayP[1]);
            }
        }
    }
    if (createSelPoint_ && (preview || ended)) {
        arrayP[1] = w;
        if (preview) {
            // Grade 9 moves the marker only to positions that pass the same two tests as lifting
            // the finger; the other grades let it follow the finger.
            if constexpr (Policy::nine) {
                if (manager->CheckInputPos(arrayP[1], false) &&
                    !manager->CheckIfAlreadyThere({arrayP[1].x, arrayP[1].y}))
                    moveMarker(arrayP[1]);
            } else {
                moveMarker(arrayP[1]);
            }
        } else if (manager->CheckInputPos(arrayP[1], false) &&
                   !manager->CheckIfAlreadyThere({arrayP[1].x, arrayP[1].y})) {
            finishAt(arrayP[1], true);
            createSelPoint_ = false;
        }
    }
    if (createMidPoint_) {
        if (ended) {
            // Each lifted finger fills one end, first slot 0, then slot 1. A tap that fails the
            // check clears its slot, and so does a second one within 0.00001 of the first, since
            // equal ends span no segment; the tool then waits for another tap.
            if (empty(arrayP[0])) {
                arrayP[0] = w;
                if (!manager->CheckInputPos(arrayP[0], false)) arrayP[0] = {};
            } else {
                arrayP[1] = w;
                if (!manager->CheckInputPos(arrayP[1], false)) arrayP[1] = {};
                if ((arrayP[1] - arrayP[0]).sqrMagnitude() < 1e-10f) arrayP[1] = {};
            }
        }
        if (!empty(arrayP[0]) && !empty(arrayP[1])) {
            for (auto& v : arrayP) v.z = Policy::planeZ;
            const engine::Vector3 m = (arrayP[0] + arrayP[1]) / 2.f;
            // Only x and y of the average are used: ends (2,0) and (4,6) put the marker at (3,3)
            // with z = -1.
            finishAt({m.x, m.y, -1.f}, false);
            createMidPoint_ = false;
        }
    }
}

}  // namespace construction
