/*
 * Runs a circuit puzzle in which pieces are dragged onto sockets and a switch tests the result.
 * The logic lives in templates shared by Class6 and Class7, with Grade6 or Grade7 naming the
 * partner types. A drop in PieceBase records the piece in its socket's objholder; closing the
 * switch calls TypeBase::point(), which reads those sockets through the first piece's list. A
 * failed check opens the switch again after a second, while a passed one lights the lamp and leads
 * to the win panel. The parts find each other through their static Instance slots, filled in
 * awake().
 */
#include "science/physics/circuit_building/circuit_parts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"
#include "engine/ui/ui.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/drag_depth/drop_resolvers.h"
#include "kit/pointer/pointer_ray.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace circuit {

namespace {

// An unassigned reference is skipped, so panels and lamps may be left unset in a scene.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// Snapping copies the socket's position onto the piece, so a seated piece is at distance 0 and
// passes; one moved by 0.001 fails. The margin only absorbs float rounding.
bool samePlace(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::distance(a, b) < 1e-5f;
}

}  // namespace

template <class Self>
void HolderBase<Self>::checkobj() {
    // Only objholder is cleared here. issnaped is released separately, in onMouseDown() when the
    // piece is picked up.
    if (objholder && !samePlace(objholder->transform().position(), transform().position())) objholder.reset();
}

template <class Self>
void HolderBase<Self>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("issnaped", &Self::issnaped).field("objholder", &Self::objholder).op("checkobj", &Self::checkobj);
}

template <class Self, class G>
void PieceBase<Self, G>::awake() {
    Instance.offer(static_cast<Self*>(this));
}

template <class Self, class G>
void PieceBase<Self, G>::start() {
    // The home position is kept in world space and the home rotation in local space; onMouseUp()
    // restores each in the same space, so change them together.
    initpos = transform().position();
    initrot = transform().localRotation;
    col = this->gameObject().template getComponent<engine::Collider>();
}

template <class Self, class G>
void PieceBase<Self, G>::onMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = world().input().mousePosition();
    // The piece's own screen depth is used to turn the pointer into a world point. The offset
    // keeps the grabbed spot under the pointer, so the piece does not jump its centre there.
    screenPoint = cam->worldToScreenPoint(transform().position());
    offset = transform().position() - cam->screenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z));
    // Picking the piece up frees its socket at once, so a release on the same socket can snap
    // again. The socket's objholder stays set until checkobj() runs in onMouseUp().
    if (gamo) {
        if (auto* h = gamo->getComponent<typename G::Holder>()) h->issnaped = false;
        gamo.reset();
    }
}

template <class Self, class G>
void PieceBase<Self, G>::onMouseDrag() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = world().input().mousePosition();
    screenPoint = cam->worldToScreenPoint(transform().position());
    const engine::Vector3 at = cam->screenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z)) + offset;
    // Only x and z follow the pointer; y keeps its value, so the piece slides in a horizontal
    // plane.
    transform().setPosition(engine::Vector3(at.x, transform().position().y, at.z));
}

