/*
 * Runs a game of sorting generated algebraic expressions by their number of terms, plus a learn
 * panel that lights prepared ones. AlgebricExpression draws digits, variables and operators at
 * random, copies glyph templates under itself and keeps the midpoint of the row in pivotPosition.
 * SelectBox, on the same object, drags it and measures that midpoint against the holders: one
 * whose ID equals Type scores and brings a new expression, a wrong one costs health. GameChar
 * remembers each glyph's original colour, which lets ColorChanger light an expression and put it
 * back.
 */
#include "maths/numbers/expression_terms/expression_terms.h"

#include <string>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"

namespace Class7 {

// Index 0 is the kind without variables, a bare number. CreateExpression() relies on it standing
// first, since the first term avoids it by drawing from index 1. Its name is a single space, the
// same text groupKinds() gives for a group without variables.
const std::vector<TermKind>& termKinds() {
    static const std::vector<TermKind> kinds{
        {" ", {}},      {"x", {0}},     {"y", {1}},     {"z", {2}},
        {"xy", {0, 1}}, {"yz", {1, 2}}, {"xz", {0, 2}}, {"xyz", {0, 1, 2}},
    };
    return kinds;
}

// --- GameChar ---------------------------------------------------------------------------------

bool GameChar::grab() {
    // The first success fixes both the material and its colour. Later calls stop here, so a
    // highlight is not stored as the original colour, and a colour change that comes before
    // awake() still finds the material.
    if (thisMat) return true;
    auto* renderer = gameObject().getComponent<engine::Renderer>();
    if (!renderer) return false;
    thisMat = &renderer->material();
    OrgColor = thisMat->color;
    return true;
}

void GameChar::awake() {
    if (!grab()) engine::log::error(describe() + ": the glyph has no renderer");
}

void GameChar::ChangeColor(const engine::Color& colour) {
    if (grab()) thisMat->color = colour;
}

void GameChar::ChangeToOriginalColor() {
    if (grab()) thisMat->color = OrgColor;
}

void GameChar::declare(engine::TypeBuilder<GameChar>& t) {
    t.field("_Char", &GameChar::_Char).field("OrgColor", &GameChar::OrgColor);
}

// --- AlgebricExpression -----------------------------------------------------------------------

bool AlgebricExpression::ready() {
    // Only the list sizes and the length limit are tested here; an empty slot inside a list is
    // caught by add(). The chain keeps the first problem found.
    std::string missing;
    if (_CharText.size() < 3)
        missing = "_CharText needs the three variables x, y and z";
    else if (_NumText.size() < 2)
        missing = "_NumText needs digits from index 1";
    else if (_OpText.size() < 4)
        missing = "_OpText needs four operators";
    // One term is at least a coefficient and a variable: nothing shorter than two glyphs is built.
    else if (_ExpressionLength < 2)
        missing = "_ExpressionLength is " + std::to_string(_ExpressionLength) +
                  ", below the two glyphs of the shortest expression";
    if (missing.empty()) return true;
    // warned_ is not cleared again, so repeated calls log one message per component, even if a
    // different problem turns up later.
    if (!warned_) engine::log::error(describe() + ": " + missing + "; no expression is built");
    warned_ = true;
    return false;
}

bool AlgebricExpression::add(const std::vector<engine::Ref<GameChar>>& list, size_t index,
                             const char* field) {
    if (index >= list.size() || !list[index]) {
        engine::log::error(describe() + ": field " + field + " has no glyph " + std::to_string(index));
        return false;
    }
    // The copy becomes a child of this object, which is how DestroyChildren() finds it again. It
    // is switched on explicitly because the template may be kept inactive.
    engine::GameObject& copy = world().instantiate(list[index]->gameObject(), &gameObject());
    copy.setActive(true);
    ExpressionObj.emplace_back(copy);
    return true;
}

void AlgebricExpression::start() {
    CreateExpression();
}

// Draws whole expressions until one fits the length limit. With Type 2, two digits and the kind
// xy, a new-term operator, then one digit and the blank kind make six glyphs with the roles
// "nnvvon".
void AlgebricExpression::CreateExpression() {
    if (!ready()) return;
    engine::Random& random = engine::random();
    for (;;) {
        // GenerateInWorldText() sets world positions around the origin, so the parent has to stand
        // there first; otherwise the row would be shifted away from the box that carries it.
        transform().setPosition(engine::Vector3(0.f, 0.f, 0.f));
        DestroyChildren();
        std::vector<int> kinds;
        for (int k = 0; k < static_cast<int>(termKinds().size()); ++k) kinds.push_back(k);
        roles_.clear();
        // The upper bound is exclusive, so this gives 1, 2 or 3 terms. Type is the answer
        // SelectBox compares with a holder's ID, and each new attempt draws it afresh.
        Type = random.range(1, 4);
        engine::log::info("Type: " + std::to_string(Type));
        int t = 0;
        bool built = true;
        while (t < Type) {
            // While t is 0 the blank kind is never drawn, so a single remaining entry means
            // nothing usable is left. From the second term on the blank may be drawn too, and only
            // an empty list stops the attempt.
            if (kinds.size() <= (t == 0 ? 1u : 0u)) {
                built = false;  // every kind is used: draw the expression again
                break;
            }
            const int digits = 1 + random.range(0, 2);
            for (int d = 0; d < digits; ++d) {
                // Index 0 is never drawn, in the first or the second digit of a coefficient.
                add(_NumText, static_cast<size_t>(random.range(1, static_cast<int>(_NumText.size()))),
                    "_NumText");
                roles_ += 'n';
            }
            // Starting at 1 gives the first term, and each factor joined to it, at least one
            // variable. Later terms may draw the blank kind and be plain numbers.
            const int at = random.range(t == 0 ? 1 : 0, static_cast<int>(kinds.size()));
            const int kind = kinds[static_cast<size_t>(at)];
            // A drawn kind leaves the list, so no two groups of one expression carry the same
            // variables, joined factors included.
            kinds.erase(kinds.begin() + at);
            for (int v : termKinds()[static_cast<size_t>(kind)].variables) {
                add(_CharText, static_cast<size_t>(v), "_CharText");
                roles_ += 'v';
            }
            // The last term gets no operator and therefore no joined factor; an expression of Type
            // 1 is always a single group.
            if (t < Type - 1) {
                // Of the 16 values, 5 to 15 start a new term with operator 0 or 1, and 0 to 4 join
                // a factor with operator 2 or 3. That is 11 chances against 5.
                const int d = random.range(0, 16);
                if (d >= 5) {
                    add(_OpText, static_cast<size_t>(random.range(0, 2)), "_OpText");
                    roles_ += 'o';
                } else {
                    add(_OpText, static_cast<size_t>(random.range(2, 4)), "_OpText");
                    roles_ += 'f';
                    // Cancels the increment below, so the next group still belongs to the same
                    // term: t goes from 0 to -1 and back to 0. Without this a joined factor would
                    // count as a term and Type would no longer match.
                    --t;
                }
            }
            ++t;
        }
        engine::log::info("i:" + std::to_string(t));
        if (!built) continue;
        GenerateInWorldText();
        // With the default limit of 9, a row of 10 glyphs is thrown away and everything is drawn
        // again, Type included. The loop can end because ready() demands room for the two-glyph
        // minimum.
        if (static_cast<int>(ExpressionObj.size()) <= _ExpressionLength) break;
    }
    engine::log::info("Expression Created");
}

void AlgebricExpression::GenerateInWorldText() {
    const int count = static_cast<int>(ExpressionObj.size());
    // Integer division centres an odd row exactly and leaves an even one half a unit to the left:
    // 5 glyphs run from -2 to 2, 4 glyphs from -2 to 1.
    const int s = -(count / 2);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* glyph = ExpressionObj[static_cast<size_t>(i)].get();
        if (!glyph) continue;
        glyph->transform().setPosition(engine::Vector3(static_cast<float>(s + i), 0.f, 0.f));
        glyph->setParent(&gameObject(), true);
    }
    engine::log::info("Text Created");
}

