/*
 * Two preview dialogs for round cells share setSlider. Each constructor pairs sliders with their
 * value edits, and OnInitDialog sets ranges and starts. DoDataExchange copies positions into the
 * members after OK. RunPreview reads the live slider positions, not the members, so the preview
 * follows the sliders before any exchange.
 */
#include "dialogs/effects/CellMosaicDlg.h"

#include "dialogs/effects/CellMosaicPreview.h"
#include "platform/DataExchange.h"
#include "resources/CellEffectTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

// The range goes first so the start lands inside the new range.
void setSlider(QSlider* s, int low, int high, int start)
{
    s->setRange(low, high);
    s->setValue(start);
}

} // namespace

CCircleMosaicDlg::CCircleMosaicDlg(QWidget* parent) : dialogs::PreviewDialog(res::CircleMosaicTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
}

CCircleMosaicDlg::~CCircleMosaicDlg() = default;

bool CCircleMosaicDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    setSlider(item<QSlider>(res::IDC_SLIDER1), 3, 100, 10);
    setSlider(item<QSlider>(res::IDC_SLIDER2), 0, 50, 0);
    return true;
}

void CCircleMosaicDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, squareness);
}

void CCircleMosaicDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                  preview::Progress*)
{
    // Radius and squareness go through as plain ints.
    preview::circle_mosaic::CircleMosaicPreview(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                                item<QSlider>(res::IDC_SLIDER2)->value(), w, h);
}

CBeadsDlg::CBeadsDlg(QWidget* parent) : dialogs::PreviewDialog(res::BeadsTemplate(), parent)
{
    // The fourth slider pairs with value edit 5, not 4.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5}};
}

CBeadsDlg::~CBeadsDlg() = default;

bool CBeadsDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    setSlider(item<QSlider>(res::IDC_SLIDER1), 3, 100, 10);
    setSlider(item<QSlider>(res::IDC_SLIDER2), 0, 255, 100);
    setSlider(item<QSlider>(res::IDC_SLIDER3), 0, 255, 100);
    setSlider(item<QSlider>(res::IDC_SLIDER4), 0, 50, 0);
    // The single-layer radio starts checked.
    item<QAbstractButton>(res::IDC_BD_SINGLE)->setChecked(true);
    return true;
}

void CBeadsDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, light);
    dx.slider(res::IDC_SLIDER3, shade);
    dx.slider(res::IDC_SLIDER4, squareness);
    dx.radio(res::IDC_BD_SINGLE, overlapMode);
}

void CBeadsDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                           preview::Progress*)
{
    // Shade is passed in tenths: position 100 gives k = 10.0. The layer choice comes from whether
    // IDC_BD_DOUBLE is checked.
    preview::beads::BeadsPreview(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                 double(item<QSlider>(res::IDC_SLIDER2)->value()),
                                 item<QSlider>(res::IDC_SLIDER3)->value() * 0.1,
                                 item<QSlider>(res::IDC_SLIDER4)->value(),
                                 item<QAbstractButton>(res::IDC_BD_DOUBLE)->isChecked(), w, h);
}
