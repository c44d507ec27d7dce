/*
 * Runs the wind chapter: a menu that picks the AR or the plain scene, a slider-driven wind
 * demonstration, and a boat game. In the game the boat steers for the oldest box in BoxSpwan's
 * list; on contact treasureDestroy asks for a new box, adds a point and five seconds to
 * ScoreCounter, then removes the touched box. ScoreCounter's clock advances only while the image
 * target is tracked, and its over_ flag ends all scoring once time runs out. windstormanalytics
 * turns the box count into a win or a loss when loadscene's event fires.
 */
#include "science/physics/wind_and_boat/wind_storm.h"

#include <algorithm>
#include <string>

#include "engine/ar/image_target.h"
#include "engine/ar/tracking_status.h"
#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "play/loading/loader.h"
#include "play/navigation/loadscene.h"
#include "science/physics/common/level_flow.h"

namespace Class7 {

void UI_windStorm::awake() {
    // The static local is initialised once, so however many of these components wake up, the reset
    // that puts isAR back to true is registered a single time.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { isAR = true; });
        return true;
    }();
    (void)resetRegistered;
    // The boat scenes carry the manager for their buttons only, without a toggle.
    if (ARmode) ARmode->setIsOnWithoutNotify(isAR);
}

void UI_windStorm::ChangeMode() {
    if (ARmode)
        isAR = ARmode->isOn();
    else
        engine::reportUnsetField(*this, "ARmode");
}

void UI_windStorm::Play() {
    // The loading screen goes up before the load is requested, so it covers the whole wait.
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync(isAR ? "Scene1_WindStorm" : "Scene1_WindStormwithout");
}

void UI_windStorm::MainMenu() {
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync("PhysicsMainMenu");
}

// Unlike MainMenu, which asks the scene manager directly, this goes through the scene's loadscene
// object and does nothing but log when there is none.
void UI_windStorm::Home_Menu() {
    if (!loadscene::instance) {
        engine::log::error(describe() + ": Home_Menu needs the scene's loadscene (instance is empty)");
        return;
    }
    loadscene::instance->loadlevels("Menu_WindStorm");
}

void UI_windStorm::PlayAgain() {
    // The reload runs as a step of this component, given the index of the scene that is active at
    // the moment of the press.
    startStep(physics_levels::loadAfterPost<Analytics>(world(), world().scenes().activeSceneIndex()));
}

void UI_windStorm::declare(engine::TypeBuilder<UI_windStorm>& t) {
    t.field("ARmode", &UI_windStorm::ARmode)
        .op("ChangeMode", &UI_windStorm::ChangeMode)
        .op("Play", &UI_windStorm::Play)
        .op("MainMenu", &UI_windStorm::MainMenu)
        .op("Home_Menu", &UI_windStorm::Home_Menu)
        .op("PlayAgain", &UI_windStorm::PlayAgain);
}

void WindController::awake() {
    // Before the slider's own first frame, which reports where its handle stands.
    if (slider) slider->eventSliderValue.subscribe(this, &WindController::WindZoneController);
}

void WindController::start() {
    if (!slider) {
        engine::reportUnsetField(*this, "slider");
        return;
    }
    // Half the span plus the lower end, so a range that does not begin at 0 works too: Min 2 and
    // Max 8 give 6 * 0.5 + 2 = 5.
    sliderMidPoint = static_cast<float>(slider->Max - slider->Min) * 0.5f + static_cast<float>(slider->Min);
    // Applies the middle value at once, which sets the wind to it and hides both labels until the
    // slider reports another position.
    WindZoneController(sliderMidPoint);
}

void WindController::WindZoneController(float value) {
    auto show = [](const engine::Ref<engine::TextMesh>& label, bool on) {
        if (label) label->gameObject().setActive(on);
    };
    // Both comparisons are strict, so exactly at the midpoint neither label shows. The midpoint
    // must be computed first; a report that arrives before start is compared with the field's
    // initial value.
    show(LowPressureText, value < sliderMidPoint);
    show(HighPressureText, value > sliderMidPoint);
    if (windZone)
        windZone->windMain = value;
    else
        engine::reportUnsetField(*this, "windZone");
}

void WindController::declare(engine::TypeBuilder<WindController>& t) {
    t.field("slider", &WindController::slider)
        .field("windZone", &WindController::windZone)
        .field("LowPressureText", &WindController::LowPressureText)
        .field("HighPressureText", &WindController::HighPressureText)
        .field("sliderMidPoint", &WindController::sliderMidPoint)
        .op("WindZoneController", &WindController::WindZoneController);
}

