/*
 * Runs a fishing game and a separate panel of reading texts. The manager fills a pool with
 * sleeping objects and wakes one at a time on a timer; an awake object drifts right until it
 * leaves the water and sleeps again. When the tagged hook touches an object while the rod is free,
 * the object ties itself to the rod and reports to the manager, which takes a life for a fish or
 * adds a point otherwise. The rod reels the hook up and lets go at the top, while the object
 * copies the hook's position. Tracking gates are attached in awake(), ahead of catchUp() in
 * start().
 */
#include "science/chemistry/water_pollution/water_pollution.h"

#include <array>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"

namespace engine {
std::span<const EnumName<Class8::R3module>> EnumNames<Class8::R3module>::names() {
    using T = Class8::R3module;
    // Static storage keeps the array alive after the return, which the span needs because it owns
    // nothing.
    static constexpr std::array<EnumName<T>, 3> kNames{
        {{"recycle", T::recycle}, {"reuse", T::reuse}, {"reduce", T::reduce}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

namespace {
constexpr const char* kHookTag = "PlayerHook";

// The panel's font has no tab glyph: the heading's indent shows as blanks.
std::string shownText(const std::string& text) {
    std::string out;
    // Working byte by byte leaves the UTF-8 bullets intact, since a tab byte cannot occur inside a
    // multi-byte character. A heading's seven tabs become 28 blanks.
    for (char c : text) out += c == '\t' ? std::string("    ") : std::string(1, c);
    return out;
}

// The match is exact, including the "(Clone)" suffix, and CreateField() copies the model's name
// onto the floating object for it. A fish model under another name would count as garbage: it
// would score a point and not chase the hook.
bool isFishName(const std::string& name) {
    return name == "Fish1Object(Clone)" || name == "Fish2Object(Clone)" || name == "SharkObject(Clone)";
}
}  // namespace

// ---- a floating object ----

void c_Object::awake() {
    // The callback is set before attach(), so it is in place for whatever the gate reports from
    // then on.
    gate_.changed = [this](bool found) { TrackFound(found); };
    // Stays subscribed while pooled: an inactive object still hears the target come and go.
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
    // Taken from the gate once attached, so the flag and the gate start out equal.
    trackFlag = gate_.tracked();
}

void c_Object::onEnable() {
    // A catch sets g_Speed to 0, so an object woken again needs a new draw; without it, one that
    // had been hooked would stay at its spawn point.
    g_Speed = engine::random().range(kMinSpeed, kMaxSpeed);
}

bool c_Object::isFish() const {
    return isFishName(gameObject().name);
}

void c_Object::update() {
    // While the target is lost the object freezes where it is, unless isNormal lets it run without
    // tracking.
    if (!isNormal && !trackFlag) return;
    Movement();
    const engine::Vector3 p = transform().position();
    // A catch is retired by the height test, on the position GetHooked() gave it in an earlier
    // update. Dropping the rod here means the object starts its next trip with no tie to the old
    // catch.
    if (p.x > kRightEdge || p.y >= kOutOfWater) {
        gameObject().setActive(false);
        g_RodData = nullptr;
        return;
    }
    // Comes after Movement(), so the hook's position has the last word for a catch.
    if (g_RodData) GetHooked();
}

void c_Object::Movement() {
    engine::Transform& t = transform();
    // Target outlives a chase, so toFollow decides. The object turns its forward axis to the hook
    // and steps along it by g_Speed.
    if (toFollow && Target) {
        t.lookAt(Target->transform().position());
        t.translate(engine::Vector3(0.f, 0.f, g_Speed));
    } else {
        // A yaw of 90 degrees points the forward axis along +x, the drift direction, and removes
        // the tilt that lookAt() leaves after a chase.
        t.setEulerAngles(engine::Vector3(0.f, 90.f, 0.f));
        t.setPosition(t.position() + engine::Vector3(g_Speed, 0.f, 0.f));
    }
}

void c_Object::GetHooked() {
    c_FishingRod* rod = g_RodData.get();
    // Holding a rod is not proof of being its catch: onTriggerEnter() stores the rod even when it
    // already carries something. The rod must name this very object, and stops doing so once the
    // hook reaches the top.
    if (rod && rod->isHooked && rod->g_hookedObject.get() == this && rod->g_Hook)
        transform().setPosition(rod->g_Hook->transform().position());
}

void c_Object::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kHookTag) return;
    // The tagged collider must sit two levels below the rod: collider, parent, then the object
    // with c_FishingRod. Another nesting ends in the error below and nothing is caught.
    engine::Transform* hook = other.gameObject().transform().parent();
    engine::Transform* rodAt = hook ? hook->parent() : nullptr;
    c_FishingRod* rod = rodAt ? rodAt->gameObject().getComponent<c_FishingRod>() : nullptr;
    if (!rod) {
        engine::log::error(describe() + ": the hook's grandparent carries no c_FishingRod");
        return;
    }
    g_RodData = rod;
    // One catch at a time: an object brushing a loaded hook changes neither score nor lives.
    if (rod->isHooked) return;
    transform().setPosition(other.gameObject().transform().position());
    // With no speed of its own the catch does not pull away from the hook between updates.
    g_Speed = 0.f;
    rod->isHooked = true;
    rod->g_hookedObject = this;
    // The catch is already tied to the rod here, so with no manager it is still reeled in but goes
    // uncounted.
    c_WaterManager* manager = rod->watersript.get();
    if (!manager) {
        engine::log::error(rod->describe() + ": watersript is empty");
        return;
    }
    if (isFish())
        manager->UpdateLives(1);
    else
        manager->UpdateScore(1);
}

void c_Object::declare(engine::TypeBuilder<c_Object>& t) {
    t.field("g_Speed", &c_Object::g_Speed)
        .field("toFollow", &c_Object::toFollow)
        .field("g_RodData", &c_Object::g_RodData)
        .field("Target", &c_Object::Target)
        .field("trackFlag", &c_Object::trackFlag)
        .field("isNormal", &c_Object::isNormal)
        .op("Movement", &c_Object::Movement)
        .op("GetHooked", &c_Object::GetHooked)
        .op("TrackFound", &c_Object::TrackFound);
}

// ---- the water ----

void c_WaterManager::awake() {
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
    trackFlag = gate_.tracked();
    rounds_.round().owner = "c_WaterManager";
}

engine::Vector3 c_WaterManager::drawSpawnPoint() {
    // Heights run from -4 to 1.75, below the 2.5 at which c_Object retires itself, so a new
    // arrival is not put back to sleep at once.
    spawnPoint = engine::Vector3(kSpawnX, engine::random().range(kLowY, kHighY), 0.f);
    return spawnPoint;
}

// Both times are zeroed so that the first update() with a running clock and tracking (or isNormal)
// wakes an object without waiting for the interval.
void c_WaterManager::start() {
    gate_.catchUp();
    CreateField();
    index = 0;
    score = 0;
    lives = kStartLives;
    g_StartTime = 0.f;
    g_TimeInterval = 0.f;
    refreshTexts();
    if (engine::GameObject* panel = gameOverPanel()) panel->setActive(false);
    if (tutorialPanel) tutorialPanel->setActive(true);
    if (g_PlayAgainButton) g_PlayAgainButton->addListener(this, [this] { ResetLevel(); });
}

void c_WaterManager::CreateField() {
    if (!objectTemplate || g_ModelList.empty()) {
        engine::log::error(describe() + ": objectTemplate or g_ModelList is empty");
        return;
    }
    // Slots are cleared first, and one whose object can't be built stays null; the loops over the
    // pool skip such slots.
    g_ObjectScripts.assign(kPool, nullptr);
    for (int i = 0; i < kPool; ++i) {
        const engine::Vector3 at = drawSpawnPoint();
        engine::GameObject& floating =
            world().instantiate(*objectTemplate, at, engine::Quaternion::identity(), nullptr);
        const auto pick =
            static_cast<size_t>(engine::random().range(0, static_cast<int>(g_ModelList.size())));
        c_Object* script = floating.getComponent<c_Object>();
        // Checked before the model is copied, so a failure leaves just the floating object to
        // remove.
        if (!g_ModelList[pick] || !script) {
            engine::log::error(describe() + ": model " + std::to_string(pick) +
                               " is empty or the template has no c_Object");
            world().destroyImmediate(floating);
            continue;
        }
        engine::GameObject& model =
            world().instantiate(*g_ModelList[pick], at, g_ModelList[pick]->transform().rotation(), nullptr);
        // isFish() reads this name, so it must be the name of the model's copy and not that of the
        // template.
        floating.name = model.name;
        model.setParent(&floating, true);
        script->g_Speed = engine::random().range(c_Object::kMinSpeed, c_Object::kMaxSpeed);
        // Pool objects wait inactive until Reactivate() picks them, and activating them draws a
        // new speed in onEnable().
        floating.setActive(false);
        floating.setParent(&gameObject(), true);
        if (isNormal) script->isNormal = true;
        g_ObjectScripts[static_cast<size_t>(i)] = script;
    }
}

void c_WaterManager::update() {
    const float now = static_cast<float>(engine::time().time);
    // Spawning stops when lives run out, though objects already afloat keep moving. After a wake
    // at time 10 the next comes once the clock passes 13.
    if ((isNormal || trackFlag) && lives > 0 && now > 0.f && now > g_StartTime + g_TimeInterval) Reactivate();
    if (lives == 0) showGameOver();
}

// Searches the pool as a ring from index. With index 13 and slots 13 and 14 afloat, n = 2 gives
// (13 + 2) % 15 = 0; if slot 0 sleeps it is woken and index becomes 1. The timer restarts before
// the search, so a full pool means another wait of 3.
void c_WaterManager::Reactivate() {
    g_StartTime = static_cast<float>(engine::time().time);
    g_TimeInterval = kSpawnEvery;
    for (int n = 0; n < kPool; ++n) {
        const int slot = (index + n) % kPool;
        c_Object* script = g_ObjectScripts[static_cast<size_t>(slot)].get();
        if (!script || script->gameObject().activeSelf()) continue;
        // Placed before it is activated, so it does not come alive at the spot where it was
        // retired.
        script->transform().setPosition(drawSpawnPoint());
        script->gameObject().setActive(true);
        index = (slot + 1) % kPool;
        return;
    }
}

// Repeats while the hook stays inside the manager's trigger, so fish woken in the meantime join
// the chase too. Garbage receives the Target but not toFollow, and keeps drifting.
void c_WaterManager::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().tag != kHookTag) return;
    for (const auto& ref : g_ObjectScripts) {
        c_Object* script = ref.get();
        if (!script) continue;
        if (script->gameObject().activeInHierarchy() && script->isFish()) script->toFollow = true;
        script->Target = &other.gameObject();
    }
}

