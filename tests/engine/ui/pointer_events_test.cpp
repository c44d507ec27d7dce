/*
 * Drives mouse and touch input through whole frames and checks which UI handler calls come out,
 * and in what order. Input is queued on the world, a step raycasts it against the images, and the
 * object hit or an ancestor that handles the event gets the call. One handler is a C++ behaviour
 * that writes each call to a list; the others are triggers loaded from scene data that report to a
 * shared recorder. The tests compare complete lists, so a missing, extra or misplaced event fails
 * them.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

namespace {

// An app behaviour that takes UI pointer events through the handler interface.
class Pad : public engine::Behaviour, public engine::PointerHandler {
  public:
    // One entry per call in order of arrival. Positions are kept for presses and drags only,
    // rounded to whole pixels.
    std::vector<std::string> seen;
    bool throwOnDown = false;
    void onPointerDown(PointerEventData& e) override {
        // Throws before recording, so a faulty press leaves no "down" entry in 'seen'.
        if (throwOnDown) throw std::runtime_error("pad fault");
        seen.push_back("down " + e.position.toString(0));
    }
    void onPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void onPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void onPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void onPointerExit(PointerEventData&) override { seen.push_back("exit"); }
    void onBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void onDrag(PointerEventData& e) override { seen.push_back("drag " + e.position.toString(0)); }
    void onEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

class PointerEvents : public UiTest {
  protected:
    void SetUp() override {
        // The base has to run first, as canvas() and rect() build on what it sets up.
        UiTest::SetUp();
        GameObject& c = canvas("Canvas");
        GameObject& padObject = rect(c, "Pad", {0, 0}, {200, 200});
        // The image is what a raycast can hit; the Pad beside it only receives the events. Centred
        // on the 800x600 screen it covers x 300 to 500 and y 200 to 400.
        padObject.addComponent<engine::Image>();
        pad = padObject.addComponent<Pad>();
        // Hits on the child go to its nearest ancestor with a handler.
        rect(padObject, "Decal", {0, 0}, {50, 50}).addComponent<engine::Image>();
    }
    // One step per change gives every move and button change a frame of its own, so the events
    // arrive separately and in a known order.
    void move(Vector2 p) {
        h.world().input().mouseMove(p);
        h.step();
    }
    void button(bool down) {
        h.world().input().mouseButton(0, down);
        h.step();
    }
    Pad* pad = nullptr;
};

TEST_F(PointerEvents, HoverPressDragAndReleaseReachTheHandler) {
    move({10, 10});
    EXPECT_TRUE(pad->seen.empty());
    move({400, 300});
    button(true);
    move({420, 300});
    // The decal ends at x 425, so this move passes from it to the pad's own image. Both lead to
    // the same handler, which is why no "exit" and "enter" show up in the list below.
    move({430, 310});
    button(false);
    move({700, 500});
    // The first drag move yields both "begin" and "drag". On release "up" and "click" come before
    // "end", and the click is sent even after a drag because the pointer is still over the object
    // that was pressed.
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"enter", "down (400, 300)", "begin", "drag (420, 300)",
                                                   "drag (430, 310)", "up", "click", "end", "exit"}));
}

TEST_F(PointerEvents, SmallMovesAreNoDragAndTouchesLeaveOnLift) {
    h.touchDown(0, {400, 300});
    h.step();
    // This move is about 2.2 pixels long and must stay below the drag threshold, while the 20
    // pixel move in the mouse test must exceed it. A new threshold has to lie between the two.
    h.touchMove(0, {402, 301});
    h.step();
    h.touchUp(0, {402, 301});
    h.step();
    // A lifted finger hovers over nothing, so "exit" follows without a further move. A mouse would
    // have to leave the pad first.
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"enter", "down (400, 300)", "up", "click", "exit"}));
}

TEST_F(PointerEvents, AFaultyHandlerIsLoggedAndTheFrameGoesOn) {
    pad->throwOnDown = true;
    h.click({400, 300});
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "pad fault"));
    // Only the call that threw is lost. The press itself still counts, so the release brings "up"
    // and "click" as usual.
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"enter", "up", "click"}));
}

TEST_F(PointerEvents, TriggersFromDataAndPerKindRouting) {
    // Info covers x 350 to 450 and y 250 to 350, and Tip lies on it from 380 to 420 and 280 to
    // 320. The recorder sits outside the canvas, which the callbacks reach by object id.
    h.addScene("Triggers", R"({"scene": "Triggers", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}]},
        {"id": 2, "name": "Info", "parent": 1, "rect": {"size": [100, 100]}, "components": [
            {"type": "Image"},
            {"type": "EventTrigger", "fields": {"triggers": [
                {"eventID": "PointerDown", "callback": [{"target": {"ref": 4, "component": "Test.Recorder"},
                                                          "op": "Hit"}]},
                {"eventID": "PointerEnter", "callback": [{"target": {"ref": 4, "component": "Test.Recorder"},
                                                           "op": "Words", "arg": "in"}]},
                {"eventID": "PointerExit", "callback": [{"target": {"ref": 4, "component": "Test.Recorder"},
                                                          "op": "Words", "arg": "out"}]}]}}]},
        {"id": 3, "name": "Tip", "parent": 2, "rect": {"size": [40, 40]}, "components": [
            {"type": "Image"},
            {"type": "EventTrigger", "fields": {"triggers": [
                {"eventID": "PointerClick", "callback": [{"target": {"ref": 4, "component": "Test.Recorder"},
                                                           "op": "Words", "arg": "tip"}]}]}}]},
        {"id": 4, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
    ASSERT_TRUE(h.loadScene("Triggers"));
    // The tip takes only clicks; the press and the hover pass up to the info panel.
    h.click({400, 300});
    h.world().input().mouseMove({10, 10});
    h.step();
    // Every event looks for its own handler. At (400, 300) the hit is Tip, but enter, press and
    // exit find no trigger there and go up to Info, while the click stops at Tip.
    EXPECT_EQ(Recorder::calls(), (std::vector<std::string>{"Words in", "Hit", "Words tip", "Words out"}));

    // The recorder's list is static, so the calls from the first half would still be in it.
    Recorder::calls().clear();
    h.find("Info")->getComponent<engine::EventTrigger>()->setEnabled(false);
    // (430, 330) is inside Info but beyond Tip's edges at 420 and 320, so no other trigger could
    // answer this click.
    h.click({430, 330});
    EXPECT_TRUE(Recorder::calls().empty()) << "a disabled trigger takes nothing";
}

}  // namespace
