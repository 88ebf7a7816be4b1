/*
 * Describes the pile dialog as one static DialogDef: preview and navigator panes, three rows of
 * label, slider and read-only value box, and a gloss radio pair.
 */
#include "resources/PileTemplate.h"

#include "resources/Ids.h"

namespace res {

// The label ids do not follow row order. IDC_LABEL2 sits on the first slider row (y 139) and
// IDC_LABEL1 on the second (y 163), so any relabelling by id must keep those pairs.
const DialogDef& PileTemplate()
{
    using K = ControlKind;
    // Read-only, right-aligned and scrolling sideways, for boxes that only show a slider's number.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The caption and the three labels are placeholders that the dialog replaces per mode.
    static const DialogDef def{
        IDD_PILE, "ﾀﾞｲｱﾛｸﾞ", 315, 247,
        {
            {1, K::DefPushButton, "OK", 195, 226, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 253, 226, 50, 14, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 199, 139, 84, 14, cs::TicksBoth},
            {IDC_SLIDER2, K::Slider, "Slider2", 199, 163, 84, 14, cs::TicksBoth},
            {IDC_SLIDER3, K::Slider, "Slider3", 199, 187, 84, 14, cs::TicksBoth},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 151, 165, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 172, 7, 136, 115, cs::Black},
            {IDC_LABEL2, K::LeftText, "長さ", 176, 139, 13, 8, 0},
            {IDC_LABEL1, K::LeftText, "明暗", 176, 163, 23, 8, 0},
            {IDC_LABEL3, K::LeftText, "太さ", 176, 187, 23, 8, 0},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 285, 139, 23, 14, VALUE},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 285, 163, 23, 14, VALUE},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 285, 187, 23, 14, VALUE},
            {-1, K::GroupBox, "光沢", 17, 193, 126, 40, 0},
            {IDC_PILE_GLOSS, K::RadioButton, "光沢あり", 29, 213, 41, 10, cs::Group},
            {IDC_PILE_NO_GLOSS, K::RadioButton, "光沢なし", 91, 213, 41, 10, 0},
        },
    };
    return def;
}

} // namespace res
