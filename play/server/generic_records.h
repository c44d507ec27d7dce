#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace Class9 {

// A list reply: the subjects (T = subjectClass) and the chapters (T = chapterClass).
template <class T>
struct GenericSub {
    int status = 0;
    std::vector<T> data;
    std::string error;
    std::string msg;

    static void declare(engine::json::Fields<GenericSub>& f) {
        f("status", &GenericSub::status)("data", &GenericSub::data)("error", &GenericSub::error)(
            "msg", &GenericSub::msg);
    }
};

// One record: the chapter bundle record (T = assetBundleDetails) and, sent, the new password
// (T = forgetPass).
template <class T>
struct GenericData {
    int status = 0;
    T data{};
    std::string error;
    std::string msg;

    static void declare(engine::json::Fields<GenericData>& f) {
        f("status", &GenericData::status)("data", &GenericData::data)("error", &GenericData::error)(
            "msg", &GenericData::msg);
    }
};

}  // namespace Class9

namespace shell {

// A record sent or read wrapped as {"data": {...}}: the result post and the result history.
template <class T>
struct DataEnvelope {
    T data;

    static void declare(engine::json::Fields<DataEnvelope>& f) { f("data", &DataEnvelope::data); }
};

}  // namespace shell
