/*
 * Plays a repeating experiment: a level draws a liquid colour and a hidden stage, a dropper is
 * moved to the flask and the test strip, the strip fades to the colour of that stage, and an
 * answer is compared with it. Presses start coroutines that move the dropper and switch isuse1 and
 * isuse2 off meanwhile, so two moves don't overlap. An answer shows win or loose for two seconds
 * and then draws the next level. The tutorial follows along through hint requests made at the end
 * of moves. A separate learn screen shows fixed colours and texts.
 */
#include "science/chemistry/acid_indicator/acid_indicator.h"

#include <algorithm>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Class7 {

namespace {

// This and the two helpers below pass over an unset reference silently, for scene objects that may
// be left out; fields the experiment can't do without are reported by their callers instead.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->text = value;
}

void paintRenderer(const engine::Ref<engine::Renderer>& r, const engine::Color& c) {
    if (r) r->material().color = c;
}

}  // namespace

// ---- startlevel ----

void startlevel::start() {
    levelstarted();
}

// The liquid's colour and the stage are drawn independently, so the look of the flask gives no
// hint of the answer.
void startlevel::levelstarted() {
    if (_color.empty()) {
        engine::reportUnsetField(*this, "_color");
    } else {
        // The upper bound is exclusive: three colours give index 0, 1 or 2, which the lookup below
        // relies on.
        const int i = engine::random().range(0, static_cast<int>(_color.size()));
        if (_mat)
            paintRenderer(_mat, _color[static_cast<size_t>(i)]);
        else
            engine::reportUnsetField(*this, "_mat");
    }
    ph = static_cast<_phstage>(engine::random().range(0, 3));
    // Must come after ph is drawn: Stripcolor reads it through _level, and called earlier it would
    // prepare the strip for the previous stage.
    if (_dropes)
        _dropes->Stripcolor();
    else
        engine::reportUnsetField(*this, "_dropes");
}

void startlevel::declare(engine::TypeBuilder<startlevel>& t) {
    t.field("_mat", &startlevel::_mat)
        .field("ph", &startlevel::ph)
        .field("_color", &startlevel::_color)
        .field("_dropes", &startlevel::_dropes)
        .op("levelstarted", &startlevel::levelstarted);
}

// ---- dropes ----

void dropes::paint(const engine::Color& c) {
    if (auto* r = gameObject().getComponent<engine::Renderer>()) r->material().color = c;
}

// Puts the strip back to color1 at once and only stores the colour it will turn to; update starts
// the fade when movingobject sets showcolor after pouring.
void dropes::Stripcolor() {
    paint(color1);
    _color = color1;
    if (_level) {
        switch (_level->ph) {
            case startlevel::_phstage::acid:
                _color = color2;
                break;
            case startlevel::_phstage::base1:
                _color = color3;
                break;
            // Salt keeps color1 as the target, so the fade runs but shows no change. An unset
            // _level ends the same way.
            case startlevel::_phstage::salt:
                break;
        }
    }
    showcolor = false;
}

void dropes::update() {
    if (!showcolor) return;
    // Never reset: from the second level on, the new colour shows at once.
    t += engine::time().deltaTime() * 0.5f;
    // At half a unit per second the first fade lasts two seconds: after one second t is 0.5 and
    // the colour is midway. The min holds the colour at the target when t runs past 1.
    paint(engine::Color::lerp(color1, _color, std::min(t, 1.f)));
}

void dropes::declare(engine::TypeBuilder<dropes>& t) {
    t.field("t", &dropes::t)
        .field("color1", &dropes::color1)
        .field("color2", &dropes::color2)
        .field("color3", &dropes::color3)
        .field("_color", &dropes::_color)
        .field("showcolor", &dropes::showcolor)
        .field("_level", &dropes::_level)
        .op("Stripcolor", &dropes::Stripcolor);
}

// ---- flask ----

