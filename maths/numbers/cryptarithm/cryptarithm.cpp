/*
 * Builds random sums and products out of digit tiles, hides some digits behind letters and judges
 * what the student types in their place. NextStep drives a round: it builds a puzzle, hides digits
 * and moves the whole puzzle into place. A clicked tile passes its letter to SetInputIndex,
 * SetBlankField writes the typed digit into that letter's tiles, and CheckButtonClicked works the
 * rows out again. The verdict changes score or health, shows for a moment and leads to the next
 * puzzle. Letters are negative throughout: letter k is -k, and its tiles sit in InputFields[k -
 * 1].
 */
#include "maths/numbers/cryptarithm/cryptarithm.h"

#include <array>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "kit/draws/draws.h"

namespace Class8::PlayingWithNumbers {

namespace {

// The values must stay those of StepType, and the array size must grow with it. names() at the end
// of the file hands out a view of this table, which works because the table lives as long as the
// program.
constexpr std::array<engine::EnumName<StepType>, 2> kSteps{{
    {"Addition", StepType::Addition},
    {"Multiplication", StepType::Multiplication},
}};

// Tiles of a puzzle from their digits: the decimal digits of a non-negative number.
std::vector<int> digitsOf(std::int64_t n) {
    std::vector<int> out;
    // 507 gives 5, 0, 7, and 0 gives a single 0. A minus sign would come out as a bogus digit,
    // hence the non-negative rule.
    for (char c : std::to_string(n)) out.push_back(c - '0');
    return out;
}

// Reverses digitsOf by folding from the left: 4, 0, 7 goes 4, 40, 407. No digits give 0.
std::int64_t numberOf(const std::vector<int>& digits) {
    std::int64_t n = 0;
    for (int d : digits) n = n * 10 + d;
    return n;
}

}  // namespace

engine::Vector3 topRightCorner() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3::zero();
    const engine::InputSystem& input = engine::input();
    return camera->screenToWorldPoint(engine::Vector3(static_cast<float>(input.screenWidth()),
                                                      static_cast<float>(input.screenHeight()),
                                                      -camera->transform().position().z));
}

// ---- the tile ----

engine::GameObject* NumberValue::modelOf(std::int32_t v) const {
    // Digits index Numbers directly, so a tile with fewer than ten models gives null for the
    // digits it lacks.
    if (v >= 0 && v <= 9) {
        const auto i = static_cast<size_t>(v);
        return i < Numbers.size() ? Numbers[i].get() : nullptr;
    }
    // Letters start at -1, so -1 is Alphabets[0] and -3 is Alphabets[2]. The value is widened
    // before it is negated, because the lowest 32-bit value has no positive counterpart; by the
    // next line v is known to be in range.
    if (v < 0 && -static_cast<std::int64_t>(v) <= static_cast<std::int64_t>(Alphabets.size()))
        return Alphabets[static_cast<size_t>(-v - 1)].get();
    return nullptr;
}

void NumberValue::paint(const engine::Color& c) {
    if (engine::MeshRenderer* r = mesh.get()) r->material().color = c;
}

// The old model is looked up through _Value, so it has to be switched off before the new value is
// stored. The first negative value also becomes the tile's lasting letter: a tile built as 7,
// hidden as -2 and then given 5 has _Value 5 and _AlphaValue -2. The closing paint takes away the
// selection colour left by ButtonClick.
void NumberValue::setValue(std::int32_t v) {
    if (engine::GameObject* old = modelOf(_Value)) old->setActive(false);
    _Value = v;
    if (engine::GameObject* now = modelOf(v)) now->setActive(true);
    if (v < 0 && firstTime) {
        firstTime = false;
        _AlphaValue = v;
    }
    paint(_Normal);
}

// Only the model goes; _Value stays, so rowNumber still reads the former value until setValue
// stores another.
void NumberValue::DisableAll() {
    if (engine::GameObject* old = modelOf(_Value)) old->setActive(false);
}