void c_WaterManager::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag != kHookTag) return;
    // Target is left set; clearing toFollow alone sends the fish back to drifting.
    for (const auto& ref : g_ObjectScripts)
        if (c_Object* script = ref.get()) script->toFollow = false;
}

void c_WaterManager::refreshTexts() {
    if (g_ScoreText) g_ScoreText->text = "SCORE : " + std::to_string(score);
    if (g_LivesText) g_LivesText->text = "LIVES : " + std::to_string(lives);
}

void c_WaterManager::UpdateScore(int n) {
    score += n;
    refreshTexts();
    // Equality, not a threshold, so the win is reported on reaching 10 and not again at 11. It
    // relies on steps of one, which is what a catch passes.
    if (score == kWinningScore) rounds_.win();
}

void c_WaterManager::UpdateLives(int n) {
    lives -= n;
    refreshTexts();
    // Reports the loss; the panel itself is raised by update(), which sees the same zero.
    if (lives == 0) rounds_.lose();
}

// The panel is not a field of its own: it is the parent of the verdict text, so moving that text
// in the hierarchy changes what is shown and hidden.
engine::GameObject* c_WaterManager::gameOverPanel() const {
    if (!g_gameOverText) return nullptr;
    engine::Transform* parent = g_gameOverText->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void c_WaterManager::showGameOver() {
    if (engine::GameObject* panel = gameOverPanel()) panel->setActive(true);
    // Play goes on past the winning score until lives run out, so the verdict is read from the
    // score then: 12 points and no lives shows "YOU WIN", 9 points "YOU LOSE".
    const bool won = score > kWinningScore - 1;
    const std::string verdict = won ? "YOU WIN" : "YOU LOSE";
    if (g_gameOverText) g_gameOverText->text = verdict;
    // Shown every frame, told once per verdict.
    if (verdict == shownVerdict_) return;
    shownVerdict_ = verdict;
    engine::log::info("GameOver");
    engine::log::info(won ? "AWESOME" : "Pathetic");
}

void c_WaterManager::ResetLevel() {
    if (engine::GameObject* panel = gameOverPanel()) panel->setActive(false);
    // The old objects must go before CreateField(), which overwrites the references needed to find
    // them.
    for (const auto& ref : g_ObjectScripts)
        if (c_Object* script = ref.get()) world().destroy(script->gameObject());
    CreateField();
    index = 0;
    score = 0;
    lives = kStartLives;
    g_StartTime = 0.f;
    g_TimeInterval = 0.f;
    // Forgetting the verdict lets the next game log its own, even if it ends the same way.
    shownVerdict_.clear();
    refreshTexts();
}

void c_WaterManager::hideTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
}

