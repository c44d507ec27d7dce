/*
 * Simulates light reflecting off a mirror as a game of throwing a ball at a target. The player
 * drags the source, ObjHold's release starts the flight, and Rays_Lights moves the ball first to
 * the mirror and then to the point the reflected ray reaches. A hit scores and moves the target
 * after a pause; a wall opens the end panel through UI. Pathtracer draws the path from the same
 * flags, and basket plays the catch. The classes find each other through per-grade static
 * instances, and ResetOther() brings their shared state back for the next throw.
 */
#include "science/physics/reflection_rays/reflection_rays.h"

#include <algorithm>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"
#include "science/physics/common/level_flow.h"

namespace reflection_rays {

namespace {

const engine::Vector3 kForward(0.f, 0.f, 1.f);
const engine::Vector3 kUp(0.f, 1.f, 0.f);

bool tagged(const engine::Ref<engine::GameObject>& o, const char* tag) {
    return o && o->compareTag(tag);
}

void show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

// ---- Rays_Lights ----

template <class G>
void Rays_Lights<G>::awake() {
    Instance.offer(this);
}

template <class G>
bool Rays_Lights<G>::ready() const {
    // The flag remembers what start() found missing; the three tests also catch an object
    // destroyed later.
    return !broken_ && Initiator && ball && Mirror;
}

template <class G>
void Rays_Lights<G>::start() {
    // Goes through all three fields without stopping, so that one run reports each one missing.
    for (auto [field, object] : {std::pair{"Initiator", &Initiator}, {"ball", &ball}, {"Mirror", &Mirror}})
        if (!engine::fieldSet(*this, *object, field)) broken_ = true;
    // A missing Final is only reported: play goes on, and Placement() then has nothing to move.
    engine::fieldSet(*this, Final, "Final");
    if (RandomPlaces.size() < 2)
        engine::log::error(describe() + ": field RandomPlaces holds " + std::to_string(RandomPlaces.size()) +
                           " places, at least two are needed; the target stays where it is");
    if (ScoreKeep) ScoreKeep->setText(std::to_string(WinScore));
    if (broken_) return;
    // The ball's place is kept in local coordinates and the source's in world coordinates;
    // ResetOther() restores them in the same way.
    Init1 = ball->transform().localPosition;
    Init2 = Initiator->transform().position();
    FinalPos = Mirror->transform().position();
}

template <class G>
engine::Vector3 Rays_Lights<G>::reflectedDirection(float angle) {
    // The mirror faces back along -z and the torch stays on its left: by the law of reflection the
    // light leaves on the normal's other side at the angle it came in.
    return engine::Quaternion::angleAxis(180.f - angle, kUp) * kForward;
}

template <class G>
void Rays_Lights<G>::update() {
    if (!ready()) return;
    engine::Transform& source = Initiator->transform();
    const engine::Vector3 mirror = Mirror->transform().position();

    // 1. From the angle the previous frame left.
    const engine::Vector3 R = reflectedDirection(x);

    // 2. Angle of incidence.
    const engine::Vector3 D = mirror - source.position();
    // The length test keeps a zero vector from being normalized. When the ray meets nothing within
    // reach, the last angle stays in x.
    if (D.magnitude() > 0.f && engine::raycast(source.position(), D.normalized(), incidentReach))
        x = engine::Vector3::angle(D, kForward);

    // 3. What the reflected ray reaches.
    if (auto hit = engine::raycast(mirror, R, reflectedReach); hit && hit->gameObject) {
        // The landing point follows any hit, but okay changes only for a target or a wall, so it
        // can still name an earlier object.
        hul = hit->point;
        engine::GameObject* o = hit->gameObject;
        if (o->compareTag("goodtag")) {
            okay = o;
        } else if (o->compareTag("wall")) {
            okay = o;
            engine::log::info(o->name);
        }
    }

    // 4. The source stays inside its rectangle.
    engine::Vector3 p = source.position();
    x_axis = std::clamp(p.x, minX, maxX);
    z_axis = std::clamp(p.z, minZ, maxZ);
    // Only x and z are limited and the height is kept. This runs each frame, so a drag can't carry
    // the source out for longer than that.
    source.setPosition({x_axis, p.y, z_axis});

    // 5. Flight.
    if (move) {
        // t is the share of the current leg flown, so a leg lasts legSeconds whatever its length.
        t += world().time().deltaTime() / legSeconds;
        ball->transform().setPosition(engine::Vector3::lerp(initpos, FinalPos, t));
        show(move2 ? Text_r : Text_i, true);
    }

    // 6. Leg end.
    if (t <= 1.f) return;
    // The first leg has ended at the mirror. The landing point is fixed here, so later changes of
    // the reflected ray don't bend the second leg.
    if (!move2) {
        initpos = mirror;
        FinalPos = hul;
        t = 0.f;
        move2 = true;
        return;
    }
    // t stays above 1 after landing; without this latch the outcome would be decided again on the
    // following frames.
    if (done) return;
    done = true;
    if (tagged(okay, "goodtag")) {
        Win();
    } else if (tagged(okay, "wall")) {
        if (!DUMDUM && UI<G>::Instance) UI<G>::Instance->startStep(UI<G>::Instance->LostUI());
    } else {
        // The ray met neither target nor wall since the last placement: the throw counts for nothing.
        engine::log::warning(describe() +
                             ": the ball landed where the reflected ray met neither the target nor a wall; "
                             "the throw starts again");
        // ResetOther() doesn't touch t. Left above 1 with move2 cleared, it would make the next
        // update() begin a second leg at once.
        t = 0.f;
        ResetOther();
    }
}

template <class G>
void Rays_Lights<G>::Win() {
    // Where a grade ends after ten points, the score stays at 10 and a further hit adds nothing.
    if (G::endsAfterTenPoints && WinScore >= 10) {
        if (!move && UI<G>::Instance) UI<G>::Instance->startStep(UI<G>::Instance->LostUI());
        return;
    }
    DUMDUM = true;
    move = false;
    engine::log::info("Win");
    WinScore += 1;
    if (ScoreKeep) ScoreKeep->setText(std::to_string(WinScore));
    startStep(Placement(Final));
    // move was cleared above, so the hit that takes the score from 9 to 10 opens the end panel
    // itself.
    if (G::endsAfterTenPoints && WinScore >= 10 && !move && UI<G>::Instance)
        UI<G>::Instance->startStep(UI<G>::Instance->LostUI());
}

template <class G>
engine::Step Rays_Lights<G>::Placement(engine::Ref<engine::GameObject> Obj) {
    const int n = static_cast<int>(RandomPlaces.size());
    int R = temp;
    // The draw covers one number fewer than there are places: with four places it is 0, 1 or 2,
    // and placeAfter() combines it with the previous index.
    if (n >= 2) R = placeAfter(temp, engine::random().range(0, n - 1));
    // After a win t is still above 1, so with move2 cleared the next update() takes its first-leg
    // branch, which sets t to 0 for the next throw and raises move2 again. The ball stays put,
    // since move is false.
    move2 = false;
    temp = R;
    // Forgets what the last throw aimed at; update() fills it again when the ray next meets a
    // target or a wall.
    okay.reset();
    co_await engine::seconds(TimeRequisite);
    if (n >= 2) {
        const auto& place = RandomPlaces[static_cast<size_t>(R)];
        if (!place)
            engine::log::error(describe() + ": RandomPlaces[" + std::to_string(R) + "] is gone");
        else if (Obj)
            Obj->transform().setPosition(place->transform().position());
    }
    move2 = false;
    ResetOther();
}

template <class G>
void Rays_Lights<G>::ResetOther() {
    basket<G>::Hold = false;
    // The flags are cleared even when a needed object is missing; only the moves below are then
    // skipped.
    move2 = DUMDUM = move = done = false;
    if (!ready()) return;
    ball->transform().localPosition = Init1;
    // After a throw Init2 is the ball's position at release, as ObjHold stored it, and no longer
    // the place found in start().
    Initiator->transform().setPosition(Init2);
    if (ObjHold<G>::Instance) ObjHold<G>::Instance->Blocked = false;
    // The second leg had put the landing point here; the next throw must head for the mirror
    // first.
    FinalPos = Mirror->transform().position();
    show(Text_i, false);
    show(Text_r, false);
    // Comes last because it reads the positions restored above.
    if (Pathtracer<G>::Instance) Pathtracer<G>::Instance->ResetPath();
}

template <class G>
void Rays_Lights<G>::declare(engine::TypeBuilder<Rays_Lights>& b) {
    b.field("Init1", &Rays_Lights::Init1)
        .field("Init2", &Rays_Lights::Init2)
        .field("ScoreKeep", &Rays_Lights::ScoreKeep)
        .field("DUMDUM", &Rays_Lights::DUMDUM)
        .field("Initiator", &Rays_Lights::Initiator)
        .field("ball", &Rays_Lights::ball)
        .field("Mirror", &Rays_Lights::Mirror)
        .field("hul", &Rays_Lights::hul)
        .field("initpos", &Rays_Lights::initpos)
        .field("FinalPos", &Rays_Lights::FinalPos)
        .field("move", &Rays_Lights::move)
        .field("move2", &Rays_Lights::move2)
        .field("done", &Rays_Lights::done)
        .field("okay", &Rays_Lights::okay)
        .field("t", &Rays_Lights::t)
        .field("Text_i", &Rays_Lights::Text_i)
        .field("Text_r", &Rays_Lights::Text_r)
        .field("x_axis", &Rays_Lights::x_axis)
        .field("z_axis", &Rays_Lights::z_axis)
        .field("x", &Rays_Lights::x)
        .field("RandomPlaces", &Rays_Lights::RandomPlaces)
        .field("WinScore", &Rays_Lights::WinScore)
        .field("TimeRequisite", &Rays_Lights::TimeRequisite)
        .field("Final", &Rays_Lights::Final)
        .field("temp", &Rays_Lights::temp)
        .op("Win", &Rays_Lights::Win)
        .op("ResetOther", &Rays_Lights::ResetOther);
}

// ---- ObjHold ----

template <class G>
void ObjHold<G>::awake() {
    Instance.offer(this);
    drag_.rule.constraint = kit::DragConstraint::HoldAxes;
    // Index 1 is the y axis, so the source slides in the horizontal plane at its own height.
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

template <class G>
void ObjHold<G>::start() {
    // Dragging waits for UI::Continue(), which lifts the block when the start panel closes.
    Blocked = true;
}

template <class G>
void ObjHold<G>::onMouseDown() {
    if (Blocked) return;
    if (const engine::Camera* cam = engine::Camera::main())
        screenpoint = cam->worldToScreenPoint(transform().position());
    if (drag_.begin(gameObject(), engine::input().mousePosition())) offset = drag_.offset();
}

template <class G>
void ObjHold<G>::onMouseDrag() {
    if (Blocked) return;
    if (const engine::Camera* cam = engine::Camera::main())
        screenpoint = cam->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
}

template <class G>
void ObjHold<G>::onMouseUp() {
    if (Blocked) return;
    drag_.end();
    Rays_Lights<G>* game = Rays_Lights<G>::Instance.get();
    // Returning here leaves Blocked false, so the source can be picked up again.
    if (!game || !game->ball) {
        engine::log::error(describe() + ": no game with a ball to throw (Rays_Lights.ball)");
        return;
    }
    // The release point serves twice: the flight starts from it, and ResetOther() puts the source
    // back there.
    game->Init2 = game->initpos = game->ball->transform().position();
    game->move = true;
    // No new drag can begin during the flight; ResetOther() lifts the block.
    Blocked = true;
}

template <class G>
void ObjHold<G>::declare(engine::TypeBuilder<ObjHold>& b) {
    b.field("screenpoint", &ObjHold::screenpoint)
        .field("offset", &ObjHold::offset)
        .field("Blocked", &ObjHold::Blocked);
}

// ---- Pathtracer ----

template <class G>
void Pathtracer<G>::awake() {
    Instance.offer(this);
}

template <class G>
void Pathtracer<G>::start() {
    if (lr) lr->setPositionCount(3);
    ResetPath();
    if (Normal && a && b) {
        Normal->setPositionCount(2);
        Normal->setPosition(0, a->transform().position());
        Normal->setPosition(1, b->transform().position());
    } else if (Normal) {
        engine::log::error(describe() + ": fields a and b (the ends of the normal) must both be set");
    }
}

template <class G>
void Pathtracer<G>::setPath(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2) {
    if (!lr) return;
    lr->setPositionCount(3);
    lr->setPosition(0, p0);
    lr->setPosition(1, p1);
    lr->setPosition(2, p2);
}

template <class G>
void Pathtracer<G>::update() {
    Rays_Lights<G>* game = Rays_Lights<G>::Instance.get();
    if (!game || !lr || !Source || !Ball || !game->Mirror) return;
    const engine::Vector3 source = Source->transform().position();
    const engine::Vector3 ballAt = Ball->transform().position();
    const engine::Vector3 mirror = game->Mirror->transform().position();
    // On the second leg only the end point follows the ball; the first two points keep what
    // earlier frames wrote.
    if (game->move2 && !game->done) {
        if (lr->positionCount() < 3) lr->setPositionCount(3);
        // Tested before done, because after a catch both can be true and the line should end where
        // the basket stood at that moment.
        lr->setPosition(2, ballAt);
    } else if (basket<G>::Hold) {
        setPath(source, mirror, basket<G>::init);
    } else if (game->done) {
        setPath(source, mirror, ballAt);
    } else {
        // The last two points coincide, so a single segment from source to ball is seen until the
        // mirror is reached.
        setPath(source, ballAt, ballAt);
    }
}

template <class G>
void Pathtracer<G>::ResetPath() {
    if (!lr || !Source || !Ball) return;
    if (lr->positionCount() < 3) lr->setPositionCount(3);
    lr->setPosition(0, Source->transform().position());
    lr->setPosition(1, Ball->transform().position());
}

template <class G>
void Pathtracer<G>::declare(engine::TypeBuilder<Pathtracer>& t) {
    t.field("Source", &Pathtracer::Source)
        .field("Ball", &Pathtracer::Ball)
        .field("a", &Pathtracer::a)
        .field("b", &Pathtracer::b)
        .field("Normal", &Pathtracer::Normal)
        .field("lr", &Pathtracer::lr)
        .op("ResetPath", &Pathtracer::ResetPath);
}

// ---- basket ----

template <class G>
void basket<G>::awake() {
    // A new game never sees the catch of an earlier one.
    init = init2 = engine::Vector3();
    Hold = false;
}

template <class G>
void basket<G>::onTriggerEnter(engine::Collider& other) {
    Rays_Lights<G>* game = Rays_Lights<G>::Instance.get();
    // Touching the target isn't enough: the reflected ray must have met a target too, so a basket
    // brushing past it while aimed at a wall catches nothing.
    if (other.gameObject().compareTag("goodtag") && game && tagged(game->okay, "goodtag")) {
        game->round.win();
        init2 = game->okay->transform().position();
        init = transform().position();
        trig1 = true;
        Hold = true;
        return;
    }
    engine::log::info("Other Hit");
}

template <class G>
void basket<G>::update() {
    const float dt = world().time().deltaTime();
    if (trig1) {
        // The glide to the target takes 0.2 s, and the one to fin that follows takes 0.5 s. Both
        // use t, which is why it is zeroed between them.
        t += 5.f * dt;
        transform().setPosition(engine::Vector3::lerp(init, init2, t));
        if (t >= 1.f) {
            trig = true;
            trig1 = false;
            t = 0.f;
        }
    }
    if (trig) {
        t += 2.f * dt;
        // Without fin the basket stays where it is, but the time still runs out and the phase
        // ends.
        if (fin) transform().setPosition(engine::Vector3::lerp(init2, fin->transform().position(), t));
        if (t >= 1.f) {
            trig = false;
            t = 0.f;
        }
    }
}

template <class G>
void basket<G>::declare(engine::TypeBuilder<basket>& b) {
    b.field("trig1", &basket::trig1)
        .field("trig", &basket::trig)
        .field("t", &basket::t)
        .field("fin", &basket::fin);
}

// ---- UI ----

template <class G>
void UI<G>::awake() {
    Instance.offer(this);
}

template <class G>
void UI<G>::start() {
    // ls is touched only under this flag, so a grade without the switcher doesn't look for a
    // LoaderScript.
    if constexpr (G::replaysThroughSwitcher) {
        ls = world().template findObjectOfType<LoaderScript>();
        if (!ls)
            engine::log::error(describe() +
                               ": the scene has no LoaderScript (field ls); play again stays off");
    }
}

template <class G>
void UI<G>::Continue() {
    show(StartPanel, false);
    if (ObjHold<G>::Instance) ObjHold<G>::Instance->Blocked = false;
}

// Ends the game for both outcomes: the title is chosen first and the panel opens a second later.
template <class G>
engine::Step UI<G>::LostUI() {
    if (Rays_Lights<G>::Instance) Rays_Lights<G>::Instance->round.lose();
    if (ScoreText && Rays_Lights<G>::Instance)
        ScoreText->setText(std::to_string(Rays_Lights<G>::Instance->WinScore));
    // Always false in a grade without the ten-point end, which therefore shows LostTitle.
    const bool won =
        G::endsAfterTenPoints && Rays_Lights<G>::Instance && Rays_Lights<G>::Instance->WinScore >= 10;
    show(WinTitle, won);
    show(LostTitle, !won);
    co_await engine::seconds(1.f);
    show(LostPanel, true);
}

template <class G>
void UI<G>::Lose() {
    if constexpr (G::replaysThroughSwitcher) {
        if (ls)
            ls->ReplayGameScene();
        else
            engine::log::error(describe() + ": no LoaderScript (field ls) to play again with");
    } else {
        const int index = world().scenes().activeSceneIndex();
        // A scene without a build index can't be reloaded by index, so the error is logged and the
        // player stays here.
        if (index < 0) {
            engine::log::error(describe() + ": the scene " + world().scenes().activeSceneName() +
                               " has no build index to reload");
            return;
        }
        startStep(physics_levels::loadAfterPost<Class8::Analytics>(world(), index));
    }
}

template <class G>
void UI<G>::declare(engine::TypeBuilder<UI>& t) {
    t.field("StartPanel", &UI::StartPanel)
        .field("LostPanel", &UI::LostPanel)
        .field("ScoreText", &UI::ScoreText)
        .field("WinTitle", &UI::WinTitle)
        .field("LostTitle", &UI::LostTitle)
        .op("Continue", &UI::Continue)
        .op("LostUI", &UI::LostUI)
        .op("Lose", &UI::Lose);
    if constexpr (G::replaysThroughSwitcher) t.field("ls", &UI::ls);
}

// ---- learn stage ----

template <class G>
void Touch_lights<G>::start() {
    // True means not grown yet. block is shared by the lights of a grade, so they ignore the
    // pointer until Learb::Continue() clears it.
    zoom = true;
    block = true;
}

template <class G>
void Touch_lights<G>::onMouseOver() {
    // Clearing zoom limits the growth to once per visit, however often this is called while the
    // pointer rests on the object.
    if (zoom && !block) {
        transform().localScale = transform().localScale + engine::Vector3(growth, growth, growth);
        zoom = false;
    }
}

template <class G>
void Touch_lights<G>::shrink() {
    // Only a growth that happened is taken back.
    if (!zoom) transform().localScale = transform().localScale - engine::Vector3(growth, growth, growth);
    zoom = true;
}

template <class G>
void Touch_lights<G>::onMouseExit() {
    // While blocked there is nothing to undo: the click that opened the panel has already shrunk
    // the object.
    if (!block) shrink();
}

template <class G>
void Touch_lights<G>::onMouseUpAsButton() {
    if (block) return;
    // Blocks the other lights of the grade as well until Simple() closes the panel.
    block = true;
    show(Infopanel, true);
    shrink();
}

template <class G>
void Touch_lights<G>::Simple() {
    show(Infopanel, false);
    block = false;
}

template <class G>
void Touch_lights<G>::declare(engine::TypeBuilder<Touch_lights>& t) {
    t.field("Infopanel", &Touch_lights::Infopanel)
        .field("zoom", &Touch_lights::zoom)
        .op("Simple", &Touch_lights::Simple);
}

template <class G>
void Learb<G>::Continue() {
    gameObject().setActive(false);
    Touch_lights<G>::block = false;
}

template <class G>
void Learb<G>::declare(engine::TypeBuilder<Learb>& t) {
    t.op("Continue", &Learb::Continue);
}

template <class G>
void LightsLearn<G>::awake() {
    transform().localScale = engine::Vector3(1.f, 1.f, 1.f);
    show(InfoPanel, false);
}

template <class G>
void LightsLearn<G>::onMouseOver() {
    // An absolute scale, so repeated calls don't add up; the object is taken to have scale 1 at
    // rest.
    transform().localScale = engine::Vector3(1.25f, 1.25f, 1.25f);
}

template <class G>
void LightsLearn<G>::onMouseExit() {
    transform().localScale = engine::Vector3(1.f, 1.f, 1.f);
    show(InfoPanel, false);
}

template <class G>
void LightsLearn<G>::onMouseDown() {
    show(InfoPanel, true);
}

template <class G>
void LightsLearn<G>::declare(engine::TypeBuilder<LightsLearn>& t) {
    t.field("InfoPanel", &LightsLearn::InfoPanel);
}

template <class G>
void Lines<G>::start() {
    lr = gameObject().template getComponent<engine::LineRenderer>();
    if (!lr) {
        engine::log::error(describe() + ": no LineRenderer on the object (field lr)");
        return;
    }
    if (!mirror) {
        engine::reportUnsetField(*this, "mirror");
        return;
    }
    // Both ends are written once, at start; the line isn't updated if either object moves later.
    lr->setPositionCount(2);
    lr->setPosition(0, mirror->transform().position());
    lr->setPosition(1, transform().position());
}

template <class G>
void Lines<G>::declare(engine::TypeBuilder<Lines>& t) {
    t.field("lr", &Lines::lr).field("mirror", &Lines::mirror);
}

// The member templates are defined in this source file, so other code can link only to the grades
// instantiated here. A new grade needs a line of its own below, and a new class template an entry
// in this list.
#define REFLECTION_RAYS_GRADE(G)    \
    template class Rays_Lights<G>;  \
    template class ObjHold<G>;      \
    template class Pathtracer<G>;   \
    template class basket<G>;       \
    template class UI<G>;           \
    template class Touch_lights<G>; \
    template class Learb<G>;        \
    template class LightsLearn<G>;  \
    template class Lines<G>;

REFLECTION_RAYS_GRADE(Grade8)
REFLECTION_RAYS_GRADE(Grade6)

#undef REFLECTION_RAYS_GRADE

}  // namespace reflection_rays
