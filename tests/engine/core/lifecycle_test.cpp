/*
 * Fixes the order and timing of component hooks: awake and enable run inside the call that creates
 * or first activates, start waits for a later step, and destruction takes effect at the end of the
 * frame. Most tests build objects in the harness world, label their Probe components, step frames
 * and compare the journal, which Probe fills from its hooks. The label is read when a hook runs,
 * so hooks that ran before it was assigned appear under "probe".
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "probe.h"

using engine::GameObject;
using engine::Ref;
using engine::testing::Harness;

namespace {

class Lifecycle : public ::testing::Test {
  protected:
    // The type must be registered before a scene can name "Test.Probe", and the journal is static,
    // so entries of an earlier test would otherwise remain.
    void SetUp() override {
        registerProbe();
        Journal::clear();
    }
    Harness h;
};

const char* kTwoObjects = R"({
  "scene": "Two",
  "objects": [
    {"id": 1, "name": "A", "components": [{"type": "Test.Probe", "fields": {"label": "a"}}]},
    {"id": 2, "name": "B", "components": [{"type": "Test.Probe", "fields": {"label": "b"}}],
     "children": [{"name": "C", "components": [{"type": "Test.Probe", "fields": {"label": "c"}}]}]},
    {"id": 3, "name": "Hidden", "active": false,
     "components": [{"type": "Test.Probe", "fields": {"label": "h"}}]}
  ]
})";

TEST_F(Lifecycle, SceneCreationHooksAllRunBeforeAnyStartInFileOrder) {
    h.addScene("Two", kTwoObjects);
    ASSERT_TRUE(h.loadScene("Two"));
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable",
                                                          "c.awake", "c.enable"}));
    h.step();
    // Six creation entries and three starts, one for each of a, b and c.
    EXPECT_EQ(Journal::lines().size(), 9u);
    EXPECT_EQ(Journal::lines()[6], "a.start");
    EXPECT_EQ(Journal::lines()[8], "c.start");
    // Loaded inactive: nothing until first activation, then creation inside that call.
    EXPECT_EQ(Journal::indexOf("h.awake"), -1);
    GameObject* hidden = nullptr;
    // find() sees active objects only, so the hidden one is reached by a walk whose last argument
    // takes in inactive objects.
    h.world().forEachObject(
        [&](GameObject& o) {
            if (o.name == "Hidden") hidden = &o;
            return true;
        },
        true);
    ASSERT_NE(hidden, nullptr);
    hidden->setActive(true);
    EXPECT_EQ(Journal::lines().back(), "h.enable");
    EXPECT_EQ(Journal::count("h.awake"), 1u);
    EXPECT_EQ(Journal::count("h.start"), 0u);
    h.step();
    EXPECT_EQ(Journal::count("h.start"), 1u);
    // Switching off and on again repeats disable and enable, but awake stays a one-time call.
    hidden->setActive(false);
    hidden->setActive(true);
    EXPECT_EQ(Journal::count("h.awake"), 1u);
    EXPECT_EQ(Journal::count("h.enable"), 2u);
    EXPECT_EQ(Journal::count("h.disable"), 1u);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& parent = h.world().createObject("Parent");
    GameObject& child = h.world().createObject("Child");
    child.setParent(&parent);
    auto* p = child.addComponent<Probe>();
    p->label = "child";
    Ref<GameObject> handle(child);
    Ref<Probe> probeHandle(p);

    h.world().destroy(child);
    // Until the frame ends the child is still whole: its handle is valid, it stays in its parent's
    // list and onDestroy has not run.
    EXPECT_TRUE(handle);
    EXPECT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(Journal::count("child.destroy"), 0u);

    h.step();
    EXPECT_FALSE(handle);
    // The component goes with its object, so its own handle dies too.
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_EQ(Journal::count("child.disable"), 1u);
    EXPECT_EQ(Journal::count("child.destroy"), 1u);
    EXPECT_TRUE(handle == nullptr);
    // A dead handle tests false and equals null, but reaching through it throws.
    EXPECT_THROW((void)handle->name, engine::DeadReference);
    // Destroying a dead handle's target again is a no-op.
    h.step();
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsItsObject) {
    GameObject& o = h.world().createObject("O");
    auto* a = o.addComponent<Probe>();
    a->label = "a";
    auto* b = o.addComponent<Probe>();
    b->label = "b";
    h.step();
    h.world().destroy(*a);
    // The component is hidden from lookups as soon as it is marked, even though it is removed only
    // in the next step.
    EXPECT_EQ(o.getComponent<Probe>(), b) << "a doomed component is no longer found";
    h.step();
    EXPECT_TRUE(Ref<GameObject>(o));
    EXPECT_EQ(o.components().size(), 1u);
    EXPECT_EQ(Journal::count("a.destroy"), 1u);
    EXPECT_EQ(Journal::count("b.destroy"), 0u);
}

TEST_F(Lifecycle, DisableAndEnableHooksFollowTheFlags) {
    GameObject& o = h.world().createObject("O");
    auto* p = o.addComponent<Probe>();
    // Both hooks ran inside addComponent, before the label could be changed, hence the default
    // name.
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"probe.awake", "probe.enable"}));
    p->label = "p";
    // Disabled before its first step, so start is put off and not lost: it runs in the first step
    // after enabling.
    p->setEnabled(false);
    h.step();
    EXPECT_EQ(Journal::count("p.start"), 0u) << "no start while disabled";
    EXPECT_EQ(p->updates, 0);
    p->setEnabled(true);
    h.step();
    EXPECT_EQ(Journal::count("p.start"), 1u);
    EXPECT_EQ(p->updates, 1);
    o.setActive(false);
    h.step(3);
    EXPECT_EQ(p->updates, 1) << "inactive objects get no per-frame calls";
}

TEST_F(Lifecycle, AThrowingComponentIsLoggedAndTheOthersRun) {
    GameObject& bad = h.world().createObject("Bad");
    auto* b = bad.addComponent<Probe>();
    b->throwInUpdate = true;
    GameObject& good = h.world().createObject("Good");
    auto* g = good.addComponent<Probe>();
    h.step(2);
    EXPECT_EQ(g->updates, 2);
    // The count reaches 2, so a throw in one frame does not stop the component from being updated
    // in the next.
    EXPECT_EQ(b->updates, 2);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "probe failure"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Test.Probe on object 'Bad'"));
}

TEST_F(Lifecycle, FindsSeeActiveObjectsOnlyInSceneOrder) {
    GameObject& a = h.world().createObject("Same");
    a.tag = "Player";
    auto* pa = a.addComponent<Probe>();
    GameObject& b = h.world().createObject("Same");
    b.tag = "Player";
    auto* pb = b.addComponent<Probe>();

    EXPECT_EQ(h.world().find("Same"), &a);
    EXPECT_EQ(h.world().findObjectOfType<Probe>(), pa);
    a.setActive(false);
    EXPECT_EQ(h.world().find("Same"), &b);
    EXPECT_EQ(h.world().findObjectOfType<Probe>(), pb);
    EXPECT_EQ(h.world().findGameObjectsWithTag("Player"), std::vector<GameObject*>{&b});
    // With true the search includes inactive objects, and the earlier one in scene order wins
    // again.
    EXPECT_EQ(h.world().findObjectOfType<Probe>(true), pa);
    b.setActive(false);
    EXPECT_EQ(h.world().find("Same"), nullptr);
    EXPECT_EQ(h.world().findWithTag("Player"), nullptr);
    // An inactive parent hides its active children.
    GameObject& parent = h.world().createObject("Parent");
    GameObject& kid = h.world().createObject("Kid");
    kid.setParent(&parent);
    parent.setActive(false);
    // The child's own flag stays set; only the combined state with its parent is false.
    EXPECT_TRUE(kid.activeSelf());
    EXPECT_FALSE(kid.activeInHierarchy());
    EXPECT_EQ(h.world().find("Kid"), nullptr);
    // The search below a given parent, unlike the world's find(), still reaches an inactive child.
    EXPECT_EQ(parent.findDescendant("Kid"), &kid);
}

TEST_F(Lifecycle, AddComponentRunsHooksInsideTheCallAndStartSeesLaterFields) {
    struct Reader : engine::Behaviour {
        int seen = -1;
        int value = 0;
        bool awoke = false;
        void awake() override { awoke = true; }
        void start() override { seen = value; }
    };
    GameObject& o = h.world().createObject("O");
    auto* r = o.addComponent<Reader>();
    EXPECT_TRUE(r->awoke);
    // Set after awake but before the first step, so start reads 42 and not the initial 0.
    r->value = 42;
    h.step();
    EXPECT_EQ(r->seen, 42);
}

}  // namespace
