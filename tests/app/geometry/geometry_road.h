#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"

namespace geometry_road {

using Size = apptest::ScreenSize;
inline constexpr auto sizeName = apptest::screenSizeName;

// A geometry chapter served by the embedded stand-in and opened from the Maths list by a student of
// its grade in an offscreen window of the test's size.
class Road : public apptest::GradeChapterRoad {
  protected:
    // Logs in, opens the chapter (`folder` as "class6/<key>") by its name and waits for `firstObject`.
    void openChapter(int grade, const std::string& folder, const std::string& chapter,
                     const std::string& user, const std::string& password, const std::string& firstObject);
    // Taps where a world point appears on screen.
    void tapWorld(const engine::Vector3& point);
    // The result records the grade's poster wrote to the log, as JSON.
    std::vector<nlohmann::json> loggedResults() const;
    // Drags a slider's handle along its track to where `value` lies, then lets `waitFrames` pass.
    void dragSlider(engine::Slider& slider, float value, int waitFrames);
    // Waits until the stand-in answered a result post ("Result saved"); the posts it received.
    std::vector<nlohmann::json> answeredPosts();

    std::unique_ptr<orrery::App>& app = app_;
};

}  // namespace geometry_road
