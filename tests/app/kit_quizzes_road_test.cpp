// The kit's second showcase chapter through the real program in an offscreen window: log in, open
// it from the chapter list, open the quiz by visiting the page that marks it, answer all 21 questions
// right, walk through the right door, drag a piece onto a holder, and photograph every page at a
// landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/crypto/crypto.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/window/window.h"
#include "road_support.h"
#include "showcase_road.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;

namespace {

// Plays a whole chapter from a JSON list of steps and checks what was seen on the way. script()
// writes every step before the app starts, so the drag target is worked out from the screen size
// instead of being read from the world. The test then runs frame by frame, reads the active
// scene's name and latches what that scene shows, since the script moves on to other scenes before
// the loop ends. The expectations come after the loop, and a failed script is reported ahead of
// them.
class KitQuizzesRoad : public apptest::ShowcaseRoad {
  protected:
    // The showcase first among grade 9's Chemistry chapters (its id the lowest).
    void SetUp() override { open("kit_quizzes", "Chemistry", 90200); }

    // The script: the menu, the page holding seprefs, the quiz, the door room and the drag page.
    std::string script() {
        const apptest::ScreenSize size = GetParam();
        // The drag page: orthographic size 5, or 10 once widened on a portrait screen; it looks along
        // +x, so world z runs to the screen's left.
        const float unit = size.width > size.height * 1.5f ? size.height / 10.f : size.height / 20.f;
        // At 1280x720 a unit is 72 pixels and the target is (856, 468); at 720x1280 it is 64
        // pixels and (552, 736). Going three units to the right lowers world z by 3.
        const float toX = size.width / 2.f + 3.f * unit;
        const float toY = size.height / 2.f + 1.5f * unit;
        // Adds the quotes but escapes nothing, so a name passed here must hold no quote or
        // backslash of its own.
        auto q = [](const std::string& v) { return "\"" + v + "\""; };
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": " + q(shot(name)) + "}, {\"wait\": 2},";
        };
        // Each fragment ends in a comma, so fragments join by plain concatenation. waitFor should
        // name an object of the page being opened, so that the frames are counted from its
        // arrival.
        auto page = [&](const std::string& button, const std::string& waitFor, const std::string& name,
                        int frames) {
            return "{\"tap\": " + q(button) + "}, {\"waitFor\": " + q(waitFor) +
                   "}, {\"wait\": " + std::to_string(frames) + "}," + snap(name);
        };
        const std::string back = R"js({"tap": "MenuButton"}, {"waitFor": "DragPageButton"}, {"wait": 3},)js";
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "DragPageButton"}, {"wait": 5},)js";
        s += snap("menu");
        s += page("MarkPageButton", "Line1", "mark", 5) + back;
        s += page("QuizButton", "QuestionText", "quiz", 5);
        // The option tapped cycles through 1, 2, 3: i = 0 taps Option1, i = 4 Option2 and i = 20
        // Option3. The quiz's right answers must keep that order, or the score and verdict checks
        // fail.
        for (int i = 0; i < 21; ++i)
            s += "{\"tap\": \"Option" + std::to_string(i % 3 + 1) +
                 "\"}, {\"wait\": 3}, {\"tap\": \"NextButton\"}, {\"wait\": 3},";
        s += "{\"wait\": 5}," + snap("quiz_end") + back;
        s += page("DoorPageButton", "OkButton", "door", 5);
        // These pauses are in seconds where the plain waits count frames.
        s += R"js({"tap": "OkButton"}, {"wait": 3}, {"tap": "Table"}, {"waitSeconds": 2.5},)js" +
             snap("door_table");
        s += R"js({"tap": "Door3"}, {"waitSeconds": 2.5},)js" + snap("door_right") + back;
        s += page("DragPageButton", "Piece1", "drag", 5);
        s += "{\"drag\": {\"from\": \"Piece1\", \"to\": [" + std::to_string(toX) + ", " +
             std::to_string(toY) + "], \"frames\": 20}}, {\"wait\": 5}," + snap("drag_snapped") + back;
        // Only the first entry spells out std::tuple: it fixes the list's element type, and the
        // braced ones after it convert to that.
        for (auto [button, waitFor, name] : {std::tuple{"LabelPageButton", "H2OCard", "labels"},
                                             {"PagePageButton", "Hills", "shapes"},
                                             {"RoomPageButton", "Ball", "room"},
                                             {"EffectsPageButton", "Paper", "effects"},
                                             {"RawPageButton", "RawQuiz", "raw"}})
            s += page(button, waitFor, name, 20) + back;
        // The last step carries no comma and closes the list opened before the login steps.
        s += R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)"}, {"wait": 2}])js";
        return s;
    }
};

