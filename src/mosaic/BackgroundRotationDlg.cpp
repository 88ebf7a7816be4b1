#include "mosaic/BackgroundRotationDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MosaicDialogTemplates.h"

#include <QAbstractButton>

CBackgroundRotationDlg::CBackgroundRotationDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::BackgroundRotationTemplate());
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

CBackgroundRotationDlg::~CBackgroundRotationDlg() = default;

void CBackgroundRotationDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(res::IDC_ROTATION_NONE, rotation);
}

bool CBackgroundRotationDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CBackgroundRotationDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // "そのまま" is always the answer offered first.
    item<QAbstractButton>(res::IDC_ROTATION_NONE)->setChecked(true);
}

int CBackgroundRotationDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CBackgroundRotationDlg::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
