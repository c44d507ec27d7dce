/*
 * Drives scene loading, switching, copying and shutdown in a test world, with scenes given as JSON
 * text. Probe components in those scenes write lines such as "local.destroy" to Journal, a static
 * log that the fixture clears before each test, so a test can count which hooks ran. h.loadScene
 * has the scene in place when it returns, while requests made through scenes() take effect as
 * h.step() runs a frame. Tests of such requests therefore ask, check that the old scene still
 * stands, step, and check again.
 */
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "engine/testing/harness.h"
#include "tests/engine/core/probe.h"

using engine::GameObject;
using engine::Ref;
using engine::testing::Harness;

namespace {

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component type has to be registered before a scene that names "Test.Probe" is
        // loaded, because an unknown type name makes the whole load fail.
        registerProbe();
        // Journal is static and outlives a test, so lines left by an earlier one would spoil
        // counts such as "keeper.destroy" being 0.
        Journal::clear();
        h.addScene("First", R"({"scene": "First", "objects": [
            {"id": 1, "name": "Keeper", "components": [{"type": "Test.Probe", "fields": {"label": "keeper"}}]},
            {"id": 2, "name": "Local", "components": [{"type": "Test.Probe", "fields": {"label": "local"}}]}]})");
        h.addScene("Second", R"({"scene": "Second", "objects": [
            {"id": 1, "name": "Fresh", "components": [{"type": "Test.Probe", "fields": {"label": "fresh"}}]}]})");
        // The order sets the build indices: First is 0 and Second is 1. Tests that load by number
        // or compare activeSceneIndex() depend on it.
        h.world().scenes().setBuildList({"First", "Second"});
    }
    Harness h;
};

TEST_F(Scenes, FieldsAndReferencesComeFromTheFile) {
    // Object 1 refers to object 2, which comes later in the text, so references can only be
    // resolved once the objects exist. A bare "ref" yields the object itself, while a "ref" with a
    // "component" yields that component on it.
    h.addScene("Refs", R"({"scene": "Refs", "objects": [
        {"id": 1, "name": "A", "tag": "Player", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
         "components": [{"type": "Test.Probe", "fields": {
             "label": "a", "count": 7, "speed": 2.5, "target": {"ref": 2},
             "partner": {"ref": 2, "component": "Test.Probe"},
             "onPing": [{"target": {"ref": 2, "component": "Test.Probe"}, "op": "Say", "arg": "hi"},
                        {"target": {"ref": 2}, "op": "SetActive", "arg": false}]}}]},
        {"id": 2, "name": "B", "parent": 1, "components": [{"type": "Test.Probe", "fields": {"label": "b"}}]}]})");
    ASSERT_TRUE(h.loadScene("Refs"));
    GameObject* a = h.find("A");
    ASSERT_NE(a, nullptr);
    auto* pa = a->getComponent<Probe>();
    EXPECT_EQ(pa->count, 7);
    EXPECT_FLOAT_EQ(pa->speed, 2.5f);
    EXPECT_EQ(a->tag, "Player");
    EXPECT_EQ(a->transform().localPosition, engine::Vector3(1, 2, 3));
    GameObject* b = h.find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(pa->target.get(), b);
    EXPECT_EQ(pa->partner.get(), b->getComponent<Probe>());
    // World position goes through the parent's scale.
    EXPECT_EQ(b->transform().position(), engine::Vector3(1, 2, 3));
    // onPing holds two calls on B. Say leaves "b.Say hi" in the journal, then SetActive with false
    // leaves "b.disable", so the last two lines prove both the calls and their order.
    pa->FirePing();
    EXPECT_EQ(Journal::lines().end()[-2], "b.Say hi");
    EXPECT_EQ(Journal::lines().back(), "b.disable") << "calls run in list order";
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Refs");
    // "Refs" was added by name but is not in the build list, so it is active with the index -1.
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), -1);
}