void flask::onMouseDown() {
    // While the paper is out the flask doesn't react, since the same dropper is in use there.
    if ((_litmus && _litmus->isout) || !isuse1) return;
    // Checked before isin is flipped, so a press that can't move anything leaves the state as it
    // was.
    if (!_moving) {
        engine::reportUnsetField(*this, "_moving");
        return;
    }
    isin = !isin;
    _moving->setEnabled(true);
    // Presses alternate: the first lowers the dropper, the second lifts it and sets hascollected,
    // without which the litmus paper ignores presses.
    if (isin) {
        _moving->Startdipping();
    } else {
        _moving->stopdipping();
        hascollected = true;
    }
    if (acidtutorial* tut = acidtutorial::_tut.get()) tut->removeall();
}

// Called by movingobject once the lifting animation has played; its counterpart empty is called
// when a dip begins.
void flask::fill() {
    for (auto& o : Content1) show(o, true);
}

void flask::empty() {
    for (auto& o : Content1) show(o, false);
}

void flask::declare(engine::TypeBuilder<flask>& t) {
    t.field("Content1", &flask::Content1)
        .field("isin", &flask::isin)
        .field("_moving", &flask::_moving)
        .field("isuse1", &flask::isuse1)
        .field("_litmus", &flask::_litmus)
        .field("hascollected", &flask::hascollected)
        .op("fill", &flask::fill)
        .op("empty", &flask::empty);
}

// ---- litmuspaper ----

void litmuspaper::onMouseDown() {
    if (!_flask) {
        engine::reportUnsetField(*this, "_flask");
        return;
    }
    // A press while the dropper moves would start a second move fighting the first for it.
    if (_flask->isin || !_flask->hascollected || !_flask->isuse1) return;
    if (!_moving) {
        engine::reportUnsetField(*this, "_moving");
        return;
    }
    _flask->isin = false;
    // The old value decides the direction, as isout is flipped before the move starts. The first
    // press brings the dropper over to pour; the second sends it back and clears hascollected, so
    // the flask must be dipped into again before the next pour.
    const bool wasOut = isout;
    isout = !isout;
    if (wasOut) {
        _moving->stopdrop();
        _flask->hascollected = false;
    } else {
        _moving->startdrop();
    }
    if (acidtutorial* tut = acidtutorial::_tut.get()) tut->removeall();
}

void litmuspaper::declare(engine::TypeBuilder<litmuspaper>& t) {
    t.field("_moving", &litmuspaper::_moving)
        .field("isuse3", &litmuspaper::isuse3)
        .field("isout", &litmuspaper::isout)
        .field("_flask", &litmuspaper::_flask);
}

// ---- movingobject ----

void movingobject::record() {
    // Every move calls this before it starts its coroutine, because blend interpolates from this
    // pose. Without it the dropper would jump to the start of an earlier move.
    initpos = transform().position();
    initrot = transform().rotation();
}

void movingobject::blend() {
    if (!obj_holder) return;
    // The blend goes from the recorded pose, not the current one, so progress depends on t alone.
    // The clamp makes the end exact: t going from 0.99 to 1.01 gives k = 1 and lands on the
    // target.
    const float k = std::clamp(t, 0.f, 1.f);
    const engine::Transform& target = obj_holder->transform();
    transform().setPosition(engine::Vector3::lerp(initpos, target.position(), k));
    transform().setRotation(engine::Quaternion::lerp(initrot, target.rotation(), k));
}

bool movingobject::reachedTarget() {
    // A missing target counts as reached; otherwise the loops that wait on this would never end,
    // since blend does nothing without one.
    if (!obj_holder) return true;
    const engine::Transform& target = obj_holder->transform();
    return transform().position() == target.position() || transform().rotation() == target.rotation();
}

// The two switches are separate because flask presses and box drags come back at different moments
// in some moves.
void movingobject::allow(bool flaskPresses, bool drags) {
    if (_flask) _flask->isuse1 = flaskPresses;
    if (_select) _select->isuse2 = drags;
}

