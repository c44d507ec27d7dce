/*
 * Runs a game of telling polygons from other shapes while they drift, along with tap panels and
 * small scene helpers. sorting waits for the tracked target unless isNormal is set, then Spawn
 * draws equal numbers of both kinds and picks which to ask for. A pressed applyforce shape adds
 * itself to the shared checkpolygon list or takes itself off, but only while tutorialstop is set,
 * as HidePanel does. checkresult compares that list with the shapes asked for, and a scene reload
 * starts the next game. Separately, Click_Geo and NUM_Geo share a block flag that keeps a second
 * panel from opening.
 */
#include "maths/geometry/polygon_sorting/polygon_sorting.h"

#include <algorithm>
#include <numeric>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"

namespace Class6 {

namespace {

// Compares by identity: two copies of the same model count as different objects.
bool contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.get() == o; });
}

const engine::Color kSelected(1.f, 0.f, 0.f, 1.f);

}  // namespace

// ---- sorting

void sorting::awake() {
    Singleton<sorting>::awake();
    // Set before attach, so that a change the gate reports from then on finds its handler.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, isNormal, isActiveAndEnabled());
}

void sorting::start() {
    round_.owner = describe();
    engine::fieldSet(*this, qusetionText, "qusetionText");
    startStep(waitThenSpawn());
}

// With isNormal set this never suspends and spawns at once. Otherwise it resumes when the gate
// reports the target.
engine::Step sorting::waitThenSpawn() {
    if (!isNormal) {
        gate_.catchUp();
        co_await gate_.untilTracked();
        tracking = true;
    }
    Spawn();
}

// Shuffles the integers from min to max - 1 and keeps the first count. GetRandomList(0, 5, 3)
// shuffles 0 to 4 and returns three of them; an empty range returns an empty list, and a count
// above the range returns all of it.
std::vector<int> sorting::GetRandomList(int min, int max, int count) {
    std::vector<int> all;
    for (int i = min; i < max; ++i) all.push_back(i);
    // A shuffle cut to length draws each value once, so a short range cannot loop for ever.
    for (size_t i = 0; i < all.size(); ++i) {
        // The upper bound is exclusive, so j runs from i to the last index; places before i are
        // already settled and are not drawn again.
        const int j = engine::random().range(static_cast<int>(i), static_cast<int>(all.size()));
        std::swap(all[i], all[static_cast<size_t>(j)]);
    }
    // A negative count would turn into a huge size_t in the cast below and leave the list uncut.
    if (count < 0) count = 0;
    if (static_cast<size_t>(count) < all.size()) all.resize(static_cast<size_t>(count));
    return all;
}

void sorting::Spawn() {
    // Spawn is also an op, so it can run before the wait for the target ends; the later call then
    // does nothing. The flag is set before the checks, so a start refused for too few shapes is
    // not tried again.
    if (spawned_) return;
    spawned_ = true;
    order = engine::random().rangeInclusive(0, 1);
    if (qusetionText) qusetionText->text = order == 1 ? _nonpolygonalstring : _polygonstring;
    const int n = engine::random().rangeInclusive(3, 4);
    const std::vector<int> polygons = GetRandomList(0, static_cast<int>(_polygon.size()), n);
    const std::vector<int> others = GetRandomList(0, static_cast<int>(_nonpolygon.size()), n);
    // GetRandomList returns fewer values when a pool is short, and this is where that shows: with
    // 3 polygons and n = 4 nothing is switched on.
    if (static_cast<int>(polygons.size()) < n || static_cast<int>(others.size()) < n) {
        engine::log::error(describe() + ": fields _polygon and _nonpolygon hold " +
                           std::to_string(_polygon.size()) + " and " + std::to_string(_nonpolygon.size()) +
                           " shapes; the game draws " + std::to_string(n) + " of each and does not start");
        return;
    }
    for (int i = 0; i < n; ++i) {
        auto& p = _polygon[static_cast<size_t>(polygons[static_cast<size_t>(i)])];
        auto& q = _nonpolygon[static_cast<size_t>(others[static_cast<size_t>(i)])];
        if (!p || !q) {
            engine::log::error(describe() + ": a shape of _polygon or _nonpolygon is not set");
            // Skipping the pair rather than the one missing shape keeps both active lists equally
            // long.
            continue;
        }
        p->setActive(true);
        q->setActive(true);
        activepolygon.push_back(p);
        activenonpolygon.push_back(q);
    }
}

