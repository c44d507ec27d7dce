/*
 * Adds the three page components to the registry under names that start with "KitPages.".
 */
#include "kit/pages/register_pages.h"

#include "kit/pages/pages.h"

void registerPageComponents(engine::Registry& r) {
    r.add<kit::pages::TypewriterCaller>("KitPages.TypewriterCaller");
    r.add<kit::pages::PagedDialogue>("KitPages.PagedDialogue");
    r.add<kit::pages::SpawnGame>("KitPages.SpawnGame");
}
