/*
 * The main window. It builds the menus, accelerators, tool bar and two fixed dock bars from
 * resource definitions, splits the client area between the main view and the mosaic view, and
 * routes command ids through its own command maps. As core::Host it gives the processing code its
 * progress bar, status text, tile list, wait cursor, input blocking and message boxes.
 * g_pMainFrame, the host, the save options and the input blocker point at it from construction
 * until the destructor withdraws them. A close requested while a run is on the stack is deferred:
 * the run is told to stop and a 50 ms timer retries.
 */
#include "app/MainFrame.h"

#include "app/SaveOptionDialogs.h"
#include "app/ToolBarIcons.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/EventPump.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "resources/FrameTemplates.h"
#include "resources/Ids.h"
#include "resources/Menus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

// Set in the constructor, and cleared in the destructor only if it still points at that frame.
CMainFrame* g_pMainFrame = nullptr;

namespace {

constexpr const char* kSection = "frame";
constexpr const char* kReBarKey = "re_bar";
constexpr const char* kBottomBarKey = "dlg_bar";
constexpr const char* kTileListBarKey = "right_bar";

// A bar whose profile value is exactly "HIDE" starts hidden; a missing key reads "TRUE".
bool hiddenInProfile(const char* key)
{
    return platform::Profile::getString(QString::fromLatin1(kSection), QString::fromLatin1(key),
                                        QStringLiteral("TRUE")) == QLatin1String("HIDE");
}

// A dialog bar: a fixed dock without title, not movable, floatable or closable.
QDockWidget* makeDialogBar(QMainWindow* frame, const QString& name)
{
    auto* dock = new QDockWidget(frame);
    dock->setObjectName(name);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty title: a widget whose layout asks for no room at all.
    auto* title = new QWidget(dock);
    auto* layout = new QHBoxLayout(title);
    layout->setContentsMargins(0, 0, 0, 0);
    dock->setTitleBarWidget(title);
    return dock;
}

// Recurses into popups, binding each submenu to the router as the top menus are and giving each
// command action its id.
void addMenuItems(QMenu* menu, const std::vector<res::MenuItem>& items)
{
    auto& router = platform::CommandRouter::instance();
    for (const res::MenuItem& m : items) {
        switch (m.kind) {
        case res::MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case res::MenuItem::Kind::Popup: {
            QMenu* sub = menu->addMenu(QString::fromUtf8(m.text));
            router.bindMenu(sub);
            addMenuItems(sub, m.items);
            break;
        }
        case res::MenuItem::Kind::Command: {
            QAction* a = menu->addAction(QString::fromUtf8(m.text));
            router.bindAction(a, m.id);
            break;
        }
        }
    }
}

QString toolTipOf(int id)
{
    // The item's text in the main menu without the trailing ellipsis.
    const char* t = res::MenuText(res::MainMenu(), id);
    // Without menu text the tooltip falls back to the id number, so 32775 shows as "32775".
    QString s = t ? QString::fromUtf8(t) : QString::number(id);
    if (s.endsWith(QLatin1String("...")))
        s.chop(3);
    return s;
}

} // namespace

CMainFrame::CMainFrame(CVelmoraDoc& doc, QWidget* parent) : QMainWindow(parent), document(doc)
{
    g_pMainFrame = this;
    // Created maximised with a caption, system menu, sizing border and both boxes.
    fullScreen = 0;
    setWindowTitle(QString::fromLatin1(kFrameTitle));
    setWindowState(Qt::WindowMaximized);

    // OnCreate must come first, because the toggle update handlers registered later dereference
    // toolBar, bottomBar and tileListBar. RegisterCommands must register every real handler before
    // the pending map takes the rest.
    OnCreate();
    OnCreateClient();
    RegisterCommands();

    connect(&document, &CVelmoraDoc::titleChanged, this, &CMainFrame::OnUpdateFrameTitle);

    // The timer runs only while a close is pending; RetryClose and a close that gets through both
    // stop it.
    closeTimer = new QTimer(this);
    closeTimer->setInterval(50);
    connect(closeTimer, &QTimer::timeout, this, &CMainFrame::RetryClose);

    platform::InputBlocker::setMainWindow(this);
    core::setHost(this);
    // A function-local static, so the one set of dialogs outlives any frame. The destructor
    // unregisters it only while the registered options are still SaveOptionDialogs.
    static SaveOptionDialogs saveOptionDialogs;   // the picture save's option dialogs
    core::setSaveOptions(&saveOptionDialogs);
    // The window receives its first size while it is created; that one only lays out.
    OnSize();
}

