#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/step.h"
#include "engine/ui/graphic.h"

namespace kit {

// The static helpers of the coin and food games; random draws come from engine::random().
struct UtilityBody {
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // Each of Start..End-1 up to RepeatCount times, End × RepeatCount numbers in all, in random
    // order. A range too small to fill that stops once every value stands RepeatCount times.
    static std::vector<int> NonRepeativeNumber(int Start, int End, int RepeatCount);
    // A draw from [Start, End) other than Exception; Start when the range holds no other value.
    static int ExceptRandomNumber(int Start, int End, int Exception);
    // Places Limit + 1 copies (endless with Nolimit), one per WaitTime seconds of game time, never
    // twice in a row at the same point (unless there is only one).
    static engine::Step RandomSpawner(engine::Ref<engine::GameObject> Object, Objects SpawnPoints,
                                      engine::Ref<engine::GameObject> Parent, float WaitTime, bool Nolimit,
                                      int Limit);
    static void SetText(const engine::Ref<engine::Text>& Field, const std::string& text);
    static void DestroyList(const Objects& list);
    static void DebugListName(const Objects& list);
    // Random picks into a list of the same length, each element at most RepeatCount times; ends
    // when full or when nothing may be picked (the rest stays empty).
    static Objects ShambelList(int RepeatCount, const Objects& list);
};

}  // namespace kit

namespace Class9::Parallel {
struct UtilityScript : kit::UtilityBody {};
}  // namespace Class9::Parallel

namespace Class9::Food {
struct UtilityScript : kit::UtilityBody {};
}  // namespace Class9::Food
