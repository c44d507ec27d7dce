/*
 * Runs arithmetic panels in which a number block is dragged onto a blank and judged as text. The
 * active scene's name picks the operation and the pool of wrong numbers; DragCheck reads the
 * question, deals numbers to the blocks and gives the blank the answer to expect. While dragging,
 * block and blank share their claim through isFix, and letting go stores a verdict in matchBlocks.
 * A done press passes from PatternActive to the shown panel's DragCheck, which reads those
 * verdicts after a short delay and either moves the series on or sends blocks home. The question
 * must be read before the blocks are dealt, since reading clears the marks that dealing sets.
 */
#include "maths/numbers/answer_blocks/answer_blocks.h"

#include <algorithm>
#include <charconv>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "kit/draws/draws.h"

namespace {

// Set to 1 when a block is pressed; start logs only while it still reads 0.
constexpr const char* kHandcountKey = "handcount";

// "519" as " 5 1 9 ": a space before every digit and one after the last.
std::string spacedOut(const std::string& digits) {
    std::string s;
    for (char c : digits) {
        s += ' ';
        s += c;
    }
    // An empty input gives a single space. readQuestion strips spaces again, so text in this form
    // can be read back as a number.
    return s + ' ';
}

// The scene's pool of wrong answers, both ends included.
struct Pool {
    int first = 0;
    int last = 0;
};

// Returns false and leaves the pool untouched for an unlisted scene, which makes OptionFuntion
// stop before it deals wrong numbers.
bool poolOf(const std::string& scene, Pool& pool) {
    if (scene == "AddClass3" || scene == "SubClass4")
        pool = {1000, 1999};
    else if (scene == "AddClass4")
        pool = {10000, 19999};
    else if (scene == "SubClass3")
        pool = {100, 999};
    else
        return false;
    return true;
}

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

std::string activeSceneName(engine::World& w) {
    return w.scenes().activeSceneName();
}

}  // namespace

void NullSpaceBtn::declare(engine::TypeBuilder<NullSpaceBtn>& t) {
    t.field("isFix", &NullSpaceBtn::isFix)
        .field("countForMatchingQueString", &NullSpaceBtn::countForMatchingQueString);
}

// Keeps the resting place and size that sendHome and onMouseUp restore. Only x and y are kept, so
// a block comes back at z 0 with a z scale of 0.
void DragClass3::start() {
    if (engine::prefs().getInt(kHandcountKey, 0) == 0)
        engine::log::info("handcount " + std::to_string(handcount));
    const engine::Vector3 p = transform().position();
    position = {p.x, p.y};
    scaling = {transform().localScale.x, transform().localScale.y};
}

void DragClass3::onMouseDown() {
    engine::log::info("down");
    handcount = 1;
    engine::prefs().setInt(kHandcountKey, 1);
    // The dragged block becomes the last of its siblings for as long as no other block is pressed.
    gameObject().setAsLastSibling();
    // A fixed size rather than a fraction of the current one, so repeated presses do not shrink
    // the block further.
    transform().localScale = engine::Vector3(0.3f, 0.3f, 0.f);
}

void DragClass3::onMouseDrag() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 pointer = world().input().mousePosition();
    // The pointer gives x and y in pixels and kDragDepth the distance from the camera. No grab
    // offset is kept, so the block's centre jumps to the pointer.
    transform().setPosition(camera->screenToWorldPoint(engine::Vector3(pointer.x, pointer.y, kDragDepth)));
}

void DragClass3::onMouseUp() {
    // Going home comes first, so a block released away from the blank needs no other move; with
    // isFix set, the later setPosition overrides it.
    sendHome();
    transform().localScale = engine::Vector3(scaling.x, scaling.y, 0.f);
    if (!isFix) return;
    // With the blank at x 5 the block rests at x 3.
    transform().setPosition(engine::Vector3(blankBlockPos.x - kRestLeftOfBlank, blankBlockPos.y, 0.f));
    // The two strings compared below both come from std::to_string, so equal numbers match
    // character for character. If no blank can be reached, the block counts as wrong.
    NullSpaceBtn* blank = collisionObject ? collisionObject->getComponent<NullSpaceBtn>() : nullptr;
    if (blank && countForMatchingAnsString == blank->countForMatchingQueString) {
        matchBlocks = MatchingBlockClass3::RightBlock;
    } else {
        matchBlocks = MatchingBlockClass3::WrongBlock;
        engine::log::info("Wrong Matchs");
    }
}

