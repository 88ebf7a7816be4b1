/*
 * Describes the shake dialog. One group box holds a horizontal and a vertical shift row, each a
 * slider between two direction labels followed by a read-only value box. Two hidden sliders come
 * after them.
 */
#include "resources/ShakeTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& ShakeTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The two hidden sliders at y 7 overlap the group box's top edge. cs::Hidden keeps them out of
    // sight unless they are shown at run time.
    static const DialogDef def{
        IDD_SHAKE, "ぶれ", 247, 98,
        {
            {1, K::DefPushButton, "OK", 123, 77, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 181, 77, 50, 14, 0},
            {-1, K::GroupBox, "ずらし量", 7, 7, 233, 64, 0},
            {-1, K::LeftText, "左", 21, 23, 8, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 34, 23, 143, 14, cs::TicksBoth},
            {-1, K::LeftText, "右", 184, 23, 8, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 204, 23, 23, 14, VALUE},
            {-1, K::LeftText, "上", 21, 47, 8, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider1", 34, 47, 143, 14, cs::TicksBoth},
            {-1, K::LeftText, "下", 184, 47, 8, 8, 0},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 204, 47, 23, 14, VALUE},
            {IDC_UNUSED_SLIDER1, K::Slider, "Slider1", 66, 7, 149, 15, cs::Hidden},
            {IDC_UNUSED_SLIDER3, K::Slider, "Slider1", 59, 7, 149, 15, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
