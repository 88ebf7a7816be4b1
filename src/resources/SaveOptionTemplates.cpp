/*
 * Describes the option dialogs shown when saving as JPEG, TIFF or PNG. The JPEG dialog has a
 * quality slider with a read-only value and a progressive check. The TIFF dialog has a two-button
 * compression radio group. The PNG dialog has an interlace check.
 */
#include "resources/SaveOptionTemplates.h"

#include "resources/Ids.h"

namespace res {

using K = ControlKind;

const DialogDef& JpegSaveTemplate()
{
    // The JPEG and PNG checks share IDC_SAVE_OPTION_CHECK, so code reading that id gets the
    // progressive flag in one dialog and the interlace flag in the other.
    static const DialogDef def{
        IDD_JPEG_SAVE, "Jpeg形式で保存", 200, 104,
        {
            {-1, K::GroupBox, "圧縮率の設定", 7, 7, 186, 52, 0},
            {IDC_JPEG_QUALITY, K::Slider, nullptr, 14, 20, 134, 16, 0},
            {IDC_JPEG_QUALITY_VALUE, K::Edit, nullptr, 152, 21, 32, 13, cs::ReadOnly | cs::AlignRight},
            {-1, K::LeftText, "高圧縮", 14, 40, 40, 10, 0},
            {-1, K::RightText, "高画質", 108, 40, 40, 10, 0},
            {IDC_SAVE_OPTION_CHECK, K::CheckBox, "プログレッシブ", 14, 66, 100, 10, 0},
            {1, K::DefPushButton, "OK", 86, 84, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 143, 84, 50, 14, 0},
        }};
    return def;
}

const DialogDef& TiffSaveTemplate()
{
    // OK carries cs::Group, which ends the radio group begun at IDC_TIFF_UNCOMPRESSED, so the
    // arrow keys move only between the two radios.
    static const DialogDef def{
        IDD_TIFF_SAVE, "TIFF形式で保存", 176, 60,
        {
            {-1, K::GroupBox, "圧縮", 7, 7, 104, 46, 0},
            {IDC_TIFF_UNCOMPRESSED, K::RadioButton, "非圧縮", 14, 20, 90, 10, cs::Group},
            {IDC_TIFF_PACKBITS, K::RadioButton, "PACKBITS圧縮", 14, 36, 90, 10, 0},
            {1, K::DefPushButton, "OK", 119, 7, 50, 14, cs::Group},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 119, 26, 50, 14, 0},
        }};
    return def;
}

const DialogDef& PngSaveTemplate()
{
    static const DialogDef def{
        IDD_PNG_SAVE, "PNG形式で保存", 160, 54,
        {
            {IDC_SAVE_OPTION_CHECK, K::CheckBox, "インタレース", 14, 12, 100, 10, 0},
            {1, K::DefPushButton, "OK", 46, 32, 50, 14, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 103, 32, 50, 14, 0},
        }};
    return def;
}

} // namespace res
