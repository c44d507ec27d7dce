// Every scene of the chapters runs its first seconds without an error line: the scene data names
// every object and field its components expect.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

// Opens each listed scene of five chapters, lets it run for two seconds, and expects no error
// lines and the same scene still active.
struct Chapter {
    const char* folder;
    std::vector<const char*> scenes;
};

TEST(ChemistryChapterScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    const Chapter chapters[] = {
        {"class7/fibre_to_fabric", {"Menu_FTF", "FTF_Fibres", "FTF_Walk", "FTF_FarmAR", "FTF_Farm"}},
        {"class6/fibre_to_fabric_6",
         {"FibreToFabric6", "FTF6_Fibres", "FTF6_Walk", "FTF6_FarmAR", "FTF6_Farm"}},
        {"class7/physical_and_chemical_changes", {"Menu_PCC", "PCC_Learn", "PCC_Game"}},
        {"class9/structure_of_the_atom", {"StructureOfTheAtom", "Atom_Elements", "Atom_GameAR", "Atom_Game"}},
        {"class9/natural_resources", {"NaturalResources", "Resources_PipelineAR", "Resources_Pipeline"}},
    };
    for (const Chapter& c : chapters) {
        // A new harness for each chapter, so nothing loaded or logged for one folder reaches the
        // next.
        chem_test::ChemHarness a;
        ASSERT_TRUE(a.addChapter(c.folder)) << c.folder;
        for (const char* scene : c.scenes) {
            SCOPED_TRACE(scene);
            // Cleared before opening, so errors during loading count against this scene and those
            // of the previous one do not.
            a.log().clear();
            // A scene that fails to open ends the whole test, and later chapters are not tried.
            ASSERT_TRUE(a.open(scene)) << a.errors();
            a.seconds(2.f);
            EXPECT_EQ(a.activeScene(), scene);
            EXPECT_EQ(a.errors(), "");
        }
    }
}

}  // namespace
