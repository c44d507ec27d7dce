/*
 * Runs a tapping game about kinds of motion, and a learn scene that names the kind of a tapped
 * model. Once the print is found and the tutorial closed, Controller draws an order of the three
 * kinds, places one model of each and picks a question. A tap is traced to a model, may set off
 * its bullet or rocket, and has its type compared with the question's index. A timed step then
 * updates score and panels, and continueLevel clears the stage so that update draws a new one.
 */
#include "science/physics/motion_kinds/motion_kinds.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"

namespace Class6 {

namespace {

// The nearest collider under the pointer as it went down this frame; none for a tap on a control,
// which is not also a tap on the model behind it.
engine::GameObject* tappedObject(engine::World& world) {
    if (engine::Ui::of(world).isPointerOverUi()) return nullptr;
    kit::PointerQuery q;
    q.nearestOnly = true;
    auto hit = kit::pointerRay(q);
    return hit ? hit->gameObject : nullptr;
}

// Strips one trailing copy suffix so that a placed model can be compared by its own name: "diwali
// rocket(Clone)" has 20 characters, loses 7 and gives "diwali rocket". The size test must come
// first, because the unsigned subtraction would wrap for a name shorter than the suffix.
std::string modelName(const engine::GameObject& o) {
    static const std::string copy = "(Clone)";
    const std::string& n = o.name;
    return n.size() >= copy.size() && n.compare(n.size() - copy.size(), copy.size(), copy) == 0
               ? n.substr(0, n.size() - copy.size())
               : n;
}

}  // namespace

void ContainerMotion::declare(engine::TypeBuilder<ContainerMotion>& t) {
    t.field("name", &ContainerMotion::name).field("type", &ContainerMotion::type);
}

void Controller::awake() {
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackerFound, false, false);
    // A change of tracking only sets the flag through track; the stage itself is drawn later, in
    // update.
    gate_.changed = [this](bool found) { track(found); };
}

void Controller::onEnable() {
    gate_.onEnable();
}

void Controller::onDisable() {
    gate_.onDisable();
}

void Controller::start() {
    updatescore();
    // Everything timed stands still until the first tap.
    world().time().timeScale = 0.f;
    // A print already in view when the game opens counts as found.
    gate_.catchUp();
}

void Controller::onDestroy() {
    // The next scene must not open frozen: the time scale outlives the scene.
    world().time().timeScale = 1.f;
}

void Controller::track(bool found) {
    trackerFound = found;
}

void Controller::update() {
    // Stands before the tap test, so the stage is drawn in frames without a tap and while the time
    // scale is still 0.
    if (trackerFound && !tutOn) objectAlignment();
    if (!world().input().getMouseButtonDown(0)) return;
    // Set before the tap is traced, so a press on a control or on empty space starts time as well.
    world().time().timeScale = 1.f;
    engine::log::info(" ======= ray ray ");
    engine::GameObject* hit = tappedObject(world());
    if (!hit) return;
    engine::log::info(" ========== 22  ========");
    auto* kind = hit->getComponent<ContainerMotion>();
    if (!kind) {
        engine::log::info(describe() + ": " + hit->name + " is no motion model; nothing to judge");
        return;
    }
    // A placed model is a copy: its name carries the copy's suffix.
    const std::string name = modelName(*hit);
    if (name == "revolver with bullet") {
        // The bullet is child 2, so at least three children are needed. Without it the error is
        // logged and the tap is still judged below.
        if (hit->childCount() > 2) {
            bullet = &hit->child(2);
            fire(bullet.get());
        } else {
            engine::log::error(describe() + ": " + hit->name + " has no third child to fire");
        }
    }
    if (name == "diwali rocket") rocketFire(hit);
    engine::log::info(" ========== 33  ========");
    check(kind->type);
}

// Tries one random kind per call and keeps it only if it is new, so update repeats the call over
// several frames. Draws of 2, 2, 0, 1 give obj {2, 0, 1} and spawn on the fourth call. Later calls
// find the kind already present and return, so a stage spawns once until continueLevel empties
// obj.
void Controller::objectAlignment() {
    const int k = engine::random().rangeInclusive(0, 2);
    if (std::find(obj.begin(), obj.end(), k) != obj.end()) return;
    obj.push_back(k);
    if (obj.size() == 3) spawnObject();
}

