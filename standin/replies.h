#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "standin/service.h"

namespace standin {

// Records keep their fields in declaration order, as the app's own records do.
using Json = nlohmann::ordered_json;

Reply jsonReply(const Json& body, int status = 200);
// {"status": -2, ...}: the list replies' "session ended".
Json sessionEnded();
// msgClass: status 1 = success, data = the text to show.
Reply message(int status, const std::string& text);
// The body parsed as JSON; a discarded value when it is not JSON.
nlohmann::json parseBody(const std::string& body);
// A member read as text or as a number written in decimal; empty when absent or of another kind.
std::string textOf(const nlohmann::json& object, const char* key);
// A whole number (a fraction cut off); 0 when absent, of another kind or beyond 64 bits.
std::int64_t numberOf(const nlohmann::json& object, const char* key);
// A query value as a whole number; 0 when it is absent or not one.
std::int64_t queryNumber(const KeyValues& query, const char* key);
std::string queryText(const KeyValues& query, const char* key);

}  // namespace standin
