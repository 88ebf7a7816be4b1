#include "mosaic/ProcessingDlg.h"

#include "app/VelmoraView.h"

#include <QDialog>

CProcessingDlg::CProcessingDlg(CVelmoraView* view) : ownerView(view) {}

CProcessingDlg::~CProcessingDlg()
{
    delete dialog.data();
}

void CProcessingDlg::Create()
{
    if (dialog)
        return;
    QWidget* parent = ownerView ? ownerView->window() : nullptr;
    dialog = new QDialog(parent, Qt::Dialog);
    dialog->setModal(false);
    dialog->setWindowTitle(QStringLiteral("処理中"));
    dialog->show();
}
