/*
 * Drives several sliders and a digit display with a simulated mouse and checks handle positions,
 * values and the exact order of events. A recorder component subscribes to a slider and writes
 * each event down as text, so one comparison covers which events came, in what order and with what
 * numbers. The base fixture loads one slider from a template with a chosen type and range; the
 * derived one loads a scene with the world-space sliders and the digits. Input is sent one frame
 * per action, and tests clear the recorder between phases to separate what each raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "kit/sliders/numbers.h"
#include "kit/sliders/register_sliders.h"
#include "kit/sliders/slider3d.h"
#include "kit/sliders/world_slider.h"
#include "tests/kit/kit_fixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::testing::Harness;

namespace {

// What a slider raised, in order: "value 8.25", "int 8", "end 8.25", "endInt 8".
struct SliderRecorder : engine::Behaviour {
    std::vector<std::string> raised;
    // Subscribes by itself to this one slider type, which reports its starting value before the
    // first frame, too early for a test to call listen().
    void awake() override {
        if (auto* t = gameObject().getComponent<Class7::TreeSlider>()) listen(*t);
    }
    // Chosen only when the argument's static type is Slider3DBody itself. A derived type would
    // match the template below more closely, and the whole-number events would go unheard.
    void listen(kit::Slider3DBody& s) {
        s.eventSliderValue.subscribe(this, &SliderRecorder::value);
        s.eventSliderValueInt.subscribe(this, &SliderRecorder::whole);
        s.eventEndSliderValue.subscribe(this, &SliderRecorder::end);
        s.eventEndSliderValueInt.subscribe(this, &SliderRecorder::endWhole);
    }
    template <class S>
    void listen(S& s) {
        // valueOf and endOf each exist for int and float, so the type the event carries selects
        // the right one.
        s.eventSliderValue.subscribe(this, &SliderRecorder::valueOf);
        s.eventEndSliderValue.subscribe(this, &SliderRecorder::endOf);
    }
    static std::string text(float v) {
        char b[32];
        // %g drops trailing zeros, so 8.25 stays \"8.25\" and 10 is written \"10\", which the
        // expected strings rely on.
        std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
        return b;
    }
    void value(float v) { raised.push_back("value " + text(v)); }
    void whole(int v) { raised.push_back("int " + std::to_string(v)); }
    void end(float v) { raised.push_back("end " + text(v)); }
    void endWhole(int v) { raised.push_back("endInt " + std::to_string(v)); }
    void valueOf(int v) { raised.push_back("value " + std::to_string(v)); }
    void valueOf(float v) { value(v); }
    void endOf(int v) { raised.push_back("end " + std::to_string(v)); }
    void endOf(float v) { end(v); }
};

using Raised = std::vector<std::string>;

class Sliders : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerSliderComponents(engine::registry());
        engine::registry().add<SliderRecorder>("Test.SliderRecorder");
        // An orthographic camera of size 5 on 1000 x 1000 pixels: 100 pixels per unit, the origin at (500,
        // 500).
        h.world().input().setScreenSize(1000, 1000);
    }

    // The slider fixture with a grade's type and range.
    void loadSlider3D(const std::string& type, int min, int max) {
        // Replaces the placeholders in the scene text, loads it and fills the three pointers
        // below. They refer to the scene loaded last, so each new call makes earlier copies of
        // them stale.
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/sliders/slider3d.json");
        ASSERT_TRUE(text);
        std::string s = *text;
        auto put = [&](const std::string& key, const std::string& value) {
            s.replace(s.find(key), key.size(), value);
        };
        put("@TYPE@", type);
        put("@MIN@", std::to_string(min));
        put("@MAX@", std::to_string(max));
        h.addScene("Slider", s);
        ASSERT_TRUE(h.loadScene("Slider"));
        h.step();
        handle = h.find("Handle");
        slider = handle->getComponent<kit::Slider3DBody>();
        // Added after the first frame, so the record starts empty whatever the slider did while
        // being created.
        recorder = handle->addComponent<SliderRecorder>();
        recorder->listen(*slider);
    }

    // Turns world units into pixels: x 1.3 is pixel 630, x -2 is pixel 300.
    static Vector2 screenOf(float x, float y = 0.f) { return {500.f + 100.f * x, 500.f + 100.f * y}; }
    void press(Vector2 p) {
        h.world().input().mouseMove(p);
        h.world().input().mouseButton(0, true);
        h.step();
    }
    void dragTo(Vector2 p) {
        h.world().input().mouseMove(p);
        h.step();
    }
    void release() {
        h.world().input().mouseButton(0, false);
        h.step();
    }
    // Grabs the handle where it stands and drags it to a world x.
    void dragHandleTo(float x) {
        // Pressing exactly on the handle grabs it without an offset, so the drag brings it to the
        // asked x. This takes two frames and leaves the button down; the caller decides when to
        // release.
        press(screenOf(handle->transform().position().x, handle->transform().position().y));
        dragTo(screenOf(x));
    }

    Harness h;
    GameObject* handle = nullptr;
    kit::Slider3DBody* slider = nullptr;
    SliderRecorder* recorder = nullptr;
};

TEST_F(Sliders, Slider3DMapsTheHandleToTheRangeInEveryGrade) {
    struct Case {
        int min, max;
        float x;
        float value;
        int whole;
    };
    // The handle travels from -2 to 2, so the value is min + (x + 2) / 4 x (max - min). At 1.3
    // that is 3.3 / 4 x 10 = 8.25. The whole number drops the fraction towards zero, so -2.7 gives
    // -2. A range of 10 to 0 runs backwards: x 1 gives 2.5.
    const Case cases[] = {
        {0, 10, -2.f, 0.f, 0},        {0, 10, 0.f, 5.f, 5},  {0, 10, 2.f, 10.f, 10}, {0, 10, 1.3f, 8.25f, 8},
        {-10, 10, -0.54f, -2.7f, -2}, {10, 0, 1.f, 2.5f, 2}, {10, 0, -1.f, 7.5f, 7},
    };
    for (const char* type : {"Class6.Slider3D", "Class8.Slider3D", "Class9.Slider3D"}) {
        for (const Case& c : cases) {
            // Reloaded for each case, so no value or handle position carries over.
            loadSlider3D(type, c.min, c.max);
            EXPECT_FLOAT_EQ(handle->transform().localPosition.x, -2.f)
                << type << ": at the low end when created";
            // Placed, then pressed and released where it stands: the release computes the value.
            handle->transform().localPosition.x = c.x;
            press(screenOf(c.x));
            release();
            const std::string what = std::string(type) + " at " + std::to_string(c.x);
            EXPECT_NEAR(slider->SliderValue, c.value, 1e-5f) << what;
            EXPECT_EQ(slider->SliderValueInt, c.whole) << what;
        }
    }
}

TEST_F(Sliders, DraggingBeyondAnEndStopsTheHandleThere) {
    loadSlider3D("Class8.Slider3D", 0, 10);
    dragHandleTo(3.5f);
    // Compared exactly: a clamped handle sits on the end itself, and the value is then exactly the
    // limit of the range.
    EXPECT_EQ(handle->transform().localPosition.x, 2.f);
    EXPECT_EQ(slider->SliderValue, 10.f);
    dragTo(screenOf(-9.f));
    EXPECT_EQ(handle->transform().localPosition.x, -2.f);
    EXPECT_EQ(slider->SliderValue, 0.f);
    release();
    // A track frame moved off the world origin: the local clamp decides the end.
    h.find("SliderRoot")->transform().setPosition({1.f, 0.f, 0.f});
    dragHandleTo(4.f);
    release();
    EXPECT_EQ(handle->transform().localPosition.x, 1.f) << "world x 2, local 1";
}

TEST_F(Sliders, WhatAStillFrameAReleaseAndASmallDragRaise) {
    loadSlider3D("Class8.Slider3D", 0, 10);
    dragHandleTo(1.3f);
    // The press frame adds nothing, because at the low end the value is still its initial 0. Only
    // the drag frame raises events, the float before the whole number.
    EXPECT_EQ(recorder->raised, (Raised{"value 8.25", "int 8"}));
    recorder->raised.clear();
    h.step(3);  // held still
    EXPECT_TRUE(recorder->raised.empty());
    dragTo(screenOf(1.4f));
    // From 1.3 to 1.4 the value goes from 8.25 to 8.5. A change of the float raises both events,
    // even though the whole number stays 8.
    EXPECT_EQ(recorder->raised, (Raised{"value 8.5", "int 8"})) << "the whole number is raised again";
    recorder->raised.clear();
    release();
    EXPECT_EQ(recorder->raised, (Raised{"end 8.5", "endInt 8"}));
    recorder->raised.clear();
    // A press and release without movement: both end events with the unchanged values.
    press(screenOf(1.4f));
    release();
    EXPECT_EQ(recorder->raised, (Raised{"end 8.5", "endInt 8"}));
}

TEST_F(Sliders, OnlyGrade6LogsTheWholeNumberOnEveryUpdate) {
    for (const char* type : {"Class6.Slider3D", "Class9.Slider3D"}) {
        loadSlider3D(type, 0, 10);
        // Cleared after the load, so only lines from the drag are counted.
        h.log().clear();
        dragHandleTo(1.3f);
        h.step(2);
        const size_t lines = h.log().lines().size();
        if (std::string(type) == "Class6.Slider3D") {
            // The drag frame and the two still frames after it; the press frame logs nothing.
            EXPECT_EQ(lines, 3u) << "one per drag frame, moved or not";
            EXPECT_TRUE(h.log().contains("8"));
        } else {
            EXPECT_EQ(lines, 0u);
        }
        release();
    }
}

TEST_F(Sliders, SetRangeAndResetValuesRaiseNothingAndKeepTheValue) {
    loadSlider3D("Class9.Slider3D", 0, 10);
    dragHandleTo(1.f);
    release();
    recorder->raised.clear();
    // Neither call recomputes the value: the handle goes back to -2 while the value stays at the
    // 7.5 that x 1 gave under the old range.
    slider->SetRange(-5, 5);
    slider->ResetValues();
    EXPECT_FLOAT_EQ(handle->transform().localPosition.x, -2.f);
    EXPECT_FLOAT_EQ(slider->SliderValue, 7.5f);
    h.step();
    EXPECT_TRUE(recorder->raised.empty());
    press(screenOf(-2.f));
    release();
    // The press at the low end computes the new minimum, -5. That differs from 7.5, so the change
    // events come first and the end events follow at the release.
    EXPECT_EQ(recorder->raised, (Raised{"value -5", "int -5", "end -5", "endInt -5"}))
        << "the new range from the next update";
}

TEST_F(Sliders, ATrackWithoutLengthRaisesNothingAndWarnsOnce) {
    loadSlider3D("Class6.Slider3D", 0, 10);
    // With no length the handle's share of the track would be a division by zero, so the slider
    // must skip the calculation and leave the value and the handle finite.
    h.find("Track")->transform().localScale.x = 0.f;
    h.log().clear();
    dragHandleTo(1.f);
    h.step(2);
    release();
    EXPECT_TRUE(recorder->raised.empty()) << "no value, so nothing to report, at the release either";
    EXPECT_EQ(slider->SliderValue, 0.f);
    EXPECT_FALSE(std::isnan(handle->transform().localPosition.x));
    // One warning in spite of several drag frames, so a broken scene does not flood the log.
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "SliderLengthObj"));
}

class WorldSliders : public Sliders {
  protected:
    void SetUp() override {
        // The base set-up registers the component types and sizes the screen, both needed before
        // this scene loads.
        Sliders::SetUp();
        kit_test::addFixture(h, "WorldSliders", "sliders/world_sliders.json");
        ASSERT_TRUE(h.loadScene("WorldSliders"));
        h.step();
    }
    template <class S>
    S* on(const std::string& name) {
        return h.find(name)->getComponent<S>();
    }
};

TEST_F(WorldSliders, SlidermathSizesItsTrackAndResetsToTheWholeHalfLength) {
    EXPECT_EQ(h.find("MathTrack")->transform().localScale, engine::Vector3(5.f, 0.125f, 0.125f));
    EXPECT_EQ(h.find("TallTrack")->transform().localScale, engine::Vector3(0.125f, 6.f, 0.125f));
    auto* math = on<Class7::Slidermath>("MathHandle");
    auto* rec = h.find("MathHandle")->addComponent<SliderRecorder>();
    rec->listen(*math);
    math->ResetValues();
    // The whole division makes 2 out of 5 / 2, so the reset handle stops half a unit short of the
    // track's end at -2.5.
    EXPECT_EQ(h.find("MathHandle")->transform().position().x, -2.f) << "5 / 2 in whole numbers";
    EXPECT_TRUE(rec->raised.empty());
    press(screenOf(-2.f));
    release();
    // That half unit is where the 18 comes from: (2.5 - 2) / 5 x 180.
    EXPECT_EQ(math->SliderValue, 18);
    EXPECT_EQ(rec->raised, (Raised{"value 18", "end 18"}));

    auto* tall = on<Class7::Slidermath>("TallHandle");
    tall->ResetValues();
    // The upright slider resets along y, to the lower end of its track of length 6.
    EXPECT_EQ(h.find("TallHandle")->transform().position(), engine::Vector3(3.f, -3.f, 0.f));
}

TEST_F(WorldSliders, SlidermathDragsInWorldCoordinatesAndStopsAtTheEnds) {
    auto* math = on<Class7::Slidermath>("MathHandle");
    auto* rec = h.find("MathHandle")->addComponent<SliderRecorder>();
    rec->listen(*math);
    press(screenOf(0.f));
    dragTo(screenOf(1.f));
    EXPECT_EQ(math->SliderValue, 126) << "(2.5 + 1) / 5 x 180";
    // (2.5 + 1.01) / 5 x 180 is 126.36, still 126 as a whole number. This slider compares whole
    // values, unlike the 3D one, which raises on a change of the float.
    dragTo(screenOf(1.01f));
    EXPECT_EQ(rec->raised, (Raised{"value 126"})) << "the same whole number raises nothing";
    dragTo(screenOf(4.f));
    EXPECT_EQ(h.find("MathHandle")->transform().position().x, 2.5f);
    release();
    // The release adds its end event without repeating the value.
    EXPECT_EQ(rec->raised, (Raised{"value 126", "value 180", "end 180"}));

    auto* tall = on<Class7::Slidermath>("TallHandle");
    press(screenOf(3.f, 1.f));
    // Pulled off to the side and far below the track: only the y movement may count, and it stops
    // at -3, where the value is 0.
    dragTo(screenOf(5.f, -9.f));
    release();
    EXPECT_EQ(h.find("TallHandle")->transform().position(), engine::Vector3(3.f, -3.f, 0.f))
        << "x kept, y at the end";
    EXPECT_EQ(tall->SliderValue, 0);
}

TEST_F(WorldSliders, AFlatTrackAlongTheSliderRaisesNothingAndWarnsOnce) {
    auto* tall = on<Class7::Slidermath>("TallHandle");
    auto* rec = h.find("TallHandle")->addComponent<SliderRecorder>();
    rec->listen(*tall);
    // Upright: the length that counts is y; a track flat on y has none, whatever its x.
    h.find("TallTrack")->transform().localScale = engine::Vector3(3.f, 0.f, 0.125f);
    h.log().clear();
    press(screenOf(3.f, 1.f));
    dragTo(screenOf(3.f, 2.f));
    dragTo(screenOf(3.f, 0.f));
    release();
    EXPECT_TRUE(rec->raised.empty());
    EXPECT_EQ(tall->SliderValue, 0);
    // The handle stays where it was grabbed: without a usable length neither drag moves it.
    EXPECT_EQ(h.find("TallHandle")->transform().position(), engine::Vector3(3.f, 1.f, 0.f));
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
}

TEST_F(WorldSliders, TreeSliderReportsItsStartingValueOnce) {
    // The recorder is part of the scene here and subscribes in its own awake; one added by the
    // test would come too late for the starting value.
    auto* rec = h.find("TreeHandle")->getComponent<SliderRecorder>();
    EXPECT_EQ(rec->raised, (Raised{"value 7.5"})) << "(2 + 1) / 4 x 10, before the first frame";
    EXPECT_EQ(h.find("TreeTrack")->transform().localScale, engine::Vector3(4.f, 0.125f, 0.125f));
    h.step(3);
    // Later frames without input must not report the same value again.
    EXPECT_EQ(rec->raised.size(), 1u);
}

TEST_F(WorldSliders, NumbersShowOneDigitAtATime) {
    auto* n = on<Class7::Numbers>("Digits");
    GameObject* digits = h.find("Digits");
    // Collects the indices of the active children, so a digit left on by mistake shows up as an
    // extra entry.
    auto shown = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < digits->childCount(); ++i)
            if (digits->child(i).activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0})) << "all but the first hidden before the first frame";
    struct Step {
        const char* what;
        // The -1 is this table's own mark and is never passed on; SetValue(-1) is tried separately
        // further down as a value outside the list.
        int value;  // -1: RemoveAll
        std::vector<int> shown;
    };
    const Step steps[] = {
        {"3", 3, {3}},
        {"then 7", 7, {7}},
        {"remove", -1, {}},
        {"remove again", -1, {}},
        {"2 after remove", 2, {2}},
    };
    for (const Step& s : steps) {
        if (s.value < 0)
            n->RemoveAll();
        else
            n->SetValue(s.value);
        EXPECT_EQ(shown(), s.shown) << s.what;
    }
    h.log().clear();
    n->SetValue(10);
    n->SetValue(-1);
    // The last valid digit, 2, stays visible, and each refused call logs one error.
    EXPECT_EQ(shown(), (std::vector<int>{2})) << "outside the list nothing changes";
    EXPECT_EQ(n->shown(), 2);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "SetValue(10)"));
}

}  // namespace
