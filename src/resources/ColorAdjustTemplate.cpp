/*
 * Defines the colour adjustment dialog's template, built once as a static and returned by
 * reference. It has a preview pane, a navigator pane, and one untitled group holding three sliders
 * and a reset button. Each slider has a centred label on its left and a value edit on its right.
 * The list also holds hidden narrow and restore buttons, hidden range labels and three hidden
 * sliders near the top.
 */
#include "resources/ColorAdjustTemplate.h"

#include "resources/Ids.h"

namespace res {

// The controls are listed by kind rather than by row: all three sliders, then all three edits,
// then all three labels. Each label runs from x 9 to x 64, so it reaches into its slider, which
// starts at x 56.
const DialogDef& ColorAdjustTemplate()
{
    using K = ControlKind;
    // Unlike the other effect templates, these value edits are not right-aligned; they are only
    // read-only and scroll sideways.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AutoHScroll;
    // The caption and the slider labels are placeholders that the dialog replaces per mode;
    // the range buttons and labels stay hidden.
    static const DialogDef def{
        IDD_COLOR_ADJUST, "ﾀﾞｲｱﾛｸﾞ", 315, 249,
        {
            {1, K::DefPushButton, "OK", 199, 228, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 258, 228, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 168, 107, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 181, 7, 127, 106, cs::Black},
            {IDC_SLIDER1, K::Slider, nullptr, 56, 139, 209, 14, cs::TicksBoth},
            {IDC_SLIDER2, K::Slider, nullptr, 56, 160, 209, 14, cs::TicksBoth},
            {IDC_SLIDER3, K::Slider, nullptr, 56, 180, 209, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 271, 139, 21, 14, VALUE},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 271, 160, 21, 14, VALUE},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 271, 180, 21, 14, VALUE},
            {IDC_CA_LABEL1, K::CenterText, "1234", 9, 139, 55, 8, 0},
            {IDC_CA_LABEL2, K::CenterText, "1234", 9, 160, 55, 8, 0},
            {IDC_CA_LABEL3, K::CenterText, "1234", 9, 180, 55, 8, 0},
            {-1, K::GroupBox, nullptr, 7, 123, 301, 98, 0},
            {IDC_CA_RESET, K::PushButton, "リセット", 222, 199, 50, 14, 0},
            {IDC_CA_NARROW1, K::PushButton, "詳細", 159, 139, 27, 14, cs::Hidden},
            {IDC_CA_NARROW2, K::PushButton, "詳細", 159, 161, 27, 14, cs::Hidden},
            {IDC_CA_NARROW3, K::PushButton, "詳細", 159, 183, 27, 14, cs::Hidden},
            {IDC_CA_RESTORE1, K::PushButton, "拡張", 191, 139, 27, 14, cs::Hidden},
            {IDC_CA_RESTORE2, K::PushButton, "拡張", 191, 161, 27, 14, cs::Hidden},
            {IDC_CA_RESTORE3, K::PushButton, "拡張", 191, 183, 27, 14, cs::Hidden},
            {IDC_CA_RANGE1, K::LeftText, "Static", 224, 144, 77, 8, cs::Hidden},
            {IDC_CA_RANGE2, K::LeftText, "Static", 224, 165, 77, 8, cs::Hidden},
            {IDC_CA_RANGE3, K::LeftText, "Static", 224, 187, 77, 8, cs::Hidden},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 54, 17, 197, 15, cs::Hidden},
            {IDC_UNUSED_SLIDER3, K::Slider, "Slider1", 66, 25, 197, 15, cs::Hidden},
            {IDC_UNUSED_SLIDER2, K::Slider, "Slider1", 74, 46, 197, 15, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
