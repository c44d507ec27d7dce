#pragma once

#include <memory>
#include <vector>

namespace bench {

struct BareBase {
    virtual ~BareBase() = default;
    virtual void update() = 0;
};

// Calls update() on each, from a file that never sees the derived types, so the compiler makes
// every call a real virtual call, as the engine's loop does.
void callAll(const std::vector<std::unique_ptr<BareBase>>& items);

}  // namespace bench
