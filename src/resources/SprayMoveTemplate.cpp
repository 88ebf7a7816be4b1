#include "resources/SprayMoveTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& SprayMoveTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The places of the unenlarged dialog: the layout at opening moves every control but
    // the pane, which keeps its corner.
    static const DialogDef def{
        IDD_SPRAY_MOVE, "スプレー（移動）", 363, 225,
        {
            {1, K::DefPushButton, "OK", 246, 204, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 306, 204, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 7, 7, 349, 170, cs::Black},
            {IDC_SLIDER1, K::Slider, "Slider1", 157, 183, 100, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 260, 183, 24, 14, VALUE},
            {IDC_SM_RADIUS_LABEL, K::LeftText, "半径", 135, 186, 17, 8, 0},
            {IDC_SM_DIRECTION, K::ComboBox, nullptr, 30, 183, 95, 80, 0},
            {IDC_SM_DIRECTION_LABEL, K::LeftText, "方向", 7, 186, 20, 8, 0},
        },
    };
    return def;
}

} // namespace res