CMainFrame::~CMainFrame()
{
    // Each registration is withdrawn only while it still refers to this frame, so another owner's
    // later setting is kept.
    if (&core::host() == static_cast<core::Host*>(this))
        core::setHost(nullptr);
    if (dynamic_cast<SaveOptionDialogs*>(&core::saveOptions()))
        core::setSaveOptions(nullptr);
    if (platform::InputBlocker::mainWindow() == this) {
        // Input is unblocked before the window is unregistered, so no block stays without its
        // window.
        platform::InputBlocker::setBlocked(false);
        platform::InputBlocker::setMainWindow(nullptr);
    }
    // The frame's maps and its views' go with it; the document's and the application's
    // stay routed, their owners withdraw them.
    auto& router = platform::CommandRouter::instance();
    // Idle refresh stops before the maps are removed, since their update handlers capture this
    // frame.
    router.enableIdleRefresh(false);
    router.removeTarget(&pendingCommands);
    router.removeTarget(&commands);
    // The views may not exist yet, so their command maps are removed only when they do.
    if (view)
        router.removeTarget(&view->commands);
    if (mosaicView)
        router.removeTarget(&mosaicView->commands);
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

// ----- creation

void CMainFrame::OnCreate()
{
    auto& router = platform::CommandRouter::instance();

    // Menu 128.
    for (const res::MenuItem& top : res::MainMenu().items) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.text));
        router.bindMenu(menu);
        addMenuItems(menu, top.items);
    }
    // Accelerators 128.
    for (const res::AcceleratorDef& a : res::MainAccelerators()) {
        auto* action = new QAction(this);
        Qt::KeyboardModifiers mods;
        if (a.ctrl)
            mods |= Qt::ControlModifier;
        if (a.shift)
            mods |= Qt::ShiftModifier;
        if (a.alt)
            mods |= Qt::AltModifier;
        // The key is combined with the listed modifiers. WindowShortcut makes the shortcut fire
        // anywhere inside this window, the docks included.
        action->setShortcut(QKeySequence(QKeyCombination(mods, Qt::Key(a.key))));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        router.bindAction(action, a.id);
    }

    // Tool bar 213 in the top band, with a gripper, never floating.
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("reBar"));
    toolBar->setFloatable(false);
    toolBar->setMovable(true);
    toolBar->setAllowedAreas(Qt::TopToolBarArea);
    const res::ToolBarDef& tb = res::MainToolBar();
    toolBar->setIconSize(QSize(tb.buttonWidth, tb.buttonHeight));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : tb.buttons) {
        // Id 0 in the button list marks a separator.
        if (id == 0) {
            toolBar->addSeparator();
            continue;
        }
        QAction* a = toolBar->addAction(app::toolBarIcon(id), toolTipOf(id));
        a->setToolTip(toolTipOf(id));
        router.bindAction(a, id);
    }
    addToolBar(Qt::TopToolBarArea, toolBar);

    // The bottom bar spans the whole width; the tile-list bar sits between the bands.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);

    bottomBar = makeDialogBar(this, QStringLiteral("bottomBar"));
    auto* bottom = new QWidget(bottomBar);
    bottomTpl.build(bottom, res::BottomBarTemplate());
    // The height is fixed to the template's height converted to pixels; a minimum width of 0 lets
    // the window shrink below the template's width.
    bottom->setFixedHeight(platform::DialogTemplate::toPixelsY(res::BottomBarTemplate().cy));
    bottom->setMinimumWidth(0);
    bottomBar->setWidget(bottom);
    bottomBar->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, bottomBar);
    // The template must contain these three controls, because the progress and status services
    // below use the pointers directly.
    status = bottomTpl.item<QLabel>(res::IDC_STATUS_TEXT);
    progress = bottomTpl.item<QProgressBar>(res::IDC_PROGRESS);
    cellName = bottomTpl.item<QLabel>(res::IDC_CELL_NAME);
    status->setWordWrap(false);
    cellName->setWordWrap(false);

    tileListBar = makeDialogBar(this, QStringLiteral("tileListBar"));
    auto* tiles = new QWidget(tileListBar);
    tileListTpl.build(tiles, res::TileListBarTemplate());
    tileListBar->setWidget(tiles);
    // The width is fixed to the template's width converted to pixels; the bar may dock only on the
    // left.
    tiles->setFixedWidth(platform::DialogTemplate::toPixelsX(res::TileListBarTemplate().cx));
    tileListBar->setAllowedAreas(Qt::LeftDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, tileListBar);
    list = tileListTpl.item<QListWidget>(res::IDC_TILE_LIST);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the user's gestures reach these; the services block the list's signals.
    connect(list, &QListWidget::itemSelectionChanged, this, &CMainFrame::OnSelchangeTileList);
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { OnDblclkTileList(); });

    // Puts the bar into its first state; until high exceeds low, that is position 0 in a 0..1
    // range.
    ApplyProgress();

    // Bar layout from the profile.
    if (hiddenInProfile(kReBarKey))
        toolBar->hide();
    if (hiddenInProfile(kBottomBarKey))
        bottomBar->hide();
    if (hiddenInProfile(kTileListBarKey))
        tileListBar->hide();
}

