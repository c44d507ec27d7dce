/*
 * Runs a field from ploughing to harvest. A button calls CropProductionUI, which checks the static
 * flags of CropsAbouts and has CropFarm start the work. Ploughed and Sown are set at the press;
 * Irrigated, Fertilized and Weeded are set later, by the sprinkler post, the worker and the
 * machine when they finish. Those three also raise Grow, to which each plant subscribes at its
 * start. Harvesting reads the flags as they stand and picks the win or the loss, so pressing it
 * before the others have finished loses.
 */
#include "science/biology/crop_production/crop_production.h"

#include <string>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_manager.h"
#include "science/biology/crop_production/register_crop_production.h"

namespace Class8 {

// ---- progress ----

void CropsAbouts::reset() {
    Ploughed = Fertilized = Sown = Irrigated = Weeded = Harvested = Threshed = false;
}

// Nothing to register: the flags are static, so an instance holds no fields of its own.
void CropsAbouts::declare(engine::TypeBuilder<CropsAbouts>& /*t*/) {}

// ---- the field ----

void CropFarm::awake() {
    Singleton::awake();
    PloughedSpots.clear();
    SowedPlants.clear();
}

// Puts a copy of a template under the field's own object. An unset template is logged by name and
// gives null, on which Ploughing and Sowing stop.
engine::GameObject* CropFarm::make(const engine::Ref<engine::GameObject>& templ, const engine::Vector3& at,
                                   const char* what) {
    if (!templ) {
        engine::log::error(describe() + ": the " + what + " template is not set");
        return nullptr;
    }
    return &world().instantiate(*templ, at, engine::Quaternion::identity(), &gameObject());
}

// Lays 8 rows of 10 patches, one per 0.01 s wait, so the waits alone take 0.8 s. PloughedSpots
// grows as it goes, and Sowing may already be reading it.
engine::Step CropFarm::Ploughing() {
    PloughedSpots.clear();
    if (!StartPoint) {
        engine::log::error(describe() + ": StartPoint is not set");
        co_return;
    }
    engine::Vector3 p = StartPoint->transform().position();
    // Kept because p.x moves along the row with its jitter; each new row starts from this exact x.
    const float x0 = p.x;
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < kPatchesPerRow; ++k) {
            engine::GameObject* patch = make(PloughedGround, p, "PloughedGround");
            if (!patch) co_return;
            PloughedSpots.emplace_back(patch);
            // With Gap 0.5 the next patch lies 0.47 to 0.53 further in x and at most 0.03 off in
            // z.
            p.x += Gap + engine::random().range(-kJitter, kJitter);
            p.z += engine::random().range(-kJitter, kJitter);
            co_await engine::seconds(kStepSeconds);
        }
        // Only x is reset. The z jitter of the row carries over, so with Gap 0.5 a row starts 0.5
        // beyond the last one, give or take at most 10 * 0.03 = 0.3.
        p = engine::Vector3(x0, p.y, p.z + Gap);
    }
}

// Reads the length anew at each step, so a sowing begun during a ploughing follows it.
engine::Step CropFarm::Sowing() {
    SowedPlants.clear();
    for (size_t k = 0; k < PloughedSpots.size(); ++k) {
        // A reference into the vector, so it must not be used after the co_await: Ploughing may
        // append meanwhile and move the elements.
        const engine::Ref<engine::GameObject>& patch = PloughedSpots[k];
        // A patch that no longer exists is passed over at once, without a plant and without the
        // wait.
        if (!patch) continue;
        engine::GameObject* plant = make(Plant, patch->transform().position(), "Plant");
        if (!plant) co_return;
        SowedPlants.emplace_back(plant);
        co_await engine::seconds(kStepSeconds);
    }
}

// Takes the plants away in the order they were sown, after a first pause of 1 s. For 80 plants the
// waits come to 1 + 80 * 0.01 = 1.8 s.
engine::Step CropFarm::Harvester() {
    co_await engine::seconds(kHarvestDelay);
    while (!SowedPlants.empty()) {
        if (engine::GameObject* plant = SowedPlants.front().get()) world().destroy(*plant);
        // Erased even when the plant is already gone, or the loop would never empty the list.
        SowedPlants.erase(SowedPlants.begin());
        co_await engine::seconds(kStepSeconds);
    }
}