engine::Step movingobject::untilPlayedThrough() {
    // Lets the state just requested take over first; read at once, the time could still be that of
    // the previous state, already past 1, and the wait would end too early.
    co_await engine::endOfFrame();
    // Without an animator there is nothing to wait for, so the move goes on after this one frame.
    if (!_anim) co_return;
    while (_anim->normalizedTime() < 1.f) co_await engine::nextFrame();
}

void movingobject::Startdipping() {
    if (_flask) _flask->empty();
    record();
    startStep(startdip());
}

void movingobject::stopdipping() {
    record();
    startStep(removedip());
}

void movingobject::startdrop() {
    record();
    startStep(dipsol());
}

void movingobject::stopdrop() {
    record();
    startStep(dipsolback());
}

namespace {
void playState(const engine::Ref<engine::Animator>& anim, const char* state) {
    if (anim) anim->play(state);
}
// Hint numbers follow the course of the experiment: 1 once the dropper is down, 2 once it is
// lifted and back, 3 after pouring. Number 0 is asked by starttut.
void askHint(int i) {
    if (acidtutorial* tut = acidtutorial::_tut.get()) tut->continuetut(i);
}
}  // namespace

// Moves first and animates afterwards, so the dropper is above its point before it goes in. The
// time counts at full speed here, so the way takes one second.
engine::Step movingobject::startdip() {
    if (_flask) _flask->isuse1 = false;
    if (_select) _select->isuse2 = false;
    t = 0.f;
    obj_holder = firstpoint;
    while (!reachedTarget()) {
        t += engine::time().deltaTime();
        blend();
        co_await engine::nextFrame();
    }
    playState(_anim, "dropper_in");
    // Only the flask is released, because the next press must lift the dropper. Drags stay off
    // until removedip has finished.
    if (_flask) _flask->isuse1 = true;
    askHint(1);
}

// The reverse order of startdip: the dropper is drawn out by its animation before it travels, and
// Content1 appears between the two. The way to secondpoint counts at half speed and takes two
// seconds.
engine::Step movingobject::removedip() {
    allow(false, false);
    t = 0.f;
    obj_holder = secondpoint;
    playState(_anim, "dropper_out");
    co_await untilPlayedThrough();
    if (_flask) _flask->fill();
    while (!reachedTarget()) {
        t += engine::time().deltaTime() * 0.5f;
        blend();
        co_await engine::nextFrame();
    }
    allow(true, true);
    askHint(2);
}

engine::Step movingobject::dipsol() {
    allow(false, false);
    t = 0.f;
    obj_holder = thirdobject;
    // Runs on time instead of asking reachedTarget, so it lasts two seconds even if thirdobject is
    // unset or the pose already matches. The last pass has t above 1, which blend clamps to the
    // exact target.
    while (t <= 1.f) {
        t += engine::time().deltaTime() * 0.5f;
        blend();
        co_await engine::nextFrame();
    }
    playState(_anim, "dropper_pour");
    // A fixed wait for the pouring; only then may the strip start to change colour.
    co_await engine::seconds(3.f);
    if (_dropes) _dropes->showcolor = true;
    // litmuspaper tests isuse1 too, so this is what allows the press that sends the dropper back.
    // Drags remain off until dipsolback ends.
    if (_flask) _flask->isuse1 = true;
    askHint(3);
}

engine::Step movingobject::dipsolback() {
    allow(false, false);
    t = 0.f;
    obj_holder = secondpoint;
    playState(_anim, "dropper_poutout");
    co_await untilPlayedThrough();
    if (_flask) _flask->fill();
    while (t <= 1.f) {
        t += engine::time().deltaTime() * 0.5f;
        blend();
        co_await engine::nextFrame();
    }
    allow(true, true);
    // Opens only after the dropper has arrived and both kinds of input are back on.
    show(UIpanel, true);
}

