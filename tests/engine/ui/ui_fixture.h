/*
 * Gives UI tests a harness with the UI components registered and a screen of fixed size, and
 * helpers that build canvases and rects in its world. Scene data can point a control's event at
 * the Recorder component, which writes each call as a string into one list for the test to
 * compare. That list is static and outlives a test, so the fixture's set-up empties it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"

// Records the operations that UI call lists run on it.
class Recorder : public engine::Behaviour {
  public:
    // Shared by all Recorder instances, so a test reads the calls without finding the component
    // that received them.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    void Hit() { calls().push_back("Hit"); }
    void Number(float v) { calls().push_back("Number " + std::to_string(v)); }
    void Index(int v) { calls().push_back("Index " + std::to_string(v)); }
    void Flag(bool v) { calls().push_back(v ? "Flag on" : "Flag off"); }
    void Words(std::string v) { calls().push_back("Words " + v); }

    // The strings are the names that scene data gives as "op"; renaming one breaks the scenes that
    // use it.
    static void declare(engine::TypeBuilder<Recorder>& t) {
        t.op("Hit", &Recorder::Hit)
            .op("Number", &Recorder::Number)
            .op("Index", &Recorder::Index)
            .op("Flag", &Recorder::Flag)
            .op("Words", &Recorder::Words);
    }
};

// A derived fixture that overrides SetUp must call this one first, or its scenes lack their
// component types.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerUiComponents(engine::registry());
        engine::registry().add<Recorder>("Test.Recorder");
        Recorder::calls().clear();
        // Puts the screen centre at (400, 300), on which the pointer positions in the tests are
        // based.
        h.world().input().setScreenSize(800, 600);
    }

    // A root canvas at pixel scale.
    engine::GameObject& canvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& c = h.world().createObject(name, true);
        c.addComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return c;
    }

    // A rect centred on its anchor point (the parent's centre unless anchors are given).
    engine::GameObject& rect(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size) {
        engine::GameObject& o = h.world().createObject(name, true);
        o.setParent(&parent, false);
        o.rectTransform()->anchoredPosition = position;
        o.rectTransform()->sizeDelta = size;
        return o;
    }

    engine::Ui& ui() { return engine::Ui::of(h.world()); }

    // Screen centre of an element.
    engine::Vector2 centre(const engine::GameObject& o) { return engine::screenRect(o).center(); }

    engine::testing::Harness h;
};

// x and y are the lower left corner, since screen y grows upwards.
inline void expectRect(const engine::Rect& r, float x, float y, float w, float hgt,
                       const std::string& what = "") {
    constexpr float eps = 0.01f;
    EXPECT_NEAR(r.x, x, eps) << what;
    EXPECT_NEAR(r.y, y, eps) << what;
    EXPECT_NEAR(r.width, w, eps) << what;
    EXPECT_NEAR(r.height, hgt, eps) << what;
}
