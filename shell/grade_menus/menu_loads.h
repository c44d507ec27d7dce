#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace shell::menus {

// Shows the grade's loading screen (when the grade has a live loader) and starts an asynchronous
// load of `scene`. A scene that cannot load takes the loading screen away again, with a log line,
// so the menu stays usable.
template <class Loader>
void loadBehindLoadingScreen(engine::Behaviour& host, const std::string& scene);

// Opens a chapter's menu scene behind the loading screen. The fixed menus are the same in every
// grade, but a grade's list may not hold that chapter: then `note` shows instead, and no load starts.
template <class Loader>
void openChapterMenu(engine::Behaviour& host, const std::string& scene,
                     const engine::Ref<engine::GameObject>& note);

// Starts an asynchronous load of `scene` with no loading screen; a failure is logged.
void loadAsync(engine::Behaviour& host, const std::string& scene);

}  // namespace shell::menus