void CMainFrame::OnCreateClient()
{
    splitter = new QSplitter(Qt::Horizontal, this);
    // Neither view can collapse to zero width, so both stay reachable by dragging.
    splitter->setChildrenCollapsible(false);
    view = new CVelmoraView(document, splitter);
    mosaicView = new CRZNView(document, splitter);
    splitter->addWidget(view);
    splitter->addWidget(mosaicView);
    // The main view starts 300 pixels wide; the mosaic viewer takes the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The 1 is only a placeholder; stretch factor 1 hands the mosaic view all extra width.
    splitter->setSizes({300, 1});
    setCentralWidget(splitter);
}

void CMainFrame::RegisterCommands()
{
    struct Tool {
        int id, type;
    };
    static const Tool tools[] = {
        {res::ID_DRAW_RAMP_HORIZONTAL, 1}, {res::ID_DRAW_RAMP_VERTICAL, 2}, {res::ID_DRAW_RAMP_LINE, 3},
        {res::ID_DRAW_RAMP_RADIAL, 4},     {res::ID_DRAW_MASK_RECT, 5},     {res::ID_DRAW_MASK_ELLIPSE, 6},
        {res::ID_DRAW_COMBINE_RADIAL, 7},  {res::ID_DRAW_COMBINE_RECT, 8},  {res::ID_DRAW_COMBINE_ELLIPSE, 9},
    };
    for (const Tool& t : tools) {
        const int type = t.type;
        // type is copied into each lambda so every entry sets its own tool number, 1 to 9.
        commands.on(t.id, [this, type] { OnDrawingTool(type); });
        commands.onUpdate(t.id, [this, type](platform::CommandUI& ui) { UpdateDrawingToolItem(ui, type); });
    }
    for (int id : {res::ID_FRAME_NOOP_32775, res::ID_FRAME_NOOP_32825, res::ID_FRAME_NOOP_32846,
                   res::ID_FRAME_NOOP_32890})
        commands.on(id, [this] { EmptyHandler(); });

    commands.on(res::ID_VIEW_FULL_SCREEN, [this] { OnFullScreen(); });
    commands.onUpdate(res::ID_VIEW_FULL_SCREEN, [this](platform::CommandUI& ui) { ui.SetCheck(fullScreen == 1); });
    commands.on(res::ID_VIEW_TOGGLE_REBAR, [this] { OnToggleReBar(); });
    commands.onUpdate(res::ID_VIEW_TOGGLE_REBAR,
                      [this](platform::CommandUI& ui) { ui.SetCheck(!toolBar->isHidden()); });
    commands.on(res::ID_VIEW_TOGGLE_BOTTOM_BAR, [this] { OnToggleBottomBar(); });
    commands.onUpdate(res::ID_VIEW_TOGGLE_BOTTOM_BAR,
                      [this](platform::CommandUI& ui) { ui.SetCheck(!bottomBar->isHidden()); });
    commands.on(res::ID_VIEW_TOGGLE_TILE_LIST_BAR, [this] { OnToggleTileListBar(); });
    commands.onUpdate(res::ID_VIEW_TOGGLE_TILE_LIST_BAR,
                      [this](platform::CommandUI& ui) { ui.SetCheck(!tileListBar->isHidden()); });
    // The framework's exit closes the main window, as its close box does.
    commands.on(res::ID_APP_EXIT, [this] { close(); });
    commands.onUpdate(res::ID_APP_EXIT, [this](platform::CommandUI& ui) { OnUpdateAppExit(ui); });

    RegisterHelpCommands();

    // Commands of the loaded menus and tool bar whose handlers are not built yet reach a
    // handler that does nothing.
    std::vector<int> offered = res::MenuCommands(res::MainMenu());
    for (const res::MenuDef* m : {&res::ViewPopupMenu(), &res::MosaicViewPopupMenu()})
        for (int id : res::MenuCommands(*m))
            offered.push_back(id);
    for (int id : res::MainToolBar().buttons)
        if (id != 0)
            offered.push_back(id);
    for (const res::AcceleratorDef& a : res::MainAccelerators())
        offered.push_back(a.id);
    // Ids that commands already handles are skipped, as are ids repeated across the menus, tool
    // bar and accelerators once the pending map has the first copy.
    for (int id : offered)
        if (!commands.handles(id) && !pendingCommands.handles(id))
            pendingCommands.on(id, [] {});
    // pendingCommands serves as the router's fallback, so the ids left over find their empty
    // handlers.
    platform::CommandRouter::instance().setFallback(&pendingCommands);
    platform::CommandRouter::instance().enableIdleRefresh();
}

