/*
 * Sets up the square-pyramid dialog's four sliders and keeps the apex sliders' ranges tied to the
 * size sliders. Every value change of either size slider reruns RangeApexSliders. Releasing a size
 * slider repaints through the base as slider 1, and the preview turns the size positions into
 * pixels before calling the pyramid preview.
 */
#include "dialogs/effects/PyramidDlg.h"

#include "dialogs/effects/PyramidPreview.h"
#include "platform/DataExchange.h"
#include "resources/CellEffectTemplates.h"
#include "resources/Ids.h"

#include <QSlider>

CPyramidDlg::CPyramidDlg(QWidget* parent) : dialogs::PreviewDialog(res::PyramidTemplate(), parent)
{
    variant.enableRoutine = true;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5}};
}

CPyramidDlg::~CPyramidDlg() = default;

bool CPyramidDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    for (int id : {res::IDC_SLIDER1, res::IDC_SLIDER2}) {
        auto* size = item<QSlider>(id);
        size->setRange(1, 50);
        size->setValue(10);
        // Keys move the sizes without a release, so the apex ranges follow the value.
        connect(size, &QSlider::valueChanged, this, [this] { RangeApexSliders(); });
    }
    // The connections are made only after the size values are set, so this call gives the apex
    // sliders their first ranges; the apex positions come next, so 20 lands inside 10 .. 30.
    RangeApexSliders();
    item<QSlider>(res::IDC_SLIDER3)->setValue(20);
    item<QSlider>(res::IDC_SLIDER4)->setValue(20);
    return true;
}

void CPyramidDlg::RangeApexSliders()
{
    const int p = item<QSlider>(res::IDC_SLIDER1)->value();
    const int q = item<QSlider>(res::IDC_SLIDER2)->value();
    // setRange brings the position into the new range.
    item<QSlider>(res::IDC_SLIDER3)->setRange(p, 3 * p);
    // Example: a length position of 5 gives 5 .. 15, and an apex y at 20 is pulled to 15.
    item<QSlider>(res::IDC_SLIDER4)->setRange(q, 3 * q);
}

void CPyramidDlg::OnBlockSizeReleased() { dialogs::PreviewDialog::OnReleasedCaptureSlider(res::IDC_SLIDER1); }

void CPyramidDlg::OnReleasedCaptureSlider(int sliderId)
{
    // Both size sliders repaint as slider 1 in the base; the apex sliders take the base's own
    // handling.
    if (sliderId == res::IDC_SLIDER1 || sliderId == res::IDC_SLIDER2)
        OnBlockSizeReleased();
    else
        dialogs::PreviewDialog::OnReleasedCaptureSlider(sliderId);
}

void CPyramidDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, blockWidth);
    dx.slider(res::IDC_SLIDER2, blockLength);
    dx.slider(res::IDC_SLIDER3, centerX);
    dx.slider(res::IDC_SLIDER4, centerY);
}

void CPyramidDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                             preview::Progress*)
{
    // Size positions count 4 pixels each, so position 10 is a 40-pixel block; the apex positions
    // pass as pixels, so p .. 3p spans a quarter to three quarters of 4p.
    preview::pyramid::PyramidPreview(source, target, 4 * item<QSlider>(res::IDC_SLIDER1)->value(),
                                     4 * item<QSlider>(res::IDC_SLIDER2)->value(),
                                     item<QSlider>(res::IDC_SLIDER3)->value(),
                                     item<QSlider>(res::IDC_SLIDER4)->value(), w, h);
}
