#include "geometry_road.h"

#include <filesystem>

namespace geometry_road {

void Road::openChapter(int grade, const std::string& folder, const std::string& chapter,
                       const std::string& user, const std::string& password, const std::string& firstObject) {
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
        auto record = nlohmann::json::parse(line.text, nullptr, false);
        if (!record.is_discarded() && record.contains("data")) records.push_back(record);
    }
    return records;
}

}  // namespace geometry_road
