/*
 * Keeps the first two points of a line renderer on two objects, so the line follows them every
 * frame. The template body lives here and is instantiated below for each component type.
 */
#include "kit/labels/connector_lines.h"

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace kit {

template <class Self, bool AtCreation, bool Parent>
void ConnectorLineBody<Self, AtCreation, Parent>::follow() {
    // The checks stop at the first unset field, so a second missing one shows up only after the
    // first is set.
    if (!engine::fieldSet(*this, _line, "_line") || !engine::fieldSet(*this, point1, "point1") ||
        !engine::fieldSet(*this, point2, "point2"))
        return;
    if (_line->positionCount() < 2) {
        // update() comes here every frame; reported_ limits the message to one per component.
        if (!reported_) engine::log::error(describe() + ": field _line has fewer than 2 points");
        reported_ = true;
        return;
    }
    _line->setPosition(0, point1->transform().position());
    _line->setPosition(1, point2->transform().position());
}

template class ConnectorLineBody<Class6::Contentshow, true, true>;
template class ConnectorLineBody<Class6::NewBehaviourScript, true, true>;
template class ConnectorLineBody<Class7::Contentshow, true, true>;
template class ConnectorLineBody<Class8::LinePoints, false, false>;

}  // namespace kit
