/*
 * Adds the chapter's four behaviours to a registry, under string names that do not follow a rename
 * of the C++ types.
 */
#include "science/physics/circuit_chapter/register_circuit_chapter.h"

#include "science/physics/circuit_chapter/circuit_chapter.h"

void registerCircuitChapterComponents(engine::Registry& r) {
    r.add<Class7::LevelControl_EC>("Class7.LevelControl_EC");
    r.add<Class7::UiManager_EC>("Class7.UiManager_EC");
    r.add<Class7::circuitlearn>("Class7.circuitlearn");
    r.add<Class7::circuitanalytics>("Class7.circuitanalytics");
}
