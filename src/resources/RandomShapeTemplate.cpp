/*
 * Describes the random-triangle dialog: two panes over one row of label, wide slider and read-only
 * value box.
 */
#include "resources/RandomShapeTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& RandomShapeTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // Built once, on the first call, and each call returns this object. The slider spans 43 to
    // 211, two units short of the box at 213.
    static const DialogDef def{
        IDD_RANDOM_SHAPE, "ランダムな三角形", 263, 189,
        {
            {1, K::DefPushButton, "OK", 127, 168, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 185, 168, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 106, 117, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 117, 7, 139, 118, cs::Black},
            {-1, K::LeftText, "細かさ", 18, 135, 20, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 213, 135, 22, 14, VALUE},
            {IDC_SLIDER1, K::Slider, "Slider1", 43, 135, 168, 14, cs::TicksBoth},
        },
    };
    return def;
}

} // namespace res
