/*
 * Prepares what the app's tests run on and looks at what they draw: a catalogue edited so that a
 * chosen chapter comes first, chapters packed into bundles, and a check of a frame's pixels. The
 * catalogue is copied into the seed folder before it is edited, so the project's own stays as it
 * is. The two preparing helpers check their steps with ASSERT macros, which return from the helper
 * alone: the calling test runs on unless it looks for the failure itself.
 */
#include "road_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/crypto/crypto.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;

namespace apptest {

void writeSeedWithChapterFirst(const fs::path& seed, int grade, const std::string& subject,
                               const std::string& bundle, int id, bool subjectFirst) {
    const fs::path from = fs::path(engine::testing::sourceDir()) / "content" / "server";
    fs::copy(from, seed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto text = engine::readTextFile((seed / "catalog.json").string());
    ASSERT_TRUE(text);
    auto catalog = nlohmann::json::parse(*text);
    bool placed = false;
    for (auto& c : catalog["classes"]) {
        if (c["name"] != std::to_string(grade)) continue;
        for (auto& s : c["subjects"]) {
            // Without `subjectFirst` the loop goes on after a match, so with an empty `subject`
            // each subject of the grade that lists the bundle gets the change.
            if (!subject.empty() && s["name"] != subject) continue;
            auto& list = s["chapters"];
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i]["bundle"] != bundle) continue;
                auto entry = list[i];
                entry["id"] = id;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                // The list shows its chapters by id: the others of the subject move past this one,
                // each still unique.
                for (auto& other : list)
                    if (other["id"].get<int>() <= id) other["id"] = other["id"].get<int>() + 1000000;
                // Array order and id order now agree: with id 5, another chapter numbered 3 has
                // become 1000003 and one numbered 9 has kept its id.
                list.insert(list.begin(), entry);
                placed = true;
                break;
            }
            if (placed && subjectFirst) {
                // A copy, because `s` refers into the array that is about to shift. The erase and
                // insert also invalidate the iterators of the loop over it, so the break below
                // must follow.
                auto moved = s;
                auto& subjects = c["subjects"];
                for (size_t j = 0; j < subjects.size(); ++j)
                    if (subjects[j] == s) {
                        subjects.erase(subjects.begin() + static_cast<std::ptrdiff_t>(j));
                        break;
                    }
                subjects.insert(subjects.begin(), moved);
                break;
            }
        }
    }
    ASSERT_TRUE(placed) << bundle << " is in the catalogue";
    std::FILE* f = std::fopen((seed / "catalog.json").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(catalog.dump(1).c_str(), f);
    std::fclose(f);
}

fs::path chapterFolder(const std::string& name) {
    return fs::path(engine::testing::sourceDir()) / "content" / "chapters" / name;
}

void packChapter(const fs::path& folder, const fs::path& bundles, const std::string& iv) {
    std::string error;
    auto chapter = bundle_pack::readChapter(folder, error);
    ASSERT_TRUE(chapter) << error;
    auto key = engine::crypto::randomBytes(16);
    auto ivBytes = engine::crypto::base64Decode(iv);
    ASSERT_TRUE(ivBytes);
    auto packed = bundle_pack::packChapter(*chapter, key, *ivBytes, error);
    ASSERT_TRUE(packed) << error;
    ASSERT_TRUE(bundle_pack::writePacked(*packed, bundles, error)) << error;
}

// Expects four bytes a pixel. Row 0 from the bottom of a 720-high image is row 719 of `px`. Points
// outside the image are skipped, so a square wholly outside gives false.
bool inked(const std::vector<std::uint8_t>& px, int width, int height, int x, int yFromBottom, int half) {
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const int cx = x + dx, cy = yFromBottom + dy;
            if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
            const size_t i = (static_cast<size_t>(height - 1 - cy) * static_cast<size_t>(width) +
                              static_cast<size_t>(cx)) *
                             4;
            const int r = px[i], g = px[i + 1], b = px[i + 2];
            // The three differences are added up: pure white is 11 + 9 + 4 = 24 away and still
            // counts as paper, black is 741 away and counts as ink.
            if (std::abs(r - 0xF4) + std::abs(g - 0xF6) + std::abs(b - 0xFB) > 60) return true;
        }
    }
    return false;
}

}  // namespace apptest
