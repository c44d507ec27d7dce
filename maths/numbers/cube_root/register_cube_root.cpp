/*
 * Adds the cube-root components to the registry under their namespace-qualified names.
 */
#include "maths/numbers/cube_root/register_cube_root.h"

#include "maths/numbers/cube_root/cube_root.h"

void registerCubeRoot(engine::Registry& registry) {
    registry.add<Class8::CubeManager>("Class8.CubeManager");
    registry.add<Class8::CubeContainer>("Class8.CubeContainer");
}
