/*
 * Keeps an append-only list of sentData calls. The first access, reading or noting, creates the
 * list and registers the static reset that empties it.
 */
#include "play/results/result_journal.h"

#include <utility>

#include "engine/core/statics.h"

namespace shell {

namespace {
std::vector<SentDataEntry>& journal() {
    static std::vector<SentDataEntry> entries;
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { entries.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return entries;
}
}  // namespace

const std::vector<SentDataEntry>& sentDataJournal() {
    return journal();
}

void noteSentData(SentDataEntry entry) {
    journal().push_back(std::move(entry));
}

}  // namespace shell
