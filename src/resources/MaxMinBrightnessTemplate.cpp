/*
 * Builds the brightness dialog's template once as a function-local static and returns a reference
 * to it. The preview and navigator panes sit on top, and a radius slider with its value edit sits
 * at the lower right. Nine shape radios fill a box at the lower left. They form a 3 by 3 grid at x
 * 19, 57 and 95 and y 152, 172 and 192, listed row by row in the table.
 */
#include "resources/MaxMinBrightnessTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& MaxMinBrightnessTemplate()
{
    using K = ControlKind;
    // Read-only and right-aligned, so the radius is shown rather than typed; the text scrolls
    // sideways when it outgrows the 23-wide box.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption is replaced per mode. The group box does not start a group, so the nine
    // radios form one group in this order.
    static const DialogDef def{
        IDD_MAX_MIN_BRIGHTNESS, "ﾀﾞｲｱﾛｸﾞ", 314, 226,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 158, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 177, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "半径", 150, 163, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 171, 163, 107, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 284, 163, 23, 14, VALUE},
            {IDC_MM_CIRCLE, K::RadioButton, "円形", 19, 152, 30, 10, cs::Group},
            {IDC_MM_SQUARE, K::RadioButton, "矩形", 57, 152, 30, 10, 0},
            {-1, K::GroupBox, "形状", 7, 137, 136, 82, 0},
            {IDC_MM_DIAMOND, K::RadioButton, "ひし形", 95, 152, 35, 10, 0},
            {IDC_MM_HORIZONTAL, K::RadioButton, "水平", 19, 172, 30, 10, 0},
            {IDC_MM_VERTICAL, K::RadioButton, "垂直", 57, 172, 30, 10, 0},
            {IDC_MM_RISING, K::RadioButton, "右斜め", 95, 172, 37, 10, 0},
            {IDC_MM_FALLING, K::RadioButton, "左斜め", 19, 192, 37, 10, 0},
            {IDC_MM_CROSS, K::RadioButton, "十字", 57, 192, 30, 10, 0},
            {IDC_MM_DIAGONAL_CROSS, K::RadioButton, "斜め十時", 95, 192, 43, 10, 0},
            {1, K::DefPushButton, "OK", 194, 205, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 254, 205, 50, 14, 0},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 165, 59, 117, 15, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
