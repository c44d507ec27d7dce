/*
 * Makes five StorySet types and UI known to the engine; as the StorySets share a name, the
 * namespace in each key keeps them apart.
 */
#include "kit/story/register_story.h"

#include "kit/story/story_set.h"

void registerStoryComponents(engine::Registry& r) {
    r.add<Class9::triangle::StorySet>("Class9.triangle.StorySet");
    r.add<Class9::Proabability::StorySet>("Class9.Proabability.StorySet");
    r.add<Class9::Sound9th::StorySet>("Class9.Sound9th.StorySet");
    r.add<Class9::Food::StorySet>("Class9.Food.StorySet");
    r.add<Class9::Parallel::StorySet>("Class9.Parallel.StorySet");
    r.add<Class9::GRM::UI>("Class9.GRM.UI");
}
