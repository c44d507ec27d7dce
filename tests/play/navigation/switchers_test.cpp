/*
 * Checks that a navigator's retry, next and menu calls reach the right level switcher within one
 * chapter scene. Each test builds a chapter from switcher objects and one navigator, starts a
 * level so that a copy of its template plays, then calls the navigator and looks at the switcher's
 * current object. Copies appear and disappear after short delays, so time has to be advanced
 * before the state is read. The last test does the same with a TestLoader, which picks levels by
 * index.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "play/navigation/loadscene.h"
#include "play/switcher/loader_script.h"
#include "play/switcher/register_switcher.h"
#include "play/switcher/test_loader.h"
#include "tests/play/results/poster_fixture.h"

namespace {

// One level's switcher on an object tagged `tag`: a menu object and a plain version template.
std::string level(int n, const std::string& tag) {
    // Ids come in steps of ten, so levels can share a scene without clashing: level 2 uses 20 for
    // the switcher, 21 for the menu and 22 for the template. The plain and the AR field refer to
    // the same template, so either mode copies the same object.
    const std::string id = std::to_string(n * 10);
    const std::string menu = std::to_string(n * 10 + 1), game = std::to_string(n * 10 + 2);
    return R"({"id": )" + menu + R"(, "name": "Menu)" + std::to_string(n) + R"("},
        {"id": )" +
           game + R"(, "name": "Game)" + std::to_string(n) + R"(", "active": false},
        {"id": )" +
           id + R"(, "name": "Switcher)" + std::to_string(n) + R"(", "tag": ")" + tag +
           R"(", "components": [{"type": "LoaderScript", "fields": {"Menuscene": {"ref": )" + menu +
           R"(}, "normalScene": {"ref": )" + game + R"(}, "ArScene": {"ref": )" + game + R"(}}}]})";
}

class NavigatorSwitchers : public PosterFixture {
  protected:
    void SetUp() override {
        PosterFixture::SetUp();
        if (HasFatalFailure()) return;
        // The switcher types have to be registered before a scene text that names them is loaded.
        registerSwitcherComponents(engine::registry());
    }

    // The navigator is appended after the levels with a leading comma, so `levels` must hold at
    // least one object and no trailing comma.
    void open(const std::string& navigatorType, const std::string& levels) {
        const std::string text = sceneWithPoster(
            "Chapter", "",
            levels + R"(, {"name": "Navigator", "components": [{"type": ")" + navigatorType + R"("}]})");
        h().addScene("Chapter", text);
        ASSERT_TRUE(h().loadScene("Chapter"));
        h().step();
    }

    // Dereferences without a check, so the level must be part of the opened chapter.
    LoaderScript& switcher(int n) {
        return *findAny("Switcher" + std::to_string(n))->getComponent<LoaderScript>();
    }
    // The current object of level n after the switcher's copy delays.
    std::string current(int n) {
        // Reading the state moves the world on by 0.1 seconds, so a call to this is also a wait.
        // The switcher is looked up after the delay.
        h().advance(0.1f);
        LoaderScript& s = switcher(n);
        return s.currentScene ? s.currentScene->name : "none";
    }
    bool shown(const std::string& name) {
        engine::GameObject* o = findAny(name);
        return o && o->activeSelf();
    }
};

TEST_F(NavigatorSwitchers, GradeSevenRetryRestartsWhileGradeEightGoesBackToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(open("Class7.loadscene", level(1, "lvl1")));
    // Starts the level, so there is a running copy for the navigator to act on.
    switcher(1).mainGameScene();
    h().advance(0.1f);
    const engine::Ref<engine::GameObject> firstCopy = switcher(1).currentScene;
    ASSERT_TRUE(firstCopy);
    // Makes sure a copy is playing and not the menu; otherwise the retry below would have nothing
    // to replace.
    ASSERT_NE(firstCopy->name, "Menu1");
    Class7::loadscene::instance->Retry();
    h().advance(0.1f);
    // The reference turns false when its object is destroyed. That tells a real restart from a
    // retry that left the old copy running.
    EXPECT_FALSE(firstCopy) << "the copy that was playing is gone";
    ASSERT_TRUE(switcher(1).currentScene) << "a fresh copy plays";
    EXPECT_NE(switcher(1).currentScene->name, "Menu1");
    EXPECT_FALSE(shown("Menu1"));

    // Opening the chapter again under the same name gives a new switcher, so nothing from the
    // grade seven half carries over.
    ASSERT_NO_FATAL_FAILURE(open("Class8.loadscene", level(1, "lvl1")));
    switcher(1).mainGameScene();
    h().advance(0.1f);
    Class8::loadscene::instance->Retry();
    EXPECT_EQ(current(1), "Menu1");
    EXPECT_TRUE(shown("Menu1"));
}

TEST_F(NavigatorSwitchers, PlayNextLeavesOneLevelForItsMenuAndStartsTheNext) {
    ASSERT_NO_FATAL_FAILURE(open("Class7.loadscene", level(2, "lvl2") + ", " + level(3, "lvl3")));
    switcher(2).mainGameScene();
    ASSERT_NE(current(2), "Menu2");
    // Taken after current(2) has let the copy delay pass, so it refers to the playing copy.
    const engine::Ref<engine::GameObject> playing = switcher(2).currentScene;

    Class7::loadscene::instance->playnextlens2();
    h().advance(0.1f);
    EXPECT_FALSE(playing) << "the level 2 copy is gone";
    // The switcher that was left has no current object even though its menu is visible, so the
    // menu is checked through its active flag.
    EXPECT_FALSE(switcher(2).currentScene);
    EXPECT_TRUE(shown("Menu2"));
    EXPECT_NE(current(3), "Menu3");
    EXPECT_FALSE(shown("Menu3"));
}

TEST_F(NavigatorSwitchers, LoadMainMenuShowsTheMenuObjectAndGradeNineLogsIt) {
    // The level carries no level tag here, so the call has to find its switcher without one.
    ASSERT_NO_FATAL_FAILURE(open("Class9.loadscene", level(1, "Untagged")));
    switcher(1).mainGameScene();
    ASSERT_NE(current(1), "Menu1");
    Class9::loadscene::instance->loadMainMenu();
    EXPECT_EQ(current(1), "Menu1");
    EXPECT_TRUE(h().log().contains("MainMenu Menu1"));
}

TEST_F(NavigatorSwitchers, PlayNextSceneStartsTheChosenARLevelAndRejectsOthers) {
    // Both plain entries refer to PlainB and the toggle is off, so a copy of ArB can only come
    // from the AR list.
    const std::string text = sceneWithPoster("Chapter", "", R"(
        {"id": 1, "name": "LevelMenu"}, {"id": 2, "name": "ArA", "active": false},
        {"id": 3, "name": "ArB", "active": false}, {"id": 4, "name": "PlainB", "active": false},
        {"id": 5, "name": "gameManager", "components": [{"type": "TestLoader", "fields": {
            "Menuscene": {"ref": 1}, "ArScene": [{"ref": 2}, {"ref": 3}], "normalScene": [{"ref": 4}, {"ref": 4}],
            "isAR": false}}]},
        {"id": 6, "name": "Loading", "active": false},
        {"name": "Navigator", "components": [{"type": "Class6.loadscene", "fields": {"_loading": {"ref": 6}}}]})");
    h().addScene("Chapter", text);
    ASSERT_TRUE(h().loadScene("Chapter"));
    h().step();
    auto* loader = findAny("gameManager")->getComponent<TestLoader>();
    // The index counts from zero: 1 picks the second AR entry, ArB. The name is searched for a
    // part because the playing object is a copy of the template.
    Class6::loadscene::instance->PlayNextScene(1);
    ASSERT_TRUE(loader->currentScene);
    EXPECT_NE(loader->currentScene->name.find("ArB"), std::string::npos) << "AR whatever the toggle says";
    EXPECT_TRUE(shown("Loading"));

    // Kept only to compare addresses: a rejected index must leave the same object playing.
    engine::GameObject* before = loader->currentScene.get();
    // The lists hold two entries, so 2 is the first index past the end. It is refused with an
    // error in the log.
    Class6::loadscene::instance->PlayNextScene(2);
    EXPECT_EQ(loader->currentScene.get(), before);
    EXPECT_TRUE(h().log().contains(engine::LogLevel::Error, "PlayNextScene"));
}

}  // namespace
