#pragma once
// The left pane of the main window: the document's shown picture, fitted into the pane
// or at actual size with scroll bars, its context menu, the mask mouse tools of the
// composite mode, printing, and the state of the timed screen capture.
#include "core/Rect.h"
#include "platform/CommandMap.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstdint>

class CVelmoraDoc;
namespace edit { class CaptureTickClock; }
class CCaptureFrameDlg;
class CProcessingDlg;
class CQvImage;
class QMenu;
class QPainter;
class QPrinter;

// One reading of the system clock kept by the timed capture, with its parts.
struct CaptureClock {
    QDateTime time;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class CVelmoraView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CVelmoraView(CVelmoraDoc& doc, QWidget* parent = nullptr);
    ~CVelmoraView() override;

    CVelmoraDoc& GetDocument() const { return document; }

    // Runs for every new or opened document: scroll sizes 10 × 10, zoom 1, capture defaults.
    void OnInitialUpdate();
    // Fitting: the smaller of the two pane-to-picture ratios (no upper limit); else 1.
    void UpdateZoom();
    // Fitting: nothing to scroll; else one pixel less than the picture each way.
    void UpdateScrollSizes();
    // The pane rectangle the picture covers at the current zoom (not moved by scrolling).
    core::Rect GetImageRect() const;
    // Repaints the pane rectangle the picture covers (the editing commands after a step).
    void InvalidateImageRect();
    // Both capture clocks take the current time.
    void ResetCaptureClock();

    // Paints the pane's content: grey, then the picture by display mode. `client` is the
    // pane rectangle, or an exposed part of it, in device coordinates; scroll offsets are
    // applied here.
    void OnDraw(QPainter& dc, const QRect& client);

    // Commands of the view (also reachable through `commands`).
    void OnViewFit();
    void OnViewActualSize();
    void OnDisplayMode(int id);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void EmptyHandler() {}

    // ----- tile gathering (VelmoraViewTiles.cpp): each file becomes one tile at the end of
    // the document's tile list and one line at the top of the frame's list.
    // Asks for a folder; on OK keeps it in tileFolder and adds its JPEG files.
    void ChooseTileFolder();
    // Adds every regular file of tileFolder named like "*.jp*g" in any case, sorted by
    // the lower-cased name, then the exact name, so a folder always gives the same order.
    void AddTileFolder();
    // Asks for one JPEG file and adds it.
    void AddTileFile();

    // The processing window of the mosaic runs: shown (made the first time) with the text
    // of mode 1 to 4 (high-quality creation, high-quality viewing, fast creation, fast
    // viewing); another mode shows it with its texts unchanged. Hiding it aborts: both
    // the busy and the viewing flags are cleared.
    void ShowProgressDialog(int mode);
    void HideProgressDialog();
    void OnProcessingAbort();

    // Builds the context menu from popup 0 of menu 170; the caller owns it.
    QMenu* CreateContextMenu();

    // The shown picture, or nullptr when there is none (missing or zero-size).
    CQvImage* ShownPicture() const;
    QPoint ScrollPosition() const;
    // Total scroll size last set by UpdateScrollSizes.
    QSize ScrollTotalSize() const { return scrollTotal; }
    // True from a resize until the zoom and scroll sizes have followed it (and repainted).
    bool SizeSettlePending() const { return sizeTimer.isActive(); }

    // ----- timed screen capture (src/commands/CaptureView.cpp)
    // Replaces the shown picture by captureRect of the screen; false keeps the picture.
    bool GrabScreenRect();
    // The same, then fits and repaints the picture.
    bool GrabScreenRectAndShow();
    void ShowCaptureRangeWindow();
    void StartCapture();
    void StopCapture();
    void ToggleCapturePause();
    void StampCaptureStart();
    // One tick of the capture timer.
    void OnCaptureTick();
    // The capture-area window's buttons and its close.
    void OnCaptureTestShot();
    void OnCaptureSetRange();
    void OnCaptureFrameClosed();
    void OnUpdateCaptureRange(platform::CommandUI& ui);
    void OnUpdateCaptureStart(platform::CommandUI& ui);
    void OnUpdateCaptureStop(platform::CommandUI& ui);
    void OnUpdateCapturePause(platform::CommandUI& ui);
    void OnUpdateCaptureSettings(platform::CommandUI& ui);
    // Appends one tile at the end of the document's tile list and its line at the top of
    // the frame's list (tile gathering and the capture).
    void AddTileEntry(const QString& sourcePath, const QString& name);
    // The capture's monotonic clock in milliseconds; tests install theirs (null: the own).
    void SetCaptureTickClock(edit::CaptureTickClock* clock) { tickClock = clock; }
    edit::CaptureTickClock& CaptureTickClockInUse();
    // Delay before a test shot or set range grabs, so the window is off the screen.
    static int captureGrabDelayMs;

    QTimer captureTimer;
    CaptureClock runStart;
    int64_t tickStartMs = 0;
    int64_t tickEndMs = 0;
    int64_t runStartMs = 0;

    platform::CommandMap commands;

    // ----- timed screen capture (settings and state)
    int captureRangeShown = 0;
    int captureRunning = 0;
    int captureActive = 0;
    int captureIntervalMs = 1000;
    QString capturePrefix = QStringLiteral("pic_");
    int stopOnCount = 1;
    int frameLimit = 1000;
    int stopOnDiskSpace = 1;
    int diskLimitGB = 1;
    int stopOnTime = 1;
    int timeLimitMinutes = 10;
    core::Rect captureRect{0, 0, 300, 240};

    int fitToWindow = 0;
    QString tileFolder;

    int rangeSet = 0;
    int firstTick = 1;
    int captureCount = 0;
    int runStartCount = 0;
    CaptureClock tickStart;
    CaptureClock tickEnd;

    CCaptureFrameDlg* captureFrame = nullptr;
    CProcessingDlg* processingDlg = nullptr;
    float zoom = 1.0f;
    int displayMode = 4;
    QPoint dragStart{0, 0};
    QPoint dragCurrent{0, 0};
    QPoint dragEnd{0, 0};
    QPoint dragShown{-1, -1};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SaveFitSetting(bool fit);
    void ApplyScrollBars();
    void OnSizeSettled();
    QPoint PictureFromClient(const QPoint& p) const;
    QPoint ClientFromPicture(const QPoint& p) const;
    int DrawingTool() const;
    void DrawRubberLine(QPainter& dc);
    void DrawRubberRect(QPainter& dc);
    void DrawRubberEllipse(QPainter& dc);
    void OnRButtonDown(const QPoint& at);
    void PrintTo(QPrinter& printer);
    void ClearDrag();

    CVelmoraDoc& document;
    QSize scrollTotal{0, 0};
    QTimer sizeTimer;
    edit::CaptureTickClock* tickClock = nullptr;
    bool dragging = false;     // the view holds the mouse between press and release
    bool moved = false;        // the mouse moved during this drag: a rubber band shows
    bool printing = false;     // drawing for the printer: no scroll offset
};

extern CVelmoraView* g_pVelmoraView;
