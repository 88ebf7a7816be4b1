/*
 * Two dialog templates, each built once as a function-local static and returned by reference. In
 * both, each group box follows its radios in the table and carries the Group flag, which closes
 * the radio run before it; OK then opens a new run.
 */
#include "resources/MosaicViewingTemplates.h"

#include "resources/Ids.h"

namespace res {

// The slider has no ticks. Its count shows in the read-only, right-aligned edit to its right, at x
// 164 = 8 + 150 + 6. The two radios form one group.
const DialogDef& MaskTilesTemplate()
{
    using K = ControlKind;
    static const DialogDef d{IDD_MASK_TILES, "マスク", 220, 132, {
        {-1, K::LeftText, "マスクするコマ数", 12, 10, 120, 9, 0},
        {IDC_MASK_COUNT_SLIDER, K::Slider, nullptr, 8, 22, 150, 16, cs::NoTicks},
        {IDC_MASK_COUNT_VALUE, K::Edit, nullptr, 164, 23, 44, 13, cs::ReadOnly | cs::AlignRight},
        {IDC_MASK_FINEST, K::RadioButton, "細かい部分をマスクする", 22, 58, 170, 10, cs::Group},
        {IDC_MASK_COARSEST, K::RadioButton, "粗い部分をマスクする", 22, 74, 170, 10, 0},
        {-1, K::GroupBox, "マスクする場所", 10, 44, 200, 46, cs::Group},
        {1, K::DefPushButton, "OK", 46, 104, 55, 16, cs::Group},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 118, 104, 55, 16, 0},
    }};
    return d;
}

// The run-count edit and its label lie between the two repeat radios in table order and carry no
// Group flag, so they fall inside that radio run. The boxes span y 8 to 58, 66 to 116 and 124 to
// 156, and the buttons span 168 to 184 in the 196-high dialog. The pause edits are right-aligned
// and editable.
const DialogDef& ViewingSettingsTemplate()
{
    using K = ControlKind;
    static const DialogDef d{IDD_VIEWING_SETTINGS, "観賞設定", 220, 196, {
        {IDC_VIEW_REPEAT_COUNT, K::RadioButton, "回数指定", 22, 22, 60, 10, cs::Group},
        {IDC_VIEW_RUN_COUNT, K::Edit, nullptr, 86, 20, 40, 13, cs::AlignRight | cs::AutoHScroll},
        {-1, K::LeftText, "回", 130, 22, 16, 9, 0},
        {IDC_VIEW_REPEAT_UNLIMITED, K::RadioButton, "無制限", 22, 40, 60, 10, 0},
        {-1, K::GroupBox, "繰り返し回数", 10, 8, 200, 50, cs::Group},
        {-1, K::LeftText, "配置後", 22, 80, 40, 9, 0},
        {IDC_VIEW_CELL_PAUSE, K::Edit, nullptr, 66, 78, 40, 13, cs::AlignRight | cs::AutoHScroll},
        {-1, K::LeftText, "秒", 110, 80, 16, 9, 0},
        {-1, K::LeftText, "完成後", 22, 98, 40, 9, 0},
        {IDC_VIEW_END_PAUSE, K::Edit, nullptr, 66, 96, 40, 13, cs::AlignRight | cs::AutoHScroll},
        {-1, K::LeftText, "秒", 110, 98, 16, 9, 0},
        {-1, K::GroupBox, "停止時間", 10, 66, 200, 50, cs::Group},
        {IDC_VIEW_SHOW_BACKGROUND, K::RadioButton, "背景画像を表示", 22, 138, 80, 10, cs::Group},
        {IDC_VIEW_HIDE_BACKGROUND, K::RadioButton, "背景画像を隠す", 110, 138, 80, 10, 0},
        {-1, K::GroupBox, "背景画像", 10, 124, 200, 32, cs::Group},
        {1, K::DefPushButton, "OK", 46, 168, 55, 16, cs::Group},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 118, 168, 55, 16, 0},
    }};
    return d;
}

} // namespace res
