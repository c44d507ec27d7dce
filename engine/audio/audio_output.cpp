/*
 * Keeps the one output the process plays through: a SilentOutput at first, after a static reset
 * and when null is set, so audioOutput() always has an object to dereference.
 */
#include "engine/audio/audio_output.h"

#include "engine/core/statics.h"

namespace engine {

namespace {

std::shared_ptr<AudioOutput>& current() {
    static std::shared_ptr<AudioOutput> output = std::make_shared<SilentOutput>();
    static bool registered = [] {
        registerStaticReset([] { output = std::make_shared<SilentOutput>(); });
        return true;
    }();
    (void)registered;
    return output;
}

}  // namespace

AudioOutput& audioOutput() {
    return *current();
}

void setAudioOutput(std::shared_ptr<AudioOutput> output) {
    current() = output ? std::move(output) : std::make_shared<SilentOutput>();
}

}  // namespace engine