// Equal size plus every pick being asked for means the two sets match, because onMouseDown keeps
// checkpolygon free of duplicates. With three shapes asked for, two correct picks fail on size and
// three picks with one wrong fail on membership.
void sorting::checkresult() {
    const auto& asked = order == 0 ? activepolygon : activenonpolygon;
    bool right = checkpolygon.size() == asked.size();
    for (const auto& shape : checkpolygon)
        if (!contains(asked, shape.get())) right = false;
    engine::Ref<engine::GameObject>& panel = right ? winpanel : loosepanel;
    if (engine::fieldSet(*this, panel, right ? "winpanel" : "loosepanel")) panel->setActive(true);
    round_.judge(right);
}

// Also opens the board for play: until tutorialstop is true, applyforce::onMouseDown ignores
// presses.
void sorting::HidePanel() {
    tutorialstop = true;
    for (auto* panel : {&winpanel, &loosepanel, &tutorialPanel})
        if (*panel) (*panel)->setActive(false);
}

// Nothing here empties the lists or clears spawned_, so a new game comes from reloading the scene.
// The time scale goes back to 1 first, so that a changed speed is not carried over.
void sorting::winLoosePanelClick() {
    engine::time().timeScale = 1.f;
    world().scenes().reloadActive();
}

// The active lists and checkpolygon are left out: they are filled during play by Spawn and by the
// shapes.
void sorting::declare(engine::TypeBuilder<sorting>& t) {
    t.field("_polygon", &sorting::_polygon)
        .field("_nonpolygon", &sorting::_nonpolygon)
        .field("qusetionText", &sorting::qusetionText)
        .field("_polygonstring", &sorting::_polygonstring)
        .field("_nonpolygonalstring", &sorting::_nonpolygonalstring)
        .field("order", &sorting::order)
        .field("winpanel", &sorting::winpanel)
        .field("loosepanel", &sorting::loosepanel)
        .field("tutorialPanel", &sorting::tutorialPanel)
        .field("tutorialstop", &sorting::tutorialstop)
        .field("tracking", &sorting::tracking)
        .field("isNormal", &sorting::isNormal)
        .op("TrackFound", &sorting::TrackFound)
        .op("Spawn", &sorting::Spawn)
        .op("checkresult", &sorting::checkresult)
        .op("HidePanel", &sorting::HidePanel)
        .op("winLoosePanelClick", &sorting::winLoosePanelClick);
}

// ---- applyforce

void applyforce::start() {
    // Overwrites any colour set beforehand, since this is the one a deselected shape returns to.
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) initColor = r->material().color;
    // The shapes drift in the board's plane: contacts between them must not lift one off it. Scene
    // data holds one constraint, so the position freeze is added here.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>())
        body->constraints = body->constraints | engine::RigidbodyConstraints::FreezePositionZ;
    // The first push comes without delay. The string has to stay the same as the op name in
    // declare.
    invokeRepeating("addingforce", 0.f, 1.f);
}

// Each axis gets -1, 0 or 1, so a draw of (0, 0) gives no push that time and (1, 1) pushes about
// 1.41 times as hard as (1, 0). z stays 0 to keep the drift in the board's plane.
void applyforce::addingforce() {
    auto* body = gameObject().getComponent<engine::Rigidbody>();
    if (!body) return;
    const float x = static_cast<float>(engine::random().rangeInclusive(-1, 1));
    const float y = static_cast<float>(engine::random().rangeInclusive(-1, 1));
    body->addForce(engine::Vector3(x, y, 0.f), engine::ForceMode::Impulse);
}

void applyforce::paint(const engine::Color& colour) {
    if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->material().color = colour;
}

// Toggles the shape. Its colour, isclicked and its place in checkpolygon change together, because
// checkresult sees only the list and the student only the colour.
void applyforce::onMouseDown() {
    sorting* game = sorting::Instance();
    if (!game->tutorialstop) return;
    auto& picked = game->checkpolygon;
    if (!isclicked) {
        paint(kSelected);
        // isclicked is also a declared field and can start out of step with the list, so
        // membership is tested before adding; a duplicate would upset the size test in
        // checkresult.
        if (!contains(picked, &gameObject())) picked.emplace_back(&gameObject());
        isclicked = true;
    } else {
        paint(initColor);
        std::erase_if(picked, [this](const auto& r) { return r.get() == &gameObject(); });
        isclicked = false;
    }
}

