/*
 * Describes the roll dialog: a tall navigator pane on the left, rows for shading and angle (each a
 * label, slider and read-only value box), and a background-colour group holding a swatch pane and
 * a colour button.
 */
#include "resources/RollTemplate.h"

#include "resources/Ids.h"

namespace res {

// IDC_COLOR_SWATCH is also the first swatch of the two-colour template, and IDC_LABEL5 also labels
// a row in the sketch template, so renumbering either id reaches those dialogs too.
const DialogDef& RollTemplate()
{
    using K = ControlKind;
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The dialog sets each mode's caption; the pane is moved and fitted to the picture
    // when the dialog opens.
    static const DialogDef def{
        IDD_ROLL, "ﾀﾞｲｱﾛｸﾞ", 355, 215,
        {
            {1, K::DefPushButton, "OK", 213, 194, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 272, 194, 50, 14, 0},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 7, 7, 170, 200, cs::Black},
            {-1, K::LeftText, "陰影", 193, 33, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 208, 33, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 303, 33, 23, 14, VALUE},
            {-1, K::LeftText, "角度", 193, 59, 15, 8, 0},
            {IDC_SLIDER2, K::Slider, "Slider2", 208, 59, 89, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 303, 59, 23, 14, VALUE},
            {-1, K::LeftText, "度", 330, 63, 8, 8, 0},
            {IDC_LABEL5, K::GroupBox, "背景色", 196, 92, 132, 64, 0},
            {IDC_COLOR_SWATCH, K::Pane, nullptr, 212, 105, 38, 39, cs::Black},
            {IDC_ROLL_COLOR_BUTTON, K::PushButton, "カラー設定", 262, 119, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
