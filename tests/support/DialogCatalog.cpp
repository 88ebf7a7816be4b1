/*
 * Builds, once, the table of preview-frame parameter dialogs that the dialog sweep walks. Each row
 * pairs a template id and class name with the modes its commands set and a factory taking a mode.
 * The factories are small templates that create the dialog and then set its mode, ignore the mode,
 * or also fill size fields from the picture shown when the factory runs. The table lives in a
 * function-local static, so it is built on the first call and the returned reference stays valid
 * for the rest of the run.
 */
#include "support/DialogCatalog.h"

#include "commands/CompositeImageDlg.h"
#include "dialogs/effects/BlindDlg.h"
#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/effects/CellMosaicDlg.h"
#include "dialogs/effects/ChocolateDlg.h"
#include "dialogs/effects/CirclePatternDlg.h"
#include "dialogs/effects/CrystalDlg.h"
#include "dialogs/effects/CylinderDlg.h"
#include "dialogs/effects/DiffuseCloudDlg.h"
#include "dialogs/effects/DiffuseCrossDlg.h"
#include "dialogs/effects/DiffuseLineDlg.h"
#include "dialogs/effects/DiffuseSnowDlg.h"
#include "dialogs/effects/GlassEffectDlg.h"
#include "dialogs/effects/LightSourceDlg.h"
#include "dialogs/effects/LiquidDlg.h"
#include "dialogs/effects/MetallizeDlg.h"
#include "dialogs/effects/PaintingDlg.h"
#include "dialogs/effects/PileDlg.h"
#include "dialogs/effects/PolygonTileDlg.h"
#include "dialogs/effects/PyramidDlg.h"
#include "dialogs/effects/RandomShapeDlg.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMoveDlg.h"
#include "dialogs/effects/TwillDlg.h"
#include "dialogs/tone/AddNoiseDlg.h"
#include "dialogs/tone/BlurDlg.h"
#include "dialogs/tone/ColorAdjustDlg.h"
#include "dialogs/tone/CustomFilterDlg.h"
#include "dialogs/tone/DirectionalShakeDlg.h"
#include "dialogs/tone/FillDlg.h"
#include "dialogs/tone/HistogramDlg.h"
#include "dialogs/tone/HueGradationDlg.h"
#include "dialogs/tone/JapanesePaperDlg.h"
#include "dialogs/tone/MaxMinBrightnessDlg.h"
#include "dialogs/tone/ReducedImageDlg.h"
#include "dialogs/tone/ResizeDlg.h"
#include "dialogs/tone/RollDlg.h"
#include "dialogs/tone/ShakeDlg.h"
#include "dialogs/tone/SingleHueFilterDlg.h"
#include "dialogs/tone/SmoothReduceDlg.h"
#include "dialogs/tone/ToneAdjustDlg.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "dialogs/tone/UnsharpMaskDlg.h"
#include "edge/OutlineDlg.h"
#include "edge/SketchDlg.h"

#include <algorithm>

