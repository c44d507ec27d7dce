/*
 * Restarts one of three switchers: each public operation hands its holder, field name and log text
 * to replay, which finds the LoaderScript on the holder and runs mainGameScene there.
 */
#include "play/switcher/replayinmotiontime.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "play/switcher/loader_script.h"

void Replayinmotiontime::replayindistance() {
    replay(Distance1, "Distance1", "Replay Distance");
}

void Replayinmotiontime::replayinspeed() {
    replay(speed1, "speed1", "Replay Speed");
}

void Replayinmotiontime::replayintime() {
    replay(Time1, "Time1", "Replay Time");
}

// The AR or plain version follows isAR of the switcher that is found, as this component holds no
// mode. An unset holder or one without a LoaderScript ends the call before anything is switched.
void Replayinmotiontime::replay(const engine::Ref<engine::GameObject>& holder, const char* field,
                                const char* done) {
    if (!engine::fieldSet(*this, holder, field, engine::LogLevel::Warning)) return;
    auto* switcher = holder->getComponent<LoaderScript>();
    if (!switcher) {
        engine::log::warning(std::string("Replayinmotiontime on ") + gameObject().describe() + ": " + field +
                             " holds no LoaderScript");
        return;
    }
    engine::guarded(*switcher, "mainGameScene", [&] { switcher->mainGameScene(); });
    // This is logged when the call returns; a template's copy appears later, after the switcher's
    // own 0.01 s wait.
    engine::log::info(done);
}

void Replayinmotiontime::declare(engine::TypeBuilder<Replayinmotiontime>& t) {
    t.field("Distance1", &Replayinmotiontime::Distance1)
        .field("speed1", &Replayinmotiontime::speed1)
        .field("Time1", &Replayinmotiontime::Time1)
        .op("replayindistance", &Replayinmotiontime::replayindistance)
        .op("replayinspeed", &Replayinmotiontime::replayinspeed)
        .op("replayintime", &Replayinmotiontime::replayintime);
}
