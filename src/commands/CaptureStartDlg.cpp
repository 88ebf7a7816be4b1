#include "commands/CaptureStartDlg.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/ScreenGrabber.h"
#include "document/VelmoraDoc.h"
#include "platform/CommandRouter.h"
#include "resources/CompositeTemplates.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QWindow>

CCaptureStartDlg::CCaptureStartDlg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), parentWindow(parent)
{
}

CCaptureStartDlg::~CCaptureStartDlg() = default;

bool CCaptureStartDlg::Create()
{
    if (!dialogTemplate.host()) {
        dialogTemplate.build(this, res::CaptureStartTemplate());
        grip = new QSizeGrip(this);
        if (auto* shot = item<QAbstractButton>(res::IDC_CAPTURE_START_TEST_SHOT))
            connect(shot, &QAbstractButton::clicked, this, &CCaptureStartDlg::OnTestShot);
        if (auto* ok = item<QAbstractButton>(1))
            connect(ok, &QAbstractButton::clicked, this, &CCaptureStartDlg::OnOK);
        if (auto* cancel = item<QAbstractButton>(2))
            connect(cancel, &QAbstractButton::clicked, this, &CCaptureStartDlg::OnCancel);
        setFocusPolicy(Qt::StrongFocus);
    }
    OnInitDialog();
    show();
    activateWindow();
    setFocus();
    return true;
}

void CCaptureStartDlg::OnInitDialog()
{
    // A grab in composite mode would replace the picture whose layers Cancel restores.
    const bool composite = g_pVelmoraDoc && g_pVelmoraDoc->compositeMode;
    if (auto* shot = item<QWidget>(res::IDC_CAPTURE_START_TEST_SHOT))
        shot->setEnabled(!composite);
}

void CCaptureStartDlg::StoreCaptureRect()
{
    if (CVelmoraView* view = g_pVelmoraView) {
        const QRect r = frameGeometry();
        view->captureRect = core::Rect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
}

// The window is a top-level of its own that the input blocker does not cover: while an
// editing command holds the picture, ending the mode or grabbing would free what it uses.
namespace {

bool pictureHeld()
{
    return g_pVelmoraDoc && g_pVelmoraDoc->editStepRunning;
}

} // namespace

void CCaptureStartDlg::OnOK()
{
    if (pictureHeld())
        return;
    StoreCaptureRect();
    if (g_pVelmoraDoc && g_pVelmoraDoc->compositeMode) {
        g_pVelmoraDoc->KeepComposition();
        platform::CommandRouter::instance().stateChanged();
        // Keeping failed for want of memory: the mode goes on, and this window is the only
        // way to end it.
        if (g_pVelmoraDoc->compositeMode)
            return;
    }
    hide();
}

void CCaptureStartDlg::OnCancel()
{
    if (pictureHeld())
        return;
    if (g_pVelmoraDoc && g_pVelmoraDoc->compositeMode) {
        g_pVelmoraDoc->EndCompositeMode();
        g_pVelmoraDoc->compositeMode = 0;
        if (g_pMainFrame)
            g_pMainFrame->drawingTool = 0;
        platform::CommandRouter::instance().stateChanged();
    }
    hide();
}

void CCaptureStartDlg::OnTestShot()
{
    if (pictureHeld() || (g_pVelmoraDoc && g_pVelmoraDoc->compositeMode))
        return;
    if (!edit::ScreenReadableOrSay())
        return;
    hide();
    if (CVelmoraView* view = g_pVelmoraView)
        view->GrabScreenRect();
    show();
}

void CCaptureStartDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        OnOK();
        return;
    case Qt::Key_Escape:
        event->accept();
        OnCancel();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// A close by the window manager is Cancel, so composite mode always ends with its window.
void CCaptureStartDlg::closeEvent(QCloseEvent* event)
{
    if (pictureHeld()) {
        event->ignore();
        return;
    }
    event->accept();
    OnCancel();
}

void CCaptureStartDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The body drags the window as a caption would; by hand where the platform cannot.
    QWindow* handle = windowHandle();
    movingByHand = !(handle && handle->startSystemMove());
    if (movingByHand)
        grabOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CCaptureStartDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (movingByHand && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - grabOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CCaptureStartDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    movingByHand = false;
    event->accept();
    StoreCaptureRect();
}

void CCaptureStartDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (grip) {
        const QSize s = grip->sizeHint();
        grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
    }
}

// Without a window frame, a plain border shows where the window ends.
void CCaptureStartDlg::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
