#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "orrery");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The folder itself, or a file or folder inside it.
    std::string path(const std::string& name = "") const { return (root_ / name).string(); }

  private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
