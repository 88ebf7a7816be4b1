#include "dialogs/tone/FillDlg.h"

#include "document/VelmoraDoc.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

CFillDlg::CFillDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("塗りつぶし"));
    widthEdit = new QLineEdit(this);
    lengthEdit = new QLineEdit(this);
    colorStatic = new QLabel(this);
}

CFillDlg::~CFillDlg() = default;

bool CFillDlg::OnInitDialog()
{
    const bool sizeEditable = g_pVelmoraDoc && g_pVelmoraDoc->newImageFlag != 0;
    widthEdit->setEnabled(sizeEditable);
    lengthEdit->setEnabled(sizeEditable);
    widthEdit->setText(QString::number(width));
    lengthEdit->setText(QString::number(length));
    return true;
}

void CFillDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}
