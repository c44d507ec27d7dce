/*
 * Keeps three things in step: the stored "SoundCheck" value, the mute state of the session's sound
 * and the button picture. `start` only sets the picture from the stored value; a press changes all
 * three.
 */
#include "play/session/selectclass.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "play/session/user_details.h"

namespace {

// The background sound on the session object.
engine::AudioSource* backgroundSound() {
    // The session may be absent, for instance when a scene runs without the splash, so callers
    // must handle null.
    userDetails* session = userDetails::live();
    return session ? session->gameObject().getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void selectclass::start() {
    show(engine::prefs().getInt("SoundCheck") != 0);
}

void selectclass::SoundFuntion() {
    engine::Preferences& prefs = engine::prefs();
    // With 1 stored, a press stores 0, mutes the sound and shows `SoundOff`; the next press stores
    // 1 and reverses the rest. The choice is saved even when no sound is found.
    const bool wasOn = prefs.getInt("SoundCheck") == 1;
    prefs.setInt("SoundCheck", wasOn ? 0 : 1);
    if (auto* sound = backgroundSound())
        sound->mute = wasOn;
    else
        engine::log::warning("the sound switch found no background sound");
    show(!wasOn);
}

void selectclass::show(bool on) {
    engine::GameObject* button = SoundButton.get();
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->sprite = on ? SoundOn : SoundOff;
}

void selectclass::declare(engine::TypeBuilder<selectclass>& t) {
    t.field("SoundButton", &selectclass::SoundButton)
        .field("SoundOn", &selectclass::SoundOn)
        .field("SoundOff", &selectclass::SoundOff)
        .op("SoundFuntion", &selectclass::SoundFuntion);
}