void CropFarm::Irrigating() {
    // The posts answer by starting their own steps, so the watering goes on long after this
    // returns; Sprinkler::Rise reports its end.
    Sprinkling.raise();
}

void CropFarm::Weeding() {
    // Without a StartPoint the copy is placed at the field's own position; Ploughing, by contrast,
    // refuses to run without one.
    const engine::Vector3 at = StartPoint ? StartPoint->transform().position() : transform().position();
    make(Weeder, at, "Weeder");
}

void CropFarm::Fertilizing() {
    const engine::Vector3 at = StartPoint ? StartPoint->transform().position() : transform().position();
    make(WeedMan, at, "WeedMan");
}

// Sprinkling is not registered, as its subscribers join in code, in Sprinkler::start.
void CropFarm::declare(engine::TypeBuilder<CropFarm>& t) {
    t.field("PloughedGround", &CropFarm::PloughedGround)
        .field("Plant", &CropFarm::Plant)
        .field("WeedMan", &CropFarm::WeedMan)
        .field("Weeder", &CropFarm::Weeder)
        .field("StartPoint", &CropFarm::StartPoint)
        .field("Gap", &CropFarm::Gap)
        .field("PloughedSpots", &CropFarm::PloughedSpots)
        .field("SowedPlants", &CropFarm::SowedPlants)
        .op("Ploughing", &CropFarm::Ploughing)
        .op("Sowing", &CropFarm::Sowing)
        .op("Harvester", &CropFarm::Harvester)
        .op("Irrigating", &CropFarm::Irrigating)
        .op("Weeding", &CropFarm::Weeding)
        .op("Fertilizing", &CropFarm::Fertilizing);
}

// ---- the buttons and the rules ----

void CropProductionUI::awake() {
    Singleton::awake();
    CropsAbouts::reset();
}

// Gives null, after logging, when the reference is unset. The callers then skip the field's work
// but still switch their button off.
CropFarm* CropProductionUI::farm() {
    if (_CropFarm) return _CropFarm.get();
    engine::log::error(describe() + ": _CropFarm is not set");
    return nullptr;
}

void CropProductionUI::switchOff(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    button->setEnabled(false);
    if (auto* image = button->gameObject().getComponent<engine::Graphic>()) image->color = DisabledColor;
}

void CropProductionUI::show(const std::string& message) {
    startStep(InfoFunction(message));
}

void CropProductionUI::Continue() {
    if (StartPanel) StartPanel->setActive(false);
}

void CropProductionUI::OptionOnOff() {
    if (OptionPanel) OptionPanel->setActive(!OptionPanel->activeSelf());
}

void CropProductionUI::Ploughing() {
    // Started on the field, not on this object, so the step belongs to the component whose lists
    // it fills.
    if (CropFarm* f = farm()) f->startStep(f->Ploughing());
    switchOff(Plough);
    // Set at the press and not when the last patch is down, so sowing may begin at once and follow
    // the plough.
    CropsAbouts::Ploughed = true;
}

void CropProductionUI::Sowing() {
    // The one wrong order that costs the round: the other early presses just show a message and
    // leave their button usable.
    if (!CropsAbouts::Ploughed) {
        show("  Ground Not Ploughed Yet  ");
        startStep(LoseSequence());
        return;
    }
    if (CropFarm* f = farm()) f->startStep(f->Sowing());
    switchOff(Sow);
    CropsAbouts::Sown = true;
}

void CropProductionUI::Irrigation() {
    if (!CropsAbouts::Sown) {
        show("Not Sown Yet");
        return;
    }
    // Irrigated is not set here. It turns true at the end of Sprinkler::Rise, and until then
    // weeding is refused with its message.
    if (CropFarm* f = farm()) f->Irrigating();
    switchOff(Irrigate);
}

// Lower case because Weeding is the button in this class, and also the name of the worker's class.
void CropProductionUI::weeding() {
    if (!CropsAbouts::Irrigated) {
        show("No Weeds Yet");
        return;
    }
    if (CropFarm* f = farm()) f->Weeding();
    switchOff(Weeding);
}

