/*
 * Adds the typewriter components to the registry under names that repeat their C++ scope, the
 * nested Class9.ModelofAtom included.
 */
#include "kit/typewriter/register_typewriter.h"

#include "kit/typewriter/typewriter.h"

void registerTypewriterComponents(engine::Registry& r) {
    r.add<Class9::ModelofAtom::c_textanim>("Class9.ModelofAtom.c_textanim");
    r.add<Class9::TextAnim>("Class9.TextAnim");
    r.add<Class9::Animtext>("Class9.Animtext");
    r.add<Class9::singlecharacter>("Class9.singlecharacter");
    r.add<Class9::otherstages>("Class9.otherstages");
}
