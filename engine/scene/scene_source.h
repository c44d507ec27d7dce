#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text of a scene or template file and where it came from (for error lines).
struct SceneText {
    std::string text;
    std::string file;
};

// Where scenes and resource templates come from: the content folder, or a loaded bundle.
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual std::optional<SceneText> scene(std::string_view name) = 0;
    virtual std::optional<SceneText> resource(std::string_view name) = 0;
    virtual std::vector<std::string> sceneNames() const = 0;
};

// build.json is {"scenes": [{"name", "path"}]}; anything nested deeper is refused.
inline constexpr size_t kMaxBuildListDepth = 16;

struct BuildEntry {
    std::string name;
    std::string path;  // relative to the content folder
};

// Scenes listed in content/build.json (build-index order) and templates in content/resources/.
class ContentFolder : public SceneSource {
  public:
    explicit ContentFolder(std::string root);
    // Reads the build list `listFile` of the folder (build.json unless a program setting names
    // another); false (and an error line) when it is missing, malformed or names another folder.
    bool loadBuildList(std::string_view listFile = "build.json");
    const std::vector<BuildEntry>& buildList() const { return build_; }
    const std::string& root() const { return root_; }

    std::optional<SceneText> scene(std::string_view name) override;
    std::optional<SceneText> resource(std::string_view name) override;
    std::vector<std::string> sceneNames() const override;

  private:
    std::string root_;
    std::vector<BuildEntry> build_;
};

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

}  // namespace engine
