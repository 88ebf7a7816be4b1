#include "commands/OpenMaskDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MaskTemplates.h"

#include <QAbstractButton>

COpenMaskDlg::COpenMaskDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::OpenMaskTemplate());
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

COpenMaskDlg::~COpenMaskDlg() = default;

void COpenMaskDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(res::IDC_OPEN_MASK_NEW, combineMode);
}

bool COpenMaskDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void COpenMaskDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // Replacing the mask is the answer offered first.
    item<QAbstractButton>(res::IDC_OPEN_MASK_NEW)->setChecked(true);
}

int COpenMaskDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void COpenMaskDlg::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
