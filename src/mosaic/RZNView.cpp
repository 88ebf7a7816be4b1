/*
 * Implements the mosaic viewer pane. Zoom and scroll sizes are recomputed from the shown picture
 * when fitting is switched or a resize settles, and drawing reads zoom, fit mode and the scroll
 * bars directly, so those must be current before a repaint. Left-button presses and drags map pane
 * points to cells of the last completed run; a hit sends the tile to the main frame's list and
 * main view. The instance is published through g_pRZNView.
 */
#include "mosaic/RZNView.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/CommandRouter.h"
#include "platform/ScrollSizes.h"
#include "resources/Ids.h"
#include "resources/Menus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <memory>

// Set by the constructor and cleared by the destructor only while it still points at that view, so
// destroying an older view does not unregister a newer one.
CRZNView* g_pRZNView = nullptr;

CRZNView::CRZNView(CVelmoraDoc& doc, QWidget* parent) : QAbstractScrollArea(parent), document(doc)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    // A resize settles for 100 ms before zoom and scroll sizes follow it.
    sizeTimer.setSingleShot(true);
    // start() on an active timer restarts it, so a drag-resize gives one recomputation 100 ms
    // after the last size change.
    sizeTimer.setInterval(100);
    connect(&sizeTimer, &QTimer::timeout, this, [this] { OnSizeSettled(); });

    commands.on(res::ID_MOSAICVIEW_FIT, [this] { OnViewFit(); });
    commands.on(res::ID_MOSAICVIEW_ACTUAL_SIZE, [this] { OnViewActualSize(); });
    commands.onUpdate(res::ID_MOSAICVIEW_FIT, [this](platform::CommandUI& ui) {
        ui.SetCheck(fitToWindow ? 1 : 0);
        ui.Enable(ShownPicture() != nullptr);
    });
    commands.onUpdate(res::ID_MOSAICVIEW_ACTUAL_SIZE, [this](platform::CommandUI& ui) {
        ui.SetCheck(fitToWindow ? 0 : 1);
        ui.Enable(ShownPicture() != nullptr);
    });

    g_pRZNView = this;
}

CRZNView::~CRZNView()
{
    if (g_pRZNView == this)
        g_pRZNView = nullptr;
}

CQvImage* CRZNView::ShownPicture() const
{
    // Zero-size pictures count as none, which keeps UpdateZoom from dividing by a zero width or
    // height.
    CQvImage* pic = document.backgroundImage;
    if (!pic || pic->width <= 0 || pic->height <= 0)
        return nullptr;
    return pic;
}

QPoint CRZNView::ScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// ----- initial update, zoom and scroll sizes

void CRZNView::OnInitialUpdate()
{
    viewport()->update();
    scrollTotal = QSize(100, 100);
    ApplyScrollBars();
    zoom = 1.0f;
    // -1 matches no cell, so the first lookup after a new document always shows its tile.
    lastCellIndex = -1;
}

void CRZNView::UpdateZoom()
{
    const CQvImage* pic = ShownPicture();
    if (!fitToWindow || !pic) {
        zoom = 1.0f;
        return;
    }
    const double byWidth = double(viewport()->width()) / pic->width;
    const double byHeight = double(viewport()->height()) / pic->height;
    // The smaller ratio keeps the whole picture in view: pane 800 × 600 and picture 1600 × 900
    // give 0.5 by width and 0.667 by height, so zoom 0.5.
    zoom = static_cast<float>(std::min(byWidth, byHeight));
}

void CRZNView::UpdateScrollSizes()
{
    const CQvImage* pic = ShownPicture();
    if (fitToWindow || !pic)
        scrollTotal = QSize(0, 0);
    else
        scrollTotal = QSize(pic->width - 1, pic->height - 1);
    ApplyScrollBars();
}

void CRZNView::ApplyScrollBars() { platform::applyScrollSizes(*this, scrollTotal); }

// ----- size

void CRZNView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Scroll bars follow the new pane size at once; zoom and scroll sizes wait for the timer.
    ApplyScrollBars();
    if (ShownPicture())
        sizeTimer.start();
}

