#include "resources/AddNoiseTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& AddNoiseTemplate()
{
    using K = ControlKind;
    // Each up-down control takes the edit built just before it as its buddy. The two labels
    // start further left and are wider than the classic layout, so that their full texts fit
    // in the dialog font.
    static const DialogDef def{
        IDD_ADD_NOISE, "ノイズを加える", 271, 268,
        {
            {1, K::DefPushButton, "OK", 160, 247, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 214, 247, 50, 14, 0},
            {-1, K::GroupBox, "ノイズの色", 7, 7, 112, 97, 0},
            {IDC_COLOR_SWATCH, K::Pane, nullptr, 40, 26, 38, 39, cs::Black},
            {IDC_AN_COLOR, K::PushButton, "カラー設定", 34, 80, 50, 14, 0},
            {-1, K::GroupBox, "ノイズタイプ", 7, 114, 113, 31, 0},
            {IDC_AN_UNIFORM, K::RadioButton, "均等", 17, 126, 30, 10, cs::Group},
            {IDC_AN_RANDOM, K::RadioButton, "ランダム", 56, 126, 41, 10, 0},
            {-1, K::GroupBox, "詳細", 7, 154, 113, 86, 0},
            {-1, K::LeftText, "大きさ(1～10)", 12, 170, 55, 8, 0},
            {IDC_AN_SIZE, K::Edit, nullptr, 68, 166, 30, 14, cs::AutoHScroll},
            {IDC_AN_SIZE_SPIN, K::Spin, "Spin1", 103, 168, 10, 14, cs::AutoBuddy},
            {-1, K::LeftText, "粗さ(10～10000)", 12, 192, 55, 8, 0},
            {IDC_AN_ROUGHNESS, K::Edit, nullptr, 68, 188, 30, 14, cs::AutoHScroll},
            {IDC_AN_ROUGHNESS_SPIN, K::Spin, "Spin2", 104, 194, 10, 14, cs::AutoBuddy},
            {IDC_AN_REFRESH, K::PushButton, "表示の更新", 34, 215, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 129, 7, 135, 101, cs::Black},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 128, 117, 136, 121, cs::Black},
        },
    };
    return def;
}

} // namespace res
