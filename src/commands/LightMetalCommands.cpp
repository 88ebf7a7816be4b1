// The light, metal and liquid commands: light diffused from bright pixels along a line, a
// cross, a snow star or a cloud; a sphere light, a cross laser and a picture frame; metal
// in grey and colour; molten metal in grey and colour; the illustration. Each is one
// history step; every dialog here is deleted only after the repaint.
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "dialogs/effects/DiffuseCloudDlg.h"
#include "dialogs/effects/DiffuseCrossDlg.h"
#include "dialogs/effects/DiffuseLineDlg.h"
#include "dialogs/effects/DiffuseSnowDlg.h"
#include "dialogs/effects/LightSourceDlg.h"
#include "dialogs/effects/LiquidDlg.h"
#include "dialogs/effects/MetallizeDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <cstdint>

namespace edit {
namespace {

// The light source dialog's modes.
constexpr int kSphere = 0;
constexpr int kCrossLaser = 1;
constexpr int kFrame = 2;

// The metallize dialog's modes.
constexpr int kMetalGrey = 1;
constexpr int kMetalColour = 0;

// The liquid dialog's modes.
constexpr int kMoltenGrey = 0;
constexpr int kMoltenColour = 1;
constexpr int kIllustration = 2;

// Molten metal smooths with the cone of radius 5 (11 × 11, divisor 472).
constexpr int kMoltenConeRadius = 5;

constexpr Variant kLate = Variant::DialogAfterRepaint;

// Whole degrees to radians: π first, then 1/180.
double radians(int degrees) { return double(degrees) * core::kPi * core::kDegToRad; }

// The threshold sliders run from 0 to 255; the methods take the low byte.
uint8_t lowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }

// The tone curve's strength falls as the gloss rises.
int strengthOf(int gloss) { return 80 - gloss; }

// The light centre, the spread (the method's outer reach) before the size, the colour.
void addLight(StepContext& s, void (CQvImage::*method)(int, int, int, int, uint8_t, uint8_t, uint8_t))
{
    const auto& d = s.dialogAs<CLightSourceDlg>();
    (s.image.*method)(d.centerX, d.centerY, d.spread, d.lightSize, d.lightRed, d.lightGreen, d.lightBlue);
}

// The picture smoothed on the overlay, pass after pass in place, taken back as the base and
// given the tone curve; overlay and base are both gone afterwards.
void moltenMetal(StepContext& s, bool grey)
{
    const auto& d = s.dialogAs<CLiquidDlg>();
    CQvImage& p = s.image;
    p.CopyPixelsToOver();
    const core::SquareKernel cone = core::coneKernel(kMoltenConeRadius);
    for (int pass = 0; pass < d.softness; ++pass)
        p.ConvolveOver(cone.weights.data(), cone.size, cone.divisor);
    p.CopyOverToBase();
    p.FreeOver();
    if (grey)
        p.MetalGray(strengthOf(d.gloss));
    else
        p.MetalColor(strengthOf(d.gloss));
}

int softnessOf(const StepContext& s) { return s.dialogAs<CLiquidDlg>().softness; }

} // namespace

