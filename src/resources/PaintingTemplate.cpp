/*
 * Builds the painting dialog's template once as a function-local static. Two panes sit above two
 * rows of label, slider and value edit, with OK and Cancel beside the second row.
 */
#include "resources/PaintingTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& PaintingTemplate()
{
    using K = ControlKind;
    // Read-only, right-aligned value edits; each starts at x 115, where its slider (31 + 84) ends.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    static const DialogDef def{
        IDD_PAINTING, "絵画", 291, 160,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 131, 99, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 154, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "半径", 7, 118, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 31, 115, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 115, 115, 23, 14, VALUE},
            {-1, K::LeftText, "明るさ", 7, 142, 22, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 31, 139, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 115, 139, 23, 14, VALUE},
            {1, K::DefPushButton, "OK", 163, 139, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 223, 139, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
