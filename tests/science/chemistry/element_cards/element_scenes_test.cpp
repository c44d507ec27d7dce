// The structure of the atom chapter's element cards: the scene plays its first seconds cleanly.

#include <gtest/gtest.h>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

TEST(ElementCardsScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class9/structure_of_the_atom", {"Atom_Elements"});
}

}  // namespace
