/*
 * Describes the tone adjustment dialog: preview and navigator panes, one slider with a label and
 * read-only value box beneath it, and a hidden spin and a hidden slider.
 */
#include "resources/ToneAdjustTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& ToneAdjustTemplate()
{
    using K = ControlKind;
    // Value-box style. The box spans 301 to 323, ending at the navigator's right edge, 187 + 136 =
    // 323.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption and label are placeholders that the dialog replaces per mode.
    static const DialogDef def{
        IDD_TONE_ADJUST, "W", 330, 186,
        {
            {1, K::DefPushButton, "OK", 210, 165, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 273, 165, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 170, 153, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 187, 7, 136, 114, cs::Black},
            {IDC_SLIDER1, K::Slider, "Slider1", 190, 126, 127, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 301, 143, 22, 14, VALUE},
            {IDC_TA_LABEL, K::LeftText, "Static", 186, 146, 101, 8, 0},
            {IDC_TA_UNUSED_SPIN, K::Spin, "Spin1", 182, 169, 21, 10, cs::Hidden},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 186, 60, 137, 15, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
