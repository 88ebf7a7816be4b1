/*
 * Defines the button dialog's template, built once as a function-local static and returned by
 * reference: a navigator pane on the left and, beside it, three slider rows, each with a fixed
 * label and a read-only value edit.
 */
#include "resources/ButtonEffectTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& ButtonEffectTemplate()
{
    using K = ControlKind;
    // The same style as the other effect templates' value edits: read-only, right-aligned, and
    // scrolling sideways when the text is longer than the edit.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The pane is moved and fitted to the picture when the dialog opens.
    static const DialogDef def{
        IDD_BUTTON_EFFECT, "ボタン", 335, 190,
        {
            {1, K::DefPushButton, "OK", 218, 169, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 277, 169, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 18, 17, 144, 165, cs::Black},
            {-1, K::LeftText, "ボタンの高さ", 177, 49, 37, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 218, 49, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 304, 49, 23, 14, VALUE},
            {-1, K::LeftText, "左右の明るさ", 177, 73, 39, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 218, 73, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 304, 73, 23, 14, VALUE},
            {-1, K::LeftText, "上下の明るさ", 177, 95, 39, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 218, 95, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 304, 95, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
