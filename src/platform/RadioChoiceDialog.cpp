#include "platform/RadioChoiceDialog.h"

#include "platform/DataExchange.h"
#include "platform/WaitCursor.h"

#include <QAbstractButton>

namespace platform {

RadioChoiceDialog::RadioChoiceDialog(const res::DialogDef& def, int firstRadio, int& choice, QWidget* parent)
    : QDialog(parent), firstRadio(firstRadio), choice(choice)
{
    dialogTemplate.build(this, def);
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);
}

RadioChoiceDialog::~RadioChoiceDialog() = default;

void RadioChoiceDialog::DoDataExchange(DataExchange& dx) { dx.radio(firstRadio, choice); }

bool RadioChoiceDialog::UpdateData(bool saveAndValidate)
{
    return updateData(this, saveAndValidate, [this](DataExchange& dx) { DoDataExchange(dx); });
}

void RadioChoiceDialog::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;
    UpdateData(false);
    // Whatever the field held, the first answer is the one offered.
    item<QAbstractButton>(firstRadio)->setChecked(true);
}

int RadioChoiceDialog::DoModal()
{
    OnInitDialog();
    // The question is asked in the middle of busy work: answered under the normal cursor.
    CursorLift lift;
    return exec() == QDialog::Accepted ? 1 : 2;
}

void RadioChoiceDialog::accept()
{
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

} // namespace platform
