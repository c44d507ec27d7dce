/*
 * Defines the enums used by UI components and declares, for each of them, an EnumNames
 * specialization that gives its names as text. The alignment functions turn an anchor into shares
 * of a rect, so layout code can multiply by free space instead of switching on nine cases.
 */
#pragma once

#include <span>

#include "engine/core/registry.h"
#include "engine/core/text_anchor.h"

namespace engine {

// Enums that UI scene data names by their spelling.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where text or laid-out children sit inside their rect.
using Alignment = TextAnchor;
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
enum class MovementType { Unrestricted, Elastic, Clamped };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class FitMode { Unconstrained, MinSize, PreferredSize };
enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

// Horizontal share (0 left, 0.5 centre, 1 right) and vertical share (0 top, 0.5 middle, 1 bottom).
float alignmentX(Alignment a);
float alignmentY(Alignment a);

// Declares the specialization only; names() is defined in ui_enums.cpp. A new enum needs a line
// below and a definition there, or code that calls its names() fails to link.
#define ORRERY_UI_ENUM_NAMES(E)                      \
    template <>                                      \
    struct EnumNames<E> {                            \
        static std::span<const EnumName<E>> names(); \
    }

ORRERY_UI_ENUM_NAMES(ScaleMode);
ORRERY_UI_ENUM_NAMES(ImageType);
ORRERY_UI_ENUM_NAMES(FillMethod);
ORRERY_UI_ENUM_NAMES(ContentType);
ORRERY_UI_ENUM_NAMES(SliderDirection);
ORRERY_UI_ENUM_NAMES(MovementType);
ORRERY_UI_ENUM_NAMES(GridCorner);
ORRERY_UI_ENUM_NAMES(GridAxis);
ORRERY_UI_ENUM_NAMES(GridConstraint);
ORRERY_UI_ENUM_NAMES(FitMode);
ORRERY_UI_ENUM_NAMES(PointerEventKind);

#undef ORRERY_UI_ENUM_NAMES

}  // namespace engine
