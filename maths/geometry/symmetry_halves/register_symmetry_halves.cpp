/*
 * Registers the symmetry handler, answer button and demonstration of both grades, with the
 * namespace in the name so that classes named alike in Class6 and Class7 keep separate entries.
 */
#include "maths/geometry/symmetry_halves/register_symmetry_halves.h"

#include "maths/geometry/symmetry_halves/symmetry_halves.h"

void registerSymmetryHalves(engine::Registry& registry) {
    registry.add<Class6::ObjectHandler>("Class6.ObjectHandler");
    registry.add<Class6::Button3D>("Class6.Button3D");
    registry.add<Class6::LearnSymmetry>("Class6.LearnSymmetry");
    registry.add<Class7::ObjectHandler>("Class7.ObjectHandler");
    registry.add<Class7::Button3D>("Class7.Button3D");
    registry.add<Class7::LearnSymmetry>("Class7.LearnSymmetry");
}
