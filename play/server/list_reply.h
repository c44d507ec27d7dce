#pragma once

#include <optional>
#include <string_view>

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "play/server/generic_records.h"
#include "play/server/server_requests.h"

namespace requests {

// A list reply read under the -2 rule: nothing (and "Sessionout" shown) when the session has
// ended; nothing, with a warning, when the reply is not JSON; else the record, filled by name.
template <class T>
std::optional<Class9::GenericSub<T>> readList(std::string_view reply) {
    if (checkSessionOut(reply)) return std::nullopt;
    Class9::GenericSub<T> list;
    if (!engine::json::fromJson(reply, list)) {
        engine::log::warning("the list reply is not JSON");
        return std::nullopt;
    }
    return list;
}

// The same for a one-record reply (the chapter bundle record).
template <class T>
std::optional<Class9::GenericData<T>> readRecord(std::string_view reply) {
    if (checkSessionOut(reply)) return std::nullopt;
    Class9::GenericData<T> record;
    if (!engine::json::fromJson(reply, record)) {
        engine::log::warning("the record reply is not JSON");
        return std::nullopt;
    }
    return record;
}

}  // namespace requests
