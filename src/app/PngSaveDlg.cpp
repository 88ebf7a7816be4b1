/*
 * Builds the PNG option dialog from its template and wires OK and Cancel to accept and reject. The
 * interlace field is pushed into the check box once, on the first DoModal, and read back by accept
 * before the dialog closes.
 */
#include "app/PngSaveDlg.h"

#include "platform/DataExchange.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"
#include "resources/SaveOptionTemplates.h"

#include <QAbstractButton>

using namespace res;

CPngSaveDlg::CPngSaveDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, PngSaveTemplate());
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

int CPngSaveDlg::DoModal()
{
    OnInitDialog();
    // Asked in the middle of a save that shows the wait cursor: answered under the normal one.
    platform::CursorLift lift;
    // Every result other than Accepted maps to 2, including closing the window, so callers test
    // only for 1.
    return exec() == QDialog::Accepted ? 1 : 2;
}

bool CPngSaveDlg::OnInitDialog()
{
    if (!initialized) {
        initialized = true;
        UpdateData(false);
    }
    return true;
}

void CPngSaveDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.check(IDC_SAVE_OPTION_CHECK, interlace);
}

bool CPngSaveDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CPngSaveDlg::accept()
{
    // If the read-back fails, the dialog stays open and OK has no effect.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
