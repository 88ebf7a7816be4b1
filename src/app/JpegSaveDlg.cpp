/*
 * Runs the JPEG save options dialog. The template builds the controls, OnInitDialog fills them
 * once, and accept copies the slider and the progressive check back into the public fields before
 * closing. The slider's valueChanged signal keeps the read-only field in step.
 */
#include "app/JpegSaveDlg.h"

#include "platform/DataExchange.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"
#include "resources/SaveOptionTemplates.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>

using namespace res;

CJpegSaveDlg::CJpegSaveDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, JpegSaveTemplate());
    connect(item<QSlider>(IDC_JPEG_QUALITY), &QSlider::valueChanged, this, &CJpegSaveDlg::EchoQuality);
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

int CJpegSaveDlg::DoModal()
{
    OnInitDialog();
    // Asked in the middle of a save that shows the wait cursor: answered under the normal one.
    platform::CursorLift lift;
    return exec() == QDialog::Accepted ? 1 : 2;
}

bool CJpegSaveDlg::OnInitDialog()
{
    // A second DoModal keeps the earlier choices instead of resetting the slider to 75.
    if (initialized)
        return true;
    initialized = true;
    // The fields are pushed to the controls first; the range and the value 75 set afterwards
    // override any quality pushed here.
    UpdateData(false);
    QSlider* slider = item<QSlider>(IDC_JPEG_QUALITY);
    slider->setRange(0, 100);
    slider->setValue(75);
    EchoQuality();
    return true;
}

void CJpegSaveDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(IDC_JPEG_QUALITY, quality);
    dx.check(IDC_SAVE_OPTION_CHECK, progressive);
}

bool CJpegSaveDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CJpegSaveDlg::accept()
{
    // If the exchange is refused, the dialog stays open.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

void CJpegSaveDlg::EchoQuality()
{
    item<QLineEdit>(IDC_JPEG_QUALITY_VALUE)->setText(QString::number(item<QSlider>(IDC_JPEG_QUALITY)->value()));
}