// Needs the drawn order in obj. An early return leaves obj full, so under update the error is
// logged once for the stage and not on each frame.
void Controller::spawnObject() {
    // The pick below indexes with a random number under the list's size, and an empty list has no
    // valid index.
    if (linear.empty() || circular.empty() || periodic.empty()) {
        engine::log::error(describe() + ": linear, circular and periodic each need a model");
        return;
    }
    const auto pick = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
        return list[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(list.size())))];
    };
    // Indexed by kind, so the order linear, circular, periodic has to match the types 0, 1 and 2.
    const engine::Ref<engine::GameObject> models[3] = {pick(linear), pick(circular), pick(periodic)};
    if (question.empty()) {
        engine::reportUnsetField(*this, "question");
    } else {
        // The index is also the expected answer: question 0 has to ask for linear, 1 for circular
        // and 2 for periodic motion, because check compares it with the model's type.
        randomQuestion = engine::random().range(0, static_cast<int>(question.size()));
        if (questionHolder) questionHolder->setText(question[static_cast<std::size_t>(randomQuestion)]);
    }
    if (!position) {
        engine::reportUnsetField(*this, "position");
        return;
    }
    engine::Vector3 p = position->transform().position();
    // Models go along x in the drawn order: {2, 0, 1} puts the periodic one at the position, the
    // linear one 10 further and the circular one 20 further. An unset model is skipped before p
    // moves, so it leaves no gap.
    for (int kind : obj) {
        const engine::Ref<engine::GameObject>& model = models[kind];
        if (!model) {
            engine::log::error(describe() + ": a model of kind " + std::to_string(kind) + " is not set");
            continue;
        }
        engine::GameObject& made =
            world().instantiate(*model, p, engine::Quaternion::identity(), &gameObject());
        made.setActive(true);
        InstantiateObject = &made;
        p.x += 10.f;
        objContainer.emplace_back(&made);
    }
}

void Controller::fire(engine::GameObject* shot) {
    auto* body = shot ? shot->getComponent<engine::Rigidbody>() : nullptr;
    if (!body) {
        engine::log::error(describe() + ": the bullet has no physics body");
        return;
    }
    // An impulse changes velocity by its size over the mass, so a bullet of mass 2 gains 15 along
    // x.
    body->addForce(engine::Vector3::right() * 30.f, engine::ForceMode::Impulse);
}

void Controller::rocketFire(engine::GameObject* rocket) {
    auto* body = rocket ? rocket->getComponent<engine::Rigidbody>() : nullptr;
    if (!body) {
        engine::log::error(describe() + ": the rocket has no physics body");
        return;
    }
    // Clears just the vertical freeze bit; the body's other constraints stay as they were.
    body->constraints = static_cast<engine::RigidbodyConstraints>(
        static_cast<int>(body->constraints) &
        ~static_cast<int>(engine::RigidbodyConstraints::FreezePositionY));
    // The impulse as the change of velocity it makes: the lifted freeze reaches the simulation only
    // at its next step, and an impulse given now would still be held on the frozen axis.
    const float mass = body->mass > 0.f ? body->mass : 1.f;
    // Added to the present velocity: a rocket of mass 2 gains 15 upward. A mass of zero or less
    // counts as 1, which keeps the division valid.
    body->setVelocity(body->velocity() + engine::Vector3::up() * (30.f / mass));
}

void Controller::check(int kind) {
    // The answer is compared at the moment of the tap and handed on as a word, so a question drawn
    // during the wait cannot change the result.
    startStep(WaitforResponse(kind == randomQuestion ? "success" : "failed"));
}

// Takes the string by value because the step is suspended before it reads it; a reference to
// check's temporary would be dangling by then.
engine::Step Controller::WaitforResponse(std::string str) {
    co_await engine::seconds(0.5f);
    if (str == "success") {
        answerText("Good Job !!");
        round_.win();
        // scoreadded allows one point per stage until continueLevel resets it, and the limit of 9
        // stops the score at 10. A second right tap in the stage shows the praise again without
        // scoring.
        if (!scoreadded && Score <= 9) {
            Score += 1;
            scoreadded = true;
            updatescore();
        }
        // The step from 9 to 10 opens the end popup one second later, and SuccessPanel below waits
        // for that second too.
        if (scoreadded && Score >= 10) {
            co_await engine::seconds(1.f);
            if (gameendpopup) gameendpopup->setActive(true);
        }
    } else {
        // Wrong taps count each time, also within one stage, and continueLevel keeps the count, so
        // five over several stages open the end popup.
        wronganswer += 1;
        answerText("OOps !! Try Again");
        round_.lose();
        if (wronganswer >= 5 && gameendpopup) gameendpopup->setActive(true);
    }
    if (SuccessPanel) SuccessPanel->setActive(true);
}

