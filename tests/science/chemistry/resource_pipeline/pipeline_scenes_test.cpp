// The natural resources chapter: every scene plays its first seconds cleanly.

#include <gtest/gtest.h>

#include "tests/science/chemistry/common/chem_harness.h"

namespace {

TEST(ResourcePipelineScenes, EveryScenePlaysItsFirstSecondsWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors(
        "class9/natural_resources", {"NaturalResources", "Resources_PipelineAR", "Resources_Pipeline"});
}

}  // namespace
