/*
 * Declares small behaviours that can be registered by name, each listing in its static `declare`
 * the fields and operations it exposes. Those with work to do start it from an engine callback or
 * a declared operation, and the rest hold plain values or nothing at all. Members left out of
 * `declare` are working state that the component fills in for itself.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

// Components that scenes name but that change nothing a student sees: diagnostics, data markers
// and empty ones.

namespace Class6 {

// Two-finger pinch summed into `valuescale`, which nothing reads.
class Scale : public engine::Behaviour {
  public:
    // Factor on the change in finger distance; at the default 0 a pinch leaves `valuescale` as it
    // is.
    float speed = 0.f;
    float valuescale = 1.f;
    void update() override;
    static void declare(engine::TypeBuilder<Scale>& t) {
        t.field("speed", &Scale::speed).field("valuescale", &Scale::valuescale);
    }
};

// Carries one number and has no callbacks, so the value changes only when other code or scene data
// sets it.
class container : public engine::Behaviour {
  public:
    int answerSeq = 0;
    static void declare(engine::TypeBuilder<container>& t) { t.field("answerSeq", &container::answerSeq); }
};

}  // namespace Class6

namespace Class7 {

// Counts down once a second from `start`, in a coroutine that runs beside the normal updates.
class Timedec : public engine::Behaviour {
  public:
    // Lowered in place by `countDown`, so the starting value is not kept anywhere.
    int Timego = 50;
    void start() override { startStep(countDown()); }
    engine::Step countDown();
    static void declare(engine::TypeBuilder<Timedec>& t) { t.field("Timego", &Timedec::Timego); }
};

// Despite its name it destroys nothing: entering the trigger only writes a log line.
class explode : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider&) override;
    static void declare(engine::TypeBuilder<explode>&) {}
};

class RayDetection : public engine::Behaviour {
  public:
    // Length and direction both default to zero, so the ray points nowhere until the two are set.
    float length = 0.f;
    engine::Vector3 Dir;
    void update() override;
    static void declare(engine::TypeBuilder<RayDetection>& t) {
        t.field("length", &RayDetection::length).field("Dir", &RayDetection::Dir);
    }
};

// Holds a number for others to read or set and has no behaviour of its own.
class snap : public engine::Behaviour {
  public:
    int val = 0;
    static void declare(engine::TypeBuilder<snap>& t) { t.field("val", &snap::val); }
};

// Empty, and separate from the class of the same name in Class9; the namespace is what tells them
// apart.
class NewBehaviourScript : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<NewBehaviourScript>&) {}
};

}  // namespace Class7

namespace Class8 {

class Projectile : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> rb;
    // Replaces whatever `rb` held before with the object's own rigidbody, so a value set earlier
    // does not last.
    void awake() override { rb = gameObject().getComponent<engine::Rigidbody>(); }
    static void declare(engine::TypeBuilder<Projectile>& t) { t.field("rb", &Projectile::rb); }
};

}  // namespace Class8

namespace Class9 {

// Moves nothing: it casts a ray from the main camera through the cursor object and logs the name
// of what it hits.
class MoveUi : public engine::Behaviour {
  public:
    void start() override;
    void update() override;
    static void declare(engine::TypeBuilder<MoveUi>&) {}

  private:
    // Found by name in `start` rather than declared, and tested at every update because the lookup
    // can fail.
    engine::Ref<engine::GameObject> cursor_;
};

// Does two unrelated jobs: `PrimeFunc` tests `x` when invoked, and a press of mouse button 0 sorts
// the list.
class Prime : public engine::Behaviour {
  public:
    int x = 0;
    // Sorted ascending in place, so the original order is lost at the first press.
    std::vector<int> _sortinglist;
    void PrimeFunc();
    void update() override;
    static void declare(engine::TypeBuilder<Prime>& t) {
        t.field("x", &Prime::x)
            .field("_sortinglist", &Prime::_sortinglist)
            .op("PrimeFunc", &Prime::PrimeFunc);
    }
};

class NewBehaviourScript : public engine::Behaviour {
  public:
    // Only exposed as a field; `start` counts the digits of a fixed text of its own instead.
    std::string demo = "hello1";
    void start() override;
    static void declare(engine::TypeBuilder<NewBehaviourScript>& t) {
        t.field("demo", &NewBehaviourScript::demo);
    }
};

// Does nothing but offer itself as the shared `instance`, which it can fill only once its `awake`
// has run.
class SnapCheck : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<SnapCheck, engine::InstancePolicy::FirstLive> instance;
    void awake() override { instance.offer(this); }
    static void declare(engine::TypeBuilder<SnapCheck>&) {}
};

// Three exposed numbers without a callback, so this class moves no lamp itself.
class LampMotion : public engine::Behaviour {
  public:
    float minZ = 0.f;
    // The declared key has the same spelling, so data that uses the key depends on it.
    float mzxZ = 0.f;
    float time = 0.f;
    static void declare(engine::TypeBuilder<LampMotion>& t) {
        t.field("minZ", &LampMotion::minZ).field("mzxZ", &LampMotion::mzxZ).field("time", &LampMotion::time);
    }
};

// Empty, like the three classes after it: each gives its registered name a type to create.
class MainScript : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<MainScript>&) {}
};
class Target : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<Target>&) {}
};
class RandomRotation : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<RandomRotation>&) {}
};
class FitToScreen : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<FitToScreen>&) {}
};

}  // namespace Class9

// Casts a ray through the mouse position at every update but logs the object only in the frame of
// a press.
class hitDetection : public engine::Behaviour {
  public:
    void update() override;
    static void declare(engine::TypeBuilder<hitDetection>&) {}
};

// Scans its text into its own numbers and signs; nothing reads them.
class testexp : public engine::Behaviour {
  public:
    // The only declared member: `start` rebuilds both lists from it, so a change made after that
    // is not scanned.
    std::string st = "1+2+4";
    std::vector<int> numbers;
    std::vector<char> signs;
    void start() override;
    static void declare(engine::TypeBuilder<testexp>& t) { t.field("st", &testexp::st); }
};

class openurllink : public engine::Behaviour {
  public:
    // Ignores its text, so invoking the operation by name has no effect.
    void openalink(std::string) {}
    static void declare(engine::TypeBuilder<openurllink>& t) { t.op("openalink", &openurllink::openalink); }
};

// Has no callbacks, so it never removes its object.
class selfdestroy : public engine::Behaviour {
  public:
    static void declare(engine::TypeBuilder<selfdestroy>&) {}
};
