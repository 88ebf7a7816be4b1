// The cell mosaic commands: chocolate bars, beads, circles, cylinders, crystals, the two
// weaves, glass pieces and square pyramids. Each opens its dialog, chooses the filter by
// the dialog's radio group where it has one, converts the dialog's integers into the
// filter's arguments and records one history step; the dialog lives until the repaint.
#include "commands/EditCommand.h"

#include "dialogs/effects/CellMosaicDlg.h"
#include "dialogs/effects/ChocolateDlg.h"
#include "dialogs/effects/CrystalDlg.h"
#include "dialogs/effects/CylinderDlg.h"
#include "dialogs/effects/GlassEffectDlg.h"
#include "dialogs/effects/PyramidDlg.h"
#include "dialogs/effects/TwillDlg.h"
#include "dialogs/effects/TwillPreview.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

#include <cstdint>

namespace edit {
namespace {

// Both weave commands: the type's method code, the shade scaled by the type's factor.
void weave(StepContext& s, bool diagonal)
{
    // The same dialog type serves both weaves, opened with 1 for the diagonal one and 0 for the
    // straight one. d.type selects the weave type, whose factor scales the shade: a shade of 5
    // with a factor of 0.2 passes 1.0.
    const auto& d = s.dialogAs<CTwillDlg>();
    const preview::twill::TwillType& t = preview::twill::twillType(d.type);
    const double shade = double(d.shade) * t.shadeFactor;
    if (diagonal)
        s.image.DiagonalWeaveMosaic(d.radius, double(d.light), shade, t.methodCode);
    else
        s.image.WeaveMosaic(d.radius, double(d.light), shade, t.methodCode);
}

} // namespace

std::vector<EditCommand> CellMosaicCommands()
{
    // Each entry opens its dialog, and its run lambda reads the dialog's integers and calls one
    // image filter. An entry whose choice matches no branch calls no filter.
    return {
        {.id = res::ID_FILTER_CHOCOLATE_BAR, .menuText = "板チョコ", .label = "板チョコ",
         .dialog = dialogOf<CChocolateDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CChocolateDlg>();
             // One value is both the light and the shade amount.
             const auto v = int16_t(d.lightShade);
             // A feed direction of 1 selects the vertical bars and 0 the other kind; any other
             // value calls no filter.
             if (d.feedDirection == 1)
                 s.image.ChocolateMosaicVertical(d.barWidth, d.barLength, d.depth, v, v, d.feed);
             else if (d.feedDirection == 0)
                 s.image.ChocolateMosaic(d.barWidth, d.barLength, d.depth, v, v, d.feed);
         },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_BEAD, .menuText = "ビーズ", .label = "ビーズ",
         .dialog = dialogOf<CBeadsDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CBeadsDlg>();
             // Overlap mode 0 staggers the beads and 1 does not. The shade is scaled by 0.1, so 7
             // passes 0.7.
             if (d.overlapMode == 0)
                 s.image.BeadsMosaicStaggered(d.radius, double(d.light), d.shade * 0.1, d.squareness);
             else if (d.overlapMode == 1)
                 s.image.BeadsMosaic(d.radius, double(d.light), d.shade * 0.1, d.squareness);
         },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_CIRCLE, .menuText = "円形", .label = "円形",
         .dialog = dialogOf<CCircleMosaicDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CCircleMosaicDlg>();
             s.image.CircleMosaic(d.radius, d.squareness);
         },
         .variant = Variant::DialogAfterRepaint, .progressPerRow = 3},
        {.id = res::ID_FILTER_CYLINDER, .menuText = "円筒", .label = "円筒",
         .dialog = dialogOf<CCylinderDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CCylinderDlg>();
             // The curve direction is narrowed to an unsigned byte for the filter.
             const auto curve = uint8_t(d.curveDirection);
             if (d.feedDirection == 1)
                 s.image.CylinderMosaicAlt(d.cylinderWidth, d.cylinderLength, double(d.light), d.shade * 0.1, curve,
                                           d.feed);
             else if (d.feedDirection == 0)
                 s.image.CylinderMosaic(d.cylinderWidth, d.cylinderLength, double(d.light), d.shade * 0.1, curve,
                                        d.feed);
         },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_CRYSTAL, .menuText = "結晶", .label = "結晶",
         .dialog = dialogOf<CCrystalDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CCrystalDlg>();
             // Type 0 selects the Alt filter and type 1 the plain one; the shade is scaled by 0.1
             // as for the beads.
             if (d.type == 0)
                 s.image.CrystalMosaicAlt(d.radius, double(d.light), d.shade * 0.1);
             else if (d.type == 1)
                 s.image.CrystalMosaic(d.radius, double(d.light), d.shade * 0.1);
         },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_TWILL, .menuText = "斜め組織", .label = "斜め組織",
         .dialog = dialogOf<CTwillDlg>(1),
         .run = [](StepContext& s) { weave(s, true); },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_WEAVE, .menuText = "縦横組織", .label = "縦横組織",
         .dialog = dialogOf<CTwillDlg>(0),
         .run = [](StepContext& s) { weave(s, false); },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_GLASS, .menuText = "ガラス効果", .label = "ガラス効果",
         .dialog = dialogOf<CGlassEffectDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CGlassEffectDlg>();
             // The radio choices 0, 1 and 2 select the first, second and third glass effect.
             if (d.shape == 0)
                 s.image.GlassEffect1(d.width, d.length);
             else if (d.shape == 1)
                 s.image.GlassEffect2(d.width, d.length);
             else if (d.shape == 2)
                 s.image.GlassEffect3(d.width, d.length);
         },
         .variant = Variant::DialogAfterRepaint},
        {.id = res::ID_FILTER_PYRAMID, .menuText = "四角錘", .label = "四角錘",
         .dialog = dialogOf<CPyramidDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CPyramidDlg>();
             // The block sizes are multiplied by 4, so a width of 5 passes 20; the centre is
             // passed unchanged.
             s.image.PyramidEffect(4 * d.blockWidth, 4 * d.blockLength, d.centerX, d.centerY);
         },
         .variant = Variant::DialogAfterRepaint},
    };
}

} // namespace edit
