// The shell's screens through the real program in an offscreen window, at a landscape and a
// portrait size: the home screen after an automatic login with its notice over the instructions,
// a chapter list longer than the screen scrolled by the wheel and by a drag, and the parent road's
// wait and child list. Every screen is photographed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_rect.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

struct ScreenSize {
    int width, height;
};

// Each TEST_P runs once for each size listed at the end of the file, in a run folder of its own.
// The tests play a script up to a known screen, then go on by hand with the wheel, drag and
// photograph helpers.
class ScreensRoad : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        apptest::offscreenFreshStart();
        // The width tells the sizes apart, as in "screens-1280" and "screens-720". The shots
        // folder is made in advance because the screenshot paths lie in it.
        dir_ = apptest::freshRunFolder("screens-" + std::to_string(GetParam().width));
        fs::create_directories(dir_ / "shots");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Calls within one test share the data folder, which is how a login made by a first app is
    // there for a second. Each call writes a new script file, script1.json and then script2.json.
    orrery::Settings settings(const std::string& script, bool window) {
        orrery::Settings s;
        s.headless = !window;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.bundlesFolder = ORRERY_BUNDLES_DIR;
        s.dataFolder = (dir_ / "data").string();
        s.screenWidth = GetParam().width;
        s.screenHeight = GetParam().height;
        s.scriptFile =
            apptest::writeTextFile(dir_ / ("script" + std::to_string(++scripts_) + ".json"), script);
        return s;
    }
    std::string shot(const std::string& name) const { return (dir_ / "shots" / (name + ".png")).string(); }
    // Gives two steps with no brackets or outer commas, so the caller has to place them inside a
    // JSON list. The wait leaves frames for the picture to be taken before the next step changes
    // the screen.
    std::string shotStep(const std::string& name) const {
        return R"({"screenshot": ")" + shot(name) + R"("}, {"wait": 2})";
    }
    void keepShots() const { apptest::keepShots(dir_ / "shots", GetParam().width, GetParam().height); }

    // The first active object of that name.
    static engine::GameObject* find(engine::GameObject& o, const std::string& name) {
        // An inactive object ends the search of its whole branch. Starting from a root, this means
        // that whatever is found has active parents all the way up, so a null result also covers
        // objects that exist but are hidden.
        if (!o.activeSelf()) return nullptr;
        if (o.name == name) return &o;
        for (engine::GameObject* c : o.children())
            if (engine::GameObject* found = find(*c, name)) return found;
        return nullptr;
    }
    static engine::GameObject* find(engine::World& w, const std::string& name) {
        for (engine::GameObject* r : w.roots())
            if (engine::GameObject* found = find(*r, name)) return found;
        return nullptr;
    }
    // Ignores what frame() returns, so the tests can run more frames after the script has ended
    // and frame() has returned false.
    static void frames(orrery::App& app, int n) {
        for (int i = 0; i < n; ++i) app.frame();
    }
    // A photograph after the next frame, written before this returns.
    void photograph(orrery::App& app, const std::string& name) {
        ASSERT_TRUE(app.requestScreenshot(shot(name)));
        frames(app, 2);
        // The size check rejects a file that was created but holds next to nothing.
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    }
    // The pointer is moved one frame before the wheel turns, so that the notch arrives when the
    // pointer already rests on the list. The frames after it let the scroll and its bar settle
    // before they are measured.
    static void wheel(orrery::App& app, engine::Vector2 at, float notches) {
        app.world().input().mouseMove(at);
        app.frame();
        app.world().input().mouseWheel(notches);
        frames(app, 3);
    }
    // A finger pressed at `from`, moved by `by` over ten frames, and lifted.
    static void drag(orrery::App& app, engine::Vector2 from, engine::Vector2 by) {
        engine::InputSystem& in = app.world().input();
        in.touchBegin(0, from);
        app.frame();
        // Moves in equal parts with a frame for each: for a `by` of (0, -200) the finger is 20
        // lower after the first and 200 lower after the tenth. It is lifted where the last move
        // left it, so the lift adds no movement.
        for (int i = 1; i <= 10; ++i) {
            in.touchMove(0, from + by * (static_cast<float>(i) / 10.f));
            app.frame();
        }
        in.touchEnd(0, from + by);
        frames(app, 3);
    }

    fs::path dir_;
    int scripts_ = 0;
};

