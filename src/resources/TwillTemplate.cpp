/*
 * Describes the twill dialog: two panes, three rows of label, slider and read-only value box for
 * radius, light source and shading, and a group box holding twelve type radios.
 */
#include "resources/TwillTemplate.h"

#include "resources/Ids.h"

namespace res {

namespace {
using K = ControlKind;
// Kept at namespace scope inside an unnamed namespace, so, like K above it, it is visible only in
// this file.
constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
} // namespace

// The twelve type radios form one group in the order of the type index.
const DialogDef& TwillTemplate()
{
    // The radios sit three to a row at x 15, 72 and 129, on rows at y 147, 169, 191 and 213, so
    // the type index is row times three plus column. For example, IDC_TW_STITCH2, first in the
    // fourth row, is 3 × 3 + 0 = 9. Only the first radio carries cs::Group, and no control after
    // them does, so the group runs to the end of the list. A control appended later would join it
    // unless it carries cs::Group.
    static const DialogDef def{
        IDD_TWILL, "ツイル", 339, 245,
        {
            {1, K::DefPushButton, "OK", 222, 224, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 282, 224, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 179, 118, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 202, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "半径", 196, 133, 24, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 220, 130, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 306, 130, 26, 14, VALUE},
            {-1, K::LeftText, "光源", 196, 153, 24, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 220, 150, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 306, 150, 26, 14, VALUE},
            {-1, K::LeftText, "陰影", 196, 173, 24, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 220, 170, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 306, 170, 26, 14, VALUE},
            {-1, K::GroupBox, "タイプ", 7, 132, 179, 106, 0},
            {IDC_TW_FROM_RIGHT, K::RadioButton, "右から", 15, 147, 52, 10, cs::Group},
            {IDC_TW_FROM_LEFT, K::RadioButton, "左から", 72, 147, 52, 10, 0},
            {IDC_TW_FROM_TOP, K::RadioButton, "上から", 129, 147, 52, 10, 0},
            {IDC_TW_FROM_BOTTOM, K::RadioButton, "下から", 15, 169, 52, 10, 0},
            {IDC_TW_SIDES1, K::RadioButton, "左右１", 72, 169, 52, 10, 0},
            {IDC_TW_SIDES2, K::RadioButton, "左右２", 129, 169, 52, 10, 0},
            {IDC_TW_ENDS1, K::RadioButton, "上下１", 15, 191, 52, 10, 0},
            {IDC_TW_ENDS2, K::RadioButton, "上下２", 72, 191, 52, 10, 0},
            {IDC_TW_STITCH1, K::RadioButton, "編目１", 129, 191, 52, 10, 0},
            {IDC_TW_STITCH2, K::RadioButton, "編目２", 15, 213, 52, 10, 0},
            {IDC_TW_SPHERE, K::RadioButton, "球面", 72, 213, 52, 10, 0},
            {IDC_TW_PYRAMID, K::RadioButton, "四角錘", 129, 213, 52, 10, 0},
        },
    };
    return def;
}

} // namespace res
