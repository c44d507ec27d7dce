// The orrery program: the app in a window (or headless), on the embedded stand-in by default.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/log/log.h"

// Gathers the settings, opens the logs, runs the app and turns the outcome into an exit code: 2
// for bad settings, options or log file, 1 for a failed start or run, 0 otherwise. Later sources
// override earlier ones, so settings files are read in a first pass over the arguments, wherever
// they stand. The remaining arguments are parsed after the environment has been applied.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    orrery::Settings settings;
    // A settings file first, then the environment, then the other options.
    std::string error;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        // A "--settings" with nothing after it is left in `rest` for parseOptions() to judge.
        if (args[i] == "--settings" && i + 1 < args.size()) {
            if (!orrery::loadSettingsFile(args[i + 1], settings, error)) {
                std::fprintf(stderr, "orrery: %s\n", error.c_str());
                return 2;
            }
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    orrery::applyEnvironment(settings);
    bool help = false;
    if (!orrery::parseOptions(rest, settings, help, error)) {
        std::fprintf(stderr, "orrery: %s\n%s", error.c_str(), orrery::usageText().c_str());
        return 2;
    }
    if (help) {
        std::printf("%s", orrery::usageText().c_str());
        return 0;
    }
    engine::log::addSink(std::make_shared<engine::ConsoleSink>());
    if (!settings.logFile.empty()) {
        auto file = std::make_shared<engine::FileSink>(settings.logFile);
        if (!file->isOpen()) {
            std::fprintf(stderr, "orrery: cannot write the log file %s\n", settings.logFile.c_str());
            return 2;
        }
        engine::log::addSink(file);
    }
    int code = 0;
    {
        orrery::App app(settings);
        if (!app.start(error)) {
            engine::log::error("Orrery did not start: " + error);
            code = 1;
        } else {
            code = app.run();
            engine::log::info("Orrery stopped after " + std::to_string(app.framesRun()) + " frames");
        }
    }
    // The block above has ended, so the app's destructor has run and its messages have still
    // reached the sinks.
    engine::log::clearSinks();
    return code;
}
