/*
 * Defines the layout of the Japanese paper dialog as one DialogDef. It has preview and navigator
 * panes, three slider rows each with a label and a value edit, and OK and cancel buttons with ids
 * 1 and 2. The definition is built on the first call, and every caller then shares it through a
 * const reference.
 */
#include "resources/JapanesePaperTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& JapanesePaperTemplate()
{
    using K = ControlKind;
    // Style shared by the edits beside the sliders: each shows its slider's value right-aligned,
    // and the user cannot type into it.
    constexpr unsigned VALUE = cs::ReadOnly | cs::AlignRight | cs::AutoHScroll;
    // The rank's label, slider and edit are hidden: the rank follows the radius.
    static const DialogDef def{
        IDD_JAPANESE_PAPER, "和紙", 291, 163,
        {
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 131, 93, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 154, 7, 130, 115, cs::Black},
            {-1, K::LeftText, "半径", 7, 112, 15, 8, 0},
            {IDC_SLIDER1, K::Slider, "Slider1", 31, 112, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 115, 112, 23, 14, VALUE},
            {-1, K::LeftText, "明るさ", 153, 131, 19, 8, cs::Hidden},
            {IDC_SLIDER2, K::Slider, "Slider2", 177, 131, 84, 14, cs::TicksBoth | cs::Hidden},
            {IDC_VALUE_EDIT2, K::Edit, nullptr, 261, 131, 23, 14, VALUE | cs::Hidden},
            {-1, K::LeftText, "粗さ", 7, 134, 13, 8, 0},
            {IDC_SLIDER3, K::Slider, "Slider3", 31, 134, 84, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT3, K::Edit, nullptr, 115, 134, 23, 14, VALUE},
            {1, K::DefPushButton, "OK", 167, 142, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 225, 142, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
