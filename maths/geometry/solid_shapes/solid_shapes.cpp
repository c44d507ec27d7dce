/*
 * Lets a solid be turned by dragging, asks for its number of vertices, faces or edges, and shows
 * the same numbers on a learn screen. PropertyDecider holds the counts of one solid and hands them
 * out by a property number, 0 to 2, that the quiz and the learn screen both use. In the quiz,
 * NextStep picks a solid and a property, digits build up the answer, and CheckPlayerInput judges
 * it through ChangeScore or ChangeHealth, which both lead back to NextStep.
 */
#include "maths/geometry/solid_shapes/solid_shapes.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace geometry::solids {

template <class Self>
void RotationBody<Self>::fixedUpdate() {
    const engine::InputSystem& input = this->world().input();
    const int touches = input.touchCount();
    // One finger, or the left mouse button when nothing touches the screen, counts as a drag. Two
    // or more fingers stop the turning.
    const bool held = touches == 1 || (touches == 0 && input.getMouseButton(0));
    const engine::Vector2 now = touches == 1 ? input.getTouch(0).position : input.mousePosition();
    // Turning needs the pointer held in the previous step too. The first step of a drag therefore
    // only records the position, and the solid does not jump by the distance from where the
    // pointer was before.
    if (held && held_ && Shape3D) {
        const engine::Vector2 d = now - startPosition;
        // Horizontal movement turns about the world's y axis and vertical movement about its x
        // axis, whatever pose the solid has reached. A move of 10 to the right at rate r gives a
        // turn of -10r about y.
        Shape3D->transform().rotate(engine::Vector3(d.y * rotationRate, -d.x * rotationRate, 0.f),
                                    engine::Space::World);
    }
    held_ = held;
    // Recorded even when nothing is held, so the next difference covers a single step.
    startPosition = now;
}

// The template's body is in this source file, so it is instantiated here for each user. A further
// rotation class would need its own line to link.
template class RotationBody<Class8::RotationManager>;
template class RotationBody<Class9::RotationManager>;

}  // namespace geometry::solids

