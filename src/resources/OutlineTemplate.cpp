/*
 * Builds the outline dialog's template once as a function-local static and returns a reference to
 * it. Panes sit on top, two label, slider and value rows sit at the lower right, and a 3 by 3 grid
 * of direction radios fills a box at the lower left.
 */
#include "resources/OutlineTemplate.h"

#include "resources/Ids.h"

namespace res {

// Each row label carries Group, so it opens a run that takes in the controls after it up to the
// next Group. The second slider's value edit is IDC_VALUE_EDIT3. The radios sit at x 18, 57 and 90
// and y 142, 159 and 177, row by row, so upper-left is index 0, the hidden centre is 4 and
// lower-right is 8.
const DialogDef& OutlineTemplate()
{
    using K = ControlKind;
    // Read-only, right-aligned value edits that scroll sideways when the text outgrows the 22-wide
    // box.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The nine direction radios come last, so their group holds exactly them in the order
    // of the direction index, the hidden centre included.
    static const DialogDef def{
        IDD_OUTLINE, "輪郭を描く", 283, 212,
        {
            {1, K::DefPushButton, "OK", 163, 191, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 219, 191, 50, 14, 0},
            {-1, K::LeftText, "輪郭検出の感度", 143, 132, 49, 8, cs::Group},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 122, 105, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 138, 7, 138, 106, cs::Black},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 245, 132, 22, 14, VALUE},
            {IDC_SLIDER1, K::Slider, nullptr, 196, 132, 45, 14, cs::TicksBoth},
            {-1, K::LeftText, "輪郭検出の強度", 143, 153, 49, 8, cs::Group},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 245, 153, 22, 14, VALUE},
            {IDC_SLIDER2, K::Slider, nullptr, 196, 153, 45, 14, cs::TicksBoth},
            {-1, K::GroupBox, "輪郭検出の方向", 7, 124, 121, 73, 0},
            {IDC_RADIO_FIRST, K::RadioButton, "左上", 18, 142, 30, 10, cs::Group},
            {IDC_DIRECTION_UP, K::RadioButton, "上", 57, 142, 23, 10, 0},
            {IDC_DIRECTION_UPPER_RIGHT, K::RadioButton, "右上", 90, 142, 30, 10, 0},
            {IDC_DIRECTION_LEFT, K::RadioButton, "左", 18, 159, 23, 10, 0},
            {IDC_DIRECTION_CENTRE, K::RadioButton, "中央", 57, 159, 30, 10, cs::Hidden},
            {IDC_DIRECTION_RIGHT, K::RadioButton, "右", 90, 159, 23, 10, 0},
            {IDC_DIRECTION_LOWER_LEFT, K::RadioButton, "左下", 18, 177, 30, 10, 0},
            {IDC_DIRECTION_DOWN, K::RadioButton, "下", 57, 177, 23, 10, 0},
            {IDC_DIRECTION_LOWER_RIGHT, K::RadioButton, "右下", 90, 177, 30, 10, 0},
        },
    };
    return def;
}

} // namespace res
