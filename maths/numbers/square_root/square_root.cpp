/*
 * Builds the long division for the square root of a four-digit number in 3D digits and judges the
 * student's root; a separate class shows the written steps of the method. After an optional wait
 * for the target, Begin() prints the square and nine digit cubes. update() passes a pressed cube
 * to choose(), which calls StepOne() until the remainder is not negative, and stepTwo() after
 * that. These leave finalNum and result for check() to compare. The member position is a shared
 * cursor for laying out the cubes and the table.
 */
#include "maths/numbers/square_root/square_root.h"

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "kit/pointer/pointer_ray.h"
#include "kit/text3d/text3d.h"

namespace Class8 {

// ---- digit cube ----

void SquareNumber::start() {
    if (auto* r = gameObject().getComponent<engine::Renderer>()) material = r->sharedMaterial();
}

void SquareNumber::restore() {
    // Until start() has stored a material there is nothing to put back, and the cube keeps the one
    // it has.
    if (!material) return;
    if (auto* r = gameObject().getComponent<engine::Renderer>()) r->setSharedMaterial(material);
}

void SquareNumber::declare(engine::TypeBuilder<SquareNumber>& t) {
    t.field("isSelect", &SquareNumber::isSelect).field("Value", &SquareNumber::Value);
}

// ---- learn ----

namespace {
const char* const kLearnSteps[5] = {
    "Group the digits in pairs, starting with the digit in the units place. Each pair and the remaining "
    "digit (if any) is called a period. ",
    "Think of the largest number whose square is equal to or just less than the first period. Take this "
    "number as the divisor and also as the quotient. ",
    "Subtract the product of the divisor and the quotient from the first period and bring down the next "
    "period to the right of the remainder. This becomes the new dividend. ",
    "Now, the new divisor is obtained by taking two times the quotient and annexing with it a suitable digit "
    "which is also taken as the next digit of the quotient, chosen in such a way that the product of the new "
    "divisor and this digit is equal to or just less than the new dividend.",
    "Repeat steps (II), (III) and (IV) till all the periods have been taken up. Now, the quotient so "
    "obtained "
    "is the required square root of the given number.",
};
}  // namespace

void SquareLearn::HideAllObjects() {
    for (auto& o : steps)
        if (o) o->setActive(false);
}

// Texts count from 1 and objects from 0, so Step(3) shows the third text with steps[3]. Everything
// is hidden before the index is checked, so a bad index leaves no object showing.
void SquareLearn::Step(int i) {
    if (i >= 1 && i <= 5) {
        if (engine::fieldSet(*this, stepsText, "stepsText")) stepsText->setText(kLearnSteps[i - 1]);
    }
    HideAllObjects();
    if (i < 0 || static_cast<size_t>(i) >= steps.size() || !steps[static_cast<size_t>(i)]) {
        engine::log::error(describe() + ": field steps has no object " + std::to_string(i));
        return;
    }
    steps[static_cast<size_t>(i)]->setActive(true);
}

void SquareLearn::declare(engine::TypeBuilder<SquareLearn>& t) {
    t.field("stepsText", &SquareLearn::stepsText)
        .field("steps", &SquareLearn::steps)
        .op("Step", &SquareLearn::Step);
}

// ---- game ----

namespace SquareClass8 {

void SquareManager::awake() {
    targetWait_.listen(trackFound);
}

void SquareManager::start() {
    startStep(Begin());
}

// Runs as a coroutine, so update() may be called before this ends; built_ keeps picks out until
// the cubes exist.
engine::Step SquareManager::Begin() {
    if (isAR) co_await targetWait_.untilFound();
    // Every one checked, so the log names each missing field; nothing is built without them.
    bool complete = engine::fieldSet(*this, Line, "Line");
    complete = engine::fieldSet(*this, Holder, "Holder") && complete;
    complete = engine::fieldSet(*this, tableHolder, "tableHolder") && complete;
    complete = engine::fieldSet(*this, LineTemplate, "LineTemplate") && complete;
    if (!complete) co_return;
    horizontalLine = Line;
    horizontalLineParent = engine::Ref<engine::GameObject>(Line->parent());
    if (auto* f = Line->getComponent<engine::MeshFilter>()) {
        // The first line gives up its mesh, which StepOne() puts on the second line; Line itself
        // stays as the anchor and parent of the first digits.
        mesh = f->sharedMesh;
        f->sharedMesh.reset();
    } else {
        engine::log::error(describe() + ": field Line has no MeshFilter");
    }
    genrateNumber();
    position = transform().position();
    position.z = -0.05f;
    printCounting();
    built_ = true;
}

engine::Vector3 SquareManager::firstLine() const {
    return Line ? Line->transform().position() : engine::Vector3();
}

void SquareManager::drop(engine::Ref<engine::GameObject>& object) {
    // The reference is cleared as well, so tests such as the one on genNum1 see that the piece is
    // gone.
    if (object) world().destroy(*object);
    object = nullptr;
}

engine::GameObject* SquareManager::box(const engine::Vector3& at, const engine::Vector3& scale) {
    engine::GameObject& copy =
        world().instantiate(*Holder, at, Holder->transform().rotation(), tableHolder.get());
    copy.setActive(true);
    copy.transform().localScale = scale;
    return &copy;
}

engine::GameObject* SquareManager::print(int value, const engine::Vector3& at, engine::GameObject* parent) {
    Class8::Text3D* printer = Class8::Text3D::Instance();
    engine::GameObject* holder = printer->Print(static_cast<float>(value), false, at,
                                                engine::Quaternion::identity(), digitScale, nullptr, 1.f);
    if (holder && parent) holder->setParent(parent, true);
    return holder;
}

engine::GameObject* SquareManager::printIn(int value, engine::GameObject* place) {
    if (!place) return nullptr;
    const int digits = static_cast<int>(std::to_string(value < 0 ? -value : value).size());
    // At digitScale 10 the digits are spaced 0.49 apart, so a two-digit number starts 0.245 left
    // of the centre and a four-digit one 0.735. A minus sign is not counted.
    const float step = 0.7f * 0.07f * digitScale;
    engine::Vector3 at = place->transform().position();
    at.x -= step * static_cast<float>(digits - 1) / 2.f;
    at.z -= 0.2f;
    return print(value, at, place);
}

void SquareManager::genrateNumber() {
    // Roots in this range have four-digit squares, from 41 * 41 = 1681 up, which StepOne() splits
    // into two pairs. A multiple of ten moves up by one, 50 to 51, because the cubes offer no 0.
    squareRoot = engine::random().range(41, 95);
    if (squareRoot % 10 == 0) squareRoot += 1;
    const engine::Vector3 L = firstLine();
    print(squareRoot * squareRoot, L + engine::Vector3(-1.f, 1.f, 0.f), Line.get());
    AnswerPlace = box(L + engine::Vector3(4.5f, 1.f, -0.2f), {3.f, 1.2f, 0.1f});
    genratePosition();
}

void SquareManager::genratePosition() {
    if (requiredPlace && AnswerPlace) drop(requiredPlace);
    requiredPlace = box(firstLine() + engine::Vector3(-4.f, 1.f, -0.2f), {2.f, 1.2f, 0.1f});
}

void SquareManager::printCounting() {
    Numbers.clear();
    // The cubes stand 1.7 apart, so the ninth is 13.6 to the right of the first. The digit is
    // printed as a child of its cube, and Value is what choose() reads back.
    for (int k = 1; k <= 9; ++k) {
        engine::GameObject& cube =
            world().instantiate(*Holder, position, Holder->transform().rotation(), &gameObject());
        cube.setActive(true);
        print(k, position + engine::Vector3(0.f, 0.f, -0.2f), &cube);
        cube.addComponent<SquareNumber>()->Value = k;
        Numbers.emplace_back(&cube);
        position.x += 1.7f;
    }
}

void SquareManager::detroyTableElements() {
    for (auto& cell : Table) drop(cell);
    Table.clear();
}

void SquareManager::printTable(int num) {
    detroyTableElements();
    if (!tableHolder) return;
    // The cursor is read afresh from tableHolder, since laying out earlier rows has moved it.
    position = tableHolder->transform().position();
    position.z = -0.05f;
    for (int k = 1; k <= 10; ++k) {
        engine::GameObject* cell = box(position, {3.f, 1.2f, 0.2f});
        print(k * num, position + engine::Vector3(-0.5f, 0.f, -0.2f), cell);
        // Cells are copies of the same Holder as the digit cubes; without the Cube tag the query
        // in update() passes them over.
        cell->tag = "Untagged";
        Table.emplace_back(cell);
        position.y -= 1.35f;
    }
}

void SquareManager::update() {
    // The hint asks for the target only while it is out of view.
    if (scanHint) {
        const bool asks = !targetWait_.gate().tracked();
        if (scanHint->activeSelf() != asks) scanHint->setActive(asks);
    }
    if (!built_) return;
    kit::PointerQuery q;
    q.tag = "Cube";
    if (auto hit = kit::pointerRay(q)) choose(*hit->gameObject);
}

void SquareManager::choose(engine::GameObject& cube) {
    SquareNumber* picked = cube.getComponent<SquareNumber>();
    if (!picked) return;
    // Clears all the cubes first, the pressed one included, so the selected colour has to go on
    // after this loop.
    for (auto& o : Numbers) {
        if (!o) continue;
        if (auto* n = o->getComponent<SquareNumber>()) {
            n->restore();
            n->isSelect = false;
        }
    }
    if (auto* r = cube.getComponent<engine::Renderer>(); r && selectedColor)
        r->setSharedMaterial(selectedColor);
    picked->isSelect = true;
    printTable(picked->Value);
    if (steps)
        stepTwo(picked->Value);
    else
        StepOne(picked->Value);
}

// Works the first pair with the digit. For 4096 and a = 6: 40 - 36 = 4, the next pair comes down
// to give 496, and the doubled digit 12 starts the new divisor.
void SquareManager::StepOne(int a) {
    genratePosition();
    printIn(a, requiredPlace.get());
    // genNum1 stands for a whole earlier attempt: if it exists, the pieces named below are removed
    // before new ones are drawn in their places.
    if (genNum1) {
        drop(genNum1);
        drop(genNum2);
        drop(Line2);
        drop(rightAns);
        drop(divider);
    }
    firstNum = a;
    rightAns = printIn(a, AnswerPlace.get());
    const engine::Vector3 L = firstLine();
    genNum1 = print(a * a, L + engine::Vector3(-1.f, -1.f, 0.f), Line.get());
    engine::GameObject& line = world().instantiate(*LineTemplate, L + engine::Vector3(0.f, -2.f, 0.f),
                                                   Line->transform().rotation(), Line->parent());
    line.setActive(true);
    if (auto* f = line.getComponent<engine::MeshFilter>())
        f->sharedMesh = mesh;
    else
        engine::log::error(describe() + ": field LineTemplate has no MeshFilter");
    Line2 = &line;
    const std::string text = std::to_string(squareRoot * squareRoot);
    const int p1 = text.size() >= 2 ? std::stoi(text.substr(0, 2)) : 0;
    const int p2 = text.size() >= 4 ? std::stoi(text.substr(2, 2)) : 0;
    finalNum = (p1 - a * a) * 100 + p2;
    const engine::Vector3 L2 = line.transform().position();
    genNum2 = print(finalNum, L2 + engine::Vector3(-1.f, -1.f, 0.f), &line);
    divider = box(L2 + engine::Vector3(-3.4f, -1.f, 0.f), {1.f, 1.2f, 0.1f});
    genNum3 = print(2 * a, L2 + engine::Vector3(-4.8f, -1.f, 0.f), &line);
    // A digit too large gives a negative remainder: 7 for 4096 leaves (40 - 49) * 100 + 96 = -804,
    // so the next pick is again a first digit. Once this is true, later picks are second digits.
    steps = finalNum >= 0;
}

// Tries b as the second digit. With firstNum 6 and b = 4 the root reads 64, the divisor is 120 + 4
// = 124 and the product 496. The last try's digits are dropped first, so another digit can be
// picked.
void SquareManager::stepTwo(int b) {
    if (rightAns) {
        drop(gennum4);
        drop(genNum5);
        drop(genNum6);
        drop(rightAns);
    }
    gennum4 = printIn(b, divider.get());
    rightAns = printIn(10 * firstNum + b, AnswerPlace.get());
    result = b * (20 * firstNum + b);
    printTable(20 * firstNum + b);
}

void SquareManager::check() {
    // Before step one there is no second line to print under.
    if (!Line2) return;
    drop(genNum5);
    genNum5 = print(result, Line2->transform().position() + engine::Vector3(-1.f, -3.f, 0.f), Line2.get());
    // Equal just when 10 * firstNum + b is the root, since finalNum is the square less 100 *
    // firstNum * firstNum. A first digit 5 for 4096 leaves 1596, which no second digit reaches:
    // even 9 gives 981. Before a second pick result is 0 and counts as wrong.
    const bool right = finalNum == result;
    engine::Text* verdict = nullptr;
    if (ResultPanel && ResultPanel->childCount() > 0 && ResultPanel->child(0).childCount() > 0)
        verdict = ResultPanel->child(0).child(0).getComponent<engine::Text>();
    if (verdict)
        verdict->setText(right ? "Nice Job !!" : "OOps !! Try Again !!");
    else
        engine::log::error(describe() + ": field ResultPanel has no text in its first child's first child");
    answers_.verdict(right);
    if (ResultPanel) ResultPanel->setActive(true);
}

void SquareManager::restart() {
    // Reloading builds the scene anew, so a root is drawn again and the division starts empty.
    world().scenes().reloadActive();
}

// Trades the button panel for the tutorial, and closeTutorial() trades back; a panel that is not
// set is skipped. The division is left as it is.
void SquareManager::Tutorial() {
    if (tutorialPanel) tutorialPanel->setActive(true);
    if (ButtonPanel) ButtonPanel->setActive(false);
}

void SquareManager::closeTutorial() {
    if (tutorialPanel) tutorialPanel->setActive(false);
    if (ButtonPanel) ButtonPanel->setActive(true);
}

void SquareManager::declare(engine::TypeBuilder<SquareManager>& t) {
    t.field("Holder", &SquareManager::Holder)
        .field("tableHolder", &SquareManager::tableHolder)
        .field("selectedColor", &SquareManager::selectedColor)
        .field("Line", &SquareManager::Line)
        .field("LineTemplate", &SquareManager::LineTemplate)
        .field("ResultPanel", &SquareManager::ResultPanel)
        .field("tutorialPanel", &SquareManager::tutorialPanel)
        .field("ButtonPanel", &SquareManager::ButtonPanel)
        .field("isAR", &SquareManager::isAR)
        .field("digitScale", &SquareManager::digitScale)
        .field("scanHint", &SquareManager::scanHint)
        .op("check", &SquareManager::check)
        .op("restart", &SquareManager::restart)
        .op("Tutorial", &SquareManager::Tutorial)
        .op("closeTutorial", &SquareManager::closeTutorial);
}

}  // namespace SquareClass8
}  // namespace Class8