void BoatMotion::start() {
    // Draws the first air speed after 0.1 seconds and a new one every 5 seconds, so the player has
    // to readjust the pressure through the game.
    invokeRepeating("AirSpeed", 0.1f, 5.f);
}

void BoatMotion::AirSpeed() {
    speedOfAir = engine::random().range(0.1f, 1.f);
}

void BoatMotion::update() {
    const float dt = world().time().deltaTime();
    if (knob) {
        engine::Transform& needle = knob->transform();
        // The needle's goal is -175 degrees times the air speed, so 0.6 points to -105. Slerping
        // by the frame time closes only that share of the remaining gap, which makes the needle
        // glide after each new draw.
        needle.localRotation = engine::Quaternion::slerp(
            needle.localRotation, engine::Quaternion::euler(0.f, 0.f, speedOfAir * -175.f), dt);
    }
    if (!pressure) {
        // Reported once and then remembered in warned_, as this runs every frame.
        if (!warned_) engine::reportUnsetField(*this, "pressure");
        warned_ = true;
        return;
    }
    const float p = pressure->value();
    // Pressure or air speed exactly in the middle keeps the speed the boat had.
    if (p == 0.5f) return;
    // Strong air wants high pressure and weak air low pressure. With max_speed 3 and pressure 0.9,
    // air at 0.8 gives 2.7, while air at 0.2 gives only 0.3.
    if (speedOfAir > 0.5f)
        _speed = max_speed * p;
    else if (speedOfAir < 0.5f)
        _speed = max_speed * (1.f - p);
}

void BoatMotion::fixedUpdate() {
    // The front reference can be empty when its box was destroyed by something other than
    // BoxSpwan::remove; the boat then waits instead of steering for it.
    if (!_spawn || _spawn->spawnparticle.empty() || !_spawn->spawnparticle.front()) return;
    box = _spawn->spawnparticle.front();
    engine::Transform& t = transform();
    const engine::Vector3 target = box->transform().position();
    // The product is the distance covered in one physics step, not in one second, so _speed1
    // scales the boat's speed to the step length. With _speed1 at its default of 0 the boat turns
    // but does not move.
    t.setPosition(engine::Vector3::moveTowards(t.position(), target, _speed1 * _speed));
    const engine::Vector3 towards = target - t.position();
    // On top of the box there is no direction left to look along, so the turn is skipped within
    // about 0.0001 units.
    if (towards.sqrMagnitude() > 1e-8f) {
        const engine::Quaternion facing = engine::Quaternion::lookRotation(towards);
        t.setRotation(
            engine::Quaternion::slerp(t.rotation(), facing, world().time().deltaTime() * _speed * 0.5f));
    }
    if (_anim) _anim->setFloat("speed", _speed);
}

void BoatMotion::declare(engine::TypeBuilder<BoatMotion>& t) {
    t.field("pressure", &BoatMotion::pressure)
        .field("knob", &BoatMotion::knob)
        .field("_spawn", &BoatMotion::_spawn)
        .field("speedOfAir", &BoatMotion::speedOfAir)
        .field("max_speed", &BoatMotion::max_speed)
        .field("_speed", &BoatMotion::_speed)
        .field("box", &BoatMotion::box)
        .field("_speed1", &BoatMotion::_speed1)
        .field("_anim", &BoatMotion::_anim)
        .op("AirSpeed", &BoatMotion::AirSpeed);
}

void BoxSpwan::awake() {
    instance.offer(this);
}

void BoxSpwan::start() {
    SpwanBoxes();
}