// Passes the remembered letter and not the current value, so a tile that already shows a typed
// digit can be picked again and changed. Only the clicked tile takes the selection colour, though
// all tiles of its letter go blank.
void NumberValue::ButtonClick() {
    paint(SelectedColor);
    PlayingWithNumbersManager::Instance()->SetInputIndex(_AlphaValue);
}

void NumberValue::declare(engine::TypeBuilder<NumberValue>& t) {
    t.field("_Interactable", &NumberValue::_Interactable)
        .field("mesh", &NumberValue::mesh)
        .field("_HighLight", &NumberValue::_HighLight)
        .field("_Normal", &NumberValue::_Normal)
        .field("_OnButtonClick", &NumberValue::_OnButtonClick)
        .field("_Value", &NumberValue::_Value)
        .field("firstTime", &NumberValue::firstTime)
        .field("_AlphaValue", &NumberValue::_AlphaValue)
        .field("Numbers", &NumberValue::Numbers)
        .field("Alphabets", &NumberValue::Alphabets)
        .field("SelectedColor", &NumberValue::SelectedColor)
        .op("ButtonClick", &NumberValue::ButtonClick)
        .op("DisableAll", &NumberValue::DisableAll);
}

// ---- the manager ----

void PlayingWithNumbersManager::awake() {
    Singleton::awake();
    // ChangeScore raises the difficulty at each third of the winning score, and below 3 that third
    // would be 0 in whole numbers.
    if (winningScore < 3) {
        engine::log::error(describe() + ": field winningScore is " + std::to_string(winningScore) +
                           ", below 3; " + std::to_string(kDefaultWinningScore) + " is used");
        winningScore = kDefaultWinningScore;
    }
    screenCorner = topRightCorner();
    if (engine::fieldSet(*this, DialPad, "DialPad")) {
        engine::Vector3 at = DialPad->transform().position();
        // Keeps the pad 2.75 units in from the left edge for a camera centred on x = 0: a corner
        // at x = 8 puts it at -5.25.
        at.x = 2.75f - screenCorner.x;
        DialPad->transform().setPosition(at);
    }
    // The template's letter models set how many letters a puzzle can have; NextStep, DeleteNumbers
    // and SetBlankField all test against this count.
    if (engine::fieldSet(*this, numberTemplate, "numberTemplate")) {
        if (auto* tile = numberTemplate->getComponent<NumberValue>())
            noOfVarieablesAllowed = static_cast<std::int32_t>(tile->Alphabets.size());
        else
            engine::log::error(describe() + ": field numberTemplate has no NumberValue");
    }
    // A change of 0 just writes the starting health to the screen. InitHealth has to be above 0,
    // because ChangeHealth takes 0 or less as a loss.
    Health = InitHealth;
    ChangeHealth(0);
}

void PlayingWithNumbersManager::TutButtonClick() {
    NextStep(difficultyLevel);
}

void PlayingWithNumbersManager::NextStep(int difficulty) {
    // Outside 1 to the number of letter models, DeleteNumbers hides nothing, so the first puzzle
    // built is accepted as it is.
    const bool hideable = difficulty >= 1 && difficulty <= noOfVarieablesAllowed;
    // A puzzle showing too few digits 1 to 9 for the letters asked is built again.
    kit::drawUntil([this] { return build(engine::random().range(3, 6)); },
                   [&](int) { return !hideable || hideableDigits() >= difficulty; }, 0,
                   "a puzzle showing enough digits to hide", kPuzzleTries);
    // Hiding waits until a puzzle has been accepted, because the test above counts digits that are
    // still showing.
    DeleteNumbers(difficulty);
    const float rows = static_cast<float>(allNumbers.size());
    // Moves the finished puzzle as a whole, its tiles being children of this object. With the
    // corner at (8, 5), 5 columns and 4 rows give x = 3 and y = -0.55; the last column, at x = 4
    // within the puzzle, then lands at 7.
    transform().setPosition(
        engine::Vector3(screenCorner.x - static_cast<float>(columns_), rows - screenCorner.y + 0.45f, 0.f));
}

