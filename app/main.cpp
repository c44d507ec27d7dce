// The orrery program. For now it runs the content's entry scene headless and reports what ran.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/format.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"

namespace {

struct Options {
    std::string content = "content";
    int frames = 120;
    std::string logFile;
};

void usage() {
    std::fprintf(stderr, "usage: orrery [--headless] [--content DIR] [--frames N] [--log FILE]\n");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") continue;
        if (a == "--content") {
            const char* v = next();
            if (!v) return false;
            o.content = v;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v || !engine::tryParseInt(v, o.frames) || o.frames < 0) return false;
        } else if (a == "--log") {
            const char* v = next();
            if (!v) return false;
            o.logFile = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
    engine::log::addSink(std::make_shared<engine::ConsoleSink>());
    if (!opt.logFile.empty()) engine::log::addSink(std::make_shared<engine::FileSink>(opt.logFile));

    engine::World world;
    auto content = std::make_shared<engine::ContentFolder>(opt.content);
    if (!content->loadBuildList() || content->buildList().empty()) {
        engine::log::error("No entry scene: the build list in " + opt.content + " is missing or empty");
        return 1;
    }
    std::vector<std::string> names;
    for (auto& e : content->buildList()) names.push_back(e.name);
    world.scenes().setBuildList(names);
    world.scenes().addSource(content);
    if (!world.scenes().loadSceneNow(names.front())) return 1;

    const float frameTime = 1.f / 60.f;
    int ran = 0;
    for (; ran < opt.frames && !world.quitRequested(); ++ran) world.step(frameTime);

    std::printf("orrery: ran scene \"%s\" headless for %d frames (%s s of game time); %zu objects alive\n",
                world.scenes().activeSceneName().c_str(), ran,
                engine::formatFixed(world.time().time, 2).c_str(), world.objectCount());
    return 0;
}