void movingobject::declare(engine::TypeBuilder<movingobject>& t) {
    t.field("obj_holder", &movingobject::obj_holder)
        .field("secondpoint", &movingobject::secondpoint)
        .field("firstpoint", &movingobject::firstpoint)
        .field("thirdobject", &movingobject::thirdobject)
        .field("t", &movingobject::t)
        .field("initpos", &movingobject::initpos)
        .field("initrot", &movingobject::initrot)
        .field("_anim", &movingobject::_anim)
        .field("_go", &movingobject::_go)
        .field("_animstart", &movingobject::_animstart)
        .field("_flask", &movingobject::_flask)
        .field("_select", &movingobject::_select)
        .field("_dropes", &movingobject::_dropes)
        .field("UIpanel", &movingobject::UIpanel)
        .op("Startdipping", &movingobject::Startdipping)
        .op("stopdipping", &movingobject::stopdipping)
        .op("startdrop", &movingobject::startdrop)
        .op("stopdrop", &movingobject::stopdrop);
}

// ---- selectbox_abs ----

void selectbox_abs::start() {
    initpos = transform().position();
    col = gameObject().getComponent<engine::Collider>();
}

void selectbox_abs::onMouseDown() {
    if (isuse2 && !hassnaped) {
        if (engine::Camera* cam = engine::Camera::main()) {
            // Keeps the depth of the box on screen, so pointer positions can be turned into world
            // points at that depth. The offset is the gap between box and pointer at the press;
            // without it the box would jump to the pointer.
            screenPoint = cam->worldToScreenPoint(transform().position());
            const engine::Vector2 p = engine::input().mousePosition();
            offset = transform().position() - cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
        }
        snap = true;
    }
    // Stored even when dragging is not allowed, because onMouseDrag compares with it on every
    // call.
    poschange = transform().position();
}

void selectbox_abs::onMouseDrag() {
    if (isuse2 && !hassnaped) {
        if (engine::Camera* cam = engine::Camera::main()) {
            const engine::Vector2 p = engine::input().mousePosition();
            const engine::Vector3 w = cam->screenToWorldPoint({p.x, p.y, screenPoint.z});
            // Moves in x and z only and keeps the height. With w = (2, 5, 3), offset (0.5, 0, -1)
            // and a height of 1, the box goes to (2.5, 1, 2).
            transform().setPosition({w.x + offset.x, transform().position().y, w.z + offset.z});
        }
    }
    if (engine::Vector3::distance(transform().position(), poschange) < 0.01f) engine::log::info("demo");
}

void selectbox_abs::declare(engine::TypeBuilder<selectbox_abs>& t) {
    t.field("screenPoint", &selectbox_abs::screenPoint)
        .field("offset", &selectbox_abs::offset)
        .field("fill", &selectbox_abs::fill)
        .field("tip", &selectbox_abs::tip)
        .field("snap", &selectbox_abs::snap)
        .field("isuse2", &selectbox_abs::isuse2)
        .field("pos", &selectbox_abs::pos)
        .field("hassnaped", &selectbox_abs::hassnaped)
        .field("pointcontain", &selectbox_abs::pointcontain)
        .field("poschange", &selectbox_abs::poschange)
        .field("col", &selectbox_abs::col)
        .field("initpos", &selectbox_abs::initpos)
        .field("sortval", &selectbox_abs::sortval);
}

// ---- winner ----

void winner::awake() {
    // Paired with onDestroy and not with enabling, so switching the object off in between doesn't
    // detach leave_.
    leave_.onEnable();
}

void winner::onDestroy() {
    leave_.onDisable();
}

// A round that was already reported is left alone, and then haveSentAnalytics isn't touched
// either.
void winner::post(bool won) {
    if (round_.reported()) return;
    if (won)
        round_.win();
    else
        round_.lose();
    haveSentAnalytics = true;
}

