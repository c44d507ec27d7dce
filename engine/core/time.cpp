#include "engine/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
// Offset of local time from UTC at the given instant, in seconds.
long localOffset(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}
}  // namespace

double Clock::now() const {
    if (pinned_) return pinnedAt_ + elapsedSincePin_;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    double utc = std::chrono::duration<double>(sinceEpoch).count();
    return utc + static_cast<double>(localOffset(static_cast<std::time_t>(utc)));
}

int Clock::timeOfDay() const {
    double t = std::floor(now());
    double day = std::fmod(t, 86400.0);
    if (day < 0) day += 86400.0;
    return static_cast<int>(day);
}

void Clock::setTimeOfDay(int hours, int minutes, int seconds) {
    // Keep today's date so now() stays a plausible local time.
    double today = std::floor(now() / 86400.0) * 86400.0;
    setNow(today + hours * 3600.0 + minutes * 60.0 + seconds);
}

void Clock::setNow(double secondsSinceEpoch) {
    pinned_ = true;
    pinnedAt_ = secondsSinceEpoch;
    elapsedSincePin_ = 0.0;
}

}  // namespace engine