void applyforce::declare(engine::TypeBuilder<applyforce>& t) {
    t.field("length", &applyforce::length)
        .field("initpos", &applyforce::initpos)
        .field("speed", &applyforce::speed)
        .field("Type", &applyforce::Type)
        .field("isclicked", &applyforce::isclicked)
        .field("initColor", &applyforce::initColor)
        .op("addingforce", &applyforce::addingforce);
}

// ---- tableforce

void tableforce::Makepoints() {
    if (!engine::fieldSet(*this, initpos, "initpos") || !engine::fieldSet(*this, finalpos, "finalpos"))
        return;
    const engine::Vector3 a = initpos->transform().position();
    const engine::Vector3 b = finalpos->transform().position();
    const float stepX = (b.x - a.x) / static_cast<float>(noofrows) + 1.f;
    const float stepY = (b.y - a.y) / static_cast<float>(noofcolumn) + 1.f;
    // With zero rows or columns the total is 0 and the loop does not run, so the unusable step
    // from the float division above goes unused.
    const int total = noofrows * noofcolumn;
    for (int i = 0; i < total; ++i) {
        // count, spawnpointx and spawnpointy are members, so a second call carries on from where
        // the first one stopped.
        count += 1;
        if (count == noofcolumn) {
            count = 0;
            spawnpointx = stepX;
            spawnpointy += stepY;
        }
        spawnpointx += stepX;
        const engine::Vector3 at(spawnpointx, spawnpointy, 0.f);
        _spawnpoints.push_back(at);
        // Tested after the point is stored, so _spawnpoints is filled even when there is no model
        // to copy.
        if (engine::fieldSet(*this, character, "character"))
            world().instantiate(*character, at, engine::Quaternion::identity());
    }
}

void tableforce::declare(engine::TypeBuilder<tableforce>& t) {
    t.field("_polygon", &tableforce::_polygon)
        .field("_nonpolygon", &tableforce::_nonpolygon)
        .field("_spawnpoints", &tableforce::_spawnpoints)
        .field("initpos", &tableforce::initpos)
        .field("finalpos", &tableforce::finalpos)
        .field("count", &tableforce::count)
        .field("noofrows", &tableforce::noofrows)
        .field("noofcolumn", &tableforce::noofcolumn)
        .field("character", &tableforce::character)
        .field("spawnpointx", &tableforce::spawnpointx)
        .field("spawnpointy", &tableforce::spawnpointy)
        .op("Makepoints", &tableforce::Makepoints);
}

// ---- Click_Geo, NUM_Geo, Touch_Geo

void Click_Geo::update() {
    if (block) return;
    kit::PointerQuery query;
    query.moment = kit::PointerMoment::Up;
    // Accepts only objects that carry NUM_Geo, which is why info is used below without a null
    // test. The cast is there just to call getComponent; the filter changes nothing.
    const auto hit = kit::pointerRay(query, [](const engine::GameObject& o) {
        return const_cast<engine::GameObject&>(o).getComponent<NUM_Geo>() != nullptr;
    });
    if (!hit) return;
    auto* info = hit->gameObject->getComponent<NUM_Geo>();
    newhit = hit->gameObject;
    if (engine::fieldSet(*info, info->InfoPanel, "InfoPanel")) info->InfoPanel->setActive(true);
    block = true;
}

void Click_Geo::declare(engine::TypeBuilder<Click_Geo>& t) {
    t.field("newhit", &Click_Geo::newhit).field("block", &Click_Geo::block);
}

// Closing the panel also clears block, without which Click_Geo would ignore every later tap.
void NUM_Geo::Simple() {
    if (InfoPanel) InfoPanel->setActive(false);
    if (Click_Geo::Instance) Click_Geo::Instance->block = false;
}

void NUM_Geo::declare(engine::TypeBuilder<NUM_Geo>& t) {
    t.field("InfoPanel", &NUM_Geo::InfoPanel).op("Simple", &NUM_Geo::Simple);
}

// Called again while the pointer stays, so zoom lets the growth happen once: a scale of 1 becomes
// 1.2 and holds.
void Touch_Geo::onMouseOver() {
    if (!zoom) return;
    transform().localScale = transform().localScale + engine::Vector3(0.2f, 0.2f, 0.2f);
    zoom = false;
}

// Takes off the same 0.2 without testing zoom, so it relies on a growth having come first.
void Touch_Geo::onMouseExit() {
    transform().localScale = transform().localScale - engine::Vector3(0.2f, 0.2f, 0.2f);
    zoom = true;
}

void Touch_Geo::declare(engine::TypeBuilder<Touch_Geo>& t) {
    t.field("zoom", &Touch_Geo::zoom);
}

}  // namespace Class6