// Tries the listed sockets in order, seats the piece in a free one its collider covers, and
// otherwise sends it home. Without a collider no socket is tried. An entry that is null or has no
// holder is logged and skipped, so the remaining sockets still get their turn.
template <class Self, class G>
void PieceBase<Self, G>::onMouseUp() {
    engine::Transform& me = transform();
    if (col) {
        for (std::size_t i = 0; i < pointcontain1.size(); ++i) {
            engine::GameObject* socket = pointcontain1[i].get();
            auto* h = socket ? socket->getComponent<typename G::Holder>() : nullptr;
            if (!h) {
                engine::log::error(describe() + ": pointcontain1[" + std::to_string(i) + "] is not a socket");
                continue;
            }
            const engine::Vector3 at = socket->transform().position();
            // A socket already taken refuses the piece, which then fails the pos1 test below and
            // goes home.
            if (kit::colliderHolds(*col, at, kit::Edge::Counts) && !h->issnaped) {
                auto* tap = G::Tap::Instance.get();
                // While the terminals are switched, a battery is not seated: the panel is shown
                // for Wait()'s two seconds. pos1 and gamo are not set on this path, so the drop is
                // not accepted.
                if (_type == typeofobj::Battery && tap && tap->terminal) {
                    if (SwitchTerminalPanel) {
                        SwitchTerminalPanel->setActive(true);
                        startStep(Wait());
                    }
                } else {
                    me.setPosition(at);
                    me.setRotation(socket->transform().rotation());
                    engine::vibrate();
                    // pos1 marks the accepted spot. It must match the position just set, or the
                    // test after the loop would send the seated piece home.
                    pos1 = at;
                    gamo = socket;
                    h->issnaped = true;
                    h->objholder = &gameObject();
                }
            }
            // Runs for each valid socket, not just the one hit, so the socket the piece was
            // dragged from forgets it. It has to follow the snap, since it compares the piece's
            // new position with the socket's.
            h->checkobj();
        }
    }
    // Reached with the piece away from its last accepted spot when no socket took it; it then
    // returns to where start() found it.
    if (!samePlace(me.position(), pos1)) {
        me.setPosition(initpos);
        me.localRotation = initrot;
        gamo.reset();
    }
}

template <class Self, class G>
engine::Step PieceBase<Self, G>::Wait() {
    co_await engine::seconds(2.f);
    show(SwitchTerminalPanel, false);
}

template <class Self, class G>
void PieceBase<Self, G>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("screenPoint", &Self::screenPoint)
        .field("offset", &Self::offset)
        .field("pos1", &Self::pos1)
        .field("gamo", &Self::gamo)
        .field("initrot", &Self::initrot)
        .field("_type", &Self::_type)
        .field("SwitchTerminalPanel", &Self::SwitchTerminalPanel)
        .field("pointcontain1", &Self::pointcontain1)
        .field("col", &Self::col)
        .field("initpos", &Self::initpos)
        .op("Wait", &Self::Wait);
}

template <class Self, class G>
void DoubleTapBase<Self, G>::awake() {
    Instance.offer(static_cast<Self*>(this));
}

// Looks for a double tap on a battery and flips its terminals. The countdown t blocks further
// double taps for a second after one lands on an object, and also for the first second of the
// scene.
template <class Self, class G>
void DoubleTapBase<Self, G>::update() {
    engine::InputSystem& input = world().input();
    engine::Camera* cam = engine::Camera::main();
    if (cam) {
        for (const engine::Touch& touch : input.touches()) {
            const auto hit = engine::raycast(
                cam->screenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0.f)));
            // Setting t to 1 below also makes the remaining touches of this frame fail here, so
            // two fingers cannot flip the terminals twice. A double tap on something other than a
            // battery starts the wait too.
            if (!hit || !hit->gameObject || t > 0.f || touch.tapCount != 2) continue;
            t = 1.f;
            onhit = hit->gameObject;
            auto* piece = hit->gameObject->getComponent<typename G::Piece>();
            if (piece && piece->_type == typeofobj::Battery) {
                const bool next = !okay;
                if (Anim) Anim->setBool("Okay", next);
                // okay drives the animator and terminal is what onMouseUp() reads. Both take the
                // same value, so the picture and the rule stay in step.
                terminal = okay = next;
                engine::log::info("plo");
            }
        }
    }
    // Counting stops once t drops below zero, so it does not run on downwards while nothing is
    // tapped.
    if (t >= 0.f) t -= world().time().deltaTime();
}

template <class Self, class G>
void DoubleTapBase<Self, G>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("onhit", &Self::onhit)
        .field("Anim", &Self::Anim)
        .field("okay", &Self::okay)
        .field("terminal", &Self::terminal)
        .field("t", &Self::t);
}

template <class Self, class G>
void SwitchBase<Self, G>::awake() {
    Instance.offer(static_cast<Self*>(this));
}

