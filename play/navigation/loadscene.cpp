/*
 * Moves the player between scenes and levels for grades 6 to 9. loadlevels shows the loading
 * object, raises EventloadScene so that listeners can post a result, waits for that post and then
 * replaces the scene. Replay and next-level buttons take another path: they call a LoaderScript,
 * found by type in start or by tag at the time of the tap. The shared steps are in LoadSceneBase,
 * and each grade adds its own buttons and tags. The instance and the event are static, one of each
 * per grade.
 */
#include "play/navigation/loadscene.h"

#include <utility>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "play/switcher/test_loader.h"

namespace shell {

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::awake() {
    // Registered once per grade; the reset drops the instance and any handlers still subscribed.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] {
            instance = nullptr;
            EventloadScene.clear();
        });
        return true;
    }();
    (void)resetRegistered;
    // The latest one to awake takes over, even while an earlier one is alive.
    instance = static_cast<Self*>(this);
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::start() {
    ls = world().template findObjectOfType<LoaderScript>();
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::showLoading() {
    if (_loading) _loading->setActive(true);
}

template <class Self, class Grade>
bool LoadSceneBase<Self, Grade>::postSettled() {
    // Settled means there is no poster, it has sent nothing, or its send has finished. Only a send
    // still under way holds the scene back.
    const Poster* poster = Poster::_analytics.get();
    return !poster || !poster->hassent || poster->isCoroutineCompleted;
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::replaceScene(const std::string& name) {
    world().scenes().loadScene(name);
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::loadlevels(std::string levelstring) {
    showLoading();
    // With loaddisable set or nobody listening, there is no post to wait for and the scene is
    // replaced at once.
    if (!loaddisable && EventloadScene.hasHandlers()) {
        // Raised before the wait starts, so that the wait covers a post made by the handlers.
        EventloadScene.raise();
        startStep(leaveWhenPosted(std::move(levelstring)));
        return;
    }
    replaceScene(levelstring);
}

// Checks once per frame, with no time limit. The name is taken by value because the coroutine runs
// on after loadlevels has returned, when a reference to its argument would dangle.
template <class Self, class Grade>
engine::Step LoadSceneBase<Self, Grade>::leaveWhenPosted(std::string levelstring) {
    while (!postSettled()) co_await engine::nextFrame();
    replaceScene(levelstring);
    if constexpr (Grade::logsSceneLoaded) engine::log::info("scene loaded");
}

// Leaves without raising EventloadScene, so no loss is posted on this way out and nothing is
// waited for.
template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::loadPieChart(std::string name) {
    showLoading();
    replaceScene(name);
}

// Runs f on the LoaderScript found in start. Without one it logs a warning and does nothing, so
// callers need no check of their own. `what` names the call both in that warning and for guarded.
template <class Self, class Grade>
template <class F>
void LoadSceneBase<Self, Grade>::withSwitcher(const char* what, F&& f) {
    if (!ls) {
        engine::log::warning(std::string(what) + ": the scene has no LoaderScript");
        return;
    }
    LoaderScript& switcher = *ls;
    engine::guarded(switcher, what, [&] { f(switcher); });
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::backToMenu() {
    withSwitcher("startScenes", [](LoaderScript& s) { s.startScenes(s.Menuscene.get()); });
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::loadMainMenu() {
    if constexpr (Grade::menuFindsSwitcherAgain) {
        // Looks again because the switcher found in start may no longer be the scene's current
        // one.
        ls = world().template findObjectOfType<LoaderScript>();
        backToMenu();
        // backToMenu has already warned about a missing switcher, so this only has to avoid using
        // it.
        if (ls) engine::log::info("MainMenu " + LoaderScript::describeObject(ls->Menuscene));
    } else {
        backToMenu();
    }
}

template <class Self, class Grade>
LoaderScript* LoadSceneBase<Self, Grade>::taggedSwitcher(std::string_view tag) {
    engine::GameObject* holder = engine::world().findWithTag(tag);
    LoaderScript* switcher = holder ? holder->getComponent<LoaderScript>() : nullptr;
    // One warning covers both cases: no object with the tag, and a tagged object without a
    // LoaderScript.
    if (!switcher) engine::log::warning("no LoaderScript on an object tagged " + std::string(tag));
    return switcher;
}

template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::replayTagged(std::string_view tag) {
    if (LoaderScript* s = taggedSwitcher(tag))
        engine::guarded(*s, "mainGameScene", [&] { s->mainGameScene(); });
}

// Calls swapscene on the switcher tagged `from`, then starts the game scene of the one tagged
// `to`. The second is looked up only after the swap, so it is searched for in the scene as the
// swap leaves it. A missing `from` is logged and does not stop `to` from starting.
template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::playNextTagged(std::string_view from, std::string_view to) {
    if (LoaderScript* s = taggedSwitcher(from)) engine::guarded(*s, "swapscene", [&] { s->swapscene(); });
    replayTagged(to);
}

// Declares what all grades share; each grade's declare calls it first and then adds its own ops.
template <class Self, class Grade>
void LoadSceneBase<Self, Grade>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("_loading", &Self::_loading)
        .field("loaddisable", &Self::loaddisable)
        .op("loadlevels", &Self::loadlevels)
        .op("loadPieChart", &Self::loadPieChart)
        .op("loadMainMenu", &Self::loadMainMenu);
}

// Pairs each grade's class with its Grade6Navigation to Grade9Navigation settings, which switch
// the if constexpr branches above.
template class LoadSceneBase<Class6::loadscene, Grade6Navigation>;
template class LoadSceneBase<Class7::loadscene, Grade7Navigation>;
template class LoadSceneBase<Class8::loadscene, Grade8Navigation>;
template class LoadSceneBase<Class9::loadscene, Grade9Navigation>;

}  // namespace shell

// Grade 6

void Class6::loadscene::Retry() {
    // What Retry does depends on the grade: 6 and 9 start the main game scene, 7 calls
    // ReplayGameScene and 8 returns to the menu scene.
    withSwitcher("mainGameScene", [](LoaderScript& s) { s.mainGameScene(); });
}
void Class6::loadscene::replayec1() {
    replayTagged("lvl1");
}
void Class6::loadscene::replayec2() {
    replayTagged("lvl2");
}
void Class6::loadscene::replayec3() {
    replayTagged("lvl3");
}
void Class6::loadscene::playnextec1() {
    // Leaves "lvl1" for "lvl2"; the tags must match those of the objects in the scene.
    playNextTagged("lvl1", "lvl2");
}
void Class6::loadscene::playnextec2() {
    playNextTagged("lvl2", "lvl3");
}

void Class6::loadscene::PlayNextScene(int x) {
    showLoading();
    // This button goes through a TestLoader on the object named "gameManager", not through ls.
    engine::GameObject* manager = world().find("gameManager");
    TestLoader* loader = manager ? manager->getComponent<TestLoader>() : nullptr;
    if (!loader) {
        engine::log::warning("PlayNextScene: no TestLoader on \"gameManager\"");
        return;
    }
    // x counts from 0: a list of three levels takes 0 to 2, and 3 is logged and refused.
    if (x < 0 || static_cast<size_t>(x) >= loader->ArScene.size()) {
        engine::log::error("PlayNextScene: level " + std::to_string(x) + " is not in the AR list of " +
                           std::to_string(loader->ArScene.size()));
        return;
    }
    engine::GameObject* level = loader->ArScene[static_cast<size_t>(x)].get();
    engine::guarded(*loader, "startScenes", [&] { loader->startScenes(level); });
}

// Shows a notice for a second and a half, then hides it again. Without a clicktest object it ends
// at once.
engine::Step Class6::loadscene::buttonclicktest() {
    if (!clicktest) co_return;
    constexpr const char* kNotice = "Button Clicked...";
    clicktest->setActive(true);
    if (auto* text = clicktest->getComponentInChildren<engine::Text>(true)) text->text = kNotice;
    co_await engine::seconds(1.5f);
    engine::log::info(kNotice);
    // Checked again because the object may have been destroyed during the wait.
    if (clicktest) clicktest->setActive(false);
}

void Class6::loadscene::declare(engine::TypeBuilder<loadscene>& t) {
    declareFields(t);
    t.field("clicktest", &loadscene::clicktest)
        .op("Retry", &loadscene::Retry)
        .op("replayec1", &loadscene::replayec1)
        .op("replayec2", &loadscene::replayec2)
        .op("replayec3", &loadscene::replayec3)
        .op("playnextec1", &loadscene::playnextec1)
        .op("playnextec2", &loadscene::playnextec2)
        .op("PlayNextScene", &loadscene::PlayNextScene)
        .op("buttonclicktest", &loadscene::buttonclicktest);
}

// Grade 7

void Class7::loadscene::start() {
    // The base start finds ls; without this call Retry and RetryExtrascene would only log a
    // warning.
    LoadSceneBase::start();
    rmt = world().findObjectOfType<Replayinmotiontime>();
}

void Class7::loadscene::Retry() {
    withSwitcher("ReplayGameScene", [](LoaderScript& s) { s.ReplayGameScene(); });
}
void Class7::loadscene::RetryExtrascene() {
    withSwitcher("PlayExtrascene", [](LoaderScript& s) { s.PlayExtrascene(); });
}

namespace {
// The counterpart of withSwitcher for rmt: the replay to run comes in as a member pointer, so the
// three motion buttons share one check for a missing holder.
void onMotionSwitchers(const engine::Ref<Replayinmotiontime>& rmt, const char* what,
                       void (Replayinmotiontime::*replay)()) {
    if (!rmt) {
        engine::log::warning(std::string(what) + ": the scene has no Replayinmotiontime");
        return;
    }
    Replayinmotiontime& holder = *rmt;
    engine::guarded(holder, what, [&] { (holder.*replay)(); });
}
}  // namespace

void Class7::loadscene::redesitance() {
    onMotionSwitchers(rmt, "replayindistance", &Replayinmotiontime::replayindistance);
}
void Class7::loadscene::retime() {
    onMotionSwitchers(rmt, "replayintime", &Replayinmotiontime::replayintime);
}
void Class7::loadscene::respeed() {
    onMotionSwitchers(rmt, "replayinspeed", &Replayinmotiontime::replayinspeed);
}
void Class7::loadscene::replaylens1() {
    replayTagged("lvl1");
}
void Class7::loadscene::replaylens2() {
    replayTagged("lvl2");
}
void Class7::loadscene::replaylens3() {
    replayTagged("lvl3");
}
void Class7::loadscene::replaylens4() {
    replayTagged("lvl4");
}
void Class7::loadscene::replaylens5() {
    replayTagged("lvl5");
}
void Class7::loadscene::replaylens6() {
    replayTagged("lvl6");
}
// The next-level buttons form a chain from "lvl1" to "lvl6". The last level has a replay button
// but no next one.
void Class7::loadscene::playnextlens1() {
    playNextTagged("lvl1", "lvl2");
}
void Class7::loadscene::playnextlens2() {
    playNextTagged("lvl2", "lvl3");
}
void Class7::loadscene::playnextlens3() {
    playNextTagged("lvl3", "lvl4");
}
void Class7::loadscene::playnextlens4() {
    playNextTagged("lvl4", "lvl5");
}
void Class7::loadscene::playnextlens5() {
    playNextTagged("lvl5", "lvl6");
}

void Class7::loadscene::declare(engine::TypeBuilder<loadscene>& t) {
    declareFields(t);
    t.op("Retry", &loadscene::Retry)
        .op("RetryExtrascene", &loadscene::RetryExtrascene)
        .op("redesitance", &loadscene::redesitance)
        .op("retime", &loadscene::retime)
        .op("respeed", &loadscene::respeed)
        .op("replaylens1", &loadscene::replaylens1)
        .op("replaylens2", &loadscene::replaylens2)
        .op("replaylens3", &loadscene::replaylens3)
        .op("replaylens4", &loadscene::replaylens4)
        .op("replaylens5", &loadscene::replaylens5)
        .op("replaylens6", &loadscene::replaylens6)
        .op("playnextlens1", &loadscene::playnextlens1)
        .op("playnextlens2", &loadscene::playnextlens2)
        .op("playnextlens3", &loadscene::playnextlens3)
        .op("playnextlens4", &loadscene::playnextlens4)
        .op("playnextlens5", &loadscene::playnextlens5);
}

// Grade 8

void Class8::loadscene::Retry() {
    // Needs the switcher's Menuscene, unlike the mirror buttons below, which find their switchers
    // by tag.
    backToMenu();
}
void Class8::loadscene::playnextmirror1() {
    playNextTagged("mirror1", "mirror2");
}
void Class8::loadscene::playnextmirror2() {
    playNextTagged("mirror2", "mirror3");
}
void Class8::loadscene::playnextmirror3() {
    playNextTagged("mirror3", "mirror4");
}

void Class8::loadscene::declare(engine::TypeBuilder<loadscene>& t) {
    declareFields(t);
    t.op("Retry", &loadscene::Retry)
        .op("playnextmirror1", &loadscene::playnextmirror1)
        .op("playnextmirror2", &loadscene::playnextmirror2)
        .op("playnextmirror3", &loadscene::playnextmirror3);
}

// Grade 9

void Class9::loadscene::Retry() {
    withSwitcher("mainGameScene", [](LoaderScript& s) { s.mainGameScene(); });
}
void Class9::loadscene::RetryExtrascene() {
    withSwitcher("PlayExtrascene", [](LoaderScript& s) { s.PlayExtrascene(); });
}

void Class9::loadscene::declare(engine::TypeBuilder<loadscene>& t) {
    // Adds loadlevels, loadPieChart and loadMainMenu, so only this grade's two retries are left to
    // list.
    declareFields(t);
    t.op("Retry", &loadscene::Retry).op("RetryExtrascene", &loadscene::RetryExtrascene);
}
