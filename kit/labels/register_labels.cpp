/*
 * Adds the pointer label components to the engine's registry: hover labels, tap panels, ray labels
 * and connector lines. Each is added under its namespace and class name joined by a dot.
 */
#include "kit/labels/register_labels.h"

#include "kit/labels/connector_lines.h"
#include "kit/labels/hover_labels.h"
#include "kit/labels/ray_labels.h"
#include "kit/labels/tap_panels.h"

void registerLabelComponents(engine::Registry& r) {
    // The namespace prefix is needed because Class6 and Class7 both have a LearnQuantities, and
    // both have a Contentshow; the short names alone would collide.
    r.add<Class6::LearnQuantities>("Class6.LearnQuantities");
    r.add<Class7::LearnQuantities>("Class7.LearnQuantities");
    r.add<Class7::LearnB1>("Class7.LearnB1");
    r.add<Class6::brieftext>("Class6.brieftext");
    r.add<Class7::Touch_RN>("Class7.Touch_RN");
    r.add<Class7::Touch_WW>("Class7.Touch_WW");
    // Choosers and info components work in pairs, PanelChoose_CB with NUM_CB for example, so a new
    // pair needs both lines.
    r.add<Class6::PanelChoose_CB>("Class6.PanelChoose_CB");
    r.add<Class6::NUM_CB>("Class6.NUM_CB");
    r.add<Class7::Click_RN>("Class7.Click_RN");
    r.add<Class7::NUM_RN>("Class7.NUM_RN");
    r.add<Class7::Click_WW>("Class7.Click_WW");
    r.add<Class7::NUM_WW>("Class7.NUM_WW");
    r.add<Class6::showoption>("Class6.showoption");
    r.add<Class6::rayobject>("Class6.rayobject");
    r.add<Class8::showtext>("Class8.showtext");
    r.add<Class8::RayHit>("Class8.RayHit");
    r.add<Class6::Contentshow>("Class6.Contentshow");
    r.add<Class7::Contentshow>("Class7.Contentshow");
    r.add<Class6::NewBehaviourScript>("Class6.NewBehaviourScript");
    r.add<Class8::LinePoints>("Class8.LinePoints");
}
