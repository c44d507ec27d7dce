#pragma once

#include <string>
#include <vector>

namespace geometry {

// The 22 definitions by kind; grade 8 writes the first eight numbers without the apostrophe.
std::vector<std::string> uesDefinitions(bool withApostrophe);

}  // namespace geometry
