// Script steps played against a headless world: tapping by text, waiting for a text, holding
// a finger and pinching with two.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/script.h"
#include "engine/core/registry.h"
#include "engine/input/register_input.h"
#include "engine/input/two_finger_scale.h"
#include "engine/render/register_render.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/screen_rect.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Cards built from one template share a name; only their texts tell them apart.
const char* kCards = R"json({"scene": "Cards", "objects": [
    {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}]},
    {"id": 2, "name": "Card", "parent": 1, "rect": {"position": [-250, 100], "size": [200, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"id": 3, "name": "Title", "parent": 2, "rect": {"size": [180, 30]},
     "components": [{"type": "Text", "fields": {"text": "Motion"}}]},
    {"id": 4, "name": "Card", "parent": 1, "rect": {"position": [0, 100], "size": [200, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"id": 5, "name": "Title", "parent": 4, "rect": {"size": [180, 30]},
     "components": [{"type": "Text", "fields": {"text": "Gravitation"}}]},
    {"id": 6, "name": "Card", "parent": 1, "rect": {"position": [250, 100], "size": [200, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"id": 7, "name": "Title", "parent": 6, "rect": {"size": [180, 30]},
     "components": [{"type": "Text", "fields": {"text": "<b>Sound</b>"}}]},
    {"id": 8, "name": "Upper", "parent": 1, "rect": {"position": [-200, -150], "size": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Text", "fields": {"text": "Start"}}]},
    {"id": 9, "name": "Hidden", "parent": 1, "active": false, "rect": {"position": [0, -150], "size": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Text", "fields": {"text": "Secret"}}]},
    {"id": 10, "name": "Muted", "parent": 1, "rect": {"position": [0, -250], "size": [150, 40]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Text", "enabled": false, "fields": {"text": "Off"}}]},
    {"id": 11, "name": "View", "parent": 1, "rect": {"position": [250, -200], "size": [150, 100]},
     "components": [{"type": "Image"}, {"type": "Mask"}]},
    {"id": 12, "name": "Far", "parent": 11, "rect": {"position": [0, 400], "size": [150, 40]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Text", "fields": {"text": "Scrolled"}}]},
    {"id": 20, "name": "Below", "rect": {}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}]},
    {"id": 21, "name": "Lower", "parent": 20, "rect": {"position": [200, -150], "size": [150, 60]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Text", "fields": {"text": "Start"}}]},
    {"id": 22, "name": "Score", "parent": 20, "rect": {"position": [0, 250], "size": [300, 40]},
     "components": [{"type": "Text", "fields": {"text": "Total Win (0)"}}]}]})json";

// Plays scripts on the "Cards" scene without the App. A test makes a Script with script(), runs it
// with play(), then reads the script's failure and the `clicks` that the buttons recorded.
class ScriptSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types are registered before the scene loads, because the scene text names
        // its components by type. The screen is 800 by 600, which makes [400, 300] its centre in
        // the pinch test.
        engine::registerUiComponents(engine::registry());
        engine::registerRenderComponents(engine::registry());
        engine::registerInputComponents(engine::registry());
        h.world().input().setScreenSize(800, 600);
        h.addScene("Cards", kCards);
        ASSERT_TRUE(h.loadScene("Cards"));
        // Every button says which element took the click: its own name or its title's text.
        for (auto* b : h.world().findObjectsOfType<engine::Button>(true)) {
            GameObject* o = &b->gameObject();
            b->addListener([this, o] {
                // The button's own text comes first, then that of its first child: "Upper" carries
                // its text itself and gives "Upper:Start", a card has it on its title and gives
                // "Card:Motion".
                auto* t = o->getComponent<engine::Text>();
                if (!t && o->childCount() > 0) t = o->children().front()->getComponent<engine::Text>();
                // `clicks` is not cleared within a test, so a later comparison has to include the
                // clicks of earlier scripts.
                clicks.push_back(o->name + ":" + (t ? t->plainText() : ""));
            });
        }
        h.step();
    }

    // A script that does not parse is reported but still returned, so the test goes on and may
    // show further failures after this one.
    orrery::Script script(const std::string& json) {
        orrery::Script s;
        std::string error;
        EXPECT_TRUE(s.parse(json, error)) << error;
        return s;
    }

    // Plays the script to its end (or the frame limit); `each` runs after every frame.
    int play(orrery::Script& s, const std::function<void(int frame)>& each = {}, int maxFrames = 2000) {
        orrery::Script::Host host;
        // Stands in for the app's own lookup: a name becomes the centre of the object's screen
        // rectangle, or nothing when there is no such object, as while a `waitFor` is still
        // waiting.
        host.locate = [this](const std::string& name) -> std::optional<Vector2> {
            GameObject* o = h.find(name);
            if (!o) return std::nullopt;
            return engine::screenRect(*o).center();
        };
        int frame = 0;
        // The script puts in its input before the step, so the world handles it in the same frame.
        // `each` comes after the step: what it changes in frame 20 is first seen by the script in
        // frame 21. The frame limit ends a script that does not finish by itself.
        while (!s.finished() && frame < maxFrames) {
            s.beforeFrame(h.world(), host);
            h.step();
            if (each) each(frame);
            ++frame;
        }
        // The number of frames played, not the index of the last one.
        return frame;
    }

    engine::testing::Harness h;
    std::vector<std::string> clicks;
};

// All three objects are called "Card", so a tap by name could not choose between them. The order
// differs from the file's, so the clicks also show that each step found its own card.
TEST_F(ScriptSteps, TapTextTapsTheCardWhoseTitleReadsTheText) {
    auto s = script(R"([{"tapText": "Gravitation"}, {"tapText": "Sound"}, {"tapText": "Motion"}])");
    play(s);
    ASSERT_FALSE(s.failed()) << s.failure();
    // "Sound" is written with tags; it still reads "Sound".
    EXPECT_EQ(clicks, (std::vector<std::string>{"Card:Gravitation", "Card:Sound", "Card:Motion"}));
}

TEST_F(ScriptSteps, TapTextTakesTheTopmostOfTwoElementsThatReadTheSame) {
    // "Lower" is later in the file but on a canvas drawn below "Upper"'s.
    auto s = script(R"([{"tapText": "Start"}])");
    play(s);
    ASSERT_FALSE(s.failed()) << s.failure();
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper:Start"});

    // "Canvas" drops from 5 to -1, below the 0 of "Below", so the same step now has to reach
    // "Lower". The first click stays in the list that is compared.
    h.find("Canvas")->getComponent<engine::Canvas>()->sortingOrder = -1;
    auto again = script(R"([{"tapText": "Start"}])");
    play(again);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Upper:Start", "Lower:Start"}));
}

TEST_F(ScriptSteps, TapTextFailsNamingTheTextWhenNothingShownReadsIt) {
    struct Case {
        const char* text;
        const char* failure;
    };
    // "Far" lies 400 away inside a mask 100 high. Its text does read "Scrolled", so the message
    // differs from that of a text that is not found.
    const Case cases[] = {
        {"Nowhere", "no active UI text reads \"Nowhere\""},
        {"Secret", "no active UI text reads \"Secret\""},        // on an inactive object
        {"Off", "no active UI text reads \"Off\""},              // a disabled text
        {"Motio", "no active UI text reads \"Motio\""},          // exactly, not a part
        {"Scrolled", "the text \"Scrolled\" is not on screen"},  // outside its mask
    };
    for (const Case& c : cases) {
        // The second step is there to be left out: if the script went on after the failure, the
        // tap on "Upper" would show in `clicks`.
        auto s = script(std::string(R"([{"tapText": ")") + c.text + R"("}, {"tap": "Upper"}])");
        play(s);
        EXPECT_TRUE(s.failed()) << c.text;
        EXPECT_NE(s.failure().find(c.failure), std::string::npos) << s.failure();
        // The failure has to reach the log as an error as well as the script's own failure().
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, c.failure)) << c.text;
    }
    EXPECT_TRUE(clicks.empty()) << "a failed step ends the script";
}

TEST_F(ScriptSteps, WaitForTextWaitsUntilAShownTextReadsIt) {
    // The raw string needs its json delimiter, because the text "Total Win (1)" has a closing
    // bracket right before a quote.
    auto s = script(R"json([{"waitForText": "Total Win (1)", "timeout": 30}, {"tapText": "Motion"}])json");
    int changedAt = -1;
    int clickedAt = -1;
    play(s, [&](int frame) {
        if (frame == 20) {
            // Not yet: the same words on an inactive object and a part of them do not count.
            h.find("Canvas")->findDescendant("Hidden")->getComponent<engine::Text>()->text = "Total Win (1)";
            h.find("Score")->getComponent<engine::Text>()->text = "Total Win (1";
        }
        if (frame == 40) {
            h.find("Score")->getComponent<engine::Text>()->text = "Total Win (1)";
            changedAt = frame;
        }
        // Keeps the first frame in which a click was on record; -1 means none so far.
        if (clickedAt < 0 && !clicks.empty()) clickedAt = frame;
    });
    ASSERT_FALSE(s.failed()) << s.failure();
    EXPECT_EQ(clicks, std::vector<std::string>{"Card:Motion"});
    // The text changes after frame 40 has been stepped, so the script cannot read it before frame
    // 41. A click at 40 or earlier would mean that the wait had accepted one of the near misses
    // from frame 20.
    EXPECT_GT(clickedAt, changedAt) << "the tap comes only after the text read so";
}

TEST_F(ScriptSteps, WaitForTextSeesATextInTheSceneToo) {
    GameObject& label = h.world().createObject("Label");
    // A TextMesh stands in the world and not on a canvas, which is what sets it apart from the
    // texts of the other waits.
    label.addComponent<engine::TextMesh>()->text = "Level 2";
    auto s = script(R"([{"waitForText": "Level 2", "timeout": 30}])");
    // The text is there from the start, so the wait has to end almost at once and not use up its
    // time.
    EXPECT_LT(play(s), 3);
    EXPECT_FALSE(s.failed()) << s.failure();

    // The same text on an inactive object no longer counts, so the second wait has to run out.
    label.setActive(false);
    auto gone = script(R"([{"waitForText": "Level 2", "timeout": 0.05}])");
    // Headless frames are fast: give the wall-clock time-out frames enough to pass.
    play(gone, {}, 1000000);
    EXPECT_TRUE(gone.failed());
}

TEST_F(ScriptSteps, WaitForTextFailsNamingTheTextAfterItsWallClockTimeout) {
    auto s = script(R"([{"waitForText": "Never", "timeout": 0.05}, {"tapText": "Motion"}])");
    // The limit is raised because 2000 quick frames could be over before 0.05 s have passed, and
    // play() would then stop with the script still waiting and not failed.
    play(s, {}, 1000000);
    ASSERT_TRUE(s.failed());
    EXPECT_NE(s.failure().find("no active text read \"Never\" within 0.05 s"), std::string::npos)
        << s.failure();
    EXPECT_TRUE(clicks.empty());
}

// A frame that stalls past the wait's time (a busy machine, a first frame compiling its shaders)
// is followed by frames that bring what it held up, like a reply read at the next frame's poll:
// the wait still sees it. What never comes still fails, a few frames later.
TEST_F(ScriptSteps, AWaitOutlivesOneStalledFrame) {
    // The last value is the edge: an object that arrives as late as the script's allowance of
    // extra frames must still be found.
    for (int arrivesAfter : {1, 2, orrery::Script::kFramesPastTime}) {
        SCOPED_TRACE(arrivesAfter);
        // The object made in the round before has to go, or the new wait would end at once and
        // test nothing.
        if (GameObject* old = h.find("Late")) h.world().destroyImmediate(*old);
        auto s = script(R"([{"waitFor": "Late", "timeout": 0.05}, {"tapText": "Motion"}])");
        play(s, [&](int frame) {
            // The sleep of 120 ms is longer than the wait's 50 ms. It comes after frame 0's step,
            // so by frame 1 the time is already over and "Late" is not there yet, whichever round
            // it is.
            if (frame == 0) std::this_thread::sleep_for(std::chrono::milliseconds(120));
            if (frame == arrivesAfter) h.world().createObject("Late");
        });
        EXPECT_FALSE(s.failed()) << s.failure();
    }
    // One tap on "Motion" for each of the three rounds, since the clicks add up.
    EXPECT_EQ(clicks.size(), 3u);

    auto never = script(R"([{"waitFor": "Ghost", "timeout": 0.05}, {"tapText": "Motion"}])");
    const int frames = play(never, [&](int frame) {
        if (frame == 0) std::this_thread::sleep_for(std::chrono::milliseconds(120));
    });
    EXPECT_TRUE(never.failed());
    // Leaves room for the stalled frame, the extra frames and one in which the wait fails. The
    // allowance is counted in frames, so it does not turn into a second, long wait.
    EXPECT_LE(frames, orrery::Script::kFramesPastTime + 2);
}

TEST_F(ScriptSteps, AFailedWaitSaysWhatItWaitedForAndWhatTheScreenShowed) {
    // Both kinds of wait have to end with the same account of the screen. The first check accepts
    // either opening, the others apply to both.
    for (const char* json :
         {R"([{"waitFor": "Ghost", "timeout": 0.05}])", R"([{"waitForText": "Never", "timeout": 0.05}])"}) {
        auto s = script(json);
        play(s, {}, 1000000);
        ASSERT_TRUE(s.failed()) << json;
        const std::string& why = s.failure();
        EXPECT_TRUE(why.find("'Ghost' did not appear within 0.05 s") != std::string::npos ||
                    why.find("no active text read \"Never\" within 0.05 s") != std::string::npos)
            << why;
        // The list shows "Sound" with its tags, as the text was written, although `tapText` finds
        // the same card by the plain word.
        EXPECT_NE(why.find("the scene was \"Cards\""), std::string::npos) << why;
        // Drawn texts, each once (two buttons read "Start"), in draw order (the lower canvas first);
        // disabled or inactive ones are not in view.
        EXPECT_NE(why.find("texts in view: \"Start\", \"Total Win (0)\", \"Motion\", \"Gravitation\", "
                           "\"<b>Sound</b>\""),
                  std::string::npos)
            << why;
        // "Secret" is on an inactive object and "Off" is a disabled text, so neither may appear
        // anywhere in the message.
        EXPECT_EQ(why.find("Secret"), std::string::npos) << why;
        EXPECT_EQ(why.find("Off"), std::string::npos) << why;
    }
}

TEST_F(ScriptSteps, AWaitGetsTheDefaultTimeAndARunsFloorRefusesLess) {
    orrery::Script plain;
    std::string error;
    ASSERT_TRUE(plain.parse(R"([{"waitFor": "Card"}, {"waitForText": "Motion", "timeout": 5}])", error))
        << error;
    ASSERT_EQ(plain.steps().size(), 2u);
    // The first step names no timeout and so gets the default; the second keeps its own 5 s.
    EXPECT_EQ(plain.steps()[0].seconds, orrery::Script::kDefaultWaitSeconds);
    EXPECT_EQ(plain.steps()[1].seconds, 5.f) << "with no floor, a script may ask for less";

    // The floor belongs to the Script class and not to one script, so it holds for each script
    // parsed from here on.
    orrery::Script::setWaitFloor(orrery::Script::kDefaultWaitSeconds);
    orrery::Script floored;
    error.clear();
    EXPECT_FALSE(floored.parse(R"([{"waitFor": "Card"}, {"waitForText": "Motion", "timeout": 5}])", error));
    // The floor was set to the default of 60 s. The first step, with no timeout, sits exactly on
    // it and is accepted, as the next parse shows; the 5 s of the second step are refused.
    EXPECT_NE(error.find("waits 5 s, less than the 60 s this run allows"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(floored.parse(R"([{"waitFor": "Card"}, {"waitForText": "Motion", "timeout": 120}])", error))
        << error;
    // Has to be put back: the other tests use waits of 0.05 s, which a floor of 60 s would refuse.
    // The checks above are EXPECTs from the moment the floor is set, so a failure among them does
    // not skip this line.
    orrery::Script::setWaitFloor(0.f);
}

TEST_F(ScriptSteps, BadStepsAreRefusedWhenTheScriptIsRead) {
    // In turn: a number and a list where a text belongs, a hold with no place and one with a
    // single coordinate, then a pinch at a name, one with a negative distance and one with no
    // starting distance. A hold may name an object, as the next test does; a pinch needs a point.
    const char* bad[] = {
        R"([{"tapText": 3}])",
        R"([{"waitForText": ["Total"]}])",
        R"([{"hold": {"frames": 3}}])",
        R"([{"hold": {"at": [1], "frames": 3}}])",
        R"([{"pinch": {"at": "Card", "from": 100, "to": 200}}])",
        R"([{"pinch": {"at": [400, 300], "from": -1, "to": 200}}])",
        R"([{"pinch": {"at": [400, 300], "to": 200}}])",
    };
    for (const char* json : bad) {
        orrery::Script s;
        std::string error;
        // The refusal has to come from parse() itself, with a message, before any frame is played.
        EXPECT_FALSE(s.parse(json, error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

TEST_F(ScriptSteps, HoldKeepsOneFingerStillForItsFrames) {
    auto s = script(R"([{"hold": {"at": "Upper", "frames": 30}}])");
    std::vector<engine::TouchPhase> phases;
    Vector2 where;
    play(s, [&](int) {
        const auto& touches = h.world().input().touches();
        // Frames without a finger are left out, so `phases` holds just the life of this one touch.
        if (touches.size() == 1) {
            phases.push_back(touches[0].phase);
            where = touches[0].position;
        }
    });
    ASSERT_FALSE(s.failed()) << s.failure();
    ASSERT_EQ(phases.size(), 31u) << "30 frames down, then the frame it ends";
    EXPECT_EQ(phases.front(), engine::TouchPhase::Began);
    // The 31 phases are 1 Began, 29 Stationary and 1 Ended. Any movement of the finger would show
    // here as a missing Stationary.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), engine::TouchPhase::Stationary), 29);
    EXPECT_EQ(phases.back(), engine::TouchPhase::Ended);
    // Compared exactly, since a held finger is put at the object's centre and has no reason to
    // drift from it.
    EXPECT_TRUE(where.exactlyEquals(engine::screenRect(*h.find("Upper")).center()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper:Start"}) << "pressed and released on the named object";
}

TEST_F(ScriptSteps, PinchSpreadsTwoFingersAboutThePointAndScalesThePinchedObject) {
    GameObject& model = h.world().createObject("Model");
    auto* scale = model.addComponent<engine::TwoFingerScale>();
    scale->minScale = 0.5f;
    scale->maxScale = 4.f;
    struct Case {
        float from, to, expected;
    };
    // Clamped to 0.5..4.
    const Case cases[] = {{100, 200, 2.f}, {100, 300, 3.f}, {300, 30, 0.5f}, {40, 400, 4.f}};
    for (const Case& c : cases) {
        // Each case starts from a scale of 1, or the result of the one before would be multiplied
        // in.
        model.transform().localScale = engine::Vector3::one();
        auto s = script("[{\"pinch\": {\"at\": [400, 300], \"from\": " + std::to_string(c.from) +
                        ", \"to\": " + std::to_string(c.to) + ", \"frames\": 8}}, {\"wait\": 1}]");
        std::vector<float> gaps;
        play(s, [&](int) {
            const auto& t = h.world().input().touches();
            if (t.size() != 2) return;
            // The fingers move apart or together evenly, so the point halfway between them stays
            // at [400, 300] in each frame.
            EXPECT_TRUE(((t[0].position + t[1].position) * 0.5f).exactlyEquals(Vector2(400, 300)));
            gaps.push_back(Vector2::distance(t[0].position, t[1].position));
        });
        ASSERT_FALSE(s.failed()) << s.failure();
        // The first gap has to be `from` and the last `to`, so the lift happens at the full
        // distance and adds no change of its own.
        ASSERT_EQ(gaps.size(), 10u) << "begin, 8 moves, end";
        EXPECT_FLOAT_EQ(gaps.front(), c.from);
        EXPECT_FLOAT_EQ(gaps.back(), c.to);
        // x and z are both checked, because the pinch has to scale the object evenly and not just
        // across the screen.
        EXPECT_NEAR(model.transform().localScale.x, c.expected, 1e-4f) << c.from << " -> " << c.to;
        EXPECT_NEAR(model.transform().localScale.z, c.expected, 1e-4f);
    }
}

}  // namespace
