/*
 * Registers the sound shooter's behaviours with the engine's registry, each under its namespace
 * path written with dots.
 */
#include "science/physics/sound_shooter/register_sound_shooter.h"

#include "science/physics/sound_shooter/sound_shooter.h"

void registerSoundShooterComponents(engine::Registry& r) {
    using namespace Class9::Sound9th;
    // Each string is a key of its own, so renaming the C++ class leaves the registered name as it
    // was.
    r.add<Enums>("Class9.Sound9th.Enums");
    r.add<PlayerScript>("Class9.Sound9th.PlayerScript");
    r.add<Bullet>("Class9.Sound9th.Bullet");
    r.add<Enemy>("Class9.Sound9th.Enemy");
    r.add<EnemySpawner>("Class9.Sound9th.EnemySpawner");
    r.add<ShipShootingSystem>("Class9.Sound9th.ShipShootingSystem");
    r.add<ShipBlast>("Class9.Sound9th.ShipBlast");
    r.add<GameUI>("Class9.Sound9th.GameUI");
    r.add<Look>("Class9.Sound9th.Look");
    r.add<plplp>("Class9.Sound9th.plplp");
    r.add<Temp>("Class9.Sound9th.Temp");
}
