#include "resources/LightSourceTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& LightSourceTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // Laid out as the button dialog: the pane at the left, the sliders to its right, the
    // colour below them. The dialog sets each mode's caption and texts; the pane is moved
    // and fitted to the picture when the dialog opens.
    static const DialogDef def{
        IDD_LIGHT_SOURCE, "光源", 335, 190,
        {
            {1, K::DefPushButton, "OK", 218, 169, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 277, 169, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 18, 17, 144, 165, cs::Black},
            {IDC_LABEL2, K::LeftText, "光源の大きさ", 177, 33, 40, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 218, 33, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 304, 33, 23, 14, VALUE},
            {IDC_LABEL1, K::LeftText, "拡散範囲", 177, 59, 40, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 218, 59, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 304, 59, 23, 14, VALUE},
            {IDC_LABEL3, K::GroupBox, "光源の色", 177, 88, 150, 68, 0},
            {IDC_COLOR_SWATCH, K::Pane, nullptr, 196, 102, 38, 39, cs::Black},
            {IDC_LS_COLOR_BUTTON, K::PushButton, "カラー設定", 252, 115, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
