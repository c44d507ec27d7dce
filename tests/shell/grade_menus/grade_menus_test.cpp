/*
 * Walks the grade menus as a user would: it loads the scenes of a grade's build list, presses
 * their buttons and checks which scene, panel or note comes up. A test first picks a grade with
 * useBuildList, then opens a scene and acts on it. A scene change is not finished in the press
 * itself, so those tests step on before they look. Stored names and logins are set up through the
 * preference and credential stores.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "shell/grade_menus/grade_home.h"
#include "shell/grade_menus/scene_buttons.h"
#include "shell/grade_menus/subject_menus.h"
#include "shell/register_shell.h"
#include "tests/play/support/shell_fixture.h"

namespace {

// The scenes of a grade's build list from content/, as the program runs them with that list.
class GradeMenus : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        registerShellComponents(engine::registry());
    }

    // Grade 7 reads build-class7.json. Each listed scene is registered under its name, and the
    // names go to the scene manager in list order, which a reload by index depends on. Calling it
    // again, as the tests over several grades do, puts the new grade's list in place.
    void useBuildList(int grade) {
        const std::string root = std::string(ORRERY_SOURCE_DIR) + "/content";
        engine::ContentFolder folder(root);
        ASSERT_TRUE(folder.loadBuildList("build-class" + std::to_string(grade) + ".json"));
        std::vector<std::string> names;
        for (const engine::BuildEntry& e : folder.buildList()) {
            auto text = engine::readTextFile(root + "/" + e.path);
            ASSERT_TRUE(text) << e.path;
            // A built chapter's scenes need its activity's components: an empty scene of the same
            // name shows where a menu leads. Menu_Water is still a placeholder of the shell's own.
            if (e.path.starts_with("chapters/") && e.name != "Menu_Water")
                *text = R"({"scene": ")" + e.name + R"(", "objects": []})";
            h().addScene(e.name, *text);
            names.push_back(e.name);
        }
        world().scenes().setBuildList(names);
    }

    void open(const std::string& scene) {
        ASSERT_TRUE(h().loadScene(scene));
        h().step();
    }

    // Returns a reference, so a missing object cannot be reported as null, and the ASSERT macros
    // work only in functions that return void. Throwing fails the test with the object's name in
    // the message.
    engine::GameObject& object(const std::string& name) {
        if (engine::GameObject* found = findAny(name)) return *found;
        throw std::runtime_error("no object " + name);
    }
    // Takes the parents into account: an object that is on itself still counts as hidden under a
    // parent that is off. Hidden objects must be findable too, or object() would throw.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string active() { return world().scenes().activeSceneName(); }
};

// Every button of the fixed menus opens the scene the menus name; grade 7's list holds them all.
TEST_F(GradeMenus, EachMenuButtonOpensItsScene) {
    useBuildList(7);
    struct Case {
        const char* from;
        const char* button;
        const char* to;
    };
    const Case cases[] = {
        {"MainHomeMenu", "PhysicsButton", "PhysicsMainMenu"},
        {"MainHomeMenu", "ChemistryButton", "ChemistryMainMenu"},
        {"MainHomeMenu", "BiologyButton", "BiologyMainMenu"},
        {"PhysicsMainMenu", "HeatButton", "Menu_Heat"},
        {"PhysicsMainMenu", "WindStormButton", "Menu_WindStorm"},
        {"PhysicsMainMenu", "MotionTimeButton", "Menu_MotionTime"},
        {"PhysicsMainMenu", "ElectricCircuitButton", "Menu_EC"},
        {"PhysicsMainMenu", "LightButton", "Menu_lens"},
        {"PhysicsMainMenu", "HomeButton", "MainHomeMenu"},
        {"PhysicsMainMenu", "AboutButton", "About"},
        {"ChemistryMainMenu", "FibreToFabricButton", "Menu_FTF"},
        {"ChemistryMainMenu", "AcidBaseSaltButton", "Menu_ABS"},
        {"ChemistryMainMenu", "PhysicalChemicalChangeButton", "Menu_PCC"},
        {"ChemistryMainMenu", "SoilButton", "Menu_Soil"},
        {"ChemistryMainMenu", "WaterButton", "Menu_Water"},
        {"ChemistryMainMenu", "ForestsButton", "Menu_Forests"},
        {"ChemistryMainMenu", "WasteWaterStoryButton", "Menu_WWS"},
        {"ChemistryMainMenu", "HomeButton", "MainHomeMenu"},
        {"BiologyMainMenu", "HomeButton", "MainHomeMenu"},
        {"About", "HomeButton", "MainHomeMenu"},
        {"MainMenu", "Class6Button", "Class6"},
        {"MainMenu", "MenuButton", "Menu"},
        {"Class7", "HomeButton", "MainHomeMenu"},
        {"Menu", "ClassesButton", "MainMenu"},
        // A chapter's placeholder leads home.
        {"Menu_Water", "BackButton", "MainHomeMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.button);
        // Each row opens its own start scene, so the rows do not depend on one another. The first
        // one loads MainHomeMenu, taps PhysicsButton and gives PhysicsMainMenu ten steps to become
        // active.
        open(c.from);
        tapOn(object(c.button));
        ASSERT_TRUE(stepUntilScene(c.to, 10)) << "now in " << active();
    }
}

// The fixed menus are the same in every grade; grades 6 and 8 hold none of their chapters, so each
// chapter button shows the subject's "on their way" note and starts no load.
TEST_F(GradeMenus, AChapterTheGradeLacksShowsTheNoteInsteadOfNothing) {
    const char* physics[] = {"HeatButton", "WindStormButton", "MotionTimeButton", "ElectricCircuitButton",
                             "LightButton"};
    const char* chemistry[] = {"FibreToFabricButton",  "AcidBaseSaltButton", "PhysicalChemicalChangeButton",
                               "SoilButton",           "WaterButton",        "ForestsButton",
                               "WasteWaterStoryButton"};
    for (int grade : {6, 8}) {
        useBuildList(grade);
        // The two arrays differ in length, five and seven, so they are copied into vectors to give
        // both pairs one type. Over two grades that makes 24 taps.
        for (const auto& [menu, buttons] :
             {std::pair{"PhysicsMainMenu", std::vector<const char*>(std::begin(physics), std::end(physics))},
              std::pair{"ChemistryMainMenu",
                        std::vector<const char*>(std::begin(chemistry), std::end(chemistry))}}) {
            for (const char* button : buttons) {
                SCOPED_TRACE("grade " + std::to_string(grade) + " " + menu + " / " + button);
                // Opening the menu again for each button puts away the note the last tap left
                // showing, which the ASSERT below relies on.
                open(menu);
                ASSERT_FALSE(shown("Note"));
                tapOn(object(button));
                h().step(5);
                EXPECT_EQ(active(), menu);
                EXPECT_TRUE(shown("Note"));
                EXPECT_EQ(findAny("Note")->getComponent<engine::Text>()->text,
                          "The chapters of this subject are on their way.");
                EXPECT_FALSE(shown("LoadingCanvas"));
                EXPECT_TRUE(shown("MainCanvas"));
                EXPECT_FALSE(h().log().contains(engine::LogLevel::Error, "")) << "no failed load";
            }
        }
    }
    // The menu stays usable.
    tapOn(object("HomeButton"));
    // The tap was made in grade 8's chemistry menu, the last one of the loops, with its note still
    // up.
    ASSERT_TRUE(stepUntilScene("MainHomeMenu", 10));
}

// A chapter scene the list holds that then fails to load takes the loading screen away again.
TEST_F(GradeMenus, LoadingScreenComesBackWhenTheChapterFailsToLoad) {
    // Under grade 6's own list Heat() leads to the note, as the test above shows. Adding Menu_Heat
    // makes the scene known, so the call takes the loading path, and the broken text then makes
    // the load fail.
    useBuildList(6);
    h().addScene("Menu_Heat", "{not a scene");
    open("PhysicsMainMenu");
    auto* menu = world().findObjectOfType<Class6::Physics_UiManager>();
    ASSERT_NE(menu, nullptr);
    menu->Heat();
    // Checked before any step: the loading screen comes up within the call, and the failure is
    // looked for only after the steps below.
    EXPECT_TRUE(shown("LoadingCanvas"));
    h().step(5);
    EXPECT_EQ(active(), "PhysicsMainMenu");
    EXPECT_FALSE(shown("LoadingCanvas"));
    EXPECT_TRUE(shown("MainCanvas"));
    EXPECT_FALSE(shown("Note"));
    EXPECT_TRUE(h().log().contains("Menu_Heat")) << "the failed load is logged";

    // The scene was not replaced, so menu is still valid and must be able to start another load.
    menu->MainHome();
    EXPECT_TRUE(shown("LoadingCanvas"));
    ASSERT_TRUE(stepUntilScene("MainHomeMenu", 10));
}

// With no loader in the scene the load still starts.
TEST_F(GradeMenus, AButtonWithoutALoaderStillLoads) {
    useBuildList(8);
    h().addScene("Bare", R"({"scene": "Bare", "objects": [{"id": 1, "name": "M", "components": [
        {"type": "Class8.Chemistry_UiManager"}]}]})");
    open("Bare");
    world().findObjectOfType<Class8::Chemistry_UiManager>()->MainHome();
    ASSERT_TRUE(stepUntilScene("MainHomeMenu", 10));
    EXPECT_NE(world().findObjectOfType<Class8::MainHome_UI>(), nullptr);
}

// Grades 6 and 7 show the stored name, or nothing without one; grade 8 shows "Class 8" whatever is
// stored.
TEST_F(GradeMenus, HomeShowsTheStoredNameInGradesSixAndSeven) {
    struct Case {
        int grade;
        const char* stored;  // null: nothing stored
        const char* shownName;
    };
    const Case cases[] = {
        {6, "Kabir Shah", "Kabir Shah"}, {6, nullptr, ""},
        {7, "Isha Shah", "Isha Shah"},   {7, nullptr, ""},
        {8, "Tara Rao", "Class 8"},      {8, nullptr, "Class 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grade) + (c.stored ? " with a name" : " without a name"));
        useBuildList(c.grade);
        // The store outlives a case: without the delete, the second row would still find the
        // "Kabir Shah" of the first.
        if (c.stored)
            engine::prefs().setString("studentName", c.stored);
        else
            engine::prefs().deleteKey("studentName");
        open("MainHomeMenu");
        EXPECT_EQ(object("UserName").getComponent<engine::Text>()->text, c.shownName);
    }
}

TEST_F(GradeMenus, LogOutForgetsTheRememberedLoginAndQuitsEitherWay) {
    useBuildList(6);
    open("MainHomeMenu");
    tapOn(object("LogoutButton"));
    EXPECT_TRUE(world().quitRequested()) << "without a remembered login it only quits";
    EXPECT_EQ(active(), "MainHomeMenu");

    // The second tap has something to forget: both credentials must go, and the Login scene
    // follows. The quit flag is not looked at again, as the first tap already set it.
    engine::credentials().set("UserName", "meera.parent");
    engine::credentials().set("Password", "Parent@123");
    tapOn(object("LogoutButton"));
    EXPECT_FALSE(engine::credentials().has("UserName"));
    EXPECT_FALSE(engine::credentials().has("Password"));
    ASSERT_TRUE(stepUntilScene("Login", 5));
}

TEST_F(GradeMenus, ExitButtonsAndTheExitQuestion) {
    useBuildList(7);
    open("PhysicsMainMenu");
    tapOn(object("ExitButton"));
    EXPECT_TRUE(shown("ExitPanel"));
    // No is tried before Yes, since the check that no quit was requested means something only
    // while nothing has set the flag.
    tapOn(object("ExitNoButton"));
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(world().quitRequested());
    tapOn(object("ExitButton"));
    tapOn(object("ExitYesButton"));
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(GradeMenus, TheClassChoiceHidesItsControlsOrShowsItsLoadingPage) {
    useBuildList(8);
    open("MainMenu");
    auto* choice = world().findObjectOfType<Class6::UiManager>();
    ASSERT_NE(choice, nullptr);
    choice->Class8();
    EXPECT_FALSE(shown("Controls"));
    EXPECT_FALSE(shown("OverlayBG"));
    h().step();
    EXPECT_EQ(active(), "Class8");

    open("MainMenu");
    // Loading MainMenu again made a new component; the earlier pointer belonged to the scene that
    // is gone.
    choice = world().findObjectOfType<Class6::UiManager>();
    choice->Menu();
    EXPECT_TRUE(shown("LoadingPage"));
    h().step();
    EXPECT_EQ(active(), "Menu");
}

// Puts a small scene in place of the listed Menu, in which UiManager and UiManager1 refer to the
// same panel, so what one opens the other can hide. The name Menu stays in grade 8's list, which
// gives the reload an index to go by.
TEST_F(GradeMenus, SceneButtonsReloadByIndexAndToggleTheirPanels) {
    useBuildList(8);
    h().addScene("Menu", R"({"scene": "Menu", "objects": [{"id": 1, "name": "Panel"},
        {"id": 2, "name": "Buttons", "components": [
            {"type": "Class9.UiManager", "fields": {"instrucPanel": {"ref": 1}}},
            {"type": "Class9.UiManager1", "fields": {"instrucPanel": {"ref": 1}}},
            {"type": "Class9.UiManager2"}]}]})");
    open("Menu");
    auto* ui = world().findObjectOfType<Class9::UiManager>();
    auto* ui1 = world().findObjectOfType<Class9::UiManager1>();
    ui->CloseInstruc();
    EXPECT_FALSE(shown("Panel"));
    ui->OpenInstruc();
    EXPECT_TRUE(shown("Panel"));
    ui1->HideInsrucPanel();
    EXPECT_FALSE(shown("Panel"));
    ui1->ClickButton();
    EXPECT_TRUE(h().log().contains("Cutton Clicked"));

    // Reloading by build index makes the scene anew: the hidden panel is back.
    ui1->ReloadScene();
    h().step();
    EXPECT_EQ(active(), "Menu");
    EXPECT_TRUE(shown("Panel"));

    // Looked up only now, after the reload, because components found earlier went with the old
    // scene.
    world().findObjectOfType<Class9::UiManager2>()->OpenScene("About");
    h().step();
    EXPECT_EQ(active(), "About");
}

}  // namespace
