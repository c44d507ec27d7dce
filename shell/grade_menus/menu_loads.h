#pragma once

#include <string>

#include "engine/core/component.h"

namespace shell::menus {

// Shows the grade's loading screen (when the grade has a live loader) and starts an asynchronous
// load of `scene`. A scene that cannot load takes the loading screen away again, with a log line,
// so the menu stays usable.
template <class Loader>
void loadBehindLoadingScreen(engine::Behaviour& host, const std::string& scene);

// Starts an asynchronous load of `scene` with no loading screen; a failure is logged.
void loadAsync(engine::Behaviour& host, const std::string& scene);

}  // namespace shell::menus
