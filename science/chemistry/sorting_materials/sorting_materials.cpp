/*
 * Runs an odd-one-out game in which a row of objects from one group hides a single object from
 * another, and the player drags the odd one to the dustbin. Handler spawns the row once the
 * tracker is found, selectbox moves an object and reports its type on a drop, and Handler counts
 * that type in ObjectList to score the answer. Each answer destroys the row and, while the tracker
 * is found, spawns the next. Two small learn components only show text for a tap and use none of
 * this state.
 */
#include "science/chemistry/sorting_materials/sorting_materials.h"

#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"

namespace Class6 {

// type is the key that Checkgroups counts, so objects of one group need the same value. name is
// the wording copied into text when the object is spawned.
void ContainerSorting::declare(engine::TypeBuilder<ContainerSorting>& t) {
    t.field("type", &ContainerSorting::type)
        .field("name", &ContainerSorting::name)
        .field("text", &ContainerSorting::text);
}

// ---- the game ----

void Handler::start() {
    // The callback is set before the gate is attached, so no tracker event can arrive without a
    // receiver.
    gate_.changed = [this](bool found) { isFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackerFound, false, true);
    // Overrides whatever health was loaded for the field, so a game starts with three mistakes to
    // spend.
    health = 3;
    if (healthText) healthText->text = std::to_string(health);
}

// Objects appear only if the tracker has been found by the time the tutorial closes.
void Handler::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
    if (trackerFound) SpawnObjects();
}

void Handler::Restart() {
    world().scenes().reloadActive();
}

// No group maps to itself, so the odd object comes from a different list than the row. Groups 0, 1
// and 2 form a cycle and 3 and 4 pair up: a row from Type5 (index 4) gets its odd object from
// Type4 (index 3). An index out of range gives 0.
int Handler::oddGroupOf(int g) {
    static constexpr int kOdd[kGroups] = {1, 2, 0, 4, 3};
    return g >= 0 && g < kGroups ? kOdd[g] : 0;
}

const std::vector<engine::Ref<engine::GameObject>>& Handler::group(int g) const {
    const std::vector<engine::Ref<engine::GameObject>>* groups[kGroups] = {&Type1, &Type2, &Type3, &Type4,
                                                                           &Type5};
    // The clamp keeps a bad index inside the array: -1 reads Type1 and 7 reads Type5.
    return *groups[std::clamp(g, 0, kGroups - 1)];
}

// Picks from the first five templates at most: a list of eight offers five, a list of three offers
// three. Picks are independent, so a row can hold the same object twice. Returns null after
// logging when the list or the chosen slot is empty.
engine::GameObject* Handler::spawnFrom(int g, const engine::Vector3& at) {
    const auto& templates = group(g);
    const int pool = std::min<int>(5, static_cast<int>(templates.size()));
    if (pool == 0) {
        engine::log::error(describe() + ": Type" + std::to_string(g + 1) + " holds no templates");
        return nullptr;
    }
    const engine::Ref<engine::GameObject>& original =
        templates[static_cast<size_t>(engine::random().range(0, pool))];
    if (!original) {
        engine::log::error(describe() + ": a template of Type" + std::to_string(g + 1) + " is empty");
        return nullptr;
    }
    return &world().instantiate(*original, at, engine::Quaternion::identity(), &gameObject());
}

namespace {
// Null is accepted, so a failed spawn just leaves a gap. An object without a label is still
// listed: it can't be counted, but ResetGame must find it to destroy it.
void labelAndList(engine::GameObject* o, std::vector<engine::Ref<engine::GameObject>>& list) {
    if (!o) return;
    if (auto* label = o->getComponent<ContainerSorting>()) {
        if (label->text) label->text->text = label->name;
    } else {
        engine::log::error(o->describe() + ": the object has no ContainerSorting label");
    }
    list.emplace_back(o);
}
}  // namespace