// x has to be the integer value of a _phstage, as it is compared directly with the stage drawn for
// this level.
void winner::checkanswere(int x) {
    if (_acid && _acid->_startingtut)
        _acid->starttut();
    else
        show(_but, false);
    if (!_levels) {
        engine::reportUnsetField(*this, "_levels");
        return;
    }
    if (x == static_cast<int>(_levels->ph)) {
        show(win, true);
        // The tenth right answer takes the score from 9 to 10 and shows "Score :10"; the next one
        // opens GameoverPanel and the score stays at 10.
        if (score > 9) {
            show(GameoverPanel, true);
        } else {
            score += 1;
            setText(sctxt, "Score :" + std::to_string(score));
        }
        // Only the first answer is reported: after a wrong one, later right answers still raise
        // the score but send nothing.
        if (!haveSentAnalytics) post(true);
        if (click.hasHandlers()) click.raise();
    } else {
        if (!haveSentAnalytics) post(false);
        show(loose, true);
    }
    show(_uipanel, false);
    startStep(_panel());
}

// Hides both signs without asking which one was shown, then draws the next level. The two seconds
// are the time the player has to read the result.
engine::Step winner::_panel() {
    co_await engine::seconds(2.f);
    show(win, false);
    show(loose, false);
    if (_levels) _levels->levelstarted();
}

// Loads nothing itself: it only reports the leave, and the flag set afterwards keeps a second call
// silent.
void winner::LoadLevel() {
    // The navigator's leave event: a scene left unanswered is a loss.
    if (!haveSentAnalytics) {
        leave_.onLeave();
        haveSentAnalytics = true;
    }
}

void winner::declare(engine::TypeBuilder<winner>& t) {
    t.field("_levels", &winner::_levels)
        .field("_uipanel", &winner::_uipanel)
        .field("win", &winner::win)
        .field("loose", &winner::loose)
        .field("_but", &winner::_but)
        .field("_acid", &winner::_acid)
        .field("haveSentAnalytics", &winner::haveSentAnalytics)
        .field("score", &winner::score)
        .field("sctxt", &winner::sctxt)
        .field("GameoverPanel", &winner::GameoverPanel)
        .op("checkanswere", &winner::checkanswere)
        .op("_panel", &winner::_panel)
        .op("LoadLevel", &winner::LoadLevel);
}

// ---- acidtutorial ----

void acidtutorial::awake() {
    // The other classes reach the tutorial through this shared reference and test it for null, so
    // a scene without a tutorial works as well.
    _tut.offer(this);
}

void acidtutorial::hideArrows() {
    for (auto& a : disabledarrow) show(a, false);
}

// Passes its argument straight to setEnabled, so false locks the colliders and true opens them.
void acidtutorial::lockColliders(bool enabled) {
    for (auto& c : _collider)
        if (c) c->setEnabled(enabled);
}

// Works as a toggle for one button: the first call starts the tutorial, the second ends it, opens
// all colliders and hides the button's parent.
void acidtutorial::starttut() {
    tutstart = true;
    _startingtut = !_startingtut;
    if (_startingtut) {
        // tutstart has to be true by now, as continuetut shows nothing without it.
        continuetut(0);
        setText(_buttontext, "skip tutorial");
        return;
    }
    lockColliders(true);
    hideArrows();
    show(textholder, false);
    tutstart = false;
    if (_buttontext)
        if (engine::GameObject* button = _buttontext->gameObject().parent()) button->setActive(false);
}

void acidtutorial::continuetut(int currentindex) {
    // Hints are numbered by the requests of the scene: one asked out of turn is never shown.
    if (tutstart && currentindex == count) {
        if (currentindex >= 0 && static_cast<size_t>(currentindex) < _components.size()) {
            const components& hint = _components[static_cast<size_t>(currentindex)];
            show(textholder, true);
            hideArrows();
            // The order matters: everything is hidden and locked first, then this hint's own
            // collider and arrow are switched on. Reversed, the hint would be wiped and no press
            // would be possible.
            lockColliders(false);
            if (hint.enablecollider) hint.enablecollider->setEnabled(true);
            setText(_text, hint._str);
            show(hint.enablearrow, true);
        } else {
            engine::log::warning(describe() + ": no hint " + std::to_string(currentindex) +
                                 " in _components; nothing shown");
        }
    }
    // Counts each request, shown or not. After hints 0, 1 and 2 the count is 3, so a second dip
    // asking for 1 is ignored.
    count += 1;
}

