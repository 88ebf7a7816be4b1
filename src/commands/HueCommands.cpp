// The commands that recolour the picture by hue while keeping its light and dark: the
// filter between two colours, the filter to one hue, and the seven hue gradients.
#include "commands/EditCommand.h"

#include "dialogs/tone/HueGradationDlg.h"
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <cstdint>

namespace edit {
namespace {

const CHueGradationDlg& gradation(const StepContext& s) { return s.dialogAs<CHueGradationDlg>(); }

} // namespace

std::vector<EditCommand> HueCommands()
{
    // The gradient modes follow the dialog's captions, not the menu's order. The two
    // rotating gradients turn the hue `spacing` times round, scaled by 5.
    return {
        // The left colour (bright pixels) first.
        {.id = res::ID_FILTER_TWO_COLORS, .menuText = "２色指定", .label = "カラーフィルタ（２色指定）",
         .dialog = dialogOf<CTwoColorDlg>(1),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CTwoColorDlg>();
             s.image.TwoColorFilter(d.red1, d.green1, d.blue1, d.red2, d.green2, d.blue2);
         }},
        {.id = res::ID_FILTER_SINGLE_HUE, .menuText = "単一色相", .label = "カラーフィルタ（単一色相）",
         .dialog = dialogOf<CSingleHueFilterDlg>(),
         .run = [](StepContext& s) { s.image.SingleHueFilter(int16_t(s.dialogAs<CSingleHueFilterDlg>().hue)); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_HORIZONTAL, .menuText = "水平", .label = "色相グラデーション（水平）",
         .dialog = dialogOf<CHueGradationDlg>(0),
         .run = [](StepContext& s) { s.image.HueGradientH(gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_VERTICAL, .menuText = "垂直", .label = "色相グラデーション（垂直）",
         .dialog = dialogOf<CHueGradationDlg>(1),
         .run = [](StepContext& s) { s.image.HueGradientV(gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_LEFT_DIAGONAL, .menuText = "左斜め", .label = "色相グラデーション（左斜め）",
         .dialog = dialogOf<CHueGradationDlg>(2),
         .run = [](StepContext& s) { s.image.HueGradientLeftDiagonal(gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_RIGHT_DIAGONAL, .menuText = "右斜め",
         .label = "色相グラデーション（右斜め）", .dialog = dialogOf<CHueGradationDlg>(5),
         .run = [](StepContext& s) { s.image.HueGradientRightDiagonal(gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_CONCENTRIC, .menuText = "同心円", .label = "色相グラデーション（同心円）",
         .dialog = dialogOf<CHueGradationDlg>(3),
         .run = [](StepContext& s) { s.image.HueGradientConcentric(gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_ROTATION, .menuText = "回転", .label = "色相グラデーション（回転）",
         .dialog = dialogOf<CHueGradationDlg>(4),
         .run = [](StepContext& s) { s.image.HueGradientRotation(5 * gradation(s).spacing, gradation(s).hue); }},
        {.id = res::ID_FILTER_HUE_GRADIENT_HEXAGON, .menuText = "正六角形回転",
         .label = "色相グラデーション（正六角形回転）", .dialog = dialogOf<CHueGradationDlg>(6),
         .run = [](StepContext& s) {
             const auto& d = gradation(s);
             s.image.HueGradientHexagon(d.side, 5 * d.spacing, d.hue);
         }},
    };
}

} // namespace edit
