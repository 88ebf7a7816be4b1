/*
 * Two templates, each a function-local static built on its first call; the returned reference
 * stays valid for the rest of the program's run.
 */
#include "resources/MaskTemplates.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& MaskFilePanelTemplate()
{
    using K = ControlKind;
    // A captionless panel of three full-width read-only edits stacked 17 apart (y 4, 21 and 38).
    // Since 7 + 316 = 323, each edit leaves the same 7-unit margin at the right of the 330-wide
    // panel.
    static const DialogDef d{IDD_MASK_FILE_PANEL, nullptr, 330, 56, {
        {IDC_MASK_FILE_DEPTH, K::Edit, "", 7, 4, 316, 14, cs::ReadOnly},
        {IDC_MASK_FILE_SELECTED_SIZE, K::Edit, "", 7, 21, 316, 14, cs::ReadOnly},
        {IDC_MASK_FILE_PICTURE_SIZE, K::Edit, "", 7, 38, 316, 14, cs::ReadOnly},
    }};
    return d;
}

const DialogDef& OpenMaskTemplate()
{
    using K = ControlKind;
    // The Group flags split the table into runs: the three radios form one run, the group box
    // closes it and OK opens the next.
    static const DialogDef d{IDD_OPEN_MASK, "マスクを開く", 187, 113, {
        {IDC_OPEN_MASK_NEW, K::RadioButton, "新規に開く", 24, 24, 140, 10, cs::Group},
        {IDC_OPEN_MASK_LIGHTER, K::RadioButton, "明るい方を採用", 24, 42, 140, 10, 0},
        {IDC_OPEN_MASK_DARKER, K::RadioButton, "暗い方を採用", 24, 60, 140, 10, 0},
        {-1, K::GroupBox, "現在のマスクとの合成方法", 10, 8, 167, 70, cs::Group},
        {1, K::DefPushButton, "OK", 30, 88, 55, 16, cs::Group},
        {2, K::PushButton, "キャンセル", 102, 88, 55, 16, 0},
    }};
    return d;
}

} // namespace res
