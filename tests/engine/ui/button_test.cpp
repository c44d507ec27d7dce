/*
 * Checks how a button turns pointer input into calls, and how its state reaches the drawn colour.
 * A scene built from JSON wires two data calls to a recorder, and a code listener is added after
 * loading, so a complete click leaves three entries in a shared list. Tests drive the button
 * through simulated touches or by calling press() directly, then read that list. Because the list
 * is static, a test that clicks more than once clears it before counting again.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class ButtonClicks : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Label is a child of Ok and lies on top of its middle, so a click at the centre has to
        // reach the button through its child. Both onClick entries point at object 4, which is
        // declared later in the same scene.
        h.addScene("Buttons", R"({"scene": "Buttons", "objects": [
            {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
            {"id": 2, "name": "Ok", "parent": 1, "rect": {"size": [160, 40]}, "components": [
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"target": {"ref": 4, "component": "Test.Recorder"}, "op": "Hit"},
                    {"target": {"ref": 4, "component": "Test.Recorder"}, "op": "Words", "arg": "ok"}]}}]},
            {"id": 3, "name": "Label", "parent": 2, "rect": {"size": [100, 20]},
             "components": [{"type": "Text", "fields": {"text": "<b>OK</b>"}}]},
            {"id": 4, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
        ASSERT_TRUE(h.loadScene("Buttons"));
        button = h.find("Ok")->getComponent<engine::Button>();
        button->addListener([] { Recorder::calls().push_back("code"); });
    }
    engine::Button* button = nullptr;
    // Ok is 160 x 40 around the screen centre, so it spans x 320..480 and y 280..320; (400, 300)
    // is inside it and (100, 100) well outside.
    const Vector2 on{400, 300};
    const Vector2 off{100, 100};
};

TEST_F(ButtonClicks, DataCallsRunFirstThenCodeListeners) {
    h.click(on);
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Hit", "Words ok", "code"}));
    Recorder::calls().clear();
    // The label covers x 350..450 and y 290..310, so (330, 285) touches the button's own image and
    // misses the text.
    h.tap({330, 285});  // a touch near the edge, over the label's parent only
    EXPECT_EQ(Recorder::calls().size(), 3u);
    EXPECT_EQ(h.find("Label")->getComponent<engine::Text>()->plainText(), "OK");
}

TEST_F(ButtonClicks, NoClickWhenNotInteractableDisabledOrReleasedElsewhere) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The cases run in turn on one button, so each has to undo what it changed; otherwise a later
    // case could pass merely because the button was still switched off.
    const Case cases[] = {
        {"not interactable",
         [&] {
             button->setInteractable(false);
             h.click(on);
             // A direct press() must respect the interactable flag too, not just clicks that come
             // from touches.
             button->press();
             button->setInteractable(true);
         }},
        {"component disabled",
         [&] {
             button->setEnabled(false);
             h.click(on);
             button->setEnabled(true);
         }},
        {"pressed on it, released off it",
         [&] {
             // A step after each touch event lets the button see down, move and up in separate
             // frames.
             h.touchDown(0, on);
             h.step();
             h.touchMove(0, off);
             h.step();
             h.touchUp(0, off);
             h.step();
         }},
        {"pressed off it, released on it",
         [&] {
             h.touchDown(0, off);
             h.step();
             h.touchMove(0, on);
             h.step();
             h.touchUp(0, on);
             h.step();
         }},
    };
    for (const auto& c : cases) {
        Recorder::calls().clear();
        c.act();
        EXPECT_TRUE(Recorder::calls().empty()) << c.what;
    }
    h.click(on);
    EXPECT_EQ(Recorder::calls().size(), 3u) << "clicks work again afterwards";
}

TEST_F(ButtonClicks, TheDrawnColourShowsTheState) {
    // Finds Ok's entry in the draw list by object name. If nothing is drawn for it the result is
    // clear, whose red of 0 fails the first colour check.
    auto colourOfOk = [&] {
        for (const auto& item : ui().drawList())
            if (item.graphic->gameObject().name == "Ok") return item.color;
        return engine::Color::clear();
    };
    EXPECT_EQ(button->state(), engine::Selectable::State::Normal);
    EXPECT_FLOAT_EQ(colourOfOk().r, 1.f);
    h.touchDown(0, on);
    h.step();
    EXPECT_EQ(button->state(), engine::Selectable::State::Pressed);
    EXPECT_FLOAT_EQ(colourOfOk().r, button->colors.pressedColor.r);
    h.touchUp(0, on);
    h.step();
    // No step follows: both the state and the drawn colour must already show the change.
    button->setInteractable(false);
    EXPECT_EQ(button->state(), engine::Selectable::State::Disabled);
    EXPECT_FLOAT_EQ(colourOfOk().a, button->colors.disabledColor.a);
}

TEST_F(ButtonClicks, CodeListenersCanBeRemovedAndDieWithTheirOwner) {
    GameObject& owner = h.world().createObject("Owner");
    int owned = 0;
    // The first argument ties the listener to owner's lifetime, while the returned id still allows
    // removal by hand.
    int second = button->addListener(&owner, [&] { ++owned; });
    button->press();
    EXPECT_EQ(owned, 1);
    h.world().destroy(owner);
    h.step();
    button->press();
    EXPECT_EQ(owned, 1) << "a dead owner's listener is skipped";

    int third = button->addListener([&] { ++owned; });
    EXPECT_TRUE(button->removeListener(third));
    EXPECT_FALSE(button->removeListener(third));
    // The dead owner's listener was skipped but kept its registration, so removing it by id still
    // succeeds.
    EXPECT_TRUE(button->removeListener(second));
    Recorder::calls().clear();
    button->removeAllListeners();
    button->press();
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Hit", "Words ok"})) << "data calls stay";
    EXPECT_EQ(owned, 1);
}

TEST_F(ButtonClicks, AThrowingListenerIsLoggedAndTheRestRun) {
    // Drops the listener from SetUp, so the last recorded call can come only from the one added
    // after the throwing listener.
    button->removeAllListeners();
    button->addListener([]() { throw std::runtime_error("broken handler"); });
    button->addListener([] { Recorder::calls().push_back("after"); });
    h.click(on);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "broken handler"));
    EXPECT_EQ(Recorder::calls().back(), "after");
}

}  // namespace
