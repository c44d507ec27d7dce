/*
 * Checks how a screen's loader swaps its normal canvas for its loading canvas, and which loader
 * answers when a scene holds two. Scene text with two complete screens is loaded into a harness.
 * The tests then go through the grade's static instance and shell::showLoadingScreen, as a button
 * would, and look at which canvases can be found. Typed tests cover the three grades that share
 * one behaviour, while grade eight, which destroys its duplicate, has a test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/statics.h"
#include "engine/testing/harness.h"
#include "play/loading/loader.h"
#include "play/loading/register_loading.h"

namespace {

// Two screens, each with a normal and a loading canvas and its own loader, in one scene.
std::string twoLoadersScene(const std::string& type) {
    std::string s = R"({"scene": "Menu", "objects": [
        {"id": 1, "name": "MainA"}, {"id": 2, "name": "LoadingA"},
        {"id": 3, "name": "MainB"}, {"id": 4, "name": "LoadingB", "active": true},
        {"id": 5, "name": "LoaderA", "components": [{"type": "TYPE",
            "fields": {"mainCanvas": {"ref": 1}, "loadingCanvas": {"ref": 2}}}]},
        {"id": 6, "name": "LoaderB", "components": [{"type": "TYPE",
            "fields": {"mainCanvas": {"ref": 3}, "loadingCanvas": {"ref": 4}}}]}]})";
    // Each search starts again from the beginning, so the loop ends only because the inserted type
    // name does not itself contain the placeholder.
    for (size_t at; (at = s.find("TYPE")) != std::string::npos;) s.replace(at, 4, type);
    return s;
}

const char* kEmptyScene = R"({"scene": "Empty", "objects": []})";

// Declared without a body, so a loader type with no specialization fails to compile instead of
// running with a wrong name.
template <class L>
struct Grade;
template <>
struct Grade<Class6::Loader> {
    static constexpr const char* name = "Class6.Loader";
};
template <>
struct Grade<Class7::Loader> {
    static constexpr const char* name = "Class7.Loader";
};
template <>
struct Grade<Class9::Loader> {
    static constexpr const char* name = "Class9.Loader";
};

template <class L>
class RegisteredLoaderTest : public ::testing::Test {
  protected:
    // The loaders' instance is static and outlives a single harness, so the reset comes before any
    // scene is loaded.
    void SetUp() override {
        engine::resetStatics();
        registerLoadingComponents(engine::registry());
        h.addScene("Menu", twoLoadersScene(Grade<L>::name));
        h.addScene("Empty", kEmptyScene);
    }
    // The lookup gives null for an inactive object as well as for a missing one, so false means
    // hidden or gone.
    bool shown(const char* name) { return h.find(name) != nullptr; }
    engine::testing::Harness h;
};

using RegisteredLoaders = ::testing::Types<Class6::Loader, Class7::Loader, Class9::Loader>;
TYPED_TEST_SUITE(RegisteredLoaderTest, RegisteredLoaders);

TYPED_TEST(RegisteredLoaderTest, TheFirstLoaderCreatedIsTheOneButtonsUse) {
    ASSERT_TRUE(this->h.loadScene("Menu"));
    this->h.step();
    // Both start with their normal canvas shown.
    EXPECT_TRUE(this->shown("MainA"));
    EXPECT_FALSE(this->shown("LoadingA"));
    EXPECT_TRUE(this->shown("MainB"));
    EXPECT_FALSE(this->shown("LoadingB"));

    ASSERT_TRUE(TypeParam::instance);
    EXPECT_EQ(TypeParam::instance->gameObject().name, "LoaderA");
    // The result tells whether a loader was there to ask. Only LoaderA's pair of canvases swaps;
    // screen B keeps its state.
    EXPECT_TRUE(shell::showLoadingScreen<TypeParam>());
    EXPECT_FALSE(this->shown("MainA"));
    EXPECT_TRUE(this->shown("LoadingA"));
    EXPECT_TRUE(this->shown("MainB"));
    EXPECT_FALSE(this->shown("LoadingB"));
    // It loads nothing itself.
    EXPECT_FALSE(this->h.world().scenes().hasPendingLoad());
}

TYPED_TEST(RegisteredLoaderTest, ALoaderOfAnUnloadedSceneCountsAsAbsent) {
    ASSERT_TRUE(this->h.loadScene("Menu"));
    this->h.step();
    ASSERT_TRUE(this->h.loadScene("Empty"));
    this->h.step();
    // The instance tests false once its object is gone with the scene, so the helper can report
    // absence without touching a destroyed loader.
    EXPECT_FALSE(TypeParam::instance);
    EXPECT_FALSE(shell::showLoadingScreen<TypeParam>());

    // The next scene's first loader takes the place.
    ASSERT_TRUE(this->h.loadScene("Menu"));
    this->h.step();
    ASSERT_TRUE(TypeParam::instance);
    EXPECT_EQ(TypeParam::instance->gameObject().name, "LoaderA");
}

TEST(LoaderGrades, EachGradeHasItsOwnRegisteredLoader) {
    engine::resetStatics();
    registerLoadingComponents(engine::registry());
    engine::testing::Harness h;
    h.addScene("Menu", twoLoadersScene("Class9.Loader"));
    ASSERT_TRUE(h.loadScene("Menu"));
    h.step();
    EXPECT_TRUE(Class9::Loader::instance);
    EXPECT_FALSE(Class6::Loader::instance);
    EXPECT_FALSE(Class7::Loader::instance);
    // Asking a grade with no loader in the scene returns false and leaves the other grade's
    // canvases as they were.
    EXPECT_FALSE(shell::showLoadingScreen<Class6::Loader>());
    EXPECT_TRUE(h.find("MainA"));
}

TEST(LoaderGrades, GradeEightKeepsTheFirstThroughItsSingleton) {
    engine::resetStatics();
    registerLoadingComponents(engine::registry());
    engine::testing::Harness h;
    h.addScene("Menu", twoLoadersScene("Class8.Loader"));
    ASSERT_TRUE(h.loadScene("Menu"));
    h.step();
    // The duplicate's object is gone at the end of the frame, after it showed its normal canvas.
    EXPECT_EQ(h.find("LoaderB"), nullptr);
    EXPECT_TRUE(h.find("MainB"));
    // Reached through Instance() here, where the other grades expose a static reference. The
    // surviving loader is still the first one.
    EXPECT_EQ(Class8::Loader::Instance()->gameObject().name, "LoaderA");
    EXPECT_TRUE(shell::showLoadingScreen<Class8::Loader>());
    EXPECT_TRUE(h.find("LoadingA"));
    EXPECT_EQ(h.find("LoadingB"), nullptr);
}

TEST(LoaderGrades, ALoaderWithoutCanvasesDoesNothing) {
    engine::resetStatics();
    registerLoadingComponents(engine::registry());
    engine::testing::Harness h;
    engine::GameObject& o = h.world().createObject("Bare");
    auto* loader = o.addComponent<Class9::Loader>();
    h.step();
    EXPECT_EQ(Class9::Loader::instance.get(), loader);
    // True means only that a loader exists, not that a canvas was shown. Unset canvas references
    // are passed over without an error in the log.
    EXPECT_TRUE(shell::showLoadingScreen<Class9::Loader>());
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

}  // namespace
