/*
 * Sets up the raised-button dialog. The constructor asks for a whole-picture preview pane at (15,
 * 15) and pairs three sliders with edits. OnInitDialog scales the band slider to the picture, and
 * DoDataExchange copies the sliders into the members. RunPreview shrinks the band width to the
 * pane's scale before drawing.
 */
#include "dialogs/effects/ButtonEffectDlg.h"

#include "core/Numeric.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewGeometry.h"
#include "dialogs/effects/ButtonEffectPreview.h"
#include "platform/DataExchange.h"
#include "resources/ButtonEffectTemplate.h"
#include "resources/Ids.h"

#include <QSlider>

#include <algorithm>

CButtonEffectDlg::CButtonEffectDlg(QWidget* parent) : dialogs::PreviewDialog(res::ButtonEffectTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.wholePanePosition = QPoint(15, 15);
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CButtonEffectDlg::~CButtonEffectDlg() = default;

bool CButtonEffectDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // The band range follows the shorter side; e.g. a 640 × 480 picture gives 0 .. 240, starting
    // at 24.
    const int shorter = std::min(PictureWidth(), PictureHeight());
    auto* band = item<QSlider>(res::IDC_SLIDER1);
    band->setRange(0, shorter / 2);
    band->setValue(shorter / 20);
    // Both light sliders share one range and one start.
    for (int id : {res::IDC_SLIDER2, res::IDC_SLIDER3}) {
        auto* light = item<QSlider>(id);
        light->setRange(-255, 255);
        light->setValue(128);
    }
    return true;
}

void CButtonEffectDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, buttonHeight);
    dx.slider(res::IDC_SLIDER2, lightLeftRight);
    dx.slider(res::IDC_SLIDER3, lightTopBottom);
}

void CButtonEffectDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                  preview::Progress*)
{
    const dialogs::PaneWidget* p = pane(variant.navigatorPane);
    // The pane shows the picture scaled, so the band width in picture pixels is multiplied by that
    // scale and truncated; e.g. scale 0.25 and width 24 give n = 6.
    const float f = preview::navigatorScale(p->width(), p->height(), PictureWidth(), PictureHeight());
    const int n = core::truncToInt(double(item<QSlider>(res::IDC_SLIDER1)->value()) * double(f));
    preview::button::PreviewButton(source, target, n, item<QSlider>(res::IDC_SLIDER2)->value(),
                                   item<QSlider>(res::IDC_SLIDER3)->value(), w, h);
}
