/*
 * Makes audio clips from a bare path, from code, from an asset file or from a JSON field, sharing
 * some of them through one map keyed by path. Clips made in code or from JSON records stay out of
 * that map. So do the silent ones that stand for unreadable files, so a failed load doesn't
 * replace a clip already shared.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/wav_header.h"
#include "engine/core/statics.h"
#include "engine/scene/assets.h"

namespace engine {

namespace {

// The reset is registered once, on first use. Clearing the map drops only its own references, so
// clips held elsewhere live on.
std::map<std::string, std::shared_ptr<AudioClip>>& clipsByPath() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    static bool registered = [] {
        registerStaticReset([] { clips.clear(); });
        return true;
    }();
    (void)registered;
    return clips;
}

// The directory goes first, so a dot in a folder name doesn't count: "a.b/door.open.wav" gives
// "door.open". A leading dot is kept, so ".wav" stays ".wav".
std::string stem(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

// Reads no file: a new clip keeps the unknown length of -1. If fromAsset has already stored a clip
// under this path, that one is returned.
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

std::shared_ptr<AudioClip> AudioClip::fromAsset(World& world, const std::string& path, std::string& error) {
    error.clear();
    AssetBytes asset = readAsset(world, path);
    std::optional<WavHeader> header;
    if (!asset.ok())
        error = asset.error;
    else if (!(header = readWavHeader(asset.bytes, error)))
        error = "the clip \"" + path + "\" cannot be read: " + error;
    if (!error.empty()) {
        auto silent = make(stem(path), 0.f);
        silent->path = path;
        return silent;
    }
    auto& slot = clipsByPath()[path];
    // The comparison has to come before the bytes are moved away below. With different bytes, or a
    // stored clip whose file is empty, a new clip takes the slot and holders of the old one keep
    // theirs.
    if (slot && slot->file == asset.bytes) return slot;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->name = stem(path);
    clip->length = header->seconds();
    clip->channels = header->channels;
    clip->frequency = header->frequency;
    clip->file = std::move(asset.bytes);
    slot = clip;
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
        World* world = assetWorld();
        std::string error = world ? std::string() : "no world is running";
        out = world ? AudioClip::fromAsset(*world, path, error) : AudioClip::make(stem(path), 0.f);
        out->path = path;
        // A bad file still counts as read: the field then holds a clip of length 0.
        if (!error.empty()) reportAssetError(ctx, "cannot load the clip: " + error);
        return true;
    }
    if (!j.is_object()) {
        ctx.error("expected a clip path or record, got " + jsonKind(j));
        return false;
    }
    // Built aside, so a bad member leaves `out` as it was. A record with path "sfx/hit.wav" and
    // length 0.5 gets the name "hit", and no file is read.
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
