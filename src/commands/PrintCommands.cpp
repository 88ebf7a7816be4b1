// The halftone print commands: black and white, per-channel colour, one ink on white and
// two inks, each ordered, error-diffused or three-level; and the switch of the main view
// from fit-to-window to actual size that follows every print, since a screened picture
// reduced to fit shows moiré instead of its dots.
#include "commands/EditCommand.h"

#include "app/VelmoraView.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"

#include <array>

namespace edit {
namespace {

// The threshold matrix, copied afresh for every run so no run sees another's changes.
struct DitherMatrix {
    DitherMatrix()
    {
        // The static_assert below ties these 16 entries to kPrintDitherSize squared, so the loop
        // copies exactly the whole matrix.
        for (int i = 0; i < 16; ++i)
            entries[size_t(i)] = CQvImage::kPrintDitherMatrix[i];
    }
    // Each run builds the matrix as a temporary inside the call expression, and it lives until
    // that full expression ends, so this pointer stays valid for the whole print call.
    const int* data() const { return entries.data(); }
    // Zero-initialised before the constructor fills it.
    std::array<int, 16> entries{};
};
// Stops the build if the matrix side changes, because the array length and the copy loop are fixed
// at 16.
static_assert(CQvImage::kPrintDitherSize * CQvImage::kPrintDitherSize == 16);

// The side length handed to each ordered print together with the copied matrix.
constexpr int kOrder = CQvImage::kPrintDitherSize;

// Used as the afterUnblock hook of every command below.
void switchToActualSize(CVelmoraDoc& doc) { doc.SwitchToActualSizeAfterPrint(); }

} // namespace

// Returns twelve commands, all of the Print variant and all ending with switchToActualSize. The
// one-ink prints get their colour from a colour dialog keyed by its own name. The two-ink prints
// use a CTwoColorDlg built with 16, 17 or 18. Only the two colour diffusion and three-level prints
// set progressPerRow, to 4.
std::vector<EditCommand> PrintCommands()
{
    return {
        {.id = res::ID_FILTER_PRINT_MONO_ORDERED, .menuText = "組織的", .label = "モノクロの印刷物（組織的）",
         .run = [](StepContext& s) { s.image.PrintOrderedMono(DitherMatrix().data(), kOrder); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_MONO_DIFFUSION, .menuText = "誤差拡散", .label = "モノクロの印刷物（誤差拡散）",
         .run = [](StepContext& s) { s.image.PrintDiffusionMono(); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_MONO_THREE_LEVEL, .menuText = "３値化", .label = "モノクロの印刷物（３値化）",
         .run = [](StepContext& s) { s.image.PrintThreeLevelMono(); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_COLOR_ORDERED, .menuText = "組織的", .label = "カラーの印刷物（組織的）",
         .run = [](StepContext& s) { s.image.PrintOrderedColor(DitherMatrix().data(), kOrder); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_COLOR_DIFFUSION, .menuText = "誤差拡散", .label = "カラーの印刷物（誤差拡散）",
         .run = [](StepContext& s) { s.image.PrintDiffusionColor(); },
         .variant = Variant::Print, .progressPerRow = 4, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_COLOR_THREE_LEVEL, .menuText = "３値化", .label = "カラーの印刷物（３値化）",
         .run = [](StepContext& s) { s.image.PrintThreeLevelColor(); },
         .variant = Variant::Print, .progressPerRow = 4, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_ONE_INK_ORDERED, .menuText = "組織的", .label = "単一色の印刷物（組織的）",
         .dialog = colorDialog("soshiki_color"),
         .run = [](StepContext& s) { s.image.MonoPrintOrdered(DitherMatrix().data(), kOrder, s.color); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_ONE_INK_DIFFUSION, .menuText = "誤差拡散", .label = "単一色の印刷物（誤差拡散）",
         .dialog = colorDialog("gosakakusan_color"),
         .run = [](StepContext& s) { s.image.MonoPrintDiffusion(s.color); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_ONE_INK_THREE_LEVEL, .menuText = "３値化", .label = "単一色の印刷物（３値化）",
         .dialog = colorDialog("sanchi_color"),
         .run = [](StepContext& s) { s.image.MonoPrintThreeLevel(s.color); },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        // The two-ink prints take the dialog's right colour first.
        {.id = res::ID_FILTER_PRINT_TWO_INK_ORDERED, .menuText = "組織的", .label = "２色の印刷物（組織的）",
         .dialog = dialogOf<CTwoColorDlg>(16),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CTwoColorDlg>();
             s.image.DuotonePrintOrdered(DitherMatrix().data(), kOrder, d.color2, d.color1);
         },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_TWO_INK_DIFFUSION, .menuText = "誤差拡散", .label = "２色の印刷物（誤差拡散）",
         .dialog = dialogOf<CTwoColorDlg>(17),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CTwoColorDlg>();
             s.image.DuotonePrintDiffusion(d.color2, d.color1);
         },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
        {.id = res::ID_FILTER_PRINT_TWO_INK_THREE_LEVEL, .menuText = "３値化", .label = "２色の印刷物（３値化）",
         .dialog = dialogOf<CTwoColorDlg>(18),
         .run = [](StepContext& s) {
             const auto& d = s.dialogAs<CTwoColorDlg>();
             s.image.DuotonePrintThreeLevel(d.color2, d.color1);
         },
         .variant = Variant::Print, .afterUnblock = switchToActualSize},
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::SwitchToActualSizeAfterPrint()
{
    // With no main view there is nothing to switch.
    CVelmoraView* view = g_pVelmoraView;
    // Acts only when fitting to the window actually shrinks the picture. At zoom 0.5 it switches.
    // At zoom 1.0 or more nothing happens and no message appears.
    if (!view || !view->fitToWindow || !(view->zoom < 1.0f))
        return;
    // The user is told before the view changes.
    platform::prompts().messageBox(QStringLiteral("等倍表示に切り替えます。"), QMessageBox::Ok,
                                   QMessageBox::Information);
    // Only the flag changes: the stored fit setting stays the user's own last choice.
    view->fitToWindow = 0;
    // The zoom is recomputed with fitting off first, so UpdateScrollSizes sees the new zoom.
    view->UpdateZoom();
    view->UpdateScrollSizes();
    // Every view of the document repaints.
    view->viewport()->update();
    // The second view is optional and is repainted only when it exists.
    if (g_pRZNView)
        g_pRZNView->viewport()->update();
}
