/*
 * Registers the solar system's four behaviours under their Class8.SolarSystem type names; the
 * Planet settings record is not a behaviour and is not added here.
 */
#include "science/physics/solar_system/register_solar_system.h"

#include "science/physics/solar_system/solar_system.h"

void registerSolarSystemComponents(engine::Registry& r) {
    r.add<Class8::SolarSystem::PlanetManager>("Class8.SolarSystem.PlanetManager");
    r.add<Class8::SolarSystem::Planets>("Class8.SolarSystem.Planets");
    r.add<Class8::SolarSystem::SolarLearn>("Class8.SolarSystem.SolarLearn");
    r.add<Class8::SolarSystem::Button3D>("Class8.SolarSystem.Button3D");
}
