#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
class CaptureSink;
}  // namespace engine

namespace orrery {
class App;
}

namespace apptest {

// The least wall time any wait of these runs gives (the script steps' default): enough for a run
// five times slower than a quiet machine, under the whole suite's load. Every program run here
// refuses a script that asks for less.
inline constexpr double kWaitSeconds = 60;

// Readies a fresh start of the program in an offscreen window whatever the machine has, its
// class-wide state reset.
void offscreenFreshStart();
// Runs frames until the app's script is over.
void runScript(orrery::App& app);
// Runs frames until `done` holds or `seconds` of wall time pass; true when it held. What a test
// waits for may be a server's answer, which game time (flying by headless) says nothing about.
// The limit is the scripts' default or more: a test may raise it, never lower it.
bool frameUntil(orrery::App& app, const std::function<bool()>& done, double seconds = kWaitSeconds);
// The text of the active object of that name, or "<none>".
std::string textOf(engine::World& world, const std::string& name);

// The script steps from the start to the subject list: the notice dismissed and `user` logged in,
// each wait for a screen given the default time. No brackets: steps go before and after it.
std::string loginSteps(const std::string& user, const std::string& password);
// The parent and PIN road of grades 6 and 7 to the child's home menu: the parent logs in, picks the
// child whose button reads "NAME: " and `child`, and gives its PIN. No brackets, as loginSteps.
std::string parentPinSteps(const std::string& parent, const std::string& password, const std::string& child,
                           const std::string& pin);
// That road for the seed's grade 7 child, Isha Shah, through her parent's login.
std::string grade7LoginSteps();
// A new, empty folder of this run's own under the temporary folder, its name starting with
// "orrery-" and `name`. Never one that is there already: a run killed on its time limit leaves its
// folder behind, and with process ids reused, a name made of one handed a later run that run's
// data folder, its remembered login with it.
std::filesystem::path freshRunFolder(const std::string& name);
// Writes `text` to `file` (a script, mostly) and gives back its path.
std::string writeTextFile(const std::filesystem::path& file, const std::string& text);

// Screenshots to look at: with ORRERY_KEEP_SHOTS naming a folder, `shot` is copied there, or every
// file of `shots` with the screen size ("1280x720_") before its name.
void keepShot(const std::filesystem::path& shot);
void keepShots(const std::filesystem::path& shots, int width, int height);

// Holds a sink on the log while it lives; when the test has failed, its last lines go to the
// test's output.
struct LogCapture {
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::shared_ptr<engine::CaptureSink> sink;
};

}  // namespace apptest
