/*
 * Builds the mosaic settings template once as a function-local static and returns a reference to
 * it. Four group boxes stack in the left column: background picture, tile pictures, colour
 * correction and counts. The counts box reads column count × row count = total, with the × and ＝
 * statics between read-only edits. The wide right box holds the three tile-selection radios, with
 * each method's controls in a column under its radio. Save, load, reset, OK and Cancel run along
 * the bottom.
 */
#include "resources/MosaicSettingsTemplate.h"

#include "resources/Ids.h"

namespace res {

// Group runs follow from table order. The three selection radios form one run, which ends at the
// method group box. RGB and HSV form a two-radio run that PATTERN0 ends. The five pattern radios
// form one run, which the background group box ends. The left boxes span x 7 to 287 and the big
// box spans 295 to 891, leaving 7 units at either edge of the 898-wide dialog and 8 between them.
const DialogDef& MosaicSettingsTemplate()
{
    using K = ControlKind;
    // Read-only with sideways scroll, for the size, count, usable-tile and use-limit fields. The
    // mosaic and cell size edits drop ReadOnly and keep only AutoHScroll, so the user can type
    // into them.
    constexpr unsigned RO = cs::ReadOnly | cs::AutoHScroll;
    // Read-only and centred, for the number beside each slider. The coefficient edits take
    // CenterText alone, so they stay editable, except the centre one at 782,126, which is created
    // disabled. The right edit sits beside the centre one, and three more sit below it at x 745,
    // 782 and 819.
    constexpr unsigned VAL = cs::ReadOnly | cs::CenterText;
    // Radio groups come first in the table so that each group is one run of buttons.
    static const DialogDef def{
        IDD_MOSAIC_SETTINGS, "フォトモザイク設定", 898, 406,
        {
            // ----- tile selection method (three columns under their radio buttons)
            {-1, K::GroupBox, "コマ画像選抜方法", 295, 4, 596, 364, 0},
            {IDC_MS_SELECT_OPTIMAL, K::RadioButton, "最適画像を選抜する", 303, 18, 150, 10, cs::Group},
            {IDC_MS_SELECT_LIMITED, K::RadioButton, "使用回数を制限する", 500, 18, 150, 10, 0},
            {IDC_MS_SELECT_DOT, K::RadioButton, "ドット絵タイプ", 672, 18, 150, 10, 0},
            {-1, K::GroupBox, "最適画像選抜の計算方法", 307, 132, 182, 150, cs::Group},
            {IDC_MS_METHOD_RGB, K::RadioButton, "赤、緑、青", 315, 146, 160, 10, cs::Group},
            {IDC_MS_METHOD_HSV, K::RadioButton, "色相、彩度、明るさ", 315, 160, 160, 10, 0},
            {IDC_MS_PATTERN0, K::RadioButton, "走査方向に偏重　（斜めのパターンが発生しやすい）", 682, 34, 205, 10, cs::Group},
            {IDC_MS_PATTERN1, K::RadioButton, "横、下、斜め下に均等　（縦横のパターンが発生しやすい）", 682, 48, 205, 10, 0},
            {IDC_MS_PATTERN2, K::RadioButton, "横と下に均等　（網目状のパターンが発生しやすい）", 682, 62, 205, 10, 0},
            {IDC_MS_PATTERN3, K::RadioButton, "横のみ　（波状のパターンが発生しやすい）", 682, 76, 205, 10, 0},
            {IDC_MS_PATTERN4, K::RadioButton, "任意設定　（微調整したい場合や実験したい場合）", 682, 90, 205, 10, 0},

            // ----- background picture
            {-1, K::GroupBox, "背景画像の設定", 7, 4, 280, 84, cs::Group},
            {-1, K::LeftText, "幅（ピクセル）", 118, 16, 75, 10, 0},
            {-1, K::LeftText, "高さ（ピクセル）", 198, 16, 80, 10, 0},
            {-1, K::LeftText, "背景画像サイズ", 15, 30, 100, 10, 0},
            {IDC_MS_BACKGROUND_WIDTH, K::Edit, nullptr, 118, 28, 60, 13, RO},
            {IDC_MS_BACKGROUND_HEIGHT, K::Edit, nullptr, 198, 28, 60, 13, RO},
            {-1, K::LeftText, "フォトモザイク画像サイズ", 15, 48, 100, 10, 0},
            {IDC_MS_MOSAIC_WIDTH, K::Edit, nullptr, 118, 46, 60, 13, cs::AutoHScroll},
            {IDC_MS_MOSAIC_HEIGHT, K::Edit, nullptr, 198, 46, 60, 13, cs::AutoHScroll},
            {IDC_MS_KEEP_MOSAIC_ASPECT, K::CheckBox, "縦横比を保つ", 118, 66, 100, 10, 0},

            // ----- tile pictures
            {-1, K::GroupBox, "コマ画像の設定", 7, 94, 280, 84, 0},
            {-1, K::LeftText, "幅（ピクセル）", 118, 106, 75, 10, 0},
            {-1, K::LeftText, "高さ（ピクセル）", 198, 106, 80, 10, 0},
            {-1, K::LeftText, "コマ画像選択画像サイズ", 15, 120, 100, 10, 0},
            {IDC_MS_TILE_PICTURE_WIDTH, K::Edit, nullptr, 118, 118, 60, 13, RO},
            {IDC_MS_TILE_PICTURE_HEIGHT, K::Edit, nullptr, 198, 118, 60, 13, RO},
            {-1, K::LeftText, "一コマの画像サイズ", 15, 138, 100, 10, 0},
            {IDC_MS_CELL_WIDTH, K::Edit, nullptr, 118, 136, 60, 13, cs::AutoHScroll},
            {IDC_MS_CELL_HEIGHT, K::Edit, nullptr, 198, 136, 60, 13, cs::AutoHScroll},
            {IDC_MS_KEEP_CELL_ASPECT, K::CheckBox, "縦横比を保つ", 118, 156, 100, 10, 0},

            // ----- colour correction
            {-1, K::GroupBox, "色補正", 7, 184, 280, 112, 0},
            {IDC_MS_CORRECT_TILES, K::CheckBox, "コマ画像を補正する", 15, 196, 150, 10, 0},
            {IDC_MS_TILE_CORRECTION, K::Slider, nullptr, 15, 208, 220, 16, 0},
            {IDC_MS_TILE_CORRECTION_VALUE, K::Edit, nullptr, 242, 209, 36, 13, VAL},
            {IDC_MS_CORRECT_BACKGROUND, K::CheckBox, "背景画像を補正する", 15, 230, 150, 10, 0},
            {IDC_MS_BACKGROUND_CORRECTION, K::Slider, nullptr, 15, 242, 220, 16, 0},
            {IDC_MS_BACKGROUND_CORRECTION_VALUE, K::Edit, nullptr, 242, 243, 36, 13, VAL},
            {IDC_MS_BLEND, K::CheckBox, "背景画像を透過する", 15, 264, 150, 10, 0},
            {IDC_MS_BLEND_PERCENT, K::Slider, nullptr, 15, 276, 220, 16, 0},
            {IDC_MS_BLEND_PERCENT_VALUE, K::Edit, nullptr, 242, 277, 36, 13, VAL},

            // ----- counts
            {-1, K::GroupBox, "枚数の確認", 7, 302, 280, 66, 0},
            {-1, K::LeftText, "幅方向のコマ数", 15, 314, 85, 10, 0},
            {-1, K::LeftText, "高さ方向のコマ数", 107, 314, 85, 10, 0},
            {-1, K::LeftText, "総コマ数", 199, 314, 80, 10, 0},
            {IDC_MS_COLUMN_COUNT, K::Edit, nullptr, 15, 326, 70, 13, RO},
            {-1, K::CenterText, "×", 88, 328, 16, 10, 0},
            {IDC_MS_ROW_COUNT, K::Edit, nullptr, 107, 326, 70, 13, RO},
            {-1, K::CenterText, "＝", 181, 328, 16, 10, 0},
            {IDC_MS_TOTAL_COUNT, K::Edit, nullptr, 199, 326, 70, 13, RO},
            {-1, K::LeftText, "使用可能なコマ数", 15, 348, 90, 10, 0},
            {IDC_MS_USABLE_TILES, K::Edit, nullptr, 107, 346, 70, 13, RO},

            // ----- under "最適画像を選抜する"
            {-1, K::LeftText, "バラバラ度１", 313, 34, 100, 10, 0},
            {IDC_MS_SCATTER1, K::Slider, nullptr, 313, 45, 135, 16, 0},
            {IDC_MS_SCATTER1_VALUE, K::Edit, nullptr, 452, 46, 32, 13, VAL},
            {-1, K::LeftText, "バラバラ度２", 313, 66, 100, 10, 0},
            {IDC_MS_SCATTER2, K::Slider, nullptr, 313, 77, 135, 16, 0},
            {IDC_MS_SCATTER2_VALUE, K::Edit, nullptr, 452, 78, 32, 13, VAL},
            {-1, K::LeftText, "形状認識", 313, 98, 100, 10, 0},
            {IDC_MS_SHAPE, K::Slider, nullptr, 313, 109, 135, 16, 0},
            {IDC_MS_SHAPE_VALUE, K::Edit, nullptr, 452, 110, 32, 13, VAL},
            {IDC_MS_WEIGHT_RED_LABEL, K::LeftText, "赤を重視", 315, 180, 120, 10, 0},
            {IDC_MS_WEIGHT_RED, K::Slider, nullptr, 315, 191, 130, 16, 0},
            {IDC_MS_WEIGHT_RED_VALUE, K::Edit, nullptr, 450, 192, 32, 13, VAL},
            {IDC_MS_WEIGHT_GREEN_LABEL, K::LeftText, "緑を重視", 315, 212, 120, 10, 0},
            {IDC_MS_WEIGHT_GREEN, K::Slider, nullptr, 315, 223, 130, 16, 0},
            {IDC_MS_WEIGHT_GREEN_VALUE, K::Edit, nullptr, 450, 224, 32, 13, VAL},
            {IDC_MS_WEIGHT_BLUE_LABEL, K::LeftText, "青を重視", 315, 244, 120, 10, 0},
            {IDC_MS_WEIGHT_BLUE, K::Slider, nullptr, 315, 255, 130, 16, 0},
            {IDC_MS_WEIGHT_BLUE_VALUE, K::Edit, nullptr, 450, 256, 32, 13, VAL},

            // ----- under "使用回数を制限する"
            {IDC_MS_USE_LIMIT_LABEL, K::LeftText, "制限回数（　総コマ数　÷　使用可能なコマ数　）", 510, 34, 155, 10, 0},
            {IDC_MS_USE_LIMIT, K::Edit, nullptr, 510, 48, 60, 13, RO},

            // ----- under "ドット絵タイプ"
            {-1, K::GroupBox, "誤差拡散の係数", 682, 110, 200, 62, 0},
            {-1, K::RightText, "走査方向→", 690, 128, 86, 10, 0},
            {IDC_MS_COEF_CENTRE, K::Edit, nullptr, 782, 126, 30, 13, cs::Disabled | cs::CenterText},
            {IDC_MS_COEF_RIGHT, K::Edit, nullptr, 819, 126, 30, 13, cs::CenterText},
            {IDC_MS_COEF_BELOW_LEFT, K::Edit, nullptr, 745, 146, 30, 13, cs::CenterText},
            {IDC_MS_COEF_BELOW, K::Edit, nullptr, 782, 146, 30, 13, cs::CenterText},
            {IDC_MS_COEF_BELOW_RIGHT, K::Edit, nullptr, 819, 146, 30, 13, cs::CenterText},
            {-1, K::GroupBox, "誤差拡散の効果", 682, 180, 200, 56, 0},
            {IDC_MS_DIFFUSION_STRENGTH, K::Slider, nullptr, 690, 194, 145, 16, 0},
            {IDC_MS_DIFFUSION_STRENGTH_VALUE, K::Edit, nullptr, 842, 195, 32, 13, VAL},
            {-1, K::LeftText, "誤差拡散しない", 690, 214, 70, 10, 0},
            {-1, K::RightText, "誤差拡散する", 765, 214, 70, 10, 0},

            // ----- buttons
            {IDC_MS_SAVE, K::PushButton, "設定を保存", 295, 380, 70, 16, 0},
            {IDC_MS_LOAD, K::PushButton, "設定を開く", 372, 380, 70, 16, 0},
            {IDC_MS_RESET, K::PushButton, "初期値に戻す", 449, 380, 70, 16, 0},
            {1, K::DefPushButton, "OK", 750, 380, 65, 16, 0},
            {2, K::PushButton, "ｷｬﾝｾﾙ", 822, 380, 65, 16, 0},

            // ----- unused, never shown
            {IDC_MS_HIDDEN_LIST, K::ListBox, nullptr, 7, 378, 40, 20, cs::Hidden},
            {-1, K::LeftText, "初期画像", 52, 382, 40, 10, cs::Hidden},
            {-1, K::GroupBox, nullptr, 100, 376, 60, 26, cs::Hidden},
        }};
    // Vertically, the left boxes end at 88, 178, 296 and 368 with 6 units between them. The big
    // box also ends at 368, and the buttons occupy 380 to 396 inside the 406-high dialog.
    return def;
}

} // namespace res
