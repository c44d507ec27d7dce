/*
 * Keeps one grade's construction history together with the points a touch can snap to. AddSteps
 * appends each step after discarding an unfinished predecessor; CalculatePoints crosses a line or
 * circle with the steps before it and stores the crossings in points[0], where CheckInputPos looks
 * for the nearest one. UndoSteps computes the same crossings again to take them out. A step's kind
 * is read from its object name, so renaming a step changes how it is treated. The point lists are
 * static, hence shared by all code of the grade, and awake empties them for a new manager.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "construction/workbench/crossings.h"
#include "construction/workbench/step_kind.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace construction {

// The workbench manager of one grade: the step list, the snap and selected-point lists, snapping,
// crossings, undo and clearing. `G` names the grade's types and its policy.
template <class G>
class ToolsManagerBody : public G::template Singleton<typename G::Manager> {
  public:
    using Policy = typename G::Policy;
    using Names = typename Policy::Names;
    using Base = typename G::template Singleton<typename G::Manager>;

    // [0] snap list, [1] selected points, [2] never filled.
    static inline std::array<std::vector<engine::Vector2>, 3> points{};
    // Written by the UI guard; the tools ignore touches while it is true.
    static inline bool isOnUIElement = true;

    // Snap distance in world units; awake replaces a value outside the open range 0 to 14 with the
    // policy's default.
    float pointRadius = Policy::defaultPointRadius;
    // The given figure at the head of the step list, which undo leaves alone.
    int questionObjectCount = 0;

    ToolsManagerBody() { registerClassState(); }

    typename G::PointCreator* _CreatorPoint() const { return creatorPoint_.get(); }
    typename G::LineCreator* _CreatorLine() const { return creatorLine_.get(); }
    typename G::CircleCreator* _CreatorCircle() const { return creatorCircle_.get(); }
    typename G::PinchZoom* _PanAndZoom() const { return panAndZoom_.get(); }

    const std::vector<engine::Ref<engine::GameObject>>& steps() const { return totalSteps; }

    void awake() override;

    void AddSteps(engine::GameObject* step);
    bool CheckInputPos(engine::Vector3& touchPosition, bool needValue) const;
    bool CheckIfAlreadyThere(engine::Vector2 touchPos) const;
    void UndoSteps() { UndoSteps(false); }
    void UndoSteps(bool destroyItem);
    void ClearAll();
    bool CheckAnyObjectIsActive() const;
    void CalculatePoints(engine::GameObject* tempObj, bool add);

    // Empty when the name is not exactly one of the grade's step names.
    static std::optional<Kind> kindOf(const engine::GameObject& step) { return Names::kind(step.name); }
    // Takes out the first entry exactly equal to p, if any.
    static void removeFrom(std::vector<engine::Vector2>& list, engine::Vector2 p);

  protected:
    // Oldest first. Undo works from the back, and CalculatePoints takes everything before a step
    // as its partners, so the order must be kept.
    std::vector<engine::Ref<engine::GameObject>> totalSteps;

  private:
    static void registerClassState();
    void disarm(Family family);
    bool finished(const engine::GameObject& step, Family family) const;
    void dropStep(const engine::Ref<engine::GameObject>& step);

    // Looked up by awake on the manager's own object; disarm and CheckAnyObjectIsActive test each
    // one, so a missing tool is simply passed over.
    engine::Ref<typename G::PointCreator> creatorPoint_;
    engine::Ref<typename G::LineCreator> creatorLine_;
    engine::Ref<typename G::CircleCreator> creatorCircle_;
    engine::Ref<typename G::PinchZoom> panAndZoom_;
};

template <class G>
void ToolsManagerBody<G>::registerClassState() {
    // The local static runs its initialiser once, so further managers of the same grade add no
    // second reset. Each grade instantiates the template separately and therefore registers its
    // own.
    static const bool registered = [] {
        engine::registerStaticReset([] {
            for (auto& list : points) list.clear();
            isOnUIElement = true;
        });
        return true;
    }();
    (void)registered;
}

template <class G>
void ToolsManagerBody<G>::awake() {
    Base::awake();
    engine::GameObject& self = this->gameObject();
    creatorPoint_ = self.getComponent<typename G::PointCreator>();
    creatorLine_ = self.getComponent<typename G::LineCreator>();
    creatorCircle_ = self.getComponent<typename G::CircleCreator>();
    panAndZoom_ = self.getComponent<typename G::PinchZoom>();
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too. The upper bound equals the search limit in CheckInputPos, beyond which a larger radius
    // would have no effect.
    if (!(pointRadius > 0.f && pointRadius < 14.f)) {
        engine::log::error(this->describe() + ": field 'pointRadius' must lie between 0 and 14, got " +
                           engine::formatGeneral(pointRadius) + "; using " +
                           engine::formatGeneral(Policy::defaultPointRadius));
        pointRadius = Policy::defaultPointRadius;
    }
    // The lists are static and would otherwise still hold the points of an earlier manager.
    points[0] = {};
    points[1] = {};
}

// Erases one entry only, because a point shared by two steps may be listed twice: undoing one step
// must leave the other's entry to snap to.
template <class G>
void ToolsManagerBody<G>::removeFrom(std::vector<engine::Vector2>& list, engine::Vector2 p) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const engine::Vector2& e) { return exactlyEqual(e, p); });
    if (it != list.end()) list.erase(it);
}

template <class G>
void ToolsManagerBody<G>::disarm(Family family) {
    switch (family) {
        case Family::Point:
            if (creatorPoint_) creatorPoint_->DestroyThis();
            break;
        case Family::Line:
            if (creatorLine_) creatorLine_->DestroyThis();
            break;
        case Family::Circle:
            if (creatorCircle_) creatorCircle_->DestroyThis();
            break;
        case Family::None:
            break;
    }
}

// A step is finished once it carries its family's record component; until then its tool may still
// be drawing it.
template <class G>
bool ToolsManagerBody<G>::finished(const engine::GameObject& step, Family family) const {
    switch (family) {
        case Family::Point:
            return step.getComponent<typename G::Point>() != nullptr;
        case Family::Line:
            return step.getComponent<typename G::Line>() != nullptr;
        case Family::Circle:
            return step.getComponent<typename G::Circle>() != nullptr;
        case Family::None:
            break;
    }
    // Family::None has no record to wait for, so such a step counts as finished.
    return true;
}

// Looking the step up first makes a repeated call harmless: a step no longer listed is not
// destroyed again.
template <class G>
void ToolsManagerBody<G>::dropStep(const engine::Ref<engine::GameObject>& step) {
    auto it = std::find(totalSteps.begin(), totalSteps.end(), step);
    if (it == totalSteps.end()) return;
    totalSteps.erase(it);
    if (step) this->world().destroy(*step);
}

// Tidies only the newest entry before appending: a dead reference is popped, and a step without
// its record is removed along with its tool's work. Steps with unknown names are left alone. A
// null argument does the tidying and appends nothing.
template <class G>
void ToolsManagerBody<G>::AddSteps(engine::GameObject* step) {
    if (!totalSteps.empty()) {
        engine::Ref<engine::GameObject> last = totalSteps.back();
        if (!last) {
            totalSteps.pop_back();
        } else if (auto kind = kindOf(*last)) {
            Family family = familyOf(*kind);
            if (family != Family::None && !finished(*last, family)) {
                // The tool lets go before its step is destroyed, so it does not go on working on a
                // dead object.
                disarm(family);
                dropStep(last);
            }
        }
    }
    if (step) totalSteps.emplace_back(step);
}

// Moves the touch onto the nearest snap point and returns whether it did. With needValue the
// nearest point closer than 14 is taken; otherwise it must also lie within pointRadius. Of equally
// near points the earlier entry wins.
template <class G>
bool ToolsManagerBody<G>::CheckInputPos(engine::Vector3& touchPosition, bool needValue) const {
    float best = 14.f;
    bool found = false;
    engine::Vector2 chosen;
    const engine::Vector2 t(touchPosition.x, touchPosition.y);
    for (const engine::Vector2& p : points[0]) {
        engine::Vector2 d = t - p;
        float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < best) {
            best = distance;
            // best shrinks even when the point is refused, so only the nearest can end up chosen.
            // With radius 0.5 and distances 3, 0.4 and 0.45, the first is refused, the second is
            // chosen and the third is no longer nearer.
            if (distance < pointRadius || needValue) {
                chosen = p;
                found = true;
            }
        }
    }
    if (found) {
        touchPosition.x = chosen.x;
        touchPosition.y = chosen.y;
    }
    // Set on a miss as well, so the caller gets a position on the drawing plane either way.
    touchPosition.z = Policy::planeZ;
    return found;
}

// Asks about selected points, not snap points, and compares with a tolerance, whereas removeFrom
// needs exact equality.
template <class G>
bool ToolsManagerBody<G>::CheckIfAlreadyThere(engine::Vector2 touchPos) const {
    if constexpr (!Policy::nine) engine::log::info(touchPos.toString() + " : SubmitPoint");
    return std::any_of(points[1].begin(), points[1].end(),
                       [&](const engine::Vector2& p) { return nearlyEqual(p, touchPos); });
}

template <class G>
void ToolsManagerBody<G>::UndoSteps(bool) {
    // The given figure is protected: with a count of 3, a list of 4 loses one step and a list of 3
    // loses none. A negative count is raised to 0, since as size_t it would become huge and block
    // every undo.
    if (totalSteps.size() <= static_cast<size_t>(std::max(questionObjectCount, 0))) return;
    engine::Ref<engine::GameObject> step = totalSteps.back();
    // Popped before CalculatePoints runs, which then finds the step absent and takes all remaining
    // steps as partners, the same ones that preceded it.
    totalSteps.pop_back();
    if (!step) return;
    engine::GameObject& object = *step;
    auto kind = kindOf(object);
    if (kind) {
        Family family = familyOf(*kind);
        disarm(family);
        // Must come before the family test: a selection also belongs to the point family, but its
        // point is kept in points[1].
        if (*kind == Kind::SelPoint) {
            if (auto* rec = object.getComponent<typename G::Point>())
                removeFrom(points[1], rec->point());
            else
                engine::log::error("Error: Component \"Selection\" Not Found in UnDoing Steps.");
        } else if (family == Family::Point) {
            if (auto* rec = object.getComponent<typename G::Point>())
                removeFrom(points[0], rec->point());
            else
                engine::log::error("Error: Component \"Point\" Not Found in UnDoing Steps.");
        } else if (family == Family::Circle) {
            if (auto* rec = object.getComponent<typename G::Circle>()) {
                // Removal compares exactly, so it relies on the records giving the very same
                // crossings as when they were added.
                CalculatePoints(&object, false);
                removeFrom(points[0], {rec->_Center().x, rec->_Center().y});
                removeFrom(points[0], {rec->_EndPoint().x, rec->_EndPoint().y});
            } else {
                engine::log::error("Error: Component \"Circle\" Not Found in UnDoing Steps.");
            }
        } else if (family == Family::Line) {
            if (auto* rec = object.getComponent<typename G::Line>()) {
                CalculatePoints(&object, false);
                removeFrom(points[0], rec->P()[0]);
                removeFrom(points[0], rec->P()[1]);
            } else {
                engine::log::error("Error: Component \"Line\" Not Fund in UnDoing Steps.");
            }
        }
    }
    object.setActive(false);
    this->world().destroy(object);
}

// Removes the given figure as well, since questionObjectCount is not consulted here.
template <class G>
void ToolsManagerBody<G>::ClearAll() {
    for (auto& step : totalSteps)
        if (step) this->world().destroy(*step);
    totalSteps.clear();
    points[0].clear();
    points[1].clear();
    // An armed tool would otherwise go on drawing into a destroyed step.
    disarm(Family::Point);
    disarm(Family::Line);
    disarm(Family::Circle);
}

template <class G>
bool ToolsManagerBody<G>::CheckAnyObjectIsActive() const {
    bool any = false;
    if (creatorCircle_) any = any || creatorCircle_->anyArmed();
    if (creatorLine_) any = any || creatorLine_->anyArmed();
    if (creatorPoint_) any = any || creatorPoint_->anyArmed();
    return any;
}

// Crosses one step with every line or circle before it, then adds the results to the snap list or
// removes them. A null tempObj stands for the newest step.
template <class G>
void ToolsManagerBody<G>::CalculatePoints(engine::GameObject* tempObj, bool add) {
    std::vector<engine::Vector2> found;
    if (!tempObj) {
        if (totalSteps.empty() || !totalSteps.back()) return;
        tempObj = totalSteps.back().get();
    }
    // Partners are copied because the loop may erase from totalSteps. For a step not in the list,
    // find returns the end, so every listed step becomes a partner; undo depends on this.
    auto at = std::find(totalSteps.begin(), totalSteps.end(), engine::Ref<engine::GameObject>(tempObj));
    std::vector<engine::Ref<engine::GameObject>> partners(totalSteps.begin(), at);
    if (partners.empty()) return;

    auto kind = kindOf(*tempObj);
    if (!kind) {
        // UndoSteps does not call back into CalculatePoints for a name it cannot read, so this
        // cannot recurse further.
        if constexpr (Policy::nine) UndoSteps(false);
        return;
    }
    const Family family = familyOf(*kind);
    if (family == Family::Point || family == Family::None) return;
    const auto* newLine = tempObj->getComponent<typename G::Line>();
    const auto* newCircle = tempObj->getComponent<typename G::Circle>();
    if ((family == Family::Line && !newLine) || (family == Family::Circle && !newCircle)) return;

    for (auto& partner : partners) {
        if (!partner) continue;
        auto partnerKind = kindOf(*partner);
        if (!partnerKind) continue;
        Family pf = familyOf(*partnerKind);
        if (pf == Family::Point || pf == Family::None) continue;
        const auto* line = partner->getComponent<typename G::Line>();
        const auto* circle = partner->getComponent<typename G::Circle>();
        if (pf == Family::Line && !line) {
            engine::log::error("Error: Component \"Line\" Not Found in Calculating Points.");
            totalSteps.erase(std::find(totalSteps.begin(), totalSteps.end(), partner));
            continue;
        }
        if (pf == Family::Circle && !circle) {
            engine::log::error("Error: Component \"Circle\" Not Found in Calculating Points.");
            totalSteps.erase(std::find(totalSteps.begin(), totalSteps.end(), partner));
            continue;
        }
        if (pf == Family::Circle && family == Family::Circle) {
            circleCircle({circle->_Center().x, circle->_Center().y}, circle->_Radius(),
                         {newCircle->_Center().x, newCircle->_Center().y}, newCircle->_Radius(), Policy::nine,
                         found);
        } else if (pf == Family::Line && family == Family::Line) {
            // Only two points per line are passed on, so segments, rays and full lines are treated
            // alike.
            lineLine(line->P()[0], line->P()[1], newLine->P()[0], newLine->P()[1], found);
        } else {
            // In a mixed pair either step may be the line: an earlier circle with a new line gives
            // l = newLine and c = circle.
            const auto* l = pf == Family::Line ? line : newLine;
            const auto* c = pf == Family::Circle ? circle : newCircle;
            lineCircle(l->P()[0], l->P()[1], {c->_Center().x, c->_Center().y}, c->_Radius(), Policy::nine,
                       found);
        }
    }
    if (add) {
        points[0].insert(points[0].end(), found.begin(), found.end());
    } else {
        // One entry goes per crossing found. A third line through the meeting point of two others
        // finds it twice, adds two entries, and takes two out on undo.
        for (const auto& p : found) removeFrom(points[0], p);
    }
}

}  // namespace construction
