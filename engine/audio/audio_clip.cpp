#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/core/statics.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& clipsByPath() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    static bool registered = [] {
        registerStaticReset([] { clips.clear(); });
        return true;
    }();
    (void)registered;
    return clips;
}

std::string stem(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromPath(const std::string& path) {
    auto& clips = clipsByPath();
    auto& slot = clips[path];
    if (!slot) {
        slot = std::make_shared<AudioClip>();
        slot->path = path;
        slot->name = stem(path);
    }
    return slot;
}

std::shared_ptr<AudioClip> AudioClip::make(std::string clipName, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    clip->length = lengthSeconds;
    return clip;
}

bool FieldIO<std::shared_ptr<AudioClip>>::read(const Json& j, std::shared_ptr<AudioClip>& out,
                                               LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        auto path = j.get<std::string>();
        if (path.empty()) {
            ctx.error("empty clip path");
            return false;
        }
        out = AudioClip::fromPath(path);
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a clip path or record, got " + jsonKind(j));
        return false;
    }
    auto clip = std::make_shared<AudioClip>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool ok = true;
        if (key == "name")
            ok = FieldIO<std::string>::read(it.value(), clip->name, ctx);
        else if (key == "path")
            ok = FieldIO<std::string>::read(it.value(), clip->path, ctx);
        else if (key == "length")
            ok = FieldIO<float>::read(it.value(), clip->length, ctx);
        else {
            ctx.error("unknown clip member \"" + key + "\"");
            ok = false;
        }
        if (!ok) return false;
    }
    if (clip->name.empty() && !clip->path.empty()) clip->name = stem(clip->path);
    out = clip;
    return true;
}

}  // namespace engine