using apptest::findAny;

// A missing object and a missing component give different markers, so a failed comparison tells
// which one it was.
std::string textOf(engine::World& w, const std::string& name) {
    engine::GameObject* o = findAny(w, name);
    if (!o) return "<none>";
    if (auto* t = o->getComponent<engine::Text>()) return t->text;
    return "<no text>";
}

TEST_P(KitQuizzesRoad, TheQuizTheDoorAndThePiecesPlayFromTheChapterList) {
    orrery::Settings s = settings(script());
    // Set up before the app, so that its start is captured too and can appear in the failure
    // message.
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    std::set<std::string> pages;
    std::string endText, verdicts;
    bool rightPanel = false, monsterShown = false, snapped = false;
    // Counts the frames with the monster active, not all frames in the room, because the increment
    // sits behind the activeSelf() test. Two such frames are tolerated; the third sets
    // monsterShown.
    int doorFrames = 0;
    while (app.frame()) {
        const std::string scene = w.scenes().activeSceneName();
        pages.insert(scene);
        if (scene == "KitQuizzesQuiz") {
            if (engine::GameObject* over = findAny(w, "GameoverPanel"); over && over->activeSelf())
                endText = textOf(w, "EndText");
            const std::string v = textOf(w, "Verdict");
            // Only a wrong verdict is stored, so a right answer later on can't wipe out an earlier
            // mistake.
            if (v == "Wrong Answer") verdicts = v;
        }
        if (scene == "KitQuizzesDoor") {
            if (engine::GameObject* p = findAny(w, "RightAnswerpanel"); p && p->activeSelf())
                rightPanel = true;
            // Its door hides the monster before the room's first frame.
            if (engine::GameObject* m = findAny(w, "Monster"); m && m->activeSelf() && ++doorFrames > 2)
                monsterShown = true;
        }
        if (scene == "KitQuizzesDrag") {
            engine::GameObject* piece = findAny(w, "Piece1");
            engine::GameObject* holder = findAny(w, "Holder1");
            // The distance covers all three axes, so the piece must match its holder in depth as
            // well, which the flat view wouldn't show.
            if (piece && holder &&
                engine::Vector3::distance(piece->transform().position(), holder->transform().position()) <
                    1e-4f)
                snapped = true;
        }
    }
    // Comes before the expectations because a script that stopped early would leave many of them
    // failing for that one reason. FAIL() returns from the test.
    if (app.script()->failed()) {
        std::string tail;
        const auto& lines = capture->lines();
        for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
            tail += lines[i].text + "\n";
        FAIL() << app.script()->failure() << "\n" << tail;
    }
    for (const char* page : {"KitQuizzes", "KitQuizzesMark", "KitQuizzesQuiz", "KitQuizzesDoor",
                             "KitQuizzesDrag", "KitQuizzesLabels", "KitQuizzesShapes", "KitQuizzesRoom",
                             "KitQuizzesEffects", "KitQuizzesRaw", "MainHomeMenu"})
        EXPECT_TRUE(pages.count(page)) << page;
    EXPECT_EQ(endText, "Your Score: 21\n\n-Retry-");
    EXPECT_EQ(verdicts, "") << "every answer was right";
    EXPECT_TRUE(rightPanel);
    EXPECT_FALSE(monsterShown);
    EXPECT_TRUE(snapped) << "the piece sits on its holder";
    // The names must match those script() photographs. Existence is tested first because file_size
    // throws on a missing file.
    for (const char* name : {"menu", "mark", "quiz", "quiz_end", "door", "door_table", "door_right", "drag",
                             "drag_snapped", "labels", "shapes", "room", "effects", "raw"})
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    keepShots();
}

// The two sizes take different branches of the unit calculation: 1280 exceeds 720 * 1.5 = 1080,
// while 720 doesn't exceed 1280 * 1.5 = 1920.
INSTANTIATE_TEST_SUITE_P(Sizes, KitQuizzesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
