/*
 * Registers the quiz and the sine wave component under their string names.
 */
#include "science/physics/sound_waves/register_sound_waves.h"

#include "science/physics/sound_waves/sound_waves.h"

void registerSoundWavesComponents(engine::Registry& r) {
    r.add<Class8::Questions>("Class8.Questions");
    r.add<Class8::SinWave>("Class8.SinWave");
}