namespace testing_support {
namespace {

// Sets the mode after construction, so the caller gets a dialog that already carries its mode
// before it opens it; the unique_ptr<D> converts to the base pointer on return, which needs D to
// derive publicly from PreviewDialog.
template <class D>
std::unique_ptr<dialogs::PreviewDialog> withMode(int mode)
{
    auto d = std::make_unique<D>();
    d->mode = mode;
    return d;
}

// The mode parameter is unnamed and unused; it is there only so the factory fits the row's
// function type taking an int.
template <class D>
std::unique_ptr<dialogs::PreviewDialog> plain(int)
{
    return std::make_unique<D>();
}

// A size dialog opened as its command opens it: mode set, sizes from the picture.
template <class D>
std::unique_ptr<dialogs::PreviewDialog> sizedFromPicture(int mode)
{
    auto d = std::make_unique<D>();
    // The requires-expression lets classes without a mode member compile through this template,
    // dropping the mode; CSmoothReduceDlg has no modes listed, while CResizeDlg is given mode 0.
    if constexpr (requires(D& x) { x.mode; })
        d->mode = mode;
    // The sizes are read when the factory runs, not when the table is built, so they follow
    // whatever picture is shown at that moment.
    d->newWidth = dialogs::PreviewDialog::PictureWidth();
    d->newHeight = dialogs::PreviewDialog::PictureHeight();
    return d;
}

// The random-shape dialog opened as its command opens it: mode, the picture's size and the
// fineness range from its smaller side m (m / 25 .. m / 2).
std::unique_ptr<dialogs::PreviewDialog> randomShapeFromPicture(int mode)
{
    auto d = std::make_unique<CRandomShapeDlg>();
    d->mode = mode;
    const int w = dialogs::PreviewDialog::PictureWidth();
    const int h = dialogs::PreviewDialog::PictureHeight();
    // Integer division on the smaller side: a 400 × 300 picture gives m = 300, finenessMax 150 and
    // finenessMin 12; a side under 25 pixels makes the minimum 0.
    const int m = std::min(w, h);
    d->finenessMax = m / 2;
    d->finenessMin = m / 25;
    d->pictureWidth = w;
    d->pictureHeight = h;
    return d;
}

} // namespace

// Function-local static initialisation runs once, on the first call, and C++ makes it thread-safe.
const std::vector<DialogCatalogRow>& DialogCatalog()
{
    // Rows are grouped by the comments between them, and row order carries no meaning for the
    // lookup. Some mode lists start at 0 and others at 1 because they list the values the commands
    // set. A command that gains or changes a mode needs its list changed here too, or the sweep
    // will not open the dialog in that mode.
    static const std::vector<DialogCatalogRow> rows = {
        {143, "CToneAdjustDlg", {1, 2, 3, 4}, withMode<CToneAdjustDlg>},
        {188, "CSingleHueFilterDlg", {}, plain<CSingleHueFilterDlg>},
        // blur, sharpen, unsharp-mask, flowing-blur, custom and shake dialogs
        {137, "CBlurDlg", {1, 2, 3, 4}, withMode<CBlurDlg>},
        {138, "CUnsharpMaskDlg", {4, 5}, withMode<CUnsharpMaskDlg>},
        {139, "CCustomFilterDlg", {}, plain<CCustomFilterDlg>},
        {140, "CDirectionalShakeDlg", {}, plain<CDirectionalShakeDlg>},
        {187, "CTwoColorDlg", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
         withMode<CTwoColorDlg>},
        {180, "CButtonEffectDlg", {}, plain<CButtonEffectDlg>},
        // neighbourhood previews
        {147, "CMaxMinBrightnessDlg", {0, 1}, withMode<CMaxMinBrightnessDlg>},
        {181, "CJapanesePaperDlg", {}, plain<CJapanesePaperDlg>},
        {162, "COutlineDlg", {}, plain<COutlineDlg>},
        // sketch dialog of the ink and sketch effects
        {178, "CSketchDlg", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, withMode<CSketchDlg>},
        // fill, shake, reduced-image, resize and clean-reduce dialogs
        {132, "CFillDlg", {}, plain<CFillDlg>},
        {146, "CShakeDlg", {}, plain<CShakeDlg>},
        {199, "CReducedImageDlg", {1, 2, 3}, withMode<CReducedImageDlg>},
        {193, "CResizeDlg", {0}, sizedFromPicture<CResizeDlg>},
        {196, "CSmoothReduceDlg", {}, sizedFromPicture<CSmoothReduceDlg>},
        // colour adjustment, histogram correction and add-noise dialogs
        {136, "CColorAdjustDlg", {1, 2, 3, 4, 5}, withMode<CColorAdjustDlg>},
        {141, "CHistogramDlg", {}, plain<CHistogramDlg>},
        {144, "CAddNoiseDlg", {}, plain<CAddNoiseDlg>},
        // roll and light source dialogs
        {198, "CRollDlg", {1, 2, 3, 4}, withMode<CRollDlg>},
        {174, "CLightSourceDlg", {0, 1, 2}, withMode<CLightSourceDlg>},
        // hue gradation and circle pattern dialogs
        {190, "CHueGradationDlg", {0, 1, 2, 3, 4, 5, 6}, withMode<CHueGradationDlg>},
        {185, "CCirclePatternDlg", {0, 1, 2, 3, 4, 5, 6}, withMode<CCirclePatternDlg>},
        // square-pyramid, circle mosaic and beads dialogs
        {161, "CPyramidDlg", {}, plain<CPyramidDlg>},
        {149, "CCircleMosaicDlg", {}, plain<CCircleMosaicDlg>},
        {148, "CBeadsDlg", {}, plain<CBeadsDlg>},
        // light-diffusion and blind dialogs
        {160, "CDiffuseCloudDlg", {}, plain<CDiffuseCloudDlg>},
        {157, "CDiffuseLineDlg", {}, plain<CDiffuseLineDlg>},
        {158, "CDiffuseCrossDlg", {}, plain<CDiffuseCrossDlg>},
        {159, "CDiffuseSnowDlg", {}, plain<CDiffuseSnowDlg>},
        {179, "CBlindDlg", {0, 1, 2, 3, 4, 5}, withMode<CBlindDlg>},
        // painting dialog
        {155, "CPaintingDlg", {}, plain<CPaintingDlg>},
        // glass-effect, crystal, twill, chocolate-bar and cylinder dialogs
        {156, "CGlassEffectDlg", {}, plain<CGlassEffectDlg>},
        {152, "CCrystalDlg", {}, plain<CCrystalDlg>},
        {154, "CTwillDlg", {0, 1}, withMode<CTwillDlg>},
        {150, "CChocolateDlg", {}, plain<CChocolateDlg>},
        {151, "CCylinderDlg", {}, plain<CCylinderDlg>},
        // composite-image dialog
        {164, "CCompositeImageDlg", {}, plain<CCompositeImageDlg>},
        // liquid and metallize dialogs
        {177, "CLiquidDlg", {0, 1, 2}, withMode<CLiquidDlg>},
        {176, "CMetallizeDlg", {0, 1}, withMode<CMetallizeDlg>},
        // polygon-tile and random-shape dialogs
        {186, "CPolygonTileDlg", {0, 1, 2}, withMode<CPolygonTileDlg>},
        {182, "CRandomShapeDlg", {0, 1}, randomShapeFromPicture},
        // pile dialog
        {195, "CPileDlg", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, withMode<CPileDlg>},
        // spray and spray-move dialogs
        {175, "CSprayDlg", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                            25, 26, 27, 28},
         withMode<CSprayDlg>},
        {191, "CSprayMoveDlg", {}, plain<CSprayMoveDlg>},
    };
    // The caller gets a reference to the static table, not a copy.
    return rows;
}

} // namespace testing_support
