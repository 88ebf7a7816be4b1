/*
 * Describes the sketch dialog. It has two panes and five rows of label, slider and read-only value
 * box, for edge sensitivity, edge strength, vagueness, brightness and crispness. It also has a
 * three-by-three grid of direction radios. Each row's label carries cs::Group, so every row starts
 * a group of its own.
 */
#include "resources/SketchTemplate.h"

#include "resources/Ids.h"

namespace res {

// Every row's value box starts at x 249 and ends at 271, eleven short of the navigator's right
// edge at 142 + 140 = 282. The first two rows' sliders start at x 192 and the last three at 169.
const DialogDef& SketchTemplate()
{
    using K = ControlKind;
    // The grid is placed by coordinate: columns at x 18, 57 and 90, rows at y 178, 195 and 213. In
    // list order the index runs row by row, so upper-left is 0, the hidden centre is 4 and
    // lower-right is 8. The centre stays in the list so that the indices after it line up, and
    // cs::Hidden keeps it out of sight.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The radio group runs from 1059 to the label 1208, which starts the next group: nine
    // buttons in the order of the direction index, the hidden centre included.
    static const DialogDef def{
        IDD_SKETCH, "ﾀﾞｲｱﾛｸﾞ", 289, 272,
        {
            {1, K::DefPushButton, "OK", 173, 251, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 232, 251, 50, 14, 0},
            {IDC_LABEL6, K::LeftText, "輪郭検出の感度", 141, 127, 52, 8, cs::Group},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 121, 137, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 142, 7, 140, 106, cs::Black},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 249, 127, 22, 14, VALUE},
            {IDC_SLIDER1, K::Slider, nullptr, 192, 127, 55, 14, cs::TicksBoth},
            {IDC_LABEL5, K::LeftText, "輪郭検出の強度", 141, 149, 51, 8, cs::Group},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 249, 149, 22, 14, VALUE},
            {IDC_SLIDER2, K::Slider, nullptr, 192, 149, 55, 14, cs::TicksBoth},
            {-1, K::GroupBox, "輪郭検出の方向", 7, 160, 121, 73, 0},
            {IDC_RADIO_FIRST, K::RadioButton, "左上", 18, 178, 30, 10, cs::Group},
            {IDC_DIRECTION_UP, K::RadioButton, "上", 57, 178, 23, 10, 0},
            {IDC_DIRECTION_UPPER_RIGHT, K::RadioButton, "右上", 90, 178, 30, 10, 0},
            {IDC_DIRECTION_LEFT, K::RadioButton, "左", 18, 195, 23, 10, 0},
            {IDC_DIRECTION_CENTRE, K::RadioButton, "中央", 57, 195, 30, 10, cs::Hidden},
            {IDC_DIRECTION_RIGHT, K::RadioButton, "右", 90, 195, 23, 10, 0},
            {IDC_DIRECTION_LOWER_LEFT, K::RadioButton, "左下", 18, 213, 30, 10, 0},
            {IDC_DIRECTION_DOWN, K::RadioButton, "下", 57, 213, 23, 10, 0},
            {IDC_DIRECTION_LOWER_RIGHT, K::RadioButton, "右下", 90, 213, 30, 10, 0},
            {IDC_SK_VAGUENESS_LABEL, K::LeftText, "曖昧さ", 141, 172, 20, 8, cs::Group},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 249, 172, 22, 14, VALUE},
            {IDC_SLIDER3, K::Slider, nullptr, 169, 172, 77, 14, cs::TicksBoth},
            {IDC_SK_BRIGHTNESS_LABEL, K::LeftText, "明るさ", 141, 194, 19, 8, cs::Group},
            {IDC_SK_BRIGHTNESS_EDIT, K::Edit, nullptr, 249, 194, 22, 14, VALUE},
            {IDC_SLIDER4, K::Slider, nullptr, 169, 194, 77, 14, cs::TicksBoth},
            {IDC_SK_CRISPNESS_LABEL, K::LeftText, "くっきり", 141, 217, 22, 8, cs::Group},
            {IDC_SK_CRISPNESS_EDIT, K::Edit, nullptr, 249, 217, 22, 14, VALUE},
            {IDC_SLIDER5, K::Slider, nullptr, 169, 217, 77, 14, cs::TicksBoth},
        },
    };
    return def;
}

} // namespace res
