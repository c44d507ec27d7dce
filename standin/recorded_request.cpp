/*
 * Looks up a header or query value of a stored request and returns a copy, so a missing one
 * (nullopt) stays distinct from an empty one.
 */
#include "standin/recorded_request.h"

namespace standin {

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    const std::string* v = findHeader(headers, name);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view key) const {
    const std::string* v = findValue(query, key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

}  // namespace standin
