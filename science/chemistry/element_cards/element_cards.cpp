/*
 * Picks a card under the pointer and copies its data to a set of info texts. On a mouse press the
 * picker casts a ray from the main camera; what it hits counts only if its direct parent carries
 * the card component. The card picked before is then painted red, the new one green, and the new
 * one is remembered for the next press. The cards themselves only hold data and set up their label
 * and animator once at the start.
 */
#include "science/chemistry/element_cards/element_cards.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Class9 {

namespace {
void paint(engine::GameObject& body, const engine::Color& colour) {
    if (auto* r = body.getComponent<engine::Renderer>())
        r->material().color = colour;
    else
        engine::log::error(body.describe() + ": the card body has no renderer to colour");
}
}  // namespace

void c_LearnElem::start() {
    Anim = gameObject().getComponent<engine::Animator>();
    engine::GameObject* label = nullptr;
    // The second count is read only after the first has shown that a child exists. A card without
    // this nesting keeps a null label, which GetData shows as an empty name.
    if (gameObject().childCount() > 0 && gameObject().child(0).childCount() > 0)
        label = &gameObject().child(0).child(0);
    nameText = label ? label->getComponent<engine::TextMesh>() : nullptr;
    if (!nameText)
        engine::log::error(describe() + ": the card has no name label (first child of its first child)");
    // A random value per card keeps the cards from all running with the same animation parameter.
    if (Anim)
        Anim->setFloat("speed", engine::random().range(-1.f, 1.f));
    else
        engine::log::error(describe() + ": the card has no animator (Anim)");
}

void c_LearnElem::declare(engine::TypeBuilder<c_LearnElem>& t) {
    t.field("atomicNum", &c_LearnElem::atomicNum)
        .field("valency", &c_LearnElem::valency)
        .field("Symbol", &c_LearnElem::Symbol)
        .field("nameText", &c_LearnElem::nameText)
        .field("Anim", &c_LearnElem::Anim);
}

void c_Learn::update() {
    GetInput();
}

void c_Learn::GetInput() {
    engine::InputSystem& in = engine::input();
    if (!in.getMouseButtonDown(0)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = in.mousePosition();
    ray = cam->screenPointToRay({p.x, p.y, 0.f});
    auto found = engine::raycast(ray, 100.f);
    if (!found || !found->gameObject) return;
    engine::GameObject& body = *found->gameObject;
    c_LearnElem* card = body.parent() ? body.parent()->getComponent<c_LearnElem>() : nullptr;
    if (!card) return;
    // The hit is stored only once a card is confirmed, so a press elsewhere leaves the last hit
    // and the selection as they were.
    hit = *found;
    // Red comes before green on purpose: when the same card is pressed twice, its body is painted
    // red and then green, and so ends green.
    if (previousElem && previousElem->gameObject().childCount() > 0)
        paint(previousElem->gameObject().child(0), engine::Color(1.f, 0.f, 0.f, 1.f));
    paint(body, engine::Color(0.f, 1.f, 0.f, 1.f));
    selectedElem = card;
    GetData();
    previousElem = selectedElem;
}

void c_Learn::GetData() {
    if (!selectedElem) return;
    c_LearnElem& e = *selectedElem;
    if (nameText) nameText->text = e.nameText ? e.nameText->text : std::string();
    if (atomicNum) atomicNum->text = std::to_string(e.atomicNum);
    if (valency) valency->text = e.valency;
    if (Symbol) Symbol->text = e.Symbol;
}

void c_Learn::declare(engine::TypeBuilder<c_Learn>& t) {
    t.field("selectedElem", &c_Learn::selectedElem)
        .field("previousElem", &c_Learn::previousElem)
        .field("nameText", &c_Learn::nameText)
        .field("atomicNum", &c_Learn::atomicNum)
        .field("valency", &c_Learn::valency)
        .field("Symbol", &c_Learn::Symbol);
}

}  // namespace Class9

void registerElementCards(engine::Registry& r) {
    r.add<Class9::c_LearnElem>("Class9.c_LearnElem");
    r.add<Class9::c_Learn>("Class9.c_Learn");
}