// WaitforResponse calls this before it activates the panel, so the panel opens with the new words
// already in place.
void Controller::answerText(const std::string& words) {
    if (!SuccessPanel || SuccessPanel->childCount() == 0) {
        engine::reportUnsetField(*this, "SuccessPanel");
        return;
    }
    if (auto* t = SuccessPanel->child(0).getComponent<engine::Text>())
        t->setText(words);
    else
        engine::log::error(describe() + ": SuccessPanel's first child has no text");
}

void Controller::continueLevel() {
    world().time().timeScale = 1.f;
    // Emptying obj is what makes update draw a new order, provided the print is still found. The
    // score and the count of wrong answers carry over.
    obj.clear();
    for (const engine::Ref<engine::GameObject>& o : objContainer)
        if (o) world().destroy(*o);
    // The list must be emptied along with the models, or the next stage would add its models
    // behind the destroyed ones.
    objContainer.clear();
    if (SuccessPanel) SuccessPanel->setActive(false);
    scoreadded = false;
}

void Controller::closeTutorial() {
    // Lets update begin drawing the stage, so it is cleared even when no panel is set.
    tutOn = false;
    if (tutorialPanel) tutorialPanel->setActive(false);
}

void Controller::updatescore() {
    if (Scoretxt) Scoretxt->setText("Score : " + std::to_string(Score));
}

void Controller::declare(engine::TypeBuilder<Controller>& t) {
    t.field("position", &Controller::position)
        .field("questionHolder", &Controller::questionHolder)
        .field("linear", &Controller::linear)
        .field("circular", &Controller::circular)
        .field("periodic", &Controller::periodic)
        .field("question", &Controller::question)
        .field("randomQuestion", &Controller::randomQuestion)
        .field("InstantiateObject", &Controller::InstantiateObject)
        .field("bullet", &Controller::bullet)
        .field("SuccessPanel", &Controller::SuccessPanel)
        .field("tutorialPanel", &Controller::tutorialPanel)
        .field("trackerFound", &Controller::trackerFound)
        .field("tutOn", &Controller::tutOn)
        .field("objContainer", &Controller::objContainer)
        .field("gameendpopup", &Controller::gameendpopup)
        .field("Score", &Controller::Score)
        .field("wronganswer", &Controller::wronganswer)
        .field("Scoretxt", &Controller::Scoretxt)
        .field("scoreadded", &Controller::scoreadded)
        .field("obj", &Controller::obj)
        .op("track", &Controller::track)
        .op("objectAlignment", &Controller::objectAlignment)
        .op("spawnObject", &Controller::spawnObject)
        .op("check", &Controller::check)
        .op("WaitforResponse", &Controller::WaitforResponse)
        .op("continueLevel", &Controller::continueLevel)
        .op("closeTutorial", &Controller::closeTutorial)
        .op("updatescore", &Controller::updatescore);
}

void MotionMeasurementLearn::start() {
    if (text)
        text->setText("Click On Object");
    else
        engine::reportUnsetField(*this, "text");
}

void MotionMeasurementLearn::update() {
    if (!world().input().getMouseButtonDown(0)) return;
    if (engine::GameObject* hit = tappedObject(world())) check(hit);
}

// A hit without ContainerMotion leaves the previous text standing. Types other than 0 and 1 read
// as periodic, so 2 needs no test of its own.
void MotionMeasurementLearn::check(engine::GameObject* hit) {
    auto* kind = hit ? hit->getComponent<ContainerMotion>() : nullptr;
    if (!kind || !text) return;
    text->setText(kind->type == 0   ? "Linear Motion"
                  : kind->type == 1 ? "Circular Motion"
                                    : "Periodic Motion");
}

void MotionMeasurementLearn::declare(engine::TypeBuilder<MotionMeasurementLearn>& t) {
    t.field("text", &MotionMeasurementLearn::text);
}

}  // namespace Class6
