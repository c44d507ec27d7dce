/*
 * Registers the push game's five components under their class names, with a dot in place of the
 * scope operator.
 */
#include "science/physics/push_game/register_push_game.h"

#include "science/physics/push_game/push_game.h"

void registerPushGameComponents(engine::Registry& r) {
    r.add<Class8::ForceController>("Class8.ForceController");
    r.add<Class8::Destroyer>("Class8.Destroyer");
    r.add<Class8::Movement>("Class8.Movement");
    r.add<Class8::PositionHolder>("Class8.PositionHolder");
    r.add<Class8::LearnScript>("Class8.LearnScript");
}
