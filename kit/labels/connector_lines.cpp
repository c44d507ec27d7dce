#include "kit/labels/connector_lines.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace kit {

template <class Self, bool AtCreation, bool Parent>
void ConnectorLineBody<Self, AtCreation, Parent>::follow() {
    if (!_line || !point1 || !point2 || _line->positionCount() < 2) {
        if (!reported_)
            engine::log::error(describe() + (!_line    ? ": field _line is not set"
                                             : !point1 ? ": field point1 is not set"
                                             : !point2 ? ": field point2 is not set"
                                                       : ": field _line has fewer than 2 points"));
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
