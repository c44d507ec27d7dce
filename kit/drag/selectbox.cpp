/*
 * Lets a piece be dragged and, on release, either seats it on a free holder or sends it back to
 * its starting pose. A press gives up the holder in gamo, and a release may claim one again. The
 * issnaped flag lives on the holder, so pieces sharing the same points see which are taken.
 */
#include "kit/drag/selectbox.h"

#include <cstddef>
#include <string>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/store/device.h"
#include "kit/drag/holder.h"
#include "kit/drag_depth/drop_resolvers.h"

namespace Class7 {

engine::Collider* selectbox::childCollider() {
    engine::Collider* c = nullptr;
    if (gameObject().childCount() > 0) c = gameObject().child(0).getComponent<engine::Collider>();
    // Null covers both an object without children and a first child without a collider.
    if (!c && !childWarned_) {
        engine::log::error(describe() + ": the first child has no collider (child collider)");
        childWarned_ = true;
    }
    return c;
}

void selectbox::setChildCollider(bool on) {
    if (engine::Collider* c = childCollider()) c->setEnabled(on);
}

void selectbox::start() {
    initpos = transform().position();
    initrot = transform().rotation();
    col = gameObject().getComponent<engine::Collider>();
}

void selectbox::onMouseDown() {
    rule_.pickUp(*this, screenPoint, offset);
    setChildCollider(false);
    if (gamo) {
        // Freed at the press, so a click without movement finds the same holder free at distance 0
        // and snaps back onto it.
        if (auto* h = gamo->getComponent<holder>()) h->issnaped = false;
        gamo.reset();
    }
}

void selectbox::onMouseDrag() {
    rule_.drag(*this, screenPoint);
}

void selectbox::onMouseUp() {
    engine::Transform& t = transform();
    for (std::size_t i = 0; i < pointcontain1.size(); ++i) {
        engine::GameObject* point = pointcontain1[i].get();
        // This is Class7::holder; a point carrying only Class6::holder counts as having none.
        holder* h = point ? point->getComponent<holder>() : nullptr;
        if (!h) {
            engine::log::error(
                describe() + ": pointcontain1[" + std::to_string(i) + "] is " +
                (point ? point->describe() + ", which has no holder" : std::string("not set")));
            // A bad entry is logged and passed over, so the points after it are still tried.
            continue;
        }
        const engine::Vector3 at = point->transform().position();
        // The edge is excluded: a piece 0.99 away can snap, one exactly 1 away cannot.
        if (kit::withinOwnTarget(t.position(), at, 1.0f, kit::Edge::Excluded) && !h->issnaped) {
            t.setPosition(at);
            t.setRotation(point->transform().rotation());
            engine::vibrate();
            pos1 = at;
            gamo = point;
            h->issnaped = true;
            setChildCollider(true);
        }
    }
    // A snap has just made pos1 equal to the position, so the distance is 0 and the piece stays. A
    // piece let go at x = 4 with pos1 at x = 2 is 2 away and goes home.
    if (engine::Vector3::distance(t.position(), pos1) >= 0.00001f) {
        t.setPosition(initpos);
        t.setRotation(initrot);
        gamo.reset();
    }
}

void selectbox::declare(engine::TypeBuilder<selectbox>& t) {
    t.field("pointcontain1", &selectbox::pointcontain1)
        .field("initpos", &selectbox::initpos)
        .field("initrot", &selectbox::initrot)
        .field("screenPoint", &selectbox::screenPoint)
        .field("offset", &selectbox::offset)
        .field("pos1", &selectbox::pos1)
        .field("gamo", &selectbox::gamo)
        .field("col", &selectbox::col);
}

}  // namespace Class7
