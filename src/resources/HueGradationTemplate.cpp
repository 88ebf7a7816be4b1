/*
 * Defines the hue gradation dialog as one static table: preview and navigator panes and three
 * label, slider and edit rows.
 */
#include "resources/HueGradationTemplate.h"

#include "resources/Ids.h"

namespace res {

// Each edit sits right after its slider. 44 + 140 places the first edit at 184, and 44 + 84 places
// the other two at 128. Only the side-length label has an id, so it alone can be changed at run
// time.
const DialogDef& HueGradationTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption is replaced per mode; the side row serves the hexagon mode alone.
    static const DialogDef def{
        IDD_HUE_GRADATION, "色相グラデーション", 263, 231,
        {
            {1, K::DefPushButton, "OK", 147, 210, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 206, 210, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 107, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 126, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "基準色相", 7, 138, 36, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 44, 138, 140, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 184, 138, 23, 14, VALUE},
            {-1, K::LeftText, "間隔", 7, 162, 34, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider1", 44, 162, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 128, 162, 23, 14, VALUE},
            {IDC_HUE_SIDE_LABEL, K::LeftText, "一辺の長さ", 7, 184, 36, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider1", 44, 184, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 128, 184, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