// Claims the blank for the first block that touches it. The call repeats while they overlap, but
// once blank->isFix is set it returns early, for a second block as well as for the one that holds
// the claim.
void DragClass3::onTriggerStay(engine::Collider& other) {
    NullSpaceBtn* blank = other.gameObject().getComponent<NullSpaceBtn>();
    if (!blank || blank->isFix) return;
    isFix = true;
    const engine::Vector3 p = blank->transform().position();
    // Stored now because onMouseUp snaps to this point without asking the blank again.
    blankBlockPos = {p.x, p.y};
    collisionObject = &blank->gameObject();
    blank->isFix = true;
}

void DragClass3::onTriggerExit(engine::Collider& other) {
    NullSpaceBtn* blank = other.gameObject().getComponent<NullSpaceBtn>();
    if (!blank) return;
    engine::log::info("exit ");
    isFix = false;
    blank->isFix = false;
    // A block taken off loses its verdict, so CheckButton no longer sees it as right.
    matchBlocks = MatchingBlockClass3::NotMatch;
    engine::log::info(std::string("isfix ") + (isFix ? "True" : "False"));
}

// Moves the block and nothing else: isFix and matchBlocks keep their values here and are reset in
// onTriggerExit.
void DragClass3::sendHome() {
    transform().setPosition(engine::Vector3(position.x, position.y, 0.f));
}

void DragClass3::carry(int number) {
    // Stored before the text is looked up, so matching works even on a block that has nothing to
    // write on.
    countForMatchingAnsString = std::to_string(number);
    if (engine::TextMesh* text = gameObject().getComponentInChildren<engine::TextMesh>(true))
        text->text = spacedOut(countForMatchingAnsString);
    else
        engine::log::error(describe() + ": no 3D text to write " + countForMatchingAnsString + " on");
}

void DragClass3::declare(engine::TypeBuilder<DragClass3>& t) {
    t.field("countForMatchingAnsString", &DragClass3::countForMatchingAnsString)
        .field("isright", &DragClass3::isright)
        .field("matchBlocks", &DragClass3::matchBlocks)
        .field("position", &DragClass3::position)
        .field("scaling", &DragClass3::scaling)
        .field("isFix", &DragClass3::isFix)
        .field("blankBlockPos", &DragClass3::blankBlockPos)
        .field("collisionObject", &DragClass3::collisionObject)
        .field("handcount", &DragClass3::handcount)
        .field("hand", &DragClass3::hand);
}

void DragCheck::start() {
    const std::string scene = activeSceneName(world());
    if (scene == "AddClass3" || scene == "AddClass4") {
        engine::log::info("Addition");
        Add();
    } else if (scene == "SubClass3" || scene == "SubClass4") {
        engine::log::info("Subtraction");
        Sub();
    } else {
        // No operation and no pool are defined elsewhere: the panel stays as the scene wrote it.
        engine::log::error(describe() + ": no question is defined for the scene \"" + scene + "\"");
        return;
    }
    // Reached only when Add or Sub has set answerInt, which the dealing below depends on.
    OptionFuntion();
}

bool DragCheck::readQuestion() {
    // OptionFuntion treats blocks without the mark as wrong ones, so a mark left from an earlier
    // question would keep a block from getting a new number.
    for (const auto& o : optionList)
        if (DragClass3* block = o ? o->getComponent<DragClass3>() : nullptr) block->isright = false;
    pactive = world().findObjectOfType<PatternActive>();
    // Removes the spaces and parses what is left: " 5 1 9 " becomes 519. The parse has to reach
    // the end of the digits, so "12a" is refused, and so is a number too large for 32 bits.
    auto read = [this](const engine::Ref<engine::GameObject>& o, const char* field, std::int32_t& into) {
        engine::TextMesh* text = o ? o->getComponent<engine::TextMesh>() : nullptr;
        if (!text) {
            engine::log::error(describe() + ": field " + field + " holds no 3D text");
            return false;
        }
        std::string digits = text->text;
        digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
        const char* end = digits.data() + digits.size();
        const auto [at, ec] = std::from_chars(digits.data(), end, into);
        if (digits.empty() || ec != std::errc() || at != end) {
            engine::log::error(describe() + ": " + field + " \"" + text->text + "\" is not a whole number");
            return false;
        }
        return true;
    };
    // Both reads run before the results are combined, so a bad second number is logged even when
    // the first one failed.
    const bool first = read(firstText, "firstText", firstInt);
    const bool second = read(secondText, "secondText", secondInt);
    return first && second;
}

