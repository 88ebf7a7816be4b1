/*
 * Describes two size dialogs that share control ids. One is a plain resize dialog with width,
 * height, aspect lock and an interpolation combo. The other is a clean-reduce dialog that adds
 * preview panes and an ignored-colour swatch and check. Sharing IDC_RS_WIDTH, IDC_RS_HEIGHT,
 * IDC_RS_KEEP_ASPECT and IDC_RS_ADVICE lets code that reads those ids work with either dialog.
 */
#include "resources/ResizeTemplates.h"

#include "resources/Ids.h"

namespace res {

// The width and height edits carry no cs::ReadOnly, so the user types the sizes into them. The
// combo's height of 45, against 14 for the edits, follows the Windows rule that a combo box's
// height includes its drop-down list.
const DialogDef& ResizeTemplate()
{
    using K = ControlKind;
    // The combo's items are added by the dialog, in sorted order.
    static const DialogDef def{
        IDD_RESIZE, "拡大・縮小", 251, 117,
        {
            {1, K::DefPushButton, "OK", 194, 7, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 194, 29, 50, 14, 0},
            {-1, K::LeftText, "幅（ピクセル数）", 39, 18, 46, 8, 0},
            {IDC_RS_WIDTH, K::Edit, nullptr, 91, 17, 40, 14, cs::AutoHScroll},
            {-1, K::LeftText, "高さ（ピクセル数）", 34, 41, 56, 8, 0},   // widened to the edit for the font
            {IDC_RS_HEIGHT, K::Edit, nullptr, 91, 41, 40, 14, cs::AutoHScroll},
            {IDC_RS_KEEP_ASPECT, K::CheckBox, "アスペクト比を保つ", 91, 67, 71, 10, 0},
            {IDC_RS_INTERPOLATION_LABEL, K::LeftText, "補間アルゴリズム", 32, 97, 53, 8, 0},
            {IDC_RS_INTERPOLATION, K::ComboBox, nullptr, 90, 96, 86, 45, cs::Sort},
            {IDC_RS_ADVICE, K::PushButton, "アドバイス", 194, 96, 50, 14, 0},
        },
    };
    return def;
}

// Group boxes surround their controls by coordinates alone. The size group spans y 145 to 229 and
// holds the rows at 161, 184 and 210, so moving a row out of that band moves it out of the frame.
const DialogDef& SmoothReduceTemplate()
{
    using K = ControlKind;
    static const DialogDef def{
        IDD_SMOOTH_REDUCE, "綺麗に縮小", 291, 243,
        {
            {1, K::DefPushButton, "OK", 167, 222, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 225, 222, 50, 14, 0},
            {IDC_PREVIEW_PANE, K::Pane, nullptr, 7, 7, 135, 129, cs::Black},
            {IDC_NAVIGATOR_PANE, K::Pane, nullptr, 154, 7, 130, 129, cs::Black},
            {-1, K::GroupBox, "サイズ設定", 7, 145, 134, 84, 0},
            {-1, K::LeftText, "幅（ピクセル数）", 18, 161, 46, 8, 0},
            {IDC_RS_WIDTH, K::Edit, nullptr, 70, 160, 40, 14, cs::AutoHScroll},
            {-1, K::LeftText, "高さ（ピクセル数）", 13, 184, 56, 8, 0},  // widened to the edit for the font
            {IDC_RS_HEIGHT, K::Edit, nullptr, 70, 184, 40, 14, cs::AutoHScroll},
            {IDC_RS_KEEP_ASPECT, K::CheckBox, "アスペクト比を保つ", 70, 210, 66, 10, 0},
            {-1, K::GroupBox, "無視する色", 155, 145, 124, 67, 0},
            {IDC_RS_IGNORE_SWATCH, K::Pane, nullptr, 172, 161, 20, 20, cs::Black},
            {IDC_RS_IGNORE_CHECK, K::CheckBox, "指定色を無視する", 203, 167, 69, 10, 0},
            {IDC_RS_ADVICE, K::PushButton, "アドバイス", 203, 189, 50, 14, 0},
        },
    };
    return def;
}

} // namespace res
