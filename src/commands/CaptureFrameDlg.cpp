#include "commands/CaptureFrameDlg.h"

#include "app/VelmoraView.h"
#include "commands/ScreenGrabber.h"
#include "platform/DialogTemplate.h"
#include "resources/CaptureTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

namespace {

// Enter does nothing; Escape and the close box tell the view, then hide the window.
class CaptureFrameWindow : public QDialog {
public:
    CaptureFrameWindow(CVelmoraView* owner, QWidget* parent) : QDialog(parent, Qt::Dialog), view(owner)
    {
        dialogTemplate.build(this, res::CaptureFrameTemplate());
        setSizeGripEnabled(true);
        if (auto* shot = dialogTemplate.item<QAbstractButton>(res::IDC_CAPTURE_TEST_SHOT))
            connect(shot, &QAbstractButton::clicked, this, [this] {
                if (view && edit::ScreenReadableOrSay())
                    view->OnCaptureTestShot();
            });
        if (auto* range = dialogTemplate.item<QAbstractButton>(res::IDC_CAPTURE_SET_RANGE))
            connect(range, &QAbstractButton::clicked, this, [this] {
                if (view)
                    view->OnCaptureSetRange();
            });
    }

    void accept() override {}
    void reject() override
    {
        if (view)
            view->OnCaptureFrameClosed();
        QDialog::reject();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    CVelmoraView* view;
    platform::DialogTemplate dialogTemplate;
};

} // namespace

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
    dialog = new CaptureFrameWindow(view, parent);
    dialog->setModal(false);
    dialog->show();
}