void AlgebricExpression::DestroyChildren() {
    for (size_t i = 0; i < gameObject().childCount(); ++i) world().destroy(gameObject().child(i));
    ExpressionObj.clear();
    engine::log::info("Destroy Complete");
}

void AlgebricExpression::DestroyObj() {
    // CreateExpression() clears the children as well, but only after ready() passes. Clearing here
    // removes the old expression even when no new one can be built.
    DestroyChildren();
    CreateExpression();
}

void AlgebricExpression::update() {
    // With no glyphs, or with the first or last one gone, the previous pivot is kept.
    if (ExpressionObj.empty() || !ExpressionObj.back() || !ExpressionObj.front()) return;
    // The pivot is the middle of the visible row, not the box position: 4 glyphs from -2 to 1 give
    // -0.5.
    pivotPosition =
        (ExpressionObj.front()->transform().position() + ExpressionObj.back()->transform().position()) * 0.5f;
}

// Splits roles_ at each operator and joins the variable names between them. The roles "nvvon" with
// the glyphs x and y give "xy" and then " ".
std::vector<std::string> AlgebricExpression::groupKinds() const {
    std::vector<std::string> out;
    std::string current;
    bool open = false;
    for (size_t i = 0; i < roles_.size() && i < ExpressionObj.size(); ++i) {
        const char role = roles_[i];
        if (role == 'o' || role == 'f') {
            out.push_back(current.empty() ? " " : current);
            current.clear();
            open = false;
        } else if (role == 'v') {
            const GameChar* glyph = ExpressionObj[i] ? ExpressionObj[i]->getComponent<GameChar>() : nullptr;
            current += glyph ? glyph->_Char : "?";
            open = true;
        } else {
            open = true;
        }
    }
    // The last group has no operator after it to close it. open is what tells a group of digits
    // only, which still counts, from nothing at all after an operator.
    if (open) out.push_back(current.empty() ? " " : current);
    return out;
}

