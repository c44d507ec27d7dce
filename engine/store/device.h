#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The folder the app keeps its files in; set once at start. Until then (and in tests that never
// set it) device state lives in memory only.
void setDataFolder(std::filesystem::path folder);
std::filesystem::path dataFolder();

// A random id, made on first use and kept in the data folder, so it is stable for the install
// ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex).
std::string deviceUniqueIdentifier();

// No motor on the desktop: vibrations are counted for tests.
void vibrate();
int vibrationCount();

}  // namespace engine