// Called when a press is accepted: the hint goes and all colliders lock until the next hint opens
// its own, so the learner can't press ahead during the move. Outside the tutorial it does nothing.
void acidtutorial::removeall() {
    if (!tutstart) return;
    show(textholder, false);
    hideArrows();
    lockColliders(false);
}

void acidtutorial::declare(engine::TypeBuilder<acidtutorial>& t) {
    t.field("disabledarrow", &acidtutorial::disabledarrow)
        .field("_collider", &acidtutorial::_collider)
        .field("tutstart", &acidtutorial::tutstart)
        .field("_text", &acidtutorial::_text)
        .field("textholder", &acidtutorial::textholder)
        .field("count", &acidtutorial::count)
        .field("_startingtut", &acidtutorial::_startingtut)
        .field("_components", &acidtutorial::_components)
        .field("_buttontext", &acidtutorial::_buttontext)
        .field("touchcount", &acidtutorial::touchcount)
        .op("starttut", &acidtutorial::starttut)
        .op("continuetut", &acidtutorial::continuetut)
        .op("removeall", &acidtutorial::removeall);
}

// ---- learnAcidsBasesSalts ----

void learnAcidsBasesSalts::check(int a) {
    // Each list is checked on its own, so a list that is too short costs only its own renderer the
    // new colour and logs a warning, while the others are still painted.
    auto colour = [&](const engine::Ref<engine::Renderer>& r, const std::vector<engine::Color>& list,
                      const char* name) {
        if (a >= 0 && static_cast<size_t>(a) < list.size())
            paintRenderer(r, list[static_cast<size_t>(a)]);
        else
            engine::log::warning(describe() + ": " + name + " has no colour " + std::to_string(a));
    };
    colour(litmus, litmusColor, "litmusColor");
    colour(termaric, termaricColor, "termaricColor");
    colour(chinarose, chinaRoseColor, "chinaRoseColor");
    // The text doesn't depend on the colour lists. With two colours in each list and a = 2, three
    // warnings are logged, the old colours stay and the default text appears.
    switch (a) {
        case 0:
            setText(
                text,
                "Blue litmus paper turns into red when dipped in acidic solution.\n\nTurmeric does not "
                "change its colour with acidic solution.\n\nChina rose solution gives dark pink (magenta) "
                "colour with acidic solution.");
            break;
        case 1:
            setText(text,
                    "Red litmus paper turns into blue when dipped in basic solution.\n\nTurmeric turns into "
                    "red when dipped in basic solution.\n\nChina rose solution gives green colour with basic "
                    "solution.");
            break;
        default:
            setText(text, "All the color remain unchanged");
            break;
    }
}

void learnAcidsBasesSalts::declare(engine::TypeBuilder<learnAcidsBasesSalts>& t) {
    t.field("litmus", &learnAcidsBasesSalts::litmus)
        .field("termaric", &learnAcidsBasesSalts::termaric)
        .field("chinarose", &learnAcidsBasesSalts::chinarose)
        .field("litmusColor", &learnAcidsBasesSalts::litmusColor)
        .field("termaricColor", &learnAcidsBasesSalts::termaricColor)
        .field("chinaRoseColor", &learnAcidsBasesSalts::chinaRoseColor)
        .field("text", &learnAcidsBasesSalts::text)
        .op("check", &learnAcidsBasesSalts::check);
}

}  // namespace Class7

void registerAcidIndicator(engine::Registry& r) {
    r.add<Class7::startlevel>("Class7.startlevel");
    r.add<Class7::dropes>("Class7.dropes");
    r.add<Class7::flask>("Class7.flask");
    r.add<Class7::litmuspaper>("Class7.litmuspaper");
    r.add<Class7::movingobject>("Class7.movingobject");
    r.add<Class7::selectbox_abs>("Class7.selectbox_abs");
    r.add<Class7::winner>("Class7.winner");
    r.add<Class7::acidtutorial>("Class7.acidtutorial");
    r.add<Class7::learnAcidsBasesSalts>("Class7.learnAcidsBasesSalts");
}
