/*
 * Declares a scene source filled by hand, where adding a name again replaces its text.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_source.h"

namespace engine::testing {

// Scenes and templates held as text in memory: fixtures for tests.
class MemorySource : public SceneSource {
  public:
    void addScene(const std::string& name, std::string text) { scenes_[name] = std::move(text); }
    void addResource(const std::string& name, std::string text) { resources_[name] = std::move(text); }
    std::optional<SceneText> scene(std::string_view name) override;
    std::optional<SceneText> resource(std::string_view name) override;
    std::vector<std::string> sceneNames() const override;

  private:
    // std::less<> lets find() take a string_view without building a std::string first.
    std::map<std::string, std::string, std::less<>> scenes_;
    std::map<std::string, std::string, std::less<>> resources_;
};

}  // namespace engine::testing
