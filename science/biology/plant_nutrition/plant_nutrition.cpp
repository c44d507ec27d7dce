/*
 * Runs a game in which the player taps the things a plant lives on. update() casts a ray from each
 * press and Destroyed() judges the object it hits. A right tap goes through particle() and desr(),
 * and enough of them start grow(), which lets lateUpdate() enlarge the plant before the next level
 * loads. A wrong tap starts Lose(), which reloads the scene. Both endings go through verdict(),
 * where round_ and haveSentAnalytics make sure that a result is posted once at most.
 */
#include "science/biology/plant_nutrition/plant_nutrition.h"

#include <algorithm>
#include <array>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/labelling_refs.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace engine {

std::span<const EnumName<Class7::Plant>> EnumNames<Class7::Plant>::names() {
    // The returned span does not own its elements, so the table must be static to outlive the
    // call.
    static constexpr std::array<EnumName<Class7::Plant>, 4> kNames{{{"other", Class7::Plant::other},
                                                                    {"flower", Class7::Plant::flower},
                                                                    {"Mushroom", Class7::Plant::Mushroom},
                                                                    {"Pitcher", Class7::Plant::Pitcher}}};
    return kNames;
}

std::span<const EnumName<Class7::Obj>> EnumNames<Class7::Obj>::names() {
    static constexpr std::array<EnumName<Class7::Obj>, 6> kNames{{{"other", Class7::Obj::other},
                                                                  {"Light", Class7::Obj::Light},
                                                                  {"Water", Class7::Obj::Water},
                                                                  {"Insect", Class7::Obj::Insect},
                                                                  {"Waste", Class7::Obj::Waste},
                                                                  {"Air", Class7::Obj::Air}}};
    return kNames;
}

}  // namespace engine

