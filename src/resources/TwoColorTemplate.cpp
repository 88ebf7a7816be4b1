/*
 * Describes the two-colour dialog. It has a navigator pane and two side-by-side colour groups,
 * each with a swatch pane and a colour button. Below them are a white- or black-base radio pair
 * and one bias row of label, slider and read-only value box.
 */
#include "resources/TwoColorTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& TwoColorTemplate()
{
    using K = ControlKind;
    // The first swatch uses the shared IDC_COLOR_SWATCH, while the second has its own id. Neither
    // colour group box gets text here. The second group sits 81 units right of the first (178 to
    // 259), with its swatch and button shifted by 80.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption is the two-colour filter's; the dialog sets each mode's own. The pane is
    // moved and fitted to the picture when the dialog opens.
    static const DialogDef def{
        IDD_TWO_COLOR, "カラーフィルタ（２色指定）", 339, 243,
        {
            {1, K::DefPushButton, "OK", 221, 222, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 282, 222, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 7, 7, 142, 173, cs::Black},
            {IDC_TC_COLOR1_GROUP, K::GroupBox, nullptr, 178, 7, 73, 120, 0},
            {IDC_COLOR_SWATCH, K::Pane, nullptr, 197, 31, 38, 39, cs::Black},
            {IDC_TC_COLOR1_BUTTON, K::PushButton, "カラー設定", 190, 92, 50, 14, 0},
            {-1, K::GroupBox, nullptr, 259, 7, 73, 120, 0},
            {IDC_TC_COLOR2_SWATCH, K::Pane, nullptr, 277, 31, 38, 39, cs::Black},
            {IDC_TC_COLOR2_BUTTON, K::PushButton, "カラー設定", 270, 92, 50, 14, 0},
            {IDC_TC_BASE_GROUP, K::GroupBox, "ベース設定", 179, 137, 153, 40, 0},
            {IDC_TC_WHITE_BASE, K::RadioButton, "白ベース", 205, 156, 42, 10, cs::Group},
            {IDC_TC_BLACK_BASE, K::RadioButton, "黒ベース", 266, 156, 42, 10, 0},
            {IDC_LABEL2, K::LeftText, "色の片寄り", 178, 195, 34, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 217, 195, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 303, 195, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
