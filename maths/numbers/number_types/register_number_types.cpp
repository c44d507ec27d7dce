/*
 * Adds the four number-types components to the registry, each under its fully qualified name as
 * text, so these names must stay unique and stable.
 */
#include "maths/numbers/number_types/register_number_types.h"

#include "maths/numbers/number_types/number_types.h"

void registerNumberTypes(engine::Registry& registry) {
    registry.add<Class9::c_M91_Manager>("Class9.c_M91_Manager");
    registry.add<Class9::c_M91_NumberType>("Class9.c_M91_NumberType");
    registry.add<Class9::c_M91_button>("Class9.c_M91_button");
    registry.add<Class9::c_M91_LearnManager>("Class9.c_M91_LearnManager");
}
