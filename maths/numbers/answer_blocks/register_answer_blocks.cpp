/*
 * Adds the four behaviours of the answer block panels to the registry, each under its own class
 * name.
 */
#include "maths/numbers/answer_blocks/register_answer_blocks.h"

#include "maths/numbers/answer_blocks/answer_blocks.h"

void registerAnswerBlocks(engine::Registry& registry) {
    registry.add<NullSpaceBtn>("NullSpaceBtn");
    registry.add<DragClass3>("DragClass3");
    registry.add<DragCheck>("DragCheck");
    registry.add<PatternActive>("PatternActive");
}
