// Opening a 50 MB chapter bundle the way the app does it: an HTTPS download from the stand-in on
// loopback, then the road from the last downloaded byte to the chapter's first frame (decryption,
// the archive opened from memory, the scene loaded into a world and one frame run). That road is
// set against OpenSSL decrypting the same bytes with AES-128-CBC and nothing else, which is the
// floor of any open; the download is set against the command-line curl fetching the same file from
// the same stand-in. The parts are timed on their own too, so a missed goal shows where the time
// goes. Media is random, so the archive stays as large as its files.
//
// Time is the main thread's CPU time; the download loop polls without sleeping, so it matches the
// wall time the learner waits (both columns are printed). The two downloads compare wall time.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/common/ratio_reporter.h"
#include "engine/core/world.h"
#include "engine/crypto/crypto.h"
#include "engine/net/http.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/scene/bundle/bundles.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/temp_dir.h"
#include "standin/server.h"
#include "tools/orrery_bundle/pack.h"

namespace {

using bundle_pack::Bytes;

constexpr size_t kMediaFiles = 10;
constexpr size_t kMediaFileBytes = size_t{5} << 20;  // 50 MiB of media in all
constexpr const char* kSceneName = "Bench";
constexpr double kDownloadSeconds = 60;
// Few and fixed: each open moves 50 MB. Run names carry the count.
constexpr int kIterations = 3;

using engine::testing::TempDir;

bundle_pack::Chapter makeChapter() {
    bundle_pack::Chapter chapter;
    chapter.manifest.name = "bench";
    chapter.manifest.scenes = {{kSceneName, "scenes/Bench.json"}};
    const std::string manifest = engine::manifestText(chapter.manifest);
    const std::string scene = R"({"scene": "Bench", "objects": [{"id": 1, "name": "Root"}]})";
    chapter.files.push_back({"manifest.json", Bytes(manifest.begin(), manifest.end())});
    for (size_t i = 0; i < kMediaFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "media/clip%02zu.bin", i);
        chapter.files.push_back({name, engine::crypto::randomBytes(kMediaFileBytes)});
    }
    chapter.files.push_back({"scenes/Bench.json", Bytes(scene.begin(), scene.end())});
    return chapter;
}

// One packed bundle in the stand-in's bundles folder, the server answering for it, and a client
// that trusts the server's CA. Made on first use, kept for the whole run.
struct Stand {
    TempDir dir;
    Bytes encrypted;  // the bytes of the .bundle file
    std::string keyBase64;
    std::string ivBase64;
    Bytes key;
    Bytes iv;
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<engine::net::Http> http;
    std::string url;

    Stand() {
        key = engine::crypto::randomBytes(16);  // AES-128, as the baseline
        iv = engine::crypto::randomBytes(16);
        std::string error;
        // Media that does not deflate is stored, so it is served from the archive where it lies.
        const bundle_pack::Chapter chapter = makeChapter();
        auto zip = bundle_pack::zipFiles(chapter.files, error, {.compress = false});
        auto cipher = zip ? engine::encryptBundle(*zip, key, iv, error) : std::nullopt;
        if (!cipher) throw std::runtime_error("cannot pack the bundle: " + error);
        const bundle_pack::PackedBundle packed{chapter.manifest.name, engine::crypto::base64Encode(key),
                                               kSceneName, std::move(*cipher)};
        if (!bundle_pack::writePacked(packed, dir.path("bundles"), error))
            throw std::runtime_error("cannot write the bundle: " + error);
        encrypted = packed.encrypted;
        keyBase64 = packed.keyBase64;
        ivBase64 = engine::crypto::base64Encode(iv);

        standin::Server::Options o;
        o.dataDir = dir.path("data");
        o.bundlesDir = dir.path("bundles");
        server = std::make_unique<standin::Server>(o);
        if (!server->start()) throw std::runtime_error("the stand-in did not start");
        http = std::make_unique<engine::net::Http>();
        if (!http->addCaFile(server->caFile())) throw std::runtime_error("the stand-in's CA is unreadable");
        url = server->baseUrl() + "bundles/" + packed.bundleFile();
    }
    ~Stand() {
        http.reset();
        server->stop();
    }
};

std::unique_ptr<Stand> stand;

Stand& theStand() {
    if (!stand) stand = std::make_unique<Stand>();
    return *stand;
}

using Clock = std::chrono::steady_clock;

// Polls until the download ends; the bytes, or an error in `error`. `firstBytes`, when given, is
// set to the wait until the first bytes of the body came in.
std::shared_ptr<engine::net::Request> download(Stand& s, std::string& error,
                                               Clock::duration* firstBytes = nullptr) {
    auto request = std::make_shared<engine::net::Request>("GET", s.url);
    const auto started = Clock::now();
    s.http->send(request);
    const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(kDownloadSeconds));
    if (firstBytes) {
        while (!request->isDone() && request->downloadProgress() <= 0.f && Clock::now() < deadline)
            s.http->poll();
        *firstBytes = Clock::now() - started;
    }
    while (!request->isDone() && Clock::now() < deadline) s.http->poll();
    if (!request->isDone()) {
        error = "the download did not end in time";
        return nullptr;
    }
    if (request->responseCode() != 200 || request->bytes().size() != s.encrypted.size()) {
        error = "the download failed: " + request->error();
        return nullptr;
    }
    return request;
}

bool readScene(const std::shared_ptr<engine::Bundle>& bundle, std::string& error) {
    auto scene = bundle ? bundle->scene(kSceneName) : std::nullopt;
    if (bundle && (!scene || scene->text.empty()))
        error = "the bundle has no scene " + std::string(kSceneName);
    return scene && !scene->text.empty();
}

