#include "dialogs/effects/PaintingDlg.h"

#include "dialogs/effects/PaintingPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/PaintingTemplate.h"

#include <QSlider>

CPaintingDlg::CPaintingDlg(QWidget* parent) : dialogs::PreviewDialog(res::PaintingTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
    // Every change of the radius, by mouse or keyboard, re-ranges the rank, so that the rank
    // always lies inside the window and OK never returns one the filter cannot take. Arrow
    // keys still request no repaint.
    connect(item<QSlider>(res::IDC_SLIDER1), &QSlider::valueChanged, this, [this](int r) { RangeRankFor(r); });
}

CPaintingDlg::~CPaintingDlg() = default;

bool CPaintingDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* radiusSlider = item<QSlider>(res::IDC_SLIDER1);
    radiusSlider->setRange(1, 7);
    radiusSlider->setValue(3);
    auto* rankSlider = item<QSlider>(res::IDC_SLIDER2);
    rankSlider->setRange(0, 48);
    rankSlider->setValue(24);
    return true;
}

void CPaintingDlg::OnReleasedCaptureSlider(int sliderId)
{
    if (sliderId == res::IDC_SLIDER1)
        OnRadiusReleased();
    else
        dialogs::PreviewDialog::OnReleasedCaptureSlider(sliderId);
}

void CPaintingDlg::OnRadiusReleased()
{
    // The repaint runs once this handler has returned, so it sees the new rank.
    OnSliderReleased();
    RangeRankFor(item<QSlider>(res::IDC_SLIDER1)->value());
}

void CPaintingDlg::RangeRankFor(int r) { dialogs::setRankRangeForRadius(*item<QSlider>(res::IDC_SLIDER2), r); }

void CPaintingDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, brightness);
}

void CPaintingDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                              preview::Progress*)
{
    preview::painting::PreviewRankFilter(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                         item<QSlider>(res::IDC_SLIDER2)->value(), w, h);
}