template <class Self, class G>
void SwitchBase<Self, G>::update() {
    // A panel over the board (the dimmed win or time-out panel) takes the tap.
    if (engine::Ui::of(world()).isPointerOverUi()) return;
    kit::PointerQuery q;
    q.moment = kit::PointerMoment::Down;
    q.nearestOnly = true;
    const auto hit = kit::pointerRay(q);
    if (!hit || !hit->gameObject) return;
    // The tag names the state being shown, so tapping the object tagged switchon opens the switch.
    // One query and an else-if allow a single flip per press, although the flip makes the other
    // object appear.
    if (hit->gameObject->compareTag("switchon"))
        SwitchOFF();
    else if (hit->gameObject->compareTag("switchoff"))
        SwitchON();
}

template <class Self, class G>
void SwitchBase<Self, G>::SwitchOFF() {
    show(switchon, false);
    show(switchoff, true);
    show(On, false);
    show(Off, true);
    show(Kon, true);
    show(Lon, false);
    // Told last, after the visuals have changed; the check puts out the lamp and voids a pending
    // verdict.
    if (auto* check = G::Check::Instance.get()) check->circuitOpened();
}

template <class Self, class G>
void SwitchBase<Self, G>::SwitchON() {
    show(switchon, true);
    show(Kon, false);
    show(Lon, true);
    show(switchoff, false);
    show(On, true);
    show(Off, false);
    // point() starts the check at once. If it fails, OffSequence() calls SwitchOFF() a second
    // later, so the switch springs back by itself.
    if (auto* check = G::Check::Instance.get())
        check->point();
    else
        engine::log::error(describe() + ": the scene has no circuit check (Type)");
}

template <class Self, class G>
void SwitchBase<Self, G>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("switchon", &Self::switchon)
        .field("switchoff", &Self::switchoff)
        .field("On", &Self::On)
        .field("Off", &Self::Off)
        .field("Kon", &Self::Kon)
        .field("Lon", &Self::Lon)
        .op("SwitchON", &Self::SwitchON)
        .op("SwitchOFF", &Self::SwitchOFF);
}

template <class Self, class G>
void TypeBase<Self, G>::awake() {
    // The offer stands first in the condition so that both grades register; only the log line is
    // limited to Grade7.
    if (Instance.offer(static_cast<Self*>(this)) && std::is_same_v<G, Grade7>)
        engine::log::info(gameObject().name);
}

template <class Self, class G>
void TypeBase<Self, G>::start() {
    AllOkay = true;
    Completebattery = false;
    // The compile-time branch is required: leave_ exists only in Class7::Type. Its counterpart is
    // onDisable() in onDestroy().
    if constexpr (std::is_same_v<G, Grade7>) {
        static_cast<Self&>(*this).leave_.onEnable();
    }
    // A mismatch is reported but does not stop the level; point() examines no more sockets than
    // the list holds.
    if (auto* first = G::Piece::Instance.get();
        first && Sockets > static_cast<int>(first->pointcontain1.size()))
        engine::log::error(describe() + ": Sockets is " + std::to_string(Sockets) + " but the first piece " +
                           first->describe() + " lists " + std::to_string(first->pointcontain1.size()) +
                           " sockets (pointcontain1)");
}

template <class Self, class G>
void TypeBase<Self, G>::update() {
    // point() sets t to 1, so its hint panels stay up for about a second. With frames of 0.25 s, t
    // goes 0.75, 0.5, 0.25, 0 and the fourth frame hides them.
    if (t >= 0.f) t -= world().time().deltaTime();
    if (t <= 0.f) {
        show(InsertBatteryPanel, false);
        show(RemoveInsulatorsPanel, false);
        show(EmptySlot, false);
    }
}

