#pragma once
// The right pane of the main window: the mosaic viewer. It shows the document's
// background picture (the background before a run, the mosaic after it), fitted into the
// pane or at actual size with scroll bars. Pressing and dragging the left button over a
// shown mosaic selects the cell under the mouse: its tile is selected in the tile list and
// shown in the main view, and the cell's column and row go into the bottom bar.
#include "platform/CommandMap.h"

#include <QAbstractScrollArea>
#include <QSize>
#include <QTimer>

#include <cstdint>

class CVelmoraDoc;
class CQvImage;
class QMenu;
class QPainter;

class CRZNView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CRZNView(CVelmoraDoc& doc, QWidget* parent = nullptr);
    ~CRZNView() override;

    CVelmoraDoc& GetDocument() const { return document; }

    // Runs for every new or opened document: scroll sizes 100 × 100, zoom 1, no cell selected.
    void OnInitialUpdate();
    // Grey, then the picture over the client rectangle `client` of the pane (the whole
    // pane or an exposed part of it): scaled by zoom when fitting, else the part in view.
    void OnDraw(QPainter& dc, const QRect& client);
    // Fitting: the smaller of the two pane-to-picture ratios (no upper limit); else 1.
    void UpdateZoom();
    // Fitting: nothing to scroll; else one pixel less than the picture each way.
    void UpdateScrollSizes();

    // Commands 33095 and 33096 (also reachable through `commands`); nothing is stored.
    void OnViewFit();
    void OnViewActualSize();
    // Switches to fitting (used after a background picture is opened).
    void FitToWindow();

    // The cell lookup at a pane point: only while the viewer holds the mouse.
    void SelectTileAtCursor(int x, int y);
    // The runs call this at their end; it does nothing unless the mouse is held.
    void SelectTileIfDragging(int x, int y);
    // The cell lookup without the mouse test; the main window is blocked while it works.
    void SelectTileAt(int x, int y);
    // Paints cell (col, row from the bottom) of a grid of rowCount rows again: the
    // placement of a tile and the marking of a saved cell repaint the same rectangle.
    void InvalidateCell(int col, int rowFromBottom, int cellWidth, int cellHeight, int rowCount);

    // Builds the context menu from popup 0 of menu 207; the caller owns it.
    QMenu* CreateContextMenu();

    // The shown picture, or nullptr when there is none (missing or zero-size).
    CQvImage* ShownPicture() const;
    QPoint ScrollPosition() const;
    QSize ScrollTotalSize() const { return scrollTotal; }
    // True between a left-button press in the pane and its release.
    bool HoldsMouse() const { return mouseHeld; }

    platform::CommandMap commands;

    // ----- members, in declaration order
    uint8_t fitToWindow = 0;
    int selectedCol = 0;
    int selectedRow = 0;
    float zoom = 1.0f;
    int selecting = 0;
    int lastCellIndex = -1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void LookUpCell(int x, int y);
    void ShowSelectedCell(int tile);
    void ApplyScrollBars();
    void OnSizeSettled();
    void OnRButtonDown(const QPoint& at);

    CVelmoraDoc& document;
    QSize scrollTotal{0, 0};
    QTimer sizeTimer;
    bool mouseHeld = false;
};

extern CRZNView* g_pRZNView;
