#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "play/singleton/singleton.h"

using engine::GameObject;
using engine::testing::Harness;

namespace {

// What every probe did, in order: "<label> awake", "<label> update".
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A manager of each grade, with a creation hook of its own (run whether or not it registered).
template <class Base>
struct ProbeBody : Base {
    std::string label;
    void awake() override {
        Base::awake();
        journal().push_back(label + " awake");
    }
    void update() override { journal().push_back(label + " update"); }

    template <class T>
    static void declare(engine::TypeBuilder<T>& t) {
        t.field("label", &ProbeBody::label);
    }
};

}  // namespace

namespace Class6 {
struct GradeProbe : ProbeBody<Singleton<GradeProbe>> {};
}  // namespace Class6
namespace Class7 {
struct GradeProbe : ProbeBody<Singleton<GradeProbe>> {};
}  // namespace Class7
namespace Class8 {
struct GradeProbe : ProbeBody<Singleton<GradeProbe>> {};
// A second type of the same grade registers on its own.
struct OtherProbe : Singleton<OtherProbe> {};
// Reaches OtherProbe from its own creation hook.
struct EagerProbe : Singleton<EagerProbe> {
    void awake() override {
        Singleton::awake();
        OtherProbe::Instance();
    }
};
}  // namespace Class8
namespace Class9 {
struct GradeProbe : ProbeBody<Singleton<GradeProbe>> {};
}  // namespace Class9

namespace {

void registerProbes() {
    auto& r = engine::registry();
    r.add<Class6::GradeProbe>("Test.Class6.GradeProbe");
    r.add<Class7::GradeProbe>("Test.Class7.GradeProbe");
    r.add<Class8::GradeProbe>("Test.Class8.GradeProbe");
    r.add<Class9::GradeProbe>("Test.Class9.GradeProbe");
    r.add<Class8::OtherProbe>("Test.Class8.OtherProbe");
    r.add<Class8::EagerProbe>("Test.Class8.EagerProbe");
}

// Two managers of one grade on two objects (the second also carries another component), and a
// scene with one manager of that grade.
std::string twoManagers(const std::string& type) {
    return R"({"scene": "Two", "objects": [
        {"id": 1, "name": "First", "components": [{"type": ")" +
           type + R"(", "fields": {"label": "first"}}]},
        {"id": 2, "name": "Second", "children": [{"name": "Child"}], "components": [
            {"type": ")" +
           type + R"(", "fields": {"label": "second"}}, {"type": "Test.Class8.OtherProbe"}]}]})";
}

std::string oneManager(const std::string& type) {
    return R"({"scene": "One", "objects": [
        {"id": 1, "name": "Fresh", "components": [{"type": ")" +
           type + R"(", "fields": {"label": "fresh"}}]}]})";
}

std::string empty() {
    return R"({"scene": "Empty", "objects": [{"id": 1, "name": "Nothing"}]})";
}

// The same checks run for each grade; `keepsDuplicate` is the grade 6 difference.
template <class T>
struct Grade {
    static constexpr bool keepsDuplicate = std::is_same_v<T, Class6::GradeProbe>;
};

template <class T>
class SingletonGrades : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbes();
        journal().clear();
        const std::string type = engine::registry().find<T>()->name;
        h.addScene("Two", twoManagers(type));
        h.addScene("One", oneManager(type));
        h.addScene("Empty", empty());
    }
    Harness h;
};

using Grades =
    ::testing::Types<Class6::GradeProbe, Class7::GradeProbe, Class8::GradeProbe, Class9::GradeProbe>;
TYPED_TEST_SUITE(SingletonGrades, Grades);

TYPED_TEST(SingletonGrades, TheFirstCreatedIsRegisteredAndTheDuplicateFollowsItsGradesRule) {
    Harness& h = this->h;
    ASSERT_TRUE(h.loadScene("Two"));
    TypeParam* first = h.find("First")->getComponent<TypeParam>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TypeParam::Instance(), first);
    // The duplicate's own creation code ran in every grade, registered or not.
    EXPECT_EQ(journal(), (std::vector<std::string>{"first awake", "second awake"}));

    h.step();
    GameObject* second = h.find("Second");
    if (Grade<TypeParam>::keepsDuplicate) {
        ASSERT_NE(second, nullptr);
        // Alive and working on its own, but never what Instance gives.
        EXPECT_NE(std::find(journal().begin(), journal().end(), "second update"), journal().end());
        EXPECT_NE(second->getComponent<Class8::OtherProbe>(), nullptr);
    } else {
        // The whole object went, with its child and its other component.
        EXPECT_EQ(second, nullptr);
        EXPECT_EQ(h.find("Child"), nullptr);
        EXPECT_EQ(h.world().findObjectsOfType<TypeParam>().size(), 1u);
    }
    EXPECT_EQ(TypeParam::Instance(), first);
}

TYPED_TEST(SingletonGrades, InstanceMakesAnObjectNamedAfterTheTypeWhenTheSceneHasNone) {
    Harness& h = this->h;
    ASSERT_TRUE(h.loadScene("Empty"));
    EXPECT_FALSE(TypeParam::hasInstance());
    TypeParam* made = TypeParam::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "GradeProbe");
    EXPECT_EQ(made->label, "");
    EXPECT_EQ(TypeParam::Instance(), made);
    h.step(2);
    EXPECT_EQ(TypeParam::Instance(), made);
    EXPECT_EQ(h.world().findObjectsOfType<TypeParam>().size(), 1u);
}

