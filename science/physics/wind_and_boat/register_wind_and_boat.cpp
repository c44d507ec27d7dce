/*
 * Registers the wind chapter's components under their string names, from the menu and the wind
 * demonstration to the boat game with its boxes, score and result reporting.
 */
#include "science/physics/wind_and_boat/register_wind_and_boat.h"

#include "science/physics/wind_and_boat/wind_storm.h"

void registerWindAndBoatComponents(engine::Registry& r) {
    r.add<Class7::UI_windStorm>("Class7.UI_windStorm");
    r.add<Class7::WindController>("Class7.WindController");
    r.add<Class7::BoatMotion>("Class7.BoatMotion");
    r.add<Class7::BoxSpwan>("Class7.BoxSpwan");
    r.add<Class7::treasureDestroy>("Class7.treasureDestroy");
    r.add<Class7::ScoreCounter>("Class7.ScoreCounter");
    r.add<Class7::windstormanalytics>("Class7.windstormanalytics");
}