void setBytes(benchmark::State& state, const Stand& s) {
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.encrypted.size()));
    state.counters["bundle_MB"] = static_cast<double>(s.encrypted.size()) / 1e6;
}

// The whole open, as the app does it: downloaded, decrypted where the download lies, opened and
// its scene read.
void BM_AppOpenBundle(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    for (auto _ : state) {
        auto request = download(s, error);
        std::vector<uint8_t> zip = request ? request->takeBytes() : std::vector<uint8_t>{};
        bool plain = request && engine::decryptBundleInPlace(zip, s.keyBase64, s.ivBase64, error);
        auto bundle = plain ? engine::Bundle::fromArchive(std::move(zip), error) : nullptr;
        if (!readScene(bundle, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(bundle);
    }
    setBytes(state, s);
}

// From the last downloaded byte to the chapter's first frame: the bundle store of a world
// decrypts and opens the bytes in its frame's input step, the scene is loaded from it and one
// frame of it runs. The downloaded bytes are copied in untimed, as a download leaves them.
void BM_AppDownloadedToFirstFrame(benchmark::State& state) {
    Stand& s = theStand();
    constexpr float kFrame = 1.f / 60.f;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<uint8_t> downloaded = s.encrypted;
        auto world = std::make_unique<engine::World>();
        world->makeCurrent();
        engine::Bundles& bundles = engine::Bundles::of(*world);
        world->step(kFrame);
        state.ResumeTiming();
        auto op = bundles.loadFromMemoryAsync(std::move(downloaded), s.keyBase64, s.ivBase64);
        world->step(kFrame);  // opened in this frame's input step
        bool ok = op->isDone() && op->bundle && world->scenes().loadScene(kSceneName);
        if (ok) world->step(kFrame);  // the switch happens at the end of this frame
        if (ok) world->step(kFrame);  // the scene's first frame
        ok = ok && world->scenes().activeSceneName() == kSceneName && world->find("Root");
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError(("the chapter did not open: " + op->error).c_str());
            break;
        }
        world.reset();
        state.ResumeTiming();
    }
    setBytes(state, s);
}

// The command-line curl fetching the same file from the same stand-in, into nothing: the floor of
// the download. Skipped where there is no curl.
void BM_CurlDownload(benchmark::State& state) {
    Stand& s = theStand();
    const char* curl = "/usr/bin/curl";
    if (access(curl, X_OK) != 0) {
        state.SkipWithError("no command-line curl here");
        return;
    }
    const std::string ca = s.server->caFile();
    std::vector<std::string> args = {curl, "--silent", "--show-error", "--fail", "--cacert",
                                     ca,   "--output", "/dev/null",    s.url};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, curl, nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl did not fetch the bundle");
            break;
        }
    }
    setBytes(state, s);
}

// OpenSSL alone over the same encrypted bytes, into a buffer made once.
void BM_OpenSslDecrypt(benchmark::State& state) {
    Stand& s = theStand();
    Bytes out(s.encrypted.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        int written = 0, last = 0;
        bool ok = ctx &&
                  EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, s.key.data(), s.iv.data()) == 1 &&
                  EVP_DecryptUpdate(ctx, out.data(), &written, s.encrypted.data(),
                                    static_cast<int>(s.encrypted.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, out.data() + written, &last) == 1;
        if (!ok || static_cast<size_t>(written + last) + 16 < s.encrypted.size()) {
            state.SkipWithError("OpenSSL did not decrypt the bundle");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    EVP_CIPHER_CTX_free(ctx);
    setBytes(state, s);
}

// The parts of the open, each on its own.
// first_bytes_ms: the wait before the body starts, which is the stand-in reading the file and
// making its reply; the rest is the transfer itself.
void BM_PartDownload(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    Clock::duration waited{};
    for (auto _ : state) {
        Clock::duration firstBytes{};
        auto request = download(s, error, &firstBytes);
        if (!request) {
            state.SkipWithError(error.c_str());
            break;
        }
        waited += firstBytes;
        benchmark::DoNotOptimize(request);
    }
    setBytes(state, s);
    if (state.iterations() > 0)
        state.counters["first_bytes_ms"] = std::chrono::duration<double, std::milli>(waited).count() /
                                           static_cast<double>(state.iterations());
}

void BM_PartDecryptBundle(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<uint8_t> bytes = s.encrypted;
        state.ResumeTiming();
        if (!engine::decryptBundleInPlace(bytes, s.keyBase64, s.ivBase64, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(bytes);
    }
    setBytes(state, s);
}

void BM_PartOpenArchive(benchmark::State& state) {
    Stand& s = theStand();
    std::string error;
    auto zip = engine::decryptBundle(s.encrypted, s.keyBase64, s.ivBase64, error);
    if (!zip) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Bytes copy = *zip;
        state.ResumeTiming();
        auto bundle = engine::Bundle::fromArchive(std::move(copy), error);
        if (!readScene(bundle, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(bundle);
    }
    setBytes(state, s);
}

BENCHMARK(BM_AppOpenBundle)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppDownloadedToFirstFrame)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlDownload)->Iterations(kIterations)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenSslDecrypt)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartDownload)->Iterations(kIterations)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PartDecryptBundle)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartOpenArchive)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Printed as the floor's time over ours: at least the goal when ours costs little beyond it.
    const std::string runs = "/iterations:" + std::to_string(kIterations);
    const std::string wall = runs + "/real_time";
    int status =
        bench::runWithRatios(argc, argv,
                             {{"BM_OpenSslDecrypt" + runs, "BM_AppDownloadedToFirstFrame" + runs, 0.5, false},
                              {"BM_CurlDownload" + wall, "BM_PartDownload" + wall, 0.9, false, {}, true}});
    stand.reset();
    return status;
}
