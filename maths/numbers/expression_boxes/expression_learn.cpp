/*
 * Explains a kind of expression when the object bearing its name is tapped. update stores that
 * name in selected, opens the panel and calls f_Button, which builds the text from the name and an
 * operation number. isPanelOpen blocks further taps until f_ClosePanel clears it.
 */
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "kit/pointer/pointer_ray.h"
#include "maths/numbers/expression_boxes/expression_boxes.h"

namespace Class8 {

namespace {

// The keys must match the names of the tappable objects exactly; any other name gives null.
const char* explanationOf(const std::string& selected) {
    if (selected == "Monomial")
        return "Algebraic expression having one term is known as the monomial.\n Eg: 3x, 3xy etc.\n\n";
    if (selected == "Binomial")
        return "Algebraic expression having two unlike terms is known as binomial.\n Eg: 5xy + 8,  xyz + 3ab "
               "etc.\n\n";
    if (selected == "Trinomial")
        return "Algebraic expressions having 3 unlike terms are known as trinomials.\n Eg: a + b + c , 8xy + "
               "7zx - 17xyz\n\n";
    return nullptr;
}

// Numbers outside 1 to 4 add nothing, which update relies on when it passes 0 for the plain
// explanation.
const char* operationOf(int n) {
    switch (n) {
        case 1:
            return "add";
        case 2:
            return "sub";
        case 3:
            return "divide";
        case 4:
            return "multiply";
        default:
            return "";
    }
}

}  // namespace

void c_M89_Learn::start() {
    if (engine::fieldSet(*this, gamePanel, "gamePanel")) gamePanel->setActive(false);
    isPanelOpen = false;
    if (engine::fieldSet(*this, infoText, "infoText")) infoText->setText("");
}

void c_M89_Learn::update() {
    // Without this, a tap made while the panel is open could replace selected.
    if (isPanelOpen) return;
    kit::PointerQuery q;
    q.maxDistance = kRayLength;
    q.nearestOnly = true;
    auto found = kit::pointerRay(q);
    if (!found) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector2 p = world().input().mousePosition();
        ray = camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f));
    }
    hit = *found;
    // Must be set before f_Button, which looks the explanation up by it.
    selected = found->gameObject->name;
    if (gamePanel) gamePanel->setActive(true);
    isPanelOpen = true;
    f_Button(0);
}

// With "Monomial" selected, 1 shows its explanation followed by "add". An unknown name leaves the
// text unchanged.
void c_M89_Learn::f_Button(int n) {
    const char* explanation = explanationOf(selected);
    if (!explanation) return;
    if (infoText) infoText->setText(std::string(explanation) + operationOf(n));
}

// Clearing the flag lets update take taps again; selected keeps its last value.
void c_M89_Learn::f_ClosePanel() {
    if (gamePanel) gamePanel->setActive(false);
    isPanelOpen = false;
}

void c_M89_Learn::declare(engine::TypeBuilder<c_M89_Learn>& t) {
    t.field("selected", &c_M89_Learn::selected)
        .field("gamePanel", &c_M89_Learn::gamePanel)
        .field("infoText", &c_M89_Learn::infoText)
        .field("isPanelOpen", &c_M89_Learn::isPanelOpen)
        .op("f_Button", &c_M89_Learn::f_Button)
        .op("f_ClosePanel", &c_M89_Learn::f_ClosePanel);
}

}  // namespace Class8
