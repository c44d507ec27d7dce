/*
 * Registers the learn panel and the text panel of the shape information screens, once for Class8
 * and once for Class9.
 */
#include "maths/geometry/shape_info_panels/register_shape_info_panels.h"

#include "maths/geometry/shape_info_panels/panel_work.h"

void registerShapeInfoPanels(engine::Registry& registry) {
    registry.add<Class8::Learn_Polygons>("Class8.Learn_Polygons");
    registry.add<Class8::PanelWork>("Class8.PanelWork");
    registry.add<Class9::Learn_Polygons>("Class9.Learn_Polygons");
    registry.add<Class9::PanelWork>("Class9.PanelWork");
}
