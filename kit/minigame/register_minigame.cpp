/*
 * Enters the four mini-game UIManager types in the registry; the namespace in each string keeps
 * the equal class names apart.
 */
#include "kit/minigame/register_minigame.h"

#include "kit/minigame/ui_manager.h"

void registerMinigameComponents(engine::Registry& r) {
    r.add<Class9::Parallel::UIManager>("Class9.Parallel.UIManager");
    r.add<Class9::triangle::UIManager>("Class9.triangle.UIManager");
    r.add<Class9::Proabability::UIManager>("Class9.Proabability.UIManager");
    r.add<Class9::Food::UIManager>("Class9.Food.UIManager");
}