void c_WaterManager::declare(engine::TypeBuilder<c_WaterManager>& t) {
    t.field("objectTemplate", &c_WaterManager::objectTemplate)
        .field("g_ModelList", &c_WaterManager::g_ModelList)
        .field("spawnPoint", &c_WaterManager::spawnPoint)
        .field("index", &c_WaterManager::index)
        .field("g_ScoreText", &c_WaterManager::g_ScoreText)
        .field("g_LivesText", &c_WaterManager::g_LivesText)
        .field("g_gameOverText", &c_WaterManager::g_gameOverText)
        .field("g_PlayAgainButton", &c_WaterManager::g_PlayAgainButton)
        .field("score", &c_WaterManager::score)
        .field("lives", &c_WaterManager::lives)
        .field("g_StartTime", &c_WaterManager::g_StartTime)
        .field("g_TimeInterval", &c_WaterManager::g_TimeInterval)
        .field("isNormal", &c_WaterManager::isNormal)
        .field("trackFlag", &c_WaterManager::trackFlag)
        .field("tutorialPanel", &c_WaterManager::tutorialPanel)
        .op("UpdateLives", &c_WaterManager::UpdateLives)
        .op("UpdateScore", &c_WaterManager::UpdateScore)
        .op("CreateField", &c_WaterManager::CreateField)
        .op("Reactivate", &c_WaterManager::Reactivate)
        .op("ResetLevel", &c_WaterManager::ResetLevel)
        .op("hideTutorial", &c_WaterManager::hideTutorial)
        .op("TrackFound", &c_WaterManager::TrackFound);
}

