// Every kind of AR gate in the built chapters, opened with its print already in view: the tracker
// has the target found before any handler listens, so no found event is ever raised. Each activity
// must start as found all the same.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/register_all.h"
#include "engine/ar/ar_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "kit/typewriter/typewriter.h"
#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"
#include "maths/numbers/decimal_tiles/decimal_tiles.h"
#include "maths/numbers/square_root/square_root.h"
#include "science/biology/digestion/digestion_puzzle.h"
#include "science/biology/grade8_labelling/plant_cell.h"
#include "science/biology/skeleton/skeleton_puzzle.h"
#include "science/chemistry/common/story_frame.h"
#include "science/chemistry/wool_farm/win_loose_checker.h"
#include "science/physics/circuit_building/circuit_parts.h"
#include "science/physics/lens_levels/lens_levels.h"
#include "tests/kit/support/activity_harness.h"

namespace {

template <class C>
C* only(engine::World& w) {
    auto all = w.findObjectsOfType<C>();
    return all.empty() ? nullptr : all.front();
}

// What the activity shows for "found": a flag it keeps, or what it starts once found.
using Found = std::function<bool(engine::World&)>;

template <class C, class Member>
Found flag(Member member) {
    return [member](engine::World& w) {
        C* c = only<C>(w);
        return c && c->*member;
    };
}

// A level clock reads its gate once its start button was pressed: press it, then read.
template <class C>
bool levelClockFound(engine::World& w) {
    C* c = only<C>(w);
    if (!c) return false;
    if (!c->startclock) c->pressbutton();
    return c->TrackerFound;
}

// The story's first box has typed something.
bool storyTypes(engine::World& w) {
    engine::GameObject* box = w.find("StoryPanelBox1");
    engine::GameObject* text = box ? box->findChild("Text") : nullptr;
    auto* label = text ? text->getComponent<engine::Text>() : nullptr;
    return Class9::ModelofAtom::c_textanim::tracking && label && !label->text.empty();
}

struct GateCase {
    const char* kind;
    const char* chapter;
    const char* scene;
    Found found;
};

class ChapterGates : public ::testing::TestWithParam<GateCase> {
  protected:
    static void SetUpTestSuite() { orrery::registerAllComponents(engine::registry()); }
    kit_test::ActivityHarness a;
};

TEST_P(ChapterGates, StartFoundWhenThePrintIsInViewAsTheSceneOpens) {
    const GateCase& c = GetParam();
    ASSERT_TRUE(a.addChapter(c.chapter));
    a.stubScenes({"Menu", "MainMenu", "LoginScene"});
    ASSERT_TRUE(a.harness().loadScene(c.scene));
    // Before any start hook: the targets' handlers have not registered, so nothing is told.
    ASSERT_GT(engine::ArDriver::found(engine::ArDriver::kAll), 0) << "the scene has no image target";
    bool found = false;
    for (int i = 0; i < 40 && !found; ++i) {
        a.seconds(0.25f);
        found = c.found(a.world());
    }
    EXPECT_TRUE(found) << c.kind << " in " << c.scene << " still waits for its print";
}

const GateCase kGates[] = {
    {"story frame (atom game)", "class9/structure_of_the_atom", "Atom_GameAR", storyTypes},
    {"story frame (pipeline)", "class9/natural_resources", "Resources_PipelineAR", storyTypes},
    {"wool farm checker", "class7/fibre_to_fabric", "FTF_FarmAR",
     flag<Class7::WinLooseChecker>(&Class7::WinLooseChecker::status)},
    {"timed labelling checker", "class7/nutrition_in_animals", "NutritionInAnimals_AR",
     flag<Class7::elementcontaindig>(&Class7::elementcontaindig::TrackFound)},
    {"labelling tracking listener", "class6/body_movements", "BodyMovements_AR",
     flag<Class6::elementcontainskeleton>(&Class6::elementcontainskeleton::isTracker)},
    {"grade 8 labelling checker", "class8/cell_structure", "CellStructure_AR",
     flag<Class8::plantcell::elementcontain1resp>(&Class8::plantcell::elementcontain1resp::trackFound)},
    {"numbers target wait (decimals)", "class6/decimals", "DecimalsGameAR",
     flag<Class6::DecimalScript>(&Class6::DecimalScript::trackFound)},
    {"numbers target wait (square roots)", "class8/squares_and_square_roots", "SquaresAndSquareRootsAR",
     flag<Class8::SquareClass8::SquareManager>(&Class8::SquareClass8::SquareManager::trackFound)},
    {"quadrilateral puzzle", "class9/quadrilaterals", "QuadrilateralsAR",
     flag<Class9::Quardrilaterals::UQManager>(&Class9::Quardrilaterals::UQManager::isTrackFound)},
    {"level clock (lenses)", "class7/light", "Level1_Lens_AR", levelClockFound<Class7::clocklens>},
    {"level clock (circuits)", "class7/electric_current_and_its_effects", "Level1_EC_AR",
     levelClockFound<Class7::clock>},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ChapterGates, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<GateCase>& p) {
                             return std::string(p.param.scene);
                         });

}  // namespace
