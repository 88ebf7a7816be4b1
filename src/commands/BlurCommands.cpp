// The blur and sharpen commands: each convolves the picture with a kernel from the shared
// kernel builders (the same ones their dialogs preview with), or runs the Gaussian blur,
// in one history step. The strong and flowing blurs convolve the overlay in place, pass
// after pass; the directional shake is an older command that keeps a masked base layer.
#include "commands/EditCommand.h"
#include "dialogs/tone/BlurDlg.h"
#include "dialogs/tone/CustomFilterDlg.h"
#include "dialogs/tone/DirectionalShakeDlg.h"
#include "dialogs/tone/UnsharpMaskDlg.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "resources/Ids.h"

namespace edit {
namespace {

// The blur dialog's modes.
constexpr int kBlur = 1;
constexpr int kSharpen = 2;
constexpr int kStrongBlur = 3;
constexpr int kGaussian = 4;

// The unsharp-mask dialog's modes.
constexpr int kUnsharpMask = 4;
constexpr int kFlowingBlur = 5;

// The strong blur's kernel: the cone of radius 5.
constexpr int kStrongBlurRadius = 5;

// The slider ranges of the strong blur's level and the flowing blur's strength.
constexpr int kStrongBlurLowest = 1;
constexpr int kStrongBlurHighest = 5;
constexpr int kFlowStrengthLowest = 1;
constexpr int kFlowStrengthHighest = 5;

// The picture's buffers store rows bottom first.
constexpr auto kPictureRows = edge::RowOrder::BottomUp;

// A value outside the slider's range builds no kernel; then nothing is convolved and the
// step records the picture unchanged.
void convolve(CQvImage& image, const core::SquareKernel& k)
{
    if (k.size > 0)
        image.Convolve(k.weights.data(), k.size, k.divisor);
}

int blurLevel(const StepContext& s) { return s.dialogAs<CBlurDlg>().level; }

} // namespace

std::vector<EditCommand> BlurCommands()
{
    return {
        {.id = res::ID_FILTER_BLUR, .menuText = "ぼかし ", .label = "ぼかし", .dialog = dialogOf<CBlurDlg>(kBlur),
         .run = [](StepContext& s) { convolve(s.image, core::coneKernel(blurLevel(s))); }},
        {.id = res::ID_FILTER_SHARPEN, .menuText = "シャープ ", .label = "シャープ",
         .dialog = dialogOf<CBlurDlg>(kSharpen),
         .run = [](StepContext& s) { convolve(s.image, core::sharpenKernel(blurLevel(s))); }},
        {.id = res::ID_FILTER_UNSHARP_MASK, .menuText = "アンシャープマスク ", .label = "アンシャープマスク",
         .dialog = dialogOf<CUnsharpMaskDlg>(kUnsharpMask),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CUnsharpMaskDlg>();
             const core::SquareKernel k = core::coneKernel(d.value1);
             if (k.size > 0)
                 s.image.UnsharpMask(k.weights.data(), k.size, k.divisor, d.amount);
         }},
        {.id = res::ID_FILTER_CUSTOM, .menuText = "カスタムフィルタ ", .label = "カスタムフィルタ",
         .dialog = dialogOf<CCustomFilterDlg>(),
         .run = [](StepContext& s) {
             // The grid reads as the picture is seen: its top row weights the row above.
             const auto& d = s.dialogAs<CCustomFilterDlg>();
             convolve(s.image, core::customKernel(d.weights, d.coefficient, kPictureRows));
         }},
        {.id = res::ID_FILTER_BLUR_MORE, .menuText = "ぼかし強 ", .label = "ぼかし強",
         .dialog = dialogOf<CBlurDlg>(kStrongBlur),
         .run = [](StepContext& s) {
             // Level + 1 passes in place on the overlay; no base layer is made. A level the
             // slider cannot give (a stored or scripted one) runs no filter.
             const int level = blurLevel(s);
             if (level < kStrongBlurLowest || level > kStrongBlurHighest)
                 return;
             const core::SquareKernel k = core::coneKernel(kStrongBlurRadius);
             s.image.CopyPixelsToOver();
             for (int pass = 0; pass <= level; ++pass)
                 s.image.ConvolveOver(k.weights.data(), k.size, k.divisor);
             s.image.CopyOverToPixels();
             s.image.FreeOver();
         },
         .variant = Variant::NoCommit,
         .progressHigh = [](const StepContext& s) { return (blurLevel(s) + 2) * s.image.height; }},
        {.id = res::ID_FILTER_BLUR_FLOW, .menuText = "流れるように ", .label = "流れるように",
         .dialog = dialogOf<CUnsharpMaskDlg>(kFlowingBlur),
         .run = [](StepContext& s) {
             // Strength + 1 passes of the line in place on a copy of the committed picture.
             const auto& d = s.dialogAs<CUnsharpMaskDlg>();
             // An angle step or a strength outside its slider's range runs no kernel.
             const core::SquareKernel k = core::lineKernel(d.value1, kPictureRows);
             if (k.size == 0 || d.value2 < kFlowStrengthLowest || d.value2 > kFlowStrengthHighest)
                 return;
             s.image.CopyBaseToOver();
             for (int pass = 0; pass <= d.value2; ++pass)
                 s.image.ConvolveOver(k.weights.data(), k.size, k.divisor);
             s.image.FreeBase();
             s.image.CopyOverToPixels();
             s.image.FreeOver();
         },
         .progressHigh = [](const StepContext& s) {
             return (s.dialogAs<CUnsharpMaskDlg>().value2 + 2) * s.image.height;
         }},
        {.id = res::ID_FILTER_DIRECTIONAL_SHAKE, .label = "ぶれ", .dialog = dialogOf<CDirectionalShakeDlg>(),
         .run = [](StepContext& s) {
             convolve(s.image, core::shakeKernel(s.dialogAs<CDirectionalShakeDlg>().direction, kPictureRows));
         },
         .variant = Variant::LegacyMasked | Variant::DialogAfterRepaint, .progressPerRow = 10,
         .update = Update::None, .statusText = "ぶれ"},
        {.id = res::ID_FILTER_GAUSSIAN_BLUR, .menuText = "ガウスぼかし", .label = "ガウスぼかし",
         .dialog = dialogOf<CBlurDlg>(kGaussian),
         .run = [](StepContext& s) { s.image.GaussianBlur(double(blurLevel(s))); },
         .progressHigh = [](const StepContext& s) { return s.image.width + 2 * s.image.height; }},
    };
}

} // namespace edit
