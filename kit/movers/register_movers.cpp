/*
 * Registers the touch rotators, constant rotators, straight movers and billboards, each under a
 * string made of its grade namespace and class name. Classes with the same short name in different
 * grades are separate types and need their own entries.
 */
#include "kit/movers/register_movers.h"

#include "kit/movers/billboards.h"
#include "kit/movers/constant_rotators.h"
#include "kit/movers/straight_movers.h"
#include "kit/movers/touch_rotator.h"

void registerMoverComponents(engine::Registry& r) {
    r.add<Class6::rotate>("Class6.rotate");
    r.add<Class6::rotaterep>("Class6.rotaterep");
    r.add<Class6::rotateresp>("Class6.rotateresp");
    r.add<Class7::rotate>("Class7.rotate");
    r.add<Class7::rotate4>("Class7.rotate4");
    r.add<Class7::rotate_FC>("Class7.rotate_FC");
    r.add<Class7::rotatedig>("Class7.rotatedig");
    r.add<Class7::rotatenut>("Class7.rotatenut");
    r.add<Class7::rotaterep>("Class7.rotaterep");
    r.add<Class7::rotateresp>("Class7.rotateresp");
    r.add<Class8::rotate>("Class8.rotate");

    // Case matters in these names: "Class6.Rotate" is the constant rotator, while "Class6.rotate"
    // above is the one turned by touch.
    r.add<Class6::Rotate>("Class6.Rotate");
    r.add<Class6::RotateObject>("Class6.RotateObject");
    r.add<Class7::RotateObject>("Class7.RotateObject");
    r.add<Class6::RotationScript>("Class6.RotationScript");
    r.add<Class7::RotationScript>("Class7.RotationScript");
    r.add<Class7::RotateWheel>("Class7.RotateWheel");
    r.add<Class7::rotatedna>("Class7.rotatedna");
    r.add<Class8::RotateDNA>("Class8.RotateDNA");
    r.add<Class9::Rotaaomlca>("Class9.Rotaaomlca");

    // The four move classes share one behaviour; Pillar and UpDown travel between bounds.
    r.add<Class6::move>("Class6.move");
    r.add<Class7::move>("Class7.move");
    r.add<Class8::move>("Class8.move");
    r.add<Class9::move>("Class9.move");
    r.add<Class6::Pillar>("Class6.Pillar");
    r.add<Class8::UpDown>("Class8.UpDown");

    // This one derives straight from Behaviour and does nothing, unlike "Class7.lookat", which
    // follows the camera in update but does not align itself on creation.
    r.add<Class6::lookat>("Class6.lookat");
    r.add<Class6::lookat2>("Class6.lookat2");
    r.add<Class6::lookat_Chem>("Class6.lookat_Chem");
    r.add<Class6::lookat_Plants>("Class6.lookat_Plants");
    r.add<Class6::lookat_Water>("Class6.lookat_Water");
    r.add<Class7::lookat>("Class7.lookat");
    r.add<Class7::lookat2>("Class7.lookat2");
    r.add<Class7::lookat_Chem>("Class7.lookat_Chem");
    r.add<Class7::lookat_Plants>("Class7.lookat_Plants");
    r.add<Class7::lookat_Water>("Class7.lookat_Water");
}