TEST_F(Scenes, BadFilesAreReportedWithFileAndObjectAndDoNotLoad) {
    // A good scene is running first, so that each failed load has something it must leave
    // untouched.
    ASSERT_TRUE(h.loadScene("First"));
    struct Case {
        const char* json;
        const char* error;
    };
    // The faulty object is called X in all cases but the last, which lets the loop look for
    // "object 'X'". With duplicate ids, X is the second holder of id 1, so the later object gets
    // the blame. In the "Nope" case X refers to itself although its id is written after its
    // components, so the id must already be known for the load to reach the operation error.
    const Case cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "No.Such"}]}]})",
         "unknown component type \"No.Such\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Test.Probe", "fields": {"nope": 1}}]}]})",
         "field 'Test.Probe.nope': unknown field"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Test.Probe", "fields": {"count": "many"}}]}]})",
         "expected a number"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Test.Probe", "fields": {"target": {"ref": 9}}}]}]})",
         "unknown object id 9"},
        {R"({"objects": [{"id": 1, "name": "X", "parent": 1}]})", "makes a cycle"},
        {R"({"objects": [{"id": 1, "name": "W"}, {"id": 1, "name": "X"}]})", "duplicate object id 1"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "unknown object member \"colour\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Test.Probe", "fields": {"onPing":
             [{"target": {"ref": 1, "component": "Test.Probe"}, "op": "Nope"}]}}], "id": 1}]})",
         "has no operation \"Nope\""},
        // Nested objects are all freed once: discarding a root takes its children with it.
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "children": [{"name": "X",
             "components": [{"type": "No.Such"}]}]}]}]})",
         "unknown component type"},
        {R"({"objects": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Adding "Bad" again replaces the text of the case before it.
        h.addScene("Bad", c.json);
        // Without this, a message from an earlier case could satisfy the check; "unknown component
        // type" is expected twice.
        h.log().clear();
        EXPECT_FALSE(h.loadScene("Bad")) << c.json;
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, c.error)) << c.error;
        EXPECT_TRUE(h.log().contains("memory:Bad")) << "the file is named";
        // Text that does not parse yields no objects, so there is none to name.
        if (std::string(c.error) != "not valid JSON") {
            EXPECT_TRUE(h.log().contains("object 'X'")) << "the object is named: " << c.error;
        }
        EXPECT_EQ(h.world().scenes().activeSceneName(), "First");
        EXPECT_NE(h.find("Keeper"), nullptr) << "the running scene is left as it was";
    }
    EXPECT_EQ(Journal::count("keeper.destroy"), 0u);
    h.log().clear();
    // An unknown name and an index past the two listed scenes are both refused with false and one
    // logged error each. sceneNameAt throws instead and logs nothing, which is why the count below
    // is 2 and not 3.
    EXPECT_FALSE(h.world().scenes().loadScene("Nowhere"));
    EXPECT_FALSE(h.world().scenes().loadScene(5));
    EXPECT_THROW((void)h.world().scenes().sceneNameAt(5), std::out_of_range);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 2u);
}

TEST_F(Scenes, SwitchHappensAtTheEndOfTheFrameAndMarkedObjectsSurvive) {
    ASSERT_TRUE(h.loadScene("First"));
    GameObject* keeper = h.find("Keeper");
    h.world().dontDestroyOnLoad(*keeper);
    // A Ref turns false when its object is destroyed, so it can still be asked after the switch,
    // when a plain pointer would dangle.
    Ref<GameObject> local(h.find("Local"));
    h.step();
    // Index 1 is "Second". The call returns true for an accepted request, not for a finished
    // switch.
    ASSERT_TRUE(h.world().scenes().loadScene(1));
    EXPECT_TRUE(local) << "the old scene lives until the end of the frame";
    EXPECT_EQ(h.world().scenes().activeSceneName(), "First");
    h.step();
    EXPECT_FALSE(local);
    EXPECT_EQ(Journal::count("local.destroy"), 1u);
    EXPECT_EQ(Journal::count("keeper.destroy"), 0u);
    // The same address shows that Keeper itself was carried over, not rebuilt.
    EXPECT_EQ(h.find("Keeper"), keeper);
    EXPECT_NE(h.find("Fresh"), nullptr);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Second");
    EXPECT_EQ(h.world().scenes().activeSceneIndex(), 1);
    // Fresh was created as the last frame ended, so it needs one more frame for its start hook,
    // which must run exactly once.
    h.step();
    EXPECT_EQ(Journal::count("fresh.start"), 1u);
}

TEST_F(Scenes, ReloadActiveBuildsTheActiveSceneAfreshAtTheEndOfTheFrame) {
    h.log().clear();
    EXPECT_FALSE(h.world().scenes().reloadActive()) << "nothing is active yet";
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "no scene is active"));

    ASSERT_TRUE(h.loadScene("Second"));
    Ref<GameObject> before(h.find("Fresh"));
    h.step();
    ASSERT_TRUE(h.world().scenes().reloadActive());
    EXPECT_TRUE(before) << "the old scene lives until the end of the frame";
    h.step();
    EXPECT_FALSE(before);
    // The name is found again although the old Ref is now false, so this is a new object built
    // from the scene text.
    ASSERT_NE(h.find("Fresh"), nullptr);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Second");
    EXPECT_EQ(Journal::count("fresh.destroy"), 1u);
}

TEST_F(Scenes, ShutdownRunsTheHooksOfEveryObjectSurvivorsToo) {
    ASSERT_TRUE(h.loadScene("First"));
    h.world().dontDestroyOnLoad(*h.find("Keeper"));
    h.step();
    // Surviving a scene switch does not spare Keeper here: its disable and destroy hooks run once
    // each, and no object is left in the world.
    h.world().shutdown();
    EXPECT_EQ(Journal::count("keeper.disable"), 1u);
    EXPECT_EQ(Journal::count("keeper.destroy"), 1u);
    EXPECT_EQ(Journal::count("local.destroy"), 1u);
    EXPECT_EQ(h.world().objectCount(), 0u);
}