void DragCheck::Add() {
    readQuestion();
    answerInt = firstInt + secondInt;
}

void DragCheck::Sub() {
    readQuestion();
    // The result can be negative: 3 and 5 give -2, which lies outside every pool and needs no
    // exclusion there.
    answerInt = firstInt - secondInt;
}

// Deals in a fixed order: the right block first, then the blank, then the wrong numbers, because
// the last step finds its blocks by the absence of isright.
void DragCheck::OptionFuntion() {
    if (optionList.empty()) {
        engine::log::error(describe() + ": field optionList holds no blocks");
        return;
    }
    engine::Random& rng = engine::random();
    // The upper bound is left out of the draw, so the result is a valid index; the empty list was
    // turned away above.
    ranoption = rng.range(0, static_cast<int>(optionList.size()));
    engine::log::info("ranoption " + std::to_string(ranoption));
    const std::string answer = std::to_string(answerInt);
    if (DragClass3* right = optionList[static_cast<size_t>(ranoption)]
                                ? optionList[static_cast<size_t>(ranoption)]->getComponent<DragClass3>()
                                : nullptr) {
        right->carry(answerInt);
        right->isright = true;
    } else {
        engine::log::error(describe() + ": optionList " + std::to_string(ranoption) + " is no answer block");
    }
    // This text is what DragClass3::onMouseUp compares with the number on the dropped block.
    if (NullSpaceBtn* blank = gameObject().getComponentInChildren<NullSpaceBtn>())
        blank->countForMatchingQueString = answer;
    else
        engine::log::error(describe() + ": the panel has no blank");

    const std::string scene = activeSceneName(world());
    Pool pool;
    // Without a pool the right block and the blank are already set, and the other blocks keep what
    // they show.
    if (!poolOf(scene, pool)) return;
    if (scene != "SubClass4") engine::log::info("scene name " + scene);

    std::vector<DragClass3*> wrong;
    for (const auto& o : optionList)
        if (DragClass3* block = o ? o->getComponent<DragClass3>() : nullptr; block && !block->isright)
            wrong.push_back(block);
    // The pool less the answer: drawn without repeats, each number's place in what is left logged.
    std::vector<int> taken;
    // Only an answer inside the pool could be drawn again. With 1000 to 1999, an answer of 1200 is
    // excluded, while 2500 cannot come up anyway.
    if (answerInt >= pool.first && answerInt <= pool.last) taken.push_back(answerInt);
    // drawDistinct takes an exclusive upper end, hence last + 1 for a pool that includes its last
    // number.
    const std::vector<int> drawn =
        kit::drawDistinct(pool.first, pool.last + 1, static_cast<int>(wrong.size()), taken, rng);
    falseoptlist.clear();
    // Stops at the shorter list, so if fewer numbers were drawn the remaining blocks stay as they
    // are.
    for (size_t i = 0; i < wrong.size() && i < drawn.size(); ++i) {
        const int number = drawn[i];
        // Counts the used numbers below this one to get its place among those left. With first
        // 1000 and 1200 taken, 1500 is logged as 499 and 1100 as 100.
        const auto before = std::count_if(taken.begin(), taken.end(), [number](int n) { return n < number; });
        engine::log::info("false optyion " + std::to_string(number - pool.first - static_cast<int>(before)));
        wrong[i]->carry(number);
        // Added after the count, so that the next number's place allows for this one.
        taken.push_back(number);
        falseoptlist.push_back(number);
    }
}

void DragCheck::DoneDrag() {
    // A second press before the first is judged would skip a panel.
    if (checking_) return;
    startStep(CheckButton());
}

