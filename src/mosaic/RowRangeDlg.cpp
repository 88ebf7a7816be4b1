/*
 * A dialog that asks for a range of rows and keeps OK enabled only while the two edits hold a
 * valid range. It builds its controls from a template and exchanges four text fields with the
 * public members through DoDataExchange. DoModal runs OnInitDialog once, which fills the controls
 * and then runs the range check. The OK button and the accept override both go through OnOK, which
 * refuses while OK is disabled and copies the values back before closing.
 */
#include "mosaic/RowRangeDlg.h"

#include "mosaic/MosaicSettingsMath.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/TileOutputTemplates.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

CRowRangeDlg::CRowRangeDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::RowRangeTemplate());
    topEdit = item<QLineEdit>(res::IDC_ROW_RANGE_TOP);
    bottomEdit = item<QLineEdit>(res::IDC_ROW_RANGE_BOTTOM);
    connect(topEdit, &QLineEdit::textChanged, this, [this] { OnChangeRow(); });
    connect(bottomEdit, &QLineEdit::textChanged, this, [this] { OnChangeRow(); });
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, [this] { OnOK(); });
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

CRowRangeDlg::~CRowRangeDlg() = default;

void CRowRangeDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.text(res::IDC_ROW_RANGE_TEXT, rangeText);
    dx.text(res::IDC_ROW_RANGE_TOP, topRow);
    dx.text(res::IDC_ROW_RANGE_BOTTOM, bottomRow);
    dx.text(res::IDC_ROW_RANGE_HINT, inputHint);
}

bool CRowRangeDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CRowRangeDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // Runs the check once for the values just filled in, so OK starts in the right state even if
    // filling the edits emitted no textChanged.
    OnChangeRow();
}

// Each edit is read as its leading decimal integer (at most nine characters; a text
// without leading digits counts as 0).
void CRowRangeDlg::OnChangeRow()
{
    const int32_t first = mosaic::fieldValue(topEdit->text().left(9).toStdString());
    const int32_t last = mosaic::fieldValue(bottomEdit->text().left(9).toStdString());
    // With top "3", bottom "10" and maxRow 12, OK is enabled; with maxRow left at 0, only 0 to 0
    // passes.
    item<QAbstractButton>(1)->setEnabled(0 <= first && first <= last && last <= maxRow);
}

void CRowRangeDlg::OnOK()
{
    // Needed because accept(), for example from the Enter key, reaches here even while the button
    // is disabled.
    if (!item<QAbstractButton>(1)->isEnabled())
        return;
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

int CRowRangeDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}
