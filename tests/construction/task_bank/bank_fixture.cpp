/*
 * Builds the world the construction tests run in and gives them one way to drive three different
 * task banks. SetUp registers the component types and then the chapters' scenes, which has to
 * happen before openBank loads one. openBank returns a Bank, a set of calls bound to the grade's
 * own classes, so a test can be written once for all grades. The calls hold a plain pointer into
 * the loaded scene and must not be used after another load. The remaining helpers act through
 * touches on the screen or read back the interface, the log and the recorded posts.
 */
#include "tests/construction/task_bank/bank_fixture.h"

#include <filesystem>

#include "construction/register_construction.h"
#include "construction/task_bank/question_banks.h"
#include "engine/ar/register_ar.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/register_input.h"
#include "engine/log/log.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/toggle.h"
#include "kit/register_kit.h"
#include "shell/register_shell.h"
#include "standin/route.h"

namespace fs = std::filesystem;

namespace bank_test {

namespace {

// Ties the calls to one grade's bank and tools manager. If the component is missing it records a
// failure and returns a Bank with just the grade and the object set, so none of its calls may be
// used then.
template <class B, class Manager>
Bank bind(int grade, engine::GameObject* o) {
    Bank b;
    b.grade = grade;
    b.object = o;
    B* bank = o ? o->getComponent<B>() : nullptr;
    if (!bank) {
        ADD_FAILURE() << "no grade " << grade << " bank";
        return b;
    }
    b.changeQuestion = [bank] { bank->ChangeQuestion(); };
    b.check = [bank] { bank->CheckAnswerButtonClick(); };
    b.toggleQuestion = [bank] { bank->ShowQuestionPanel(); };
    b.index = [bank] { return bank->questionIndex(); };
    b.timerValue = [bank] { return bank->timerValue; };
    // A bank type without this field still compiles and reports false.
    b.completed = [bank] {
        if constexpr (requires { bank->questionCompleted; })
            return bank->questionCompleted;
        else
            return false;
    };
    b.setInAr = [bank](bool v) { bank->isInAr = v; };
    // Returns the manager's own list by reference, so a test can add points as well as read them.
    // The index is not checked.
    b.points = [](int i) -> std::vector<engine::Vector2>& { return Manager::points[static_cast<size_t>(i)]; };
    b.steps = [] { return static_cast<int>(Manager::Instance()->steps().size()); };
    b.stepNames = [] {
        std::vector<std::string> names;
        // A destroyed step keeps its place as "(gone)", so the names stay in line with the step
        // count.
        for (const auto& step : Manager::Instance()->steps()) names.push_back(step ? step->name : "(gone)");
        return names;
    };
    b.kept = [] { return Manager::Instance()->questionObjectCount; };
    b.undo = [] { Manager::Instance()->UndoSteps(); };
    b.setAnswerPoints = [bank](std::vector<engine::Vector2> p) { bank->answerPoints = std::move(p); };
    return b;
}

// Adds every JSON file of a chapter under its file name without the extension, which is the name
// scenes are loaded by. A chapter without one of the two folders is accepted. The ASSERT leaves
// just this function, so the caller has to check for a fatal failure.
void addChapter(engine::testing::Harness& h, const std::string& folder) {
    const fs::path root = fs::path(engine::testing::sourceDir()) / "content" / "chapters" / folder;
    for (const char* kind : {"scenes", "resources"}) {
        std::error_code ec;
        if (!fs::is_directory(root / kind, ec)) continue;
        for (const auto& entry : fs::directory_iterator(root / kind)) {
            if (entry.path().extension() != ".json") continue;
            auto text = engine::readTextFile(entry.path().string());
            ASSERT_TRUE(text) << entry.path().filename();
            const std::string name = entry.path().stem().string();
            if (std::string(kind) == "scenes")
                h.addScene(name, *text);
            else
                h.addResource(name, *text);
        }
    }
}

}  // namespace

void BankFixture::SetUp() {
    ShellFixture::SetUp();
    if (HasFatalFailure()) return;
    auto& r = engine::registry();
    engine::registerRenderComponents(r);
    engine::registerPhysicsComponents(r);
    engine::registerUiComponents(r);
    engine::registerInputComponents(r);
    engine::registerArComponents(r);
    registerShellComponents(r);
    registerKitComponents(r);
    registerConstructionComponents(r);
    for (const char* folder : {"class6/practical_geometry", "class8/constructions", "class9/constructions_9"})
        ASSERT_NO_FATAL_FAILURE(addChapter(h(), folder));
    // What a reload by build index and the menus open.
    world().scenes().setBundleScenes(
        {"PracticalGeometry", "CompassPractice", "Constructions", "Constructions9", "Constructions9Tasks"});
}

// Any grade other than 6 and 8 is taken as 9.
Bank BankFixture::bankOf(int grade) {
    engine::GameObject* o = world().find("QuestionBank");
    switch (grade) {
        case 6:
            return bind<Class6::Construction6::QuestionBank, Class6::Construction::ConstructionToolsManager>(
                6, o);
        case 8:
            return bind<Class8::Construction8::QuestionBank, Class8::Construction::ConstructionToolsManager>(
                8, o);
        default:
            return bind<Class9::Construction::QuestionBank, Class9::Construction::ConstructionToolsManager>(
                9, o);
    }
}

// Grade 6 starts on a menu, so its tasks are opened by a button, and the AR toggle has to be set
// before that press. For the other grades `ar` has no effect.
Bank BankFixture::openBank(int grade, bool ar) {
    const char* scene = grade == 6   ? "PracticalGeometry"
                        : grade == 8 ? "Constructions"
                                     : "Constructions9Tasks";
    EXPECT_TRUE(h().loadScene(scene)) << scene;
    h().step();
    if (grade == 6) {
        if (ar) {
            engine::GameObject* toggle = findAny("ArToggle");
            EXPECT_NE(toggle, nullptr);
            if (toggle) toggle->getComponent<engine::Toggle>()->setIsOn(true);
        }
        press("ConstructionTasksButton");
        h().advance(0.1f);
    }
    return bankOf(grade);
}

// A missing object is a failure as well as false, so expecting something to be hidden cannot pass
// because its name is misspelt.
bool BankFixture::shown(const std::string& name) {
    engine::GameObject* o = findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->activeInHierarchy();
}

std::string BankFixture::textOf(const std::string& name) {
    engine::GameObject* o = findAny(name);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    EXPECT_NE(t, nullptr) << name;
    return t ? t->text : std::string();
}

// Taps the button on the screen instead of calling its handler. A hidden button is a failure, but
// the ASSERT ends just this helper and the test itself goes on.
void BankFixture::press(const std::string& button) {
    engine::GameObject* o = findAny(button);
    ASSERT_NE(o, nullptr) << button;
    ASSERT_TRUE(o->activeInHierarchy()) << button << " is hidden";
    tapOn(*o);
    h().step();
}

int BankFixture::logCount(const std::string& line) {
    int n = 0;
    for (const auto& l : h().log().lines())
        if (l.text == line) ++n;
    return n;
}

// Keeps the lines in the order they were logged, so a test can compare the sequence of steps.
std::vector<std::string> BankFixture::stepLines() {
    std::vector<std::string> out;
    for (const auto& l : h().log().lines())
        if (l.text.starts_with("Step ") && l.text.ends_with(" in process")) out.push_back(l.text);
    return out;
}

std::vector<standin::RecordedRequest> BankFixture::posts() {
    return server().requestsTo(standin::Route::ResultPost);
}

// Chooses the selection tool anew for each point, then touches the board there. Grade 9's board
// lies at z = -1 and the others at 0; with the wrong depth a perspective camera would put the
// finger beside the point.
void BankFixture::selectByTouch(const Bank& bank, const std::vector<engine::Vector2>& at) {
    const float z = bank.grade == 9 ? -1.f : 0.f;
    for (engine::Vector2 p : at) {
        press("SelectButton");
        const engine::Vector2 px = screenOf(p, z);
        // Held over a few physics steps, so the UI guard sees the finger on the board.
        h().touchDown(0, px);
        h().step();
        for (int i = 0; i < 4; ++i) {
            h().touchMove(0, px);
            h().step();
        }
        h().touchUp(0, px);
        h().step(2);
    }
}

// Warnings count as failures too, and each offending line is printed as its own failure.
void BankFixture::expectCleanLog() {
    for (const auto& l : h().log().lines())
        EXPECT_TRUE(l.level != engine::LogLevel::Error && l.level != engine::LogLevel::Warning) << l.text;
}

engine::Vector2 BankFixture::screenOf(engine::Vector2 p, float z) {
    const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint({p.x, p.y, z});
    return {s.x, s.y};
}

}  // namespace bank_test