void AlgebricExpression::declare(engine::TypeBuilder<AlgebricExpression>& t) {
    t.field("_ExpressionLength", &AlgebricExpression::_ExpressionLength)
        .field("_CharText", &AlgebricExpression::_CharText)
        .field("_NumText", &AlgebricExpression::_NumText)
        .field("_OpText", &AlgebricExpression::_OpText)
        .field("ExpressionObj", &AlgebricExpression::ExpressionObj)
        .field("Type", &AlgebricExpression::Type)
        .field("pivotPosition", &AlgebricExpression::pivotPosition)
        .op("CreateExpression", &AlgebricExpression::CreateExpression)
        .op("DestroyObj", &AlgebricExpression::DestroyObj)
        .op("DestroyChildren", &AlgebricExpression::DestroyChildren)
        .op("GenerateInWorldText", &AlgebricExpression::GenerateInWorldText);
}

// --- Holder -----------------------------------------------------------------------------------

void Holder::paint(bool lit) {
    if (engine::fieldSet(*this, thisText, "thisText")) thisText->color = lit ? highLightColor : initColor;
}

void Holder::declare(engine::TypeBuilder<Holder>& t) {
    t.field("ID", &Holder::ID)
        .field("initColor", &Holder::initColor)
        .field("highLightColor", &Holder::highLightColor)
        .field("thisText", &Holder::thisText);
}

// --- SelectBox --------------------------------------------------------------------------------

void SelectBox::start() {
    // A change of 0 leaves the health as it is and only writes the starting value to the text.
    ChangeHealth(0);
    initPos = transform().position();
    expression = gameObject().getComponent<AlgebricExpression>();
    timeleft = TimeForSpawn;
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = kDragDepth;
    engine::fieldSet(*this, expression, "expression");
}

