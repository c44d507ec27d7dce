/*
 * Plays clips through SDL by mixing its own list of voices. play() decodes the clip to 16-bit
 * samples in the output's format, opens the device if needed and adds a voice; SDL then calls
 * mix() on its own thread to add the voices together. mutex_ guards what the two threads share,
 * the voices and the listener's pause flag. update() is to be called regularly from the engine's
 * side, as it carries volume changes to the voices and drops those whose source is gone.
 */
#include "engine/window/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/assets.h"

namespace engine {

namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && (path[0] == '/' || path[0] == '\\');
}

}  // namespace

// The limits keep the values within SDL's narrow fields, and keep channels and frequency above
// zero, as later code divides by both.
SdlAudioOutput::SdlAudioOutput(SdlAudioOptions options) : options_(std::move(options)) {
    options_.channels = std::clamp(options_.channels, 1, 8);
    options_.frequency = std::max(8000, options_.frequency);
    options_.bufferFrames = std::clamp(options_.bufferFrames, 64, 16384);
}

// The device opens with the first sound, so a start and a run without sound never wait on it.
void SdlAudioOutput::ensureDevice() {
    if (!options_.openDevice || deviceTried_) return;
    // Set before the attempt, so a failure is reported once and not tried again with every sound.
    deviceTried_ = true;
    std::string why;
    if (!openDevice(why)) log::warning("No sound device (" + why + "): playing silently");
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a callback that is running, so the voices outlive the mixer thread.
    if (device_) SDL_CloseAudioDevice(device_);
    // Only after the device is closed, and only if openDevice() left the audio system running.
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::openDevice(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("cannot start the audio system: ") + SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = options_.frequency;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(options_.channels);
    want.samples = static_cast<Uint16>(options_.bufferFrames);
    want.callback = &SdlAudioOutput::callback;
    // SDL keeps this address for its callback, so the object must stay where it is while the
    // device is open.
    want.userdata = this;
    SDL_AudioSpec have;
    // No changes allowed: SDL converts behind the device, so the mixer keeps one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        why = std::string("cannot open one: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        return false;
    }
    // SDL opens a device paused; from here on the callback runs.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // SDL counts bytes: 4096 bytes in two channels of 4-byte floats are 512 frames.
    int frames =
        bytes / static_cast<int>(sizeof(float) * static_cast<std::size_t>(output->options_.channels));
    output->mix(reinterpret_cast<float*>(stream), frames);
}

// Turns raw audio of the given format into 16-bit samples with the output's channels and rate. The
// clip is written only at the end, so it stays as it was when the conversion fails.
bool SdlAudioOutput::convert(AudioClip& clip, const std::uint8_t* data, std::uint32_t bytes,
                             std::uint16_t format, int channels, int frequency) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS,
                                  static_cast<Uint8>(options_.channels), options_.frequency);
    if (built < 0) return false;
    // SDL converts in place and may need more room on the way than the input takes, which is what
    // len_mult allows for.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytes) *
                                     static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, bytes);
    std::size_t converted = bytes;
    // A result of 0 means the format already fits and the bytes are used as they are.
    if (built > 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(options_.channels);
    // An incomplete frame at the end is cut off. At 44100 Hz, 66150 frames give a length of 1.5
    // seconds.
    std::size_t frames = converted / frameBytes;
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(options_.channels));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    clip.samples = std::move(samples);
    clip.channels = options_.channels;
    clip.frequency = options_.frequency;
    clip.length = static_cast<float>(static_cast<double>(frames) / options_.frequency);
    return true;
}

