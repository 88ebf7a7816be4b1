/*
 * Defines the cylinder dialog's template, built once as a static and returned by reference. It
 * follows the chocolate-bar layout: a tall preview on the left, and the navigator with four slider
 * rows on the right. The feed group and the fifth slider sit 9 units lower, and a second group is
 * added that picks the direction of the rounding.
 */
#include "resources/CylinderTemplate.h"

#include "resources/Ids.h"

namespace res {

namespace {
using K = ControlKind;
// The value edits are read-only, right-aligned displays of the sliders' numbers.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
} // namespace

const DialogDef& CylinderTemplate()
{
    // Each radio pair begins with a button that carries the Group style (horizontal feed, and
    // row). The OK and Cancel buttons sit at y 289 in a dialog 310 high, below both groups.
    static const DialogDef def{
        IDD_CYLINDER, "円筒", 359, 310,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 194, 220, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 218, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "幅", 211, 137, 19, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 230, 134, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 325, 134, 26, 14, VALUE},
            {-1, K::LeftText, "長さ", 211, 162, 19, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 230, 159, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 325, 159, 26, 14, VALUE},
            {-1, K::LeftText, "光源", 211, 186, 19, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 230, 183, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 325, 183, 26, 14, VALUE},
            {-1, K::LeftText, "陰影", 211, 210, 19, 8, 0},
            {IDC_SLIDER4, K::Slider, "Slider4", 230, 207, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT5, K::Edit, nullptr, 325, 207, 26, 14, VALUE},
            {-1, K::GroupBox, "送り", 7, 235, 196, 40, 0},
            {IDC_CY_HORIZONTAL, K::RadioButton, "横送り", 14, 253, 40, 10, cs::Group},
            {IDC_CY_VERTICAL, K::RadioButton, "縦送り", 55, 253, 40, 10, 0},
            {IDC_SLIDER5, K::Slider, "Slider5", 97, 251, 59, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT6, K::Edit, nullptr, 157, 251, 40, 14, VALUE},
            {-1, K::GroupBox, "丸みの方向", 228, 235, 92, 40, 0},
            {IDC_CY_ROW, K::RadioButton, "縦", 244, 253, 30, 10, cs::Group},
            {IDC_CY_COLUMN, K::RadioButton, "横", 280, 253, 30, 10, 0},
            {1, K::DefPushButton, "OK", 239, 289, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 295, 289, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
