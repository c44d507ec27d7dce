#include "geometry_road.h"

#include <filesystem>

#include "app_driver.h"
#include "engine/math/rect.h"
#include "engine/ui/screen_rect.h"
#include "standin/server.h"

namespace geometry_road {

void Road::openChapter(int grade, const std::string& folder, const std::string& chapter,
                       const std::string& user, const std::string& password, const std::string& firstObject) {
    // Only the last part of the folder is passed on: "class9/herons_formula" gives
    // "herons_formula", and grade 9 gives 90100.
    start(grade, std::filesystem::path(folder).filename().string(), chapter, user, password, firstObject,
          "Maths", grade * 10000 + 100);
}

void Road::tapWorld(const engine::Vector3& point) {
    const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(point);
    play("[{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 1}]");
}

std::vector<nlohmann::json> Road::loggedResults() const {
    std::vector<nlohmann::json> records;
    for (const auto& line : log_.sink->lines()) {
        if (line.level != engine::LogLevel::Info || line.text.find("\"gameId\"") == std::string::npos)
            continue;
        // With exceptions off, a malformed line yields a discarded value and is skipped instead of
        // ending the test.
        auto record = nlohmann::json::parse(line.text, nullptr, false);
        if (!record.is_discarded() && record.contains("data")) records.push_back(record);
    }
    return records;
}

void Road::dragSlider(engine::Slider& slider, float value, int waitFrames) {
    engine::GameObject* handle = slider.handleRect.get();
    ASSERT_NE(handle, nullptr);
    const engine::Rect area = engine::screenRect(*handle->parent());
    const engine::Rect knob = engine::screenRect(*handle);
    const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
    // Fraction of the track: on a 1 to 50 slider, 50 gives 1, the right edge of the handle's
    // parent. The range must not be empty, as it is the divisor.
    const float n = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
    const float toX = area.x + n * area.width;
    play("[{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) + "], \"to\": [" +
         std::to_string(toX) + ", " + std::to_string(y) +
         "], \"frames\": 12}}, {\"wait\": " + std::to_string(waitFrames) + "}]");
}

std::vector<nlohmann::json> Road::answeredPosts() {
    // A timeout records a failure but does not return, so the posts received so far still reach
    // the caller.
    EXPECT_TRUE(apptest::frameUntil(*app_, [&] {
        return log_.sink->contains(engine::LogLevel::Info, "Result saved");
    })) << "the result post was not answered";
    std::vector<nlohmann::json> posts;
    for (const auto& request : app_->server()->requestsTo(standin::Route::ResultPost))
        posts.push_back(nlohmann::json::parse(request.body));
    return posts;
}

}  // namespace geometry_road