void CropProductionUI::Fertilizing() {
    // Needs sowing alone, so the worker may be sent out before, during or after the irrigation.
    if (!CropsAbouts::Sown) {
        show("Crops Not Sown");
        return;
    }
    if (CropFarm* f = farm()) f->Fertilizing();
    switchOff(Fertilizer);
}

void CropProductionUI::Harvesting() {
    if (!CropsAbouts::Sown) {
        show("Not Sown Yet");
        return;
    }
    if (CropFarm* f = farm()) f->startStep(f->Harvester());
    switchOff(Harvest);
    // Judged at the press. If the worker is still walking, Fertilized is false and the crop counts
    // as under grown, although its button was used.
    if (CropsAbouts::Fertilized && CropsAbouts::Irrigated && CropsAbouts::Weeded) {
        Win();
        return;
    }
    // After a loss the steps not yet taken must be closed too; on a win they were all used and are
    // off already.
    switchOff(Fertilizer);
    switchOff(Irrigate);
    switchOff(Weeding);
    UnderGrown();
}

void CropProductionUI::Retry() {
    // The new scene's awake resets the static flags, which would otherwise survive the reload.
    world().scenes().reloadActiveByIndex(describe());
}

void CropProductionUI::Win() {
    show("Good Job");
    CropsAbouts::Harvested = true;
    startStep(WinSequence());
}

void CropProductionUI::UnderGrown() {
    show("Under Grown");
    startStep(LoseSequence());
}

void CropProductionUI::Lose() {
    startStep(LoseSequence());
}

void CropProductionUI::NoWeed() {
    show("No Weed");
    startStep(LoseSequence());
}

// Sets the same flag as Domeej::update, but after a fixed 3 s instead of at a distance.
engine::Step CropProductionUI::WeedWait() {
    co_await engine::seconds(kWeedWait);
    CropsAbouts::Weeded = true;
}

// The text is taken by value so that the coroutine owns it: the string passed to show may be a
// temporary that is gone before this resumes.
engine::Step CropProductionUI::InfoFunction(std::string Information) {
    if (Info) Info->text = Information;
    if (InfoPanel) InfoPanel->setActive(true);
    co_await engine::seconds(kMessageSeconds);
    if (InfoPanel) InfoPanel->setActive(false);
}

engine::Step CropProductionUI::WinSequence() {
    // 3 s leaves room for the 1 s message and for the harvest, whose waits come to about 1.8 s for
    // a full field, before the panel covers them.
    co_await engine::seconds(kWinDelay);
    if (WinPanel) WinPanel->setActive(true);
    rounds_.win();
}

engine::Step CropProductionUI::LoseSequence() {
    // As long as a message stays up, so the panel comes when a text shown by the same press goes.
    co_await engine::seconds(kLoseDelay);
    if (LosePanel) LosePanel->setActive(true);
    rounds_.lose();
}

void CropProductionUI::EventCaller() {
    // Static, so callers need no reference to the UI, but an instance must be alive.
    Instance()->Grow.raise();
}

void CropProductionUI::declare(engine::TypeBuilder<CropProductionUI>& t) {
    t.field("OptionPanel", &CropProductionUI::OptionPanel)
        .field("InfoPanel", &CropProductionUI::InfoPanel)
        .field("LosePanel", &CropProductionUI::LosePanel)
        .field("WinPanel", &CropProductionUI::WinPanel)
        .field("StartPanel", &CropProductionUI::StartPanel)
        .field("Info", &CropProductionUI::Info)
        .field("Plough", &CropProductionUI::Plough)
        .field("Sow", &CropProductionUI::Sow)
        .field("Harvest", &CropProductionUI::Harvest)
        .field("Irrigate", &CropProductionUI::Irrigate)
        .field("Weeding", &CropProductionUI::Weeding)
        .field("Fertilizer", &CropProductionUI::Fertilizer)
        .field("_CropFarm", &CropProductionUI::_CropFarm)
        .field("DisabledColor", &CropProductionUI::DisabledColor)
        .op("Continue", &CropProductionUI::Continue)
        .op("OptionOnOff", &CropProductionUI::OptionOnOff)
        .op("Ploughing", &CropProductionUI::Ploughing)
        .op("Sowing", &CropProductionUI::Sowing)
        .op("Irrigation", &CropProductionUI::Irrigation)
        .op("weeding", &CropProductionUI::weeding)
        .op("Fertilizing", &CropProductionUI::Fertilizing)
        .op("Harvesting", &CropProductionUI::Harvesting)
        .op("Retry", &CropProductionUI::Retry)
        .op("Win", &CropProductionUI::Win)
        .op("UnderGrown", &CropProductionUI::UnderGrown)
        .op("Lose", &CropProductionUI::Lose)
        .op("NoWeed", &CropProductionUI::NoWeed)
        .op("WeedWait", &CropProductionUI::WeedWait);
}

