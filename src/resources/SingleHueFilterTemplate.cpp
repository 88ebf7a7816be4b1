/*
 * Describes the single-hue colour filter dialog: a navigator pane above one hue row of label,
 * slider and read-only value box.
 */
#include "resources/SingleHueFilterTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& SingleHueFilterTemplate()
{
    using K = ControlKind;
    // Value-box style. The row's box spans 127 to 150, while the pane, before it is fitted, spans
    // 14 to 156.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The pane is moved and fitted to the picture when the dialog opens.
    static const DialogDef def{
        IDD_SINGLE_HUE_FILTER, "カラーフィルタ（単一色相）", 179, 267,
        {
            {1, K::DefPushButton, "OK", 38, 246, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 96, 246, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 14, 7, 142, 168, cs::Black},
            {-1, K::LeftText, "色相", 18, 213, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 37, 213, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 127, 213, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