// ----- layout

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    OnSize();
}

void CMainFrame::OnSize()
{
    if (firstSize) {
        firstSize = false;
        return;
    }
    FitTileList();
}

void CMainFrame::FitTileList()
{
    if (!list || !tileListBar)
        return;
    // The list is three pixels narrower than the bar and full height, so a 120 × 400 bar gives a
    // 117 × 400 list.
    list->setGeometry(0, 0, tileListBar->width() - 3, tileListBar->height());
    list->update();
}

void CMainFrame::ToggleBar(QWidget* bar, const char* key)
{
    // The profile records the new state as HIDE or SHOW, and hiddenInProfile treats only HIDE as
    // hidden at the next start.
    const bool visible = !bar->isHidden();
    bar->setVisible(!visible);
    platform::Profile::writeString(QString::fromLatin1(kSection), QString::fromLatin1(key),
                                   visible ? QStringLiteral("HIDE") : QStringLiteral("SHOW"));
}

void CMainFrame::OnToggleReBar() { ToggleBar(toolBar, kReBarKey); }
void CMainFrame::OnToggleBottomBar() { ToggleBar(bottomBar, kBottomBarKey); }
void CMainFrame::OnToggleTileListBar() { ToggleBar(tileListBar, kTileListBarKey); }

void CMainFrame::OnFullScreen()
{
    // Without caption and sizing border, or with both back.
    if (fullScreen == 0)
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    else
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    // Changing the window flags hides a shown window, so it is shown maximised again for the new
    // frame to take effect.
    fullScreen = fullScreen == 0 ? 1 : 0;
    hide();
    showMaximized();
    show();
}

void CMainFrame::OnDrawingTool(int type) { drawingTool = type; }

void CMainFrame::UpdateDrawingToolItem(platform::CommandUI& ui, int type) const
{
    // Drawing tools are enabled only in composite mode; the checked item is the tool type chosen
    // last.
    ui.Enable(document.compositeMode != 0);
    ui.SetCheck(drawingTool == type);
}

void CMainFrame::OnUpdateAppExit(platform::CommandUI& ui) const
{
    // Exit is disabled while a capture is active or the document is busy.
    const bool capturing = view && view->captureActive != 0;
    ui.Enable(!capturing && document.busy == 0);
}

