// The main window: bars and their profile layout, full screen, the exit item's state,
// the tile list's fit, the progress and list services, command routing of the loaded
// menus and tool bar, the host it installs and closing while a run is busy.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/EventPump.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "resources/Menus.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using platform::CommandRouter;
using platform::Profile;

namespace {

// Fixture for the main-window tests. Each test gets its own temporary directory, and Profile reads
// and writes profile.ini there, so bar states written by one test never reach another. make()
// builds the document with its work folder inside that directory, then the frame over it, and
// installs four command maps in the router: the view's, the mosaic view's, the document's and the
// frame's.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp stops the test before any frame is built when the temporary directory
        // could not be made.
        ASSERT_TRUE(dir.isValid());
        // The profile is redirected before make() runs because the frame decides which bars start
        // shown while it is being constructed, as ProfileDecidesWhichBarsStartShown relies on.
        Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
    }

    void TearDown() override
    {
        // The frame is built over the document, so it goes first. The router's list is then
        // emptied so it keeps no map pointers of destroyed objects, and the profile redirection is
        // undone last.
        frame.reset();
        CommandRouter::instance().setTargets({});
        doc.reset();
        Profile::setFileForTests({});
    }

    CMainFrame& make()
    {
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        frame = std::make_unique<CMainFrame>(*doc);
        CommandRouter::instance().setTargets(
            {&frame->GetView()->commands, &frame->GetMosaicView()->commands, &doc->commands, &frame->commands});
        return *frame;
    }

    static void settle()
    {
        // Five passes rather than one, so that events posted while earlier ones are handled, such
        // as show, resize and layout, also get processed.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QAction* menuAction(int id) const
    {
        // findChildren searches recursively, so actions held by objects below the menu bar are
        // found too. Commands are matched by the integer id kept in each action's data().
        for (QAction* a : frame->menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == id)
                return a;
        // nullptr when no action carries the id; callers ASSERT on it before use.
        return nullptr;
    }

    // Declared before doc and frame, so it is destroyed after them and its files outlive every
    // object using them. QTemporaryDir deletes the directory with its contents.
    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(MainFrameTest, BuildsPanesBarsAndPublishesItself)
{
    CMainFrame& f = make();
    // Constructing the frame publishes it three ways: as g_pMainFrame, as the core host, and
    // through g_pRZNView as the mosaic view.
    EXPECT_EQ(g_pMainFrame, &f);
    EXPECT_EQ(&core::host(), static_cast<core::Host*>(&f));
    ASSERT_NE(f.splitter, nullptr);
    // Exactly two panes, with the view on the left at index 0 and the mosaic view on the right at
    // index 1.
    ASSERT_EQ(f.splitter->count(), 2);
    EXPECT_EQ(f.splitter->widget(0), f.GetView());
    EXPECT_EQ(f.splitter->widget(1), f.GetMosaicView());
    EXPECT_EQ(g_pRZNView, f.GetMosaicView());
    EXPECT_EQ(f.fullScreen, 0);
    EXPECT_EQ(f.drawingTool, 0);
    // The bottom bar is docked at the bottom with no dock features, so it can be neither moved,
    // floated nor closed. The tile list bar sits on the left.
    EXPECT_EQ(f.dockWidgetArea(f.bottomBar), Qt::BottomDockWidgetArea);
    EXPECT_EQ(f.dockWidgetArea(f.tileListBar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(f.bottomBar->features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_FALSE(f.toolBar->isFloatable());
    EXPECT_EQ(f.toolBar->iconSize(), QSize(16, 15));
    // The progress bar starts hidden; the bar's controls carry their ids.
    EXPECT_TRUE(f.progressBar()->isHidden());
    // The bars' templates look controls up by resource id and must hand back the same widgets the
    // frame's own accessors return.
    EXPECT_EQ(f.bottomTemplate().item<QProgressBar>(res::IDC_PROGRESS), f.progressBar());
    EXPECT_EQ(f.tileListTemplate().item<QListWidget>(res::IDC_TILE_LIST), f.tileList());
    // Reset through the fixture member so that TearDown finds no frame left to destroy.
    frame.reset();
    EXPECT_EQ(g_pMainFrame, nullptr);
}

TEST_F(MainFrameTest, WindowIsMaximisedAndTitled)
{
    CMainFrame& f = make();
    f.show();
    // show() alone maximises the window; settle() lets the resulting state change arrive before it
    // is read.
    settle();
    EXPECT_TRUE(f.isMaximized());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Velmora"));
    doc->SetTitle(QStringLiteral("無題"));
    // The caption becomes the application name, " - ", then the document title, and it follows
    // SetTitle with no further call.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Velmora - 無題"));
    const QRect client = f.centralWidget()->geometry();
    EXPECT_GT(client.width(), 300);
    // The left pane starts 300 pixels wide; the client area is required to be wider so the mosaic
    // pane gets some room.
    EXPECT_EQ(f.splitter->sizes().at(0), 300);
}

TEST_F(MainFrameTest, ProfileDecidesWhichBarsStartShown)
{
    struct Case {
        const char* key;
        const char* value;   // null: no key
        bool shown;
    };
    // Only the exact upper-case value HIDE hides a bar. Lower or mixed case, an empty value, SHOW
    // and a missing key all leave it shown.
    const Case cases[] = {
        {"re_bar", "HIDE", false}, {"re_bar", "hide", true}, {"re_bar", nullptr, true}, {"re_bar", "SHOW", true},
        {"dlg_bar", "HIDE", false}, {"dlg_bar", "Hide", true}, {"right_bar", "HIDE", false}, {"right_bar", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + (c.value ? c.value : "(missing)"));
        // Removing the profile file before each case keeps an earlier case's key from leaking into
        // this one.
        QFile::remove(dir.filePath(QStringLiteral("profile.ini")));
        if (c.value)
            Profile::writeString(QStringLiteral("frame"), QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        CMainFrame& f = make();
        // Keys map to bars this way: re_bar is the tool bar, dlg_bar the bottom bar, and right_bar
        // the tile list bar.
        QWidget* bar = std::string(c.key) == "re_bar" ? static_cast<QWidget*>(f.toolBar)
                       : std::string(c.key) == "dlg_bar" ? static_cast<QWidget*>(f.bottomBar)
                                                         : static_cast<QWidget*>(f.tileListBar);
        EXPECT_EQ(!bar->isHidden(), c.shown);
        // The same teardown order as TearDown, done by hand so that the next make() builds a fresh
        // frame that reads the new profile.
        frame.reset();
        CommandRouter::instance().setTargets({});
        doc.reset();
    }
}

TEST_F(MainFrameTest, TogglingABarTwiceWritesHideThenShow)
{
    CMainFrame& f = make();
    struct Case {
        int id;
        const char* key;
        QWidget* bar;
    };
    const Case cases[] = {
        {res::ID_VIEW_TOGGLE_REBAR, "re_bar", f.toolBar},
        {res::ID_VIEW_TOGGLE_BOTTOM_BAR, "dlg_bar", f.bottomBar},
        {res::ID_VIEW_TOGGLE_TILE_LIST_BAR, "right_bar", f.tileListBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A bar that is shown reports check 1. Each toggle flips its visibility and writes HIDE or
        // SHOW under section "frame", and the check follows at once.
        EXPECT_EQ(CommandRouter::instance().query(c.id).check, 1);
        ASSERT_TRUE(CommandRouter::instance().execute(c.id));
        EXPECT_TRUE(c.bar->isHidden());
        EXPECT_EQ(Profile::getString(QStringLiteral("frame"), QString::fromLatin1(c.key)), QStringLiteral("HIDE"));
        EXPECT_EQ(CommandRouter::instance().query(c.id).check, 0);
        ASSERT_TRUE(CommandRouter::instance().execute(c.id));
        EXPECT_FALSE(c.bar->isHidden());
        EXPECT_EQ(Profile::getString(QStringLiteral("frame"), QString::fromLatin1(c.key)), QStringLiteral("SHOW"));
    }
}

TEST_F(MainFrameTest, ExitIsDisabledWhileBusyOrCapturing)
{
    CMainFrame& f = make();
    QAction* exitItem = menuAction(res::ID_APP_EXIT);
    ASSERT_NE(exitItem, nullptr);
    struct Case {
        int busy, capture;
        bool enabled;
    };
    // All four combinations are tried; Exit is enabled only when both busy and captureActive are
    // 0.
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, false}}) {
        doc->busy = c.busy;
        f.GetView()->captureActive = c.capture;
        // stateChanged() brings the menu action up to date, so both the router's answer and the
        // QAction are checked against the same expectation.
        CommandRouter::instance().stateChanged();
        EXPECT_EQ(CommandRouter::instance().query(res::ID_APP_EXIT).enabled, c.enabled);
        EXPECT_EQ(exitItem->isEnabled(), c.enabled);
    }
    // Both flags are cleared again before the window is shown for the second half of the test.
    doc->busy = 0;
    f.GetView()->captureActive = 0;

    // Sent as the menu sends it: refused while busy, closes the window when idle.
    f.show();
    settle();
    doc->busy = 1;
    // execute returns false while busy, and the window stays open; once idle, the same command
    // closes it.
    EXPECT_FALSE(CommandRouter::instance().execute(res::ID_APP_EXIT));
    EXPECT_TRUE(f.isVisible());
    doc->busy = 0;
    EXPECT_TRUE(CommandRouter::instance().execute(res::ID_APP_EXIT));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainFrameTest, TileListFillsItsBarLessThreePixelsAfterAResize)
{
    CMainFrame& f = make();
    // showNormal rather than show, which maximises the frame, so that the resizes below take
    // effect.
    f.showNormal();
    f.resize(900, 600);
    settle();
    // One larger and one smaller size, so the list is shown to follow its bar both when it grows
    // and when it shrinks.
    for (QSize s : {QSize(1000, 700), QSize(760, 480)}) {
        f.resize(s);
        settle();
        // The list keeps the bar's full height and its width less 3 pixels, at the bar's top-left
        // corner.
        EXPECT_EQ(f.tileList()->geometry(), QRect(0, 0, f.tileListBar->width() - 3, f.tileListBar->height()));
    }
}

TEST_F(MainFrameTest, FullScreenTwiceRestoresCaptionAndBorder)
{
    CMainFrame& f = make();
    f.show();
    settle();
    // The flags are saved before the toggle so the second toggle can be checked for restoring them
    // exactly.
    const Qt::WindowFlags before = f.windowFlags();
    ASSERT_TRUE(CommandRouter::instance().execute(res::ID_VIEW_FULL_SCREEN));
    settle();
    EXPECT_EQ(f.fullScreen, 1);
    // Full screen drops the frame and caption through Qt::FramelessWindowHint, and the command's
    // check turns 1.
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(CommandRouter::instance().query(res::ID_VIEW_FULL_SCREEN).check, 1);
    EXPECT_TRUE(f.isMaximized());
    ASSERT_TRUE(CommandRouter::instance().execute(res::ID_VIEW_FULL_SCREEN));
    settle();
    EXPECT_EQ(f.fullScreen, 0);
    EXPECT_EQ(f.windowFlags(), before);
    // Changing window flags hides a Qt window, so visibility is checked again after leaving full
    // screen, together with the maximised state.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isMaximized());
}

TEST_F(MainFrameTest, DrawingToolsWorkOnlyInCompositeMode)
{
    CMainFrame& f = make();
    // Each pair is a command id and the drawingTool value that executing it sets, from 1 to 9.
    const int tools[][2] = {{32826, 1}, {32827, 2}, {32828, 3}, {32829, 4}, {32889, 5},
                            {32888, 6}, {32894, 7}, {32891, 8}, {32892, 9}};
    doc->compositeMode = 0;
    for (auto& t : tools)
        EXPECT_FALSE(CommandRouter::instance().query(t[0]).enabled);
    doc->compositeMode = 1;
    for (auto& t : tools) {
        SCOPED_TRACE(t[0]);
        ASSERT_TRUE(CommandRouter::instance().execute(t[0]));
        EXPECT_EQ(f.drawingTool, t[1]);
        // The tool commands behave like radio items: after each execute only that command reports
        // check 1, and the other eight report 0.
        for (auto& u : tools)
            EXPECT_EQ(CommandRouter::instance().query(u[0]).check, u[0] == t[0] ? 1 : 0);
    }
    // These four ids must be handled by the frame's own map, not by another target.
    for (int id : {32775, 32825, 32846, 32890})
        EXPECT_TRUE(f.commands.handles(id));
    // Composite mode is put back to 0 for teardown.
    doc->compositeMode = 0;
}

TEST_F(MainFrameTest, ProgressServicesKeepThePositionClampedIntoTheRange)
{
    CMainFrame& f = make();
    f.SetProgressRange(0, 100);
    struct Step {
        int low, high;   // low > high: no range change
        int pos;         // INT_MIN: no position change
        int expected;
    };
    // Trace: with range 0..100, position 150 is clamped to 100 and -5 to 0. Range 0..50 pulls
    // position 80 down to 50; range 60..200 raises 50 to 60; range 0..1000 keeps 60; 999 then
    // stays 999.
    const Step steps[] = {
        {0, 100, 40, 40},    {1, 0, 150, 100},  {1, 0, -5, 0},      {1, 0, 80, 80},
        {0, 50, INT_MIN, 50}, {60, 200, INT_MIN, 60}, {0, 1000, INT_MIN, 60}, {1, 0, 999, 999},
    };
    for (const Step& s : steps) {
        if (s.low <= s.high)
            f.SetProgressRange(s.low, s.high);
        if (s.pos != INT_MIN)
            f.SetProgressPos(s.pos);
        EXPECT_EQ(f.GetProgressPos(), s.expected);
        // The bar widget mirrors the stored position after every step, not only when the position
        // is set.
        EXPECT_EQ(f.progressBar()->value(), s.expected);
    }
    // SetProgressRange returns the previous range with the high end shifted 16 bits left and the
    // low end in the lower bits; here the previous range is 0..1000. The new range 3..7 then
    // clamps 999 to 7, the 7 checked at the end.
    EXPECT_EQ(f.SetProgressRange(3, 7), (1000 << 16) | 0);

    // Showing the progress empties the cell name and shows the bar and the status text;
    // on visible controls it only empties the cell name.
    f.SetCellNameText(QStringLiteral("004_012"));
    f.SetStatusText(QStringLiteral("ぼかし"));
    f.ShowProgress();
    EXPECT_TRUE(f.cellNameText()->text().isEmpty());
    EXPECT_FALSE(f.progressBar()->isHidden());
    EXPECT_EQ(f.statusText()->text(), QStringLiteral("ぼかし"));
    // The second ShowProgress runs on controls that are already visible; the bar stays shown and
    // the position keeps its 7.
    f.SetCellNameText(QStringLiteral("000_000"));
    f.ShowProgress();
    EXPECT_TRUE(f.cellNameText()->text().isEmpty());
    EXPECT_FALSE(f.progressBar()->isHidden());
    EXPECT_EQ(f.GetProgressPos(), 7);
}

TEST_F(MainFrameTest, ListServicesFollowTheListBoxRules)
{
    CMainFrame& f = make();
    int userSelections = 0;
    // Counts itemSelectionChanged signals, so the test can tell programmatic selection changes
    // from a user's click.
    QObject::connect(f.tileList(), &QListWidget::itemSelectionChanged, [&] { ++userSelections; });

    // Index -1 appends. An index equal to the count appends too, and one above the count returns
    // -1 and inserts nothing. Trace: a at 0, b at 1, then top at 0 gives top, a, b; beyond at 4
    // fails with count 3; end at 3 makes four lines.
    EXPECT_EQ(f.InsertListItem(QStringLiteral("a"), -1), 0);
    EXPECT_EQ(f.InsertListItem(QStringLiteral("b"), -1), 1);
    EXPECT_EQ(f.InsertListItem(QStringLiteral("top"), 0), 0);
    EXPECT_EQ(f.InsertListItem(QStringLiteral("beyond"), 4), -1);   // beyond the count: error
    EXPECT_EQ(f.InsertListItem(QStringLiteral("end"), 3), 3);        // at the count: appended
    EXPECT_EQ(f.GetListCount(), 4);
    EXPECT_EQ(f.GetListText(0), QStringLiteral("top"));
    EXPECT_EQ(f.GetListText(3), QStringLiteral("end"));
    // Reading an index outside the list gives an empty string rather than failing.
    EXPECT_TRUE(f.GetListText(9).isEmpty());
    const QString longLine(400, QLatin1Char('x'));
    f.InsertListItem(longLine, -1);
    // A 400-character line comes back whole, with no length cap on GetListText.
    EXPECT_EQ(f.GetListText(4), longLine);   // read whole
    // The long line is removed again so the count stays 4 for the steps below.
    f.DeleteListItem(4);

    EXPECT_EQ(f.SetListSel(2), 2);
    EXPECT_TRUE(f.IsListItemSelected(2));
    EXPECT_FALSE(f.IsListItemSelected(1));
    EXPECT_FALSE(f.IsListItemSelected(99));
    EXPECT_FALSE(f.IsListItemSelected(-1));
    // SetListSel returns the index it selected, or -1. An index of 99 leaves the old selection in
    // place, while -1 clears every selection.
    EXPECT_EQ(f.SetListSel(99), -1);
    EXPECT_TRUE(f.IsListItemSelected(2));    // an index outside the list changes nothing
    EXPECT_EQ(f.SetListSel(-1), -1);
    for (int i = 0; i < f.GetListCount(); ++i)
        EXPECT_FALSE(f.IsListItemSelected(i));

    f.SetListSel(1);
    // Deleting the selected line leaves no line selected rather than moving the selection to a
    // neighbour; count 4 drops to 3.
    f.DeleteListItem(1);                     // the selected line goes: nothing stays selected
    EXPECT_EQ(f.GetListCount(), 3);
    for (int i = 0; i < f.GetListCount(); ++i)
        EXPECT_FALSE(f.IsListItemSelected(i));
    // Deleting an index outside the list does nothing.
    f.DeleteListItem(7);
    EXPECT_EQ(f.GetListCount(), 3);
    // Programmatic changes raise no selection change.
    EXPECT_EQ(userSelections, 0);

    // The user's click does.
    f.show();
    settle();
    QWidget* vp = f.tileList()->viewport();
    const QPoint at = f.tileList()->visualItemRect(f.tileList()->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    EXPECT_EQ(userSelections, 1);
    EXPECT_TRUE(f.IsListItemSelected(1));

    // ClearList returns 0 and empties the list without emitting a selection change, so the counter
    // stays at 1.
    EXPECT_EQ(f.ClearList(), 0);
    EXPECT_EQ(f.GetListCount(), 0);
    EXPECT_EQ(userSelections, 1);
}

TEST_F(MainFrameTest, EveryCommandOfTheLoadedMenusAndToolBarReachesAHandler)
{
    CMainFrame& f = make();
    std::set<int> ids;
    // Ids are collected from the main menu and the two pop-up menus, the tool bar with its 0
    // separators left out, and the accelerators. A std::set removes duplicates.
    for (const res::MenuDef* m : {&res::MainMenu(), &res::ViewPopupMenu(), &res::MosaicViewPopupMenu()})
        for (int id : res::MenuCommands(*m))
            ids.insert(id);
    for (int id : res::MainToolBar().buttons)
        if (id != 0)
            ids.insert(id);
    for (const res::AcceleratorDef& a : res::MainAccelerators())
        ids.insert(a.id);
    // Guards against an empty resource set, which would make the loop below pass without checking
    // anything.
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(CommandRouter::instance().handles(id));
    }

    // The loaded menu and tool bar carry every command as a bound action.
    std::set<int> inMenu;
    for (QAction* a : f.menuBar()->findChildren<QAction*>())
        if (a->data().toInt() != 0)
            inMenu.insert(a->data().toInt());
    for (int id : res::MenuCommands(res::MainMenu()))
        EXPECT_TRUE(inMenu.count(id)) << id;
    std::vector<int> onBar;
    for (QAction* a : f.toolBar->actions())
        onBar.push_back(a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(onBar, res::MainToolBar().buttons);
    EXPECT_EQ(onBar, (std::vector<int>{32899, 33099, 33100, 33103, 0, 33101, 33102, 0, 33094, 33097, 0, 33072, 33122}));

    // The frame's own commands have real handlers, not stand-ins.
    for (int id : {32826, 32827, 32828, 32829, 32888, 32889, 32891, 32892, 32894, 32976, 32977, 32978, 32979,
                   33072, 33122, 33130, 33131, 57665})
        EXPECT_TRUE(f.commands.handles(id)) << id;

    // Accelerators 128: the framework's new, open and save.
    std::map<QString, int> shortcuts;
    // Only actions owned directly by the frame are scanned. Exactly three of them carry a
    // shortcut, and each shortcut is keyed by its portable text.
    for (QAction* a : f.actions())
        if (!a->shortcut().isEmpty())
            shortcuts[a->shortcut().toString(QKeySequence::PortableText)] = a->data().toInt();
    EXPECT_EQ(shortcuts, (std::map<QString, int>{{QStringLiteral("Ctrl+N"), 57600},
                                                 {QStringLiteral("Ctrl+O"), 57601},
                                                 {QStringLiteral("Ctrl+S"), 57603}}));
}

TEST_F(MainFrameTest, FrameAndDocumentWithdrawTheirCommandMapsWhenTheyGo)
{
    CMainFrame& f = make();
    // A fifth map is added after the four standard ones to show that maps belonging to neither the
    // frame nor the document survive both destructions.
    platform::CommandMap app;
    CommandRouter::instance().setTargets(
        {&f.GetView()->commands, &f.GetMosaicView()->commands, &doc->commands, &f.commands, &app});
    ASSERT_TRUE(CommandRouter::instance().handles(res::ID_HELP_HOW_TO_USE));
    ASSERT_TRUE(CommandRouter::instance().handles(res::ID_MOSAICVIEW_FIT));

    // The frame takes its own map, its panes' and its stand-ins; the document's and the
    // application's stay routed.
    frame.reset();
    // Destroying the frame removes its own map and its two panes' maps; the document's and the
    // extra map stay, in their original order.
    EXPECT_EQ(CommandRouter::instance().targets(), (std::vector<platform::CommandMap*>{&doc->commands, &app}));
    EXPECT_FALSE(CommandRouter::instance().handles(res::ID_HELP_HOW_TO_USE));
    EXPECT_FALSE(CommandRouter::instance().handles(res::ID_MOSAICVIEW_FIT));

    doc.reset();
    // Destroying the document then removes its own map, leaving only the extra one.
    EXPECT_EQ(CommandRouter::instance().targets(), std::vector<platform::CommandMap*>{&app});
}

TEST_F(MainFrameTest, UnloadedResourcesNameCommandsThatNoLoadedItemOffers)
{
    CMainFrame& f = make();
    // Menu resource 206 has a single top-level item, "dummy", yet MenuText still finds texts for
    // the listed command ids within it.
    const res::MenuDef* editMenu = res::FindMenu(206);
    ASSERT_NE(editMenu, nullptr);
    ASSERT_EQ(editMenu->items.size(), 1u);
    EXPECT_STREQ(editMenu->items[0].text, "dummy");
    EXPECT_STREQ(res::MenuText(*editMenu, 32977), "ツールバー");
    EXPECT_STREQ(res::MenuText(*editMenu, 32978), "ステータスバー");
    EXPECT_STREQ(res::MenuText(*editMenu, 32979), "履歴リスト");
    EXPECT_STREQ(res::MenuText(*editMenu, 32976), "全画面表示");
    EXPECT_STREQ(res::MenuText(*editMenu, 32826), "水平");
    ASSERT_NE(res::FindToolBar(203), nullptr);
    EXPECT_EQ(res::FindToolBar(203)->buttons, (std::vector<int>{33086, 33079, 33091, 33085, 33084}));
    // Tool bar resources 128 and 183 also exist; only their presence is checked.
    for (int id : {128, 183})
        EXPECT_NE(res::FindToolBar(id), nullptr);

    // Nothing the frame loads offers them: the drawing tool stays 0.
    std::set<int> offered;
    // Every action below the frame is scanned, and none of them carries any of these ids, so none
    // can be triggered through the window.
    for (QAction* a : f.findChildren<QAction*>())
        if (a->data().toInt() != 0)
            offered.insert(a->data().toInt());
    for (int id : {32826, 32827, 32828, 32976, 32977, 32978, 32979, 32900, 32884, 33084})
        EXPECT_EQ(offered.count(id), 0u) << id;
    EXPECT_EQ(f.drawingTool, 0);
}

TEST_F(MainFrameTest, HostMessageBoxesGoThroughPrompts)
{
    make();
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    // One answer, No, is queued for the Yes/No question. The plain messageBox call that follows
    // has only an OK button and returns Ok, and both calls are recorded.
    prompts.messageAnswers.push_back(QMessageBox::No);
    EXPECT_EQ(core::host().messageBox("続けますか", core::MsgButtons::YesNo, core::MsgIcon::Question),
              core::MsgAnswer::No);
    EXPECT_EQ(core::host().messageBox("完了"), core::MsgAnswer::Ok);
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("続けますか"));
    // The host's button and icon enums reach the prompts as the matching QMessageBox values.
    EXPECT_EQ(prompts.calls[0].buttons, int(QMessageBox::Yes | QMessageBox::No));
    EXPECT_EQ(prompts.calls[0].icon, int(QMessageBox::Question));

    core::host().setProgressRange(0, 10);
    core::host().setProgressPos(4);
    core::beginRowStep();
    core::endRowStep();
    // Position 4 in range 0..10, then one beginRowStep/endRowStep pair, gives 5: each pair
    // advances the position by one.
    EXPECT_EQ(g_pMainFrame->GetProgressPos(), 5);
    // Only called to show that it runs through the frame host without failing.
    core::host().enableMainWindow();
}

TEST_F(MainFrameTest, ClosingWhileARunIsBusyStopsTheRunAndClosesAfterIt)
{
    CMainFrame& f = make();
    f.show();
    settle();
    // busy = 1 stands for a run in progress, and the close request is posted to arrive during the
    // run's event pumping.
    doc->busy = 1;
    bool closedInsideRun = true;
    // The run drains events; the close arrives in the middle of it.
    QTimer::singleShot(0, &f, [&] { f.close(); });
    // platform::pumpEvents is the run's own event draining. At most 20 passes are made, ending
    // early once the close has cleared busy.
    for (int i = 0; i < 20 && doc->busy; ++i)
        platform::pumpEvents();
    // A close while busy only asks the run to stop by setting busy to 0; it does not close the
    // window.
    EXPECT_EQ(doc->busy, 0);               // asked to stop, as the abort does
    closedInsideRun = !f.isVisible();
    for (int i = 0; i < 20; ++i)
        platform::pumpEvents();             // still inside the run: the window stays
    EXPECT_FALSE(closedInsideRun);
    EXPECT_TRUE(f.isVisible());
    // Back in the outer loop, the deferred close goes through.
    QElapsedTimer t;
    t.start();
    // QApplication::processEvents is the outer loop. It waits up to 50 ms per pass and gives up
    // after 10 seconds, so a close that never comes fails the test instead of hanging it.
    while (f.isVisible() && t.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(f.isVisible());
}
