#include "support/DialogCatalog.h"

#include "dialogs/effects/BlindDlg.h"
#include "dialogs/effects/ButtonEffectDlg.h"
#include "dialogs/effects/CellMosaicDlg.h"
#include "dialogs/effects/CirclePatternDlg.h"
#include "dialogs/effects/DiffuseCloudDlg.h"
#include "dialogs/effects/DiffuseCrossDlg.h"
#include "dialogs/effects/DiffuseLineDlg.h"
#include "dialogs/effects/DiffuseSnowDlg.h"
#include "dialogs/effects/LightSourceDlg.h"
#include "dialogs/effects/PyramidDlg.h"
#include "dialogs/effects/SprayDlg.h"
#include "dialogs/effects/SprayMoveDlg.h"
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

namespace testing_support {
namespace {

template <class D>
std::unique_ptr<dialogs::PreviewDialog> withMode(int mode)
{
    auto d = std::make_unique<D>();
    d->mode = mode;
    return d;
}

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
    if constexpr (requires(D& x) { x.mode; })
        d->mode = mode;
    d->newWidth = dialogs::PreviewDialog::PictureWidth();
    d->newHeight = dialogs::PreviewDialog::PictureHeight();
    return d;
}

} // namespace

const std::vector<DialogCatalogRow>& DialogCatalog()
{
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
        // spray and spray-move dialogs
        {175, "CSprayDlg", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                            25, 26, 27, 28},
         withMode<CSprayDlg>},
        {191, "CSprayMoveDlg", {}, plain<CSprayMoveDlg>},
    };
    return rows;
}

} // namespace testing_support
