/*
 * Registers the reflection game's nine component templates once per grade, building names such as
 * "Class8.basket" from the grade prefix.
 */
#include "science/physics/reflection_rays/register_reflection_rays.h"

#include "science/physics/reflection_rays/reflection_rays.h"

namespace {

// Nothing ties the prefix to G, so the caller must pair them correctly.
template <class G>
void registerGrade(engine::Registry& r, const std::string& grade) {
    using namespace reflection_rays;
    r.add<Rays_Lights<G>>(grade + ".Rays_Lights");
    r.add<ObjHold<G>>(grade + ".ObjHold");
    r.add<Pathtracer<G>>(grade + ".Pathtracer");
    r.add<basket<G>>(grade + ".basket");
    r.add<UI<G>>(grade + ".UI");
    r.add<Touch_lights<G>>(grade + ".Touch_lights");
    r.add<Learb<G>>(grade + ".Learb");
    r.add<LightsLearn<G>>(grade + ".LightsLearn");
    r.add<Lines<G>>(grade + ".Lines");
}

}  // namespace

void registerReflectionRaysComponents(engine::Registry& r) {
    registerGrade<reflection_rays::Grade8>(r, "Class8");
    registerGrade<reflection_rays::Grade6>(r, "Class6");
    // Not a template, so it is added by hand for this grade.
    r.add<Class6::RoomMaker>("Class6.RoomMaker");
}