namespace Class7 {

// Depends on its arguments alone. Its right kinds and the counts in winningTaps() belong together:
// a change to one needs a change to the other.
TapVerdict judgeTap(Plant plant, Obj object) {
    const int o = static_cast<int>(object);
    // Obj values 1 to 5 run from Light to Air. The range test must come first, because the Pitcher
    // case would otherwise judge Obj::other as right.
    if (plant == Plant::other || o < 1 || o > 5) return TapVerdict::Ignored;
    switch (plant) {
        case Plant::flower:
            return object == Obj::Light || object == Obj::Water || object == Obj::Air ? TapVerdict::Right
                                                                                      : TapVerdict::Wrong;
        case Plant::Mushroom:
            return object == Obj::Water || object == Obj::Waste || object == Obj::Air ? TapVerdict::Right
                                                                                      : TapVerdict::Wrong;
        case Plant::Pitcher:
            // Four kinds remain right: Light, Water, Insect and Air. Insect (3), for example,
            // passes the range test, is not Waste, and so counts as right.
            return object == Obj::Waste ? TapVerdict::Wrong : TapVerdict::Right;
        default:
            return TapVerdict::Ignored;
    }
}

// Equals the number of right kinds in judgeTap(): three for flower and Mushroom, four for Pitcher.
// desr() counts taps and not kinds, so two objects of one kind count as two.
int winningTaps(Plant plant) {
    switch (plant) {
        case Plant::flower:
        case Plant::Mushroom:
            return 3;
        case Plant::Pitcher:
            return 4;
        default:
            return 0;
    }
}

// A coroutine that takes the animator reference by value, so that the reference is still there
// after the wait. field is read only before the first suspension.
engine::Step GameUI_Plants::flash(engine::Ref<engine::Animator> animator, const char* field) {
    if (!animator) {
        engine::reportUnsetField(*this, field, engine::LogLevel::Warning);
        co_return;
    }
    animator->setBool("corr", true);
    co_await engine::seconds(AnimTimer);
    // Tested again because the animator may have gone away during the wait.
    if (animator) animator->setBool("corr", false);
}

void GameUI_Plants::declare(engine::TypeBuilder<GameUI_Plants>& t) {
    t.field("AnimTimer", &GameUI_Plants::AnimTimer)
        .field("CorrectPanel", &GameUI_Plants::CorrectPanel)
        .field("Light", &GameUI_Plants::Light)
        .field("Insect", &GameUI_Plants::Insect)
        .field("Waste", &GameUI_Plants::Waste)
        .op("correct", &GameUI_Plants::correct)
        .op("light1", &GameUI_Plants::light1)
        .op("insect1", &GameUI_Plants::insect1)
        .op("waste1", &GameUI_Plants::waste1);
}

// Reloading the active scene is how a lost level starts again.
void GameManager_Plants::GameOver() {
    world().scenes().reloadActive();
}

void GameManager_Plants::LevelCross(std::string level) {
    world().scenes().loadScene(level);
}

void Exit_Plants::Continue() {
    engine::SceneManager& scenes = world().scenes();
    const int index = scenes.activeSceneIndex();
    // The last scene has no successor: with 5 scenes and index 4, 4 + 1 >= 5 holds and the request
    // is only logged. A negative index is refused too.
    if (index < 0 || index + 1 >= scenes.sceneCountInBuildSettings()) {
        engine::log::error(describe() + ": no scene follows the active one");
        return;
    }
    scenes.loadScene(index + 1);
}

void Exit_Plants::Exit() {
    world().quit();
}

void touch_Plants::awake() {
    leave_.onEnable();
    Instance.offer(this);
}

// Only the first verdict reaches round_. haveSentAnalytics can also be set beforehand by
// LoadLevel(), and then nothing is posted here.
void touch_Plants::verdict(bool won) {
    if (!haveSentAnalytics) won ? round_.win() : round_.lose();
    haveSentAnalytics = true;
}

// Falls back to Plant::other, for which judgeTap() ignores every tap, so a badly set up scene
// gives warnings but neither a win nor a loss.
Plant touch_Plants::plantKind() {
    auto* e = plant ? plant->getComponent<Enums_Plants>() : nullptr;
    if (!e) {
        engine::reportUnsetField(*this, "plant (with Enums_Plants)", engine::LogLevel::Warning);
        return Plant::other;
    }
    return e->TypeofPlant;
}

void touch_Plants::update() {
    // From the verdict on no tap counts: the level plays again or the next one opens.
    if (!round_.accepting()) return;
    if (!world().input().getMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 p = world().input().mousePosition();
    const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)));
    if (!hit || !hit->gameObject) return;
    engine::log::info(hit->gameObject->name + " is Hit");
    Destroyed(hit->gameObject);
}

void touch_Plants::lateUpdate() {
    if (!big) return;
    // Time counts only once grow() has set big, so the growth starts together with the win panel.
    t += world().time().deltaTime();
    const float k = std::clamp(t, 0.f, 1.f);
    // Computed from the saved scale and not from the current one, so frames do not add up. Each
    // axis gains 0.2 over one second: at t = 0.5 it has gained 0.1, and from t = 1 on it stays at
    // 0.2.
    if (plant) plant->transform().localScale = temp + engine::Vector3(0.2f, 0.2f, 0.2f) * k;
}

// Objects without Enums_Plants are passed over, so tapping the background costs nothing.
void touch_Plants::Destroyed(engine::GameObject* obj) {
    if (!obj) return;
    auto* kind = obj->getComponent<Enums_Plants>();
    if (!kind) return;
    const Plant p = plantKind();
    switch (judgeTap(p, kind->ObjTypes)) {
        case TapVerdict::Ignored:
            return;
        case TapVerdict::Right:
            // Must come before desr(), which hands the object to destroy(): the effect needs its
            // kind and its position.
            particle(obj);
            desr(obj);
            return;
        case TapVerdict::Wrong:
            // Without a GameUI_Plants only the feedback is left out; the loss still follows.
            if (GameUI_Plants* ui = GameUI_Plants::Instance.get()) {
                switch (kind->ObjTypes) {
                    case Obj::Light:
                        ui->startStep(ui->light1());
                        break;
                    case Obj::Insect:
                        ui->startStep(ui->insect1());
                        break;
                    // The wrong kinds in judgeTap() are Light, Insect and Waste, so only Waste
                    // arrives here.
                    default:
                        ui->startStep(ui->waste1());
                        break;
                }
            }
            startStep(Lose());
            return;
    }
}

