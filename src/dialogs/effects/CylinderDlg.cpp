/*
 * Configures the cylinder dialog's five sliders and two radio groups and routes radio clicks to an
 * immediate or a requested repaint. It passes the controls' current values to the cylinder
 * preview. DoDataExchange copies the same values into the members that the command reads.
 */
#include "dialogs/effects/CylinderDlg.h"

#include "dialogs/effects/CylinderPreview.h"
#include "platform/DataExchange.h"
#include "resources/CylinderTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

// The range goes first because QSlider clamps setValue to its current range: a start of 100 set
// under the default 0 .. 99 would become 99.
void setSlider(QSlider* s, int low, int high, int start)
{
    s->setRange(low, high);
    s->setValue(start);
}

} // namespace

CCylinderDlg::CCylinderDlg(QWidget* parent) : dialogs::PreviewDialog(res::CylinderTemplate(), parent)
{
    // Sliders 4 and 5 pair with edit boxes 5 and 6.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5},
                           {res::IDC_SLIDER5, res::IDC_VALUE_EDIT6}};
}

CCylinderDlg::~CCylinderDlg() = default;

bool CCylinderDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    setSlider(item<QSlider>(res::IDC_SLIDER1), 1, 300, 100);
    setSlider(item<QSlider>(res::IDC_SLIDER2), 1, 300, 50);
    setSlider(item<QSlider>(res::IDC_SLIDER3), 0, 255, 100);
    setSlider(item<QSlider>(res::IDC_SLIDER4), 0, 255, 50);
    setSlider(item<QSlider>(res::IDC_SLIDER5), 1, 10, 1);
    item<QAbstractButton>(res::IDC_CY_HORIZONTAL)->setChecked(true);
    item<QAbstractButton>(res::IDC_CY_ROW)->setChecked(true);
    return true;
}

void CCylinderDlg::OnPaintNow() { RunPaintSequence(); }

void CCylinderDlg::OnClickedRadio(int radioId)
{
    // Vertical feed and column curve repaint at once; every other radio goes through
    // OnOptionClicked.
    if (radioId == res::IDC_CY_VERTICAL || radioId == res::IDC_CY_COLUMN)
        OnPaintNow();
    else
        OnOptionClicked();
}

QString CCylinderDlg::SliderText(int sliderId, int position) const
{
    // Position 3 reads "3分の１"; the other sliders keep the base text.
    if (sliderId == res::IDC_SLIDER5)
        return QString::number(position) + QStringLiteral("分の１");
    return dialogs::PreviewDialog::SliderText(sliderId, position);
}

void CCylinderDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, cylinderWidth);
    dx.slider(res::IDC_SLIDER2, cylinderLength);
    dx.slider(res::IDC_SLIDER3, light);
    dx.slider(res::IDC_SLIDER4, shade);
    dx.slider(res::IDC_SLIDER5, feed);
    dx.radio(res::IDC_CY_HORIZONTAL, feedDirection);
    dx.radio(res::IDC_CY_ROW, curveDirection);
}

void CCylinderDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                              preview::Progress*)
{
    // Without a curve direction there is no preview.
    const bool row = item<QAbstractButton>(res::IDC_CY_ROW)->isChecked();
    const bool column = item<QAbstractButton>(res::IDC_CY_COLUMN)->isChecked();
    if (!row && !column)
        return;
    // Column selects curve 1 and row selects curve 0. The shade slider is in tenths, so 50 becomes
    // 5.0, and the horizontal feed radio chooses horizontal bands.
    preview::cylinder::PreviewCylinder(
        source, target, item<QSlider>(res::IDC_SLIDER1)->value(), item<QSlider>(res::IDC_SLIDER2)->value(),
        double(item<QSlider>(res::IDC_SLIDER3)->value()), item<QSlider>(res::IDC_SLIDER4)->value() * 0.1,
        column ? 1 : 0, item<QSlider>(res::IDC_SLIDER5)->value(),
        item<QAbstractButton>(res::IDC_CY_HORIZONTAL)->isChecked(), w, h);
}
