/*
 * Logs which learn object was pressed without a panel, kept outside the class templates.
 */
#include "kit/text_panels/text_panels.h"

#include "engine/log/log.h"

namespace kit::text_panels {

void reportNoPanel(const engine::Component& learn) {
    engine::log::error(learn.describe() + ": the scene has no information panel to show its texts");
}

}  // namespace kit::text_panels