engine::Step DragCheck::CheckButton() {
    checking_ = true;
    co_await engine::seconds(kCheckDelay);
    // There is no further wait below, so judging runs through in one go once the flag is down.
    checking_ = false;
    // Gathered after the wait, so no raw block pointer is held across the suspension.
    std::vector<DragClass3*> blocks;
    for (const auto& o : optionList)
        if (DragClass3* block = o ? o->getComponent<DragClass3>() : nullptr) blocks.push_back(block);
    for (DragClass3* block : blocks) {
        if (block->matchBlocks != MatchingBlockClass3::RightBlock) continue;
        engine::log::info("Match Rightblock ");
        PatternActive* series = pactive.get();
        if (!series) {
            engine::log::error(describe() + ": no PatternActive in the scene");
            continue;
        }
        // PatternInt is the shown panel's number counted from 1, and so also the index of the next
        // panel. With patternIndex 4, a right block at PatternInt 4 hides panel index 3, shows
        // index 4 and makes it 5; the next right block then opens the result.
        if (series->PatternInt > series->patternIndex) {
            series->ResultPanelFunction();
            engine::log::info("complete pattern");
        } else {
            const auto& panels = series->paternList;
            const int shown = series->PatternInt;
            // The lower bound protects shown - 1 and the upper bound protects the index of the
            // next panel.
            if (shown >= 1 && static_cast<size_t>(shown) < panels.size()) {
                setShown(panels[static_cast<size_t>(shown - 1)], false);
                setShown(panels[static_cast<size_t>(shown)], true);
                series->PatternInt += 1;
            } else {
                engine::log::error(series->describe() + ": paternList has no panel " + std::to_string(shown));
            }
        }
    }
    for (DragClass3* block : blocks) {
        // Blocks never dropped on the blank and blocks judged wrong both pass here and go home.
        if (block->matchBlocks == MatchingBlockClass3::RightBlock) continue;
        engine::log::info("Match Wrongblock ");
        block->sendHome();
    }
}

void DragCheck::declare(engine::TypeBuilder<DragCheck>& t) {
    t.field("optionList", &DragCheck::optionList)
        .field("firstText", &DragCheck::firstText)
        .field("secondText", &DragCheck::secondText)
        .field("firstInt", &DragCheck::firstInt)
        .field("secondInt", &DragCheck::secondInt)
        .field("answerInt", &DragCheck::answerInt)
        .field("falseoptlist", &DragCheck::falseoptlist)
        .field("ranoption", &DragCheck::ranoption)
        .field("pactive", &DragCheck::pactive)
        .op("Add", &DragCheck::Add)
        .op("Sub", &DragCheck::Sub)
        .op("OptionFuntion", &DragCheck::OptionFuntion)
        .op("DoneDrag", &DragCheck::DoneDrag)
        .op("CheckButton", &DragCheck::CheckButton);
}

void PatternActive::start() {
    engine::log::info("pattern");
    if (paternList.empty() || !paternList[0]) {
        engine::log::error(describe() + ": field paternList has no first panel");
        return;
    }
    paternList[0]->setActive(true);
    // Adds to the field rather than setting it; from the default 0 it becomes 1, the number of the
    // panel just shown.
    PatternInt += 1;
}

engine::GameObject* PatternActive::shownPanel() const {
    // PatternInt counts from 1, so 3 means paternList[2], and 0 means the series has not started.
    if (PatternInt < 1 || static_cast<size_t>(PatternInt) > paternList.size()) return nullptr;
    return paternList[static_cast<size_t>(PatternInt - 1)].get();
}

// Lets one button serve the whole series, because the panel is looked up at the time of the press.
void PatternActive::DoneDrag() {
    engine::GameObject* panel = shownPanel();
    DragCheck* check = panel ? panel->getComponent<DragCheck>() : nullptr;
    if (!check) {
        engine::log::error(describe() + ": the panel shown has no DragCheck");
        return;
    }
    check->DoneDrag();
}

void PatternActive::Retry() {
    round_.reload();
}

void PatternActive::TutorialFuntion() {
    if (engine::fieldSet(*this, TutorialPanel, "TutorialPanel")) TutorialPanel->setActive(true);
}

void PatternActive::TutorialFuntionClose() {
    if (engine::fieldSet(*this, TutorialPanel, "TutorialPanel")) TutorialPanel->setActive(false);
}

// CheckButton calls this once PatternInt has passed patternIndex. PatternInt itself stays
// unchanged.
void PatternActive::ResultPanelFunction() {
    if (engine::fieldSet(*this, ResultPanel, "ResultPanel")) ResultPanel->setActive(true);
}

void PatternActive::declare(engine::TypeBuilder<PatternActive>& t) {
    t.field("paternList", &PatternActive::paternList)
        .field("patternIndex", &PatternActive::patternIndex)
        .field("ResultPanel", &PatternActive::ResultPanel)
        .field("TutorialPanel", &PatternActive::TutorialPanel)
        .field("PatternInt", &PatternActive::PatternInt)
        .op("DoneDrag", &PatternActive::DoneDrag)
        .op("Retry", &PatternActive::Retry)
        .op("TutorialFuntion", &PatternActive::TutorialFuntion)
        .op("TutorialFuntionClose", &PatternActive::TutorialFuntionClose)
        .op("ResultPanelFunction", &PatternActive::ResultPanelFunction);
}
