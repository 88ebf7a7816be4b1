/*
 * Sets up the crystal dialog's three sliders and its up and down radios. DoDataExchange copies
 * their values into the members for the command, while the preview reads the controls directly.
 */
#include "dialogs/effects/CrystalDlg.h"

#include "dialogs/effects/CrystalPreview.h"
#include "platform/DataExchange.h"
#include "resources/CrystalTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

CCrystalDlg::CCrystalDlg(QWidget* parent) : dialogs::PreviewDialog(res::CrystalTemplate(), parent)
{
    // Pairs each slider with the edit box that shows its value.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CCrystalDlg::~CCrystalDlg() = default;

bool CCrystalDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* radiusSlider = item<QSlider>(res::IDC_SLIDER1);
    // The range is set before the value because QSlider clamps setValue to its current range.
    radiusSlider->setRange(3, 100);
    radiusSlider->setValue(10);
    for (int id : {res::IDC_SLIDER2, res::IDC_SLIDER3}) {
        auto* s = item<QSlider>(id);
        s->setRange(0, 255);
        s->setValue(100);
    }
    item<QAbstractButton>(res::IDC_CR_UP)->setChecked(true);
    return true;
}

void CCrystalDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, light);
    dx.slider(res::IDC_SLIDER3, shade);
    dx.radio(res::IDC_CR_UP, type);
}

void CCrystalDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                             preview::Progress*)
{
    const int r = item<QSlider>(res::IDC_SLIDER1)->value();
    const double a = double(item<QSlider>(res::IDC_SLIDER2)->value());
    // The shade slider counts tenths: 100 becomes a step of 10.0.
    const double s = item<QSlider>(res::IDC_SLIDER3)->value() * 0.1;
    // With neither radio checked, no preview is drawn and the target keeps its pixels.
    if (item<QAbstractButton>(res::IDC_CR_UP)->isChecked())
        preview::crystal::CrystalUpPreview(source, target, r, a, s, w, h);
    else if (item<QAbstractButton>(res::IDC_CR_DOWN)->isChecked())
        preview::crystal::CrystalDownPreview(source, target, r, a, s, w, h);
}
