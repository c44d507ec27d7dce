/*
 * Creates a uniquely named folder and deletes it on destruction, ignoring errors there.
 */
#include "engine/testing/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace engine::testing {

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp() replaces the X's in place, so the string must be writable.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    root_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace engine::testing
