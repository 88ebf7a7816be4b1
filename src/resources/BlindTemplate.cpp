/*
 * Defines the blind dialog's template as a function-local static, built on the first call and
 * returned by reference: a preview pane, a navigator pane and three rows of label, slider and
 * value edit. The first row's label is IDC_LABEL2 and the second row's is IDC_LABEL1, so label ids
 * do not follow row order.
 */
#include "resources/BlindTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& BlindTemplate()
{
    using K = ControlKind;
    // Read-only and right-aligned, so each value edit only shows its slider's number.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption and the light labels are placeholders that the dialog replaces per mode.
    static const DialogDef def{
        IDD_BLIND, "ﾀﾞｲｱﾛｸﾞ", 315, 238,
        {
            {1, K::DefPushButton, "OK", 189, 217, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 248, 217, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 151, 165, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 172, 7, 136, 115, cs::Black},
            {IDC_LABEL2, K::LeftText, "幅", 176, 139, 8, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 199, 139, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 285, 139, 23, 14, VALUE},
            {IDC_LABEL1, K::LeftText, "明暗", 176, 163, 23, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 199, 163, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 285, 163, 23, 14, VALUE},
            {IDC_LABEL3, K::LeftText, "明暗", 176, 188, 23, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 199, 188, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 285, 188, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
