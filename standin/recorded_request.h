#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/query.h"
#include "standin/route.h"

namespace standin {

// A request as it reached the stand-in, kept in memory for tests and never logged.
struct RecordedRequest {
    Route route = Route::Unknown;
    std::string method;
    std::string path;  // decoded, without the query
    KeyValues query;   // decoded values, in the order sent
    KeyValues headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
    std::optional<std::string> queryValue(std::string_view key) const;
};

}  // namespace standin