engine::Vector3 SelectBox::screenOfBox() const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the last known screen point is kept.
    return camera ? camera->worldToScreenPoint(transform().position()) : screenPoint;
}

void SelectBox::onMouseDown() {
    if (hasLost) return;
    const engine::Vector2 pointer = world().input().mousePosition();
    if (!drag_.begin(gameObject(), pointer)) return;
    offSet = drag_.offset();
    screenPoint = screenOfBox();
}

void SelectBox::onMouseDrag() {
    if (hasLost || !drag_.dragging()) return;
    const engine::Vector2 pointer = world().input().mousePosition();
    screenPoint = screenOfBox();
    drag_.follow(pointer);
    if (!expression) return;
    // Every holder is repainted on each drag call, so one that falls out of reach goes dark again.
    // The pivot comes from the last update(), not from the move just made.
    for (auto& holder : HolderList)
        if (holder)
            holder->paint(engine::Vector3::distance(expression->pivotPosition,
                                                    holder->transform().position()) < kReach);
}

void SelectBox::onMouseUp() {
    if (!drag_.dragging()) return;
    // The drag is ended before the checks below, so it is released even when the game is lost or
    // there is no expression.
    drag_.end();
    if (hasLost || !expression) return;
    // The pivot of the last frame: every holder is measured against where the box was let go.
    const engine::Vector3 pivot = expression->pivotPosition;
    for (auto& holder : HolderList) {
        if (!holder) continue;
        // The comparison is strict: a holder exactly 4 units away is out of reach.
        if (engine::Vector3::distance(pivot, holder->transform().position()) < kReach) {
            if (holder->ID == expression->Type) {
                if (_Score < kWinScore) {
                    ++_Score;
                    if (ScoreTxt) ScoreTxt->setText(std::to_string(_Score));
                    timeleft = TimeForSpawn;
                    expression->DestroyObj();
                }
                // Tested after the increment, so the tenth point wins in the same drop: the score
                // goes from 9 to 10, and the panel and the verdict follow at once.
                if (_Score >= kWinScore) {
                    announce("You Win");
                    timeleft = TimeForSpawn;
                    expression->DestroyObj();
                    verdicts_.win();
                }
            } else {
                ChangeHealth(-1);
            }
        } else {
            // Any holder out of reach sends the box back to where it started, even if another
            // holder in reach has taken the drop.
            transform().setPosition(initPos);
        }
        holder->paint(false);
    }
}

void SelectBox::announce(const char* words) {
    if (!engine::fieldSet(*this, warningPanel, "warningPanel")) return;
    if (auto* text = warningPanel->getComponentInChildren<engine::Text>(true))
        text->setText(words);
    else
        engine::log::error(describe() + ": field warningPanel has no text");
    warningPanel->setActive(true);
}

void SelectBox::ChangeHealth(int h) {
    _Health += h;
    // With the default health of 3, the third wrong drop ends the game. hasLost then makes the
    // mouse handlers ignore the box.
    if (_Health <= 0) {
        announce("You Lost");
        changeTime = false;
        hasLost = true;
        verdicts_.lose();
    }
    if (engine::fieldSet(*this, HealthTxt, "HealthTxt")) HealthTxt->setText(std::to_string(_Health));
}

void SelectBox::LoadCurruntScene() {
    engine::SceneManager& scenes = world().scenes();
    const int index = scenes.activeSceneIndex();
    if (index < 0) {
        engine::log::error(describe() + ": LoadCurruntScene: the active scene \"" + scenes.activeSceneName() +
                           "\" has no build index");
        return;
    }
    // Loading the active scene by its own index restarts it.
    scenes.loadScene(index);
}

