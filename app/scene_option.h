#pragma once

#include <string>

namespace engine {
class World;
}

namespace orrery {

struct Settings;

// Makes the scene named by --scene loadable, with no login before it. With a chapter folder
// (content/chapters/classN/<key>/) the folder is packed in memory and opened as its bundle
// would be, so the scene's build indices and assets behave as on the road; otherwise the scene
// comes from the build list or, failing that, from a file of content/scenes/ that declares it.
// False with `error` naming the folder and scene when it cannot be found.
bool prepareSceneOption(engine::World& world, const Settings& settings, std::string& error);

}  // namespace orrery