// ---- the rod ----

void c_FishingRod::start() {
    g_line = gameObject().getComponent<engine::LineRenderer>();
    if (!g_line) engine::log::error(describe() + ": the rod carries no line renderer");
}

float c_FishingRod::top() const {
    // The height where a catch is let go; without g_end the level falls back to 0.
    return g_end ? g_end->transform().position().y : 0.f;
}

void c_FishingRod::update() {
    if (!g_Hook) return;
    engine::Transform& hook = g_Hook->transform();
    const engine::Vector3 down(0.f, -g_hookSpeed, 0.f);
    // Limits are tested before the step, so the hook can end up to one step past them: from -3.6
    // it moves to -3.85 and then stops. With both flags set the two steps cancel between the
    // limits.
    if (g_down && hook.position().y >= kHookFloor) hook.setPosition(hook.position() + down);
    if (g_up && hook.position().y < top()) hook.setPosition(hook.position() - down);
    // Release comes before ReelIn() below, so a hook that has arrived is freed and not lifted
    // further. Clearing isHooked makes the rod ready for another catch.
    if (hook.position().y >= top()) {
        g_hookedObject = nullptr;
        isHooked = false;
        g_up = false;
    }
    engine::Transform& rod = transform();
    if (g_left && rod.position().x >= kLeftBound)
        rod.setPosition(rod.position() - engine::Vector3(g_rodSpeed, 0.f, 0.f));
    if (g_right && rod.position().x <= kRightBound)
        rod.setPosition(rod.position() + engine::Vector3(g_rodSpeed, 0.f, 0.f));
    // Adds to the flag's own step: with g_up set a catch rises 0.5 per update instead of 0.25, and
    // g_down above the floor holds it still.
    if (isHooked) ReelIn();
    if (g_line && g_end) {
        g_line->setPositionCount(2);
        g_line->setPosition(0, g_end->transform().position());
        g_line->setPosition(1, hook.position());
        g_line->startWidth = kLineWidth;
        g_line->endWidth = kLineWidth;
    }
}