// Makes sure the clip holds samples in the output's format, which mix() relies on without
// checking. The decoded samples stay in the clip, so later plays return at the first test.
bool SdlAudioOutput::load(AudioClip& clip) {
    if (!clip.samples.empty()) {
        if (clip.channels == options_.channels && clip.frequency == options_.frequency) {
            if (!clip.lengthKnown())
                clip.length = static_cast<float>(static_cast<double>(clip.samples.size()) /
                                                 options_.channels / options_.frequency);
            return true;
        }
        // Samples made in memory in another format: bring them to the device's.
        std::vector<std::int16_t> own = clip.samples;
        return convert(clip, reinterpret_cast<const std::uint8_t*>(own.data()),
                       static_cast<std::uint32_t>(own.size() * sizeof(std::int16_t)), AUDIO_S16SYS,
                       std::max(1, clip.channels), clip.frequency);
    }
    if (clip.path.empty()) return false;
    // A clip whose file was found bad when its scene loaded: already reported, nothing to play.
    if (clip.file.empty() && clip.lengthKnown() && clip.length == 0.f) return false;
    // Failures are remembered by path, so another clip naming the same file fails at once, without
    // a second warning.
    if (failed_.count(clip.path)) {
        clip.length = 0.f;
        return false;
    }
    std::string file = options_.contentRoot.empty() || isAbsolute(clip.path)
                           ? clip.path
                           : options_.contentRoot + "/" + clip.path;
    // Clips from scene data carry their file; a clip named in code is looked up the same way.
    if (clip.file.empty() && World::hasCurrent() && safeAssetPath(clip.path)) {
        AssetBytes asset = readAsset(World::current(), clip.path);
        if (asset.ok()) clip.file = std::move(asset.bytes);
    }
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    SDL_RWops* in = clip.file.empty()
                        ? SDL_RWFromFile(file.c_str(), "rb")
                        : SDL_RWFromConstMem(clip.file.data(), static_cast<int>(clip.file.size()));
    // The 1 has SDL close the stream itself, whether or not the loading works.
    bool ok = in && SDL_LoadWAV_RW(in, 1, &wav, &data, &bytes) != nullptr;
    std::string why = ok ? std::string() : std::string(SDL_GetError());
    if (ok) {
        ok = convert(clip, data, bytes, wav.format, wav.channels, wav.freq);
        if (!ok) why = std::string("cannot convert it: ") + SDL_GetError();
        // SDL allocated this buffer, and convert() has made its own copy by now.
        SDL_FreeWAV(data);
    }
    if (!ok) {
        log::warning("Cannot load the sound " + file + ": " + why);
        failed_.insert(clip.path);
        clip.samples.clear();
        clip.length = 0.f;
    }
    return ok;
}

// An id is returned even when nothing will be heard; stop() and setPaused() simply find no voice
// for it. Loading comes before ensureDevice(), so a clip that cannot be played does not open the
// device, and before the lock, so reading a file does not hold up the mixer.
VoiceId SdlAudioOutput::play(const VoiceRequest& request) {
    VoiceId id = ++lastVoice_;
    if (!request.clip) return id;
    AudioClip& clip = *request.clip;
    if (!load(clip)) return id;
    ensureDevice();
    if (!keepsVoices()) return id;
    Voice v;
    v.id = id;
    v.clip = request.clip;
    v.loop = request.loop;
    v.volumeScale = request.volumeScale;
    std::size_t total = clip.samples.size() / static_cast<std::size_t>(options_.channels);
    double start = std::max(0.0, static_cast<double>(request.startTime)) * options_.frequency;
    v.frame = static_cast<std::size_t>(start);
    // A looping start past the end wraps: 5 seconds into a 2-second clip begins at 1 second.
    // Without looping, mix() removes such a voice at its first pass.
    if (v.loop && total > 0) v.frame %= total;
    if (AudioSource* s = request.source.get()) {
        v.gain = s->effectiveVolume() * request.volumeScale;
        // followers_ is not touched by the mixer thread, so it needs no lock.
        followers_.push_back({id, request.source, request.volumeScale});
    } else {
        v.gain = request.volumeScale * AudioListener::volume();
    }
    std::lock_guard lock(mutex_);
    // Set here as well as in update(), so a sound started while the listener is paused stays
    // silent from the first buffer.
    listenerPaused_ = AudioListener::pause();
    voices_.push_back(std::move(v));
    return id;
}

