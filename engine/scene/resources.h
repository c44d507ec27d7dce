#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class World;
class GameObject;

// Templates loaded by name from the scene sources (content/resources/, loaded bundles). A
// template is kept outside the scene: it never runs hooks and is found by no search; copies of
// it are made with World::instantiate.
class Resources {
  public:
    explicit Resources(World& world) : world_(world) {}
    ~Resources();
    // The template's root, or null with an error line when it does not exist or does not load.
    GameObject* load(std::string_view name);
    void clear();

  private:
    World& world_;
    std::map<std::string, GameObject*, std::less<>> cache_;
    std::set<std::string, std::less<>> loading_;
};

}  // namespace engine
