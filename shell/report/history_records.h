#pragma once

#include <vector>

#include "engine/json/fields.h"
#include "play/results/result_records.h"

namespace shell {

// The totals and games of a history reply. Each grade has its own copy (the grade number only
// tells the copies apart); keys the reply lacks leave their fields at 0 or empty.
template <int Grade>
struct HistoryData {
    int totalWin = 0;
    int totalLoss = 0;
    int totalPlayed = 0;
    std::vector<ResultData<Grade>> games;
    int totalTimeTakenInMinute = 0;

    static void declare(engine::json::Fields<HistoryData>& f) {
        f("totalWin", &HistoryData::totalWin)("totalLoss", &HistoryData::totalLoss)(
            "totalPlayed", &HistoryData::totalPlayed)("games", &HistoryData::games)(
            "totalTimeTakenInMinute", &HistoryData::totalTimeTakenInMinute);
    }
};

// A history reply, and (empty) the body of the history request: {"data": {...}}.
template <int Grade>
using HistoryReply = DataEnvelope<HistoryData<Grade>>;

}  // namespace shell

namespace Class6 {
using GETDATA = shell::HistoryData<6>;
using GET = shell::HistoryReply<6>;
}  // namespace Class6

namespace Class7 {
using GETDATA = shell::HistoryData<7>;
using GET = shell::HistoryReply<7>;
}  // namespace Class7

namespace Class8 {
using GETDATA = shell::HistoryData<8>;
using GET = shell::HistoryReply<8>;
}  // namespace Class8

namespace Class9 {
using GETDATA = shell::HistoryData<9>;
using GET = shell::HistoryReply<9>;
}  // namespace Class9