// ResetAll has to run first: it removes the tiles of the previous puzzle or try and brings this
// object back to the origin, from where the rows are laid out.
int PlayingWithNumbersManager::build(int columns) {
    ResetAll();
    columns_ = columns;
    // The upper bound is left out, so this draws 0 or 1, the two StepType values.
    curruntStep = static_cast<StepType>(engine::random().range(0, 2));
    return curruntStep == StepType::Addition ? GenerateNumberAddition(columns)
                                             : GenerateNumberMultiplication(columns);
}

void PlayingWithNumbersManager::ResetAll() {
    engine::GameObject& self = gameObject();
    // Walking by index needs destroyed children to stay in the list until the loop ends; if they
    // left at once, every second one would be skipped.
    for (size_t i = 0; i < self.childCount(); ++i) world().destroy(self.child(i));
    // 0 stands for no letter chosen, and SetBlankField ignores a typed digit while it holds.
    InputFieldIndex = 0;
    transform().setPosition(engine::Vector3::zero());
    InputFields.clear();
    allNumbers.clear();
}

std::vector<int> PlayingWithNumbersManager::drawDigits(int count) {
    std::vector<int> out;
    // The first digit is never 0, so the number really has `count` digits: 3 gives 100 to 999.
    for (int i = 0; i < count; ++i) out.push_back(engine::random().range(i == 0 ? 1 : 0, 10));
    return out;
}

// Gives null when the template is missing or has no NumberValue, and the row then stays without
// that tile. The caller must have sized allNumbers already, since the row is indexed without a
// check.
NumberValue* PlayingWithNumbersManager::addTile(int row, float x, float y, int digit) {
    if (!numberTemplate) return nullptr;
    engine::GameObject& copy = world().instantiate(*numberTemplate, engine::Vector3(x, y, 0.f),
                                                   numberTemplate->transform().rotation(), &gameObject());
    copy.setActive(true);
    auto* tile = copy.getComponent<NumberValue>();
    if (!tile) {
        engine::log::error(describe() + ": field numberTemplate has no NumberValue");
        return nullptr;
    }
    // Plain digits cannot be picked; DeleteNumbers turns this on for the tiles it makes into
    // letters.
    tile->_Interactable = false;
    tile->setValue(digit);
    allNumbers[static_cast<size_t>(row)].emplace_back(tile);
    return tile;
}

// `field` is the name handed to the field check for this sign; without a sign the row is still
// built.
void PlayingWithNumbersManager::addSign(const engine::Ref<engine::GameObject>& sign, const char* field,
                                        float x, float y) {
    if (!engine::fieldSet(*this, sign, field)) return;
    world()
        .instantiate(*sign, engine::Vector3(x, y, 0.f), sign->transform().rotation(), &gameObject())
        .setActive(true);
}

void PlayingWithNumbersManager::addRow(int row, const std::vector<int>& digits, int columns, float y,
                                       const engine::Ref<engine::GameObject>& sign, const char* signField) {
    // Whole-number division: 3 columns start at -1, 4 and 5 both at -2.
    const float x0 = static_cast<float>(-columns / 2);
    const int n = static_cast<int>(digits.size());
    // Three digits on 5 columns skip two places and stand at x = 1, 2.5 and 4, with the sign at
    // -0.5. A number longer than `columns` makes the skip negative and runs out to the left, so
    // the units still line up.
    for (int j = 0; j < n; ++j)
        addTile(row, x0 + static_cast<float>(columns - n + j) * kColumn, y, digits[static_cast<size_t>(j)]);
    if (signField) addSign(sign, signField, x0 + static_cast<float>(columns - n) * kColumn - kColumn, y);
}

