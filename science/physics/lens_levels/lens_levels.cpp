/*
 * Runs the lens levels, where light passes from a source through lenses to the paper. Each lit ray
 * casts one straight beam per frame; a lens it strikes is given ishit and the hit point, and sends
 * its own beam from there in its own update. When the beam lands on the paper with the pointer up,
 * fianl shows the flames and records the win, then canvasui shows the message and offers the next
 * level. clocklens watches the paper's win and stops the dragging at time up, while loadlevel and
 * lenslearn serve the menu and the learn panel.
 */
#include "science/physics/lens_levels/lens_levels.h"

#include <array>
#include <optional>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/drag/drag_handles.h"
#include "play/loading/loader.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

namespace {

// The object's tag decides, not the _lenstype of its ray, so a lens needs both set to match.
bool isLens(const engine::GameObject& o) {
    return o.compareTag("concave") || o.compareTag("convex");
}

}  // namespace

// The angle turns the beam about the object's right axis in update; at 0 a simple source shines
// straight along its forward.
void ray::awake() {
    switch (_lenstype) {
        case lenstype::concave:
            angles = -135.f;
            break;
        case lenstype::convex:
            angles = -45.f;
            break;
        case lenstype::simple:
            angles = 0.f;
            break;
    }
}

void ray::start() {
    _linerend = gameObject().getComponent<engine::LineRenderer>();
    if (!_linerend) engine::log::error(describe() + ": no line renderer on its object (_linerend)");
}

// Only drops the reference; what this ray lit is not put out here.
void ray::onDestroy() {
    lensespoint.reset();
}

// Puts out the object reached last. The reference is cleared first, so this ray holds nothing
// whichever way the method returns.
void ray::release() {
    engine::GameObject* left = lensespoint.get();
    lensespoint.reset();
    if (!left) return;
    // Two beams can meet on one object. It stays lit as long as another ray that is itself lit
    // still holds it; a dark ray's leftover reference does not count.
    for (ray* other : world().findObjectsOfType<ray>())
        if (other != this && other->ishit && other->lensespoint.get() == left) return;
    if (isLens(*left)) {
        if (ray* lens = left->getComponent<ray>()) {
            // A dark ray returns early from update and no longer draws, so its line is collapsed
            // here or the old beam would stay visible.
            if (lens->_linerend) lens->_linerend->setPositions({engine::Vector3(), engine::Vector3()});
            lens->ishit = false;
            // Delays the next link by a frame: a lens put out in frame 100 fails the test 100 >
            // 100 in update and lets go of its own target in frame 101.
            lens->darkSince_ = world().time().frameCount;
        }
        engine::log::info("hello");
    } else if (fianl* paper = left->getComponent<fianl>()) {
        paper->hideflame();
    }
}

// Staying on the same object changes nothing. On a new one the old target must be released before
// the assignment, because release finds it through lensespoint.
void ray::reach(engine::GameObject& object) {
    if (lensespoint.get() == &object) return;
    release();
    lensespoint = &object;
}

void ray::update() {
    if (!ishit) {
        // A lens gone dark lets go of what it lit one frame later, link after link.
        if (lensespoint && world().time().frameCount > darkSince_) release();
        return;
    }
    engine::Transform& t = transform();
    // A zero pos stands for no hit point, so the beam starts at the object raised by yoffset.
    // Otherwise it starts 0.02 along the lens's up from where the light struck: a hit at (0, 1, 2)
    // with up (0, 1, 0) gives (0, 1.02, 2).
    startpos =
        pos == engine::Vector3() ? t.position() + engine::Vector3(0.f, yoffset, 0.f) : pos + t.up() * 0.02f;
    const engine::Vector3 d = engine::Quaternion::angleAxis(angles, t.right()) * t.forward();
    engine::Vector3 end = startpos + d * rayLength;
    // Pushes transforms moved since the last physics step into the colliders, so the cast meets a
    // dragged lens where it now stands.
    if (engine::Physics* physics = engine::Physics::find(world())) physics->syncTransforms();
    std::optional<engine::RaycastHit> hit;
    for (const engine::RaycastHit& h : engine::raycastAll(engine::Ray(startpos, d), rayLength, _layer)) {
        // The beam can start on or inside this object's own collider, so that hit is passed over.
        // The first other hit is taken, which makes the order of raycastAll's results matter.
        if (h.gameObject == &gameObject()) continue;
        hit = h;
        break;
    }
    if (!hit) {
        if (lensespoint) release();
    } else if (isLens(*hit->gameObject)) {
        if (ray* lens = hit->gameObject->getComponent<ray>()) {
            // Set again each frame the beam lands, so the struck lens's start point follows as
            // either object moves.
            lens->ishit = true;
            lens->pos = hit->point;
        }
        reach(*hit->gameObject);
        end = hit->point;
    } else if (hit->gameObject->compareTag("final")) {
        reach(*hit->gameObject);
        end = hit->point;
        // The verdict waits for the student to let go: a lens swept through the light on its way
        // somewhere else burns nothing.
        if (!world().input().getMouseButton(0)) {
            if (fianl* paper = hit->gameObject->getComponent<fianl>()) paper->showflame();
            // showflame is called in each such frame, but the winning message is raised once for
            // this ray.
            if (!isfinal) {
                isfinal = true;
                if (canvasui::instance) canvasui::instance->savelevel();
            }
        }
    }
    if (_linerend) _linerend->setPositions({startpos, end});
}

