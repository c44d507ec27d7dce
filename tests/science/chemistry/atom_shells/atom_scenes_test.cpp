// The structure of the atom chapter's menu and atom games: every scene plays its first seconds cleanly.

#include <gtest/gtest.h>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

TEST(AtomShellsScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class9/structure_of_the_atom",
                                             {"StructureOfTheAtom", "Atom_GameAR", "Atom_Game"});
}

}  // namespace
