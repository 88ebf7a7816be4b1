// The neighbourhood and edge commands: noise added and removed, shake, brightness maximum
// and minimum, the painting and Japanese paper rank filters and the two edge pictures, each
// one history step; and the older outline and mesh commands, which convolve a masked base
// layer with fixed kernels and are reached by their ids alone.
#include "commands/EditCommand.h"
#include "dialogs/effects/PaintingDlg.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "dialogs/tone/JapanesePaperDlg.h"
#include "dialogs/tone/MaxMinBrightnessDlg.h"
#include "dialogs/tone/ShakeDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {
namespace {

// The maximum and minimum dialog's modes.
constexpr int kMaximum = 0;
constexpr int kMinimum = 1;

// The X kernel's divisors: 10 brightens the 21 taps' average by 2.1.
constexpr int kMeshBrightDivisor = 10;
constexpr int kMeshDivisor = 21;

void convolve(CQvImage& image, const core::SquareKernel& k, int divisor)
{
    image.Convolve(k.weights.data(), k.size, divisor);
}
void convolve(CQvImage& image, const core::SquareKernel& k) { convolve(image, k, k.divisor); }

} // namespace

std::vector<EditCommand> NeighbourhoodCommands()
{
    return {
        {.id = res::ID_FILTER_ADD_NOISE, .menuText = "ノイズを加える ", .label = "ノイズを加える",
         .dialog = dialogOf<CAddNoiseDlg>(),
         .run = [](StepContext& s) {
             // The grid takes the roughness as its steps, the random placement as its chance.
             const auto& d = s.dialogAs<CAddNoiseDlg>();
             if (d.noiseType == 0)
                 s.image.AddNoiseGrid(d.colorRed, d.colorGreen, d.colorBlue, d.roughness, d.roughness, d.noiseSize,
                                      d.noiseSize);
             else if (d.noiseType == 1)
                 s.image.AddNoiseRandom(d.colorRed, d.colorGreen, d.colorBlue, d.noiseSize, d.noiseSize,
                                        d.roughness);
         },
         .progressPerRow = 3},
        {.id = res::ID_FILTER_REMOVE_NOISE, .menuText = "ノイズを除去", .label = "ノイズを除去",
         .run = [](StepContext& s) { s.image.RemoveNoise(); }},
        {.id = res::ID_FILTER_SHAKE, .menuText = "ぶれ", .label = "ぶれ", .dialog = dialogOf<CShakeDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CShakeDlg>();
             s.image.Shake(d.shiftX, d.shiftY);
         }},
        {.id = res::ID_FILTER_MAXIMUM, .menuText = "明るさの最大値", .label = "明るさの最大値",
         .dialog = dialogOf<CMaxMinBrightnessDlg>(kMaximum),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CMaxMinBrightnessDlg>();
             s.image.MaxFilter(d.radius, d.shape);
         }},
        {.id = res::ID_FILTER_MINIMUM, .menuText = "明るさの最小値", .label = "明るさの最小値",
         .dialog = dialogOf<CMaxMinBrightnessDlg>(kMinimum),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CMaxMinBrightnessDlg>();
             s.image.MinFilter(d.radius, d.shape);
         }},
        {.id = res::ID_FILTER_PAINTING, .menuText = "絵画", .label = "絵画", .dialog = dialogOf<CPaintingDlg>(),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CPaintingDlg>();
             s.image.RankFilter(d.radius, d.brightness);
         }},
        {.id = res::ID_FILTER_JAPANESE_PAPER, .menuText = "和紙", .label = "和紙",
         .dialog = dialogOf<CJapanesePaperDlg>(),
         .run = [](StepContext& s) {
             // The status text is already up when the picture is first committed.
             const auto& d = s.dialogAs<CJapanesePaperDlg>();
             s.image.CommitToBase();
             s.image.SprayUniform(d.roughness);
             s.image.CommitToBase();
             s.image.RankFilter(d.radius, d.rank);
         },
         .variant = Variant::NoCommit,
         .progressHigh = [](const StepContext& s) {
             return (s.dialogAs<CJapanesePaperDlg>().radius + 5) * s.image.height;
         }},
        {.id = res::ID_FILTER_EDGE_BLACK_BASE, .menuText = "黒ベース", .label = "エッジ（黒ベース）",
         .run = [](StepContext& s) { s.image.EdgeBlackBase(); }},
        {.id = res::ID_FILTER_EDGE_WHITE_BASE, .menuText = "白ベース", .label = "エッジ（白ベース）",
         .run = [](StepContext& s) { s.image.EdgeWhiteBase(); }},
        // The older commands: a masked base layer, no menu entry, no update handler.
        {.id = res::ID_FILTER_OUTLINE_RING, .label = "輪郭抽出",
         .run = [](StepContext& s) { convolve(s.image, core::ringKernel()); },
         .variant = Variant::LegacyMasked, .progressPerRow = 10, .update = Update::None, .statusText = "輪郭抽出"},
        {.id = res::ID_FILTER_MESH_BRIGHT,
         .run = [](StepContext& s) { convolve(s.image, core::xKernel(), kMeshBrightDivisor); },
         .variant = Variant::LegacyMasked, .progressPerRow = 10, .update = Update::None, .rowText = "網目"},
        {.id = res::ID_FILTER_MESH,
         .run = [](StepContext& s) { convolve(s.image, core::xKernel(), kMeshDivisor); },
         .variant = Variant::LegacyMasked, .progressPerRow = 10, .update = Update::None, .statusText = "網目",
         .rowText = "網目"},
        {.id = res::ID_FILTER_OUTLINE_COLUMNS, .label = "輪郭抽出",
         .run = [](StepContext& s) {
             // Both read the base layer: only the second result stays.
             convolve(s.image, core::columnDifferenceKernel());
             convolve(s.image, core::rereadKernel());
         },
         .variant = Variant::LegacyMasked, .progressPerRow = 10, .update = Update::None, .statusText = "輪郭抽出"},
        {.id = res::ID_FILTER_OUTLINE_CORNERS, .label = "輪郭抽出",
         .run = [](StepContext& s) {
             // With an overlay the result is the overlay's negative, else the picture's.
             convolve(s.image, core::cornerKernel());
             s.image.CopyOverToBase();
             s.image.Invert();
         },
         .variant = Variant::LegacyMasked, .progressPerRow = 12, .update = Update::None, .statusText = "輪郭抽出"},
    };
}

} // namespace edit
