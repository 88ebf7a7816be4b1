/*
 * Describes the spray dialog: two panes and a radius row shown from the start, plus an angle row
 * and a colour group with swatch and button that are built hidden.
 */
#include "resources/SprayTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& SprayTemplate()
{
    using K = ControlKind;
    // For the second box, cs::Hidden is or-ed onto this style, so the box keeps read-only and
    // right alignment once shown. The colour group spans x 173 to 308 and y 133 to 173, enclosing
    // the swatch at 192 and the button at 242.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The second slider and the colour group are shown by the modes that use them.
    static const DialogDef def{
        IDD_SPRAY, "スプレー", 315, 211,
        {
            {1, K::DefPushButton, "OK", 183, 190, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 245, 190, 50, 14, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 28, 135, 107, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 141, 135, 23, 14, VALUE},
            {IDC_SP_LABEL1, K::LeftText, "半径", 7, 135, 15, 8, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 158, 115, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 177, 7, 130, 115, cs::Black},
            {IDC_SLIDER2, K::Slider, "Slider1", 28, 157, 107, 14, cs::TicksBoth | cs::Hidden},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 141, 157, 23, 14, VALUE | cs::Hidden},
            {IDC_SP_LABEL2, K::LeftText, "角度", 7, 157, 15, 8, cs::Hidden},
            {IDC_SP_COLOR_BUTTON, K::PushButton, "カラー設定", 242, 148, 50, 14, cs::Hidden},
            {IDC_SP_SWATCH, K::Pane, nullptr, 192, 146, 38, 18, cs::Black | cs::Hidden},
            {IDC_SP_COLOR_GROUP, K::GroupBox, "Static", 173, 133, 135, 40, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
