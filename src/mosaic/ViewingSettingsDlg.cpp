/*
 * A dialog for the viewing settings whose two repeat radio buttons switch the run-count edit on or
 * off. DoDataExchange binds each control to a member and checks each number right after it is
 * read. DoModal runs OnInitDialog once, which fills the controls and sets the edit to match the
 * chosen repeat mode. OK is wired to the virtual QDialog::accept, so the override runs, validates
 * through UpdateData(true), and keeps the dialog open on failure.
 */
#include "mosaic/ViewingSettingsDlg.h"

#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/MosaicViewingTemplates.h"

#include <QAbstractButton>
#include <QLineEdit>

CViewingSettingsDlg::CViewingSettingsDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::ViewingSettingsTemplate());
    countEdit = item<QLineEdit>(res::IDC_VIEW_RUN_COUNT);
    connect(item<QAbstractButton>(res::IDC_VIEW_REPEAT_COUNT), &QAbstractButton::clicked, this,
            [this] { OnRepeatCount(); });
    connect(item<QAbstractButton>(res::IDC_VIEW_REPEAT_UNLIMITED), &QAbstractButton::clicked, this,
            [this] { OnRepeatUnlimited(); });
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

CViewingSettingsDlg::~CViewingSettingsDlg() = default;

void CViewingSettingsDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.radio(res::IDC_VIEW_REPEAT_COUNT, repeatMode);
    dx.text(res::IDC_VIEW_RUN_COUNT, repeatCount);
    // The range check applies to the value exchanged just before it: runs 1 to 100, cell pause 0.1
    // to 1.0, end pause 0 to 60.
    dx.minMaxInt(repeatCount, 1, 100);
    dx.text(res::IDC_VIEW_CELL_PAUSE, cellPause);
    dx.minMaxDouble(cellPause, 0.1, 1.0);
    dx.text(res::IDC_VIEW_END_PAUSE, endPause);
    dx.minMaxInt(endPause, 0, 60);
    dx.radio(res::IDC_VIEW_SHOW_BACKGROUND, backgroundMode);
}

bool CViewingSettingsDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CViewingSettingsDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // A repeatMode of -1, the default, matches neither button, so the edit keeps the state the
    // template gave it.
    if (repeatMode == 0)
        OnRepeatCount();
    else if (repeatMode == 1)
        OnRepeatUnlimited();
}

void CViewingSettingsDlg::OnRepeatCount() { countEdit->setEnabled(true); }

void CViewingSettingsDlg::OnRepeatUnlimited() { countEdit->setEnabled(false); }

int CViewingSettingsDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CViewingSettingsDlg::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}