void Handler::SpawnObjects() {
    if (!objectPosition) {
        engine::log::error(describe() + ": objectPosition is not set");
        return;
    }
    const int g = engine::random().range(0, kGroups);
    // The odd object goes right after the main object number k. With k = 1 and a start at x 0,
    // main objects take 0 and 1 spacings, the odd one takes 2, and the next main object takes 3.
    const int k = engine::random().range(0, kRow);
    const int odd = oddGroupOf(g);
    engine::Vector3 at = objectPosition->transform().position();
    engine::GameObject* oddObject = nullptr;
    for (int i = 0; i < kRow; ++i) {
        engine::GameObject* main = spawnFrom(g, at);
        if (i == k) {
            at.x += kSpacing;
            oddObject = spawnFrom(odd, at);
        }
        labelAndList(main, ObjectList);
        at.x += kSpacing;
    }
    // Listed last whatever its place in the row, so list order doesn't follow the order on screen.
    labelAndList(oddObject, ObjectList);
}

// The answer is right when exactly one listed object has the dropped type. In a row of three A and
// one B, dropping B counts 1 and scores, while dropping an A counts 3 and costs a life.
void Handler::Checkgroups(std::string name) {
    count = 0;
    for (const auto& o : ObjectList) {
        auto* label = o ? o->getComponent<ContainerSorting>() : nullptr;
        if (label && label->type == name) ++count;
    }
    if (count == 1) {
        ++score;
        // The target doubles with each win while the score carries on: from a nextScore of 5, wins
        // come at 5, 10 and 20.
        if (score >= nextScore) {
            rounds_.win();
            nextScore *= 2;
            // The delayed call names its method by a string, the same one that declare registers
            // as an op.
            invoke("Complete", kPanelDelay);
        }
    } else {
        --health;
        if (health <= 0) {
            rounds_.lose();
            invoke("Failed", kPanelDelay);
        }
        if (healthText) healthText->text = std::to_string(health);
    }
    if (ScoreText) ScoreText->text = std::to_string(score);
    ResetGame();
}

// The list is cleared right after its objects are destroyed, so the next count can't include the
// old row. Without the tracker, no new row is made here.
void Handler::ResetGame() {
    for (const auto& o : ObjectList)
        if (o) world().destroy(*o);
    ObjectList.clear();
    count = 0;
    if (trackerFound) SpawnObjects();
}

void Handler::Complete() {
    if (GameComplete) GameComplete->setActive(true);
}

void Handler::Failed() {
    if (GameFinish) GameFinish->setActive(true);
}

void Handler::declare(engine::TypeBuilder<Handler>& t) {
    t.field("objectPosition", &Handler::objectPosition)
        .field("GameFinish", &Handler::GameFinish)
        .field("GameComplete", &Handler::GameComplete)
        .field("Type1", &Handler::Type1)
        .field("Type2", &Handler::Type2)
        .field("Type3", &Handler::Type3)
        .field("Type4", &Handler::Type4)
        .field("Type5", &Handler::Type5)
        .field("ObjectList", &Handler::ObjectList)
        .field("healthText", &Handler::healthText)
        .field("ScoreText", &Handler::ScoreText)
        .field("tutorialPanel", &Handler::tutorialPanel)
        .field("score", &Handler::score)
        .field("health", &Handler::health)
        .field("trackerFound", &Handler::trackerFound)
        .field("count", &Handler::count)
        .field("nextScore", &Handler::nextScore)
        .op("hideTutorial", &Handler::hideTutorial)
        .op("Restart", &Handler::Restart)
        .op("Checkgroups", &Handler::Checkgroups)
        .op("isFound", &Handler::isFound)
        .op("SpawnObjects", &Handler::SpawnObjects)
        .op("ResetGame", &Handler::ResetGame)
        .op("Complete", &Handler::Complete)
        .op("Failed", &Handler::Failed);
}

// ---- dragging ----

void selectbox::start() {
    // The home an object returns to when it is dropped anywhere but the dustbin.
    initpos = transform().position();
    initrot = transform().rotation();
    col = gameObject().getComponent<engine::Collider>();
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    // Index 1 is the y axis, held so that dragging moves the object sideways and in depth while
    // its height stays put.
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void selectbox::onMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPoint = cam->worldToScreenPoint(transform().position());
    if (!drag_.begin(gameObject(), engine::input().mousePosition())) return;
    // Read before the lift below, so kLift isn't part of the stored offset. When begin refuses the
    // drag, the object isn't lifted either.
    offset = drag_.offset();
    transform().setPosition(transform().position() + engine::Vector3(0.f, kLift, 0.f));
}

