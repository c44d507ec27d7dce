// The physical and chemical changes chapter: every scene plays its first seconds cleanly.

#include <gtest/gtest.h>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

TEST(PouringGameScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class7/physical_and_chemical_changes",
                                             {"Menu_PCC", "PCC_Learn", "PCC_Game"});
}

}  // namespace
