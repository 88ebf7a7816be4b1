/*
 * Defines the histogram correction dialog. It has a channel radio group, a minimum slider above a
 * histogram pane and a maximum slider below it, each slider with a read-only value edit. The
 * navigator and preview panes are stacked on the right.
 */
#include "resources/HistogramTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& HistogramTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The two labels carry ids so they can be addressed, while the group box has neither id nor
    // caption. The histogram pane at x 8 is 158 wide, two units narrower than the sliders. The
    // right-hand panes span y 7 to 113 and y 116 to 222.
    static const DialogDef def{
        IDD_HISTOGRAM, "ヒストグラム補正", 331, 256,
        {
            {1, K::DefPushButton, "OK", 216, 235, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 274, 235, 50, 14, 0},
            {-1, K::GroupBox, nullptr, 19, 3, 140, 29, 0},
            {IDC_HG_RGB, K::RadioButton, "RGB", 39, 15, 30, 10, cs::Group},
            {IDC_HG_RED, K::RadioButton, "R", 69, 15, 21, 10, 0},
            {IDC_HG_GREEN, K::RadioButton, "G", 94, 15, 21, 10, 0},
            {IDC_HG_BLUE, K::RadioButton, "B", 119, 15, 21, 10, 0},
            {IDC_LABEL2, K::LeftText, "最小値", 13, 42, 22, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 36, 38, 23, 14, VALUE},
            {IDC_SLIDER1, K::Slider, "Slider1", 8, 56, 160, 12, cs::NoTicks},
            {IDC_HG_HISTOGRAM, K::Pane, nullptr, 8, 70, 158, 128, cs::Black},
            {IDC_SLIDER2, K::Slider, "Slider1", 8, 205, 160, 12, cs::NoTicks | cs::TicksTopLeft},
            {IDC_LABEL1, K::LeftText, "最大値", 117, 222, 22, 8, 0},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 142, 220, 23, 14, VALUE},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 175, 7, 150, 106, cs::Black},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 175, 116, 150, 106, cs::Black},
        },
    };
    return def;
}

} // namespace res