void CRZNView::OnSizeSettled()
{
    if (!ShownPicture())
        return;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
}

// OnDraw takes the offset from the scroll bars itself, so scrolling only needs a repaint.
void CRZNView::scrollContentsBy(int, int) { viewport()->update(); }

// ----- fit and actual size

void CRZNView::OnViewFit()
{
    if (fitToWindow == 1)
        return;
    fitToWindow = 1;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
}

void CRZNView::OnViewActualSize()
{
    if (fitToWindow == 0)
        return;
    fitToWindow = 0;
    UpdateZoom();
    UpdateScrollSizes();
    viewport()->update();
}

void CRZNView::FitToWindow() { OnViewFit(); }

// ----- drawing

void CRZNView::OnDraw(QPainter& dc, const QRect& client)
{
    dc.fillRect(client, QColor(128, 128, 128));
    CQvImage* pic = ShownPicture();
    if (!pic)
        return;
    if (fitToWindow) {
        pic->DrawScaled(dc, zoom,
                        core::Rect{client.left(), client.top(), client.left() + client.width(),
                                   client.top() + client.height()});
        return;
    }
    const QPoint scroll = ScrollPosition();
    dc.save();
    // With the painter shifted by the scroll offset the picture is drawn in its own coordinates;
    // the clip rectangle is the exposed part expressed in those coordinates.
    dc.translate(-scroll.x(), -scroll.y());
    const core::Rect clip{client.left() + scroll.x(), client.top() + scroll.y(),
                          client.left() + scroll.x() + client.width(), client.top() + scroll.y() + client.height()};
    pic->DrawClip(dc, clip);
    dc.restore();
}

// Only what is exposed is drawn: a placed cell costs its own rectangle, not the pane.
void CRZNView::paintEvent(QPaintEvent* event)
{
    QPainter dc(viewport());
    for (const QRect& exposed : event->region())
        OnDraw(dc, exposed);
}

// ----- cell lookup

void CRZNView::SelectTileAtCursor(int x, int y)
{
    if (!mouseHeld)
        return;
    LookUpCell(x, y);
}

void CRZNView::SelectTileIfDragging(int x, int y) { SelectTileAtCursor(x, y); }

void CRZNView::SelectTileAt(int x, int y)
{
    if (!document.CompletedMosaicShown() || selecting)
        return;
    core::Host& host = core::host();
    // The main window stays disabled for the whole lookup, including any tile it shows in the main
    // view.
    host.disableMainWindow();
    LookUpCell(x, y);
    host.enableMainWindow();
}

void CRZNView::InvalidateCell(int col, int rowFromBottom, int cellWidth, int cellHeight, int rowCount)
{
    const int row = rowFromBottom;
    QRect rect;
    if (fitToWindow) {
        const double z = zoom;
        const int left = core::truncToInt(z * col * cellWidth);
        // Rows count from the bottom but the picture from the top: with 10 rows, row 0 starts at 9
        // × cellHeight. The fitted rectangle's top is taken one pixel above the scaled cell top.
        const int top = core::truncToInt(z * (rowCount - row - 1) * cellHeight - 1.0);
        const int right = core::truncToInt(z * (col + 1) * cellWidth);
        const int bottom = core::truncToInt(z * (rowCount - row) * cellHeight);
        rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    } else {
        // At actual size the cell rectangle is in picture coordinates and is moved into the pane
        // by the scroll offset.
        rect = QRect(col * cellWidth, (rowCount - row - 1) * cellHeight, cellWidth, cellHeight)
                   .translated(-ScrollPosition());
    }
    viewport()->update(rect);
}

