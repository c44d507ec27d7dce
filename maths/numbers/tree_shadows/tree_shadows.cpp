/*
 * Runs an exercise on equal proportions, in which the student sets the shadow of a tree with a
 * slider. SetRatio turns a ratio into two whole lengths in tenths, and the length setters turn
 * those into object scales and printed numbers. RPManager gives both trees one ratio in NextStep,
 * passes slider values to the student's tree and, on the slider's end event, compares the two
 * pairs to change score or health. RPLearn checks against a fixed answer instead and switches two
 * panels. SetRatio has to come before SetTree, which draws whatever lengths are stored.
 */
#include "maths/numbers/tree_shadows/tree_shadows.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "kit/text3d/text3d.h"

namespace Class6 {

namespace {

constexpr int kMinTree = 7;
constexpr int kMaxTree = 30;
constexpr int kMinShadow = 10;
constexpr int kMaxShadow = 50;

// Both products must be in range for the same m. The pair 6 : 5 with m = 2 gives 12 and 10 and
// fits; with m = 1 the tree is 6, below kMinTree.
bool factorFits(int m, int tree, int shadow) {
    return m * tree >= kMinTree && m * tree <= kMaxTree && m * shadow >= kMinShadow &&
           m * shadow <= kMaxShadow;
}

// Some factor of 1..9 fits the reduced pair (none does for 1 : 1).
bool someFactorFits(int tree, int shadow) {
    // These are the same factors that SetRatio draws from. If the two ranges differed, its second
    // loop could wait for a factor that never comes.
    for (int m = 1; m <= 9; ++m)
        if (factorFits(m, tree, shadow)) return true;
    return false;
}

// Rounds instead of truncating, so a float product just below a whole number does not lose a
// tenth: 1.2 becomes 12.
int tenths(float value) {
    return engine::mathf::roundToInt(value * 10.f);
}

// A missing part is logged and skipped, so the remaining parts of the tree are still scaled.
void setScale(const engine::Component& owner, const std::vector<engine::Ref<engine::GameObject>>& parts,
              const char* field, size_t index, const engine::Vector3& scale) {
    if (index >= parts.size() || !parts[index]) {
        engine::log::error(owner.describe() + ": field " + field + " has no part " + std::to_string(index));
        return;
    }
    parts[index]->transform().localScale = scale;
}

void setShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

// Works in place on the caller's variables: 12 and 10 become 6 and 5, and 2 is returned. If either
// number is zero or negative the loop does not run, the factor stays 1 and both numbers keep their
// values.
int TreeManager::HCF(int& number1, int& number2) {
    int factor = 1;
    const int smaller = std::min(number1, number2);
    // Counting upwards makes the last common divisor found the highest one.
    for (int i = 1; i <= smaller; ++i)
        if (number1 % i == 0 && number2 % i == 0) factor = i;
    number1 /= factor;
    number2 /= factor;
    return factor;
}

// A ratio of 1.2 becomes 12 : 10 and reduces to 6 : 5, for which the factors 2 to 5 fit; factor 4
// then gives a tree of 24 and a shadow of 20. A given r is tried once, and if nothing fits it, a
// random ratio replaces it, so callers should read the ratio field for the one really used.
void TreeManager::SetRatio(float r) {
    engine::Random& random = engine::random();
    for (;;) {
        float drawn = r;
        if (drawn == 0.f) drawn = engine::mathf::round(random.range(0.5f, 1.5f) * 10.f) / 10.f;
        ratio = drawn;
        treeLength = tenths(drawn);
        shadowLength = 10;
        // Here m briefly holds the common factor; the loop below overwrites it with the
        // multiplier.
        m = HCF(treeLength, shadowLength);
        engine::log::info(std::to_string(m));
        if (treeLength > 0 && someFactorFits(treeLength, shadowLength)) break;
        // 1 : 1 has no lengths in range: another ratio is drawn.
        engine::log::info(describe() + ": no factor fits the ratio " + std::to_string(treeLength) + " : " +
                          std::to_string(shadowLength) + "; drawing another");
        // Zero makes the next pass draw a new ratio instead of trying the rejected one again.
        r = 0.f;
    }
    // Ends because the loop above only lets through a pair that at least one of these factors
    // fits.
    do {
        m = random.range(1, 10);
        engine::log::info("  ##  T: " + std::to_string(treeLength) +
                          "  $$ S: " + std::to_string(shadowLength) + " %% M: " + std::to_string(m));
    } while (!factorFits(m, treeLength, shadowLength));
    treeLength *= m;
    shadowLength *= m;
}

// Prints the whole number of tenths at the anchor and makes the label its child. Returns null when
// the printer, the anchor or the label is missing, and the callers store that null as having no
// label.
engine::GameObject* TreeManager::printAt(int value, const engine::Ref<engine::GameObject>& anchor) {
    Text3D* printer = Text3D::Instance();
    if (!printer) {
        engine::log::error(describe() + ": no Class6.Text3D in the scene to print " + std::to_string(value));
        return nullptr;
    }
    if (!anchor) {
        engine::log::error(describe() + ": no label anchor to print " + std::to_string(value) + " at");
        return nullptr;
    }
    const engine::Transform& at = anchor->transform();
    engine::GameObject* label = printer->Print(static_cast<float>(value), false, at.position(), at.rotation(),
                                               kLabelScale, nullptr, kLabelSpacing);
    if (!label) return nullptr;
    label->transform().setPosition(at.position());
    label->setParent(anchor.get(), true);
    return label;
}

// The value is in scale units and is snapped to tenths first, so the drawn size and the printed
// number agree: 2.44 is stored and printed as 24 and drawn at 2.4. Part 0 is scaled on all three
// axes, part 1 in height only, and part 2 is the label's anchor.
void TreeManager::SetTreeLength(float value) {
    if (TreeNumbers) world().destroy(*TreeNumbers);
    // Cleared at once, so the field does not refer to the destroyed label while the new one is
    // made.
    TreeNumbers = nullptr;
    treeLength = tenths(value);
    const float s = static_cast<float>(treeLength) / 10.f;
    setScale(*this, Tree, "Tree", 0, engine::Vector3(s, s, s));
    setScale(*this, Tree, "Tree", 1, engine::Vector3(1.f, s, 1.f));
    TreeNumbers = printAt(treeLength, Tree.size() > 2 ? Tree[2] : engine::Ref<engine::GameObject>());
}

// Follows the same steps as the tree, but part 0 is scaled along x and z and part 1 along x only.
void TreeManager::SetShadowLength(float value) {
    if (ShadowNumbers) world().destroy(*ShadowNumbers);
    ShadowNumbers = nullptr;
    shadowLength = tenths(value);
    const float s = static_cast<float>(shadowLength) / 10.f;
    setScale(*this, Shadow, "Shadow", 0, engine::Vector3(s, 1.f, s));
    setScale(*this, Shadow, "Shadow", 1, engine::Vector3(s, 1.f, 1.f));
    ShadowNumbers = printAt(shadowLength, Shadow.size() > 2 ? Shadow[2] : engine::Ref<engine::GameObject>());
}

// Redraws from the stored tenths: 24 is passed on as 2.4 and comes back as 24.
void TreeManager::SetTreeLength() {
    SetTreeLength(static_cast<float>(treeLength) / 10.f);
}

void TreeManager::SetShadowLength() {
    SetShadowLength(static_cast<float>(shadowLength) / 10.f);
}

void TreeManager::SetTree() {
    SetTreeLength();
    SetShadowLength();
}

void TreeManager::declare(engine::TypeBuilder<TreeManager>& t) {
    t.field("Tree", &TreeManager::Tree)
        .field("Shadow", &TreeManager::Shadow)
        .field("ratio", &TreeManager::ratio)
        .field("m", &TreeManager::m)
        .field("treeLength", &TreeManager::treeLength)
        .field("shadowLength", &TreeManager::shadowLength)
        .field("TreeNumbers", &TreeManager::TreeNumbers)
        .field("ShadowNumbers", &TreeManager::ShadowNumbers)
        .op("SetRatio", &TreeManager::SetRatio)
        .op("SetTree", &TreeManager::SetTree);
}

bool sameProportion(int tree1, int shadow1, int tree2, int shadow2) {
    // Without this test two zero shadows would give 0 == 0 below and count as equal.
    if (shadow1 == 0 || shadow2 == 0) return false;
    // Cross-multiplying avoids division and rounding: 12 : 10 and 24 : 20 both give 240. The wider
    // type keeps the products of two ints from overflowing.
    return static_cast<long long>(tree1) * shadow2 == static_cast<long long>(tree2) * shadow1;
}

// ---- the game ----

void RPManager::start() {
    _Health = initHealth;
    // A change of 0 leaves the health as it is but draws the first bars.
    ChangeHealth(0);
    if (engine::fieldSet(*this, slider, "slider")) {
        slider->eventSliderValue.subscribe(this, &RPManager::ShadowLength);
        slider->eventEndSliderValue.subscribe(this, &RPManager::CheckValue);
    }
    NextStep();
}

void RPManager::NextStep() {
    if (slider) slider->ResetValues();
    if (!engine::fieldSet(*this, CPUTree, "CPUTree") || !engine::fieldSet(*this, PlayerTree, "PlayerTree"))
        return;
    CPUTree->SetRatio(0.f);
    CPUTree->SetTree();
    // The student's tree takes the ratio that was accepted for the reference tree but draws its
    // own factor. With 1.2 the reference may be 12 : 10 and the student's tree 24, which makes 20
    // the right shadow.
    PlayerTree->SetRatio(CPUTree->ratio);
    PlayerTree->SetTreeLength();
    // SetRatio has also stored the matching shadow, which is the answer, so it is replaced by 0
    // before the student starts.
    PlayerTree->SetShadowLength(0.f);
}

void RPManager::ShadowLength(float value) {
    if (PlayerTree) PlayerTree->SetShadowLength(value);
}

void RPManager::CheckValue(float playerInput) {
    if (!CPUTree || !PlayerTree) return;
    // Stores the answer in tenths first, because the comparison reads shadowLength and not
    // playerInput. A wrong answer costs a life and keeps the same trees; a right one leads to new
    // ones through ChangeScore.
    PlayerTree->SetShadowLength(playerInput);
    if (sameProportion(PlayerTree->treeLength, PlayerTree->shadowLength, CPUTree->treeLength,
                       CPUTree->shadowLength))
        ChangeScore(1);
    else
        ChangeHealth(-1);
}

void RPManager::ChangeScore(int value) {
    // New trees are drawn before the point is added, on the winning answer too.
    NextStep();
    _Score += value;
    if (ScoreText) ScoreText->setText(std::to_string(_Score));
    // With steps of 1, equality holds at the tenth point alone, so later points do not report the
    // win again.
    if (_Score == kWinningScore) verdicts_.win();
}

void RPManager::ChangeHealth(int value) {
    _Health += value;
    if (HealthText) {
        HealthText->setText("");
        std::string bars;
        // One block for each life; at zero or below the loop adds nothing and the text is empty.
        for (int i = 0; i < _Health; ++i) bars += "\u2590";
        HealthText->setText(bars);
    }
    if (_Health <= 0) {
        // A loss is reported only while the score is below the winning one, but the panel is shown
        // in either case.
        if (_Score <= kWinningScore - 1) verdicts_.lose();
        setShown(LostPanel, true);
    }
}

void RPManager::f_Restart() {
    verdicts_.round().reload();
}

void RPManager::declare(engine::TypeBuilder<RPManager>& t) {
    t.field("CPUTree", &RPManager::CPUTree)
        .field("PlayerTree", &RPManager::PlayerTree)
        .field("slider", &RPManager::slider)
        .field("LostPanel", &RPManager::LostPanel)
        .field("HealthText", &RPManager::HealthText)
        .field("ScoreText", &RPManager::ScoreText)
        .field("initHealth", &RPManager::initHealth)
        .field("_Score", &RPManager::_Score)
        .field("_Health", &RPManager::_Health)
        .op("NextStep", &RPManager::NextStep)
        .op("CheckValue", &RPManager::CheckValue)
        .op("ChangeScore", &RPManager::ChangeScore)
        .op("ChangeHealth", &RPManager::ChangeHealth)
        .op("ShadowLength", &RPManager::ShadowLength)
        .op("f_Restart", &RPManager::f_Restart);
}

// ---- the learn panel ----

void RPLearn::start() {
    if (engine::fieldSet(*this, slider, "slider")) {
        slider->eventSliderValue.subscribe(this, &RPLearn::ShadowLength);
        slider->eventEndSliderValue.subscribe(this, &RPLearn::CheckValue);
    }
    // Keeps the label's initial wording as the base text, so it must be read before CheckValue
    // first changes the label.
    if (WrongText) wrongText = WrongText->text;
    if (slider) slider->ResetValues();
}

void RPLearn::ShadowLength(float value) {
    if (engine::fieldSet(*this, PlayerTree, "PlayerTree")) PlayerTree->SetShadowLength(value);
}

void RPLearn::CheckValue(float playerInput) {
    if (PlayerTree) PlayerTree->SetShadowLength(playerInput);
    // The verdict depends on the slider value alone: 4.0 becomes 40 and is right, 3.5 becomes 35
    // and is wrong.
    const int x = tenths(playerInput);
    if (WrongText) WrongText->setText(wrongText);
    if (x == kRightShadow) {
        engine::log::info("Well Done");
        setShown(RightPanel, true);
        setShown(WrongPanel, false);
    } else {
        engine::log::info("Sorry Wrong Answer");
        setShown(RightPanel, false);
        setShown(WrongPanel, true);
        // Appends to the saved wording and not to the current text, so numbers from earlier wrong
        // answers do not pile up.
        if (WrongText) WrongText->setText(wrongText + std::to_string(x) + ".");
    }
}

void RPLearn::declare(engine::TypeBuilder<RPLearn>& t) {
    t.field("CPUTree", &RPLearn::CPUTree)
        .field("PlayerTree", &RPLearn::PlayerTree)
        .field("slider", &RPLearn::slider)
        .field("RightPanel", &RPLearn::RightPanel)
        .field("WrongPanel", &RPLearn::WrongPanel)
        .field("WrongText", &RPLearn::WrongText)
        .field("wrongText", &RPLearn::wrongText)
        .op("ShadowLength", &RPLearn::ShadowLength)
        .op("CheckValue", &RPLearn::CheckValue);
}

}  // namespace Class6