std::vector<EditCommand> LightMetalCommands()
{
    return {
        {.id = res::ID_FILTER_LIGHT_LINE, .menuText = "ライン", .label = "光の拡散（ライン）",
         .dialog = dialogOf<CDiffuseLineDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CDiffuseLineDlg>();
             s.image.DiffuseLightLine(d.radius, radians(d.angle), lowByte(d.threshold));
         },
         .variant = kLate},
        {.id = res::ID_FILTER_LIGHT_CROSS, .menuText = "クロス", .label = "光の拡散（クロス）",
         .dialog = dialogOf<CDiffuseCrossDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CDiffuseCrossDlg>();
             s.image.DiffuseLightCross(d.radius, radians(d.angle1), radians(d.angle2), lowByte(d.threshold));
         },
         .variant = kLate},
        {.id = res::ID_FILTER_LIGHT_SNOW, .menuText = "スノー", .label = "光の拡散（スノー）",
         .dialog = dialogOf<CDiffuseSnowDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CDiffuseSnowDlg>();
             s.image.DiffuseLightSnow(d.radius, radians(d.angle1), radians(d.angle2), radians(d.angle3),
                                      lowByte(d.threshold));
         },
         .variant = kLate},
        {.id = res::ID_FILTER_LIGHT_CLOUD, .menuText = "クラウド", .label = "光の拡散（クラウド）",
         .dialog = dialogOf<CDiffuseCloudDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CDiffuseCloudDlg>();
             s.image.DiffuseLightCloud(d.radius, lowByte(d.threshold));
         },
         .variant = kLate},
        {.id = res::ID_FILTER_LIGHT_SPHERE, .menuText = "球体", .label = "光源を追加（球体）",
         .dialog = dialogOf<CLightSourceDlg>(kSphere),
         .run = [](StepContext& s) { addLight(s, &CQvImage::AddLightSphere); },
         .variant = kLate},
        {.id = res::ID_FILTER_CROSS_LASER, .menuText = "クロスレーザー", .label = "光源を追加（クロスレーザー）",
         .dialog = dialogOf<CLightSourceDlg>(kCrossLaser),
         .run = [](StepContext& s) { addLight(s, &CQvImage::AddLightCrossLaser); },
         .variant = kLate},
        // The frame's width is the size slider; the hidden spread slider is not read.
        {.id = res::ID_FILTER_PICTURE_FRAME, .menuText = "額縁", .label = "額縁",
         .dialog = dialogOf<CLightSourceDlg>(kFrame),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CLightSourceDlg>();
             s.image.FrameBorder(d.lightSize, d.lightRed, d.lightGreen, d.lightBlue);
         },
         .variant = kLate},
        {.id = res::ID_FILTER_METAL_GRAY, .menuText = "金属（グレー）", .label = "金属（グレー）",
         .dialog = dialogOf<CMetallizeDlg>(kMetalGrey),
         .run = [](StepContext& s) { s.image.MetalGray(strengthOf(s.dialogAs<CMetallizeDlg>().gloss)); },
         .variant = kLate, .progressPerRow = 3},
        {.id = res::ID_FILTER_METAL_COLOR, .menuText = "金属（カラー）", .label = "金属（カラー）",
         .dialog = dialogOf<CMetallizeDlg>(kMetalColour),
         .run = [](StepContext& s) { s.image.MetalColor(strengthOf(s.dialogAs<CMetallizeDlg>().gloss)); },
         .variant = kLate},
        // Molten metal commits nothing first: the chain makes its own base from the overlay.
        {.id = res::ID_FILTER_LIQUID_METAL_GRAY, .menuText = "溶けた金属（グレー）", .label = "溶けた金属（グレー）",
         .dialog = dialogOf<CLiquidDlg>(kMoltenGrey),
         .run = [](StepContext& s) { moltenMetal(s, true); },
         .variant = Variant::NoCommit | kLate,
         .progressHigh = [](const StepContext& s) { return (softnessOf(s) + 3) * s.image.height; }},
        {.id = res::ID_FILTER_LIQUID_METAL_COLOR, .menuText = "溶けた金属（カラー）", .label = "溶けた金属（カラー）",
         .dialog = dialogOf<CLiquidDlg>(kMoltenColour),
         .run = [](StepContext& s) { moltenMetal(s, false); },
         .variant = Variant::NoCommit | kLate,
         .progressHigh = [](const StepContext& s) { return (softnessOf(s) + 2) * s.image.height; }},
        // The softness slider is the illustration's effect, the weight of the metal.
        {.id = res::ID_FILTER_ILLUSTRATION, .menuText = "イラスト", .label = "イラスト",
         .dialog = dialogOf<CLiquidDlg>(kIllustration),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CLiquidDlg>();
             s.image.Illustration(strengthOf(d.gloss), d.softness);
         },
         .variant = kLate, .progressPerRow = 3},
    };
}

} // namespace edit