// obj1 must carry Enums_Plants, since the component is used without a test; Destroyed() has
// checked it. The first effect of the same kind is moved to the object and played, and with no
// match nothing plays.
void touch_Plants::particle(engine::GameObject* obj1) {
    const Obj wanted = obj1->getComponent<Enums_Plants>()->ObjTypes;
    for (auto& e : effect) {
        auto* kind = e ? e->gameObject().getComponent<Enums_Plants>() : nullptr;
        if (!kind || kind->ObjTypes != wanted) continue;
        e->transform().setPosition(obj1->transform().position());
        e->play();
        return;
    }
}

void touch_Plants::desr(engine::GameObject* dest) {
    if (GameUI_Plants* ui = GameUI_Plants::Instance.get()) ui->startStep(ui->correct());
    ++win;
    // The test for equality starts grow() once: for a flower the third right tap starts it, and a
    // fourth makes win 4, which no longer matches.
    if (win == winningTaps(plantKind())) startStep(grow());
    world().destroy(*dest);
}

engine::Step touch_Plants::grow() {
    // Saved before big is set, because lateUpdate() scales from temp.
    if (plant) temp = plant->transform().localScale;
    co_await engine::seconds(1.5f);
    kit::labelling::showRequired(*this, WinPanel, "WinPanel", true);
    big = true;
    // Leaves time for the one-second growth to finish before the verdict and the level change.
    co_await engine::seconds(2.f);
    engine::log::info("You Win");
    verdict(true);
    // With an empty level the win is still posted, but the scene stays open.
    if (!level.empty()) {
        if (GameManager_Plants* gm = GameManager_Plants::Instance.get())
            gm->LevelCross(level);
        else
            engine::reportUnsetField(*this, "GameManager_Plants.Instance", engine::LogLevel::Warning);
    }
}

engine::Step touch_Plants::Lose() {
    kit::labelling::showRequired(*this, LostPanel, "LostPanel", true);
    // Given before the wait, so that update() takes no more taps during the two seconds before the
    // reload.
    verdict(false);
    engine::log::info("You Lose");
    co_await engine::seconds(2.f);
    if (GameManager_Plants* gm = GameManager_Plants::Instance.get())
        gm->GameOver();
    else
        engine::reportUnsetField(*this, "GameManager_Plants.Instance", engine::LogLevel::Warning);
}

// Marks the result as sent, so a grow() or Lose() still running cannot post a win or a loss after
// the player has left.
void touch_Plants::LoadLevel() {
    leave_.onLeave();
    haveSentAnalytics = true;
}

void touch_Plants::declare(engine::TypeBuilder<touch_Plants>& b) {
    b.field("big", &touch_Plants::big)
        .field("effect", &touch_Plants::effect)
        .field("plant", &touch_Plants::plant)
        .field("win", &touch_Plants::win)
        .field("t", &touch_Plants::t)
        .field("temp", &touch_Plants::temp)
        .field("WinPanel", &touch_Plants::WinPanel)
        .field("LostPanel", &touch_Plants::LostPanel)
        .field("level", &touch_Plants::level)
        .field("haveSentAnalytics", &touch_Plants::haveSentAnalytics)
        .op("grow", &touch_Plants::grow)
        .op("Lose", &touch_Plants::Lose)
        .op("LoadLevel", &touch_Plants::LoadLevel);
}

}  // namespace Class7