// Which cell of the shown mosaic lies under the pane point (x, y). The grid is the one
// the shown mosaic was made with (the last completed run), whatever the settings say now.
void CRZNView::LookUpCell(int x, int y)
{
    if (!document.CompletedMosaicShown() || selecting)
        return;
    // Held for the whole lookup so SelectTileAt and nested calls return at once instead of
    // selecting again.
    selecting = 1;
    const mosaic::CompletedRun& run = document.lastRun;
    const CQvImage* pic = ShownPicture();
    if (pic && run.present && run.cellWidth > 0 && run.cellHeight > 0) {
        const int w = pic->width;
        const int h = pic->height;
        bool inside = false;
        int col = 0, row = 0;
        if (fitToWindow) {
            const double z = zoom;
            // Points outside the scaled picture, such as the grey margin, select nothing.
            inside = x >= 0 && y >= 0 && x < core::truncToInt(w * z) && y < core::truncToInt(h * z);
            if (inside) {
                // Example: cells 20 wide at zoom 0.5 are 10 pane pixels, so x = 35 gives column 3.
                col = core::truncToInt(x / (z * run.cellWidth));
                row = core::truncToInt(y / (z * run.cellHeight));
            }
        } else {
            inside = x >= 0 && y >= 0 && x < w && y < h;
            if (inside) {
                const QPoint scroll = ScrollPosition();
                col = (x + scroll.x()) / run.cellWidth;
                row = (y + scroll.y()) / run.cellHeight;
            }
        }
        // Here rows count from the top, matching placedTiles' raster order from the top left.
        const long long index = inside ? col + (long long)run.colCount * row : -1;
        if (inside && index >= 0 && index < (long long)run.placedTiles.size()) {
            const int tile = run.placedTiles[size_t(index)];
            if (tile >= 0 && size_t(tile) < run.tilePaths.size()) {
                selectedRow = row;
                selectedCol = col;
                // Moving inside one cell keeps the selected row and column current but shows its
                // tile only once.
                if (index != lastCellIndex) {
                    ShowSelectedCell(tile);
                    lastCellIndex = int(index);
                }
            }
        }
    }
    selecting = 0;
}

void CRZNView::ShowSelectedCell(int tile)
{
    CMainFrame* frame = g_pMainFrame;
    if (!frame)
        return;
    const mosaic::CompletedRun& run = document.lastRun;
    // The run's tile index names a list line only while the list's paths still start with the
    // run's paths.
    if (run.listHoldsTiles(document.tileSourcePaths)) {
        frame->SelectTileLine(tile);
        frame->ShowSelectedTile();
    } else {
        // The list was cleared or refilled since the run: no line is the cell's tile, and
        // the main view shows the photograph the run placed.
        frame->SetListSel(-1);
        // While the document is busy the main view's picture is left alone; the list selection and
        // cell name still change.
        if (!document.busy) {
            // The old picture is deleted and a fresh one loaded from the path the run kept; the
            // main view then recomputes zoom and scroll sizes for it.
            delete document.viewImage;
            document.viewImage = new CQvImage;
            // A photograph that cannot be read leaves the main view empty.
            document.viewImage->LoadImageFile(run.tilePaths[size_t(tile)]);
            if (CVelmoraView* main = frame->GetView()) {
                main->UpdateZoom();
                main->UpdateScrollSizes();
                main->viewport()->update();
            }
        }
    }
    frame->ShowCellName();
}

// ----- mouse

void CRZNView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The right button opens the context menu here, on the press, and never sets mouseHeld.
        OnRButtonDown(at);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    mouseHeld = true;
    SelectTileAtCursor(at.x(), at.y());
}

void CRZNView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    SelectTileAtCursor(at.x(), at.y());
}

void CRZNView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Only the left button's release ends a drag; releasing another button leaves it held.
    if (event->button() == Qt::LeftButton)
        mouseHeld = false;
}

// ----- context menu

QMenu* CRZNView::CreateContextMenu()
{
    auto& router = platform::CommandRouter::instance();
    auto* menu = new QMenu(this);
    const res::MenuDef& popups = res::MosaicViewPopupMenu();
    if (!popups.items.empty()) {
        // Only the first popup is used; entries that are neither separators nor commands are
        // skipped.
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

void CRZNView::OnRButtonDown(const QPoint& at)
{
    if (!ShownPicture())
        return;
    // exec blocks until the menu closes; the unique_ptr then deletes the menu, which is also
    // parented to the view.
    std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(viewport()->mapToGlobal(at));
}

void CRZNView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens on the button press; the context-menu event does nothing.
    event->accept();
}
