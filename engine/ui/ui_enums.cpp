/*
 * Converts alignments to fractional positions and supplies the tables that pair each UI enumerator
 * with its text in scene data. Each names() returns a span over an array held inside that
 * function. A macro builds the entries from the enumerators' own spelling, except for pointer
 * events, whose names are written by hand. A value added to an enum in ui_enums.h also needs an
 * entry here, since nothing in this code checks the tables against the enums.
 */
#include "engine/ui/ui_enums.h"

#include <array>

namespace engine {

// Treats the anchor as a cell in a grid numbered row by row, three to a row, so the remainder is
// the column. Value 5 gives 5 % 3 = 2, times 0.5, which is 1: the right edge. Reordering the
// anchor values would break this.
float alignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// Integer division gives the row: 5 / 3 = 1, times 0.5, is the middle. It must happen before the
// cast to float, since a float division would give about 0.83 instead.
float alignmentY(Alignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Builds one entry, with #v turning the enumerator's spelling into its text. Renaming an
// enumerator therefore also changes the name that scene data must use.
#define ORRERY_NAME(E, v) \
    EnumName<E> {         \
#v, E::v          \
    }

std::span<const EnumName<ScaleMode>> EnumNames<ScaleMode>::names() {
    // Static storage is required: the span only points at the array and would dangle if the array
    // were an ordinary local. std::array deduces its length from the entries, so adding one needs
    // no count changed.
    static constexpr std::array kNames{ORRERY_NAME(ScaleMode, ConstantPixelSize),
                                       ORRERY_NAME(ScaleMode, ScaleWithScreenSize)};
    return kNames;
}

std::span<const EnumName<ImageType>> EnumNames<ImageType>::names() {
    static constexpr std::array kNames{ORRERY_NAME(ImageType, Simple), ORRERY_NAME(ImageType, Sliced),
                                       ORRERY_NAME(ImageType, Tiled), ORRERY_NAME(ImageType, Filled)};
    return kNames;
}

std::span<const EnumName<FillMethod>> EnumNames<FillMethod>::names() {
    static constexpr std::array kNames{ORRERY_NAME(FillMethod, Horizontal), ORRERY_NAME(FillMethod, Vertical),
                                       ORRERY_NAME(FillMethod, Radial90), ORRERY_NAME(FillMethod, Radial180),
                                       ORRERY_NAME(FillMethod, Radial360)};
    return kNames;
}

std::span<const EnumName<ContentType>> EnumNames<ContentType>::names() {
    // Each entry carries its own value, so the order of entries does not have to follow the order
    // of the enum.
    static constexpr std::array kNames{ORRERY_NAME(ContentType, Standard),
                                       ORRERY_NAME(ContentType, IntegerNumber),
                                       ORRERY_NAME(ContentType, DecimalNumber),
                                       ORRERY_NAME(ContentType, Alphanumeric),
                                       ORRERY_NAME(ContentType, EmailAddress),
                                       ORRERY_NAME(ContentType, Password),
                                       ORRERY_NAME(ContentType, Pin)};
    return kNames;
}

std::span<const EnumName<SliderDirection>> EnumNames<SliderDirection>::names() {
    static constexpr std::array kNames{
        ORRERY_NAME(SliderDirection, LeftToRight), ORRERY_NAME(SliderDirection, RightToLeft),
        ORRERY_NAME(SliderDirection, BottomToTop), ORRERY_NAME(SliderDirection, TopToBottom)};
    return kNames;
}

std::span<const EnumName<MovementType>> EnumNames<MovementType>::names() {
    static constexpr std::array kNames{ORRERY_NAME(MovementType, Unrestricted),
                                       ORRERY_NAME(MovementType, Elastic),
                                       ORRERY_NAME(MovementType, Clamped)};
    return kNames;
}

std::span<const EnumName<GridCorner>> EnumNames<GridCorner>::names() {
    static constexpr std::array kNames{
        ORRERY_NAME(GridCorner, UpperLeft), ORRERY_NAME(GridCorner, UpperRight),
        ORRERY_NAME(GridCorner, LowerLeft), ORRERY_NAME(GridCorner, LowerRight)};
    return kNames;
}

std::span<const EnumName<GridAxis>> EnumNames<GridAxis>::names() {
    static constexpr std::array kNames{ORRERY_NAME(GridAxis, Horizontal), ORRERY_NAME(GridAxis, Vertical)};
    return kNames;
}

std::span<const EnumName<GridConstraint>> EnumNames<GridConstraint>::names() {
    static constexpr std::array kNames{ORRERY_NAME(GridConstraint, Flexible),
                                       ORRERY_NAME(GridConstraint, FixedColumnCount),
                                       ORRERY_NAME(GridConstraint, FixedRowCount)};
    return kNames;
}

std::span<const EnumName<FitMode>> EnumNames<FitMode>::names() {
    static constexpr std::array kNames{ORRERY_NAME(FitMode, Unconstrained), ORRERY_NAME(FitMode, MinSize),
                                       ORRERY_NAME(FitMode, PreferredSize)};
    return kNames;
}

// Scene data names trigger entries the way the editor did.
std::span<const EnumName<PointerEventKind>> EnumNames<PointerEventKind>::names() {
    // Written out because the first five names carry a Pointer prefix that their enumerators lack:
    // Down is named PointerDown. The drag and scroll names match their enumerators.
    static constexpr std::array kNames{EnumName<PointerEventKind>{"PointerDown", PointerEventKind::Down},
                                       EnumName<PointerEventKind>{"PointerUp", PointerEventKind::Up},
                                       EnumName<PointerEventKind>{"PointerClick", PointerEventKind::Click},
                                       EnumName<PointerEventKind>{"PointerEnter", PointerEventKind::Enter},
                                       EnumName<PointerEventKind>{"PointerExit", PointerEventKind::Exit},
                                       EnumName<PointerEventKind>{"BeginDrag", PointerEventKind::BeginDrag},
                                       EnumName<PointerEventKind>{"Drag", PointerEventKind::Drag},
                                       EnumName<PointerEventKind>{"EndDrag", PointerEventKind::EndDrag},
                                       EnumName<PointerEventKind>{"Scroll", PointerEventKind::Scroll}};
    return kNames;
}

#undef ORRERY_NAME

}  // namespace engine