int PlayingWithNumbersManager::GenerateNumberAddition(int length) {
    // Three to five rows, the last being the total, so there are two to four numbers to add.
    const int rows = engine::random().range(3, 6);
    allNumbers.assign(static_cast<size_t>(rows), {});
    const float top = static_cast<float>(rows / 2);
    std::int64_t sum = 0;
    for (int e = 0; e < rows - 1; ++e) {
        // Addends have one or two digits fewer than `length`, which leaves room for the carry: at
        // length 5 the largest total is 4 x 9999 = 39996, still 5 digits. `length` must be at
        // least 3, or an addend could have no digits.
        const std::vector<int> digits = drawDigits(engine::random().range(length - 2, length));
        addRow(e, digits, length, top - kColumn * static_cast<float>(e), AdditionSign,
               e == 0 ? nullptr : "AdditionSign");
        sum += numberOf(digits);
    }
    // The extra 0.25 sets the total a little apart from the addends.
    addRow(rows - 1, digitsOf(sum), length, top - kColumn * static_cast<float>(rows - 1) - 0.25f, EqualSign,
           "EqualSign");
    return rows;
}

// The second factor has one to three digits. At 5 columns the largest product is 99999 x 999 =
// 99899001, whose 8 digits reach three places left of the first column.
int PlayingWithNumbersManager::GenerateNumberMultiplication(int length) {
    allNumbers.assign(3, {});
    const std::vector<int> first = drawDigits(length);
    const std::vector<int> second = drawDigits(engine::random().range(1, 4));
    addRow(0, first, length, 1.5f, MultiplicationSign, nullptr);
    addRow(1, second, length, 0.f, MultiplicationSign, "MultiplicationSign");
    addRow(2, digitsOf(numberOf(first) * numberOf(second)), length, -1.75f, EqualSign, "EqualSign");
    return 3;
}

int PlayingWithNumbersManager::hideableDigits() const {
    int n = 0;
    for (int d = 1; d <= 9; ++d)
        if (checkForNumber(d)) ++n;
    return n;
}

// Refuses 0 and the digits already listed as hidden, then looks for a tile showing the digit.
// Leaving 0 out lets inputFieldNumbers use it as the mark of an empty slot.
bool PlayingWithNumbersManager::checkForNumber(int choice) const {
    for (std::int32_t hidden : inputFieldNumbers)
        if (hidden == choice) return false;
    if (choice == 0) return false;
    for (const auto& row : allNumbers)
        for (const auto& tile : row)
            if (tile && tile->value() == choice) return true;
    return false;
}

void PlayingWithNumbersManager::DeleteNumbers(int size) {
    // Slot k - 1 will hold the digit behind letter -k. Zeros fill the slots first and block no
    // digit, as 0 is never hidden.
    inputFieldNumbers.assign(static_cast<size_t>(size < 0 ? 0 : size), 0);
    if (size < 1 || size > noOfVarieablesAllowed) return;
    for (int k = 1; k <= size; ++k) {
        // Gathered afresh for each letter, because the digit hidden in the last pass no longer
        // qualifies.
        std::vector<int> acceptable;
        for (int d = 0; d <= 9; ++d)
            if (checkForNumber(d)) acceptable.push_back(d);
        if (acceptable.empty()) {
            engine::log::warning(describe() + ": the puzzle shows no further digit to hide; " +
                                 std::to_string(k - 1) + " of " + std::to_string(size) + " letters hidden");
            return;
        }
        const int digit =
            acceptable[static_cast<size_t>(engine::random().range(0, static_cast<int>(acceptable.size())))];
        inputFieldNumbers[static_cast<size_t>(k - 1)] = digit;
        engine::log::info("Answer " + std::to_string(-k) + " : " + std::to_string(digit));
        std::vector<engine::Ref<NumberValue>> field;
        for (const auto& row : allNumbers)
            for (const auto& tile : row) {
                // Every tile with the digit takes the same letter, in the addends or factors and
                // in the answer alike. If 7 is drawn for k = 2, each 7 becomes -2.
                if (!tile || tile->value() != digit) continue;
                tile->setValue(-k);
                tile->_Interactable = true;
                field.push_back(tile);
            }
        // Added once per letter in rising k, which is what lets a letter's tiles be found at k -
        // 1.
        InputFields.push_back(std::move(field));
    }
}

