/*
 * Runs the cell-mask dialog: the constructor builds the controls, wires the slider to its read-out
 * and buttons 1 and 2 to OK and Cancel. DoModal initialises once, and accept copies the slider and
 * radio back into sliderCount and placeChoice.
 */
#include "mosaic/MaskTilesDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MosaicViewingTemplates.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>

CMaskTilesDlg::CMaskTilesDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::MaskTilesTemplate());
    countDisplay = item<QLineEdit>(res::IDC_MASK_COUNT_VALUE);
    countSlider = item<QSlider>(res::IDC_MASK_COUNT_SLIDER);
    connect(countSlider, &QSlider::valueChanged, this, [this] { OnCustomDrawCount(); });
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

CMaskTilesDlg::~CMaskTilesDlg() = default;

void CMaskTilesDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_MASK_COUNT_SLIDER, sliderCount);
    dx.radio(res::IDC_MASK_FINEST, placeChoice);
}

bool CMaskTilesDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CMaskTilesDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // The range comes before the value, as QSlider clamps a value to its current range; the
    // position then comes from initialCount, not sliderCount.
    countSlider->setRange(0, maxCount);
    countSlider->setValue(initialCount);
    OnCustomDrawCount();
}

void CMaskTilesDlg::OnCustomDrawCount() { countDisplay->setText(QString::number(countSlider->value())); }

int CMaskTilesDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CMaskTilesDlg::accept()
{
    // A failed exchange keeps the dialog open.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