void CMainFrame::OnUpdateFrameTitle(const QString& documentTitle)
{
    setWindowTitle(QString::fromLatin1(kFrameTitle) + QStringLiteral(" - ") + documentTitle);
}

// ----- closing while a run is on the stack

bool CMainFrame::RunInProgress() const
{
    // A busy document, an active capture, or platform::insidePump() being true each counts as a
    // run still on the stack.
    return document.busy != 0 || (view && view->captureActive != 0) || platform::insidePump();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (RunInProgress()) {
        // The running loop still uses the document: ask it to stop and close once it
        // has unwound.
        event->ignore();
        // What the processing dialog's abort does: the run stops, and a viewing series
        // starts no further run.
        document.busy = 0;
        document.viewingLoop = 0;
        // The capture is stopped through the router, as its menu command would stop it.
        if (view && view->captureActive != 0)
            platform::CommandRouter::instance().execute(res::ID_CAPTURE_STOP);
        closePending = true;
        // RetryClose checks every 50 ms whether the run has unwound.
        closeTimer->start();
        return;
    }
    // A close that gets through cancels any retry still pending.
    closePending = false;
    closeTimer->stop();
    QMainWindow::closeEvent(event);
}

void CMainFrame::RetryClose()
{
    // A close that succeeded in between leaves nothing to retry.
    if (!closePending) {
        closeTimer->stop();
        return;
    }
    // Still inside the run's event draining, or a message box of the run is open.
    if (document.busy != 0 || platform::insidePump() || QApplication::activeModalWidget())
        return;
    closePending = false;
    closeTimer->stop();
    if (view && view->captureActive != 0) {
        // Between two capture ticks nothing is on the stack: closing is safe now.
        view->captureActive = 0;
        view->captureRunning = 0;
    }
    // This passes through closeEvent again, which now finds no run and lets the window close.
    close();
}

// ----- progress, status and list services

void CMainFrame::ApplyProgress()
{
    if (!progress)
        return;
    // An empty or inverted range, such as 5..5, is shown as 0 in 0..1 instead of being passed to
    // the bar.
    if (progressHigh > progressLow) {
        progress->setRange(progressLow, progressHigh);
        progress->setValue(progressPos);
    } else {
        progress->setRange(0, 1);
        progress->setValue(0);
    }
}

void CMainFrame::ShowProgress()
{
    cellName->setText(QString());
    status->show();
    progress->show();
}

int CMainFrame::SetProgressRange(int low, int high)
{
    // The previous range is packed with low in the lower 16 bits and high above it: low 0 and high
    // 100 give 100 << 16 = 6553600.
    const int previous = (progressLow & 0xFFFF) | (progressHigh << 16);
    progressLow = low;
    progressHigh = high;
    // The position stays where it was, moved into the new range.
    if (progressPos < progressLow)
        progressPos = progressLow;
    if (progressPos > progressHigh)
        progressPos = progressHigh;
    ApplyProgress();
    return previous;
}

void CMainFrame::SetProgressPos(int pos)
{
    // The position is clamped into the current range, so with range 0..100 SetProgressPos(150)
    // stores 100.
    if (pos < progressLow)
        pos = progressLow;
    if (pos > progressHigh)
        pos = progressHigh;
    progressPos = pos;
    ApplyProgress();
}

int CMainFrame::GetProgressPos() const { return progressPos; }

void CMainFrame::SetStatusText(const QString& text) { status->setText(text); }

void CMainFrame::SetCellNameText(const QString& text) { cellName->setText(text); }

int CMainFrame::InsertListItem(const QString& text, int index)
{
    const int count = list->count();
    // -1 appends; any other index outside 0..count is refused with -1.
    if (index == -1)
        index = count;
    else if (index < 0 || index > count)
        return -1;
    // Blocking signals keeps these programmatic changes from reaching OnSelchangeTileList.
    QSignalBlocker block(list);
    list->insertItem(index, text);
    return index;
}

