/*
 * Defines the chocolate-bar dialog's template, built once as a static and returned by reference.
 * It has a tall preview pane on the left, and the navigator at the top right with four slider rows
 * under it. Below the preview, a feed group holds the horizontal/vertical radio pair and a fifth
 * slider with its value edit.
 */
#include "resources/ChocolateTemplate.h"

#include "resources/Ids.h"

namespace res {

namespace {
using K = ControlKind;
// The value edits are read-only, right-aligned displays of the sliders' numbers.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
} // namespace

const DialogDef& ChocolateTemplate()
{
    // OK and Cancel come last in the list, after the feed group; the fourth row's edit is
    // IDC_VALUE_EDIT5 and the fifth slider's is IDC_VALUE_EDIT6.
    static const DialogDef def{
        IDD_CHOCOLATE, "板チョコ", 357, 273,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 194, 213, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 218, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "幅", 211, 137, 19, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 230, 134, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 325, 134, 26, 14, VALUE},
            {-1, K::LeftText, "長さ", 211, 162, 19, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 230, 159, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 325, 159, 26, 14, VALUE},
            {-1, K::LeftText, "深さ", 211, 186, 19, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 230, 183, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 325, 183, 26, 14, VALUE},
            {-1, K::LeftText, "陰陽", 211, 210, 19, 8, 0},
            {IDC_SLIDER4, K::Slider, "Slider4", 230, 207, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT5, K::Edit, nullptr, 325, 207, 26, 14, VALUE},
            {-1, K::GroupBox, "送り", 7, 226, 196, 40, 0},
            {IDC_CH_HORIZONTAL, K::RadioButton, "横送り", 14, 244, 40, 10, cs::Group},
            {IDC_CH_VERTICAL, K::RadioButton, "縦送り", 55, 244, 40, 10, 0},
            {IDC_SLIDER5, K::Slider, "Slider5", 97, 242, 59, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT6, K::Edit, nullptr, 157, 242, 40, 14, VALUE},
            {1, K::DefPushButton, "OK", 230, 252, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 289, 252, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
