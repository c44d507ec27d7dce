/*
 * Registers four classes that are all called Text3D, told apart by their grade prefix.
 */
#include "kit/text3d/register_text3d.h"

#include "kit/text3d/text3d.h"

void registerText3DComponents(engine::Registry& r) {
    r.add<Class6::Text3D>("Class6.Text3D");
    r.add<Class7::Text3D>("Class7.Text3D");
    r.add<Class8::Text3D>("Class8.Text3D");
    r.add<Class9::Text3D>("Class9.Text3D");
}
