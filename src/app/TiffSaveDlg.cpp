/*
 * Builds the TIFF option dialog from its template and wires OK and Cancel to accept and reject.
 * compressionChoice is pushed into the radio group that starts at IDC_TIFF_UNCOMPRESSED once, on
 * the first DoModal, and accept reads the choice back before the dialog closes.
 */
#include "app/TiffSaveDlg.h"

#include "platform/DataExchange.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"
#include "resources/SaveOptionTemplates.h"

#include <QAbstractButton>

using namespace res;

CTiffSaveDlg::CTiffSaveDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, TiffSaveTemplate());
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

int CTiffSaveDlg::DoModal()
{
    OnInitDialog();
    // Asked in the middle of a save that shows the wait cursor: answered under the normal one.
    platform::CursorLift lift;
    return exec() == QDialog::Accepted ? 1 : 2;
}

bool CTiffSaveDlg::OnInitDialog()
{
    if (!initialized) {
        initialized = true;
        UpdateData(false);
    }
    return true;
}

void CTiffSaveDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(IDC_TIFF_UNCOMPRESSED, compressionChoice);
}

bool CTiffSaveDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CTiffSaveDlg::accept()
{
    // If the read-back fails, the dialog stays open, so OK does nothing until the exchange
    // succeeds.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