// Judges the board when the switch closes. Counts and list are rebuilt on each call, and raising
// closings_ makes an OnSequence() still waiting from an earlier check give up.
template <class Self, class G>
void TypeBase<Self, G>::point() {
    ++closings_;
    t = 1.f;
    BatteryCount = 0;
    InsulatorCount = 0;
    endlist.clear();
    auto* first = G::Piece::Instance.get();
    if (!first) {
        engine::log::error(describe() + ": no piece in the scene to read the sockets from");
        return;
    }
    const int examined = std::min(Sockets, static_cast<int>(first->pointcontain1.size()));
    for (int i = 0; i < examined; ++i) {
        engine::GameObject* socket = first->pointcontain1[static_cast<std::size_t>(i)].get();
        auto* h = socket ? socket->getComponent<typename G::Holder>() : nullptr;
        // The first empty socket ends the scan, so endlist then holds only the pieces before it
        // and the counts below cover just those.
        if (!h || !h->objholder) {
            AllOkay = false;
            break;
        }
        endlist.push_back(h->objholder);
        AllOkay = true;
    }
    for (const engine::Ref<engine::GameObject>& piece : endlist) {
        auto* p = piece ? piece->getComponent<typename G::Piece>() : nullptr;
        if (!p) continue;
        if (p->_type == typeofobj::NonMetal) ++InsulatorCount;
        // Counts everything that is not a battery, despite the name. With Sockets at 3, metal,
        // metal, battery gives 2 and passes; three metals give 3 and ask for a battery. Metal,
        // insulator, battery also gives 2, but InsulatorCount is 1 and the check fails.
        if (p->_type != typeofobj::Battery) ++BatteryCount;
    }
    Completebattery = AllOkay && BatteryCount < Sockets;
    if (BatteryCount >= Sockets) show(InsertBatteryPanel, true);
    if (InsulatorCount > 0) show(RemoveInsulatorsPanel, true);
    if (!AllOkay) show(EmptySlot, true);
    if (InsulatorCount > 0 || !Completebattery || !AllOkay) {
        startStep(OffSequence());
        return;
    }
    show(Light, true);
    if constexpr (std::is_same_v<G, Grade7>) {
        Self& self = static_cast<Self&>(*this);
        // Stored as soon as the check passes, without waiting for OnSequence(); levelnum 3 writes
        // 1 to levels_EC3. Opening the switch later clears win but not this entry.
        engine::prefs().setInt("levels_EC" + std::to_string(self.levelnum), 1);
        startStep(OnSequence());
        self.win = true;
    } else {
        startStep(OnSequence());
    }
}

template <class Self, class G>
engine::Step TypeBase<Self, G>::OffSequence() {
    // Grade6 records a loss for each failed check. Grade7 records its loss in loadLevel() instead.
    if constexpr (std::is_same_v<G, Grade6>) rounds_.lose();
    co_await engine::seconds(1.f);
    if (auto* sw = G::Switch::Instance.get()) sw->SwitchOFF();
}

template <class Self, class G>
void TypeBase<Self, G>::circuitOpened() {
    // Moves the count on so that an OnSequence() in its 1.5 s wait finds a different number and
    // stops before the win panel.
    ++closings_;
    show(Light, false);
    if constexpr (std::is_same_v<G, Grade7>) {
        // Opened before its verdict, the level is not won: the clock runs on.
        if (!WinPanel || !WinPanel->activeSelf()) static_cast<Self&>(*this).win = false;
    }
}

template <class Self, class G>
engine::Step TypeBase<Self, G>::OnSequence() {
    // Remembers which check this run belongs to. If closings_ was 4 and the switch opens during
    // the wait, it becomes 5 and the run ends.
    const int closing = closings_;
    if constexpr (std::is_same_v<G, Grade7>) {
        Class7::clock* running = Class7::clock::_clock.get();
        // For Grade7 a clock that is absent or not started ends the run here, with no win recorded
        // and no panel shown.
        if (!running || !running->startclock) co_return;
        co_await engine::seconds(1.5f);
        if (closing != closings_) co_return;
        show(WinPanel, true);
        rounds_.win();
        co_await engine::seconds(1.f);
        // Set about 2.5 s after the check passed: 1.5 s before the panel and 1 s after it. Until
        // then loadLevel() still counts the level as lost.
        static_cast<Self&>(*this).haveGameCmplt = true;
    } else {
        // Grade6 records the win before the wait, so opening the switch in those 1.5 s holds back
        // only the panel.
        rounds_.win();
        co_await engine::seconds(1.5f);
        if (closing != closings_) co_return;
        show(WinPanel, true);
        co_await engine::seconds(1.f);
    }
}

