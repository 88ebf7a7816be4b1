// The mosaic viewer: zoom and scroll sizes, drawing, fit and actual size, the context
// menu, and the cell lookup that selects the tile placed in the cell under the mouse;
// the processing window of the runs with its abort.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/RecordingHost.h"
#include "image/Ik5.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/ProcessingDlg.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/DialogTemplate.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// One pass of processEvents can queue further events, such as layout, scroll bar and repaint work,
// so five passes let deferred work that earlier handlers queued run before a test reads the state.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A w × h picture of one colour.
CQvImage* makePicture(int w, int h, QRgb colour = qRgb(0, 0, 255))
{
    // The caller owns the returned picture. Each pixel takes 3 bytes.
    auto* img = new CQvImage;
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    img->EnsurePixels();
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            // Rows start Stride() bytes apart, which may be more than w * 3, so the offset goes
            // through Stride() rather than the width.
            uint8_t* p = img->pixels + size_t(r) * img->Stride() + size_t(x) * 3;
            // The bytes are written blue, green, red, the reverse of qRgb's component order.
            p[0] = uint8_t(qBlue(colour));
            p[1] = uint8_t(qGreen(colour));
            p[2] = uint8_t(qRed(colour));
        }
    return img;
}

// A press or release of `button`, or a move with `button` held (NoButton: none held).
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // A release reports no button held because the button has just gone up. A press or a move
    // reports `button` as held, so NoButton makes a move with nothing held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent ev(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                   type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &ev);
}

// The frame with its tile list, bottom bar and main view; its viewer is taken out of the
// splitter so that its pane is exactly 500 × 500.
class ViewerTest : public ::testing::Test {
protected:
    // There are more tiles than the mosaic's 50 cells, so every cell index names a valid tile and
    // kTiles itself is one past the last tile.
    static constexpr int kTiles = 60;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
        platform::Profile::setFileForTests(dir.filePath("profile.ini"));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath("work"));
        frame = std::make_unique<CMainFrame>(*doc);
        // The fixture takes ownership of the frame's mosaic view. Once detached from its parent,
        // resize sets the pane size directly, with no splitter sharing it out.
        view.reset(frame->GetMosaicView());
        view->setParent(nullptr);
        // Commands are looked up on the viewer first, then on the document. The router queries and
        // executions in the tests depend on this order.
        platform::CommandRouter::instance().setTargets({&view->commands, &doc->commands});
        view->resize(500, 500);
        view->show();
        view->OnInitialUpdate();
        settle();
        // Tiles 0 .. 59; tile i is line count - 1 - i.
        for (int i = 0; i < kTiles; ++i) {
            const std::string name = "t" + std::to_string(i) + ".jpg";
            // The entries point into a "missing/" folder that is never created, so a tile's
            // picture cannot be read. Each tile is inserted at row 0, which leaves the list in
            // reverse order: tile 59 on row 0 and tile 0 on row 59.
            doc->tileEntries().append({dir.filePath("missing/").toStdString() + name, name, "", 1, 0});
            frame->InsertListItem(QString::fromStdString(name), 0);
        }
    }
    void TearDown() override
    {
        // The router's targets are cleared before the viewer and document they point into are
        // destroyed.
        platform::CommandRouter::instance().setTargets({});
        frame.reset();   // withdraws the viewer's commands, so the viewer goes after it
        view.reset();
        doc.reset();
        platform::Profile::setFileForTests({});
        FreeIk5Libraries();
    }

    // A 1000 × 500 mosaic of 100 × 100 cells (10 columns, 5 rows) is shown; cell k holds
    // tile k.
    void showMosaic(bool fit)
    {
        // showMosaic runs once per case, so any earlier picture is freed first.
        delete doc->backgroundImage;
        doc->backgroundImage = makePicture(1000, 500);
        // With 0 the mosaic, not the background, counts as shown. The cell lookup works only in
        // that state.
        doc->backgroundShown = 0;
        mosaic::CompletedRun& run = doc->lastRun;
        // Resetting the run drops whatever an earlier case arranged, so each case starts from a
        // complete run with 50 placed cells.
        run = {};
        run.present = true;
        run.mosaicWidth = 1000;
        run.mosaicHeight = 500;
        run.cellWidth = run.cellHeight = 100;
        run.colCount = 10;
        run.rowCount = 5;
        for (int k = 0; k < 50; ++k)
            run.placedTiles.push_back(k);
        // The run keeps its own copies of the tile paths and names, so a later change to the
        // document's list does not alter what the run placed.
        run.tilePaths = doc->tileSourcePaths;
        run.tileNames = doc->tileNames;
        doc->cellWidth = doc->cellHeight = 100;
        doc->colCount = 10;
        if (fit)
            view->OnViewFit();
        else
            view->OnViewActualSize();
        // The fitted zoom is the smaller of 500 / width and 500 / height. For 1000 × 500 that
        // gives 0.5, so the mosaic is drawn at 500 × 250 and each cell is 50 pane pixels.
        view->UpdateScrollSizes();
        settle();   // scroll bars come and go once events run
        // Scroll bars appearing or going change the viewport size, so the zoom is recomputed after
        // they settle.
        view->UpdateZoom();
        // With both scroll bars at 0, a pane point maps straight to the mosaic by dividing by the
        // zoom.
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        settle();
    }

    void click(QPoint at)
    {
        sendMouse(view->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    // The tile whose line is selected, or -1.
    int selectedTile() const
    {
        QListWidget* list = frame->tileList();
        const auto items = list->selectedItems();
        if (items.isEmpty())
            return -1;
        // Because the list is reversed, row r holds tile count - 1 - r. With 60 lines, row 59
        // gives tile 0.
        return list->count() - 1 - list->row(items.front());
    }
    QString cellName() const { return frame->cellNameText()->text(); }

public:   // the case tables arrange the state through these
    // The temporary folder holds the profile, the work folder and the tile paths, and is removed
    // with the fixture.
    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CRZNView> view;
};

} // namespace