void c_FishingRod::ReelIn() {
    if (!g_Hook) return;
    engine::Transform& hook = g_Hook->transform();
    if (hook.position().y < top()) hook.setPosition(hook.position() + engine::Vector3(0.f, g_hookSpeed, 0.f));
}

// 1 is right, 2 left, 3 up and 4 down. A call flips the flag, so the result depends on its present
// value; other numbers do nothing.
void c_FishingRod::SetFlags(int n) {
    switch (n) {
        case 1:
            g_right = !g_right;
            break;
        case 2:
            g_left = !g_left;
            break;
        case 3:
            g_up = !g_up;
            break;
        case 4:
            g_down = !g_down;
            break;
        default:
            break;
    }
}

void c_FishingRod::declare(engine::TypeBuilder<c_FishingRod>& t) {
    t.field("g_line", &c_FishingRod::g_line)
        .field("g_start", &c_FishingRod::g_start)
        .field("g_end", &c_FishingRod::g_end)
        .field("g_Hook", &c_FishingRod::g_Hook)
        .field("g_hookSpeed", &c_FishingRod::g_hookSpeed)
        .field("g_rodSpeed", &c_FishingRod::g_rodSpeed)
        .field("g_hookedObject", &c_FishingRod::g_hookedObject)
        .field("watersript", &c_FishingRod::watersript)
        .field("isHooked", &c_FishingRod::isHooked)
        .field("g_right", &c_FishingRod::g_right)
        .field("g_left", &c_FishingRod::g_left)
        .field("g_down", &c_FishingRod::g_down)
        .field("g_up", &c_FishingRod::g_up)
        .op("SetFlags", &c_FishingRod::SetFlags)
        .op("ReelIn", &c_FishingRod::ReelIn);
}

// ---- the three Rs ----