TEST_P(ScreensRoad, HomeAfterAnAutomaticLoginThenALongChapterList) {
    {
        // A first run logs in and is remembered.
        orrery::App app(settings("[" + apptest::loginSteps("asha9", "Asha@123") + "]", false));
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        apptest::runScript(app);
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    }
    // The first app was destroyed when its block closed. The login reaches the second run through
    // the data folder that both settings() calls name.
    apptest::offscreenFreshStart();
    apptest::LogCapture logCapture;
    // The literals need a delimiter such as js because names like "SubjectCard(Clone)" contain a
    // closing bracket followed by a quote, which would end a plain raw string.
    const std::string script = R"js([{"waitFor": "SubjectCard(Clone)"}, {"waitFor": "OneTimeNotice"},
        {"wait": 5}, )js" + shotStep("home_notice") +
                               R"js(, {"tap": "NoticeOkButton"}, {"wait": 3}, )js" +
                               shotStep("home_instructions") +
                               R"js(, {"tap": "InstructionsCloseButton"}, {"wait": 3},
        {"tapText": "Maths"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 10}, )js" +
                               shotStep("chapters_top") + "]";
    orrery::App app(settings(script, true));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    ASSERT_NE(app.window(), nullptr);
    engine::World& w = app.world();
    // Both panels are up for only part of the script, so every frame is looked at and the boxes
    // are measured in the first one that has both. The flag also shows, after the loop, that there
    // was such a frame.
    bool bothShown = false;
    while (app.frame()) {
        engine::GameObject* notice = find(w, "OneTimeNotice");
        engine::GameObject* instructions = find(w, "InstructionPanel");
        if (bothShown || !notice || !instructions) continue;
        bothShown = true;
        // Nothing of the instructions' box shows around the notice's.
        const engine::Rect over = engine::screenRect(*notice->findDescendant("Box"));
        // The notice's box has to contain the instructions' box on all four sides; edges that
        // coincide are accepted.
        const engine::Rect under = engine::screenRect(*instructions->findDescendant("Box"));
        EXPECT_LE(over.xMin(), under.xMin());
        EXPECT_LE(over.yMin(), under.yMin());
        EXPECT_GE(over.xMax(), under.xMax());
        EXPECT_GE(over.yMax(), under.yMax());
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_TRUE(bothShown) << "the automatic login's home showed the notice over the instructions";
    ASSERT_EQ(w.scenes().activeSceneName(), "MathsMainMenu");

    engine::GameObject* list = find(w, "ChapterScroll");
    engine::GameObject* barObject = find(w, "ScrollBar");
    ASSERT_TRUE(list && barObject);
    auto* scroll = list->getComponent<engine::ScrollRect>();
    auto* bar = barObject->getComponent<engine::ScrollBar>();
    ASSERT_TRUE(scroll && bar);
    engine::GameObject& handle = *bar->handle;
    const engine::Rect view = engine::screenRect(*list);
    // Ten chapters are more than either size shows: the bar says so, its handle at the top.
    EXPECT_TRUE(bar->scrolls());
    EXPECT_TRUE(handle.activeInHierarchy());
    // The position is 1 at the top of the list and 0 at the bottom, so scrolling down lowers it.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-3f);
    EXPECT_NEAR(engine::screenRect(handle).yMax(), view.yMax(), 1.f);
    // A handle nearly as long as the view would look like a list with nothing more to show.
    EXPECT_LT(engine::screenRect(handle).height, view.height * 0.9f);

    // The wheel scrolls down, all the way to the last chapter.
    wheel(app, view.center(), -1.f);
    const float afterNotch = scroll->verticalNormalizedPosition();
    EXPECT_LT(afterNotch, 1.f - 1e-3f) << "one notch down";
    EXPECT_LT(engine::screenRect(handle).yMax(), view.yMax() - 1.f) << "the handle follows";
    for (int i = 0; i < 30 && scroll->verticalNormalizedPosition() > 0.f; ++i)
        wheel(app, view.center(), -1.f);
    // The loop above stops at the bottom or after 30 notches, so a list that does not move ends in
    // a failure here and not in an endless loop.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-3f);
    EXPECT_NEAR(engine::screenRect(handle).yMin(), view.yMin(), 1.f);
    engine::GameObject* container = find(w, "ChaptersContainer");
    ASSERT_NE(container, nullptr);
    // Screen y grows upwards: a bottom edge no lower than the view's means that the card is not
    // cut off, with one pixel allowed for rounding.
    const engine::Rect last = engine::screenRect(container->child(container->childCount() - 1));
    EXPECT_GE(last.yMin(), view.yMin() - 1.f) << "the last chapter in view";
    photograph(app, "chapters_bottom");

    // A finger drawn down brings the first chapters back.
    drag(app, view.center(), {0.f, -view.height * 0.5f});
    // The list stood at 0 before the drag. The content follows the finger, so a drag down, which
    // is a negative y, brings it back towards 1.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.05f);
    EXPECT_EQ(w.scenes().activeSceneName(), "MathsMainMenu") << "a drag opens no chapter";
    photograph(app, "chapters_dragged");
    // Has to come before TearDown, which deletes the run folder with the shots in it. A failed
    // ASSERT further up returns before this call.
    keepShots();
}

