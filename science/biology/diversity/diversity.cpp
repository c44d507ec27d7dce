/*
 * Runs a game of dragging species from a grid into cages, and a separate sequence of typed learn
 * dialogs. The game manager moves the species and judges them once every cage is full; it reports
 * through the UI manager's static isWrong and isWin and its own static wrongCount. The UI manager
 * polls these each frame, opens the matching panel and starts its typewriter. The typewriter's end
 * clears the signals and closes the panel, which lets play resume or the round finish. Statics
 * outlive the scene's objects, so awake must clear them before a new visit.
 */
#include "science/biology/diversity/diversity.h"

#include <cstddef>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/pointer/pointer_ray.h"
#include "science/biology/diversity/register_diversity.h"

namespace {

// An unset reference is skipped, so callers need no check for optional panels or species.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// An unset panel counts as not shown, so update treats it like one that has already closed.
bool shownSelf(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

namespace Class9::AnimalKingdom {

// Types the boxes in turn, then signals through the UI manager's statics. The story, wrong and win
// panels share this ending: whichever one ran, the story is marked done and both results are
// cleared. An empty dialogList goes straight to the ending.
engine::Step c_textanim::reviewtext() {
    for (std::size_t i = 0; i < dialogList.size(); ++i) {
        if (dialogReview && dialogReview->box) dialogReview->box->setActive(false);
        dialogReview = dialogList[i];
        if (!dialogReview->itext)
            engine::log::error(describe() + ": dialogList[" + std::to_string(i) + "] has no itext");
        const engine::Ref<engine::Text> label = dialogReview->itext;
        if (label) label->setText(std::string());
        if (dialogReview->box)
            dialogReview->box->setActive(true);
        else
            engine::log::error(describe() + ": dialogList[" + std::to_string(i) + "] has no box");
        std::string shown;
        for (char32_t c : engine::codePoints(dialogReview->dialogue)) {
            // Tested before each character, so losing the target pauses the text mid-line and
            // finding it again continues from the same place.
            if (!isNormal) co_await engine::until([] { return isNormal || tracking; });
            kit::typeOn(label, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        co_await engine::seconds(1.f);
    }
    if (dialogReview && dialogReview->box) dialogReview->box->setActive(false);
    // The UI's update tests these flags together with the closed panel, so both change here with
    // no wait between them.
    c_97_UIManager::isStoryDone = true;
    c_97_UIManager::isWrong = false;
    c_97_UIManager::isWin = false;
    gameObject().setActive(false);
}

void c_textanim::declare(engine::TypeBuilder<c_textanim>& t) {
    t.field("dialogList", &c_textanim::dialogList);
}

}  // namespace Class9::AnimalKingdom

namespace Class9 {

// ---- cages ----

void c_97_familyScript::awake() {
    // The original's position becomes the cage's slot: CheckDrop snaps a species onto it, and
    // InputManager recognises a caged species by it.
    if (thisSpecies)
        speciesStartPos = thisSpecies->transform().position();
    else
        engine::reportUnsetField(*this, "thisSpecies");
    thisname = gameObject().getComponentInChildren<engine::TextMesh>(true);
    if (thisname)
        thisname->text = gameObject().name;
    else
        engine::log::error(describe() + ": no 3D text on the cage to show its name");
}

void c_97_familyScript::declare(engine::TypeBuilder<c_97_familyScript>& t) {
    t.field("thisSpecies", &c_97_familyScript::thisSpecies)
        .field("placedSpecies", &c_97_familyScript::placedSpecies)
        .field("thisname", &c_97_familyScript::thisname)
        .field("speciesStartPos", &c_97_familyScript::speciesStartPos)
        .field("isPlaced", &c_97_familyScript::isPlaced)
        .field("cageMeshRenderer", &c_97_familyScript::cageMeshRenderer)
        .field("spawnedPosition", &c_97_familyScript::spawnedPosition);
}

// ---- the game ----

std::vector<c_97_familyScript*> c_97_gameManager::cages() {
    // Positions in the result skip gaps: with familyList[1] unset, familyList[2] comes back as
    // element 1.
    std::vector<c_97_familyScript*> out;
    for (std::size_t i = 0; i < familyList.size(); ++i) {
        if (familyList[i]) {
            out.push_back(familyList[i].get());
        } else if (!reportedGap_) {
            reportedGap_ = true;
            engine::log::error(describe() + ": familyList[" + std::to_string(i) +
                               "] is not set; it is left out");
        }
    }
    return out;
}

bool c_97_gameManager::anyCageFree() {
    for (c_97_familyScript* cage : cages())
        if (!cage->isPlaced) return true;
    return false;
}

void c_97_gameManager::start() {
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = 0.f;
    drag_.rule.depthFromObject = true;
    CreateSpecies();
}

void c_97_gameManager::update() {
    InputManager();
}

// Lays out one copy per live cage in rows of three. With the default startPos the first row has x
// = -10.22, -7.72 and -5.22 at y = 5; after i = 2, x returns to -10.22 and y drops to 2.75 for the
// fourth cage.
void c_97_gameManager::CreateSpecies() {
    if (familyList.empty()) engine::log::error(describe() + ": familyList holds no cage: nothing to sort");
    float x = startPos.x, y = startPos.y;
    const float z = startPos.z;
    std::size_t i = 0;
    for (c_97_familyScript* cage : cages()) {
        const engine::Vector3 at(x, y, z);
        if (cage->thisSpecies) {
            // The copy becomes a child of the cage it belongs to, which is how InputManager later
            // finds its grid cell.
            engine::GameObject& copy = world().instantiate(
                *cage->thisSpecies, at, engine::Quaternion::identity(), &cage->gameObject());
            // CheckFinal compares names, so the copy must carry exactly the original's name.
            copy.name = cage->thisSpecies->name;
        }
        cage->spawnedPosition = at;
        x += kColumnStep;
        if (i % 3 == 2) {
            x = startPos.x;
            y -= kRowStep;
        }
        ++i;
    }
    // Hiding waits until all copies exist, so none is taken from an original already hidden here.
    // The originals keep their places for ShowHint to reveal.
    for (c_97_familyScript* cage : cages()) show(cage->thisSpecies, false);
}

// Handles one drag across several frames: a press picks up a species, held frames move it, and the
// release hands it to CheckDrop. isDrag tells these phases apart.
void c_97_gameManager::InputManager() {
    // A hint, and the wrong or win message being typed, keep the species where they are.
    if (isHint || c_97_UIManager::isWrong || c_97_UIManager::isWin) return;
    const engine::InputSystem& input = engine::input();
    if (!isDrag && input.getMouseButtonDown(0)) {
        kit::PointerQuery q;
        q.tag = "Player";
        q.nearestOnly = true;
        const auto found = kit::pointerRay(q);
        if (!found || !found->gameObject) return;
        engine::GameObject& o = *found->gameObject;
        if (!drag_.begin(o, input.mousePosition())) return;
        hit = *found;
        hitInitPos = o.transform().position();
        for (c_97_familyScript* cage : cages()) {
            // CheckDrop puts a caged species exactly on speciesStartPos, so this tiny tolerance
            // finds the cage it sits in. A looser one could free a cage that the species is merely
            // near.
            if (engine::Vector3::distance(o.transform().position(), cage->speciesStartPos) >= 0.00001f)
                continue;
            // placedSpecies keeps its old value: CheckFinal reads it only when every cage is
            // placed, and CheckDrop overwrites it before setting isPlaced again.
            cage->isPlaced = false;
            // Taken out of a cage: a failed drop sends it to its own grid cell.
            if (auto* home = o.parent() ? o.parent()->getComponent<c_97_familyScript>() : nullptr)
                hitInitPos = home->spawnedPosition;
        }
        isDrag = true;
        dragged_ = &o;
        if (const engine::Camera* camera = engine::Camera::main())
            screenPoint = camera->worldToScreenPoint(o.transform().position());
        offSet = drag_.offset();
        return;
    }
    if (!isDrag) return;
    if (!dragged_) {
        // The species went with its scene part: nothing is held any more.
        drag_.end();
        isDrag = false;
        return;
    }
    if (input.getMouseButton(0)) {
        if (const engine::Camera* camera = engine::Camera::main())
            screenPoint = camera->worldToScreenPoint(dragged_->transform().position());
        drag_.follow(input.mousePosition());
    }
    if (input.getMouseButtonUp(0)) {
        drag_.end();
        isDrag = false;
        // The plain pointer is taken before the reference is cleared, because CheckDrop still
        // needs the object.
        engine::GameObject* drop = dragged_.get();
        dragged_.reset();
        CheckDrop(drop);
    }
}

// Gives the species to the first free cage in list order whose slot is less than kTakeDistance
// away, whether or not it belongs there: 0.74 is taken, 0.75 is not. If no cage takes it, it goes
// back to hitInitPos.
void c_97_gameManager::CheckDrop(engine::GameObject* drop) {
    if (!drop) return;
    for (c_97_familyScript* cage : cages()) {
        if (cage->cageMeshRenderer && normalMaterial)
            cage->cageMeshRenderer->setSharedMaterial(normalMaterial);
        if (cage->isPlaced) continue;
        if (engine::Vector3::distance(cage->speciesStartPos, drop->transform().position()) >= kTakeDistance)
            continue;
        drop->transform().setPosition(cage->speciesStartPos);
        cage->placedSpecies = drop;
        cage->isPlaced = true;
        // Must follow isPlaced, or the last cage would still look free and no judgement would be
        // made.
        CheckFinal();
        return;
    }
    drop->transform().setPosition(hitInitPos);
}

// Judges by name, so species with equal names are interchangeable. Each mismatched cage is marked,
// but the attempt counts once: two swapped species mark two cages and raise wrongCount from 0 to
// 1. The UI answers 1 with a message and 2 with the end of the game.
void c_97_gameManager::CheckFinal() {
    const std::vector<c_97_familyScript*> all = cages();
    for (c_97_familyScript* cage : all)
        if (!cage->isPlaced) return;
    for (c_97_familyScript* cage : all) {
        const std::string placed = cage->placedSpecies ? cage->placedSpecies->name : std::string();
        const std::string own = cage->thisSpecies ? cage->thisSpecies->name : std::string();
        if (placed == own) continue;
        engine::log::info("wrong" + (cage->thisname ? cage->thisname->text : cage->gameObject().name));
        if (cage->cageMeshRenderer && blinkMaterial) cage->cageMeshRenderer->setSharedMaterial(blinkMaterial);
        c_97_UIManager::isWrong = true;
    }
    // Relies on isWrong being false on entry, which holds for drops because InputManager ignores
    // input while it is set.
    if (!c_97_UIManager::isWrong) {
        c_97_UIManager::isWin = true;
        engine::log::info("YOU WIN!!!");
    } else {
        wrongCount += 1;
    }
}

void c_97_gameManager::f_Hint(engine::Text* text) {
    // A refused hint leaves both the count and the label alone. The third accepted one writes
    // "(3/3)", and later requests are refused.
    if (isHint || hintCount >= kHints || !anyCageFree()) return;
    // Set before the step starts, so dragging and further hints are blocked from the outset.
    isHint = true;
    hintCount += 1;
    startStep(ShowHint());
    if (text)
        text->setText("HINT\n(" + std::to_string(hintCount) + "/" + std::to_string(kHints) + ")");
    else
        engine::log::error(describe() + ": f_Hint was given no label to count on");
}

// Reveals the originals of free cages only, in their slots, for kHintSeconds.
engine::Step c_97_gameManager::ShowHint() {
    for (c_97_familyScript* cage : cages())
        if (!cage->isPlaced) show(cage->thisSpecies, true);
    co_await engine::seconds(kHintSeconds);
    // The cages are fetched again because plain pointers from before the wait may no longer be
    // valid. This time all originals are hidden, whatever their cage's state.
    for (c_97_familyScript* cage : cages()) show(cage->thisSpecies, false);
    isHint = false;
}

void c_97_gameManager::f_Retry() {
    // wrongCount is static, so replacing the scene's objects does not reset it; hintCount is a
    // member and goes with its object.
    wrongCount = 0;
    world().scenes().reloadActiveByIndex(describe());
}

// ShowHint is not among the operations: it clears isHint at its end and relies on f_Hint to set it
// and count the hint.
void c_97_gameManager::declare(engine::TypeBuilder<c_97_gameManager>& t) {
    t.field("familyList", &c_97_gameManager::familyList)
        .field("hintCount", &c_97_gameManager::hintCount)
        .field("isHint", &c_97_gameManager::isHint)
        .field("blinkMaterial", &c_97_gameManager::blinkMaterial)
        .field("normalMaterial", &c_97_gameManager::normalMaterial)
        .field("startPos", &c_97_gameManager::startPos)
        .field("offSet", &c_97_gameManager::offSet)
        .field("screenPoint", &c_97_gameManager::screenPoint)
        .field("hitInitPos", &c_97_gameManager::hitInitPos)
        .field("isDrag", &c_97_gameManager::isDrag)
        .op("CreateSpecies", &c_97_gameManager::CreateSpecies)
        .op("InputManager", &c_97_gameManager::InputManager)
        .op("CheckDrop", &c_97_gameManager::CheckDrop)
        .op("CheckFinal", &c_97_gameManager::CheckFinal)
        .op("f_Hint", &c_97_gameManager::f_Hint)
        .op("f_Retry", &c_97_gameManager::f_Retry);
}

// ---- the screens ----

void c_97_UIManager::awake() {
    // Each visit starts afresh: a game left lost or an earlier mode never carries over.
    c_97_gameManager::wrongCount = 0;
    isStoryDone = false;
    isWrong = false;
    isWin = false;
    AnimalKingdom::c_textanim::isNormal = false;
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
}

void c_97_UIManager::TrackFound(bool flag) {
    trackFlag = flag;
    engine::log::info(flag ? "True" : "False");
}

// An unset panel quietly gives an empty reference, while a panel without the component is logged.
// typeOn accepts either result.
engine::Ref<AnimalKingdom::c_textanim> c_97_UIManager::typewriterOn(
    const engine::Ref<engine::GameObject>& panel) {
    auto* anim = panel ? panel->getComponent<AnimalKingdom::c_textanim>() : nullptr;
    if (panel && !anim) engine::log::error(panel->describe() + ": the panel has no typewriter");
    return engine::Ref<AnimalKingdom::c_textanim>(anim);
}

void c_97_UIManager::start() {
    startStep(begin());
}

// Leaves only the story panel up, then starts its text: a frame later in plain mode, or once the
// target has been found in AR mode.
engine::Step c_97_UIManager::begin() {
    engine::fieldSet(*this, gameManager, "gameManager");
    engine::fieldSet(*this, gamePanel, "gamePanel");
    engine::fieldSet(*this, storyPanel, "storyPanel");
    engine::fieldSet(*this, gameOverPanel, "gameOverPanel");
    show(gameManager, false);
    show(gamePanel, false);
    show(wrongPanel, false);
    show(gameOverPanel, false);
    show(winPanel, false);
    show(storyPanel, true);
    wrongAnim = typewriterOn(wrongPanel);
    storyAnim = typewriterOn(storyPanel);
    winAnim = typewriterOn(winPanel);
    if (isNormal) {
        co_await engine::nextFrame();
        // The left side is the static shared by all typewriters, the right side this screen's own
        // field. It must be set before typeOn, or the plain story would wait for tracking.
        AnimalKingdom::c_textanim::isNormal = isNormal;
    } else {
        // The print may have been in view before anyone listened: the gate asks while it waits.
        co_await engine::until([this] {
            gate_.catchUp();
            return trackFlag;
        });
    }
    typeOn(storyAnim);
}

// Without a typewriter, the same three flags must be set as at the end of reviewtext, so keep the
// two places in step.
void c_97_UIManager::typeOn(const engine::Ref<AnimalKingdom::c_textanim>& anim) {
    if (anim) {
        anim->startStep(anim->reviewtext());
        return;
    }
    // No typewriter: its text is skipped, and its end still comes.
    isStoryDone = true;
    isWrong = false;
    isWin = false;
}

void c_97_UIManager::update() {
    round_.tick();
    AnimalKingdom::c_textanim::tracking = trackFlag;
    // isStoryDone stays true, so this shows the game on later frames too, even after the end.
    // finish has to come afterwards in the same frame to hide it again.
    if (isStoryDone && !shownSelf(storyPanel)) {
        show(gameManager, true);
        show(gamePanel, true);
    }
    // Opens the message once, since the last test fails while the panel is up. When its typewriter
    // ends, isWrong is false again and dragging resumes.
    if (isWrong && c_97_gameManager::wrongCount == 1 && !shownSelf(wrongPanel)) {
        show(gamePanel, false);
        show(storyPanel, false);
        show(wrongPanel, true);
        typeOn(wrongAnim);
        return;
    }
    // No message is typed for a second wrong judgement, so isWrong stays true and finish runs on
    // each following frame.
    if (isWrong && c_97_gameManager::wrongCount == 2) {
        gameWinFlag = false;
        finish("Game Over", false);
    } else if (isWin && !shownSelf(winPanel)) {
        show(winPanel, true);
        typeOn(winAnim);
        // Remembers the win after reviewtext has cleared isWin. The last branch needs that cleared
        // flag and a closed panel, so the round ends only after the message.
        gameWinFlag = true;
        return;
    } else if (!isWin && !shownSelf(winPanel) && gameWinFlag) {
        show(winPanel, false);
        finish("Congrats", true);
    }
}

// Serves both endings through the same panel. It is called repeatedly once the game is over, so
// anything added here must tolerate repetition.
void c_97_UIManager::finish(const std::string& text, bool won) {
    show(gameManager, false);
    show(gamePanel, false);
    show(wrongPanel, false);
    show(storyPanel, false);
    if (auto* label = gameOverPanel ? gameOverPanel->getComponentInChildren<engine::Text>(true) : nullptr)
        label->setText(text);
    else if (gameOverPanel)
        engine::log::error(gameOverPanel->describe() + ": no text for \"" + text + "\"");
    if (won)
        round_.win();
    else
        round_.lose();
    // Comes last so that the panel appears with its text already set.
    show(gameOverPanel, true);
}

void c_97_UIManager::declare(engine::TypeBuilder<c_97_UIManager>& t) {
    t.field("gamePanel", &c_97_UIManager::gamePanel)
        .field("gameManager", &c_97_UIManager::gameManager)
        .field("storyPanel", &c_97_UIManager::storyPanel)
        .field("wrongPanel", &c_97_UIManager::wrongPanel)
        .field("gameOverPanel", &c_97_UIManager::gameOverPanel)
        .field("winPanel", &c_97_UIManager::winPanel)
        .field("gameWinFlag", &c_97_UIManager::gameWinFlag)
        .field("storyAnim", &c_97_UIManager::storyAnim)
        .field("wrongAnim", &c_97_UIManager::wrongAnim)
        .field("winAnim", &c_97_UIManager::winAnim)
        .field("isNormal", &c_97_UIManager::isNormal)
        .field("trackFlag", &c_97_UIManager::trackFlag)
        .op("TrackFound", &c_97_UIManager::TrackFound);
}

// ---- the learn scene ----

void c_97_Learn::start() {
    Nextpanel();
}

// With three panels, successive calls open 0, 1 and 2; a fourth finds index 3 out of range and
// leaves the last dialog on screen.
void c_97_Learn::Nextpanel() {
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= panels.size()) return;
    if (currentIndex > 0) {
        if (const auto& before = panels[static_cast<std::size_t>(currentIndex - 1)])
            before->gameObject().setActive(false);
    }
    const auto& next = panels[static_cast<std::size_t>(currentIndex)];
    if (next) {
        next->gameObject().setActive(true);
        next->StartTalking();
    } else {
        engine::log::error(describe() + ": panels[" + std::to_string(currentIndex) + "] is not set");
    }
    // Advances past an unset entry too, so a gap does not block the dialogs after it.
    currentIndex += 1;
}

void c_97_Learn::declare(engine::TypeBuilder<c_97_Learn>& t) {
    t.field("panels", &c_97_Learn::panels)
        .field("currentIndex", &c_97_Learn::currentIndex)
        .op("Nextpanel", &c_97_Learn::Nextpanel);
}

}  // namespace Class9

namespace Class9::PlantKingdom {

void c_learnDialog::StartTalking() {
    // One reading at a time: a second start begins the dialog again.
    stopStep(talking_);
    talking_ = startStep(ExecuteDialog());
    // Can follow the start because ExecuteDialog waits at least kButtonDelay before showing the
    // button.
    show(_button, false);
}

// All lines build up one text, as shown is not emptied between them. With isTitle, "Moss" and
// "Small plants" are split by a line break; without it they join directly. Empty says leads
// straight to the button delay.
engine::Step c_learnDialog::ExecuteDialog() {
    if (!_itext) engine::reportUnsetField(*this, "_itext");
    std::string shown;
    if (_itext) _itext->setText(shown);
    for (std::size_t i = 0; i < says.size(); ++i) {
        for (char32_t c : engine::codePoints(says[i])) {
            kit::typeOn(_itext, shown, c);
            co_await engine::seconds(kit::typeDelay(c));
        }
        // Line i reveals spawn[i] once it is fully typed; spawn may be shorter than says.
        if (i < spawn.size()) show(spawn[i], true);
        if (i == 0 && isTitle) kit::typeOn(_itext, shown, U'\n');
    }
    co_await engine::seconds(kButtonDelay);
    show(_button, true);
}

// StartTalking does not hide objects revealed by an earlier reading, so call this first when they
// should appear anew.
void c_learnDialog::ResetDialog() {
    if (_itext) _itext->setText(std::string());
    for (const auto& o : spawn) show(o, false);
}

void c_learnDialog::declare(engine::TypeBuilder<c_learnDialog>& t) {
    t.field("says", &c_learnDialog::says)
        .field("spawn", &c_learnDialog::spawn)
        .field("_itext", &c_learnDialog::_itext)
        .field("_button", &c_learnDialog::_button)
        .field("isTitle", &c_learnDialog::isTitle)
        .op("StartTalking", &c_learnDialog::StartTalking)
        .op("ResetDialog", &c_learnDialog::ResetDialog);
}

}  // namespace Class9::PlantKingdom

// Each string spells out the C++ namespaces with dots, and is the name the registry receives for
// that type.
void registerDiversity(engine::Registry& r) {
    r.add<Class9::c_97_familyScript>("Class9.c_97_familyScript");
    r.add<Class9::c_97_gameManager>("Class9.c_97_gameManager");
    r.add<Class9::c_97_UIManager>("Class9.c_97_UIManager");
    r.add<Class9::AnimalKingdom::c_textanim>("Class9.AnimalKingdom.c_textanim");
    r.add<Class9::c_97_Learn>("Class9.c_97_Learn");
    r.add<Class9::PlantKingdom::c_learnDialog>("Class9.PlantKingdom.c_learnDialog");
}
