/*
 * Shows a panel and sets a label on a press, and scales its own transform while the pointer is
 * over it.
 */
#include "construction/workbench/construction_learn.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Class8 {

void ConstructionLearn::onMouseDown() {
    if (Panel) Panel->setActive(true);
    if (InfoText) InfoText->text = text;
}

void ConstructionLearn::onMouseOver() {
    transform().localScale = engine::Vector3(1.2f, 1.2f, 1.2f);
}

void ConstructionLearn::onMouseExit() {
    // Leaving sets scale one rather than a remembered scale, so any other resting scale is lost.
    transform().localScale = engine::Vector3::one();
}

void ConstructionLearn::declare(engine::TypeBuilder<ConstructionLearn>& t) {
    t.field("Panel", &ConstructionLearn::Panel)
        .field("InfoText", &ConstructionLearn::InfoText)
        .field("text", &ConstructionLearn::text);
}

}  // namespace Class8
