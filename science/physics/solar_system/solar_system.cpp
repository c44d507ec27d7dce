/*
 * Builds planet orbits, lets the player drag planets from a line-up onto holders, and sets them
 * revolving once every planet is in place. Planet::Init passes one entry's settings to
 * Planets::Init, which draws the orbit, fills positions and picks the point where the planet
 * belongs. PlanetManager turns mouse input into pickUp, drag and drop; the planet keeps the
 * outcome in isSet, which CheckButtonClick reads. DoneLerp drives the motion: update consumes it
 * to start one section, and StartRevolution sets it again at the end. SolarLearn has no dragging
 * and sets DoneLerp straight away.
 */
#include "science/physics/solar_system/solar_system.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace engine {
std::span<const EnumName<Class8::SolarSystem::Direction>> EnumNames<Class8::SolarSystem::Direction>::names() {
    using T = Class8::SolarSystem::Direction;
    // The returned span points into this array, so it needs static storage.
    static constexpr std::array<EnumName<T>, 3> kNames{
        {{"Not", T::Not}, {"ClockWise", T::ClockWise}, {"AntiClockWise", T::AntiClockWise}}};
    return kNames;
}
}  // namespace engine

namespace Class8::SolarSystem {

namespace {

// Accepts an unset reference, so callers need no test of their own.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// ---- a planet ----

void Planets::Init(engine::GameObject& parent, float rotationSpeed, float revolutionSpeed, Direction rotDir,
                   Direction revDir, float radiusX, float radiusY, float size, int noOfSections) {
    // Guards the division by the section count and the random range below.
    if (noOfSections < 1) {
        engine::log::error(describe() + ": an orbit needs at least one section, not " +
                           std::to_string(noOfSections));
        return;
    }
    engine::Transform& self = transform();
    // This is the line-up place, already set by Planet::Init; SetOriginalPos brings the planet
    // back to it.
    startPos = self.position();
    planetSize = size;
    NoOfSections = noOfSections;
    RotationSpeed = rotationSpeed;
    RevolutionSpeed = revolutionSpeed;
    rotationDirection = rotDir;
    revolutionDirection = revDir;
    RadiusX = radiusX;
    RadiusY = radiusY;

    auto* line = gameObject().getComponent<engine::LineRenderer>();
    if (!line) line = gameObject().addComponent<engine::LineRenderer>();
    orbitLine = engine::Ref<engine::LineRenderer>(line);
    if (lineMat) line->setSharedMaterial(lineMat);
    line->widthMultiplier = 0.1f;
    // One point more than there are sections, so that the last closes the ring: with 72 sections,
    // point 72 lies at 360 degrees, on top of point 0. positions leaves that repeat out.
    line->setPositionCount(NoOfSections + 1);
    positions.assign(static_cast<size_t>(NoOfSections), engine::Vector3());

    const int k = engine::random().rangeInclusive(0, NoOfSections - 1);
    // Whole degrees, as the orbit has always been drawn: 5 for 72 sections.
    const int step = 360 / NoOfSections;
    for (int i = 0; i <= NoOfSections; ++i) {
        const double a = static_cast<double>(i * step) * std::numbers::pi / 180.0;
        // Sine goes to x and cosine to y, so point 0 is at (0, RadiusY) and, at 5 degrees a step,
        // point 18 is at about (RadiusX, 0). Rising indices therefore run clockwise with x to the
        // right and y up, which update relies on.
        const engine::Vector3 point(static_cast<float>(std::sin(a)) * RadiusX,
                                    static_cast<float>(std::cos(a)) * RadiusY, 0.f);
        line->setPosition(i, point);
        if (i < NoOfSections) positions[static_cast<size_t>(i)] = point;
        if (i != k) continue;
        IthPosition = k;
        endPos = point;
        // Without a template the planet itself goes onto the orbit. With one, a holder copy marks
        // the point and the planet stays in the line-up.
        if (!holderTemplate) {
            self.setPosition(endPos);
            gameObject().setParent(&parent);
        } else {
            engine::GameObject& copy =
                world().instantiate(*holderTemplate, endPos, engine::Quaternion::identity(), &parent);
            // The template waits inactive in the scene, so that it is no holder itself.
            copy.setActive(true);
            holder = engine::Ref<engine::GameObject>(&copy);
        }
    }
}

// Seats the planet on the holder it was dropped on, whether right or wrong. isSet comes from the
// distance to endPos and not from comparing holders, so another holder closer to endPos than
// errorDistanceValue would pass as well.
void Planets::CheckForPosition(engine::GameObject& target) {
    transform().localScale = engine::Vector3::one() * planetSize;
    newHolder = engine::Ref<engine::GameObject>(&target);
    target.setActive(false);
    transform().setPosition(target.transform().position());
    isSet = engine::Vector3::distance(target.transform().position(), endPos) < errorDistanceValue;
}

// Undoes a drop: the recorded holder, if there is one, shows again and the planet returns to the
// line-up at the size pickUp also uses.
void Planets::SetOriginalPos() {
    show(newHolder, true);
    transform().localScale = engine::Vector3(2.f, 2.f, 2.f);
    transform().setPosition(startPos);
    isSet = false;
}

// A bad index is put back to 0 and the revolution goes on; an empty orbit is the one case that
// returns false.
bool Planets::checkOrbitIndex() {
    const int n = static_cast<int>(positions.size());
    if (n == 0) {
        engine::log::error(describe() + ": no orbit to revolve along (Init has not run)");
        return false;
    }
    if (IthPosition < 0 || IthPosition >= n) {
        engine::log::error(describe() + ": orbit point " + std::to_string(IthPosition) + " is outside 0.." +
                           std::to_string(n - 1) + "; the revolution goes on from 0");
        IthPosition = 0;
    }
    return true;
}

void Planets::update() {
    // RotationSpeed is the turn per update, not per second.
    const float spin = rotationDirection == Direction::ClockWise ? RotationSpeed : -RotationSpeed;
    transform().rotate(engine::Vector3::up(), spin, engine::Space::World);
    if (!DoneLerp) return;
    // Cleared before the orbit check, so a failed check is logged once and not on every frame. It
    // also keeps a second section from starting while one is running.
    DoneLerp = false;
    if (!checkOrbitIndex()) return;
    const int n = static_cast<int>(positions.size());
    const engine::Vector3 start = positions[static_cast<size_t>(IthPosition)];
    engine::Vector3 end;
    if (revolutionDirection == Direction::ClockWise) {
        // The index wraps round the ring: with 72 points, 71 is followed by 0, and in the other
        // direction 0 is followed by 71.
        IthPosition = IthPosition == n - 1 ? 0 : IthPosition + 1;
        end = positions[static_cast<size_t>(IthPosition)];
    } else if (revolutionDirection == Direction::AntiClockWise) {
        IthPosition = IthPosition == 0 ? n - 1 : IthPosition - 1;
        end = positions[static_cast<size_t>(IthPosition)];
    }
    startStep(StartRevolution(start, end));
}

// Moves the planet along one straight section. The ends are taken by value because the coroutine
// outlives the update call whose locals they are. RevolutionSpeed counts sections per second: at
// 0.5 a section takes about 2 seconds and a ring of 72 about 144.
engine::Step Planets::StartRevolution(engine::Vector3 startLerpPos, engine::Vector3 endLerpPos) {
    float t = 0.f;
    for (;;) {
        t += world().time().deltaTime() * RevolutionSpeed;
        transform().setPosition(engine::Vector3::lerp(startLerpPos, endLerpPos, t));
        // Tested after the move, so the last step towards the end point is still applied.
        if (t > 1.f) break;
        co_await engine::nextFrame();
    }
    DoneLerp = true;
}

void Planets::declare(engine::TypeBuilder<Planets>& t) {
    t.field("endPos", &Planets::endPos)
        .field("startPos", &Planets::startPos)
        .field("errorDistanceValue", &Planets::errorDistanceValue)
        .field("holderTemplate", &Planets::holderTemplate)
        .field("planetSize", &Planets::planetSize)
        .field("lineMat", &Planets::lineMat)
        .field("holder", &Planets::holder)
        .field("newHolder", &Planets::newHolder)
        .field("isSet", &Planets::isSet)
        .field("orbitLine", &Planets::orbitLine)
        .field("rotationDirection", &Planets::rotationDirection)
        .field("revolutionDirection", &Planets::revolutionDirection)
        .field("RotationSpeed", &Planets::RotationSpeed)
        .field("RevolutionSpeed", &Planets::RevolutionSpeed)
        .field("RadiusX", &Planets::RadiusX)
        .field("RadiusY", &Planets::RadiusY)
        .field("NoOfSections", &Planets::NoOfSections)
        .field("positions", &Planets::positions)
        .field("IthPosition", &Planets::IthPosition)
        .field("DoneLerp", &Planets::DoneLerp)
        .op("SetOriginalPos", &Planets::SetOriginalPos);
}

// ---- a planet's settings ----

bool Planet::Init(engine::GameObject& parent, const engine::Vector3& pos,
                  const engine::Component& owner) const {
    if (!planet) {
        engine::log::error(owner.describe() + ": a planet entry has no planet");
        return false;
    }
    // The position has to be set first, since Planets::Init stores it as startPos.
    planet->transform().setPosition(pos);
    // 72 divides 360 evenly, which gives whole steps of 5 degrees and a closed ring.
    planet->Init(parent, rotationSpeed, revolutionSpeed, rotationDirection, revolutionDirection, radiusX,
                 radiusY, size, 72);
    return true;
}

void Planet::declare(engine::RecordBuilder<Planet>& r) {
    r.field("planet", &Planet::planet)
        .field("radiusX", &Planet::radiusX)
        .field("radiusY", &Planet::radiusY)
        .field("rotationSpeed", &Planet::rotationSpeed)
        .field("revolutionSpeed", &Planet::revolutionSpeed)
        .field("rotationDirection", &Planet::rotationDirection)
        .field("revolutionDirection", &Planet::revolutionDirection)
        .field("size", &Planet::size);
}

// ---- the game ----

void PlanetManager::awake() {
    rounds_.round().owner = describe();
    if (!engine::fieldSet(*this, HolderContainer, "HolderContainer")) return;
    // The places are read before Init moves any planet.
    std::vector<engine::Vector3> places;
    for (const Planet& p : planet)
        if (p.planet) places.push_back(p.planet->transform().position());
    Extention::Jumble(places);
    size_t j = 0;
    // j advances only past entries that have a planet, matching how places was filled. With
    // entries A, empty, C, A takes places[0] and C takes places[1]. The empty entry gets a default
    // vector, because j may already be past the end there.
    for (const Planet& p : planet)
        if (p.Init(*HolderContainer, p.planet ? places[j] : engine::Vector3(), *this)) ++j;
}

// Needs a main camera, which update checks for, and the depth that pickUp stores in
// screenPosition.z, as a mouse position has none.
engine::Vector3 PlanetManager::pointerAtDepth() const {
    const engine::Vector2 m = world().input().mousePosition();
    return engine::Camera::main()->screenToWorldPoint(engine::Vector3(m.x, m.y, screenPosition.z));
}

// The first thing the ray meets decides, so an object in front hides a planet. hit is filled even
// when the result is null because of the tag.
engine::GameObject* PlanetManager::ReturnClickedObject(engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector2 m = world().input().mousePosition();
    engine::Physics& physics = engine::Physics::of(world());
    // The planets spin and revolve by transform: the ray must see where they are now.
    physics.syncTransforms();
    auto found = physics.raycast(camera->screenPointToRay(engine::Vector3(m.x, m.y, 0.f)), 100.f);
    if (!found) return nullptr;
    hit = *found;
    return hit.gameObject && hit.gameObject->compareTag("Planet") ? hit.gameObject : nullptr;
}

void PlanetManager::pickUp() {
    engine::RaycastHit hit;
    engine::GameObject* picked = ReturnClickedObject(hit);
    if (!picked) return;
    auto* planets = picked->getComponent<Planets>();
    if (!planets) {
        engine::log::error(describe() + ": " + picked->name + " is tagged Planet but has no Planets");
        return;
    }
    selectedPlanet = engine::Ref<Planets>(planets);
    target = engine::Ref<engine::GameObject>(picked);
    // The holder is free again; the planet no longer counts it as its own, so a later return to
    // the line-up cannot show it under a planet dropped on it since.
    show(planets->newHolder, true);
    planets->newHolder = {};
    picked->transform().localScale = engine::Vector3(2.f, 2.f, 2.f);
    isMouseDrag = true;
    if (planetName) {
        planetName->text = picked->name;
        planetName->gameObject().setActive(true);
    }
    // The depth must be stored before pointerAtDepth uses it. offset keeps the planet from jumping
    // to the pointer: grabbed at (2.5, 1, 0) with its centre at (3, 1, 0), it keeps (0.5, 0, 0).
    screenPosition = engine::Camera::main()->worldToScreenPoint(picked->transform().position());
    offset = picked->transform().position() - pointerAtDepth();
}

void PlanetManager::drag() {
    if (!target) return;
    // Worked out afresh from the pointer, so the -2 in z does not add up over frames. With offset
    // (0.5, 0, 0), a pointer at (4, 2, 0) puts the planet at (4.5, 2, -2).
    target->transform().setPosition(pointerAtDepth() + offset + engine::Vector3(0.f, 0.f, -2.f));
}

void PlanetManager::drop() {
    // The drag state is cleared before the outcome is worked out, so a release with no planet
    // picked, or one destroyed meanwhile, leaves no drag behind.
    isMouseDrag = false;
    if (planetName) planetName->gameObject().setActive(false);
    Planets* planets = selectedPlanet.get();
    selectedPlanet = {};
    target = {};
    if (!planets) return;
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector2 m = world().input().mousePosition();
    engine::Physics& physics = engine::Physics::of(world());
    // The planet was moved by transform this frame.
    physics.syncTransforms();
    // The ray starts at the planet and follows the view direction through the pointer, so what
    // lies behind the planet decides the drop, not what lies under the pointer.
    const engine::Vector3 along = camera->screenPointToRay(engine::Vector3(m.x, m.y, 0.f)).direction;
    auto hit = physics.raycast(engine::Ray(planets->transform().position(), along));
    if (hit && hit->gameObject && hit->gameObject->compareTag("Holder"))
        planets->CheckForPosition(*hit->gameObject);
    else
        planets->SetOriginalPos();
}

void PlanetManager::update() {
    engine::InputSystem& input = world().input();
    // Tested here for pointerAtDepth, pickUp and drop, which use the camera unchecked. Picking
    // comes before dropping so that a press and release within one frame still ends the drag.
    if (!engine::Camera::main()) return;
    if (input.getMouseButtonDown(0)) pickUp();
    if (isMouseDrag && input.getMouseButton(0)) drag();
    if (input.getMouseButtonUp(0)) drop();
}

void PlanetManager::CheckButtonClick() {
    // Revolutions start once.
    if (won_) return;
    for (const Planet& p : planet) {
        // An entry without a planet counts as not placed, so the win loop below can use p.planet
        // untested. After a loss won_ stays false, and the player may move planets and check
        // again.
        if (p.planet && p.planet->isSet) continue;
        show(LoosePanel, true);
        rounds_.lose();
        return;
    }
    won_ = true;
    show(WonPanel, true);
    // On its next update each planet sets off from positions[IthPosition], the point where its
    // holder was made.
    for (const Planet& p : planet) p.planet->DoneLerp = true;
    rounds_.win();
}

void PlanetManager::ResetGame() {
    world().scenes().reloadActiveByIndex(describe());
}

void PlanetManager::declare(engine::TypeBuilder<PlanetManager>& t) {
    t.field("planet", &PlanetManager::planet)
        .field("HolderContainer", &PlanetManager::HolderContainer)
        .field("planetName", &PlanetManager::planetName)
        .field("selectedPlanet", &PlanetManager::selectedPlanet)
        .field("isMouseDrag", &PlanetManager::isMouseDrag)
        .field("target", &PlanetManager::target)
        .field("screenPosition", &PlanetManager::screenPosition)
        .field("offset", &PlanetManager::offset)
        .field("WonPanel", &PlanetManager::WonPanel)
        .field("LoosePanel", &PlanetManager::LoosePanel)
        .op("CheckButtonClick", &PlanetManager::CheckButtonClick)
        .op("ResetGame", &PlanetManager::ResetGame);
}

// ---- the learn scene ----

void SolarLearn::awake() {
    // Planets without a holder template are already on their orbit after Init and can revolve at
    // once. Init returns false for an empty entry, which keeps p.planet from being used there.
    for (const Planet& p : planet)
        if (p.Init(gameObject(), engine::Vector3(), *this)) p.planet->DoneLerp = true;
}

void SolarLearn::declare(engine::TypeBuilder<SolarLearn>& t) {
    t.field("planet", &SolarLearn::planet);
}

// ---- the check button ----

Button3D::Button3D() {
    _HighLight = engine::Color(1.f, 0.92f, 0.016f, 1.f);
    _Normal = engine::Color(0.f, 0.f, 1.f, 1.f);
}

void Button3D::awake() {
    setColour(_Interactable ? _Normal : _Disabled);
}

void Button3D::onMouseDown() {
    if (!_Interactable) return;
    // Painted before press(), so that if the press disables the button, the disabled colour is not
    // painted over.
    setColour(_Pressed);
    press();
}

void Button3D::onMouseOver() {
    if (_Interactable) setColour(_HighLight);
}

void Button3D::setInteractable(bool flag) {
    _Interactable = flag;
    setColour(flag ? _Normal : _Disabled);
}

// The flag is passed on unchanged: true makes the button interactable and false turns it off.
void Button3D::Disable(bool flag) {
    setInteractable(flag);
}

void Button3D::declare(engine::TypeBuilder<Button3D>& t) {
    declareCore(t);
    t.field("_Pressed", &Button3D::_Pressed)
        .field("_Disabled", &Button3D::_Disabled)
        .op("Disable", &Button3D::Disable);
}

}  // namespace Class8::SolarSystem
