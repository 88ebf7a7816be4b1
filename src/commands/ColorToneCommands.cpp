// The colour and tone commands: each reads its dialog's sliders, converts them as the
// pixel methods take them and changes the picture pixel by pixel in one history step.
// Cyan/magenta/yellow balance and average colour are older commands that leave the
// picture as it is and write their result into the overlay from a masked base layer.
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "dialogs/tone/ColorAdjustDlg.h"
#include "dialogs/tone/FillDlg.h"
#include "dialogs/tone/HistogramDlg.h"
#include "dialogs/tone/ToneAdjustDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <cstdint>

namespace edit {
namespace {

// The colour adjustment dialog's modes.
constexpr int kBalance = 1;
constexpr int kCyanMagentaYellow = 2;
constexpr int kHueSaturation = 3;
constexpr int kAverageColor = 4;
constexpr int kGamma = 5;

// The tone adjustment dialog's modes.
constexpr int kContrast = 1;
constexpr int kBrightness = 2;
constexpr int kPosterize = 3;
constexpr int kTwoLevel = 4;

const CColorAdjustDlg& colorAdjust(const StepContext& s) { return s.dialogAs<CColorAdjustDlg>(); }
int toneLevel(const StepContext& s) { return s.dialogAs<CToneAdjustDlg>().level; }

} // namespace

std::vector<EditCommand> ColorToneCommands()
{
    return {
        {.id = res::ID_COLOR_HUE_SATURATION, .menuText = "色相・彩度", .label = "色相・彩度",
         .dialog = dialogOf<CColorAdjustDlg>(kHueSaturation),
         .run = [](StepContext& s) {
             const auto& d = colorAdjust(s);
             s.image.AdjustHueSaturation(int16_t(d.value1), int16_t(d.value2), int16_t(d.value3));
         }},
        {.id = res::ID_COLOR_BALANCE, .menuText = "カラーバランス", .label = "カラーバランス",
         .dialog = dialogOf<CColorAdjustDlg>(kBalance),
         .run = [](StepContext& s) {
             const auto& d = colorAdjust(s);
             s.image.AddRGB(int16_t(d.value1), int16_t(d.value2), int16_t(d.value3));
         }},
        {.id = res::ID_COLOR_CMY_TO_OVER, .dialog = dialogOf<CColorAdjustDlg>(kCyanMagentaYellow),
         .run = [](StepContext& s) {
             const auto& d = colorAdjust(s);
             s.image.ColorBalanceToOver(int16_t(d.value1), int16_t(d.value2), int16_t(d.value3));
         },
         .variant = Variant::LegacyMasked, .update = Update::None,
         .rowText = "シアン・マゼンダ・イエロー　カラー調整"},
        {.id = res::ID_EDIT_FILL, .menuText = "塗りつぶし ", .label = "塗りつぶし", .dialog = fillDialog(),
         .run = [](StepContext& s) {
             const uint32_t color = s.dialogAs<CFillDlg>().color;
             s.image.FillColor(core::colorRefRed(color), core::colorRefGreen(color), core::colorRefBlue(color));
         }},
        {.id = res::ID_COLOR_AVERAGE_TO_OVER, .dialog = dialogOf<CColorAdjustDlg>(kAverageColor),
         .run = [](StepContext& s) {
             const auto& d = colorAdjust(s);
             s.image.AverageColorToOver(uint8_t(d.value1), uint8_t(d.value2), uint8_t(d.value3));
         },
         .variant = Variant::LegacyMasked, .update = Update::None, .rowText = "平均色調整"},
        {.id = res::ID_COLOR_HISTOGRAM, .menuText = "ヒストグラム補正", .label = "ヒストグラム補正",
         .dialog = dialogOf<CHistogramDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CHistogramDlg>();
             // Output range first: [minimum, maximum] stretched to the full range.
             s.image.MapLevels(0.0f, 255.0f, float(d.minLevel), float(d.maxLevel), d.channel);
         }},
        {.id = res::ID_COLOR_GAMMA, .menuText = "ガンマ補正", .label = "ガンマ補正",
         .dialog = dialogOf<CColorAdjustDlg>(kGamma),
         .run = [](StepContext& s) {
             // The sliders hold tenths: 10 is gamma 1.0.
             const auto& d = colorAdjust(s);
             s.image.GammaCorrect(d.value1 * 0.1, d.value2 * 0.1, d.value3 * 0.1);
         }},
        {.id = res::ID_COLOR_INVERT, .menuText = "反転", .label = "反転",
         .run = [](StepContext& s) { s.image.Invert(); }},
        {.id = res::ID_COLOR_GRAYSCALE, .menuText = "グレースケール", .label = "グレースケール",
         .run = [](StepContext& s) { s.image.Grayscale(); }},
        {.id = res::ID_COLOR_CONTRAST, .menuText = "コントラスト", .label = "コントラスト",
         .dialog = dialogOf<CToneAdjustDlg>(kContrast),
         .run = [](StepContext& s) {
             // [c, 255 − c] stretched to [0, 255]: a negative c lowers the contrast.
             const float c = float(toneLevel(s));
             s.image.MapLevels(0.0f, 255.0f, c, 255.0f - c, 0);
         }},
        {.id = res::ID_COLOR_BRIGHTNESS, .menuText = "明るさ", .label = "明るさ",
         .dialog = dialogOf<CToneAdjustDlg>(kBrightness),
         .run = [](StepContext& s) { s.image.AddBrightness(int16_t(toneLevel(s))); }},
        {.id = res::ID_COLOR_POSTERIZE, .menuText = "ポスタリゼーション", .label = "ポスタリゼーション",
         .dialog = dialogOf<CToneAdjustDlg>(kPosterize),
         .run = [](StepContext& s) { s.image.Posterize(toneLevel(s)); }},
        {.id = res::ID_COLOR_TWO_LEVEL, .menuText = "二階調", .label = "二階調",
         .dialog = dialogOf<CToneAdjustDlg>(kTwoLevel),
         .run = [](StepContext& s) { s.image.Threshold(toneLevel(s)); }},
    };
}

} // namespace edit
