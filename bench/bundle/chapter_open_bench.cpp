// Opening the largest chapter bundle that the build packs, headless, the way the app opens a
// chapter: downloaded from the stand-in over HTTPS, handed to the world's bundle store, its scene
// loaded and its first frame run. The road from the last downloaded byte to that frame is set
// against one frame at 60 Hz; the download is timed on its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/register_all.h"
#include "bench/common/ratio_reporter.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/render_state.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/temp_dir.h"
#include "engine/ui/ui.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 60.f;
// The same frame in milliseconds, about 16.67: the floor of the ratio must be in the unit the
// benchmark reports in.
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kDownloadSeconds = 60;
// Becomes part of each run's name, so main builds its lookup key from this constant too.
constexpr int kIterations = 10;

struct Chapter {
    std::string file;
    std::string keyBase64;
    std::string sceneName;
    uintmax_t bytes = 0;
};

// The largest .bundle with its server record beside it.
Chapter largestChapter(const fs::path& folder) {
    // Starts at 0 bytes, so an empty bundle is never picked.
    Chapter best;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty loop and ends
    // in the throw below.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".bundle") continue;
        fs::path record = entry.path();
        record.replace_extension(".json");
        std::ifstream in(record);
        // Parsing without exceptions: a missing or malformed record comes back as a discarded
        // value, which is not an object and is skipped.
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_object() || !json.contains("encKey") || !json.contains("sceneName")) continue;
        uintmax_t size = entry.file_size(ec);
        // Strictly larger wins: of sizes 3, 8 and 8 the first 8 met is kept, and directory order
        // is unspecified.
        if (ec || size <= best.bytes) continue;
        best = {entry.path().filename().string(), json["encKey"].get<std::string>(),
                json["sceneName"].get<std::string>(), size};
    }
    if (best.file.empty()) throw std::runtime_error("no packed chapter in " + folder.string());
    return best;
}

// The temporary folder is declared before the server, so it is destroyed after it and the server's
// data folder outlasts the server.
struct Stand {
    engine::testing::TempDir dir;
    Chapter chapter;
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<engine::net::Http> http;
    std::string url;

    // The chapter is looked up in the initializer list, so a build without bundles throws before a
    // server is started.
    Stand() : chapter(largestChapter(ORRERY_BUNDLES_DIR)) {
        standin::Server::Options o;
        o.dataDir = dir.path("data");
        // Bundles are served straight from the build's folder; only the server's own data goes to
        // the temporary one.
        o.bundlesDir = ORRERY_BUNDLES_DIR;
        server = std::make_unique<standin::Server>(o);
        if (!server->start()) throw std::runtime_error("the stand-in did not start");
        http = std::make_unique<engine::net::Http>();
        if (!http->addCaFile(server->caFile())) throw std::runtime_error("the stand-in's CA is unreadable");
        url = server->baseUrl() + "bundles/" + chapter.file;
    }
    ~Stand() {
        // The client goes first, while the server it may be connected to is still running.
        http.reset();
        server->stop();
    }
};

std::unique_ptr<Stand> stand;

// Both benchmarks call this before their loops, so the set-up on first use is never timed.
Stand& theStand() {
    if (!stand) stand = std::make_unique<Stand>();
    return *stand;
}

// Returns an empty vector on failure, which the callers test for. The loop polls without sleeping,
// so no sleep interval is added to the measured time.
std::vector<uint8_t> download(Stand& s, std::string& error) {
    auto request = std::make_shared<engine::net::Request>("GET", s.url);
    s.http->send(request);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(kDownloadSeconds));
    while (!request->isDone() && Clock::now() < deadline) s.http->poll();
    // The loop also ends at the deadline, so being done has to be checked again before the
    // response code means anything.
    if (!request->isDone() || request->responseCode() != 200) {
        error = "the download failed: " + request->error();
        return {};
    }
    return request->takeBytes();
}

// A headless world as the app makes one.
std::unique_ptr<engine::World> appWorld() {
    auto world = std::make_unique<engine::World>();
    world->makeCurrent();
    engine::Physics::of(*world);
    engine::RenderState::of(*world);
    engine::Ui::of(*world);
    engine::Bundles::of(*world);
    // One frame is run here so that first-frame costs of the new world stay out of the timed part.
    world->step(kFrame);
    return world;
}

void BM_ChapterDownload(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    for (auto _ : state) {
        auto bytes = download(s, error);
        if (bytes.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bundle_kB"] = static_cast<double>(s.chapter.bytes) / 1e3;
}

// Every iteration gets a fresh download and a fresh world, both made with the timer paused, so
// nothing opened in one pass is left in the world of the next.
void BM_ChapterDownloadedToFirstFrame(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        auto bytes = download(s, error);
        // A null world doubles as the sign of a failed download.
        auto world = bytes.empty() ? nullptr : appWorld();
        state.ResumeTiming();
        if (!world) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto op = engine::Bundles::of(*world).loadFromMemoryAsync(std::move(bytes), s.chapter.keyBase64,
                                                                  ORRERY_BUNDLE_IV);
        world->step(kFrame);  // opened in this frame's input step
        // Each step runs only if the one before succeeded, so a bundle that did not open is never
        // asked for its scene.
        bool ok = op->isDone() && op->bundle && world->scenes().loadScene(s.chapter.sceneName);
        if (ok) world->step(kFrame);  // the switch happens at the end of this frame
        if (ok) world->step(kFrame);  // the chapter's first frame
        // Checks that the switch really took place, not just that loadScene accepted the name.
        ok = ok && world->scenes().activeSceneName() == s.chapter.sceneName;
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError(("the chapter did not open: " + op->error).c_str());
            break;
        }
        // Tearing the world down is left out of the figure.
        world->shutdown();
        world.reset();
        // The next pass starts with PauseTiming, which needs a running timer.
        state.ResumeTiming();
    }
    state.SetLabel(s.chapter.file);
}

// Wall time, because much of a download is spent outside this thread's CPU time.
BENCHMARK(BM_ChapterDownload)->Iterations(kIterations)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChapterDownloadedToFirstFrame)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    orrery::registerAllComponents(engine::registry());
    const std::string runs = "/iterations:" + std::to_string(kIterations);
    // The second name is only a label, as no run is called that; baselineTime supplies the floor.
    // At 12 ms the ratio is 12 / 16.67 = 0.72, within the goal of 1.0.
    bench::RatioReporter::Pair open{"BM_ChapterDownloadedToFirstFrame" + runs, "one frame at 60 Hz", 1.0,
                                    true};
    open.baselineTime = kFrameMs;
    int status = bench::runWithRatios(argc, argv, {open});
    // Stops the server and removes the stand here rather than during static destruction.
    stand.reset();
    return status;
}