namespace Class8 {

// ---- PropertyDecider

std::optional<int> PropertyDecider::GetValue(int choice) const {
    // These numbers are shared: ShapeManager draws one of them to index Options as well, and
    // VSSLearn maps its words onto them. A change of order must be made in all three places.
    switch (choice) {
        case 0:
            return verticeCount;
        case 1:
            return FaceCount;
        case 2:
            return EdgeCount;
        default:
            return std::nullopt;
    }
}

void PropertyDecider::SetEnable(bool V, bool F, bool E) {
    if (Vertice) Vertice->setActive(V);
    if (Edge) Edge->setActive(E);
    if (Face) Face->setActive(F);
}

void PropertyDecider::declare(engine::TypeBuilder<PropertyDecider>& t) {
    t.field("Vertice", &PropertyDecider::Vertice)
        .field("Face", &PropertyDecider::Face)
        .field("Edge", &PropertyDecider::Edge)
        .field("verticeCount", &PropertyDecider::verticeCount)
        .field("FaceCount", &PropertyDecider::FaceCount)
        .field("EdgeCount", &PropertyDecider::EdgeCount)
        .op("SetVertice", &PropertyDecider::SetVertice)
        .op("SetFace", &PropertyDecider::SetFace)
        .op("SetEdge", &PropertyDecider::SetEdge);
}

// ---- ShapeManager

PropertyDecider* ShapeManager::shape(int i) {
    // Covers an index out of range and an empty slot alike, so callers need only test for null.
    if (i < 0 || i >= static_cast<int>(ShapeArray.size()) || !ShapeArray[static_cast<size_t>(i)]) {
        engine::log::error(describe() + ": field ShapeArray has no solid at " + std::to_string(i));
        return nullptr;
    }
    return ShapeArray[static_cast<size_t>(i)].get();
}

void ShapeManager::ResetGame() {
    round_.owner = describe();
    if (youLostPanel) youLostPanel->setActive(false);
    if (youWonPanel) youWonPanel->setActive(false);
    // Health is restored before ChangeHealth(0), which would otherwise see the old value and could
    // declare a loss. Both Change calls also draw a question, and the one drawn by the last line
    // stands.
    _Health = initHealth;
    ChangeHealth(0);
    Score = 0;
    ChangeScore(0);
    NextStep();
}

void ShapeManager::NextStep() {
    if (AnswerField) AnswerField->text = "Answer";
    // The number and its digit count are cleared together, because UpdatePlayerValue limits input
    // by the count and not by the size of the number.
    playerInput = 0;
    playerInputLength = 0;
    if (ShapeArray.empty()) {
        engine::log::error(describe() + ": field ShapeArray holds no solid; no question");
        // With no expected value, CheckPlayerInput cannot find a match, whatever is typed.
        value.reset();
        return;
    }
    // The old solid is hidden before the new one is shown. When the same solid is drawn twice in a
    // row, it therefore ends up visible.
    if (PropertyDecider* old = shape(ShapeChoice)) old->gameObject().setActive(false);
    const int property = engine::random().rangeInclusive(0, 2);
    // The same number picks the wording here and the count below, so Options needs three entries
    // in the order vertices, faces, edges.
    if (DynamicTextHolder) DynamicTextHolder->text = Options[static_cast<size_t>(property)];
    ShapeChoice = engine::random().range(0, static_cast<int>(ShapeArray.size()));
    PropertyDecider* next = shape(ShapeChoice);
    // An empty slot leaves value without a number, and an answer to that question then counts as
    // wrong.
    value = next ? next->GetValue(property) : std::nullopt;
    if (next) next->gameObject().setActive(true);
}

void ShapeManager::UpdatePlayerValue(int digit) {
    // -1 deletes the last digit: 123 becomes 12 and the count goes from 3 to 2. The count stops at
    // 0, so deleting from an empty answer does no harm.
    if (digit == -1) {
        playerInput /= 10;
        playerInputLength = std::max(0, playerInputLength - 1);
        if (AnswerField) AnswerField->text = playerInput == 0 ? "Answer" : std::to_string(playerInput);
        return;
    }
    if (digit < 0 || digit > 9) {
        engine::log::error(describe() + ": UpdatePlayerValue takes a digit 0 to 9 or -1, not " +
                           std::to_string(digit));
        return;
    }
    // Five digits at most, so the number cannot pass 99999 and stays well within an int. A leading
    // zero uses up a place too: typing 0 and then 5 gives 5 with a count of 2.
    if (playerInputLength > 4) return;
    playerInput = playerInput * 10 + digit;
    playerInputLength += 1;
    if (AnswerField) AnswerField->text = std::to_string(playerInput);
}

void ShapeManager::CheckPlayerInput() {
    // An answer left untyped is compared as 0.
    if (value.has_value() && *value == playerInput)
        ChangeScore(1);
    else
        ChangeHealth(-1);
}

void ShapeManager::ChangeScore(int s) {
    Score += s;
    if (ScoreTxt) ScoreTxt->text = std::to_string(Score);
    // Tested for equality, which the single points from CheckPlayerInput reach exactly.
    if (Score == winningScore) {
        if (youWonPanel) youWonPanel->setActive(true);
        round_.judge(true);
    }
    NextStep();
}

void ShapeManager::ChangeHealth(int h) {
    _Health += h;
    std::string lives;
    // One block is added for each point of health, so zero or less gives an empty text.
    for (int i = 0; i < _Health; ++i) lives += "\u2590";
    if (HealthTxt) HealthTxt->text = lives;
    if (_Health > 0) {
        NextStep();
        return;
    }
    // Reached at zero health or below. From 1, a single wrong answer leads here.
    engine::log::info("PlayerLost");
    if (youLostPanel) youLostPanel->setActive(true);
    round_.judge(false);
    NextStep();
}

void ShapeManager::declare(engine::TypeBuilder<ShapeManager>& t) {
    t.field("HealthTxt", &ShapeManager::HealthTxt)
        .field("ScoreTxt", &ShapeManager::ScoreTxt)
        .field("_Health", &ShapeManager::_Health)
        .field("initHealth", &ShapeManager::initHealth)
        .field("Score", &ShapeManager::Score)
        .field("youLostPanel", &ShapeManager::youLostPanel)
        .field("youWonPanel", &ShapeManager::youWonPanel)
        .field("restartTime", &ShapeManager::restartTime)
        .field("winningScore", &ShapeManager::winningScore)
        .field("DynamicTextHolder", &ShapeManager::DynamicTextHolder)
        .field("ShapeArray", &ShapeManager::ShapeArray)
        .field("ShapeChoice", &ShapeManager::ShapeChoice)
        .field("playerInput", &ShapeManager::playerInput)
        .field("playerInputLength", &ShapeManager::playerInputLength)
        .field("AnswerField", &ShapeManager::AnswerField)
        .op("ResetGame", &ShapeManager::ResetGame)
        .op("NextStep", &ShapeManager::NextStep)
        .op("UpdatePlayerValue", &ShapeManager::UpdatePlayerValue)
        .op("CheckPlayerInput", &ShapeManager::CheckPlayerInput);
}

// ---- VSSLearn

void VSSLearn::awake() {
    // The names are kept by position, parallel to ShapeArray. An empty slot adds an empty string
    // so that the later names keep their index.
    names.clear();
    for (const auto& s : ShapeArray) names.push_back(s ? s->gameObject().name : std::string());
}

void VSSLearn::ShapeToShow(int index) {
    if (!inRange(index)) {
        engine::log::error(describe() + ": ShapeToShow(" + std::to_string(index) +
                           "): field ShapeArray holds " + std::to_string(ShapeArray.size()) +
                           " solids; nothing changes");
        return;
    }
    // Hiding comes before Index is overwritten and before the new solid is shown, so choosing the
    // current solid again leaves it visible.
    if (inRange(Index)) ShapeArray[static_cast<size_t>(Index)]->gameObject().setActive(false);
    Index = index;
    ShapeArray[static_cast<size_t>(index)]->gameObject().setActive(true);
    // The names are filled in awake, so their number is checked separately from that of the
    // solids.
    if (NameHolder && static_cast<size_t>(index) < names.size())
        NameHolder->text = names[static_cast<size_t>(index)];
}

void VSSLearn::PropertyToShow(std::string property) {
    if (!inRange(Index)) return;
    // -1 marks a word that is none of the three. GetValue is then not called and Value keeps its
    // earlier content.
    int choice = -1;
    if (property == "Vertices") choice = 0;
    if (property == "Faces") choice = 1;
    if (property == "Edges") choice = 2;
    if (choice >= 0) Value = ShapeArray[static_cast<size_t>(Index)]->GetValue(choice);
    // The text is left blank while no value has been read.
    if (ValueHolder) ValueHolder->text = Value ? std::to_string(*Value) : std::string();
}

void VSSLearn::declare(engine::TypeBuilder<VSSLearn>& t) {
    t.field("NameHolder", &VSSLearn::NameHolder)
        .field("ValueHolder", &VSSLearn::ValueHolder)
        .field("ShapeArray", &VSSLearn::ShapeArray)
        .field("Index", &VSSLearn::Index)
        .op("ShapeToShow", &VSSLearn::ShapeToShow)
        .op("PropertyToShow", &VSSLearn::PropertyToShow);
}

}  // namespace Class8