void BoxSpwan::SpwanBoxes() {
    if (!treasureBox) {
        engine::reportUnsetField(*this, "treasureBox");
        return;
    }
    // The 0.1 added to x below shifts the whole span: with limits of -2 and 2 the boxes land
    // between -1.9 and 2.1. The height is fixed at 0.
    const float x = engine::random().range(min_X, max_X);
    const float z = engine::random().range(min_Z, max_Z);
    engine::GameObject& made = world().instantiate(*treasureBox, engine::Vector3(x + 0.1f, 0.f, z),
                                                   treasureBox->transform().rotation());
    // The template may itself be switched off in the scene, so the copy is switched on explicitly.
    made.setActive(true);
    if (ImageTarget) {
        made.setParent(ImageTarget.get(), true);
        // A box shows and takes the boat as the rest of the target's content does: hidden while the
        // print is out of view, whatever the template's own state.
        if (engine::ImageTarget* target = engine::ImageTarget::onObject(*ImageTarget)) {
            const bool on = engine::isFound(target->status());
            for (auto* r : made.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(on);
            for (auto* c : made.getComponentsInChildren<engine::Collider>(true)) c->setEnabled(on);
        }
    }
    // Appending keeps the oldest box at the front, which is the one BoatMotion heads for.
    spawnparticle.emplace_back(&made);
}

// Besides the given box this drops references whose objects are already gone, so the front of the
// list is a live box again. The list is cleared first because the boat reads it in its physics
// step.
void BoxSpwan::remove(engine::GameObject& box) {
    std::erase_if(spawnparticle,
                  [&](const engine::Ref<engine::GameObject>& b) { return !b || b.get() == &box; });
    world().destroy(box);
}

void BoxSpwan::declare(engine::TypeBuilder<BoxSpwan>& t) {
    t.field("treasureBox", &BoxSpwan::treasureBox)
        .field("spawnparticle", &BoxSpwan::spawnparticle)
        .field("min_X", &BoxSpwan::min_X)
        .field("max_X", &BoxSpwan::max_X)
        .field("min_Z", &BoxSpwan::min_Z)
        .field("max_Z", &BoxSpwan::max_Z)
        .field("ImageTarget", &BoxSpwan::ImageTarget)
        .op("SpwanBoxes", &BoxSpwan::SpwanBoxes);
}

void treasureDestroy::start() {
    // The effect object is found by tag and shared by the boxes. It is not part of a box, so it
    // can go on playing after the box is destroyed.
    _particle = world().findWithTag("particle");
    _spawn = world().findObjectOfType<BoxSpwan>();
}

void treasureDestroy::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Ship")) return;
    ScoreCounter* score = ScoreCounter::instance.get();
    // After the time is up the boat may sail on, but a box it reaches no longer counts.
    if (score && score->gameOver()) return;
    // The replacement is made before this box is removed, so the list does not run empty in
    // between and the boat gets its next goal straight away. A missing spawner or score is
    // tolerated: the touched box still disappears.
    if (BoxSpwan* spawner = BoxSpwan::instance.get())
        spawner->SpwanBoxes();
    else
        engine::log::error(describe() + ": no box spawner in the scene (BoxSpwan.instance)");
    if (score) score->IncreaseBoxes();
    engine::log::info("gameObject " + gameObject().name);
    if (score) score->IncreaseTimeInterval();
    if (_particle) {
        _particle->transform().setPosition(transform().position());
        if (auto* effect = _particle->getComponent<engine::ParticleSystem>()) effect->play();
    }
    // This comes last because the steps above still read this box's position and name. The plain
    // destroy is for scenes without a spawner, where no list holds the box.
    if (_spawn)
        _spawn->remove(gameObject());
    else
        world().destroy(gameObject());
}

void treasureDestroy::declare(engine::TypeBuilder<treasureDestroy>& t) {
    t.field("_particle", &treasureDestroy::_particle).field("_spawn", &treasureDestroy::_spawn);
}

void ScoreCounter::awake() {
    instance.offer(this);
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, TrackerFound, false, false);
    // TrackerFound mirrors the gate through this callback, so update can test a plain flag. The
    // countdown gets a pointer to the gate; both are members of this object and live equally long.
    gate_.changed = [this](bool found) { TrackerFound = found; };
    countdown_.display = kit::CountdownDisplay::Nearest;
    countdown_.warnsWithoutLabel = false;
    countdown_.gate = &gate_;
    countdown_.owner = describe();
    countdown_.onExpired = [this] { timeUp(); };
}

void ScoreCounter::onEnable() {
    gate_.onEnable();
}

void ScoreCounter::onDisable() {
    gate_.onDisable();
}

void ScoreCounter::start() {
    // A print already in view when the game opens counts as found.
    gate_.catchUp();
    if (GameOverPanel) GameOverPanel->setActive(false);
    timeLeft = 0.f;
    boxCount = 0;
}

void ScoreCounter::update() {
    if (!over_) {
        // A tap only arms the clock. If the print is out of view at that moment nothing ticks, and
        // the second branch takes over once it is found. The two branches exclude each other, so
        // Timer runs at most once a frame.
        if (world().input().getMouseButtonDown(0)) {
            TimerRunning = true;
            if (TrackerFound) Timer();
        } else if (TimerRunning && TrackerFound) {
            Timer();
        }
    }
    // Tested separately from the block above because Timer can set over_ during this very frame,
    // and the panel should then appear without a frame's delay.
    if (over_) {
        if (controls) controls->setActive(false);
        if (GameOverPanel) GameOverPanel->setActive(true);
    }
    if (boxes) boxes->setText(std::to_string(boxCount));
    if (time) time->setText(engine::formatFixed(timeLeft, 0));
    if (currentScore) currentScore->setText("Current Score: " + std::to_string(boxCount));
    if (highScore)
        highScore->setText("High Score: " + std::to_string(engine::prefs().getInt(highScoreKey, 0)));
}