// ---- plants ----

void PlantGrow::start() {
    // A plant hears only the growth raised after its own start; one sown later misses what came
    // before.
    CropProductionUI::Instance()->Grow.subscribe(this, &PlantGrow::GrowSupport);
}

// The event needs a plain handler, so this one starts the coroutine on the plant itself.
void PlantGrow::GrowSupport() {
    startStep(Grower());
}

engine::Step PlantGrow::Grower() {
    engine::log::info("Plant Growing");
    const float r = engine::random().range(kLeast, kMost);
    const engine::Vector3 s0 = transform().localScale;
    // Growth is relative to the present size: with GrowthFactor 1 a plant of scale 1 ends between
    // 1.7 and 2, and the next growth multiplies that again.
    const engine::Vector3 target = s0 + s0 * GrowthFactor * r;
    // Runs to 100 inclusive, so the last lerp is at exactly 1 and lands on the target. Each size
    // is computed from s0, so no rounding error builds up.
    for (int k = 0; k <= kGrowthSteps; ++k) {
        transform().localScale =
            engine::Vector3::lerp(s0, target, static_cast<float>(k) / static_cast<float>(kGrowthSteps));
        co_await engine::seconds(kStepSeconds);
    }
}

void PlantGrow::declare(engine::TypeBuilder<PlantGrow>& t) {
    t.field("GrowthFactor", &PlantGrow::GrowthFactor)
        .op("GrowSupport", &PlantGrow::GrowSupport)
        .op("Grower", &PlantGrow::Grower);
}

// ---- sprinklers ----

void Sprinkler::start() {
    CropFarm::Instance()->Sprinkling.subscribe(this, &Sprinkler::SprinkleFunc);
}

void Sprinkler::SprinkleFunc() {
    startStep(Rise());
}

void Sprinkler::setHeight(float y) {
    engine::Vector3 p = transform().position();
    p.y = y;
    transform().setPosition(p);
}

// From -0.5 to 0.75 takes about 125 steps of 0.01, so rising and sinking wait some 1.25 s each
// around the 5 s of spray.
engine::Step Sprinkler::Rise() {
    for (;;) {
        co_await engine::seconds(kStepSeconds);
        setHeight(transform().position().y + kStep);
        if (transform().position().y >= kTop) break;
    }
    // Dec gates Rotattattata::update, so the head swings and sprays only between here and its
    // reset.
    if (ThisSprinkler) ThisSprinkler->Dec = true;
    co_await engine::seconds(kSpraySeconds);
    // The plants grow once the spraying is over, while the post is still up; Irrigated follows
    // when it is back in the ground.
    CropProductionUI::EventCaller();
    if (ThisSprinkler) ThisSprinkler->Dec = false;
    for (;;) {
        setHeight(transform().position().y - kStep);
        if (transform().position().y <= kBottom) break;
        co_await engine::seconds(kStepSeconds);
    }
    CropsAbouts::Irrigated = true;
}

void Sprinkler::declare(engine::TypeBuilder<Sprinkler>& t) {
    t.field("ThisSprinkler", &Sprinkler::ThisSprinkler)
        .op("SprinkleFunc", &Sprinkler::SprinkleFunc)
        .op("Rise", &Sprinkler::Rise);
}

