/*
 * Runs a game in which burning things cross the view one after another and must be put out by
 * dropping the right extinguisher on them. The manager builds all things at once, keeps one
 * active, and moves on when that one has left the view. Dragging records the selected extinguisher
 * in shared static state, and the manager judges it on mouse release. A thing that leaves still
 * burning, or a forbidden extinguisher, raises the shared burnt flag, which the manager turns into
 * a loss. A separate view explains each extinguisher when clicked.
 */
#include "science/chemistry/fire_extinguishers/fire_extinguishers.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace engine {
// The spellings start in lower case exactly as the enumerators do. Each is tied to its value, so
// the array order carries no meaning.
std::span<const EnumName<Class8::Flammables>> EnumNames<Class8::Flammables>::names() {
    using T = Class8::Flammables;
    static constexpr std::array<EnumName<T>, 11> kNames{{{"wood", T::wood},
                                                         {"cloth", T::cloth},
                                                         {"petrol", T::petrol},
                                                         {"cookingOil", T::cookingOil},
                                                         {"wire", T::wire},
                                                         {"bed", T::bed},
                                                         {"lamp", T::lamp},
                                                         {"book", T::book},
                                                         {"leaf", T::leaf},
                                                         {"fireworks", T::fireworks},
                                                         {"man", T::man}}};
    return kNames;
}
std::span<const EnumName<Class8::Extinguishers>> EnumNames<Class8::Extinguishers>::names() {
    using T = Class8::Extinguishers;
    // The entry none is listed too, because it is a real value of wrongType: it marks a thing that
    // no extinguisher makes worse.
    static constexpr std::array<EnumName<T>, 5> kNames{{{"Water", T::Water},
                                                        {"CO2", T::CO2},
                                                        {"Sand", T::Sand},
                                                        {"Blanket", T::Blanket},
                                                        {"none", T::none}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

// ---- the game ----

c_CombustionManager::c_CombustionManager()
    : flamObj{Flammables::wood, Flammables::wire,      Flammables::petrol, Flammables::cookingOil,
              Flammables::lamp, Flammables::cloth,     Flammables::bed,    Flammables::book,
              Flammables::leaf, Flammables::fireworks, Flammables::man} {}

void c_CombustionManager::awake() {
    // The callback is set before the gate is attached to the event, so no change can arrive while
    // it is still empty.
    gate_.changed = [this](bool found) { TrackFoundEvent(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, TrackFound, false, true);
    // TrackFound is a copy of the gate's state, taken here so that start() can pass it on to the
    // first set of things.
    TrackFound = gate_.tracked();
    // This flag is static and would otherwise keep its value from an earlier run of the scene. It
    // stays false until the instructions are closed.
    move = false;
    rounds_.round().owner = "c_CombustionManager";
}

void c_CombustionManager::start() {
    gate_.catchUp();
    if (InstPanel) InstPanel->setActive(true);
    if (gameOverPanel) gameOverPanel->setActive(false);
    // The shared static state outlives the objects of a scene, so a burnt flag or a selection from
    // an earlier run has to be cleared before the first update.
    staticClass::burntflag = false;
    staticClass::selectedExtinguisher = nullptr;
    count = 0;
    gameOverFlag = false;
    // The things must exist before the loop below can hand them the tracking state.
    CreateObjects();
    // The first set starts where the target is now; a replayed set waits for the next found.
    for (auto& thing : objectArray)
        if (thing) thing->TrackFound = TrackFound;
}

// Builds one carrier with its model for each index, then leaves only the first active. The lists
// models and flamObj run in parallel: the model at index 1 is treated as wire, whatever it looks
// like.
void c_CombustionManager::CreateObjects() {
    // Clearing first means that a slot whose creation fails further down stays null instead of
    // pointing to a thing of the previous set.
    objectArray.fill(nullptr);
    staticClass::burningComp = nullptr;
    if (!carrierTemplate) {
        engine::log::error(describe() + ": carrierTemplate is empty");
        return;
    }
    // The smallest of the three sizes bounds the loop, so a list of the wrong length is logged and
    // the game still runs with the things that fit. With 9 models for 11 things, 9 are made.
    const size_t n = std::min({models.size(), flamObj.size(), objectArray.size()});
    if (models.size() != flamObj.size())
        engine::log::error(describe() + ": " + std::to_string(models.size()) + " models for " +
                           std::to_string(flamObj.size()) + " things");
    for (size_t i = 0; i < n; ++i) {
        // The things share one start line in x and differ in height, drawn anew for each.
        spawnPoint = engine::Vector3(kSpawnX, engine::random().range(kLowY, kHighY), 0.f);
        engine::GameObject& carrier =
            world().instantiate(*carrierTemplate, spawnPoint, engine::Quaternion::identity(), nullptr);
        c_Component* thing = carrier.getComponent<c_Component>();
        if (!thing || !models[i]) {
            engine::log::error(describe() + ": model " + std::to_string(i) +
                               " is empty or the carrier has no c_Component");
            // The carrier was already created to look for its component, so it is removed at once.
            // The slot stays null and the later indexes keep their pairing with flamObj.
            world().destroyImmediate(carrier);
            continue;
        }
        objectArray[i] = thing;
        thing->NamePanel = NamePanel;
        engine::GameObject& model =
            world().instantiate(*models[i], spawnPoint, models[i]->transform().rotation(), nullptr);
        // The name panel shows the carrier's name: the model's, as the student should read it.
        carrier.name = models[i]->name;
        // This also fixes which extinguisher helps and which one harms, so it must run before the
        // thing can be judged.
        thing->setObjectType(flamObj[i]);
        model.setParent(&carrier, true);
        carrier.setParent(&gameObject(), true);
        // AR content shows only while the print is in view: the target's handler turns it on.
        if (!isNormal && !kit::TrackingGate::targetFoundNow())
            for (auto* r : carrier.getComponentsInChildren<engine::Renderer>(true)) r->setEnabled(false);
    }
    // The inactive things wait at the start line, since their own update moves them. If slot 0 is
    // empty, no thing is current yet and update() steps on to the next index.
    for (size_t i = 0; i < objectArray.size(); ++i) {
        c_Component* thing = objectArray[i].get();
        if (!thing) continue;
        if (i == 0) {
            thing->isNormal = isNormal;
            thing->gameObject().setActive(true);
            staticClass::burningComp = thing;
        } else {
            thing->gameObject().setActive(false);
        }
    }
    // From here on count is the index of the current thing, not the number of things dealt with.
    count = 0;
}

// Each frame either advances to the next thing and judges a release, or, once the burnt flag is
// up, ends the game.
void c_CombustionManager::update() {
    if (!running()) return;
    if (!staticClass::burntflag) {
        const int total = static_cast<int>(models.size());
        if (count < total) {
            // The models list can be longer than the fixed array, so the index is checked against
            // the array as well. Past its end the slot is treated as empty.
            c_Component* current = count < static_cast<int>(objectArray.size())
                                       ? objectArray[static_cast<size_t>(count)].get()
                                       : nullptr;
            // A thing switches itself off after crossing the view, so an inactive or vanished one
            // means its turn is over. If it left burning, the burnt flag is up and this branch is
            // not reached.
            if (!current || !current->gameObject().activeSelf()) EnableNext();
        }
        // The release is judged here because the extinguisher handles only press and drag. Check()
        // does nothing if none was picked up.
        if (engine::input().getMouseButtonUp(0)) Check();
        return;
    }
    // The flag lets burnt() run once, although the burnt state lasts until a replay.
    if (!gameOverFlag) burnt();
}

void c_CombustionManager::burnt() {
    destroyThings();
    showEnd("YOU GOT BURNT");
    engine::log::info("BURN");
    gameOverFlag = true;
    rounds_.lose();
}

// Removes whatever is left of the current set; slots that are empty or whose thing is already gone
// are skipped. The shared pointer is cleared as well, so Check() has no thing to judge afterwards.
void c_CombustionManager::destroyThings() {
    for (auto& thing : objectArray)
        if (thing) world().destroy(thing->gameObject());
    staticClass::burningComp = nullptr;
}

void c_CombustionManager::showEnd(const std::string& message) {
    if (!gameOverPanel) {
        engine::log::error(describe() + ": gameOverPanel is empty");
        return;
    }
    gameOverPanel->setActive(true);
    // The search includes inactive children, so the message is also written to a text that is
    // switched off.
    if (engine::Text* text = gameOverPanel->getComponentInChildren<engine::Text>(true)) text->text = message;
}

// Moves to the next index and activates its thing. With 11 models, the call that raises count from
// 10 to 11 finds no thing left and declares the win.
void c_CombustionManager::EnableNext() {
    // Cleared first, so that neither the win nor an empty slot leaves the old thing as the current
    // one.
    staticClass::burningComp = nullptr;
    ++count;
    // Passing the end is enough for a win, because a thing that left while burning would have
    // raised the burnt flag and stopped update() from getting here. Afterwards count equals the
    // total, so update() does not call this again.
    if (count >= static_cast<int>(models.size())) {
        engine::log::info("GAME OVER");
        showEnd("!!YOU WON!!");
        rounds_.win();
        return;
    }
    c_Component* next = count < static_cast<int>(objectArray.size())
                            ? objectArray[static_cast<size_t>(count)].get()
                            : nullptr;
    // An empty slot just returns. The next frame finds no current thing and calls this again, so
    // gaps are skipped at one index per frame.
    if (!next) return;
    next->isNormal = isNormal;
    next->gameObject().setActive(true);
    staticClass::burningComp = next;
}

// Judges the extinguisher let go of against the current thing, then sends it home whether it hit,
// missed or found nothing left to put out.
void c_CombustionManager::Check() {
    c_Extinguisher* ext = staticClass::selectedExtinguisher.get();
    if (!ext) return;
    c_Component* thing = staticClass::burningComp.get();
    // A thing already put out keeps moving until it leaves the view, and further drops on it
    // change nothing.
    if (thing && !thing->isExtinguished) {
        const engine::Vector3 b = thing->transform().position();
        const engine::Vector3 s = thing->transform().localScale;
        const engine::Vector3 e = ext->transform().position();
        // The target is a box around the thing that reaches its full local scale to each side,
        // borders included. At x 2 with a scale of 0.5, an extinguisher hits from x 1.5 to 2.5.
        // Depth is not compared.
        const bool hit = e.x >= b.x - s.x && e.x <= b.x + s.x && e.y >= b.y - s.y && e.y <= b.y + s.y;
        if (hit) {
            // There are three outcomes. Petrol is put out by sand, water on it loses the game, and
            // CO2 or a blanket only shrinks the flame.
            if (ext->thisType == thing->correctType) {
                thing->putOut();
                engine::log::info("CORRECT");
            } else if (thing->wrongType != Extinguishers::none && ext->thisType == thing->wrongType) {
                // This only raises the flag; the loss itself follows in the next update(), by the
                // same path as for a thing that left burning.
                staticClass::burntflag = true;
                engine::log::info("GAME OVER");
            } else {
                thing->reduceFlame();
                engine::log::info("FLAME REDUCED");
            }
        }
    }
    ext->ReturnHome();
    // Without this, a later click on empty space would judge the same extinguisher again from its
    // home position.
    staticClass::selectedExtinguisher = nullptr;
}

// The instructions double as a pause: while the panel is open the things stand still, and closing
// it lets them move.
void c_CombustionManager::HideShowInst() {
    if (InstPanel && InstPanel->activeSelf()) {
        InstPanel->setActive(false);
        move = true;
    } else {
        if (InstPanel) InstPanel->setActive(true);
        move = false;
    }
}

void c_CombustionManager::Replay() {
    if (gameOverPanel) gameOverPanel->setActive(false);
    staticClass::burntflag = false;
    count = 0;
    gameOverFlag = false;
    // Nothing of the last set is left at an ending; a replay from mid-game leaves none behind.
    destroyThings();
    CreateObjects();
}

void c_CombustionManager::declare(engine::TypeBuilder<c_CombustionManager>& t) {
    t.field("carrierTemplate", &c_CombustionManager::carrierTemplate)
        .field("spawnPoint", &c_CombustionManager::spawnPoint)
        .field("models", &c_CombustionManager::models)
        .field("count", &c_CombustionManager::count)
        .field("gameOverFlag", &c_CombustionManager::gameOverFlag)
        .field("gameOverPanel", &c_CombustionManager::gameOverPanel)
        .field("InstPanel", &c_CombustionManager::InstPanel)
        .field("NamePanel", &c_CombustionManager::NamePanel)
        .field("TrackFound", &c_CombustionManager::TrackFound)
        .field("isNormal", &c_CombustionManager::isNormal)
        .op("HideShowInst", &c_CombustionManager::HideShowInst)
        .op("Replay", &c_CombustionManager::Replay)
        .op("TrackFoundEvent", &c_CombustionManager::TrackFoundEvent)
        .op("CreateObjects", &c_CombustionManager::CreateObjects)
        .op("EnableNext", &c_CombustionManager::EnableNext)
        .op("Check", &c_CombustionManager::Check);
}

// ---- a burning thing ----

void c_Component::setObjectType(Flammables type) {
    // The type and its extinguishers are set together, so correctType and wrongType fit the type
    // after this call.
    _type = type;
    SetExtinguisher();
}

// Maps the type to the extinguisher that puts it out and, where there is one, to the one that ends
// the game. Any other extinguisher only reduces the flame.
void c_Component::SetExtinguisher() {
    // Wood and cloth set no wrongType of their own and rely on this reset.
    wrongType = Extinguishers::none;
    // Every current type has a case and there is no default. A new type without a case would
    // silently keep the correctType it had before.
    switch (_type) {
        case Flammables::wood:
        case Flammables::cloth:
            correctType = Extinguishers::Water;
            break;
        case Flammables::petrol:
            correctType = Extinguishers::Sand;
            wrongType = Extinguishers::Water;
            break;
        case Flammables::cookingOil:
        case Flammables::wire:
        case Flammables::lamp:
            correctType = Extinguishers::CO2;
            wrongType = Extinguishers::Water;
            break;
        case Flammables::bed:
        case Flammables::fireworks:
            correctType = Extinguishers::Water;
            wrongType = Extinguishers::Blanket;
            break;
        case Flammables::book:
            correctType = Extinguishers::Water;
            wrongType = Extinguishers::CO2;
            break;
        case Flammables::leaf:
            correctType = Extinguishers::Water;
            wrongType = Extinguishers::Sand;
            break;
        case Flammables::man:
            correctType = Extinguishers::Blanket;
            wrongType = Extinguishers::CO2;
            break;
    }
}

void c_Component::awake() {
    // Kept for the thing's life; the event drops it with the object.
    DefaultTrackableEventHandler::TrackFoundEvent.subscribe(this, &c_Component::TrackFoundEvent);
}

// Looked up on each call, inactive children included. Null means either that no panel is set or
// that it has no text, and callers treat both alike.
engine::TextMesh* c_Component::nameText() const {
    return NamePanel ? NamePanel->getComponentInChildren<engine::TextMesh>(true) : nullptr;
}

void c_Component::start() {
    // This overwrites any speed set on the component beforehand.
    speed = kSpeed;
    // The panel is shared by all things, so the name is written when a thing starts and wiped when
    // it leaves.
    if (engine::TextMesh* text = nameText()) text->text = gameObject().name;
}

// Ties the fire to the visibility of the thing, so that no flame burns in the air while the
// tracked content is hidden.
void c_Component::showFlameWithContent() {
    auto* fire = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    if (!fire) return;
    bool shown = false;
    // One enabled renderer is enough for the thing to count as shown, inactive children included.
    for (auto* r : gameObject().getComponentsInChildren<engine::Renderer>(true))
        shown = shown || r->enabled();
    if (!shown) {
        // Asking for the current state first keeps stop and play from being called again in each
        // frame.
        if (!fire->isStopped()) fire->stop(true);
    } else if (!isExtinguished && !fire->isPlaying()) {
        // A thing that was put out is left alone, otherwise its fire would start again as soon as
        // it is visible.
        fire->play();
    }
}

// Moves the thing across the view and, past the far edge, settles its outcome and retires it.
void c_Component::update() {
    // The object lives on for a while after leaving. This guard keeps the outcome from being
    // written a second time, when the next thing may already be current.
    if (left_) return;
    if (!isNormal) showFlameWithContent();
    // Movement needs closed instructions and either a tracked target or the normal mode. The step
    // is scaled by the frame time, so the pace does not depend on the frame rate, and it is taken
    // in world space, so the thing's rotation does not bend its path.
    if ((TrackFound || isNormal) && c_CombustionManager::move)
        transform().translate(engine::Vector3(speed * engine::time().deltaTime(), 0.f, 0.f),
                              engine::Space::World);
    if (transform().position().x <= kLeaveX) return;
    left_ = true;
    if (engine::TextMesh* text = nameText()) text->text.clear();
    // A thing that was put out writes false and lets the game go on; one still burning writes
    // true, which the manager takes as a loss.
    staticClass::burntflag = !isExtinguished;
    // Being inactive is the signal the manager waits for to bring on the next thing; the actual
    // destruction follows later.
    gameObject().setActive(false);
    world().destroy(gameObject(), kDestroyAfter);
}

void c_Component::putOut() {
    // Set even when there is no particle system, because the outcome depends on this flag and not
    // on the visible fire.
    isExtinguished = true;
    if (auto* fire = gameObject().getComponentInChildren<engine::ParticleSystem>(true)) fire->stop();
}

// Shrinks the flame by a fixed step for a harmless but useless extinguisher. It never goes out
// this way, as isExtinguished is not touched.
void c_Component::reduceFlame() {
    auto* fire = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    if (!fire) return;
    engine::Transform& t = fire->transform();
    // The starting scale is stored at the first reduction. Taking it anew each time would lower
    // the limit along with the flame.
    if (!flameSized_) {
        flameStart_ = t.localScale;
        flameSized_ = true;
    }
    // Each axis moves towards zero and stops at a fraction of its starting value. If the step were
    // 0.2 and the fraction 0.3, a start of 1 would give 0.8, 0.6, 0.4, 0.3 and then stay. A
    // mirrored axis starting at -1 takes the same steps with the sign reversed, which is why min
    // replaces max.
    auto shrink = [](float now, float start) {
        const float floor = start * kSmallestFlame;
        return start >= 0.f ? std::max(now - kReduceBy, floor) : std::min(now + kReduceBy, floor);
    };
    t.localScale =
        engine::Vector3(shrink(t.localScale.x, flameStart_.x), shrink(t.localScale.y, flameStart_.y),
                        shrink(t.localScale.z, flameStart_.z));
}

void c_Component::declare(engine::TypeBuilder<c_Component>& t) {
    t.field("speed", &c_Component::speed)
        .field("correctType", &c_Component::correctType)
        .field("wrongType", &c_Component::wrongType)
        .field("isExtinguished", &c_Component::isExtinguished)
        .field("TrackFound", &c_Component::TrackFound)
        .field("isNormal", &c_Component::isNormal)
        .field("NamePanel", &c_Component::NamePanel)
        .op("SetExtinguisher", &c_Component::SetExtinguisher)
        .op("TrackFoundEvent", &c_Component::TrackFoundEvent);
}

// ---- an extinguisher ----

void c_Extinguisher::start() {
    // The home is kept as a world position and restored as one in ReturnHome().
    snapPos = transform().position();
    // The drag is bound to the plane where axis 2 is 0, the same depth at which the things are
    // spawned.
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = 0.f;
}

void c_Extinguisher::onMouseDown() {
    // If no drag can begin, the extinguisher is not selected, and the following release is ignored
    // by Check().
    if (!drag_.begin(gameObject(), engine::input().mousePosition())) return;
    offSet = drag_.offset();
    if (engine::Camera* cam = engine::Camera::main())
        screenPoint = cam->worldToScreenPoint(transform().position());
    // This hands the extinguisher to the manager, which judges it on release and then clears the
    // selection.
    staticClass::selectedExtinguisher = this;
}

void c_Extinguisher::onMouseDrag() {
    drag_.follow(engine::input().mousePosition());
}

void c_Extinguisher::ReturnHome() {
    // The manager calls this on release while the drag is still open. It is ended before the move,
    // so that the drag does not go on from the home position.
    if (drag_.dragging()) drag_.end();
    transform().setPosition(snapPos);
}

void c_Extinguisher::declare(engine::TypeBuilder<c_Extinguisher>& t) {
    t.field("thisType", &c_Extinguisher::thisType)
        .field("snapPos", &c_Extinguisher::snapPos)
        .field("offSet", &c_Extinguisher::offSet)
        .field("screenPoint", &c_Extinguisher::screenPoint)
        .op("ReturnHome", &c_Extinguisher::ReturnHome);
}

// ---- the learn view ----

const char* c_LearnCombustion::typeName(Extinguishers type) {
    // The switch has no default, so none and any value outside the enum both fall through to the
    // return at the end.
    switch (type) {
        case Extinguishers::Water:
            return "Water";
        case Extinguishers::CO2:
            return "CO2";
        case Extinguishers::Sand:
            return "Sand";
        case Extinguishers::Blanket:
            return "Blanket";
        case Extinguishers::none:
            break;
    }
    return "none";
}

std::string c_LearnCombustion::explanation(Extinguishers type) {
    switch (type) {
        case Extinguishers::Water:
            return "Water is the most often used fire extinguisher. It cools the burning material below its "
                   "ignition temperature, and the steam it makes covers the fire and cuts off the air.\n\n"
                   "Water must not be used on burning oil: oil is lighter than water, floats on top of it "
                   "and "
                   "keeps burning. Nor should it be used on an electrical short circuit, because ordinary "
                   "water conducts electricity and can give an electric shock.";
        case Extinguishers::CO2:
            return "If electrical equipment is on fire, water is no help: it can conduct electricity, and it "
                   "does not suit oil and petrol fires either. Carbon dioxide is the best extinguisher here. "
                   "Being heavier than oxygen, it covers the fire like a blanket and cuts off the air, and "
                   "it "
                   "brings the temperature below the ignition temperature, without harming the electrical "
                   "equipment. Such extinguishers are not available everywhere.";
        case Extinguishers::Sand:
            return "Oil fires are resistant to water, so small oil fires are put out with sand from a fire "
                   "bucket. The sand covers the fire and smothers it, starving it of oxygen. Foaming agents "
                   "have largely taken the place of sand today.\n\n"
                   "Sand also soaks up spilled petrol, oil and other flammable liquids, which is why filling "
                   "stations keep fire buckets filled with sand.";
        case Extinguishers::Blanket:
            return "If fire is at a small scale then a blanket can be very useful in controlling the fire. "
                   "When "
                   "the burning object is covered with blanket, it helps in cutting off oxygen supply. This "
                   "helps "
                   "in putting off fire.";
        case Extinguishers::none:
            break;
    }
    return "";
}

// The scale is set, not multiplied, so repeated calls while the pointer rests on the object do not
// make it grow further. Leaving sets it to 1, which assumes objects with a normal scale of 1.
void c_LearnCombustion::onMouseOver() {
    transform().localScale = engine::Vector3(kHoverScale, kHoverScale, kHoverScale);
}

void c_LearnCombustion::onMouseExit() {
    transform().localScale = engine::Vector3(1.f, 1.f, 1.f);
}

void c_LearnCombustion::onMouseDown() {
    if (IDText) IDText->text = typeName(thistype);
    // For none, the name is shown but the explanation from the last click stays, instead of being
    // replaced by an empty text.
    if (thistype == Extinguishers::none) return;
    if (infoText) infoText->text = explanation(thistype);
}

void c_LearnCombustion::declare(engine::TypeBuilder<c_LearnCombustion>& t) {
    t.field("IDText", &c_LearnCombustion::IDText)
        .field("infoText", &c_LearnCombustion::infoText)
        .field("thistype", &c_LearnCombustion::thistype);
}

}  // namespace Class8

void registerFireExtinguishers(engine::Registry& r) {
    using namespace Class8;
    // The names carry the namespace in front, although the using directive lets the types be
    // written without it.
    r.add<c_CombustionManager>("Class8.c_CombustionManager");
    r.add<c_Component>("Class8.c_Component");
    r.add<c_Extinguisher>("Class8.c_Extinguisher");
    r.add<c_LearnCombustion>("Class8.c_LearnCombustion");
}
