#include "dialogs/tone/SmoothReduceDlg.h"

#include "core/Color.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/tone/ResizeDlg.h"
#include "platform/DataExchange.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "resources/ResizeTemplates.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace {

const char* const kAdvice =
    "「綺麗に縮小」は縮小画像の各ピクセルの色を決定するのに、元画像のピクセルの色をぼかします。\n"
    "「無視する色」に設定された色はぼかす対象になりません。\n"
    "そのため「無視する色」の周囲は縮小後もシャープさが保たれます。\n"
    "\n"
    "「無視する色」の設定は「指定色を無視する」をチェックした状態で、左上の画像内をクリックすることでできます。";

} // namespace

CSmoothReduceDlg::CSmoothReduceDlg(QWidget* parent) : dialogs::PreviewDialog(res::SmoothReduceTemplate(), parent)
{
    using namespace res;
    variant.kind = dialogs::PreviewKind::RegionWithoutEffect;
    variant.waitCursor = false;
    // The swatch's whole area shows the colour: a pane's client and window sizes are equal.
    variant.swatches = {{IDC_RS_IGNORE_SWATCH, true}};
    // A text set by the program runs the handler too, as a typed one does.
    connect(item<QLineEdit>(IDC_RS_WIDTH), &QLineEdit::textChanged, this, [this] { OnChangeWidth(); });
    connect(item<QLineEdit>(IDC_RS_HEIGHT), &QLineEdit::textChanged, this, [this] { OnChangeHeight(); });
    connect(item<QAbstractButton>(IDC_RS_ADVICE), &QAbstractButton::clicked, this, &CSmoothReduceDlg::OnAdvice);
}

CSmoothReduceDlg::~CSmoothReduceDlg() = default;

bool CSmoothReduceDlg::OnInitDialog()
{
    using namespace res;
    // The edits receive the sizes before keep-aspect is taken: their handlers only record.
    dialogs::PreviewDialog::OnInitDialog();
    ignoreColor = 0xFFFFFF;
    navigatorPressed = 0;
    panePressed = 0;
    ignoreCheck = item<QAbstractButton>(IDC_RS_IGNORE_CHECK);
    ignoreCheck->setChecked(false);
    keepAspect = item<QAbstractButton>(IDC_RS_KEEP_ASPECT);
    keepAspect->setChecked(true);
    dialogTemplate.widget(1)->setEnabled(false);
    updating = 0;
    return true;
}

void CSmoothReduceDlg::OnChangeWidth()
{
    dialogs::coupleSizeEdit(*item<QLineEdit>(res::IDC_RS_WIDTH), typedWidth, *item<QLineEdit>(res::IDC_RS_HEIGHT),
                            updating, keepAspect, PictureHeight(), PictureWidth());
    EnableOk();
}

void CSmoothReduceDlg::OnChangeHeight()
{
    dialogs::coupleSizeEdit(*item<QLineEdit>(res::IDC_RS_HEIGHT), typedHeight, *item<QLineEdit>(res::IDC_RS_WIDTH),
                            updating, keepAspect, PictureWidth(), PictureHeight());
    EnableOk();
}

// Only a reduction both ways is accepted.
void CSmoothReduceDlg::EnableOk()
{
    dialogTemplate.widget(1)->setEnabled(typedWidth < PictureWidth() && typedHeight < PictureHeight());
}

void CSmoothReduceDlg::OnAdvice() { platform::prompts().messageBox(QString::fromUtf8(kAdvice)); }

void CSmoothReduceDlg::DoDataExchange(platform::DataExchange& dx)
{
    using namespace res;
    dx.text(IDC_RS_HEIGHT, newHeight);
    dx.minMaxInt(newHeight, 1, 30000);
    dx.text(IDC_RS_WIDTH, newWidth);
    dx.minMaxInt(newWidth, 1, 30000);
}

QColor CSmoothReduceDlg::SwatchColor(int) const
{
    return QColor(core::colorRefRed(ignoreColor), core::colorRefGreen(ignoreColor), core::colorRefBlue(ignoreColor));
}

QRect CSmoothReduceDlg::ShownPaneRect() const
{
    const dialogs::PaneWidget* p = pane(res::IDC_PREVIEW_PANE);
    if (!p)
        return {};
    const QRect pane = p->geometry();
    return QRect(pane.topLeft(), QSize(std::min(pane.width(), PictureWidth()), std::min(pane.height(), PictureHeight())));
}

void CSmoothReduceDlg::OnLButtonDown(const QPoint& point)
{
    panePressed = ShownPaneRect().contains(point) ? 1 : 0;
    navigatorPressed = BeginCropDrag(point) ? 1 : 0;
}

void CSmoothReduceDlg::OnMouseMove(const QPoint& point)
{
    // Only the drag moves the region; a press in the pane follows nothing.
    dialogs::PreviewDialog::OnMouseMove(point);
}

void CSmoothReduceDlg::OnLButtonUp(const QPoint& point)
{
    if (IsDragging()) {
        // The navigator's drag ends: the region moves to the release point and repaints.
        dialogs::PreviewDialog::OnLButtonUp(point);
        return;
    }
    if (!panePressed)
        return;
    const dialogs::PaneWidget* p = pane(res::IDC_PREVIEW_PANE);
    if (!navigatorPressed && ignoreCheck && ignoreCheck->isChecked() && p && p->geometry().contains(point)) {
        // The colour the pane shows at the release point.
        const QImage& shown = p->image();
        const QPoint at = point - p->geometry().topLeft();
        if (shown.valid(at)) {
            const QRgb c = shown.pixel(at);
            ignoreColor = core::makeColorRef(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
        }
    }
    RequestRepaint();
}