void Rotattattata::update() {
    if (!Dec) return;
    const float dt = engine::time().deltaTime();
    // Swings one way for about 1 s, then back at twice the speed for about 0.5 s. At a steady
    // frame rate the two turns roughly cancel, so the head does not drift round.
    if (!a) {
        if (t <= 1.f) {
            transform().rotate(engine::Vector3(0, RotationSpeed, 0));
            t += dt;
        } else {
            a = true;
            t = 0.f;
        }
    } else {
        if (t <= 0.5f) {
            transform().rotate(engine::Vector3(0, -2.f * RotationSpeed, 0));
            t += dt;
        } else {
            a = false;
            t = 0.f;
        }
    }
    if (WaterTime >= 1.f) {
        // Wraps before use, giving jets 0, 1, 2, 0 and so on. A missing jet is logged and still
        // takes its turn. The first jet comes after a full second of spraying.
        if (i >= kJets) i = 0;
        if (i < static_cast<int>(Water.size()) && Water[static_cast<size_t>(i)])
            Water[static_cast<size_t>(i)]->play();
        else
            engine::log::warning(describe() + ": Water has no jet " + std::to_string(i));
        WaterTime = 0.f;
        ++i;
    } else {
        WaterTime += dt;
    }
}

void Rotattattata::declare(engine::TypeBuilder<Rotattattata>& b) {
    b.field("RotationSpeed", &Rotattattata::RotationSpeed)
        .field("t", &Rotattattata::t)
        .field("a", &Rotattattata::a)
        .field("Water", &Rotattattata::Water)
        .field("WaterTime", &Rotattattata::WaterTime)
        .field("i", &Rotattattata::i)
        .field("Dec", &Rotattattata::Dec);
}

// ---- the fertilising worker ----

void Weeding::PathMaking() {
    engine::Transform& tr = transform();
    // With Speed 5 a call moves 0.05 along one axis. Called from fixedUpdate, so the pace follows
    // the fixed step and not the frame rate.
    const float step = Speed * kStep;
    if (!ab) {
        if (tr.position().x <= Range) {
            tr.translate(engine::Vector3(step, 0, 0));
            // Renewed at each sideways step, so when the edge is passed z holds the row's position
            // plus Forward, the goal of the forward leg.
            z = tr.position().z + Forward;
        } else if (z >= tr.position().z) {
            tr.translate(engine::Vector3(0, 0, step));
        } else {
            ab = true;
        }
    }
    // Not an else: when the branch above has just set ab, the way back begins in the same call.
    if (ab) {
        if (tr.position().x >= -Range) {
            tr.translate(engine::Vector3(-step, 0, 0));
            z = tr.position().z + Forward;
        } else if (z >= tr.position().z) {
            tr.translate(engine::Vector3(0, 0, step));
        } else {
            ab = false;
        }
    }
    // Tested after each move, in either direction, so the work may end in the middle of a row.
    // Destroying the object also ends the calls.
    if (tr.position().z > RangeForward) {
        CropsAbouts::Fertilized = true;
        CropProductionUI::EventCaller();
        world().destroy(gameObject());
    }
}

void Weeding::declare(engine::TypeBuilder<Weeding>& t) {
    t.field("RangeForward", &Weeding::RangeForward)
        .field("Range", &Weeding::Range)
        .field("Forward", &Weeding::Forward)
        .field("Speed", &Weeding::Speed)
        .field("ab", &Weeding::ab)
        .field("z", &Weeding::z)
        .op("PathMaking", &Weeding::PathMaking);
}

// ---- the weeding machine ----

void Domeej::update() {
    // Only reads the position. Once z reaches ForwardRange the plants grow and the object goes, so
    // this happens once per machine.
    if (transform().position().z < ForwardRange) return;
    CropProductionUI::EventCaller();
    CropsAbouts::Weeded = true;
    world().destroy(gameObject());
}

void Domeej::declare(engine::TypeBuilder<Domeej>& t) {
    t.field("ForwardRange", &Domeej::ForwardRange);
}

}  // namespace Class8

void registerCropProduction(engine::Registry& r) {
    r.add<Class8::CropsAbouts>("Class8.CropsAbouts");
    r.add<Class8::CropFarm>("Class8.CropFarm");
    r.add<Class8::CropProductionUI>("Class8.CropProductionUI");
    r.add<Class8::PlantGrow>("Class8.PlantGrow");
    r.add<Class8::Sprinkler>("Class8.Sprinkler");
    r.add<Class8::Rotattattata>("Class8.Rotattattata");
    // The walking worker that fertilises; the machine that sets Weeded is Domeej.
    r.add<Class8::Weeding>("Class8.Weeding");
    r.add<Class8::Domeej>("Class8.Domeej");
}
