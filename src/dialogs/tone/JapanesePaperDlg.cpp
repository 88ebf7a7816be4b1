#include "dialogs/tone/JapanesePaperDlg.h"

#include "dialogs/tone/JapanesePaperPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/JapanesePaperTemplate.h"

#include <QSlider>

#include <algorithm>

CJapanesePaperDlg::CJapanesePaperDlg(QWidget* parent) : dialogs::PreviewDialog(res::JapanesePaperTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
    // Every change of the radius, by mouse or keyboard, moves the hidden rank with it, so
    // the rank can never fall outside the window; the release repaints as any slider's.
    connect(item<QSlider>(res::IDC_SLIDER1), &QSlider::valueChanged, this,
            [this](int r) { OnRadiusChanged(r); });
}

CJapanesePaperDlg::~CJapanesePaperDlg() = default;

bool CJapanesePaperDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* radiusSlider = item<QSlider>(res::IDC_SLIDER1);
    radiusSlider->setRange(1, 7);
    radiusSlider->setValue(3);
    auto* rankSlider = item<QSlider>(res::IDC_SLIDER2);
    rankSlider->setRange(0, 48);
    rankSlider->setValue(24);
    // A tenth of the larger side; a picture below 20 pixels (or none) gets 2..2, so the
    // spray's window is never empty.
    const int m = std::max(PictureWidth(), PictureHeight()) / 10;
    const int high = std::max(2, m);
    auto* roughnessSlider = item<QSlider>(res::IDC_SLIDER3);
    roughnessSlider->setRange(2, high);
    roughnessSlider->setValue(std::clamp(m / 10, 2, high));
    return true;
}

void CJapanesePaperDlg::OnRadiusChanged(int r) { dialogs::setRankRangeForRadius(*item<QSlider>(res::IDC_SLIDER2), r); }

void CJapanesePaperDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, rank);
    dx.slider(res::IDC_SLIDER3, roughness);
}

void CJapanesePaperDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                   preview::Progress*)
{
    preview::washi::WashiPreview(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                 item<QSlider>(res::IDC_SLIDER2)->value(), item<QSlider>(res::IDC_SLIDER3)->value(),
                                 w, h);
}