void PlayingWithNumbersManager::forEachLetterTile(void (*f)(NumberValue&)) {
    for (auto& field : InputFields)
        for (auto& tile : field)
            if (tile) f(*tile);
}

// Blanks all tiles of the chosen letter, then makes every letter tile unpickable until
// SetBlankField has taken a digit, so one letter is filled at a time. A value that matches no
// letter blanks nothing but still locks the tiles.
void PlayingWithNumbersManager::SetInputIndex(int value) {
    InputFieldIndex = value;
    const std::int64_t k = -static_cast<std::int64_t>(value);
    if (k >= 1 && k <= static_cast<std::int64_t>(InputFields.size()))
        for (auto& tile : InputFields[static_cast<size_t>(k - 1)])
            if (tile) tile->DisableAll();
    forEachLetterTile([](NumberValue& tile) { tile._Interactable = false; });
}

// Does nothing unless a letter is chosen. The choice is kept afterwards, so a second digit typed
// straight away replaces the first in the same letter.
void PlayingWithNumbersManager::SetBlankField(int value) {
    if (InputFieldIndex >= 0 || InputFieldIndex < -noOfVarieablesAllowed) return;
    // The test above leaves k at 1 or more, so k - 1 cannot wrap around.
    const auto k = static_cast<size_t>(-InputFieldIndex);
    if (k <= InputFields.size())
        for (auto& tile : InputFields[k - 1])
            if (tile) tile->setValue(value);
    forEachLetterTile([](NumberValue& tile) { tile._Interactable = true; });
}

std::int64_t PlayingWithNumbersManager::rowNumber(std::size_t row) const {
    std::int64_t n = 0;
    if (row >= allNumbers.size()) return n;
    // A letter not yet filled lowers the number: tiles 4, -1, 2 fold to 4, 39, 392. A missing tile
    // counts as 0.
    for (const auto& tile : allNumbers[row]) n = n * 10 + (tile ? tile->value() : 0);
    return n;
}

// Adds up the rows as they now stand and compares with the last one, instead of looking at the
// hidden digits. Any digits that make the sum true are therefore right, even if they differ from
// those first drawn.
bool PlayingWithNumbersManager::CheckValueAddition() const {
    if (allNumbers.empty()) return false;
    std::int64_t sum = 0;
    for (size_t i = 0; i + 1 < allNumbers.size(); ++i) sum += rowNumber(i);
    return rowNumber(allNumbers.size() - 1) == sum;
}

bool PlayingWithNumbersManager::CheckValueMultpilication() const {
    if (allNumbers.size() < 3) return false;
    return rowNumber(2) == rowNumber(0) * rowNumber(1);
}

void PlayingWithNumbersManager::CheckButtonClicked() {
    // Before the first puzzle there is nothing to judge; while the verdict shows, it is judged.
    if (allNumbers.empty() || showingResult_) return;
    const bool right = curruntStep == StepType::Addition ? CheckValueAddition() : CheckValueMultpilication();
    if (right)
        ChangeScore(1);
    else
        ChangeHealth(-1);
    // Set before the result step starts, so a second press during the verdict cannot score the
    // same answer twice.
    showingResult_ = true;
    startStep(ShowResult(right));
}

void PlayingWithNumbersManager::ChangeScore(int value) {
    Score += value;
    const int step = winningScore / 3;
    // With a winning score of 12 the step is 4: scores 4 and 8 raise the difficulty from 1 to 3,
    // and 12 wins instead of raising it again.
    if (Score < winningScore && step > 0 && Score % step == 0) ++difficultyLevel;
    // Tested for equality, so points scored beyond the winning score do not report the win again.
    if (Score == winningScore) {
        hasWonGame = true;
        if (engine::fieldSet(*this, winPanel, "winPanel")) winPanel->setActive(true);
        verdicts_.win();
    }
}

