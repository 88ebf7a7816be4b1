#include "mosaic/ProcessingDlg.h"

#include "app/VelmoraView.h"
#include "platform/DialogTemplate.h"
#include "resources/Ids.h"
#include "resources/MosaicDialogTemplates.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The window stays up until the run ends or is aborted: the close request, Esc and
// Enter are refused.
class ProcessingWindow : public QDialog {
public:
    explicit ProcessingWindow(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
    }

    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
        }
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

CProcessingDlg::CProcessingDlg(CVelmoraView* view) : ownerView(view) {}

CProcessingDlg::~CProcessingDlg()
{
    delete dialog.data();
}

void CProcessingDlg::Create()
{
    if (dialog) {
        dialog->show();
        return;
    }
    QWidget* parent = ownerView ? ownerView->window() : nullptr;
    auto* w = new ProcessingWindow(parent);
    w->setModal(false);
    platform::DialogTemplate tpl;
    tpl.build(w, res::ProcessingTemplate());
    messageText = tpl.item<QLabel>(res::IDC_PROCESSING_MESSAGE);
    if (messageText) {
        messageText->setWordWrap(true);
        messageText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto* abort = tpl.item<QAbstractButton>(res::IDC_PROCESSING_ABORT)) {
        // Enter never presses it: only a click or the space bar does.
        if (auto* push = qobject_cast<QPushButton*>(abort)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
        QObject::connect(abort, &QAbstractButton::clicked, w, [this] { OnAbort(); });
    }
    dialog = w;
    // The template's visible style shows the window as it is made.
    w->show();
}

void CProcessingDlg::OnAbort()
{
    if (ownerView)
        ownerView->OnProcessingAbort();
}
