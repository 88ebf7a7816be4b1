#pragma once
// The main window: tool bar, bottom bar (progress bar and two texts), tile-list bar at the
// left edge, and a splitter with the main view and the mosaic viewer. It keeps the bars'
// visibility in the profile, holds the drawing-tool type of the mask mouse tools, offers
// the progress, status and list services every long operation uses, and is the process's
// core::Host.
#include "core/Host.h"
#include "platform/CommandMap.h"
#include "platform/DialogTemplate.h"

#include <QMainWindow>
#include <QString>

class CVelmoraDoc;
class CVelmoraView;
class CRZNView;
class QDockWidget;
class QLabel;
class QListWidget;
class QProgressBar;
class QSplitter;
class QToolBar;
class QTimer;

class CMainFrame : public QMainWindow, public core::Host {
    Q_OBJECT
public:
    // Builds the bars and the client (main view left, mosaic viewer right), applies the
    // profile's bar layout, publishes g_pMainFrame and installs itself as the host.
    explicit CMainFrame(CVelmoraDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CVelmoraDoc& GetDocument() const { return document; }
    CVelmoraView* GetView() const { return view; }
    CRZNView* GetMosaicView() const { return mosaicView; }

    // ----- progress, status and list services
    void ShowProgress();
    int SetProgressRange(int low, int high);     // the previous range, low word low, high word high
    void SetProgressPos(int pos);                 // clamped into the range
    int GetProgressPos() const;
    void SetStatusText(const QString& text);
    int InsertListItem(const QString& text, int index);   // -1 appends; the new index or -1
    void DeleteListItem(int index);
    int SetListSel(int index);                    // -1 clears and answers -1; fires no selection handler
    QString GetListText(int index) const;         // empty for an index outside the list
    int GetListCount() const;
    bool IsListItemSelected(int index) const;
    int ClearList();

    // Text 1063 of the bottom bar (the viewer's selected cell).
    void SetCellNameText(const QString& text);

    // ----- tile-list lines (MainFrameTiles.cpp): tile i is line count − 1 − i, newest at the top
    // The mark ("○" enabled, "×" disabled), three spaces, the use count padded to six
    // digits, three spaces and the tile's name; the line index does not change the text.
    QString FormatTileLine(int line, int tile, int enabled) const;
    // Inserts tile i's line, marked enabled, at the top.
    void AddTileLine(int tile);
    // Rewrites tile i's line with its current mark and use count, and selects it.
    void RefreshTileLine(int tile);
    // Rewrites tile i's line with the given mark and its use count, only when the text
    // changes; the selection stays.
    void RewriteTileLine(int tile, int enabled);
    // Selects tile i's line without showing its picture.
    void SelectTileLine(int tile);
    // Shows the selected line's tile picture in the main view.
    void ShowSelectedTile();
    // Text 1063: the viewer's selected column and row, three digits at least each ("004_012").
    void ShowCellName();
    // The user's gestures: a new selection shows the tile's picture, a double click
    // enables or disables the tile. Both act only on a list that holds exactly the tiles.
    void OnSelchangeTileList();
    void OnDblclkTileList();

    // ----- layout and commands
    void FitTileList();
    void OnToggleReBar();
    void OnToggleBottomBar();
    void OnToggleTileListBar();
    void OnFullScreen();
    void OnDrawingTool(int type);
    void UpdateDrawingToolItem(platform::CommandUI& ui, int type) const;
    void OnUpdateAppExit(platform::CommandUI& ui) const;
    void EmptyHandler() {}
    // Titles the window with the frame title, " - " and the document's title.
    void OnUpdateFrameTitle(const QString& documentTitle);

    // ----- help, manual and web-page commands (MainFrameHelp.cpp)
    void RegisterHelpCommands();
    void OnHowToUse();
    void OnManual();
    void OnAuthorPage();
    void OnAuthorHomePage();
    void OnVideoPage();
    void OnVideoExplanation();
    void OnFaqPage();
    void OnContactPage();
    void OnUpdateHelpCommand(platform::CommandUI& ui) const;

    // Controls of the bars.
    QProgressBar* progressBar() const { return progress; }
    QLabel* statusText() const { return status; }
    QLabel* cellNameText() const { return cellName; }
    QListWidget* tileList() const { return list; }
    const platform::DialogTemplate& bottomTemplate() const { return bottomTpl; }
    const platform::DialogTemplate& tileListTemplate() const { return tileListTpl; }

    // ----- core::Host
    void showProgress() override;
    bool isProgressVisible() const override;
    void setProgressRange(int lower, int upper) override;
    int getProgressPos() const override;
    void setProgressPos(int pos) override;
    void setStatusText(const std::string& text) override;
    void pumpEvents() override;
    void disableMainWindow() override;
    void enableMainWindow() override;
    void beginWaitCursor() override;
    void endWaitCursor() override;
    core::MsgAnswer messageBox(const std::string& text, core::MsgButtons buttons = core::MsgButtons::Ok,
                               core::MsgIcon icon = core::MsgIcon::None, const std::string& caption = {}) override;

    platform::CommandMap commands;
    // No-op stand-ins for menu and tool-bar commands whose handlers live elsewhere and
    // are not built yet; consulted after every other map.
    platform::CommandMap pendingCommands;

    // ----- members, in declaration order
    QSplitter* splitter = nullptr;
    int fullScreen = 0;
    int drawingTool = 0;
    QToolBar* toolBar = nullptr;
    QDockWidget* bottomBar = nullptr;
    QDockWidget* tileListBar = nullptr;

    static constexpr const char* kFrameTitle = "Velmora";

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCreate();
    void OnCreateClient();
    void OnSize();
    void RegisterCommands();
    void ToggleBar(QWidget* bar, const char* key);
    bool RunInProgress() const;
    void RetryClose();
    void ApplyProgress();

    CVelmoraDoc& document;
    CVelmoraView* view = nullptr;
    CRZNView* mosaicView = nullptr;
    platform::DialogTemplate bottomTpl;
    platform::DialogTemplate tileListTpl;
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;
    QLabel* cellName = nullptr;
    QListWidget* list = nullptr;
    int progressLow = 0, progressHigh = 100, progressPos = 0;
    bool firstSize = true;
    bool closePending = false;
    QTimer* closeTimer = nullptr;
};

extern CMainFrame* g_pMainFrame;
