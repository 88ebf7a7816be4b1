/*
 * Shows the document's current picture in a scrolling pane, either fitted to the window through a
 * zoom factor or at actual size with scroll bars, and draws the base, overlay, mask or composite
 * layer chosen by the display mode. Left-button drags, tracked in picture coordinates, paint an
 * inverted rubber band and on release apply the main frame's drawing tool to the picture's mask.
 * The view also registers its commands and runs the mosaic processing window, the right-button
 * menu and printing, where OnDraw renders the whole scaled drawing.
 */
#include "app/VelmoraView.h"

#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "commands/CaptureFrameDlg.h"
#include "core/Numeric.h"
#include "core/Region.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/ProcessingDlg.h"
#include "platform/CommandRouter.h"
#include "platform/ScrollSizes.h"
#include "platform/Profile.h"
#include "resources/Ids.h"
#include "resources/Menus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <memory>

// The constructor sets this pointer, and the destructor clears it only if it still points at this
// view, so destroying an earlier view does not unset a later one.
CVelmoraView* g_pVelmoraView = nullptr;

namespace {

constexpr int kDisplayComposite = res::ID_DISPLAY_COMPOSITE;
constexpr int kDisplayOverlay = res::ID_DISPLAY_OVERLAY;
constexpr int kDisplayMask = res::ID_DISPLAY_MASK;
constexpr int kDisplayBase = res::ID_DISPLAY_BASE;
// These commands are routed to EmptyHandler; only the first two also get an update handler, and it
// does nothing.
constexpr int kEmptyCommands[] = {res::ID_VIEW_NOOP_32816, res::ID_VIEW_NOOP_32845, res::ID_VIEW_NOOP_32847,
                                  res::ID_VIEW_NOOP_32848, res::ID_VIEW_NOOP_32852, res::ID_VIEW_NOOP_32882,
                                  res::ID_VIEW_NOOP_32883};

// Maps a display command to the mode OnDraw uses: 1 base, 2 overlay, 3 mask, 4 composite. Any
// other id gives 0, which OnDisplayMode ignores and OnDraw draws nothing for.
int displayModeFor(int id)
{
    switch (id) {
    case kDisplayComposite: return 4;
    case kDisplayBase: return 1;
    case kDisplayOverlay: return 2;
    case kDisplayMask: return 3;
    default: return 0;
    }
}

QRect toQRect(const core::Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

} // namespace

CVelmoraView::CVelmoraView(CVelmoraDoc& doc, QWidget* parent) : QAbstractScrollArea(parent), document(doc)
{
    setFrameShape(QFrame::NoFrame);
    // The drawing fills the whole pane: no background erase.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    // This one-shot 100 ms timer is restarted by every resize, so only the last resize of a burst
    // reaches OnSizeSettled.
    sizeTimer.setSingleShot(true);
    sizeTimer.setInterval(100);
    connect(&sizeTimer, &QTimer::timeout, this, [this] { OnSizeSettled(); });

    captureFrame = new CCaptureFrameDlg(this);
    connect(&captureTimer, &QTimer::timeout, this, [this] { OnCaptureTick(); });
    processingDlg = new CProcessingDlg(this);

    commands.on(res::ID_VIEW_FIT, [this] { OnViewFit(); });
    commands.on(res::ID_VIEW_ACTUAL_SIZE, [this] { OnViewActualSize(); });
    commands.onUpdate(res::ID_VIEW_FIT, [this](platform::CommandUI& ui) {
        ui.SetCheck(fitToWindow ? 1 : 0);
        ui.Enable(ShownPicture() != nullptr);
    });
    commands.onUpdate(res::ID_VIEW_ACTUAL_SIZE, [this](platform::CommandUI& ui) {
        ui.SetCheck(fitToWindow ? 0 : 1);
        ui.Enable(ShownPicture() != nullptr);
    });
    // The handlers cover every id from ID_DISPLAY_COMPOSITE to ID_DISPLAY_BASE; an id in that
    // range that is not one of the four gets 0 from displayModeFor and is ignored. The entries are
    // enabled only while the document's compositeMode is nonzero.
    commands.onRange(kDisplayComposite, kDisplayBase, [this](int id) { OnDisplayMode(id); });
    commands.onUpdateRange(kDisplayComposite, kDisplayBase, [this](platform::CommandUI& ui) {
        ui.SetCheck(displayMode == displayModeFor(ui.id) ? 1 : 0);
        ui.Enable(document.compositeMode != 0);
    });
    commands.on(res::ID_FILE_PRINT, [this] { OnFilePrint(); });
    commands.on(res::ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    commands.on(res::ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    for (int id : kEmptyCommands)
        commands.on(id, [this] { EmptyHandler(); });
    commands.onUpdate(res::ID_VIEW_NOOP_32816, [](platform::CommandUI&) {});
    commands.onUpdate(res::ID_VIEW_NOOP_32845, [](platform::CommandUI&) {});

    g_pVelmoraView = this;
}

CVelmoraView::~CVelmoraView()
{
    delete captureFrame;
    captureFrame = nullptr;
    delete processingDlg;
    processingDlg = nullptr;
    if (g_pVelmoraView == this)
        g_pVelmoraView = nullptr;
}

CQvImage* CVelmoraView::ShownPicture() const
{
    // A picture with zero or negative width or height counts as no picture, so UpdateZoom's
    // division by the picture size never sees zero.
    CQvImage* pic = document.viewImage;
    if (!pic || pic->width <= 0 || pic->height <= 0)
        return nullptr;
    return pic;
}

QPoint CVelmoraView::ScrollPosition() const
{
    // While printing, the drawing starts at the picture's origin whatever the scroll bars show.
    if (printing)
        return QPoint(0, 0);
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// ----- initial update, zoom and scroll sizes

void CVelmoraView::OnInitialUpdate()
{
    viewport()->update();
    // The scroll area starts at 10 × 10 and the zoom at 1 until a settled resize or a fit change
    // recomputes them.
    scrollTotal = QSize(10, 10);
    ApplyScrollBars();
    zoom = 1.0f;

    // Capture defaults: a 300 × 240 region and one frame per second, stopping after 10 minutes,
    // 1000 frames or 1 GB of disk, with all three limits enabled.
    captureRect = core::Rect{0, 0, 300, 240};
    captureIntervalMs = 1000;
    timeLimitMinutes = 10;
    frameLimit = 1000;
    diskLimitGB = 1;
    stopOnTime = 1;
    stopOnCount = 1;
    stopOnDiskSpace = 1;
    ResetCaptureClock();
    firstTick = 1;
    capturePrefix = QStringLiteral("pic_");
    captureRangeShown = 0;
    captureRunning = 0;
    captureActive = 0;
    rangeSet = 0;
    captureCount = 0;
    runStartCount = 0;
}

void CVelmoraView::ResetCaptureClock()
{
    // Both clock ends take the current UTC time and also keep its hour, minute, second and
    // millisecond separately; tickEnd is taken first.
    auto take = [](CaptureClock& c) {
        c.time = QDateTime::currentDateTimeUtc();
        const QTime t = c.time.time();
        c.hour = t.hour();
        c.minute = t.minute();
        c.second = t.second();
        c.millisecond = t.msec();
    };
    take(tickEnd);
    take(tickStart);
}

void CVelmoraView::UpdateZoom()
{
    const CQvImage* pic = ShownPicture();
    // At actual size, or with no picture, the zoom is 1.
    if (!fitToWindow || !pic) {
        zoom = 1.0f;
        return;
    }
    const double cw = viewport()->width();
    const double ch = viewport()->height();
    const double byHeight = ch / pic->height;
    const double byWidth = cw / pic->width;
    // The zoom is the smaller of the two ratios, so the whole picture fits. An 800 × 600 pane and
    // a 1600 × 900 picture give 0.5 by width and 0.667 by height, so the zoom is 0.5. When the
    // ratios are equal, the width ratio is taken, which is the same value.
    double z = byHeight;
    if (!(byWidth > byHeight))
        z = byWidth;
    zoom = static_cast<float>(z);
}

void CVelmoraView::UpdateScrollSizes()
{
    const CQvImage* pic = ShownPicture();
    // A fitted picture needs no scrolling. At actual size the total is the picture size minus one
    // each way, so 1600 × 900 gives 1599 × 899.
    if (fitToWindow || !pic)
        scrollTotal = QSize(0, 0);
    else
        scrollTotal = QSize(pic->width - 1, pic->height - 1);
    ApplyScrollBars();
}

void CVelmoraView::ApplyScrollBars() { platform::applyScrollSizes(*this, scrollTotal); }

core::Rect CVelmoraView::GetImageRect() const
{
    const CQvImage* pic = ShownPicture();
    if (!pic)
        return core::Rect{};
    // The scaled picture starts at the pane's origin and is cut to the pane's client area, so only
    // that part is repainted.
    const core::Rect image{0, 0, core::truncToInt(double(pic->width) * double(zoom)),
                           core::truncToInt(double(pic->height) * double(zoom))};
    const core::Rect client{0, 0, viewport()->width(), viewport()->height()};
    return image.intersected(client);
}

void CVelmoraView::InvalidateImageRect()
{
    const core::Rect r = GetImageRect();
    if (!r.isEmpty())
        viewport()->update(toQRect(r));
}

// ----- size

void CVelmoraView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ApplyScrollBars();
    // A resize settles for 100 ms before zoom and scroll sizes follow it.
    if (ShownPicture())
        sizeTimer.start();
}

void CVelmoraView::OnSizeSettled()
{
    // If the picture went away during the 100 ms wait, zoom and scroll sizes stay as they were.
    if (!ShownPicture())
        return;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
}

// OnDraw draws the contents from the scroll bar values, so a scroll only needs a repaint, not a
// pixel move.
void CVelmoraView::scrollContentsBy(int, int) { viewport()->update(); }

// ----- fit, actual size, display modes

void CVelmoraView::OnViewFit()
{
    // A repeated command returns early, so the profile is written only on a real change.
    if (fitToWindow == 1)
        return;
    fitToWindow = 1;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
    SaveFitSetting(true);
}

void CVelmoraView::OnViewActualSize()
{
    if (fitToWindow == 0)
        return;
    fitToWindow = 0;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
    SaveFitSetting(false);
}

void CVelmoraView::SaveFitSetting(bool fit)
{
    // Stored as the text TRUE or FALSE under the section view, key sFit.
    platform::Profile::writeString(QStringLiteral("view"), QStringLiteral("sFit"),
                                   fit ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void CVelmoraView::OnDisplayMode(int id)
{
    const int mode = displayModeFor(id);
    if (mode == 0)
        return;
    displayMode = mode;
    // A layer change repaints only the picture area; the composite mode repaints the whole pane.
    if (ShownPicture())
        InvalidateImageRect();
    if (id == kDisplayComposite)
        viewport()->update();
}

// ----- drawing

void CVelmoraView::OnDraw(QPainter& dc, const QRect& client)
{
    // The grey fill covers whatever the picture leaves uncovered, because the viewport is opaque
    // and never erased.
    dc.fillRect(client, QColor(128, 128, 128));
    CQvImage* pic = ShownPicture();
    if (!pic)
        return;
    const QPoint scroll = ScrollPosition();
    dc.save();
    dc.translate(-scroll.x(), -scroll.y());
    // The client rectangle in the picture's drawing coordinates. A print takes the whole
    // scaled drawing; the pane draws only what is exposed.
    const core::Rect shown{client.left() + scroll.x(), client.top() + scroll.y(),
                           client.left() + scroll.x() + client.width(), client.top() + scroll.y() + client.height()};
    // With the scroll at 200, an exposed strip at client x 0 to 50 becomes x 200 to 250 in shown.
    // kFar, 2^30, lies far beyond any picture, so a print is left unclipped.
    constexpr int kFar = 1 << 30;
    const core::Rect area = printing ? core::Rect{-kFar, -kFar, kFar, kFar} : shown;
    switch (displayMode) {
    case 1:
        if (!pic->IsBaseEmpty())
            pic->DrawBaseScaled(dc, zoom, area);
        break;
    case 2:
        if (!pic->IsOverEmpty())
            pic->DrawOverScaled(dc, zoom, area);
        break;
    case 3:
        if (!pic->IsMaskEmpty())
            pic->DrawMaskScaled(dc, zoom, area);
        break;
    case 4: {
        // A paint while an editing command runs (its progress drains events) shows the
        // pixels as they stand: recomposing there would overwrite the command's work with
        // the layers it is changing. The repaint after the command recomposes.
        const bool recompose = !document.editStepRunning;
        // Fitted mode scales by the zoom; actual size copies the exposed part unscaled.
        if (fitToWindow)
            pic->DrawScaled(dc, zoom, area, recompose);
        else
            pic->DrawClip(dc, shown, recompose);
        break;
    }
    default:
        break;
    }
    dc.restore();
}

// Only what is exposed is drawn.
void CVelmoraView::paintEvent(QPaintEvent* event)
{
    QPainter dc(viewport());
    // Each exposed rectangle of the region is drawn on its own, with its own grey fill and its own
    // part of the picture.
    for (const QRect& exposed : event->region())
        OnDraw(dc, exposed);

    // Rubber band of the running drag, inverted over the picture.
    if (!dragging || !moved || !ShownPicture())
        return;
    // Tools 1 to 9 are the ones the release step applies to the mask; other tools show no band.
    const int tool = DrawingTool();
    if (tool < 1 || tool > 9)
        return;
    // XOR with white inverts the pixels under the band, so the band stays visible on any picture.
    dc.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    dc.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    dc.setBrush(Qt::NoBrush);
    switch (tool) {
    case 1: case 2: case 3: case 4: case 7:
        DrawRubberLine(dc);
        break;
    case 5: case 8:
        DrawRubberRect(dc);
        break;
    case 6: case 9:
        DrawRubberEllipse(dc);
        break;
    default:
        break;
    }
}

void CVelmoraView::DrawRubberLine(QPainter& dc)
{
    QPoint end = dragCurrent;
    const int tool = DrawingTool();
    // Tool 1 pins the end to the start row and tool 2 to the start column, matching the horizontal
    // and vertical ramps applied on release.
    if (tool == 1)
        end = QPoint(dragCurrent.x(), dragStart.y());
    else if (tool == 2)
        end = QPoint(dragStart.x(), dragCurrent.y());
    dc.drawLine(ClientFromPicture(dragStart), ClientFromPicture(end));
}

namespace {

// The box from a to b as the windowing system outlines it: columns and rows from the
// smaller corner up to one before the larger. Empty when a side has no length.
bool outlineBox(const QPoint& a, const QPoint& b, QRect& box)
{
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int t = std::min(a.y(), b.y()), btm = std::max(a.y(), b.y());
    if (r - l < 1 || btm - t < 1)
        return false;
    // A stroked QRect covers one pixel more than its size each way.
    box = QRect(l, t, r - l - 1, btm - t - 1);
    return true;
}

} // namespace

void CVelmoraView::DrawRubberRect(QPainter& dc)
{
    QRect box;
    if (outlineBox(ClientFromPicture(dragStart), ClientFromPicture(dragCurrent), box))
        dc.drawRect(box);
}

void CVelmoraView::DrawRubberEllipse(QPainter& dc)
{
    QRect box;
    if (outlineBox(ClientFromPicture(dragStart), ClientFromPicture(dragCurrent), box))
        dc.drawEllipse(box);
}

// ----- mouse

QPoint CVelmoraView::PictureFromClient(const QPoint& p) const
{
    const QPoint scroll = ScrollPosition();
    // Client pixels are divided by the zoom before the scroll offset is added, so at zoom 0.5 the
    // client point (100, 40) with scroll (0, 0) is picture point (200, 80).
    return QPoint(core::truncToInt(p.x() / double(zoom)) + scroll.x(),
                  core::truncToInt(p.y() / double(zoom)) + scroll.y());
}

QPoint CVelmoraView::ClientFromPicture(const QPoint& p) const
{
    const QPoint scroll = ScrollPosition();
    return QPoint(core::truncToInt((p.x() - scroll.x()) * double(zoom)),
                  core::truncToInt((p.y() - scroll.y()) * double(zoom)));
}

int CVelmoraView::DrawingTool() const
{
    // Without a main frame the tool is 0, which draws no band and applies nothing on release.
    return g_pMainFrame ? g_pMainFrame->drawingTool : 0;
}

void CVelmoraView::ClearDrag()
{
    dragging = false;
    moved = false;
    dragStart = dragCurrent = dragEnd = QPoint(0, 0);
    dragShown = QPoint(-1, -1);
}

void CVelmoraView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        OnRButtonDown(event->position().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (!ShownPicture())
        return;
    // A press stores the start in picture coordinates; the band appears only after a move sets
    // moved.
    dragStart = PictureFromClient(event->position().toPoint());
    dragging = true;
    moved = false;
}

void CVelmoraView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!ShownPicture())
        return;
    // dragCurrent follows the mouse even when no button is held; only during a drag is the band
    // marked as moved and repainted.
    dragCurrent = PictureFromClient(event->position().toPoint());
    if (!dragging)
        return;
    moved = true;
    const int tool = DrawingTool();
    if (tool == 5 || tool == 6 || tool == 8 || tool == 9)
        dragShown = dragCurrent;
    if (tool >= 1 && tool <= 9)
        viewport()->update();
}

void CVelmoraView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    CQvImage* pic = ShownPicture();
    if (!pic || !dragging) {
        ClearDrag();
        return;
    }
    dragEnd = PictureFromClient(event->position().toPoint());
    // Ramps and radials flip y with the picture height (h - y), so they count from the bottom,
    // while the region tools pass y unchanged. With h at 600, a start at y 100 becomes 500.
    const int h = pic->height;
    const int tool = DrawingTool();
    const QPoint s = dragStart;
    const QPoint e = dragEnd;
    bool applied = true;
    switch (tool) {
    case 1:
        pic->SetMaskRampH(s.x(), e.x(), 0, 255);
        break;
    case 2:
        pic->SetMaskRampV(h - s.y(), h - e.y(), 0, 255);
        break;
    case 3:
        pic->SetMaskRampLine(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255);
        break;
    case 4:
        pic->SetMaskRadial(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255);
        break;
    case 5:
        pic->SetMaskRegion(core::RectRegion(s.x(), s.y(), e.x(), e.y()));
        break;
    case 6:
        pic->SetMaskRegion(core::EllipseRegion(s.x(), s.y(), e.x(), e.y()));
        break;
    case 7:
        pic->AddMaskRadial(s.x(), h - s.y(), e.x(), h - e.y(), 0, 255);
        break;
    case 8:
        pic->AddMaskRegion(core::RectRegion(s.x(), s.y(), e.x(), e.y()));
        break;
    case 9:
        pic->AddMaskRegion(core::EllipseRegion(s.x(), s.y(), e.x(), e.y()));
        break;
    default:
        applied = false;
        break;
    }
    if (applied)
        InvalidateImageRect();
    // The band is noted before ClearDrag resets moved, so the pane is repainted once more to clear
    // it.
    const bool hadBand = moved && tool >= 1 && tool <= 9;
    ClearDrag();
    if (hadBand)
        viewport()->update();
}

// ----- processing window of the mosaic runs

namespace {

const char* processingText(int mode)
{
    switch (mode) {
    case 1: return "高画質モードで作成しています。";
    case 2: return "高画質モードで観賞";
    case 3:
        return "高速モードで作成しています。\n\n"
               "高速モードでは、コマ画像の縮小を簡易的にしていますので、コマ画像のギザギザが目立つ場合があります。\n\n"
               "コマ画像のギザギザが気になる場合は、高画質モードで作り直してください。";
    case 4: return "高速モードで観賞";
    default: return nullptr;
    }
}

} // namespace

void CVelmoraView::ShowProgressDialog(int mode)
{
    // If the dialog has no window yet, it is created; otherwise its window is shown again. Modes 1
    // to 4 then set the title and message; any other mode leaves the text as it was.
    if (processingDlg->window())
        processingDlg->window()->show();
    else
        processingDlg->Create();
    const char* text = processingText(mode);
    if (!text)
        return;
    processingDlg->window()->setWindowTitle(QStringLiteral("処理中"));
    if (processingDlg->messageText)
        processingDlg->messageText->setText(QString::fromUtf8(text));
}

void CVelmoraView::HideProgressDialog() { OnProcessingAbort(); }

void CVelmoraView::OnProcessingAbort()
{
    // Aborting clears the document's busy and viewing-loop flags before hiding the window;
    // HideProgressDialog goes through this same path.
    document.busy = 0;
    document.viewingLoop = 0;
    if (processingDlg && processingDlg->window())
        processingDlg->window()->hide();
}

// ----- context menu

QMenu* CVelmoraView::CreateContextMenu()
{
    auto& router = platform::CommandRouter::instance();
    auto* menu = new QMenu(this);
    const res::MenuDef& popups = res::ViewPopupMenu();
    // Only the first popup of the menu resource is used. Its separators and command entries become
    // menu items bound to their ids, and other entry kinds are skipped.
    if (!popups.items.empty()) {
        for (const res::MenuItem& m : popups.items.front().items) {
            if (m.kind == res::MenuItem::Kind::Separator) {
                menu->addSeparator();
            } else if (m.kind == res::MenuItem::Kind::Command) {
                QAction* a = menu->addAction(QString::fromUtf8(m.text));
                router.bindAction(a, m.id);
            }
        }
    }
    router.bindMenu(menu);
    return menu;
}

void CVelmoraView::OnRButtonDown(const QPoint& at)
{
    if (!ShownPicture())
        return;
    // While a capture is active, the right button does nothing.
    if (captureActive)
        return;
    std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(viewport()->mapToGlobal(at));
}

void CVelmoraView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens on the button press; the context-menu event does nothing.
    event->accept();
}

// ----- printing

void CVelmoraView::PrintTo(QPrinter& printer)
{
    QPainter dc(&printer);
    if (!dc.isActive())
        return;
    printing = true;
    // printing switches OnDraw to scroll (0, 0) and an unclipped area, so the viewport's rectangle
    // only sizes the grey fill.
    OnDraw(dc, viewport()->rect());
    printing = false;
}

namespace {

// The application's printer (shared with its print setup), or a default one.
template <class Fn>
void withPrinter(Fn&& fn)
{
    // The shared printer keeps the print-setup choices between commands. Without an application
    // object or its printer, a local default printer is used for this one call.
    if (theApp) {
        if (QPrinter* shared = theApp->GetPrinter()) {
            fn(*shared);
            return;
        }
    }
    QPrinter printer;
    fn(printer);
}

} // namespace

void CVelmoraView::OnFilePrint()
{
    withPrinter([this](QPrinter& printer) {
        QPrintDialog dialog(&printer, window());
        if (dialog.exec() == QDialog::Accepted)
            PrintTo(printer);
    });
}

void CVelmoraView::OnFilePrintDirect()
{
    withPrinter([this](QPrinter& printer) { PrintTo(printer); });
}

void CVelmoraView::OnFilePrintPreview()
{
    withPrinter([this](QPrinter& printer) {
        QPrintPreviewDialog dialog(&printer, window());
        // The preview asks for its pages through paintRequested, and each request renders the view
        // into the preview's printer.
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintTo(*p); });
        dialog.exec();
    });
}
