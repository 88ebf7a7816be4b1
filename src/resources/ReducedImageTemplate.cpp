/*
 * Describes the reduced-image dialog: a prompt, a slider and a value box, with OK and Cancel
 * stacked at the right.
 */
#include "resources/ReducedImageTemplate.h"

#include "resources/Ids.h"

namespace res {

// Its value box leaves out cs::AlignRight, so the number shows left-aligned, unlike the VALUE
// boxes of the other templates.
const DialogDef& ReducedImageTemplate()
{
    using K = ControlKind;
    // The caption stays for a mode that names none.
    static const DialogDef def{
        IDD_REDUCED_IMAGE, "縮小画像", 250, 94,
        {
            {1, K::DefPushButton, "OK", 193, 7, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 193, 24, 50, 14, 0},
            {-1, K::LeftText, "何分の一に縮小しますか", 7, 18, 74, 8, 0},
            {IDC_SLIDER1, K::Slider, nullptr, 19, 42, 107, 14, cs::TicksBoth},
            {IDC_VALUE_EDIT1, K::Edit, nullptr, 144, 41, 39, 14, cs::ReadOnly | cs::AutoHScroll},
        },
    };
    return def;
}

} // namespace res
