/*
 * Calls update() on the items in order; no entry may be null.
 */
#include "bench/core/bare_calls.h"

namespace bench {

void callAll(const std::vector<std::unique_ptr<BareBase>>& items) {
    for (auto& b : items) b->update();
}

}  // namespace bench
