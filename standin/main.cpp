// orrery-standin: the stand-in server as a program of its own.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "standin/server.h"

namespace {

int usage() {
    std::cerr << "usage: orrery-standin --data DIR --seed DIR --bundles DIR [--port N] [--host ADDRESS]\n";
    return 2;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the server doesn't start and 0 after a signal has stopped
// it.
int main(int argc, char** argv) {
    standin::Server::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a last argument standing alone is a usage error, whatever
        // it says.
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (arg == "--data")
            options.dataDir = value;
        else if (arg == "--seed")
            options.seedDir = value;
        else if (arg == "--bundles")
            options.bundlesDir = value;
        else if (arg == "--host")
            options.host = value;
        else if (arg == "--port") {
            // std::stoi throws both for text that doesn't start with a number and for one too
            // large for an int.
            try {
                options.port = std::stoi(value);
            } catch (...) {
                return usage();
            }
        } else
            return usage();
    }
    if (options.dataDir.empty()) return usage();

    engine::log::addSink(std::make_shared<engine::ConsoleSink>());

    // Wait for the end signal on this thread; the server's threads must never take it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before the server starts any. Blocking also
    // keeps the signal pending for sigwait; its default action would end the process before
    // server.stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    standin::Server server(options);
    if (!server.start()) return 1;
    // std::endl flushes both lines, so a program reading this output through a pipe has them
    // before the wait begins.
    std::cout << server.baseUrl() << "\n"
              << "ca " << server.caFile() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