template <class Self, class G>
void TypeBase<Self, G>::declareFields(engine::TypeBuilder<Self>& t) {
    t.field("endlist", &Self::endlist)
        .field("Completebattery", &Self::Completebattery)
        .field("BatteryCount", &Self::BatteryCount)
        .field("InsulatorCount", &Self::InsulatorCount)
        .field("Sockets", &Self::Sockets)
        .field("Light", &Self::Light)
        .field("AllOkay", &Self::AllOkay)
        .field("RemoveInsulatorsPanel", &Self::RemoveInsulatorsPanel)
        .field("InsertBatteryPanel", &Self::InsertBatteryPanel)
        .field("EmptySlot", &Self::EmptySlot)
        .field("WinPanel", &Self::WinPanel)
        .field("t", &Self::t)
        .op("point", &Self::point)
        .op("OffSequence", &Self::OffSequence)
        .op("OnSequence", &Self::OnSequence)
        .op("circuitOpened", &Self::circuitOpened);
}

// The template bodies are visible only in this source file, so each grade's types must be
// instantiated here, after the definitions. A further grade needs its own line for each template,
// or its users fail to link.
template class HolderBase<Class6::holder1>;
template class HolderBase<Class7::holder_ES>;
template class PieceBase<Class6::selectbox1, Grade6>;
template class PieceBase<Class7::selectbox_ES, Grade7>;
template class DoubleTapBase<Class6::DoubleTap, Grade6>;
template class DoubleTapBase<Class7::DoubleTap, Grade7>;
template class SwitchBase<Class6::SwitchandTerminal, Grade6>;
template class SwitchBase<Class7::SwitchandTerminal, Grade7>;
template class TypeBase<Class6::Type, Grade6>;
template class TypeBase<Class7::Type, Grade7>;

}  // namespace circuit

namespace Class6 {
// declareFields() is protected in the base, so each concrete class exposes it through its own
// public declare().
void holder1::declare(engine::TypeBuilder<holder1>& t) {
    declareFields(t);
}
void selectbox1::declare(engine::TypeBuilder<selectbox1>& t) {
    declareFields(t);
}
void DoubleTap::declare(engine::TypeBuilder<DoubleTap>& t) {
    declareFields(t);
}
void SwitchandTerminal::declare(engine::TypeBuilder<SwitchandTerminal>& t) {
    declareFields(t);
}
void Type::declare(engine::TypeBuilder<Type>& t) {
    declareFields(t);
}
}  // namespace Class6

namespace Class7 {
void holder_ES::declare(engine::TypeBuilder<holder_ES>& t) {
    declareFields(t);
}
void selectbox_ES::declare(engine::TypeBuilder<selectbox_ES>& t) {
    declareFields(t);
}
void DoubleTap::declare(engine::TypeBuilder<DoubleTap>& t) {
    declareFields(t);
}
void SwitchandTerminal::declare(engine::TypeBuilder<SwitchandTerminal>& t) {
    declareFields(t);
}

void Type::onDestroy() {
    // Undoes the onEnable() that the shared start() made for Grade7.
    leave_.onDisable();
}

void Type::loadLevel() {
    if (!haveGameCmplt) rounds_.lose();
}

void Type::declare(engine::TypeBuilder<Type>& t) {
    declareFields(t);
    // These members exist only in the Class7 check, so they are added after the shared ones.
    t.field("levelnum", &Type::levelnum)
        .field("win", &Type::win)
        .field("haveGameCmplt", &Type::haveGameCmplt)
        .op("loadLevel", &Type::loadLevel);
}

bool clock::won() const {
    // With no check registered the level counts as not won.
    const Type* check = Type::Instance.get();
    return check && check->win;
}

void clock::declare(engine::TypeBuilder<clock>& t) {
    declareFields(t);
}

}  // namespace Class7

std::span<const engine::EnumName<circuit::typeofobj>> engine::EnumNames<circuit::typeofobj>::names() {
    using T = circuit::typeofobj;
    // Static storage keeps the array alive after the return, which the span needs because it does
    // not own its elements. A new typeofobj value needs an entry here.
    static constexpr std::array kNames{EnumName<T>{"Metal", T::Metal}, EnumName<T>{"NonMetal", T::NonMetal},
                                       EnumName<T>{"Battery", T::Battery}};
    return kNames;
}
