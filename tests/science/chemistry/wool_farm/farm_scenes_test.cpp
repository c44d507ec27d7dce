// The fibre to fabric chapters of grades 7 and 6: every scene plays its first seconds cleanly.

#include <gtest/gtest.h>

#include <vector>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

TEST(WoolFarmScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    struct Chapter {
        const char* folder;
        std::vector<const char*> scenes;
    };
    const Chapter chapters[] = {
        {"class7/fibre_to_fabric", {"Menu_FTF", "FTF_Fibres", "FTF_Walk", "FTF_FarmAR", "FTF_Farm"}},
        {"class6/fibre_to_fabric_6",
         {"FibreToFabric6", "FTF6_Fibres", "FTF6_Walk", "FTF6_FarmAR", "FTF6_Farm"}},
    };
    for (const Chapter& c : chapters) {
        SCOPED_TRACE(c.folder);
        chem_test::expectScenesPlayWithoutErrors(c.folder, c.scenes);
    }
}

}  // namespace
