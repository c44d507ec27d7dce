/*
 * Builds small physics scenes in a harness and keeps a written record of the callbacks objects
 * receive. A test creates objects with box, adds a body or a recorder, steps the harness and
 * compares the strings in calls. Recorders attached through record share that one list, so it
 * shows the order of callbacks across objects as well as within one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/harness.h"

// Writes every physics and pointer call it gets as "<object>.<call>:<other>".
class Recorder : public engine::Behaviour {
  public:
    std::vector<std::string>* out = nullptr;
    // A copy from the latest enter or stay; an exit leaves it as it was.
    engine::Collision lastCollision;

    // With no list set the call is dropped. An empty other also drops the colon: "Ball.down", but
    // "Ball.triggerEnter:Wall".
    void note(const std::string& what, const std::string& other = {}) {
        if (out) out->push_back(gameObject().name + "." + what + (other.empty() ? "" : ":" + other));
    }
    void onTriggerEnter(engine::Collider& c) override { note("triggerEnter", c.gameObject().name); }
    void onTriggerStay(engine::Collider& c) override { note("triggerStay", c.gameObject().name); }
    void onTriggerExit(engine::Collider& c) override { note("triggerExit", c.gameObject().name); }
    void onCollisionEnter(engine::Collision& c) override {
        lastCollision = c;
        note("collisionEnter", c.gameObject->name);
    }
    void onCollisionStay(engine::Collision& c) override {
        lastCollision = c;
        note("collisionStay", c.gameObject->name);
    }
    void onCollisionExit(engine::Collision& c) override { note("collisionExit", c.gameObject->name); }
    void onMouseDown() override { note("down"); }
    void onMouseDrag() override { note("drag"); }
    void onMouseUp() override { note("up"); }
    void onMouseUpAsButton() override { note("click"); }
    void onMouseEnter() override { note("enter"); }
    void onMouseOver() override { note("over"); }
    void onMouseExit() override { note("exit"); }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Fixtures that override this call it first, before they create objects.
    void SetUp() override { engine::registerPhysicsComponents(engine::registry()); }

    engine::GameObject& box(const std::string& name, engine::Vector3 pos,
                            engine::Vector3 size = engine::Vector3::one()) {
        engine::GameObject& o = h.world().createObject(name);
        o.transform().setPosition(pos);
        o.addComponent<engine::BoxCollider>()->size = size;
        return o;
    }
    engine::Rigidbody& body(engine::GameObject& o, bool kinematic = false) {
        auto* rb = o.addComponent<engine::Rigidbody>();
        rb->isKinematic = kinematic;
        return *rb;
    }
    Recorder& record(engine::GameObject& o) {
        auto* r = o.addComponent<Recorder>();
        // The recorder points at the fixture's list, so a test can clear calls between frames
        // without attaching it again.
        r->out = &calls;
        return *r;
    }
    size_t count(const std::string& call) const {
        size_t n = 0;
        // The whole string must match: "Ball.triggerEnter" does not count
        // "Ball.triggerEnter:Wall".
        for (auto& c : calls) n += c == call;
        return n;
    }
    engine::Physics& physics() { return engine::Physics::of(h.world()); }

    engine::testing::Harness h;
    std::vector<std::string> calls;
};