TEST_P(ScreensRoad, TheParentRoadWaitsVisiblyAndItsChildListScrolls) {
    apptest::LogCapture logCapture;
    const std::string script = R"js([{"waitFor": "UserName"}, {"wait": 3},
        {"tap": "UserName"}, {"type": "nair.parent"}, {"tap": "Password"}, {"type": "Parent@789"},
        {"tap": "LoginButton"}, {"waitFor": "child(Clone)"}, {"wait": 5}, )js" +
                               shotStep("children") + "]";
    orrery::Settings s = settings(script, true);
    // The build list has to be changed before the App is made from these settings.
    s.buildList = "build-class6.json";
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();
    // The server is taken from the app after start(), and the fault is set before the first frame,
    // so it is in place when the script sends the login.
    app.server()->setFault(standin::Route::ParentLogin, standin::Fault{standin::FaultKind::NoAnswer, 0, 1});

    bool sawWait = false;
    while (app.frame()) {
        engine::GameObject* panel = find(w, "LoadingPanel");
        // Acts once, when the panel is in view and the server holds exactly one request. Until
        // then the login may not have been sent, and the wait would not be the one meant here.
        if (sawWait || !panel || app.server()->heldCount() != 1) continue;
        sawWait = true;
        engine::GameObject* spinner = find(w, "Spinner");
        ASSERT_NE(spinner, nullptr);
        // The frames run inside this block also advance the script, but it is waiting for a child
        // card that cannot come before the answer, so the screen stays as it is.
        const float angle = spinner->transform().localEulerAngles().z;
        frames(app, 5);
        EXPECT_NE(spinner->transform().localEulerAngles().z, angle) << "the wait turns";
        photograph(app, "parent_wait");
        EXPECT_NE(find(w, "LoginForm"), nullptr) << "the form stays in sight";
        for (const char* field : {"UserName", "Password"})
            EXPECT_FALSE(find(w, field)->getComponent<engine::InputField>()->isInteractable()) << field;
        EXPECT_FALSE(find(w, "LoginButton")->getComponent<engine::Button>()->isInteractable());
        // Comes after all checks of the waiting state, since the answer ends it. Without the
        // release the script would wait for "child(Clone)" until its time ran out.
        app.server()->releaseHeld();
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_TRUE(sawWait);
    EXPECT_EQ(find(w, "LoadingPanel"), nullptr) << "the wait ends with the answer";

    engine::GameObject* list = find(w, "ChildScroll");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->getComponent<engine::ScrollRect>();
    auto* bar = list->findDescendant("ScrollBar")->getComponent<engine::ScrollBar>();
    ASSERT_TRUE(scroll && bar);
    // Three children of 540 each are wider than either screen's list: the bar says there are more.
    EXPECT_TRUE(bar->scrolls());
    // Three cards come to 3 x 540 = 1620, more than the 1280 of the wider window.
    EXPECT_TRUE(bar->handle->activeInHierarchy());
    // Across, 0 is the left end and 1 the right, so the list starts at its first child.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-3f);
    const engine::Rect view = engine::screenRect(*list);
    // A lone wheel scrolls a list that only goes across.
    for (int i = 0; i < 40 && scroll->horizontalNormalizedPosition() < 1.f; ++i)
        wheel(app, view.center(), 1.f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-3f) << "the wheel reaches the last child";
    // The handle is measured against the bar's own right edge, which it has to reach when the list
    // is at its end.
    EXPECT_NEAR(engine::screenRect(*bar->handle).xMax(), engine::screenRect(bar->gameObject()).xMax(), 1.f);
    photograph(app, "children_scrolled");
    keepShots();
}

// The function names the runs "1280x720" and "720x1280". GoogleTest takes only letters, digits and
// underscores in such names, so the x is what can join the numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensRoad, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