void CMainFrame::DeleteListItem(int index)
{
    if (index < 0 || index >= list->count())
        return;
    QSignalBlocker block(list);
    // Read before takeItem removes the item.
    const bool wasSelected = list->item(index)->isSelected();
    delete list->takeItem(index);
    // Deleting the selected line leaves no line selected.
    if (wasSelected) {
        list->clearSelection();
        // NoUpdate moves the current row to none without selecting anything again.
        list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
}

int CMainFrame::SetListSel(int index)
{
    QSignalBlocker block(list);
    // -1 clears the selection and returns -1, the same result an out-of-range index gets.
    if (index == -1) {
        list->clearSelection();
        list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        return -1;
    }
    if (index < 0 || index >= list->count())
        return -1;
    // ClearAndSelect keeps a single selection, and the row is scrolled into view.
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

QString CMainFrame::GetListText(int index) const
{
    // A negative or past-the-end index gives an empty string.
    const QListWidgetItem* item = index >= 0 ? list->item(index) : nullptr;
    return item ? item->text() : QString();
}

int CMainFrame::GetListCount() const { return list->count(); }

bool CMainFrame::IsListItemSelected(int index) const
{
    const QListWidgetItem* item = index >= 0 ? list->item(index) : nullptr;
    return item && item->isSelected();
}

int CMainFrame::ClearList()
{
    QSignalBlocker block(list);
    list->clear();
    return 0;
}

// ----- core::Host

void CMainFrame::showProgress() { ShowProgress(); }
// From here the core::Host calls map one to one onto the frame's services; fromStdString reads the
// text as UTF-8.
bool CMainFrame::isProgressVisible() const { return progress->isVisible(); }
void CMainFrame::setProgressRange(int lower, int upper) { SetProgressRange(lower, upper); }
int CMainFrame::getProgressPos() const { return GetProgressPos(); }
void CMainFrame::setProgressPos(int pos) { SetProgressPos(pos); }
void CMainFrame::setStatusText(const std::string& text) { SetStatusText(QString::fromStdString(text)); }
void CMainFrame::pumpEvents() { platform::pumpEvents(); }
void CMainFrame::disableMainWindow() { platform::InputBlocker::setBlocked(true); }
void CMainFrame::enableMainWindow() { platform::InputBlocker::setBlocked(false); }
// Override cursors stack, so each beginWaitCursor needs one endWaitCursor.
void CMainFrame::beginWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
void CMainFrame::endWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

core::MsgAnswer CMainFrame::messageBox(const std::string& text, core::MsgButtons buttons, core::MsgIcon icon,
                                       const std::string& caption)
{
    // The buttons and the icon are translated case by case into their QMessageBox values.
    QMessageBox::StandardButtons qb = QMessageBox::Ok;
    switch (buttons) {
    case core::MsgButtons::Ok: qb = QMessageBox::Ok; break;
    case core::MsgButtons::OkCancel: qb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case core::MsgButtons::YesNoCancel: qb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case core::MsgButtons::YesNo: qb = QMessageBox::Yes | QMessageBox::No; break;
    }
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
    case core::MsgIcon::None: qi = QMessageBox::NoIcon; break;
    case core::MsgIcon::Error: qi = QMessageBox::Critical; break;
    case core::MsgIcon::Question: qi = QMessageBox::Question; break;
    case core::MsgIcon::Warning: qi = QMessageBox::Warning; break;
    case core::MsgIcon::Information: qi = QMessageBox::Information; break;
    }
    const int answer = platform::prompts().messageBox(QString::fromStdString(text), qb, qi,
                                                      QString::fromStdString(caption));
    switch (answer) {
    case QMessageBox::Ok: return core::MsgAnswer::Ok;
    case QMessageBox::Yes: return core::MsgAnswer::Yes;
    case QMessageBox::No: return core::MsgAnswer::No;
    case QMessageBox::Cancel: return core::MsgAnswer::Cancel;
    default:
        // Closed without a button: the box's cancel answer.
        if (qb & QMessageBox::Cancel)
            return core::MsgAnswer::Cancel;
        // A YesNo box closed without a choice answers No, and an Ok-only box answers Ok.
        if (qb & QMessageBox::No)
            return core::MsgAnswer::No;
        return core::MsgAnswer::Ok;
    }
}
