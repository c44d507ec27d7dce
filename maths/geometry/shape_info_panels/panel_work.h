#pragma once

#include "kit/text_panels/text_panels.h"

namespace geometry {

// One shape's texts, kept as a data asset beside the scene.
using Panel = kit::text_panels::Record;

}  // namespace geometry

namespace Class8 {
class PanelWork;
class Learn_Polygons : public kit::text_panels::LearnBody<Learn_Polygons, PanelWork> {};
class PanelWork
    : public kit::text_panels::PanelBody<PanelWork, Learn_Polygons, kit::text_panels::OwnInstance> {};
}  // namespace Class8

namespace Class9 {
class PanelWork;
class Learn_Polygons : public kit::text_panels::LearnBody<Learn_Polygons, PanelWork> {};
class PanelWork
    : public kit::text_panels::PanelBody<PanelWork, Learn_Polygons, kit::text_panels::OwnInstance> {};
}  // namespace Class9
