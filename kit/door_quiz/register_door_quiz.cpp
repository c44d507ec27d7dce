/*
 * Adds the door quiz's six component types to the given registry, pairing each class with its own
 * name string, which carries the Class9 prefix.
 */
#include "kit/door_quiz/register_door_quiz.h"

#include "kit/door_quiz/door_room.h"
#include "kit/door_quiz/master_script.h"

void registerDoorQuizComponents(engine::Registry& r) {
    r.add<Class9::MasterScript>("Class9.MasterScript");
    r.add<Class9::CharacterMotion>("Class9.CharacterMotion");
    r.add<Class9::CheckTrigger>("Class9.CheckTrigger");
    r.add<Class9::DoorControl>("Class9.DoorControl");
    r.add<Class9::KillPlayer>("Class9.KillPlayer");
    r.add<Class9::QuestionSpawner>("Class9.QuestionSpawner");
}
