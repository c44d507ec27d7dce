/*
 * Limits how deeply value-changed handlers nest, through one counter shared by all ChangeScope
 * objects. A scope refused at the limit logs an error and leaves entered_ unset, so its destructor
 * does not lower the count.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/statics.h"
#include "engine/log/log.h"

namespace engine {

namespace {
int changeDepth = 0;
}

ChangeScope::ChangeScope(const EngineObject& who) {
    if (changeDepth >= kMaxChangeDepth) {
        log::error("value-changed handlers of " + who.describe() + " nest deeper than " +
                   std::to_string(kMaxChangeDepth) + " levels; this change is not passed on");
        return;
    }
    ++changeDepth;
    entered_ = true;
}

ChangeScope::~ChangeScope() {
    if (entered_) --changeDepth;
}

int ChangeScope::depth() {
    return changeDepth;
}

}  // namespace engine
