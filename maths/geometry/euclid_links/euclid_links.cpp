/*
 * Lets the player drag link handles onto targets, judges the finished set, and pages through learn
 * topics. A handle goes through onMouseDown, onMouseDrag and onMouseUp, ending either snapped to a
 * target's anchor or back at startPos, while update draws the line between startPos and the
 * handle. A linked target's box collider stays off until unlink restores it, which keeps the
 * target to one handle. The manager reads only connectedLink and CorrectLink from the handles, and
 * the learn pages work independently of both.
 */
#include "maths/geometry/euclid_links/euclid_links.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace Class9 {

namespace {

// How far the release ray looks for a target.
constexpr float kReach = 50.f;

void setColliderEnabled(engine::GameObject& object, bool on) {
    if (auto* c = object.getComponent<engine::Collider>()) c->setEnabled(on);
}

}  // namespace

// ---- c_Linkscript ----

void c_Linkscript::start() {
    // The starting position is taken from the scene and serves as the handle's home: the line
    // begins there and a missed drop returns there.
    startPos = transform().position();
    // Until the first drag the handle faces where the scene turned it.
    dir = startPos + transform().forward() * 5.f;
    line = gameObject().getComponent<engine::LineRenderer>();
    if (!line) {
        engine::log::error(describe() + ": the handle has no line renderer");
        return;
    }
    // The line needs two points because update writes indices 0 and 1.
    line->setPositionCount(2);
}

void c_Linkscript::update() {
    if (!line) return;
    const engine::Vector3 at = transform().position();
    // At home the line would have no length, so it is hidden. A missed drop restores exactly this
    // position, which hides it again.
    if (at == startPos) {
        line->setEnabled(false);
        return;
    }
    line->setPosition(0, startPos);
    line->setPosition(1, at);
    line->setEnabled(true);
}

void c_Linkscript::unlink() {
    connectedLink.reset();
    // The target's box was turned off when the link was made. Without turning it back on, the
    // release ray could not find that target again.
    if (connectedObj) {
        if (auto* box = connectedObj->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    }
    connectedObj.reset();
}

void c_Linkscript::onMouseDown() {
    // Picking up a linked handle frees its target at once, so dropping it elsewhere or nowhere
    // leaves no old link behind.
    if (linked() || connectedObj) unlink();
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = 0.f;
    drag_.rule.depthFromObject = true;
    if (!drag_.begin(gameObject(), world().input().mousePosition())) return;
    screenPoint = engine::Camera::main()->worldToScreenPoint(transform().position());
    offSet = drag_.offset();
}

void c_Linkscript::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(world().input().mousePosition());
    const engine::Vector3 at = transform().position();
    // The look point lies 5 units beyond the handle, straight away from its start. From (0,0,0) to
    // (3,4,0) the unit direction is (0.6,0.8,0), which gives (6,8,0).
    dir = at + (at - startPos).normalized() * 5.f;
    transform().lookAt(dir);
}

void c_Linkscript::onMouseUp() {
    if (drag_.dragging()) drag_.end();
    // The handle sits under the pointer, so its own collider must be off or the ray could hit it
    // before the target.
    setColliderEnabled(gameObject(), false);
    engine::GameObject* target = nullptr;
    if (engine::Camera* camera = engine::Camera::main()) {
        // Moved transforms are passed to physics before the ray is cast, so the ray meets the
        // colliders where the objects now are.
        engine::Physics::of(world()).syncTransforms();
        const engine::Vector2 p = world().input().mousePosition();
        const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)), kReach);
        if (hit && hit->gameObject && hit->gameObject->compareTag("Player")) target = hit->gameObject;
    }
    // The first child is the anchor, so a target without children is refused before child(0) is
    // read and the drop counts as a miss.
    if (target && target->childCount() == 0) {
        engine::log::error(describe() + ": target " + target->describe() + " has no anchor (first child)");
        target = nullptr;
    }
    if (target) {
        // The link stores the anchor, not the target itself, while connectedObj keeps the target
        // so that unlink can find its box.
        connectedLink = target->child(0);
        transform().setPosition(connectedLink->transform().position());
        if (auto* box = target->getComponent<engine::BoxCollider>()) box->setEnabled(false);
        connectedObj = *target;
    } else {
        transform().setPosition(startPos);
    }
    // Snapping or returning moves the handle, so it is turned again towards the look point kept
    // from the drag.
    transform().lookAt(dir, transform().right());
    // Every path through the release must reach this line, or the handle could no longer be picked
    // up.
    setColliderEnabled(gameObject(), true);
}

