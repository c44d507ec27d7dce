#pragma once

#include <string>
#include <vector>

#include "tools/orrery_bundle/pack.h"

namespace fuzz {

// A seed made by changing a valid input in one structured way, named for what it changes.
struct Mutant {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Scenes that differ from a small valid scene in one place: a field of the wrong kind, a number
// at or past what its field holds, lists and objects nested at their limits and one either side,
// long and looping parent chains, a text and a best-fit range far past their bounds, many
// colliders on one object.
std::vector<Mutant> sceneMutants();

// Archives of `chapter` with an entry renamed, doubled, moved or dropped, and with manifests of
// the wrong shape. Empty with `error` set when the packer refuses one of them.
std::vector<Mutant> archiveMutants(const bundle_pack::Chapter& chapter, std::string& error);

}  // namespace fuzz
