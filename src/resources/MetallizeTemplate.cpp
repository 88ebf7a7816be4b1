/*
 * Builds the metallize dialog's template once as a function-local static. Two panes sit above one
 * slider row, and OK and Cancel sit below. In that row the label, slider and value edit end at x
 * 145, 254 and 284, leaving 7 units to the 291-wide edge.
 */
#include "resources/MetallizeTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& MetallizeTemplate()
{
    using K = ControlKind;
    // Read-only and right-aligned, so the gloss value is shown rather than typed.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The dialog replaces the caption in the grey and colour modes.
    static const DialogDef def{
        IDD_METALLIZE, "金属化", 291, 188,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 137, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 154, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "光沢", 127, 134, 18, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 147, 134, 107, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 261, 134, 23, 14, VALUE},
            {1, K::DefPushButton, "OK", 159, 167, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 219, 167, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