void c_Linkscript::declare(engine::TypeBuilder<c_Linkscript>& t) {
    t.field("startPos", &c_Linkscript::startPos)
        .field("CorrectLink", &c_Linkscript::CorrectLink)
        .field("connectedLink", &c_Linkscript::connectedLink)
        .field("line", &c_Linkscript::line)
        .field("offSet", &c_Linkscript::offSet)
        .field("screenPoint", &c_Linkscript::screenPoint)
        .field("dir", &c_Linkscript::dir)
        .field("connectedObj", &c_Linkscript::connectedObj);
}

// ---- c_M95_Manager ----

void c_M95_Manager::start() {
    round_.owner = describe();
    if (engine::fieldSet(*this, gameOverPanel, "gameOverPanel")) gameOverPanel->setActive(false);
}

// Nothing is judged until every handle is linked: an unlinked one ends the call silently, an empty
// entry with an error.
void c_M95_Manager::f_Submit() {
    bool won = true;
    for (size_t i = 0; i < links.size(); ++i) {
        const c_Linkscript* link = links[i].get();
        if (!link) {
            engine::log::error(describe() + ": field links has no handle at " + std::to_string(i));
            return;
        }
        if (!link->linked()) return;
        // CorrectLink has to name the target's anchor, since that is what connectedLink holds. A
        // wrong link does not end the loop, because the later handles must still be checked for
        // being linked.
        if (!engine::fieldSet(*link, link->CorrectLink, "CorrectLink") ||
            link->connectedLink != link->CorrectLink)
            won = false;
    }
    engine::log::info(won ? "WIN" : "LOSE");
    if (engine::fieldSet(*this, gameOverPanel, "gameOverPanel")) {
        if (auto* label = gameOverPanel->getComponentInChildren<engine::Text>(true))
            label->setText(won ? "YOU WIN" : "YOU LOSE");
        else
            engine::log::error(describe() + ": field gameOverPanel has no text");
    }
    round_.judge(won);
    if (gameOverPanel) gameOverPanel->setActive(true);
}

void c_M95_Manager::f_Replay() {
    engine::SceneManager& scenes = world().scenes();
    // A scene without a build index is refused here with an error instead of being passed on to
    // reload.
    if (scenes.activeSceneIndex() < 0) {
        engine::log::error(describe() + ": f_Replay: the active scene \"" + scenes.activeSceneName() +
                           "\" has no build index");
        return;
    }
    round_.reload();
}

void c_M95_Manager::declare(engine::TypeBuilder<c_M95_Manager>& t) {
    t.field("links", &c_M95_Manager::links)
        .field("gameOverPanel", &c_M95_Manager::gameOverPanel)
        .op("f_Submit", &c_M95_Manager::f_Submit)
        .op("f_Replay", &c_M95_Manager::f_Replay);
}

// ---- c_M95_Learn ----

void LearnData::declare(engine::RecordBuilder<LearnData>& r) {
    r.field("topicName", &LearnData::topicName).field("sprite", &LearnData::sprite);
}

void c_M95_Learn::start() {
    if (!engine::fieldSet(*this, showPanel, "showPanel")) return;
    if (showPanel->childCount() < 2) {
        engine::log::error(describe() + ": field showPanel needs a text (child 0) and an image (child 1)");
        return;
    }
    // Either part may be missing: the error is logged, and show fills whichever one was found.
    text = showPanel->child(0).getComponent<engine::Text>();
    image = showPanel->child(1).getComponent<engine::Image>();
    if (!text) engine::log::error(describe() + ": showPanel's child 0 has no text");
    if (!image) engine::log::error(describe() + ": showPanel's child 1 has no image");
    show();
}

void c_M95_Learn::show() {
    // The field count is registered, so its starting value can come from outside this code and is
    // checked before use.
    if (count < 0 || static_cast<size_t>(count) >= learnData.size()) {
        engine::log::error(describe() + ": field learnData has no page " + std::to_string(count));
        return;
    }
    const LearnData& page = learnData[static_cast<size_t>(count)];
    if (text) text->setText(page.topicName);
    if (image) image->sprite = page.sprite;
}

void c_M95_Learn::Next() {
    // The size is cast before the subtraction, so an empty list gives -1 and the step is refused.
    // Unsigned arithmetic would wrap to a huge value.
    if (count < static_cast<int>(learnData.size()) - 1) {
        ++count;
        show();
    }
}

void c_M95_Learn::Back() {
    if (count > 0) {
        --count;
        show();
    }
}

// The text and image are not registered because start looks them up under showPanel.
void c_M95_Learn::declare(engine::TypeBuilder<c_M95_Learn>& t) {
    t.field("showPanel", &c_M95_Learn::showPanel)
        .field("learnData", &c_M95_Learn::learnData)
        .field("count", &c_M95_Learn::count)
        .op("Next", &c_M95_Learn::Next)
        .op("Back", &c_M95_Learn::Back);
}

}  // namespace Class9