TEST_F(ViewerTest, StartsAtActualSizeAndInitialUpdateResetsZoomAndSelection)
{
    EXPECT_EQ(view->fitToWindow, 0);
    EXPECT_EQ(view->selecting, 0);
    EXPECT_EQ(view->lastCellIndex, -1);
    view->zoom = 0.25f;
    view->lastCellIndex = 7;
    view->OnInitialUpdate();
    EXPECT_EQ(view->zoom, 1.0f);
    EXPECT_EQ(view->lastCellIndex, -1);
    // Before any picture is given, the scroll area's total size is 100 × 100.
    EXPECT_EQ(view->ScrollTotalSize(), QSize(100, 100));
}

TEST_F(ViewerTest, ZoomAndScrollSizesFittedAndAtActualSize)
{
    struct Case {
        int w, h;
        float fitZoom;
    };
    // Each fitZoom is the smaller of 500 / w and 500 / h: 1000 × 500 gives 0.5, 100 × 400 gives
    // 1.25 and 250 × 100 gives 2.0.
    for (const Case& c : {Case{1000, 500, 0.5f}, Case{100, 400, 1.25f}, Case{250, 100, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        delete doc->backgroundImage;
        doc->backgroundImage = makePicture(c.w, c.h);
        view->OnViewFit();
        settle();   // scroll bars of the previous size go once events run
        view->UpdateZoom();
        EXPECT_EQ(view->zoom, c.fitZoom);
        // A fitted picture lies wholly inside the pane, so there is nothing to scroll.
        EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        view->OnViewActualSize();
        EXPECT_EQ(view->zoom, 1.0f);
        // At actual size the total is one less than the picture in each direction. For example,
        // 1000 × 500 gives 999 × 499.
        EXPECT_EQ(view->ScrollTotalSize(), QSize(c.w - 1, c.h - 1));
    }
    // Without a picture there is nothing to zoom or scroll.
    delete doc->backgroundImage;
    doc->backgroundImage = nullptr;
    view->OnViewFit();
    EXPECT_EQ(view->zoom, 1.0f);
    EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
}

TEST_F(ViewerTest, FitAndActualSizeCommandsCheckTheirStateAndNeedAPicture)
{
    auto& router = platform::CommandRouter::instance();
    // The background picture is still null here, so both commands are disabled.
    EXPECT_FALSE(router.query(res::ID_MOSAICVIEW_FIT).enabled);
    EXPECT_FALSE(router.query(res::ID_MOSAICVIEW_ACTUAL_SIZE).enabled);
    doc->backgroundImage = makePicture(1000, 500);
    ASSERT_TRUE(router.execute(res::ID_MOSAICVIEW_FIT));
    EXPECT_EQ(view->fitToWindow, 1);
    EXPECT_EQ(view->zoom, 0.5f);
    // Exactly one of the two commands carries a check mark, following fitToWindow.
    EXPECT_EQ(router.query(res::ID_MOSAICVIEW_FIT).check, 1);
    EXPECT_EQ(router.query(res::ID_MOSAICVIEW_ACTUAL_SIZE).check, 0);
    ASSERT_TRUE(router.execute(res::ID_MOSAICVIEW_ACTUAL_SIZE));
    EXPECT_EQ(view->fitToWindow, 0);
    EXPECT_EQ(view->zoom, 1.0f);
    EXPECT_EQ(router.query(res::ID_MOSAICVIEW_FIT).check, 0);
    EXPECT_EQ(router.query(res::ID_MOSAICVIEW_ACTUAL_SIZE).check, 1);
    // Nothing goes to the profile.
    EXPECT_EQ(platform::Profile::getString("view", "sFit", "none"), "none");
}

TEST_F(ViewerTest, DrawsGreyThenThePictureFittedOrScrolled)
{
    // The viewport is rendered into an RGB32 image so its pixels compare directly with qRgb
    // values.
    auto grab = [&] { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // With no picture the whole pane is filled with grey 128.
    EXPECT_EQ(grab().pixel(250, 250), qRgb(128, 128, 128));

    // Left half red, right half blue: fitted, the split lies at x 250; at actual size
    // scrolled by 300, the red reaches x 199.
    auto* pic = makePicture(1000, 500, qRgb(0, 0, 255));
    for (int r = 0; r < 500; ++r)
        for (int x = 0; x < 500; ++x) {
            uint8_t* p = pic->pixels + size_t(r) * pic->Stride() + size_t(x) * 3;
            // The left 500 columns get blue 0 and red 255. Green is already 0, so these pixels are
            // pure red.
            p[0] = 0;
            p[2] = 255;
        }
    doc->backgroundImage = pic;
    view->OnViewFit();
    settle();
    QImage shot = grab();
    // At zoom 0.5 the split at picture x 500 falls on pane x 250, so x 249 is red and x 251 is
    // blue.
    EXPECT_EQ(shot.pixel(249, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(251, 10), qRgb(0, 0, 255));
    // The fitted picture is 250 pixels high, so y 260 lies below it.
    EXPECT_EQ(shot.pixel(250, 260), qRgb(128, 128, 128));   // below the fitted picture

    view->OnViewActualSize();
    // Scrolled by 300, pane x maps to picture x + 300. Pane x 199 is picture x 499, the last red
    // column, and pane x 200 is picture x 500.
    view->horizontalScrollBar()->setValue(300);
    settle();
    shot = grab();
    EXPECT_EQ(shot.pixel(199, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(200, 10), qRgb(0, 0, 255));
}

TEST_F(ViewerTest, AResizeSettlesBeforeZoomFollows)
{
    doc->backgroundImage = makePicture(1000, 500);
    view->OnViewFit();
    ASSERT_EQ(view->zoom, 0.5f);
    // At 250 wide, the fitted zoom becomes min(250 / 1000, 500 / 500) = 0.25.
    view->resize(250, 500);
    EXPECT_EQ(view->zoom, 0.5f);   // the resize itself leaves the zoom; it follows once settled
    bool followed = false;
    // The single-shot guard caps the wait at 3 seconds, so the loop ends even if the zoom never
    // follows. Events are processed in slices of 20 ms.
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(3000);
    while (!followed && guard.isActive()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        followed = view->zoom == 0.25f;
    }
    EXPECT_TRUE(followed);
}

TEST_F(ViewerTest, CellLookupSelectsTheTilePlacedInTheCellOfTheShownMosaic)
{
    struct Case {
        const char* name;
        bool fit;
        std::function<void(ViewerTest&)> arrange;
        QPoint at;
        std::optional<int> col, row;   // none: nothing is selected
        bool listLine = true;          // the tile's line is selected
        int photoWidth = 0;            // the width of the photograph shown, 0 not checked
    };
    // Worked lookups: fitted at zoom 0.5, (120, 60) maps to mosaic (240, 120), which is cell (2,
    // 1). Fitted at y 260, the mosaic y is 520, beyond the 500 height. Scrolled by 300, (120, 60)
    // maps to (420, 60), which is cell (4, 0). Unscrolled at actual size, (120, 260) is cell (1,
    // 2).
    const Case cases[] = {
        {"fitted: zoom 0.5", true, [](ViewerTest&) {}, {120, 60}, 2, 1},
        {"fitted, below the picture", true, [](ViewerTest&) {}, {120, 260}, std::nullopt, std::nullopt},
        {"actual size scrolled by 300", false,
         [](ViewerTest& t) { t.view->horizontalScrollBar()->setValue(300); }, {120, 60}, 4, 0},
        {"actual size, not scrolled", false, [](ViewerTest&) {}, {120, 260}, 1, 2},
        {"background shown", true, [](ViewerTest& t) { t.doc->backgroundShown = 1; }, {120, 60},
         std::nullopt, std::nullopt},
        {"no completed run", true, [](ViewerTest& t) { t.doc->lastRun.present = false; }, {120, 60},
         std::nullopt, std::nullopt},
        {"cell size changed since the run", true,
         [](ViewerTest& t) {
             // Only the document's current grid changes. The run keeps 100 × 100 cells and 10
             // columns, and the expected cell (2, 1) shows that the lookup goes by the run.
             t.doc->cellWidth = t.doc->cellHeight = 50;
             t.doc->colCount = 20;
             // The document's own placed list shrinks to 3, but the run's list still holds 50.
             t.doc->placedTiles.assign(3, 0);
         },
         {120, 60}, 2, 1},
        {"tile index outside the tile list", true,
         [](ViewerTest& t) { t.doc->lastRun.placedTiles[12] = kTiles; }, {120, 60}, std::nullopt, std::nullopt},
        {"fewer placed cells than the grid", true, [](ViewerTest& t) { t.doc->lastRun.placedTiles.resize(12); },
         {120, 60}, std::nullopt, std::nullopt},
        // The run placed tile 12 in cell (2, 1); the list now holds other photographs.
        {"tile list cleared and refilled", true,
         [](ViewerTest& t) {
             // This is the path the run recorded for the tile it placed in cell 12.
             const std::string placed = t.doc->lastRun.tilePaths[12];
             // The folder is created so that saving to the recorded path can succeed.
             QDir().mkpath(QFileInfo(QString::fromStdString(placed)).absolutePath());
             // The 7 × 5 picture lets the shown photograph be recognised by its width. The
             // unique_ptr frees it after saving.
             ASSERT_TRUE(std::unique_ptr<CQvImage>(makePicture(7, 5))->SaveJpeg(placed));
             t.doc->ClearTileList();
             // The document and the frame are both cleared so that the entries and the list lines
             // stay in step.
             t.frame->ClearList();
             for (const char* name : {"u.jpg", "v.jpg"}) {
                 t.doc->tileEntries().append({t.dir.filePath(name).toStdString(), name, "", 1, 0});
                 t.frame->InsertListItem(QString::fromLatin1(name), 0);
             }
         },
         {120, 60}, 2, 1, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showMosaic(c.fit);
        view->lastCellIndex = -1;
        // The lookup never writes -7, so a -7 left after the click shows that nothing was
        // selected.
        view->selectedCol = view->selectedRow = -7;
        frame->SetListSel(-1);
        frame->SetCellNameText(QString());
        delete doc->viewImage;
        // viewImage is emptied first, so a non-null viewImage afterwards shows the lookup loaded a
        // picture.
        doc->viewImage = nullptr;
        // The arrangement runs after showMosaic so it changes the mosaic now shown.
        c.arrange(*this);
        settle();
        click(c.at);
        if (!c.col) {
            EXPECT_EQ(view->selectedCol, -7);
            EXPECT_EQ(view->lastCellIndex, -1);
            EXPECT_EQ(selectedTile(), -1);
            EXPECT_EQ(cellName(), QString());
            EXPECT_EQ(doc->viewImage, nullptr);
            continue;
        }
        // With 10 columns, cell (2, 1) has index 12, and placedTiles[12] is tile 12.
        const int index = *c.col + 10 * *c.row;
        EXPECT_EQ(view->selectedCol, *c.col);
        EXPECT_EQ(view->selectedRow, *c.row);
        EXPECT_EQ(view->lastCellIndex, index);
        EXPECT_EQ(selectedTile(), c.listLine ? index : -1);
        // The name gives the column and row as three digits each. For example, cell (2, 1) gives
        // "002_001".
        EXPECT_EQ(cellName(), QString::asprintf("%03d_%03d", *c.col, *c.row));
        ASSERT_NE(doc->viewImage, nullptr);   // the tile's picture (here mostly unreadable, so empty)
        if (c.photoWidth) {
            EXPECT_EQ(doc->viewImage->width, c.photoWidth);
        }
        EXPECT_EQ(view->selecting, 0);
    }
}

TEST_F(ViewerTest, DraggingSelectsEachNewCellAndOnlyWhileTheButtonIsHeld)
{
    // At zoom 0.5, each 100-pixel cell spans 50 pane pixels.
    showMosaic(true);
    QWidget* pane = view->viewport();
    pane->setMouseTracking(true);   // so that moves without a button arrive too
    sendMouse(pane, QEvent::MouseMove, {10, 10}, Qt::NoButton);
    EXPECT_EQ(selectedTile(), -1);   // moving without the button selects nothing
    sendMouse(pane, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    EXPECT_EQ(selectedTile(), 0);
    // (70, 10) maps to mosaic (140, 20), which is cell (1, 0), so tile 1 is selected.
    sendMouse(pane, QEvent::MouseMove, {70, 10}, Qt::LeftButton);
    EXPECT_EQ(selectedTile(), 1);
    EXPECT_EQ(cellName(), "001_000");
    // (70, 110) maps to (140, 220), which is cell (1, 2), so tile 21 is selected.
    sendMouse(pane, QEvent::MouseMove, {70, 110}, Qt::LeftButton);
    EXPECT_EQ(selectedTile(), 21);
    EXPECT_EQ(cellName(), "001_002");
    sendMouse(pane, QEvent::MouseButtonRelease, {70, 110}, Qt::LeftButton);
    // After the release, a move with no button held leaves tile 21 selected.
    sendMouse(pane, QEvent::MouseMove, {10, 10}, Qt::NoButton);
    EXPECT_EQ(selectedTile(), 21);
    // The end of a run asks for a lookup: nothing happens without the button held.
    view->SelectTileIfDragging(0, 0);
    EXPECT_EQ(selectedTile(), 21);

    // The same cell again changes nothing on screen.
    frame->SetListSel(-1);
    sendMouse(pane, QEvent::MouseButtonPress, {70, 110}, Qt::LeftButton);
    EXPECT_EQ(selectedTile(), -1);
    sendMouse(pane, QEvent::MouseButtonRelease, {70, 110}, Qt::LeftButton);
}

TEST_F(ViewerTest, LookupAtAPictureBlocksTheMainWindowWhileItWorks)
{
    showMosaic(false);
    core::RecordingHost host;
    // The recording host is in place only for this scope and counts each time the main window is
    // disabled and enabled.
    core::ScopedHost scoped(host);
    view->SelectTileAt(300, 200);   // column 3, row 2
    EXPECT_EQ(selectedTile(), 23);
    EXPECT_EQ(host.disables, 1);
    EXPECT_EQ(host.enables, 1);
    EXPECT_TRUE(host.mainWindowEnabled);
    // x 5000 lies beyond the 1000-wide mosaic.
    view->SelectTileAt(5000, 0);    // outside: nothing, but unblocked again
    EXPECT_EQ(selectedTile(), 23);
    EXPECT_EQ(host.enables, 2);
    doc->backgroundShown = 1;       // returns before blocking anything
    view->SelectTileAt(0, 0);
    // No further disable happened, because the lookup returned before blocking anything.
    EXPECT_EQ(host.disables, 2);
    EXPECT_EQ(selectedTile(), 23);
}

TEST_F(ViewerTest, ContextMenuOffersFitActualSizeAndCorrectedTileSaving)
{
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(view->CreateContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The menu holds the fit and actual size commands, a separator, and the saving of corrected
    // tiles.
    EXPECT_EQ(texts, QStringList({"画面にフィット", "等倍で表示", "-", "コマ画像を補正して保存..."}));

    // A right click opens it only over a picture.
    bool opened = false;
    // The timer is armed before the press. If a popup is up when it fires, it records that and
    // closes the popup, so the test never waits in an open menu.
    QTimer::singleShot(0, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            popup->close();
        }
    });
    sendMouse(view->viewport(), QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    settle();
    // No picture has been given yet, so the right click opens no menu.
    EXPECT_FALSE(opened);
    doc->backgroundImage = makePicture(100, 100);
    // The 50 ms delay lets the popup open before the timer looks for it.
    QTimer::singleShot(50, [&] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            popup->close();
        }
    });
    sendMouse(view->viewport(), QEvent::MouseButtonPress, {10, 10}, Qt::RightButton);
    settle();
    EXPECT_TRUE(opened);
}

// ----- processing window

namespace {

class ProcessingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::Profile::setFileForTests(dir.filePath("profile.ini"));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath("work"));
        // The view is made without a main frame. Its processing window appears only once it is
        // shown.
        view = std::make_unique<CVelmoraView>(*doc);
        view->resize(300, 300);
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        doc.reset();
        platform::Profile::setFileForTests({});
    }
    // The result is null until the first ShowProgressDialog creates the window.
    QDialog* window() const { return view->processingDlg->window(); }
    QString text() const { return view->processingDlg->messageText->text(); }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CVelmoraView> view;
};

const QString kFastText = QStringLiteral(
    "高速モードで作成しています。\n\n高速モードでは、コマ画像の縮小を簡易的にしていますので、コマ画像のギザギザが目立つ場合があります。"
    "\n\nコマ画像のギザギザが気になる場合は、高画質モードで作り直してください。");

} // namespace

TEST_F(ProcessingTest, EachModeShowsItsTextInTheSameWindow)
{
    // The dialog does not exist before the first show, so window() is null.
    EXPECT_EQ(window(), nullptr);   // made the first time it is shown
    struct Case {
        int mode;
        QString text;
    };
    const Case cases[] = {
        {3, kFastText},
        {1, QStringLiteral("高画質モードで作成しています。")},
        {2, QStringLiteral("高画質モードで観賞")},
        {4, QStringLiteral("高速モードで観賞")},
    };
    QDialog* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view->ShowProgressDialog(c.mode);
        ASSERT_NE(window(), nullptr);
        if (!first)
            first = window();
        // Every mode reuses the one dialog made on the first show.
        EXPECT_EQ(window(), first);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_EQ(window()->windowTitle(), QStringLiteral("処理中"));
        EXPECT_EQ(text(), c.text);
        view->HideProgressDialog();
        EXPECT_FALSE(window()->isVisible());
    }
    // Another mode shows the window and leaves its text.
    view->ShowProgressDialog(7);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(text(), QStringLiteral("高速モードで観賞"));
    // Only "中止" is offered; OK and Cancel exist hidden.
    auto* abort = platform::DialogTemplate::find<QAbstractButton>(window(), res::IDC_PROCESSING_ABORT);
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(abort->text(), QStringLiteral("中止"));
    EXPECT_TRUE(abort->isVisible());
    // Button ids 1 and 2 exist but are hidden.
    EXPECT_FALSE(platform::DialogTemplate::find<QAbstractButton>(window(), 1)->isVisible());
    EXPECT_FALSE(platform::DialogTemplate::find<QAbstractButton>(window(), 2)->isVisible());
    // The title bar offers no close button.
    EXPECT_FALSE(window()->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ProcessingTest, AbortClearsBusyAndViewingAndHides)
{
    view->ShowProgressDialog(2);
    doc->busy = 1;
    doc->viewingLoop = 1;
    // One click on the abort button clears both flags and hides the window.
    platform::DialogTemplate::find<QAbstractButton>(window(), res::IDC_PROCESSING_ABORT)->click();
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->viewingLoop, 0);
    EXPECT_FALSE(window()->isVisible());

    // Ending the run hides it the same way.
    view->ShowProgressDialog(1);
    doc->busy = 1;
    // Hiding the window at the end of a run also clears busy.
    view->HideProgressDialog();
    EXPECT_EQ(doc->busy, 0);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(ProcessingTest, EscEnterAndCloseRequestsDoNotHideIt)
{
    view->ShowProgressDialog(1);
    doc->busy = 1;
    // Each key goes both to the window and to the abort button. None of them hides the window or
    // clears busy.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &press);
        // Also when the abort button has the focus.
        auto* abort = platform::DialogTemplate::find<QWidget>(window(), res::IDC_PROCESSING_ABORT);
        QKeyEvent onButton(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(abort, &onButton);
        settle();
        EXPECT_TRUE(window()->isVisible()) << key;
        EXPECT_EQ(doc->busy, 1) << key;
    }
    // A close request is refused: the window stays visible and the run stays busy.
    window()->close();
    settle();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(doc->busy, 1);
}

TEST(ProcessingWindowInput, AbortStillWorksWhileTheMainWindowIsBlocked)
{
    QTemporaryDir dir;
    platform::Profile::setFileForTests(dir.filePath("profile.ini"));
    {
        CVelmoraDoc doc(dir.filePath("work"));
        CMainFrame frame(doc);
        frame.show();
        frame.GetView()->ShowProgressDialog(1);
        doc.busy = 1;
        // Blocking input stands for the main window being disabled while a run works.
        platform::InputBlocker::setBlocked(true);
        QWidget* abort = platform::DialogTemplate::find<QWidget>(frame.GetView()->processingDlg->window(),
                                                                 res::IDC_PROCESSING_ABORT);
        ASSERT_NE(abort, nullptr);
        // The press and release land at the centre of the abort button, as a real click would.
        const QPoint mid = abort->rect().center();
        sendMouse(abort, QEvent::MouseButtonPress, mid, Qt::LeftButton);
        sendMouse(abort, QEvent::MouseButtonRelease, mid, Qt::LeftButton);
        EXPECT_EQ(doc.busy, 0);
        EXPECT_FALSE(frame.GetView()->processingDlg->window()->isVisible());
        // Input is unblocked before the frame and document leave the scope.
        platform::InputBlocker::setBlocked(false);
    }
    // The profile file is reset after the scope, once the objects that use it are destroyed.
    platform::Profile::setFileForTests({});
}
