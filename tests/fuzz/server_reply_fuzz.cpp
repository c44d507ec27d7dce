// A reply of the login or results host read into every record the app reads replies into. What
// is read, written and read again must write the same text: a record that reads back otherwise
// would post or show something other than what it holds.
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "play/results/result_records.h"
#include "play/server/generic_records.h"
#include "play/server/list_records.h"
#include "play/server/login_reply.h"
#include "play/server/message_records.h"
#include "play/server/server_requests.h"
#include "shell/report/history_records.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

template <class T>
void roundTrip(std::string_view reply) {
    T first;
    if (!engine::json::fromJson(reply, first)) return;
    const std::string written = engine::json::toJson(first);
    T second;
    if (!engine::json::fromJson(written, second)) fuzzFault("a written record is not JSON");
    if (engine::json::toJson(second) != written) fuzzFault("a record reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    // The -2 rule is looked at before a list reply is read.
    (void)requests::sessionEnded(reply);
    roundTrip<Class9::BaseClass>(reply);
    roundTrip<Class9::GenericSub<Class9::subjectClass>>(reply);
    roundTrip<Class9::GenericSub<chapterClass>>(reply);
    roundTrip<Class9::GenericData<assetBundleDetails>>(reply);
    roundTrip<Class9::msgClass>(reply);
    roundTrip<Class9::otpClass>(reply);
    roundTrip<Class9::Countrycode>(reply);
    roundTrip<Class9::Ip>(reply);
    roundTrip<Class9::POSTDATA>(reply);
    roundTrip<Class9::GET>(reply);
    return 0;
}