void ray::declare(engine::TypeBuilder<ray>& t) {
    t.field("_lenstype", &ray::_lenstype)
        .field("ishit", &ray::ishit)
        .field("yoffset", &ray::yoffset)
        .field("lensespoint", &ray::lensespoint)
        .field("pos", &ray::pos)
        .field("_layer", &ray::_layer)
        .field("isfinal", &ray::isfinal);
}

void fianl::start() {
    _final.offer(this);
    level_.leave.onEnable();
}

void fianl::onDestroy() {
    level_.leave.onDisable();
}

// Sets win, which clocklens reads through won, and haveGameCmplt, which keeps loadLevel from
// reporting a leave after a win.
void fianl::showflame() {
    // The flames show whenever the light reaches the paper, also after they were put out; the
    // win is posted once.
    for (const auto& f : allsource)
        if (f) f->setActive(true);
    if (win) return;
    engine::log::info("flame");
    level_.round.win();
    win = true;
    haveGameCmplt = true;
}

// Hides the flames only; win stays set, so moving a lens away afterwards does not undo the result.
void fianl::hideflame() {
    for (const auto& f : allsource)
        if (f) f->setActive(false);
}

void fianl::loadLevel() {
    if (!haveGameCmplt) level_.leave.onLeave();
}

void fianl::declare(engine::TypeBuilder<fianl>& t) {
    t.field("allsource", &fianl::allsource)
        .field("win", &fianl::win)
        .field("haveGameCmplt", &fianl::haveGameCmplt)
        .op("showflame", &fianl::showflame)
        .op("hideflame", &fianl::hideflame)
        .op("loadLevel", &fianl::loadLevel);
}

// The base clock starts first, then the paper is looked up for won. Without a paper the error is
// logged and won stays false.
void clocklens::start() {
    LevelClock::start();
    fn = world().findObjectOfType<fianl>();
    if (!fn) engine::log::error(describe() + ": the scene has no paper (fianl)");
}

void clocklens::onTimeUp() {
    for (Class8::Draggers* drag : world().findObjectsOfType<Class8::Draggers>()) drag->setEnabled(false);
}

void clocklens::declare(engine::TypeBuilder<clocklens>& t) {
    declareFields(t);
}

void canvasui::awake() {
    instance.offer(this);
}

void canvasui::start() {
    currentLevel = world().scenes().activeSceneIndex();
}

void canvasui::savelevel() {
    engine::log::info("Win " + (winningtext ? winningtext->name : std::string("(none)")));
    if (winningtext) {
        engine::log::info("canvasui-script for next button hide");
        winningtext->setActive(true);
    }
    if (ui_show) ui_show->setActive(true);
}

// The next level lies two build indices on: from 3 it loads 5, which needs at least six scenes in
// the build. A negative currentLevel is tested separately, since -1 would give index 1 and pass
// the upper bound.
void canvasui::nextlevel() {
    const int index = currentLevel + 2;
    if (currentLevel < 0 || index >= world().scenes().sceneCountInBuildSettings()) {
        engine::log::error(describe() + ": no scene at build index " + std::to_string(index) +
                           " for the next level (currentLevel " + std::to_string(currentLevel) + ")");
        return;
    }
    startStep(physics_levels::loadAfterPost<Analytics>(world(), index));
}

