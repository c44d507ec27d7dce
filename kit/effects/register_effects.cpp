/*
 * Binds the names of the effect components to their C++ types in one registry. A single call adds
 * them all, first those that act on the scene or hold its data and then those from inert.h.
 */
#include "kit/effects/register_effects.h"

#include "kit/effects/burn.h"
#include "kit/effects/inert.h"
#include "kit/effects/small_effects.h"

void registerEffectComponents(engine::Registry& r) {
    // The name is a separate string, not derived from the type, so renaming a class leaves it
    // unchanged and data that uses the name keeps matching.
    r.add<Class7::Flame>("Class7.Flame");
    r.add<Class7::blank>("Class7.blank");
    r.add<Class7::materialexp>("Class7.materialexp");
    r.add<Class9::LightBlink>("Class9.LightBlink");
    r.add<Class7::PlayAudioClip>("Class7.PlayAudioClip");
    r.add<Class7::DisableSceneObject>("Class7.DisableSceneObject");
    r.add<Class7::cylins>("Class7.cylins");

    r.add<Class6::Scale>("Class6.Scale");
    r.add<Class6::container>("Class6.container");
    r.add<Class7::Timedec>("Class7.Timedec");
    r.add<Class7::explode>("Class7.explode");
    r.add<Class7::RayDetection>("Class7.RayDetection");
    r.add<Class7::snap>("Class7.snap");
    // Shares its class name with a Class9 type below, so the prefix is needed to keep the two
    // entries distinct.
    r.add<Class7::NewBehaviourScript>("Class7.NewBehaviourScript");
    r.add<Class8::Projectile>("Class8.Projectile");
    r.add<Class9::MoveUi>("Class9.MoveUi");
    r.add<Class9::Prime>("Class9.Prime");
    r.add<Class9::NewBehaviourScript>("Class9.NewBehaviourScript");
    r.add<Class9::SnapCheck>("Class9.SnapCheck");
    r.add<Class9::LampMotion>("Class9.LampMotion");
    r.add<Class9::MainScript>("Class9.MainScript");
    r.add<Class9::Target>("Class9.Target");
    r.add<Class9::RandomRotation>("Class9.RandomRotation");
    r.add<Class9::FitToScreen>("Class9.FitToScreen");
    // From here on the types sit outside any namespace, so their names carry no prefix.
    r.add<hitDetection>("hitDetection");
    r.add<testexp>("testexp");
    r.add<openurllink>("openurllink");
    r.add<selfdestroy>("selfdestroy");
}
