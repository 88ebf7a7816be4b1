/*
 * Defines the circle pattern dialog's template as a static built on the first call. The two panes
 * sit at the top, with five rows of label, slider and read-only value edit below them. To the
 * right of the rows is a background-colour group holding a swatch pane and a colour button.
 */
#include "resources/CirclePatternTemplate.h"

#include "resources/Ids.h"

namespace res {

// Each row's label has its own id (IDC_LABEL2, 1, 3, 4 and 6 from top to bottom), and the group
// box is IDC_LABEL5. All five sliders carry the text "Slider1", and the row edits run
// IDC_VALUE_EDIT1, 2, 3, 5 and 6.
const DialogDef& CirclePatternTemplate()
{
    using K = ControlKind;
    // Read-only, right-aligned edits, each showing its slider's number.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The panes as in the hue gradation dialog; five slider rows below them and the
    // background colour's group beside the rows. The caption is replaced per mode.
    static const DialogDef def{
        IDD_CIRCLE_PATTERN, "ﾀﾞｲｱﾛｸﾞ", 263, 243,
        {
            {1, K::DefPushButton, "OK", 147, 222, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 206, 222, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 107, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 126, 7, 130, 115, cs::Black},
            {IDC_LABEL2, K::LeftText, "間隔", 7, 132, 44, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 52, 129, 104, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 158, 129, 26, 14, VALUE},
            {IDC_LABEL1, K::LeftText, "半径", 7, 150, 44, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider1", 52, 147, 104, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 158, 147, 26, 14, VALUE},
            {IDC_LABEL3, K::LeftText, "明るさ", 7, 168, 44, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider1", 52, 165, 104, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 158, 165, 26, 14, VALUE},
            {IDC_LABEL4, K::LeftText, "陰影", 7, 186, 44, 8, 0},
            {IDC_SLIDER4, K::Slider, "Slider1", 52, 183, 104, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT5, K::Edit, nullptr, 158, 183, 26, 14, VALUE},
            {IDC_LABEL6, K::LeftText, "光源の位置", 7, 204, 44, 8, 0},
            {IDC_SLIDER5, K::Slider, "Slider1", 52, 201, 104, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT6, K::Edit, nullptr, 158, 201, 26, 14, VALUE},
            {IDC_LABEL5, K::GroupBox, "背景色", 192, 128, 64, 84, 0},
            {IDC_COLOR_SWATCH, K::Pane, nullptr, 205, 142, 38, 39, cs::Black},
            {IDC_CP_COLOR_BUTTON, K::PushButton, "カラー設定", 199, 190, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
