/*
 * Static helpers that draw random numbers, spawn copies at random points, pick from object lists
 * and handle plain list and label chores. No state is kept between calls; whatever a helper must
 * remember, such as the numbers drawn so far or the last spawn point, lives in its own locals. The
 * drawing helpers work by rejection, drawing again until a value fits, so each first makes sure
 * that a fitting value exists.
 */
#include "kit/minigame/utility_script.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace kit {

std::vector<int> UtilityBody::NonRepeativeNumber(int Start, int End, int RepeatCount) {
    std::vector<int> list;
    if (End <= Start || RepeatCount <= 0) return list;
    // Widened before multiplying so that large arguments do not overflow int.
    const long long target = static_cast<long long>(End) * RepeatCount;
    // The most the range can supply. For Start 1, End 5 and RepeatCount 2 the target is 10 but the
    // fill is 8, so a warning is logged and the list ends at 8.
    const long long fill = (static_cast<long long>(End) - Start) * RepeatCount;
    if (target <= 0) return list;
    if (fill < target)
        engine::log::warning("UtilityScript.NonRepeativeNumber: " + std::to_string(Start) + " to " +
                             std::to_string(End) + " cannot give " + std::to_string(target) +
                             " numbers; stopping at " + std::to_string(fill));
    // Capping at the fill is what lets the loop below finish: past it, every draw would be
    // rejected.
    const auto stop = static_cast<std::size_t>(std::min(target, fill));
    while (list.size() < stop) {
        const int a = engine::random().range(Start, End);
        if (std::count(list.begin(), list.end(), a) < RepeatCount) list.push_back(a);
    }
    return list;
}

int UtilityBody::ExceptRandomNumber(int Start, int End, int Exception) {
    // Covers an empty range and a range of one value that is the exception; in either case the
    // redraw loop below could not end.
    const bool noOther = End <= Start || (End - Start == 1 && Start == Exception);
    if (noOther) {
        engine::log::error("UtilityScript.ExceptRandomNumber: " + std::to_string(Start) + " to " +
                           std::to_string(End) + " holds no number other than " + std::to_string(Exception));
        // This may be the excluded value itself: 4, 5, 4 returns 4.
        return Start;
    }
    int a = engine::random().range(Start, End);
    while (a == Exception) a = engine::random().range(Start, End);
    return a;
}

// The references and the point list are taken by value, so the coroutine keeps its own copies
// across its waits.
engine::Step UtilityBody::RandomSpawner(engine::Ref<engine::GameObject> Object, Objects SpawnPoints,
                                        engine::Ref<engine::GameObject> Parent, float WaitTime, bool Nolimit,
                                        int Limit) {
    if (SpawnPoints.empty()) {
        engine::log::error("UtilityScript.RandomSpawner: SpawnPoints is empty");
        co_return;
    }
    const int count = static_cast<int>(SpawnPoints.size());
    // With several points, the first copy never lands on point 0, because 0 already counts as the
    // previous one.
    int previous = 0;
    // The bound is inclusive: Limit 3 gives four copies, and a negative Limit gives none unless
    // Nolimit is set.
    for (int i = 0; Nolimit || i <= Limit; ++i) {
        int point = previous;
        if (count > 1)
            while (point == previous) point = engine::random().range(0, count);
        previous = point;
        const engine::Ref<engine::GameObject>& at = SpawnPoints[static_cast<std::size_t>(point)];
        // Tested on every pass, since either object may have changed during the wait.
        if (!Object || !at) {
            engine::log::error(std::string("UtilityScript.RandomSpawner: ") +
                               (Object ? "SpawnPoints has no object at " + std::to_string(point)
                                       : std::string("the template Object is not set")));
            co_return;
        }
        engine::world().instantiate(*Object, at->transform().position(), engine::Quaternion::identity(),
                                    Parent.get());
        // Also runs after the last copy, so the step ends WaitTime after it.
        co_await engine::seconds(WaitTime);
    }
}

void UtilityBody::SetText(const engine::Ref<engine::Text>& Field, const std::string& text) {
    if (Field)
        Field->setText(text);
    else
        engine::log::error("UtilityScript.SetText: Field is not set");
}

void UtilityBody::DestroyList(const Objects& list) {
    for (const auto& object : list)
        if (object) engine::world().destroy(*object);
}

void UtilityBody::DebugListName(const Objects& list) {
    engine::log::info("List Count = " + std::to_string(list.size()));
    for (const auto& object : list) engine::log::info(object ? object->name : std::string("null"));
}

// Uses are counted by index, so an object listed twice has two separate allowances. With
// RepeatCount 1 the result is a shuffle of the list.
UtilityBody::Objects UtilityBody::ShambelList(int RepeatCount, const Objects& list) {
    Objects picked(list.size());
    std::vector<int> uses(list.size(), 0);
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
        std::vector<std::size_t> open;
        for (std::size_t k = 0; k < list.size(); ++k)
            if (uses[k] < RepeatCount) open.push_back(k);
        // Reached only when RepeatCount is zero or less; otherwise the list always has enough uses
        // to fill its own length.
        if (open.empty()) break;
        const std::size_t k =
            open[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(open.size())))];
        ++uses[k];
        picked[slot] = list[k];
        engine::log::info("Name = " + (list[k] ? list[k]->name : std::string("null")));
    }
    return picked;
}

}  // namespace kit
