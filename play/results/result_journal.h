#pragma once

#include <string>
#include <vector>

namespace shell {

// One call of a poster's sentData, whatever the grade and whether anything went out.
struct SentDataEntry {
    int grade = 0;
    std::string gameId;
    std::string chapterName;
    bool won = false;
    // This call started a post (false for grade 8 and for every call after a scene load's first).
    bool posted = false;
};

// Every sentData call since the statics were last cleared, in call order.
const std::vector<SentDataEntry>& sentDataJournal();
void noteSentData(SentDataEntry entry);

}  // namespace shell
