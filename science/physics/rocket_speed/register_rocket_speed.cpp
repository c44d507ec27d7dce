/*
 * Adds eight component types to the registry under names that mirror their C++ namespaces, so the
 * string "Class9.GRM.Hammer" stands for the type Class9::GRM::Hammer.
 */
#include "science/physics/rocket_speed/register_rocket_speed.h"

#include "science/physics/rocket_speed/rocket_speed.h"

void registerRocketSpeedComponents(engine::Registry& r) {
    r.add<Class9::GRM::QuestionSet>("Class9.GRM.QuestionSet");
    r.add<Class9::GRM::SliderGraphRep>("Class9.GRM.SliderGraphRep");
    r.add<Class9::GRM::Slideblock>("Class9.GRM.Slideblock");
    r.add<Class9::GRM::TimeSelect>("Class9.GRM.TimeSelect");
    r.add<Class9::GRM::Hammer>("Class9.GRM.Hammer");
    r.add<Class9::GRM::Diamond>("Class9.GRM.Diamond");
    r.add<Class9::GRM::Enums>("Class9.GRM.Enums");
    r.add<Class9::GRM::SpeedCAl>("Class9.GRM.SpeedCAl");
}