void SdlAudioOutput::stop(VoiceId voice) {
    std::erase_if(followers_, [voice](const Follower& f) { return f.id == voice; });
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SdlAudioOutput::setPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.id == voice) v.paused = paused;
}

// Works in three steps: read volumes from the sources without the lock, apply them to the voices
// under it, then tidy the followers. The sources are thus read only on the calling thread, and the
// mixer waits just for the middle step.
void SdlAudioOutput::update() {
    struct Gain {
        VoiceId id;
        float gain;
        bool alive;
    };
    std::vector<Gain> gains;
    gains.reserve(followers_.size());
    for (const Follower& f : followers_) {
        AudioSource* s = f.source.get();
        gains.push_back({f.id, s ? s->effectiveVolume() * f.volumeScale : 0.f, s != nullptr});
    }
    bool paused = AudioListener::pause();
    float listenerVolume = AudioListener::volume();
    std::vector<VoiceId> live;
    {
        std::lock_guard lock(mutex_);
        listenerPaused_ = paused;
        std::erase_if(voices_, [&gains](const Voice& v) {
            auto g = std::find_if(gains.begin(), gains.end(), [&v](const Gain& x) { return x.id == v.id; });
            // A voice not in the list was started without a source and is left to play out.
            return g != gains.end() && !g->alive;
        });
        for (Voice& v : voices_) {
            auto g = std::find_if(gains.begin(), gains.end(), [&v](const Gain& x) { return x.id == v.id; });
            v.gain = g != gains.end() ? g->gain : v.volumeScale * listenerVolume;
            live.push_back(v.id);
        }
    }
    // Voices that ran out on the mixer thread no longer need following.
    std::erase_if(followers_, [&live](const Follower& f) {
        return std::find(live.begin(), live.end(), f.id) == live.end();
    });
}

// Fills one buffer of interleaved floats on SDL's thread. Silence is written first, so the buffer
// is valid even when the listener is paused or no voice is left.
void SdlAudioOutput::mix(float* out, int frames) {
    if (frames <= 0) return;
    const std::size_t ch = static_cast<std::size_t>(options_.channels);
    const std::size_t count = static_cast<std::size_t>(frames);
    std::fill(out, out + count * ch, 0.f);
    std::lock_guard lock(mutex_);
    if (listenerPaused_) return;
    // The test does the mixing too: each voice adds its samples and answers true once it has
    // finished and can be removed. A paused voice keeps its place.
    std::erase_if(voices_, [&](Voice& v) {
        if (v.paused) return false;
        const std::vector<std::int16_t>& s = v.clip->samples;
        const std::size_t total = s.size() / ch;
        const float scale = v.gain / 32768.f;
        std::size_t done = 0;
        // Copies in stretches that end at the buffer's or the clip's end. A looping clip of 300
        // frames fills a buffer of 512 with 300 and then 212.
        while (done < count) {
            if (v.frame >= total) {
                // An empty clip ends here even when looping, as it would otherwise never fill the
                // buffer.
                if (!v.loop || total == 0) return true;
                v.frame = 0;
            }
            std::size_t n = std::min(count - done, total - v.frame);
            const std::int16_t* from = s.data() + v.frame * ch;
            float* to = out + done * ch;
            for (std::size_t i = 0; i < n * ch; ++i) to[i] += static_cast<float>(from[i]) * scale;
            v.frame += n;
            done += n;
        }
        return v.frame >= total && !v.loop;
    });
    // Clamped after all voices are added: 0.8 and 0.7 together make 1.5, which becomes 1.
    for (std::size_t i = 0; i < count * ch; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

// Paused voices count too, as they stay in the list.
std::size_t SdlAudioOutput::activeVoices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

}  // namespace engine