void SelectBox::declare(engine::TypeBuilder<SelectBox>& t) {
    t.field("HolderList", &SelectBox::HolderList)
        .field("offSet", &SelectBox::offSet)
        .field("screenPoint", &SelectBox::screenPoint)
        .field("initPos", &SelectBox::initPos)
        .field("TimeForSpawn", &SelectBox::TimeForSpawn)
        .field("timeleft", &SelectBox::timeleft)
        .field("changeTime", &SelectBox::changeTime)
        .field("TimeLeftTxt", &SelectBox::TimeLeftTxt)
        .field("ScoreTxt", &SelectBox::ScoreTxt)
        .field("HealthTxt", &SelectBox::HealthTxt)
        .field("_Score", &SelectBox::_Score)
        .field("_Health", &SelectBox::_Health)
        .field("warningPanel", &SelectBox::warningPanel)
        .field("hasLost", &SelectBox::hasLost)
        .field("expression", &SelectBox::expression)
        .op("ChangeHealth", &SelectBox::ChangeHealth)
        .op("LoadCurruntScene", &SelectBox::LoadCurruntScene);
}

// --- ColorChanger -----------------------------------------------------------------------------

bool ColorChanger::valid(int choice) const {
    // Both lists must have an object at this index, because BtnClick() and paint() use them
    // without further tests.
    return choice >= 0 && choice <= 2 && static_cast<size_t>(choice) < ExpressionList.size() &&
           static_cast<size_t>(choice) < ExpressionTextList.size() &&
           ExpressionList[static_cast<size_t>(choice)] && ExpressionTextList[static_cast<size_t>(choice)];
}

// A null colour means going back to each glyph's original colour. The caller must have checked the
// choice with valid(); children that are not glyphs are skipped.
void ColorChanger::paint(int choice, const engine::Color* colour) {
    engine::GameObject& expression = ExpressionList[static_cast<size_t>(choice)]->gameObject();
    for (size_t i = 0; i < expression.childCount(); ++i) {
        GameChar* glyph = expression.child(i).getComponent<GameChar>();
        if (!glyph) continue;
        if (colour)
            glyph->ChangeColor(*colour);
        else
            glyph->ChangeToOriginalColor();
    }
}

void ColorChanger::BtnClick(int choice) {
    if (!valid(choice)) {
        engine::log::error(describe() + ": BtnClick(" + std::to_string(choice) + ") has no expression");
        return;
    }
    // The previous expression is put out first, also when it is the one clicked again. In that
    // case the block below is skipped, so a second click only turns it off.
    if (prevChoice >= 0 && prevChoice <= 2 && valid(prevChoice)) {
        engine::GameObject& text = *ExpressionTextList[static_cast<size_t>(prevChoice)];
        engine::log::info("prev choice " + std::to_string(prevChoice) + " if prev choice " + text.name);
        text.setActive(false);
        paint(prevChoice, nullptr);
        ExpressionList[static_cast<size_t>(prevChoice)]->setBool("selected", true);
    }
    if (prevChoice != choice) {
        engine::GameObject& text = *ExpressionTextList[static_cast<size_t>(choice)];
        engine::log::info("prev choice " + std::to_string(prevChoice) + " else if prev choice " + text.name);
        paint(choice, &HighColor);
        text.setActive(true);
        engine::Animator& animator = *ExpressionList[static_cast<size_t>(choice)];
        animator.setEnabled(true);
        // The flag is false on the expression being lit and true on the one being left.
        animator.setBool("selected", false);
    }
    prevChoice = choice;
}

void ColorChanger::declare(engine::TypeBuilder<ColorChanger>& t) {
    t.field("HighColor", &ColorChanger::HighColor)
        .field("ExpressionList", &ColorChanger::ExpressionList)
        .field("ExpressionTextList", &ColorChanger::ExpressionTextList)
        .field("prevChoice", &ColorChanger::prevChoice)
        .op("BtnClick", &ColorChanger::BtnClick);
}

}  // namespace Class7
