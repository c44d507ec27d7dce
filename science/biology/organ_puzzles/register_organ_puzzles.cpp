/*
 * Registers the checker, the piece and the target marker of each organ puzzle. The names are plain
 * strings, so renaming a class does not change the name it is registered under.
 */
#include "science/biology/organ_puzzles/register_organ_puzzles.h"

#include "science/biology/organ_puzzles/organ_puzzles.h"

void registerOrganPuzzles(engine::Registry& registry) {
    registry.add<Class7::elementcontain1nut>("Class7.elementcontain1nut");
    registry.add<Class7::selectboxnut>("Class7.selectboxnut");
    registry.add<Class7::snapnut>("Class7.snapnut");
    registry.add<Class7::elementcontain1resp>("Class7.elementcontain1resp");
    registry.add<Class7::selectboxresp>("Class7.selectboxresp");
    registry.add<Class7::snapresp>("Class7.snapresp");
    registry.add<Class7::elementcontainrep>("Class7.elementcontainrep");
    registry.add<Class7::selectboxrep>("Class7.selectboxrep");
    registry.add<Class7::snaprep>("Class7.snaprep");
}
