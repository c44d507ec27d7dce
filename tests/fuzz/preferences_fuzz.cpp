// A preferences file as the app finds it at start: opened, read, written to and opened again.
// A value the file took must be there when it is opened again, unless the store said (with an
// error line) that the file is damaged.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/store/preferences.h"
#include "engine/testing/temp_dir.h"
#include "tests/fuzz/fuzz_target.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto capture = [] {
        engine::log::clearSinks();
        auto sink = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(sink);
        return sink;
    }();
    capture->clear();
    static engine::testing::TempDir dir("orrery-fuzz-prefs");
    const fs::path path = fs::path(dir.path()) / "prefs.db";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir.path(), ec)) fs::remove_all(entry.path(), ec);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    size_t flushes = 0;
    {
        auto prefs = engine::Preferences::open(path);
        // Keys the app reads, whatever type and value the file gives them.
        (void)prefs->getString("chapterName");
        (void)prefs->getInt("SoundCheck");
        (void)prefs->getFloat("studentId");
        if (!prefs->persistent()) return 0;
        prefs->setString("FuzzText", "kept");
        prefs->setInt("FuzzCount", 7);
        prefs->save();
        flushes = prefs->flushCount();
    }
    if (flushes == 0) return 0;
    auto again = engine::Preferences::open(path);
    if (!again->persistent()) return 0;
    const bool kept = again->getString("FuzzText") == "kept" && again->getInt("FuzzCount") == 7;
    if (!kept && capture->count(engine::LogLevel::Error) == 0)
        fuzzFault("a value the preferences file took is lost on opening it again, with no error logged");
    return 0;
}
