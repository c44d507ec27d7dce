/*
 * Registers the cryptarithm game's manager, digit tile and learn panel, each under a dotted name
 * that repeats its C++ namespace and class.
 */
#include "maths/numbers/cryptarithm/register_cryptarithm.h"

#include "maths/numbers/cryptarithm/cryptarithm.h"

void registerCryptarithm(engine::Registry& registry) {
    using namespace Class8::PlayingWithNumbers;
    registry.add<PlayingWithNumbersManager>("Class8.PlayingWithNumbers.PlayingWithNumbersManager");
    registry.add<NumberValue>("Class8.PlayingWithNumbers.NumberValue");
    registry.add<PlayingWithNumbersLearn>("Class8.PlayingWithNumbers.PlayingWithNumbersLearn");
}