TYPED_TEST(SingletonGrades, AfterASceneChangeTheNewScenesComponentIsReturned) {
    Harness& h = this->h;
    ASSERT_TRUE(h.loadScene("Two"));
    TypeParam* old = TypeParam::Instance();
    h.world().scenes().loadScene("One");
    h.step();
    ASSERT_EQ(h.world().scenes().activeSceneName(), "One");
    TypeParam* fresh = TypeParam::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->label, "fresh");
    EXPECT_EQ(h.find("First"), nullptr);
    (void)old;

    // A scene without one: Instance makes one rather than returning the destroyed component.
    h.world().scenes().loadScene("Empty");
    h.step();
    EXPECT_FALSE(TypeParam::hasInstance());
    TypeParam* made = TypeParam::Instance();
    EXPECT_EQ(made->gameObject().name, "GradeProbe");
    EXPECT_EQ(made->label, "");
}

TYPED_TEST(SingletonGrades, ADestroyedRegisteredInstanceCountsAsUnregistered) {
    Harness& h = this->h;
    ASSERT_TRUE(h.loadScene("One"));
    TypeParam* fresh = TypeParam::Instance();
    ASSERT_EQ(fresh->label, "fresh");
    h.world().destroy(fresh->gameObject());
    h.step();
    EXPECT_FALSE(TypeParam::hasInstance());

    // A component added later registers itself through its own creation hook.
    auto* later = h.world().createObject("Later").addComponent<TypeParam>();
    EXPECT_TRUE(TypeParam::hasInstance());
    EXPECT_EQ(TypeParam::Instance(), later);
    h.step();
    EXPECT_NE(h.find("Later"), nullptr);
}

class Singletons : public ::testing::Test {
  protected:
    void SetUp() override {
        registerProbes();
        journal().clear();
    }
    Harness h;
};

TEST_F(Singletons, TypesOfOneGradeRegisterIndependently) {
    h.addScene("Two", twoManagers("Test.Class8.GradeProbe"));
    ASSERT_TRUE(h.loadScene("Two"));
    // The "Second" object holds the only OtherProbe, but the object goes as a GradeProbe duplicate:
    // its OtherProbe registered first and goes with it.
    EXPECT_TRUE(Class8::OtherProbe::hasInstance());
    EXPECT_FALSE(Class9::GradeProbe::hasInstance());
    h.step();
    EXPECT_FALSE(Class8::OtherProbe::hasInstance());
    Class8::OtherProbe* made = Class8::OtherProbe::Instance();
    EXPECT_EQ(made->gameObject().name, "OtherProbe");
    EXPECT_EQ(Class8::GradeProbe::Instance()->label, "first");
}

TEST_F(Singletons, AComponentFoundBeforeItsOwnCreationHookStaysRegisteredAndAlive) {
    // The eager manager's hook reaches the other one, whose own hook has not run yet.
    h.addScene("Eager", R"({"scene": "Eager", "objects": [
        {"id": 1, "name": "Eager", "components": [{"type": "Test.Class8.EagerProbe"}]},
        {"id": 2, "name": "Other", "components": [{"type": "Test.Class8.OtherProbe"}]}]})");
    ASSERT_TRUE(h.loadScene("Eager"));
    h.step();
    ASSERT_NE(h.find("Other"), nullptr);
    EXPECT_EQ(Class8::OtherProbe::Instance(), h.find("Other")->getComponent<Class8::OtherProbe>());
}

TEST_F(Singletons, AComponentWokenAfterAnInstanceWasMadeIsTheDuplicate) {
    // An inactive object's components have had no creation hook, and Instance does not look at
    // inactive objects: it makes one. Activating the object later makes the scene's own the
    // duplicate in grades 7 to 9.
    h.addScene("Hidden", R"({"scene": "Hidden", "objects": [
        {"id": 1, "name": "Hidden", "active": false,
         "components": [{"type": "Test.Class9.GradeProbe", "fields": {"label": "hidden"}}]}]})");
    ASSERT_TRUE(h.loadScene("Hidden"));
    Class9::GradeProbe* made = Class9::GradeProbe::Instance();
    EXPECT_EQ(made->label, "");
    engine::Ref<GameObject> hidden;
    for (GameObject* root : h.world().roots())
        if (root->name == "Hidden") hidden = root;
    ASSERT_TRUE(hidden);
    hidden->setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{" awake", "hidden awake"}));
    h.step();
    EXPECT_FALSE(hidden);
    EXPECT_EQ(Class9::GradeProbe::Instance(), made);
}

TEST_F(Singletons, StaticResetForgetsTheInstance) {
    h.addScene("One", oneManager("Test.Class7.GradeProbe"));
    ASSERT_TRUE(h.loadScene("One"));
    EXPECT_TRUE(Class7::GradeProbe::hasInstance());
    engine::resetStatics();
    EXPECT_FALSE(Class7::GradeProbe::hasInstance());
    // Found again among the scene's objects.
    EXPECT_EQ(Class7::GradeProbe::Instance()->label, "fresh");
}

}  // namespace
