/*
 * Picks the caption and slider range from mode at init, then on each preview reads the slider's
 * live value and dispatches to a single convolution, repeated cone passes or a Gaussian, each
 * drawn over the region the base dialog prepared.
 */
#include "dialogs/tone/BlurDlg.h"

#include "dialogs/tone/KernelPreview.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/KernelDialogTemplates.h"

#include <QSlider>

CBlurDlg::CBlurDlg(QWidget* parent) : dialogs::PreviewDialog(res::BlurTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
    variant.progress = true;
}

CBlurDlg::~CBlurDlg() = default;

bool CBlurDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    slider->setRange(1, 5);
    switch (mode) {
    case 1:
        setWindowTitle(QStringLiteral("ぼかし"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("シャープ"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("ぼかし強"));
        break;
    case 4:
        setWindowTitle(QStringLiteral("ガウスぼかし"));
        // Only the Gaussian widens the range, and its level goes to GaussianPreview directly as a
        // double.
        slider->setRange(3, 100);
        break;
    default:
        break;   // the template's caption
    }
    return true;
}

void CBlurDlg::DoDataExchange(platform::DataExchange& dx) { dx.slider(res::IDC_SLIDER1, level); }

void CBlurDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                          preview::Progress* progress)
{
    const int L = item<QSlider>(res::IDC_SLIDER1)->value();
    switch (mode) {
    case 1:
    case 2: {
        const core::SquareKernel k = mode == 1 ? core::coneKernel(L) : core::sharpenKernel(L);
        // An empty kernel skips the convolution.
        if (k.size > 0)
            preview::edge::ConvolvePreview(source, target, k.weights.data(), k.size, k.divisor, w, h, progress);
        break;
    }
    case 3:
        // The 11 × 11 cone at every level; the level gives the passes.
        if (L >= 1 && L <= 5) {
            // Static: built once, on the first strong-blur preview.
            static const core::SquareKernel cone = core::coneKernel(5);
            // Passes are L + 1: level 1 runs 2, level 5 runs 6.
            preview::edge::ConvolvePassesPreview(source, target, cone.weights.data(), cone.size, cone.divisor, L + 1,
                                                 w, h, progress);
        }
        break;
    case 4:
        preview::kernel::GaussianPreview(source, target, double(L), w, h, progress);
        break;
    default:
        break;   // the region stays as copied
    }
}
