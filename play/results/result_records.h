#pragma once

#include <string>

#include "engine/json/fields.h"
#include "play/server/generic_records.h"

namespace shell {

// One game's result as the results host takes it. Each grade has its own copy of the record (the
// grade number only tells the copies apart); the keys are written in this order.
template <int Grade>
struct ResultData {
    std::string gameId;
    bool status = false;
    int timeTaken = 0;
    std::string chapterName;
    int studentId = 0;

    static void declare(engine::json::Fields<ResultData>& f) {
        f("gameId", &ResultData::gameId)("status", &ResultData::status)("timeTaken", &ResultData::timeTaken)(
            "chapterName", &ResultData::chapterName)("studentId", &ResultData::studentId);
    }
};

// The body of a result post: {"data": {...}}.
template <int Grade>
using ResultPostData = DataEnvelope<ResultData<Grade>>;

}  // namespace shell

namespace Class6 {
using Data = shell::ResultData<6>;
using POSTDATA = shell::ResultPostData<6>;
}  // namespace Class6

namespace Class7 {
using Data = shell::ResultData<7>;
using POSTDATA = shell::ResultPostData<7>;
}  // namespace Class7

namespace Class8 {
using Data = shell::ResultData<8>;
using POSTDATA = shell::ResultPostData<8>;
}  // namespace Class8

namespace Class9 {
using Data = shell::ResultData<9>;
using POSTDATA = shell::ResultPostData<9>;
}  // namespace Class9
