#include "resources/CaptureTemplates.h"

#include "resources/Ids.h"

namespace res {

const DialogDef& CaptureFrameTemplate()
{
    using K = ControlKind;
    static const DialogDef d{IDD_CAPTURE_FRAME, "", 196, 125, {
        {IDC_CAPTURE_TEST_SHOT, K::PushButton, "試し撮り", 9, 0, 42, 14, 0},
        {IDC_CAPTURE_SET_RANGE, K::PushButton, "範囲設定", 9, 14, 42, 14, 0},
    }};
    return d;
}

const DialogDef& CaptureSettingsTemplate()
{
    using K = ControlKind;
    static const DialogDef d{IDD_CAPTURE_SETTINGS, "コマ撮り設定", 327, 332, {
        {-1, K::GroupBox, "コマ撮り条件", 24, 14, 271, 76, cs::Group},
        {-1, K::LeftText, "保存ファイル名", 30, 33, 90, 8, 0},   // widened to the edit for the font
        {IDC_CAPTURE_PREFIX, K::Edit, nullptr, 123, 31, 49, 14, cs::AutoHScroll},
        {-1, K::LeftText, "コマ撮り時間の間隔（ミリ秒）", 30, 53, 92, 8, 0},   // widened to the edit for the font
        {IDC_CAPTURE_INTERVAL, K::Edit, nullptr, 123, 51, 49, 14, cs::AutoHScroll},
        {-1, K::LeftText, "例えば、1秒間隔でコマ撮りしたい場合は1000に設定してください。", 30, 70, 260, 8, 0},   // from the group's margin, widened so the whole line shows in the font
        {-1, K::GroupBox, "コマ撮り停止の条件", 24, 109, 271, 76, cs::Group},
        {IDC_CAPTURE_STOP_ON_COUNT, K::CheckBox, "指定枚数に達したら停止する。（1枚～20000枚）", 34, 128, 176, 10, 0},   // moved left and widened to the edit for the font
        {IDC_CAPTURE_FRAME_LIMIT, K::Edit, nullptr, 214, 125, 40, 14, cs::AutoHScroll},
        {-1, K::LeftText, "枚", 256, 129, 12, 8, 0},   // widened for the font
        {IDC_CAPTURE_STOP_ON_TIME, K::CheckBox, "指定時間に達したら停止する。（1分～180分）", 34, 144, 176, 10, 0},   // moved left and widened to the edit for the font
        {IDC_CAPTURE_TIME_LIMIT, K::Edit, nullptr, 214, 141, 40, 14, cs::AutoHScroll},
        {-1, K::LeftText, "分", 256, 145, 12, 8, 0},   // widened for the font
        {IDC_CAPTURE_STOP_ON_DISK, K::CheckBox, nullptr, 34, 159, 10, 8, cs::Disabled},   // in line with the check boxes above
        {-1, K::LeftText, "ハードディスクの残存容量が少なくなると停止する。", 46, 160, 166, 8, 0},   // moved left with its check box and widened to the edit for the font
        {IDC_CAPTURE_DISK_LIMIT, K::Edit, nullptr, 214, 158, 40, 14, cs::AutoHScroll},
        {-1, K::LeftText, "GB", 256, 162, 14, 8, 0},   // widened for the font
        {-1, K::LeftText, "（1GB～100GB）", 140, 172, 70, 8, 0},   // widened for the font, its right end kept near the edit
        {-1, K::GroupBox, "コマ画像保存用フォルダの設定", 24, 205, 271, 76, cs::Group},
        {IDC_CAPTURE_FOLDER, K::Edit, nullptr, 36, 222, 250, 14, cs::ReadOnly | cs::AutoHScroll},
        {IDC_CAPTURE_FREE_SPACE, K::LeftText, "ディスクドライブの空き容量・・・＞", 36, 242, 190, 8, 0},   // from the edit's left end, widened for the font and the free space written into it
        {IDC_CAPTURE_BROWSE, K::PushButton, "参照", 235, 238, 50, 14, 0},
        {1, K::DefPushButton, "OK", 209, 311, 50, 14, cs::Group},
        {2, K::PushButton, "ｷｬﾝｾﾙ", 270, 311, 50, 14, 0},
    }};
    return d;
}

} // namespace res