void PlayingWithNumbersManager::ChangeHealth(int value) {
    Health += value;
    if (engine::fieldSet(*this, HealthText, "HealthText")) HealthText->text = std::to_string(Health);
    // Once the game is won, running out of health no longer counts as a loss.
    if (Health <= 0 && !hasWonGame) {
        if (engine::fieldSet(*this, loosePanel, "loosePanel")) loosePanel->setActive(true);
        verdicts_.lose();
    }
}

engine::Step PlayingWithNumbersManager::ShowResult(bool flag) {
    if (engine::fieldSet(*this, resultText, "resultText")) resultText->setText(flag ? "Correct" : "Wrong");
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
    // The panel and text are tested again after the wait, as they may have gone in the meantime.
    co_await engine::seconds(kResultSeconds);
    if (resultPanel) resultPanel->setActive(false);
    if (resultText) resultText->setText("");
    // Cleared before the next puzzle is built, or its check button would stay dead. NextStep then
    // uses the difficulty ChangeScore may just have raised.
    showingResult_ = false;
    NextStep(difficultyLevel);
}

void PlayingWithNumbersManager::SceneReload() {
    world().scenes().reloadActiveByIndex(describe());
}

void PlayingWithNumbersManager::declare(engine::TypeBuilder<PlayingWithNumbersManager>& t) {
    // SetInputIndex is not among the operations, since tiles call it directly through Instance().
    // Health and the tile lists are not declared either: awake and NextStep fill them.
    t.field("curruntStep", &PlayingWithNumbersManager::curruntStep)
        .field("DialPad", &PlayingWithNumbersManager::DialPad)
        .field("numberTemplate", &PlayingWithNumbersManager::numberTemplate)
        .field("AdditionSign", &PlayingWithNumbersManager::AdditionSign)
        .field("MultiplicationSign", &PlayingWithNumbersManager::MultiplicationSign)
        .field("EqualSign", &PlayingWithNumbersManager::EqualSign)
        .field("InitHealth", &PlayingWithNumbersManager::InitHealth)
        .field("winningScore", &PlayingWithNumbersManager::winningScore)
        .field("HealthText", &PlayingWithNumbersManager::HealthText)
        .field("resultText", &PlayingWithNumbersManager::resultText)
        .field("winPanel", &PlayingWithNumbersManager::winPanel)
        .field("loosePanel", &PlayingWithNumbersManager::loosePanel)
        .field("resultPanel", &PlayingWithNumbersManager::resultPanel)
        .op("TutButtonClick", &PlayingWithNumbersManager::TutButtonClick)
        .op("NextStep", &PlayingWithNumbersManager::NextStep)
        .op("SetBlankField", &PlayingWithNumbersManager::SetBlankField)
        .op("CheckButtonClicked", &PlayingWithNumbersManager::CheckButtonClicked)
        .op("SceneReload", &PlayingWithNumbersManager::SceneReload);
}

// ---- the learn panel ----

void PlayingWithNumbersLearn::awake() {
    const engine::Vector3 corner = topRightCorner();
    // Both examples share one spot, 0.35 in from the right edge: a corner at x = 8 gives 7.65.
    const engine::Vector3 at(corner.x - 0.35f, -5.25f, 0.f);
    if (engine::fieldSet(*this, Addition, "Addition")) Addition->transform().setPosition(at);
    if (engine::fieldSet(*this, Multiplication, "Multiplication"))
        Multiplication->transform().setPosition(at);
}

void PlayingWithNumbersLearn::declare(engine::TypeBuilder<PlayingWithNumbersLearn>& t) {
    t.field("Addition", &PlayingWithNumbersLearn::Addition)
        .field("Multiplication", &PlayingWithNumbersLearn::Multiplication);
}

}  // namespace Class8::PlayingWithNumbers

namespace engine {
std::span<const EnumName<Class8::PlayingWithNumbers::StepType>>
EnumNames<Class8::PlayingWithNumbers::StepType>::names() {
    return Class8::PlayingWithNumbers::kSteps;
}
}  // namespace engine
