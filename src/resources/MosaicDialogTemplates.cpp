/*
 * Two small templates, each a function-local static built on its first call and returned by
 * reference.
 */
#include "resources/MosaicDialogTemplates.h"

#include "resources/Ids.h"

namespace res {

// The message static fills most of the 227 by 122 window (213 by 82 from 7,7). The abort button
// below it is centred: its middle is 89 + 50/2 = 114, about half of 227.
const DialogDef& ProcessingTemplate()
{
    using K = ControlKind;
    // OK and Cancel exist but stay hidden: only "中止" ends the window.
    static const DialogDef d{IDD_PROCESSING, "処理中", 227, 122, {
        {1, K::DefPushButton, "OK", 7, 101, 50, 14, cs::Hidden},
        {2, K::PushButton, "キャンセル", 170, 101, 50, 14, cs::Hidden},
        {IDC_PROCESSING_ABORT, K::PushButton, "中止", 89, 101, 50, 14, 0},
        {IDC_PROCESSING_MESSAGE, K::LeftText, "Static", 7, 7, 213, 82, 0},
    }};
    return d;
}

// Four rotation radios 18 apart (y 24 to 78) form one run, which the group box's Group flag
// closes; OK starts the next run. The layout repeats OpenMaskTemplate's with one more radio, so
// the box is 18 taller and the buttons sit 18 lower.
const DialogDef& BackgroundRotationTemplate()
{
    using K = ControlKind;
    static const DialogDef d{IDD_BACKGROUND_ROTATION, "背景画像の回転設定", 187, 131, {
        {IDC_ROTATION_NONE, K::RadioButton, "そのまま", 24, 24, 140, 10, cs::Group},
        {IDC_ROTATION_RIGHT90, K::RadioButton, "右へ90度回転", 24, 42, 140, 10, 0},
        {IDC_ROTATION_LEFT90, K::RadioButton, "左へ90度回転", 24, 60, 140, 10, 0},
        {IDC_ROTATION_180, K::RadioButton, "180度回転", 24, 78, 140, 10, 0},
        {-1, K::GroupBox, "背景画像の回転", 10, 8, 167, 88, cs::Group},
        {1, K::DefPushButton, "OK", 30, 106, 55, 16, cs::Group},
        {2, K::PushButton, "キャンセル", 102, 106, 55, 16, 0},
    }};
    return d;
}

} // namespace res
