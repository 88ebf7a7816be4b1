/*
 * Describes the polygon-tile dialog: two panes and one row holding the side-length label, a slider
 * and its read-only value box.
 */
#include "resources/PolygonTileTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& PolygonTileTemplate()
{
    using K = ControlKind;
    // Value-box style. The row's box spans 283 to 306, just inside the navigator's right edge at
    // 172 + 136 = 308.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption is a placeholder that the dialog replaces per mode.
    static const DialogDef def{
        IDD_POLYGON_TILE, "ﾀﾞｲｱﾛｸﾞ", 315, 193,
        {
            {1, K::DefPushButton, "OK", 190, 172, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 251, 172, 50, 14, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 213, 137, 68, 14, cs::TicksBoth},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 151, 165, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 172, 7, 136, 115, cs::Black},
            {IDC_LABEL2, K::LeftText, "一辺の長さ", 174, 137, 34, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 283, 137, 23, 14, VALUE},
        },
    };
    return def;
}

} // namespace res
