/*
 * Defines the crystal dialog's template, built once as a static and returned by reference: a
 * preview pane on the left, the navigator and three slider rows on the right, and a type group
 * under the preview.
 */
#include "resources/CrystalTemplate.h"

#include "resources/Ids.h"

namespace res {

namespace {
using K = ControlKind;
// The value edits are read-only, right-aligned displays of the sliders' numbers.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
} // namespace

const DialogDef& CrystalTemplate()
{
    // The type group lists four radio buttons but shows only the up and down ones. Type 1 sits at
    // the same place as the up button and is hidden and disabled, as is type 4. Type 1 and the up
    // button each carry the Group style.
    static const DialogDef def{
        IDD_CRYSTAL, "結晶", 339, 245,
        {
            {1, K::DefPushButton, "OK", 222, 224, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 282, 224, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 179, 188, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 202, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "半径", 196, 133, 24, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 220, 130, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 306, 130, 26, 14, VALUE},
            {-1, K::LeftText, "光源", 196, 153, 24, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 220, 150, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 306, 150, 26, 14, VALUE},
            {-1, K::LeftText, "陰影", 196, 173, 24, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 220, 170, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 306, 170, 26, 14, VALUE},
            {-1, K::GroupBox, "タイプ", 7, 201, 179, 37, 0},
            {IDC_CR_TYPE1, K::RadioButton, "タイプ１", 15, 218, 40, 10, cs::Group | cs::Hidden | cs::Disabled},
            {IDC_CR_UP, K::RadioButton, "上向き", 15, 218, 50, 10, cs::Group},
            {IDC_CR_DOWN, K::RadioButton, "下向き", 75, 218, 50, 10, 0},
            {IDC_CR_TYPE4, K::RadioButton, "タイプ４", 135, 218, 40, 10, cs::Hidden | cs::Disabled},
        },
    };
    return def;
}

} // namespace res
