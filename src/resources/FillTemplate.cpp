/*
 * Describes the fill dialog as one static table. It holds a black-framed colour swatch, a colour
 * button, OK and Cancel, and two size edits with their labels, all created hidden.
 */
#include "resources/FillTemplate.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& FillTemplate()
{
    using K = ControlKind;
    // These edits lack ReadOnly, so they would take typing if they were shown; cs::Hidden keeps
    // them out of view along with their labels.
    constexpr unsigned SIZE_EDIT = cs::AlignRight | cs::AutoHScroll | cs::Hidden;
    // The size edits and their labels stay hidden: every new picture keeps the members' size.
    static const DialogDef def{
        IDD_FILL, "塗りつぶし", 121, 64,
        {
            {1, K::DefPushButton, "OK", 64, 7, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 64, 24, 50, 14, 0},
            {IDC_FILL_SWATCH, K::Pane, nullptr, 7, 7, 45, 50, cs::Black},
            {IDC_FILL_COLOR_BUTTON, K::PushButton, "カラー設定", 64, 43, 50, 14, 0},
            {IDC_FILL_WIDTH, K::Edit, nullptr, 29, 7, 40, 14, SIZE_EDIT},
            {-1, K::LeftText, "Width", 7, 11, 17, 8, cs::Hidden},
            {-1, K::LeftText, "pixels", 73, 11, 18, 8, cs::Hidden},
            {IDC_FILL_HEIGHT, K::Edit, nullptr, 29, 31, 40, 14, SIZE_EDIT},
            {-1, K::LeftText, "Length", 7, 35, 20, 8, cs::Hidden},
            {-1, K::LeftText, "pixels", 73, 35, 18, 8, cs::Hidden},
        },
    };
    return def;
}

} // namespace res