void selectbox::onMouseDrag() {
    // Mouse events still arrive after a refused begin, so this and onMouseUp do nothing unless a
    // drag is running.
    if (!drag_.dragging()) return;
    if (engine::Camera* cam = engine::Camera::main())
        screenPoint = cam->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
}

void selectbox::onMouseUp() {
    if (!drag_.dragging()) return;
    drag_.end();
    // Looks for the bin beneath the object itself, at no distance limit, and recognises it by its
    // exact name.
    auto hit = kit::rayBelow(gameObject(), std::numeric_limits<float>::infinity());
    if (hit && hit->gameObject && hit->gameObject->name == "dustbin") {
        const engine::Vector3 bin = hit->gameObject->transform().position();
        // Takes x and z from the bin but the height from the start, which also undoes the lift.
        transform().setPosition(engine::Vector3(bin.x, initpos.y, bin.z));
        auto* label = gameObject().getComponent<ContainerSorting>();
        if (!label) {
            engine::log::error(describe() + ": the dropped object has no ContainerSorting label");
            return;
        }
        // The last use of this object: Checkgroups ends in ResetGame, which destroys the listed
        // objects, and this one is normally among them. The type is passed by value, so the count
        // works on its own copy. Code added after this call must not touch the members.
        Handler::Instance()->Checkgroups(label->type);
        return;
    }
    transform().setPosition(initpos);
    transform().setRotation(initrot);
}

void selectbox::declare(engine::TypeBuilder<selectbox>& t) {
    t.field("screenPoint", &selectbox::screenPoint)
        .field("offset", &selectbox::offset)
        .field("pos1", &selectbox::pos1)
        .field("initrot", &selectbox::initrot)
        .field("initpos", &selectbox::initpos)
        .field("col", &selectbox::col);
}

// ---- the learn taps ----

void SortingLearn::check() {
    if (ani)
        ani->play("pumkin");
    else
        engine::log::error(describe() + ": ani is not set");
    if (text) text->text = "these are fruits and pumkin is vegetable ";
}

void SortingLearn::declare(engine::TypeBuilder<SortingLearn>& t) {
    t.field("ani", &SortingLearn::ani).field("text", &SortingLearn::text).op("check", &SortingLearn::check);
}

void SeprationLearn::update() {
    auto hit = kit::pointerRay();
    if (!hit || !hit->gameObject) return;
    const std::string& name = hit->gameObject->name;
    // Only the exact names "water" and "tea" have a text. Other hits return before the panel is
    // looked up, so a missing panel is logged only when there is something to show.
    const char* process = name == "water" ? "Decantation Processes"
                          : name == "tea" ? "Filtration Process"
                                          : nullptr;
    if (!process) return;
    engine::Text* result = nullptr;
    if (ResultPanel && ResultPanel->childCount() > 0)
        result = ResultPanel->child(0).getComponent<engine::Text>();
    if (!result) {
        engine::log::error(describe() + ": ResultPanel has no first child with a text");
        return;
    }
    result->text = process;
}

void SeprationLearn::declare(engine::TypeBuilder<SeprationLearn>& t) {
    t.field("ResultPanel", &SeprationLearn::ResultPanel);
}

}  // namespace Class6

// The selectbox drop handler relies on Handler and on ContainerSorting labels, so these three
// types are needed together. The two learn types stand alone.
void registerSortingMaterials(engine::Registry& r) {
    r.add<Class6::ContainerSorting>("Class6.ContainerSorting");
    r.add<Class6::Handler>("Class6.Handler");
    r.add<Class6::selectbox>("Class6.selectbox");
    r.add<Class6::SortingLearn>("Class6.SortingLearn");
    r.add<Class6::SeprationLearn>("Class6.SeprationLearn");
}
