/*
 * Runs the chocolate-bar dialog. OnInitDialog sets the five sliders, ranges the depth with
 * RangeDepth once width and length have their starts, then ties that range to every width or
 * length change. Releasing a size slider only requests a repaint; other releases go to the base
 * class. RunPreview reads the live slider and radio states, and DoDataExchange moves them into the
 * members.
 */
#include "dialogs/effects/ChocolateDlg.h"

#include "dialogs/effects/ChocolatePreview.h"
#include "platform/DataExchange.h"
#include "resources/ChocolateTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

#include <algorithm>

namespace {

void setSlider(QSlider* s, int low, int high, int start)
{
    s->setRange(low, high);
    s->setValue(start);
}

} // namespace

CChocolateDlg::CChocolateDlg(QWidget* parent) : dialogs::PreviewDialog(res::ChocolateTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5},
                           {res::IDC_SLIDER5, res::IDC_VALUE_EDIT6}};
}

CChocolateDlg::~CChocolateDlg() = default;

bool CChocolateDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    setSlider(item<QSlider>(res::IDC_SLIDER1), 3, 300, 50);
    setSlider(item<QSlider>(res::IDC_SLIDER2), 3, 300, 40);
    // RangeDepth must run after both sizes are set and before the depth value, so 10 fits 0 .. 20,
    // that is min(50, 40) / 2.
    RangeDepth();
    item<QSlider>(res::IDC_SLIDER3)->setValue(10);
    setSlider(item<QSlider>(res::IDC_SLIDER4), -255, 255, 50);
    setSlider(item<QSlider>(res::IDC_SLIDER5), 1, 10, 1);
    // Keys move the sizes without a release, so the depth range follows the value.
    for (int id : {res::IDC_SLIDER1, res::IDC_SLIDER2})
        connect(item<QSlider>(id), &QSlider::valueChanged, this, [this] { RangeDepth(); });
    // The horizontal feed radio starts checked.
    item<QAbstractButton>(res::IDC_CH_HORIZONTAL)->setChecked(true);
    return true;
}

void CChocolateDlg::RangeDepth()
{
    // e.g. width 9 and length 40 give a depth range of 0 .. 4.
    const int smaller = std::min(item<QSlider>(res::IDC_SLIDER1)->value(), item<QSlider>(res::IDC_SLIDER2)->value());
    // setRange brings the position into the new range.
    item<QSlider>(res::IDC_SLIDER3)->setRange(0, smaller / 2);
}

void CChocolateDlg::OnSizeReleased() { RequestRepaint(); }

void CChocolateDlg::OnReleasedCaptureSlider(int sliderId)
{
    // Size sliders skip the base class's release handling and only request a repaint.
    if (sliderId == res::IDC_SLIDER1 || sliderId == res::IDC_SLIDER2)
        OnSizeReleased();
    else
        dialogs::PreviewDialog::OnReleasedCaptureSlider(sliderId);
}

QString CChocolateDlg::SliderText(int sliderId, int position) const
{
    // Position 3 reads as "3分の１".
    if (sliderId == res::IDC_SLIDER5)
        return QString::number(position) + QStringLiteral("分の１");
    return dialogs::PreviewDialog::SliderText(sliderId, position);
}

void CChocolateDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, barWidth);
    dx.slider(res::IDC_SLIDER2, barLength);
    dx.slider(res::IDC_SLIDER3, depth);
    dx.slider(res::IDC_SLIDER4, lightShade);
    dx.slider(res::IDC_SLIDER5, feed);
    // The radio group starting at the horizontal button fills feedDirection.
    dx.radio(res::IDC_CH_HORIZONTAL, feedDirection);
}

void CChocolateDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                               preview::Progress*)
{
    // The band direction goes in as whether the horizontal radio is checked.
    preview::chocolate::PreviewChocolate(
        source, target, item<QSlider>(res::IDC_SLIDER1)->value(), item<QSlider>(res::IDC_SLIDER2)->value(),
        item<QSlider>(res::IDC_SLIDER3)->value(), item<QSlider>(res::IDC_SLIDER4)->value(),
        item<QSlider>(res::IDC_SLIDER5)->value(), item<QAbstractButton>(res::IDC_CH_HORIZONTAL)->isChecked(), w, h);
}
