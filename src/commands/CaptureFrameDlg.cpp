/*
 * A non-modal window whose two buttons take a test shot or set the capture range by calling the
 * view, and whose Escape or close box tells the view it closed. CCaptureFrameDlg makes the window
 * once and deletes it when destroyed, and its constructor registers the update rule that disables
 * both buttons in composite mode. Each button follows that rule through a hidden action bound in
 * the command router, the same way the bars' items do.
 */
#include "commands/CaptureFrameDlg.h"

#include "app/VelmoraView.h"
#include "commands/ScreenGrabber.h"
#include "document/VelmoraDoc.h"
#include "platform/CommandRouter.h"
#include "platform/DialogTemplate.h"
#include "resources/CaptureTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>

namespace {

// Enter does nothing; Escape and the close box tell the view, then hide the window.
class CaptureFrameWindow : public QDialog {
public:
    // The controls come from the resource template and are looked up by id; a missing button is
    // simply left unconnected.
    CaptureFrameWindow(CVelmoraView* owner, QWidget* parent) : QDialog(parent, Qt::Dialog), view(owner)
    {
        dialogTemplate.build(this, res::CaptureFrameTemplate());
        setSizeGripEnabled(true);
        if (auto* shot = dialogTemplate.item<QAbstractButton>(res::IDC_CAPTURE_TEST_SHOT))
            connect(shot, &QAbstractButton::clicked, this, [this] {
                // Only the test shot checks that the screen is readable before calling the view.
                if (view && edit::ScreenReadableOrSay())
                    view->OnCaptureTestShot();
            });
        if (auto* range = dialogTemplate.item<QAbstractButton>(res::IDC_CAPTURE_SET_RANGE))
            connect(range, &QAbstractButton::clicked, this, [this] {
                if (view)
                    view->OnCaptureSetRange();
            });
        // The buttons follow their update rules as the bars' items do.
        for (int id : {res::IDC_CAPTURE_TEST_SHOT, res::IDC_CAPTURE_SET_RANGE}) {
            auto* button = dialogTemplate.item<QAbstractButton>(id);
            if (!button)
                continue;
            // The router updates the enabled state of this hidden action, owned by the window, and
            // enabledChanged passes it on to the button.
            auto* state = new QAction(this);
            connect(state, &QAction::enabledChanged, button, &QWidget::setEnabled);
            platform::CommandRouter::instance().bindAction(state, id);
            // The signal fires only on a change, so the button copies the action's current state
            // once here.
            button->setEnabled(state->isEnabled());
        }
    }

    // Left empty so Enter or a default button never closes the window.
    void accept() override {}
    void reject() override
    {
        // The view hears of the close before QDialog::reject hides the window; the window itself
        // is kept for the next Create.
        if (view)
            view->OnCaptureFrameClosed();
        QDialog::reject();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return and Enter are swallowed before QDialog's default-button handling can act on them.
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

CCaptureFrameDlg::CCaptureFrameDlg(CVelmoraView* owner) : view(owner)
{
    // Both buttons grab the screen into the picture: not in composite mode, whose layers
    // the grab would drop.
    if (view)
        for (int id : {res::IDC_CAPTURE_TEST_SHOT, res::IDC_CAPTURE_SET_RANGE})
            view->commands.onUpdate(id, [owner](platform::CommandUI& ui) {
                // The rule captures owner, so it reads the document that owner's view holds each
                // time the command UI updates.
                ui.Enable(!owner->GetDocument().compositeMode);
            });
}

CCaptureFrameDlg::~CCaptureFrameDlg()
{
    // Deletes the window if it still exists; deleting null does nothing.
    delete dialog.data();
}

void CCaptureFrameDlg::Create()
{
    // A second call does nothing while the window exists.
    if (dialog)
        return;
    // The view's top-level window becomes the parent so the window stays with the main window;
    // without a view it has no parent.
    QWidget* parent = view ? view->window() : nullptr;
    dialog = new CaptureFrameWindow(view, parent);
    dialog->setModal(false);
    dialog->show();
}