TEST_F(Scenes, LastRequestOfAFrameWinsAndTimeScaleIsKept) {
    ASSERT_TRUE(h.loadScene("First"));
    h.world().time().timeScale = 0.5f;
    // Both requests fall in one frame. The second replaces the first, so the step ends in First
    // and Second never becomes active. The time scale belongs to the world's clock and is not
    // reset by the switch.
    h.world().scenes().loadScene("Second");
    h.world().scenes().loadScene("First");
    h.step();
    EXPECT_EQ(h.world().scenes().activeSceneName(), "First");
    EXPECT_FLOAT_EQ(h.world().time().timeScale, 0.5f);
}

TEST_F(Scenes, AsyncLoadSwitchesAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(h.loadScene("First"));
    auto op = h.world().scenes().loadSceneAsync("Second");
    EXPECT_FALSE(op->isDone());
    // Holding back activation parks the operation: three frames pass, yet progress stays at 0.9
    // and isDone() stays false until the flag is set again.
    op->allowSceneActivation = false;
    h.step(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    h.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "Second");
    // An unknown name still returns an operation, with failed already set, so the result can be
    // read without a null check.
    EXPECT_TRUE(h.world().scenes().loadSceneAsync("Nowhere")->failed);
}

TEST_F(Scenes, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    // Face lies inside Card's tree and Outside does not. Copying Card must therefore turn the
    // references between Card and Face towards the copies, the onPing target included, but leave
    // the one to Outside alone.
    h.addScene("Tpl", R"({"scene": "Tpl", "objects": [
        {"id": 9, "name": "Outside"},
        {"id": 1, "name": "Card", "active": false, "components": [{"type": "Test.Probe", "fields": {
            "label": "card", "target": {"ref": 9}, "partner": {"ref": 2, "component": "Test.Probe"},
            "onPing": [{"target": {"ref": 2, "component": "Test.Probe"}, "op": "Add", "arg": 3}]}}],
         "children": [{"id": 2, "name": "Face", "components": [{"type": "Test.Probe",
            "fields": {"label": "face", "target": {"ref": 1}}}]}]}]})");
    ASSERT_TRUE(h.loadScene("Tpl"));
    GameObject* tpl = nullptr;
    // Card is inactive; passing true as the last argument makes the walk reach it.
    h.world().forEachObject(
        [&](GameObject& o) {
            if (o.name == "Card") tpl = &o;
            return true;
        },
        true);
    ASSERT_NE(tpl, nullptr);
    GameObject& copy = h.world().instantiate(*tpl, engine::Vector3(5, 0, 0), engine::Quaternion::identity());
    EXPECT_EQ(copy.name, "Card(Clone)");
    EXPECT_FALSE(copy.activeSelf()) << "the active flag is copied";
    EXPECT_EQ(Journal::count("card.awake"), 0u);
    // Awake waits for the first activation. The template has the same label but stays inactive, so
    // the single "card.awake" comes from the copy.
    copy.setActive(true);
    EXPECT_EQ(Journal::count("card.awake"), 1u);
    auto* card = copy.getComponent<Probe>();
    GameObject& face = copy.child(0);
    EXPECT_EQ(face.name, "Face");
    EXPECT_EQ(card->partner.get(), face.getComponent<Probe>()) << "inner reference retargeted";
    EXPECT_EQ(face.getComponent<Probe>()->target.get(), &copy);
    EXPECT_EQ(card->target.get(), h.find("Outside")) << "outer reference kept";
    // The copied call adds 3 to the copied Face, taking its count from 0 to 3. The template's Face
    // staying at 0 shows that the call was retargeted too.
    card->FirePing();
    EXPECT_EQ(face.getComponent<Probe>()->count, 3);
    EXPECT_EQ(tpl->child(0).getComponent<Probe>()->count, 0);
    EXPECT_EQ(copy.transform().position(), engine::Vector3(5, 0, 0));
    // Card has one child, so 0 is the only valid index.
    EXPECT_THROW((void)copy.child(3), std::out_of_range);
}

TEST_F(Scenes, ResourceTemplatesLoadByNameAndAreNotPartOfTheScene) {
    h.addResource("Notice", R"({"objects": [{"name": "Notice", "components": [
        {"type": "Test.Probe", "fields": {"label": "notice"}}]}]})");
    // The template lives outside the scene: find() does not see it and its awake hook does not
    // run. Only a copy made by instantiate() joins the scene and wakes.
    GameObject* tpl = h.world().resources().load("Notice");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(h.world().resources().load("Notice"), tpl) << "cached";
    EXPECT_EQ(h.find("Notice"), nullptr);
    EXPECT_EQ(Journal::count("notice.awake"), 0u);
    GameObject& shown = h.world().instantiate(*tpl);
    EXPECT_EQ(Journal::count("notice.awake"), 1u);
    EXPECT_EQ(h.find("Notice(Clone)"), &shown);
    // A failed lookup gives null and a logged error rather than an exception, so callers have to
    // check the result.
    EXPECT_EQ(h.world().resources().load("Missing"), nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Unknown resource \"Missing\""));
    EXPECT_EQ(h.world().resources().load("../etc/passwd"), nullptr);
}

}  // namespace