void canvasui::nextlevelplay() {}

void canvasui::declare(engine::TypeBuilder<canvasui>& t) {
    t.field("winningtext", &canvasui::winningtext)
        .field("ui_show", &canvasui::ui_show)
        .field("currentLevel", &canvasui::currentLevel)
        .op("savelevel", &canvasui::savelevel)
        .op("nextlevel", &canvasui::nextlevel)
        .op("nextlevelplay", &canvasui::nextlevelplay);
}

// Shows the static _change on the toggle without notifying, so the choice survives scene loads and
// changebool is not triggered. The static reset is registered once, however many menus awake.
void loadlevel::awake() {
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { _change = true; });
        return true;
    }();
    (void)resetRegistered;
    if (_tog) _tog->setIsOnWithoutNotify(_change);
}

void loadlevel::changebool() {
    if (_tog) _change = _tog->isOn();
}

// The scene name is checked before the loading screen goes up, so an unset field does not leave
// that screen covering the menu.
void loadlevel::changescene() {
    const std::string& scene = _change ? sceneAR : sceneNonAR;
    if (scene.empty()) {
        engine::reportUnsetField(*this, _change ? "sceneAR" : "sceneNonAR");
        return;
    }
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync(scene);
}

void loadlevel::MainMenu() {
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync("PhysicsMainMenu");
}

void loadlevel::Home_Menu() {
    if (!loadscene::instance) {
        engine::log::error(describe() + ": Home_Menu needs the scene's loadscene (instance is empty)");
        return;
    }
    loadscene::instance->loadlevels("Menu_Lens_7");
}

void loadlevel::declare(engine::TypeBuilder<loadlevel>& t) {
    t.field("_tog", &loadlevel::_tog)
        .field("sceneAR", &loadlevel::sceneAR)
        .field("sceneNonAR", &loadlevel::sceneNonAR)
        .op("changebool", &loadlevel::changebool)
        .op("changescene", &loadlevel::changescene)
        .op("MainMenu", &loadlevel::MainMenu)
        .op("Home_Menu", &loadlevel::Home_Menu);
}

void LevelControl_Lens::declare(engine::TypeBuilder<LevelControl_Lens>& t) {
    t.field("totallevels", &LevelControl_Lens::totallevels).field("_button", &LevelControl_Lens::_button);
}

// Opens the parts both lenses share, then swaps text and model so that one lens shows at a time.
// Every reference is optional.
void lenslearn::convexbutton() {
    if (textholder) textholder->setActive(true);
    if (principleaxis) principleaxis->setActive(true);
    if (itext) itext->setText(convexstr);
    if (convexlens) convexlens->setActive(true);
    if (concavelens) concavelens->setActive(false);
}

void lenslearn::concavebutton() {
    if (textholder) textholder->setActive(true);
    if (principleaxis) principleaxis->setActive(true);
    if (itext) itext->setText(concavestr);
    if (convexlens) convexlens->setActive(false);
    if (concavelens) concavelens->setActive(true);
}

void lenslearn::declare(engine::TypeBuilder<lenslearn>& t) {
    t.field("convexlens", &lenslearn::convexlens)
        .field("concavelens", &lenslearn::concavelens)
        .field("principleaxis", &lenslearn::principleaxis)
        .field("textholder", &lenslearn::textholder)
        .field("itext", &lenslearn::itext)
        .field("concavestr", &lenslearn::concavestr)
        .field("convexstr", &lenslearn::convexstr)
        .op("convexbutton", &lenslearn::convexbutton)
        .op("concavebutton", &lenslearn::concavebutton);
}

}  // namespace Class7

std::span<const engine::EnumName<Class7::lenstype>> engine::EnumNames<Class7::lenstype>::names() {
    using L = Class7::lenstype;
    // Static storage keeps the array alive after the return, as the span only points to it. A new
    // lenstype value needs its entry here too.
    static constexpr std::array kNames{EnumName<L>{"concave", L::concave}, EnumName<L>{"convex", L::convex},
                                       EnumName<L>{"simple", L::simple}};
    return kNames;
}
