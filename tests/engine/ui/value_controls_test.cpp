/*
 * Drives sliders, toggles and dropdowns through their setters and through the pointer, and checks
 * both the resulting value and the notifications sent. Some tests build their controls in code and
 * collect calls with listeners; others load a scene whose events go to the Recorder. The rule
 * behind most checks is that a handler runs only when the value really changes, and that loading
 * and the setters without notify stay silent. Pointer positions are screen points, so a control at
 * position (0, 0) is hit at (400, 300).
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using engine::Dropdown;
using engine::GameObject;
using engine::Slider;
using engine::Toggle;
using engine::Vector2;

namespace {

class Controls : public UiTest {
  protected:
    // Makes the canvas on the first call and reuses it, so all controls of a test are siblings
    // under one root. gtest builds a new fixture for each test, so `root` starts null every time.
    template <class T>
    T& control(const std::string& name, Vector2 pos = {0, 0}, Vector2 size = {200, 20}) {
        if (!root) root = &canvas("Canvas");
        GameObject& o = rect(*root, name, pos, size);
        o.addComponent<engine::Image>();
        return *o.addComponent<T>();
    }
    GameObject* root = nullptr;
};

TEST_F(Controls, SliderClampsAndRoundsHalvesToEven) {
    auto& s = control<Slider>("Slider");
    s.setMaxValue(10);
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        bool whole;
        float expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 and 4.5 both give 4. Each case
    // starts from the value the previous one left, so the order of the rows decides which calls
    // are recorded; 4.5 adds none because the value is already 4.
    const Case cases[] = {
        {-3, false, 0},  {12, false, 10}, {2.25f, false, 2.25f}, {2.5f, true, 2},  {3.5f, true, 4},
        {4.5f, true, 4}, {5.5f, true, 6}, {-0.5f, true, 0},      {9.5f, true, 10},
    };
    for (const auto& c : cases) {
        s.setWholeNumbers(c.whole);
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.expected) << "set " << c.set << (c.whole ? " whole" : "");
    }
    // A handler call for every real change only: 2.25 -> whole 2 happens in setWholeNumbers.
    EXPECT_EQ(seen, (std::vector<float>{10, 2.25f, 2, 4, 6, 0, 10}));

    seen.clear();
    s.setValue(10);
    EXPECT_TRUE(seen.empty()) << "same value, no call";
    // The value is 10 here, so the new maximum pulls it down to 5 and notifies. The minimum of 2
    // leaves 5 alone, and 5 in the range 2..5 is the normalized 1.
    s.setMaxValue(5);
    EXPECT_EQ(s.value(), 5);
    s.setMinValue(2);
    EXPECT_EQ(seen, std::vector<float>{5})
        << "a new maximum that moves the value notifies; the minimum did not";
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.f);
    // Half of the range 2..5 is 3.5, which whole numbers would round to 4, so they are switched
    // off first.
    s.setWholeNumbers(false);
    s.setNormalizedValue(0.5f);
    EXPECT_EQ(s.value(), 3.5f);
}

TEST_F(Controls, SliderHandlersNestAcrossSlidersAndStopAtTheDepthLimit) {
    auto& a = control<Slider>("A");
    auto& b = control<Slider>("B", {0, 40});
    a.setMaxValue(100);
    b.setMaxValue(100);
    std::vector<std::string> order;
    // The recorded order shows that b's handler runs inside a's: b.setValue returns only after b's
    // listeners have run, and b already holds 6 when a's handler goes on.
    a.onValueChanged.addListener([&](float v) {
        order.push_back("a " + std::to_string(static_cast<int>(v)));
        b.setValue(v * 2);
        order.push_back("a done, b is " + std::to_string(static_cast<int>(b.value())));
    });
    b.onValueChanged.addListener(
        [&](float v) { order.push_back("b " + std::to_string(static_cast<int>(v))); });
    a.setValue(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a 3", "b 6", "a done, b is 6"}));

    // A handler that sets its own slider again runs once per nesting level up to the limit.
    auto& self = control<Slider>("Self", {0, 80});
    // The maximum must stay above 1 + kMaxChangeDepth, or clamping would end the chain before the
    // depth limit does.
    self.setMaxValue(100);
    int calls = 0;
    self.onValueChanged.addListener([&](float v) {
        ++calls;
        self.setValue(v + 1);
    });
    // Call n receives the value n and sets n + 1. The last permitted call still sets its value,
    // but that change notifies nobody, so the value ends one above the number of calls.
    self.setValue(1);
    EXPECT_EQ(calls, engine::kMaxChangeDepth);
    EXPECT_EQ(self.value(), 1 + engine::kMaxChangeDepth)
        << "the value still changed; only its handlers were skipped";
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "'Self'"));
    // Every nested level has been left again. A depth that stayed above zero would use up the
    // limit for later changes on any slider.
    EXPECT_EQ(engine::ChangeScope::depth(), 0);

    order.clear();
    a.setValue(4);
    EXPECT_EQ(order.size(), 3u) << "notifications work again after the limit was hit";
}

TEST_F(Controls, SliderFromDataFollowsThePointer) {
    h.addScene("Slider", R"({"scene": "Slider", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
        {"id": 2, "name": "Volume", "parent": 1, "rect": {"size": [200, 20]}, "components": [
            {"type": "Image"},
            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 4, "value": 9, "wholeNumbers": true,
             "fillRect": {"ref": 3},
             "onValueChanged": [{"target": {"ref": 5, "component": "Test.Recorder"}, "op": "Number",
                                 "dynamic": true}]}}]},
        {"id": 3, "name": "Fill", "parent": 2, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
        {"id": 5, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
    ASSERT_TRUE(h.loadScene("Slider"));
    auto* s = h.find("Volume")->getComponent<Slider>();
    EXPECT_EQ(s->value(), 4) << "clamped on load without a call";
    EXPECT_TRUE(Recorder::calls().empty());

    // The slider is 200 wide and centred at 400, so it spans 300 to 500. The point 340 is 0.2 of
    // the range 0..4, that is 0.8, which rounds to 1; 460 gives 3.2, which rounds to 3.
    h.touchDown(0, {340, 300});  // 20% along
    h.step();
    EXPECT_EQ(s->value(), 1);
    h.touchMove(0, {460, 300});  // 80% along
    h.step();
    EXPECT_EQ(s->value(), 3);
    // Past the right edge the held touch still drives the slider, clamped to the maximum.
    // Releasing at the same point adds no call.
    h.touchMove(0, {700, 300});
    h.step();
    h.touchUp(0, {700, 300});
    h.step();
    EXPECT_EQ(s->value(), 4);
    EXPECT_EQ(Recorder::calls(),
              (std::vector<std::string>{"Number 1.000000", "Number 3.000000", "Number 4.000000"}));
    EXPECT_EQ(h.find("Fill")->rectTransform()->anchorMax, Vector2(1, 1));
    // The fill's right anchor follows the normalized value: 2 of 4 is 0.5.
    s->setValue(2);
    EXPECT_EQ(h.find("Fill")->rectTransform()->anchorMax, Vector2(0.5f, 1));

    s->setInteractable(false);
    // An accepted click here would set 0.05 * 4 = 0.2, rounded to 0, so the unchanged 2 shows that
    // it was ignored.
    h.click({310, 300});
    EXPECT_EQ(s->value(), 2) << "a slider that is not interactable ignores the pointer";
}

TEST_F(Controls, ToggleHandlersFireOnlyOnRealChange) {
    auto& t = control<Toggle>("Toggle", {0, 0}, {40, 40});
    std::vector<bool> seen;
    t.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(t.isOn());
    // A new toggle is already on, so this and the second setIsOn(false) are no changes. Only the
    // first switch-off and the click are recorded.
    t.setIsOn(true);
    t.setIsOn(false);
    t.setIsOn(false);
    h.click({400, 300});
    t.setIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    t.setInteractable(false);
    h.click({400, 300});
    EXPECT_FALSE(t.isOn());
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto& a = control<Toggle>("A", {-100, 0}, {40, 40});
    auto& b = control<Toggle>("B", {100, 0}, {40, 40});
    GameObject& g = h.world().createObject("Group");
    auto* group = g.addComponent<engine::ToggleGroup>();
    // One toggle is on and the other off before they join the group, and the listeners are added
    // after joining, so only the clicks below are recorded.
    a.setIsOn(true);
    b.setIsOnWithoutNotify(false);
    a.setGroup(group);
    b.setGroup(group);
    std::vector<std::string> seen;
    a.onValueChanged.addListener([&](bool on) { seen.push_back(on ? "a on" : "a off"); });
    b.onValueChanged.addListener([&](bool on) { seen.push_back(on ? "b on" : "b off"); });

    // Hits b, 100 to the right of the centre. The group switches a off and notifies it before b
    // reports that it is on.
    h.click({500, 300});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(seen, (std::vector<std::string>{"a off", "b on"}));

    seen.clear();
    // Both a click and the setter try to switch off the only toggle that is on. The group refuses
    // each without a notification.
    h.click({500, 300});
    b.setIsOn(false);
    EXPECT_TRUE(b.isOn()) << "the last one on stays on";
    EXPECT_TRUE(seen.empty());

    group->allowSwitchOff = true;
    b.setIsOn(false);
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Controls, DropdownHandlersFireOnlyOnRealChange) {
    auto& d = control<Dropdown>("Dropdown", {0, 0}, {160, 30});
    GameObject& caption = rect(d.gameObject(), "Caption", {0, 0}, {140, 30});
    d.captionText = caption.addComponent<engine::Text>();
    std::vector<int> seen;
    d.onValueChanged.addListener([&](int v) { seen.push_back(v); });

    // The first option becomes the caption with no call, because the value is 0 already.
    d.addOptions({"Red", "Green", "Blue"});
    EXPECT_EQ(d.captionText->text, "Red");
    d.setValue(0);
    d.setValue(2);
    d.setValue(7);  // clamps to the last, which it already is
    d.setValueWithoutNotify(1);
    // Clamps to 0, which counts as a change only because the silent setter has just moved the
    // value to 1.
    d.setValue(-4);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(d.captionText->text, "Red");

    seen.clear();
    d.setValue(2);
    d.clearOptions();
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(d.captionText->text, "");
    EXPECT_EQ(seen, std::vector<int>{2}) << "clearing resets the value without a call";
}

TEST_F(Controls, DropdownFromDataOpensOnClickAndPicksOnClick) {
    h.addScene("Pick", R"({"scene": "Pick", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
        {"id": 2, "name": "Country", "parent": 1, "rect": {"size": [160, 30]}, "components": [
            {"type": "Image"},
            {"type": "Dropdown", "fields": {"captionText": {"ref": 3, "component": "Text"},
             "options": [{"text": "India-91"}, {"text": "Nepal-977"}, {"text": "Oman-968"}],
             "onValueChanged": [{"target": {"ref": 4, "component": "Test.Recorder"}, "op": "Index",
                                 "dynamic": true}]}}]},
        {"id": 3, "name": "Caption", "parent": 2, "rect": {"size": [140, 30]}, "components": [{"type": "Text"}]},
        {"id": 4, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
    ASSERT_TRUE(h.loadScene("Pick"));
    auto* d = h.find("Country")->getComponent<Dropdown>();
    EXPECT_EQ(h.find("Caption")->getComponent<engine::Text>()->text, "India-91");

    h.click({400, 300});
    ASSERT_TRUE(d->isExpanded());
    // The dropdown covers y 285 to 315 and screen y grows upwards, so item 0 covers 255 to 285 and
    // item 1 covers 225 to 255. The clicks at (400, 240) therefore land in the middle of item 1.
    ASSERT_EQ(d->list()->childCount(), 3u);
    // Items hang below the dropdown, one dropdown-height each.
    expectRect(engine::screenRect(d->list()->child(1)), 320, 225, 160, 30);
    EXPECT_EQ(ui().raycast({400, 240}).front().object.get(), &d->list()->child(1));

    h.click({400, 240});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(h.find("Caption")->getComponent<engine::Text>()->text, "Nepal-977");
    EXPECT_EQ(Recorder::calls(), std::vector<std::string>{"Index 1"});

    // A click outside the open list closes it without a change, and does not reach what lies under.
    h.click({400, 300});
    ASSERT_TRUE(d->isExpanded());
    h.click({50, 50});
    EXPECT_FALSE(d->isExpanded());
    h.click({400, 300});
    h.click({400, 240});  // the current item again
    EXPECT_EQ(Recorder::calls().size(), 1u);
    // The closed list is looked for only after a step, since destruction need not show at once.
    h.step();
    EXPECT_EQ(h.find("Dropdown List"), nullptr) << "closed lists are destroyed";

    // An open list goes with its dropdown, blocker and all.
    h.click({400, 300});
    ASSERT_TRUE(d->isExpanded());
    // Destroys the dropdown while its list is open. A blocker left behind would still catch the
    // pointer at (50, 50), so the raycast there must find nothing.
    h.world().destroy(*h.find("Country"));
    h.step();
    EXPECT_EQ(h.find("Blocker"), nullptr);
    EXPECT_TRUE(ui().raycast({50, 50}).empty());
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

}  // namespace
