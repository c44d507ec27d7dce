// Opening a chapter bundle: decrypting it and extracting its archive, next to decrypting alone,
// so the archive's share of the load time stays visible. Media is random (incompressible) data.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto/crypto.h"
#include "engine/scene/bundle/bundle.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "tools/orrery_bundle/pack.h"

namespace {

using bundle_pack::Bytes;

struct Sample {
    Bytes encrypted;
    std::string key;
    std::string iv;
};

Sample makeSample(size_t mediaBytes) {
    std::string manifest = R"({"name": "bench", "scenes": [{"name": "Bench", "path": "scenes/Bench.json"}]})";
    std::string scene = R"({"scene": "Bench", "objects": [{"id": 1, "name": "Root"}]})";
    std::vector<bundle_pack::ChapterFile> files = {
        {"manifest.json", Bytes(manifest.begin(), manifest.end())},
        {"scenes/Bench.json", Bytes(scene.begin(), scene.end())},
        {"media/clip.bin", engine::crypto::randomBytes(mediaBytes)},
    };
    std::string error;
    auto zip = bundle_pack::zipFiles(files, error);
    Bytes key = engine::crypto::randomBytes(32), iv = engine::crypto::randomBytes(16);
    auto encrypted = zip ? engine::encryptBundle(*zip, key, iv, error) : std::nullopt;
    if (!encrypted) return {};
    return {std::move(*encrypted), engine::crypto::base64Encode(key), engine::crypto::base64Encode(iv)};
}

void BM_DecryptOnly(benchmark::State& state) {
    Sample s = makeSample(static_cast<size_t>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto zip = engine::decryptBundle(s.encrypted, s.key, s.iv, error);
        benchmark::DoNotOptimize(zip);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.encrypted.size()));
}

void BM_DecryptAndOpen(benchmark::State& state) {
    Sample s = makeSample(static_cast<size_t>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto zip = engine::decryptBundle(s.encrypted, s.key, s.iv, error);
        auto bundle = zip ? engine::Bundle::fromArchive(std::move(*zip), error) : nullptr;
        if (!bundle) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bundle);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.encrypted.size()));
}

BENCHMARK(BM_DecryptOnly)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecryptAndOpen)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