void c_Module::SetString() {
    // Tabs stay in the stored text and become blanks in shownText(). In the strings below, the
    // space after each bullet also ends its hex escape, which would otherwise swallow a following
    // letter from A to F.
    const std::string tabs(7, '\t');
    switch (thisName) {
        case R3module::recycle:
            moduleText = tabs +
                         "RECYCLE \n\n"
                         "\xE2\x80\xA2 Recycling saves energy and keeps greenhouse gases and water "
                         "pollutants out of the air and water.\n"
                         "\xE2\x80\xA2 Plastic, paper, glass and metal should be recycled into new "
                         "items.\n"
                         "\xE2\x80\xA2 Recycled material leaves less solid waste to throw away.\n"
                         "\xE2\x80\xA2 We should take responsibility and use processes that are kind "
                         "to the environment.";
            break;
        case R3module::reuse:
            moduleText = tabs +
                         "REUSE \n\n"
                         "\xE2\x80\xA2 Reuse the water from washing: the water of washed vegetables "
                         "can water the garden plants.\n"
                         "\xE2\x80\xA2 Refill bottles and reuse boxes.\n"
                         "\xE2\x80\xA2 Carry cotton or jute bags instead of polythene bags.\n"
                         "\xE2\x80\xA2 Keep leftover food in empty jars.";
            break;
        case R3module::reduce:
            moduleText = tabs +
                         "REDUCE \n\n"
                         "\xE2\x80\xA2 Do not leave the tap running while brushing your teeth: a tap "
                         "dripping once a second wastes thousands of litres a year.\n"
                         "\xE2\x80\xA2 Buy goods that are durable and last long.\n"
                         "\xE2\x80\xA2 Use fewer things that do not rot away, like plastic, "
                         "disposables and polythene.";
            break;
    }
}

void c_Module::onMouseOver() {
    // The hover call can repeat while the pointer rests here; the flag limits growth to one step,
    // say from 1 to 1.2, which onMouseExit() takes off again.
    if (isZoomed) return;
    isZoomed = true;
    transform().localScale =
        transform().localScale + engine::Vector3(kHoverGrowth, kHoverGrowth, kHoverGrowth);
}

void c_Module::onMouseExit() {
    if (!isZoomed) return;
    isZoomed = false;
    transform().localScale =
        transform().localScale - engine::Vector3(kHoverGrowth, kHoverGrowth, kHoverGrowth);
}

void c_Module::declare(engine::TypeBuilder<c_Module>& t) {
    t.field("thisName", &c_Module::thisName)
        .field("moduleText", &c_Module::moduleText)
        .field("isZoomed", &c_Module::isZoomed)
        .op("SetString", &c_Module::SetString);
}

void c_LearnManager1::start() {
    if (!g_InfoPanel) {
        engine::log::error(describe() + ": g_InfoPanel is empty");
        return;
    }
    // Text and button are looked up among the panel's children before it is hidden, and replace
    // whatever the two fields held.
    g_infoText = g_InfoPanel->getComponentInChildren<engine::Text>(true);
    g_CloseButton = g_InfoPanel->getComponentInChildren<engine::Button>(true);
    if (g_CloseButton) g_CloseButton->addListener(this, [this] { ClosePanel(); });
    g_InfoPanel->setActive(false);
}

void c_LearnManager1::update() {
    // An open module blocks further picks until ClosePanel() clears it, so a tap on the panel
    // can't switch to a module behind it.
    if (selectedModule) return;
    c_Module* module = kit::pointerHit<c_Module>();
    if (!module) return;
    selectedModule = module;
    if (g_InfoPanel) g_InfoPanel->setActive(true);
    if (g_infoText) g_infoText->text = shownText(module->moduleText);
}

void c_LearnManager1::ClosePanel() {
    selectedModule = nullptr;
    if (g_InfoPanel) g_InfoPanel->setActive(false);
}

void c_LearnManager1::declare(engine::TypeBuilder<c_LearnManager1>& t) {
    t.field("g_InfoPanel", &c_LearnManager1::g_InfoPanel)
        .field("g_infoText", &c_LearnManager1::g_infoText)
        .field("g_CloseButton", &c_LearnManager1::g_CloseButton)
        .field("selectedModule", &c_LearnManager1::selectedModule)
        .op("ClosePanel", &c_LearnManager1::ClosePanel);
}

}  // namespace Class8

// The five components are registered under names carrying the Class8 prefix.
void registerWaterPollution(engine::Registry& r) {
    using namespace Class8;
    r.add<c_Object>("Class8.c_Object");
    r.add<c_WaterManager>("Class8.c_WaterManager");
    r.add<c_FishingRod>("Class8.c_FishingRod");
    r.add<c_Module>("Class8.c_Module");
    r.add<c_LearnManager1>("Class8.c_LearnManager1");
}
