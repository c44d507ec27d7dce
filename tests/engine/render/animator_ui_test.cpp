/*
 * Tests animation curves that drive UI and renderer properties: rect position and size, colours
 * and alpha. The fixture loads a canvas whose Panel holds the animator, with Group, Label and Cube
 * as children that curves reach by path. A test plays one state for a set time, then compares the
 * component values with the curve's value at that time and counts warnings in the log. A middle
 * value gets a wide tolerance because the clock moves in steps; a value past the last key is held
 * and can be compared closely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/register_render.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "tests/engine/math/near.h"

using engine::Animator;
using engine::Color;
using engine::Vector2;
using engine::testing::Harness;
using engine::testing_near::near;

namespace {

::testing::AssertionResult nearColor(const Color& a, const Color& b, float tol) {
    // Each channel, alpha included, must be within the tolerance on its own; differences are not
    // added up.
    if (std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
        std::abs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r << ", " << b.g
           << ", " << b.b << ", " << b.a << ")";
}

// States of one second; each curve runs from its first key at 0 s to its last at 1 s.
const char* kController = R"({
  "defaultState": "Still",
  "states": [
    {"name": "Still", "duration": 1},
    {"name": "Slide", "duration": 1, "curves": [
      {"property": "anchoredPosition", "keys": [{"time": 0, "value": [0, -300]}, {"time": 1, "value": [0, 0]}]},
      {"property": "sizeDelta", "keys": [{"time": 0, "value": [100, 50]}, {"time": 1, "value": [300, 150]}]}]},
    {"name": "Fade", "duration": 1, "curves": [
      {"property": "color", "keys": [{"time": 0, "value": "#FF000080"}, {"time": 1, "value": [0, 0, 1, 1]}]},
      {"path": "Group", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
      {"path": "Label", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}]},
      {"path": "Cube", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [0, 1, 0]}]}]},
    {"name": "Wrong", "duration": 1, "curves": [
      {"path": "Cube", "property": "anchoredPosition", "keys": [{"time": 0, "value": [5, 5]}]},
      {"path": "Cube", "property": "alpha", "keys": [{"time": 0, "value": 0}]},
      {"path": "Group", "property": "color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}]},
      {"property": "sizeDelta", "keys": [{"time": 0, "value": [40, 20]}, {"time": 1, "value": [80, 40]}]}]}
  ]})";

class AnimatorUiTest : public ::testing::Test {
  protected:
    // The scene mixes UI types with a MeshRenderer and an Animator, so both sets of components are
    // registered before it loads. Group, Label and Cube have Panel as parent because curve paths
    // start at the animator's object.
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        h.addScene("U", std::string(R"({"scene": "U", "objects": [
          {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
          {"id": 2, "name": "Panel", "parent": 1, "rect": {"size": [100, 50]}, "components": [
            {"type": "Image", "fields": {"color": [1, 1, 1, 1]}},
            {"type": "Animator", "fields": {"controller": )") +
                            kController + R"(}}]},
          {"id": 3, "name": "Group", "parent": 2, "rect": {}, "components": [{"type": "CanvasGroup"}]},
          {"id": 4, "name": "Label", "parent": 2, "rect": {}, "components": [{"type": "Text", "fields": {"text": "Hi"}}]},
          {"id": 5, "name": "Cube", "parent": 2, "components": [
            {"type": "MeshRenderer", "fields": {"color": [1, 1, 1, 0.5]}}]}
        ]})");
        // The log goes into the failure message, as the reason for a failed load is written there.
        ASSERT_TRUE(h.loadScene("U")) << logText();
        anim = h.find("Panel")->getComponent<Animator>();
        rect = h.find("Panel")->rectTransform();
        ASSERT_TRUE(anim && rect);
    }

    // Plays `state` from its start and runs a fixed time into it.
    void playFor(const char* state, float seconds) {
        // The explicit time 0 matters: without it, playing the state that is already current would
        // run on and not restart.
        anim->play(state, 0, 0.f);
        h.advance(seconds);
    }
    std::string logText() {
        std::string out;
        for (const auto& line : h.log().lines()) out += line.text + "\n";
        return out;
    }
    template <class T>
    T& on(const char* object) {
        // The object must exist and have a T, since the result is dereferenced without a check.
        return *h.find(object)->getComponent<T>();
    }

    Harness h;
    Animator* anim = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(AnimatorUiTest, RectCurvesSlideAndSizeAPanelInCanvasUnits) {
    playFor("Slide", 0.5f);
    // Half of the way from -300 to 0 is -150. The curve moves 300 units a second, so a tolerance
    // of 6 allows for 0.02 s of clock error.
    EXPECT_TRUE(near(rect->anchoredPosition, Vector2(0.f, -150.f), 6.f)) << rect->anchoredPosition.y;
    EXPECT_TRUE(near(rect->sizeDelta, Vector2(200.f, 100.f), 4.f)) << rect->sizeDelta.x;
    // 1.5 s in all, past the last key at 1 s. The state does not loop, so it holds the end values.
    h.advance(1.f);
    EXPECT_TRUE(near(rect->anchoredPosition, Vector2(0.f, 0.f), 1e-4f));
    EXPECT_TRUE(near(rect->sizeDelta, Vector2(300.f, 150.f), 1e-4f));
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
}

TEST_F(AnimatorUiTest, ColourAndAlphaCurvesDriveGraphicsGroupsAndTheRenderersOwnMaterial) {
    auto& cube = on<engine::MeshRenderer>("Cube");
    // Half a second past the end, so every curve of the state rests on its last key.
    playFor("Fade", 1.5f);
    EXPECT_TRUE(nearColor(on<engine::Image>("Panel").color, Color(0, 0, 1, 1), 1e-4f));
    // The same property name finds a different target on each object: the CanvasGroup's alpha on
    // Group, the alpha of the text colour on Label.
    EXPECT_FLOAT_EQ(on<engine::CanvasGroup>("Group").alpha, 0.f);
    EXPECT_FLOAT_EQ(on<engine::Text>("Label").color.a, 0.25f);
    // Three numbers leave the material's alpha alone.
    EXPECT_TRUE(nearColor(cube.material().color, Color(0, 1, 0, 0.5f), 1e-4f));

    // Starts the state again without advancing, then takes one step so that the curves are applied
    // near their first key. The colour string ends in 80, which is 128 / 255 or about 0.5 alpha;
    // 0.05 covers the movement within that step.
    playFor("Fade", 0.f);
    h.step();
    const Color start = on<engine::Image>("Panel").color;
    EXPECT_NEAR(start.r, 1.f, 0.05f);
    EXPECT_NEAR(start.a, 128.f / 255.f, 0.05f);
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
}

TEST_F(AnimatorUiTest, APropertyThatDoesNotFitItsTargetWarnsOncePerCurveAndIsSkipped) {
    playFor("Wrong", 0.5f);
    h.advance(0.3f);
    // Three of the state's four curves do not fit their targets: Cube has no rect and no alpha of
    // the kind asked for, and Group has no colour. Many frames have passed by now, so a count of 3
    // shows one warning per curve and not per frame.
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 3u);
    for (const char* says :
         {"curve 0 property 'anchoredPosition'", "curve 1 property 'alpha'", "curve 2 property 'color'"})
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, says)) << says;
    // The fitting curve still runs, and the misfits changed nothing.
    EXPECT_TRUE(near(rect->sizeDelta, Vector2(72.f, 36.f), 2.f)) << rect->sizeDelta.x;
    // These are the values from the scene file, so a skipped curve must not write even in part.
    EXPECT_TRUE(nearColor(on<engine::MeshRenderer>("Cube").material().color, Color(1, 1, 1, 0.5f), 1e-4f));
    EXPECT_FLOAT_EQ(on<engine::CanvasGroup>("Group").alpha, 1.f);
    EXPECT_TRUE(nearColor(on<engine::Image>("Panel").color, Color(1, 1, 1, 1), 1e-4f));

    // Playing the state again does not warn again.
    playFor("Wrong", 0.2f);
    // The record of what was warned about outlasts a restart of the state.
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 3u);
}

TEST_F(AnimatorUiTest, KeyValuesMustBeNumbersOrColours) {
    // One curve has a key with five numbers, the other a string that is no colour. Both errors
    // must be in the log after a single load, so reading goes on past the first bad curve.
    h.addScene("Bad", R"({"scene": "Bad", "objects": [{"id": 1, "name": "B", "components": [
      {"type": "Animator", "fields": {"controller": {"states": [{"name": "A", "curves": [
        {"property": "alpha", "keys": [{"time": 0, "value": [1, 2, 3, 4, 5]}]},
        {"property": "color", "keys": [{"time": 0, "value": "not a colour"}]}]}]}}}]}]})");
    h.log().clear();
    // Bad curve values fail the whole load.
    EXPECT_FALSE(h.loadScene("Bad"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "expected a list of 1 to 4 numbers"));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "not a colour"));
}

}  // namespace