void ScoreCounter::checkiftrackerfound(bool found) {
    gate_.onFound(found);
}

void ScoreCounter::Timer() {
    if (over_) return;
    if (!started_) {
        started_ = true;
        // The countdown begins on the first call, not in start, so bonus time added earlier is
        // included. Any preset seconds are subtracted, and the floor of 0 covers a preset longer
        // than the interval.
        countdown_.start(std::max(0.0, static_cast<double>(timeInterval) - seconds));
    }
    const float dt = world().time().deltaTime();
    seconds += dt;
    countdown_.tick(dt);
    // over_ is read after the tick because expiry runs timeUp, which sets it. The upper bound is
    // timeInterval, so IncreaseTimeInterval has to raise that together with the countdown.
    timeLeft =
        over_ ? 0.f : engine::mathf::clamp(static_cast<float>(countdown_.remaining()), 0.f, timeInterval);
}

// Stops the clock without ending the game: over_ stays as it is, and unless timeUp has set it
// another tap starts the clock again.
void ScoreCounter::StopScore() {
    TimerRunning = false;
    const bool stored = engine::prefs().hasKey(highScoreKey);
    // The key test lets a first result of 0 be stored as well. After that only a higher count
    // replaces the record: 9 replaces 7, an equal 7 writes nothing.
    if (!stored || engine::prefs().getInt(highScoreKey) < boxCount)
        engine::prefs().setInt(highScoreKey, boxCount);
}

void ScoreCounter::IncreaseBoxes() {
    if (!over_) ++boxCount;
}

void ScoreCounter::IncreaseTimeInterval() {
    if (over_) return;
    // Both totals must grow. With an interval of 30 and 28 seconds left, the bonus gives 35 and
    // 33; had the interval stayed at 30, the next Timer call would clamp the 33 back to 30.
    timeInterval += 5.f;
    if (started_) {
        countdown_.start(countdown_.remaining() + 5.0);
        timeLeft = static_cast<float>(countdown_.remaining());
    }
}

void ScoreCounter::timeUp() {
    // Nothing in this class clears the flag again, so another round needs a fresh component, as a
    // scene reload gives.
    over_ = true;
    timeLeft = 0.f;
    StopScore();
}

void ScoreCounter::declare(engine::TypeBuilder<ScoreCounter>& t) {
    t.field("boxes", &ScoreCounter::boxes)
        .field("time", &ScoreCounter::time)
        .field("currentScore", &ScoreCounter::currentScore)
        .field("highScore", &ScoreCounter::highScore)
        .field("boxCount", &ScoreCounter::boxCount)
        .field("seconds", &ScoreCounter::seconds)
        .field("timeLeft", &ScoreCounter::timeLeft)
        .field("timeInterval", &ScoreCounter::timeInterval)
        .field("GameOverPanel", &ScoreCounter::GameOverPanel)
        .field("controls", &ScoreCounter::controls)
        .field("TimerRunning", &ScoreCounter::TimerRunning)
        .field("TrackerFound", &ScoreCounter::TrackerFound)
        .op("checkiftrackerfound", &ScoreCounter::checkiftrackerfound)
        .op("Timer", &ScoreCounter::Timer)
        .op("StopScore", &ScoreCounter::StopScore)
        .op("IncreaseBoxes", &ScoreCounter::IncreaseBoxes)
        .op("IncreaseTimeInterval", &ScoreCounter::IncreaseTimeInterval);
}

void windstormanalytics::start() {
    // The event is static and can outlast this component, so onDestroy must unsubscribe.
    // subscribed_ covers a component destroyed before its start ran, which has nothing to take
    // back.
    loadscene::EventloadScene.subscribe(this, &windstormanalytics::loadLevel);
    subscribed_ = true;
}

void windstormanalytics::onDestroy() {
    if (subscribed_) loadscene::EventloadScene.unsubscribe(this, &windstormanalytics::loadLevel);
    subscribed_ = false;
}

void windstormanalytics::loadLevel() {
    if (!Analytics::_analytics) return;
    const ScoreCounter* score = ScoreCounter::instance.get();
    // The limit is strict: 10 boxes win and 9 lose. haveGameCmplt wins regardless of the count,
    // and without a ScoreCounter the result is otherwise a loss.
    if (haveGameCmplt || (score && score->boxCount > 9))
        round_.win();
    else
        round_.lose();
}

void windstormanalytics::declare(engine::TypeBuilder<windstormanalytics>& t) {
    t.field("haveGameCmplt", &windstormanalytics::haveGameCmplt)
        .op("loadLevel", &windstormanalytics::loadLevel);
}

}  // namespace Class7
