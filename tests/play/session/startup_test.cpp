/*
 * Plays start-up flows through small JSON scenes: timed splashes, menu buttons, the sound switch
 * and a one-time notice. Each test loads a scene by name, steps frames or taps an element, then
 * checks the active scene, the objects or the stored preferences. The Startup fixture registers
 * the session components on top of ShellFixture, and two further fixtures add their own scenes to
 * it. State that outlives a scene, such as the session record, the preferences and the per-run
 * flag, is what the sound and notice tests follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/statics.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/toggle.h"
#include "play/session/onetimescript.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "tests/play/support/shell_fixture.h"

namespace {

class Startup : public ShellFixture {
  protected:
    // The base set-up has to run first, because h() dereferences the harness it creates. A bare
    // Login scene is enough, as the tests here look only at the active scene's name.
    void SetUp() override {
        ShellFixture::SetUp();
        registerSessionComponents(engine::registry());
        h().addScene("Login", R"({"scene": "Login", "objects": [{"id": 1, "name": "LoginScreen"}]})");
    }

    std::string active() { return world().scenes().activeSceneName(); }

    // A failed ASSERT_NE leaves this helper but not the calling test, so the name is added to the
    // message to show which tap was missed.
    void tapObject(const std::string& name) {
        engine::GameObject* o = h().find(name);
        ASSERT_NE(o, nullptr) << name;
        h().tap(engine::screenRect(*o).center());
    }
};

TEST_F(Startup, EachGradesSplashOpensLoginAfterThreeSecondsOfGameTime) {
    for (const char* type :
         {"Class6.LoadingScript", "Class7.LoadingScript", "Class8.LoadingScript", "Class9.LoadingScript"}) {
        SCOPED_TRACE(type);
        world().time().timeScale = 1.f;
        // Boot is added again on each pass with the next type spliced into the JSON.
        h().addScene("Boot", std::string(R"({"scene": "Boot", "objects": [{"id": 1, "name": "Splash",
            "components": [{"type": ")") +
                                 type + R"("}]}]})");
        ASSERT_TRUE(h().loadScene("Boot"));
        // 2.9 seconds stops just short of the delay and 0.2 more makes 3.1, so the change is
        // pinned between the two.
        h().advance(2.9f);
        EXPECT_EQ(active(), "Boot");
        h().advance(0.2f);
        EXPECT_EQ(active(), "Login");
    }
    // Game time: at half speed it takes six seconds.
    world().time().timeScale = 0.5f;
    // Boot still holds the last type of the loop, Class9.LoadingScript. At half speed 5.8 seconds
    // give 2.9 of game time, and 0.4 more bring it to 3.1.
    ASSERT_TRUE(h().loadScene("Boot"));
    h().advance(5.8f);
    EXPECT_EQ(active(), "Boot");
    h().advance(0.4f);
    EXPECT_EQ(active(), "Login");
}

TEST_F(Startup, TheShippedSplashUsesTheDelayAndTheOtherVariantLoadsAtOnce) {
    // Splash is not added by this test; it comes from the content that the base set-up loads.
    ASSERT_TRUE(h().loadScene("Splash"));
    h().advance(2.5f);
    EXPECT_EQ(active(), "Splash");
    EXPECT_TRUE(stepUntilScene("Login", 60));

    h().addScene("Quick", R"({"scene": "Quick", "objects": [{"id": 1, "name": "Go",
        "components": [{"type": "startargame"}]}]})");
    // Login is already active from the first half, so loading Quick in between is what gives the
    // last check its meaning.
    ASSERT_TRUE(h().loadScene("Quick"));
    h().step();
    EXPECT_EQ(active(), "Login");
}

TEST_F(Startup, SceneButtonsLoadTheNamedSceneOrQuit) {
    // Both buttons call the Main_LoadScene on the Canvas through reference 1, and "arg" carries
    // the scene name. The anchors at a quarter and three quarters of the width keep the two tap
    // points apart.
    h().addScene("Menu", R"({"scene": "Menu", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
            {"type": "Main_LoadScene"}]},
        {"id": 2, "name": "Go", "parent": 1, "rect": {"anchor": [0.25, 0.5], "size": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": 1, "component": "Main_LoadScene"}, "op": "LoadClass", "arg": "Login"}]}}]},
        {"id": 3, "name": "Quit", "parent": 1, "rect": {"anchor": [0.75, 0.5], "size": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": 1, "component": "Main_LoadScene"}, "op": "Exit"}]}}]}]})");
    ASSERT_TRUE(h().loadScene("Menu"));
    // Quit goes first because it leaves a request that can be read while Menu stays loaded; Go
    // replaces the scene and both buttons with it.
    tapObject("Quit");
    EXPECT_TRUE(world().quitRequested());
    tapObject("Go");
    h().step();
    EXPECT_EQ(active(), "Login");
}

// The sound button over the session of the shipped splash.
class SoundSwitch : public Startup {
  protected:
    // A negative value leaves SoundCheck unset, which stands for a first run; 0 or 1 is stored
    // before Splash loads, so start-up code finds it there.
    void start(int stored) {
        if (stored >= 0) engine::prefs().setInt("SoundCheck", stored);
        ASSERT_TRUE(h().loadScene("Splash"));
        h().step();
        h().addScene("Home", R"({"scene": "Home", "objects": [
            {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
                {"type": "selectclass", "fields": {"SoundButton": {"ref": 2}, "SoundOn": "ui/sound_on.png",
                                                   "SoundOff": "ui/sound_off.png"}}]},
            {"id": 2, "name": "SoundButton", "parent": 1, "rect": {"size": [100, 100]},
             "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
                {"target": {"ref": 1, "component": "selectclass"}, "op": "SoundFuntion"}]}}]}]})");
        world().scenes().loadScene("Home");
        h().step(2);
        ASSERT_EQ(active(), "Home");
    }
    std::string picture() { return h().find("SoundButton")->getComponent<engine::Image>()->sprite.path; }
    // Reads the audio source beside the live session record. That record came with Splash, so it
    // must survive the change to Home for this to work.
    bool muted() { return userDetails::live()->gameObject().getComponent<engine::AudioSource>()->mute; }
};

TEST_F(SoundSwitch, FirstRunShowsSoundOnAndEachPressFlipsTheStoredStateAndTheSound) {
    start(-1);
    EXPECT_EQ(picture(), "ui/sound_on.png");
    EXPECT_FALSE(muted());
    tapObject("SoundButton");
    // The fallback of -1 differs from both stored states, so a missing key cannot pass for 0 or 1.
    EXPECT_EQ(engine::prefs().getInt("SoundCheck", -1), 0);
    EXPECT_TRUE(muted());
    EXPECT_EQ(picture(), "ui/sound_off.png");
    tapObject("SoundButton");
    EXPECT_EQ(engine::prefs().getInt("SoundCheck", -1), 1);
    EXPECT_FALSE(muted());
    EXPECT_EQ(picture(), "ui/sound_on.png");
}

TEST_F(SoundSwitch, StoredOffStartsMutedAndOnePressTurnsItOn) {
    start(0);
    EXPECT_EQ(picture(), "ui/sound_off.png");
    EXPECT_TRUE(muted());
    tapObject("SoundButton");
    EXPECT_EQ(engine::prefs().getInt("SoundCheck", -1), 1);
    EXPECT_FALSE(muted());
    EXPECT_EQ(picture(), "ui/sound_on.png");
}

class OneTimeNotice : public Startup {
  protected:
    // The toggle's state is written into the scene itself, so no tap on it is needed. The notice
    // object carries the script and is also the object the script is told to hide.
    void show(bool toggleOn) {
        h().addScene("Notice", std::string(R"({"scene": "Notice", "objects": [
            {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
            {"id": 2, "name": "Notice", "parent": 1, "rect": {}, "components": [{"type": "Image"},
                {"type": "Onetimescript", "fields": {"OneTimeObject": {"ref": 2}, "toggle": {"ref": 3}}}]},
            {"id": 3, "name": "DontShow", "parent": 2, "rect": {"anchor": [0.5, 0.7], "size": [60, 60]},
             "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"isOn": )") +
                                   (toggleOn ? "true" : "false") + R"(}}]},
            {"id": 4, "name": "Close", "parent": 2, "rect": {"anchor": [0.5, 0.3], "size": [160, 60]},
             "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
                {"target": {"ref": 2, "component": "Onetimescript"}, "op": "OneTimeFuntion"}]}}]}]})");
        ASSERT_TRUE(h().loadScene("Notice"));
        h().step();
    }
    // A new run: the per-run flag starts again, the stored preferences stay.
    void restart() { engine::resetStatics(); }
};

TEST_F(OneTimeNotice, ClosedWithTheToggleOffItReturnsNextRunButNotInThisOne) {
    EXPECT_TRUE(Onetimescript::shouldShow());
    show(false);
    // Held from before the tap, so that the checks after it can tell a deactivated notice from a
    // destroyed one.
    engine::Ref<engine::GameObject> notice = h().find("Notice");
    ASSERT_TRUE(notice);
    tapObject("Close");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->activeSelf());
    // Looks for the key and not its value, since its mere presence hides the notice for good.
    EXPECT_FALSE(engine::prefs().hasKey("dontshow"));
    EXPECT_TRUE(Class9::oneTimeCheck());
    EXPECT_FALSE(Onetimescript::shouldShow());
    restart();
    EXPECT_TRUE(Onetimescript::shouldShow());
}

TEST_F(OneTimeNotice, ClosedWithTheToggleOnItNeverReturns) {
    show(true);
    tapObject("Close");
    EXPECT_EQ(engine::prefs().getInt("dontshow", 0), 1);
    // Clears the per-run flag, which leaves the stored key as the only thing that can still hide
    // the notice.
    restart();
    EXPECT_FALSE(Onetimescript::shouldShow());
    // Whatever the stored value, the key alone hides it.
    engine::prefs().setInt("dontshow", 0);
    EXPECT_FALSE(Onetimescript::shouldShow());
}

}  // namespace
