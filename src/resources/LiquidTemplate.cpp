/*
 * Builds the liquid dialog's template once, as a function-local static, and gives every caller a
 * reference to that same object. Two panes sit on top; under them, two slider rows each pair a
 * slider with a label to its left and a value edit to its right, and OK and Cancel sit beside the
 * second row.
 */
#include "resources/LiquidTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& LiquidTemplate()
{
    using K = ControlKind;
    // Value edits can't be typed into. They are right-aligned and scroll sideways when the text
    // outgrows the 22-wide box.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The dialog replaces the caption and both labels per mode.
    static const DialogDef def{
        IDD_LIQUID, "液体", 270, 171,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 134, 107, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 152, 7, 111, 106, cs::Black},
            {IDC_SLIDER1, K::Slider, "Slider1", 41, 125, 70, 14, cs::TicksBoth},
            {IDC_LQ_SOFTNESS_LABEL, K::LeftText, "やわらかさ", 7, 131, 33, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 118, 125, 22, 14, VALUE},
            {IDC_SLIDER2, K::Slider, "Slider2", 41, 150, 70, 14, cs::TicksBoth},
            {IDC_LQ_GLOSS_LABEL, K::LeftText, "光沢", 7, 156, 33, 8, 0},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 118, 150, 22, 14, VALUE},
            {1, K::DefPushButton, "OK", 157, 150, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 213, 150, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
