#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// Copies the project's seed into `seed` and moves the chapter of `bundle` first among grade
// `grade`'s `subject` chapters (any subject when empty) by giving it the id `id` and the others of
// its subject ids after it: the stand-in lists a subject's chapters by id. `subjectFirst` moves that
// subject first of the grade as well.
void writeSeedWithChapterFirst(const std::filesystem::path& seed, int grade, const std::string& subject,
                               const std::string& bundle, int id, bool subjectFirst);
// The project's chapter folder `name` (such as "class9/kit_widgets") of content/chapters.
std::filesystem::path chapterFolder(const std::string& name);
// Packs the chapter in `folder` into `bundles` with a fresh key and the build's `iv`.
void packChapter(const std::filesystem::path& folder, const std::filesystem::path& bundles,
                 const std::string& iv);

// Whether a square of pixels around a point (counted from the bottom row, as the window reads them
// out top row first) holds anything but the pages' and boards' paper colour.
bool inked(const std::vector<std::uint8_t>& px, int width, int height, int x, int yFromBottom, int half = 6);

}  // namespace apptest
