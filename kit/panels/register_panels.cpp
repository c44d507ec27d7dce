/*
 * Adds the panel components of all four grades to the registry, each under its namespace and class
 * name joined by dots. The classes themselves are thin shells over the shared bodies in
 * simple_panels.h, or stand alone in the two other panel headers.
 */
#include "kit/panels/register_panels.h"

#include "kit/panels/grade8_panels.h"
#include "kit/panels/learning.h"
#include "kit/panels/simple_panels.h"

void registerPanelComponents(engine::Registry& r) {
    // Grades reuse the same class names, so the namespace in the string is what keeps these four
    // entries apart.
    r.add<Class6::activepanel>("Class6.activepanel");
    r.add<Class7::activepanel>("Class7.activepanel");
    r.add<Class8::activepanel>("Class8.activepanel");
    r.add<Class9::activepanel>("Class9.activepanel");
    r.add<Class6::instructionHide>("Class6.instructionHide");
    r.add<Class7::instructionHide>("Class7.instructionHide");
    r.add<Class8::instructionHide>("Class8.instructionHide");
    r.add<Class9::instructionHide>("Class9.instructionHide");
    r.add<Class6::removepanel>("Class6.removepanel");
    r.add<Class7::removepanel>("Class7.removepanel");
    r.add<Class8::removepanel>("Class8.removepanel");
    r.add<Class9::removepanel>("Class9.removepanel");
    // The nested namespace is spelled out too; without it the name would clash with
    // "Class8.removepanel" above.
    r.add<Class8::ReproductionInAnimals::removepanel>("Class8.ReproductionInAnimals.removepanel");
    r.add<Class7::removepanel1>("Class7.removepanel1");
    r.add<Class7::Panelmanager>("Class7.Panelmanager");
    r.add<Class6::ContentPanel>("Class6.ContentPanel");
    r.add<Class7::ContentPanel>("Class7.ContentPanel");
    r.add<Class8::PanelClickOnSceneObject>("Class8.PanelClickOnSceneObject");
    r.add<Class8::AnimationPanelController>("Class8.AnimationPanelController");
    r.add<Class8::Learning>("Class8.Learning");
    r.add<Class9::Learning>("Class9.Learning");
}
