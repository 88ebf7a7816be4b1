#include "commands/CaptureFrameDlg.h"

#include "app/VelmoraView.h"

#include <QDialog>

CCaptureFrameDlg::CCaptureFrameDlg(CVelmoraView* owner) : view(owner) {}

CCaptureFrameDlg::~CCaptureFrameDlg()
{
    delete dialog.data();
}

void CCaptureFrameDlg::Create()
{
    if (dialog)
        return;
    QWidget* parent = view ? view->window() : nullptr;
    dialog = new QDialog(parent, Qt::Dialog);
    dialog->setModal(false);
    dialog->show();
}
