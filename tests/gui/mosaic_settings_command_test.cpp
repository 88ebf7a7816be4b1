/*
 * Tests the mosaic settings command: one fixture drives a bare document through the command
 * router, the other starts the whole application and reaches the command from its menu and tool
 * bar. In both, a command or action is fired inside testing_support::withDialog, a script acts on
 * the modal CMosaicSettingsDlg while it is up and ends it with button 1 (OK), button 2 (Cancel) or
 * reject(), and the test then reads the document's fields. OK copies the dialog's values back and
 * derives the grid; Cancel, a busy document or a missing picture must leave every setting as it
 * was.
 */
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/ModalDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

using namespace res;

namespace {

// Sets only the size and allocates no pixels; the bare-document tests read only these sizes from
// the pictures.
CQvImage* picture(int w, int h)
{
    auto* p = new CQvImage();
    p->width = w;
    p->height = h;
    return p;
}

// Every setting the command copies back, plus what it derives.
auto settingsOf(const CVelmoraDoc& d)
{
    // Packing the fields into one tuple lets the Cancel and busy tests check with a single == that
    // none of them changed.
    return std::make_tuple(d.mosaicWidth, d.mosaicHeight, d.cellWidth, d.cellHeight, d.rowCount, d.colCount,
                           d.keepMosaicAspect, d.keepCellAspect, d.correctBackground, d.correctTiles,
                           d.blendBackground, d.selectionType, d.calculationMethod, d.diffusionPattern,
                           d.tileCorrection, d.backgroundCorrection, d.blendPercent, d.weightRedHue,
                           d.weightGreenSaturation, d.weightBlueBrightness, d.scatter1, d.scatter2, d.gridSize,
                           d.diffusionStrength, d.coefRight, d.coefBelowRight, d.coefBelow, d.coefBelowLeft,
                           d.settingsConfirmed);
}

class SettingsCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        // The document gets a work folder inside the temporary directory, so nothing it writes
        // outlives the test.
        doc = std::make_unique<CVelmoraDoc>(work.path() + "/work");
        doc->backgroundImage = picture(4000, 3000);
        doc->viewImage = picture(200, 150);
        // Routes commands to this document's handler table, so execute(ID_MOSAIC_SETTINGS) and
        // update queries reach it as a menu's would.
        platform::CommandRouter::instance().setTargets({&doc->commands});
    }
    void TearDown() override
    {
        // Targets are cleared before the document is destroyed, so the router is never left
        // pointing at its handler table.
        platform::CommandRouter::instance().setTargets({});
        doc.reset();
    }

    // Sends the command as a menu would; `script` acts on the dialog while it is up and
    // ends it. True when a dialog came up.
    bool runCommand(const std::function<void(CMosaicSettingsDlg&)>& script)
    {
        return withDialog([] { platform::CommandRouter::instance().execute(ID_MOSAIC_SETTINGS); }, script);
    }
    bool withDialog(const std::function<void()>& send, const std::function<void(CMosaicSettingsDlg&)>& script)
    {
        // Returns false when the command ended without raising the dialog, which is how the busy
        // tests see that nothing opened.
        return testing_support::withDialog<CMosaicSettingsDlg>(send, script);
    }

    // Replaces the field's whole text with `t`.
    static void type(CMosaicSettingsDlg& d, int id, const char* t)
    {
        d.item<QLineEdit>(id)->clear();
        d.item<QLineEdit>(id)->setText(QString::fromUtf8(t));
    }
    // By these tests' use, id 1 is OK and id 2 is Cancel.
    static void click(CMosaicSettingsDlg& d, int id) { d.item<QAbstractButton>(id)->click(); }

    QTemporaryDir work;
    std::unique_ptr<CVelmoraDoc> doc;
    platform::ScriptedPrompts prompts;
    // Declared after `prompts`, so it is constructed after it and destroyed before it, and the
    // scripted prompts stay in place for the fixture's whole life.
    platform::ScopedPrompts scoped{prompts};
};

} // namespace

TEST_F(SettingsCommandTest, MosaicMembersStartWithTheirValues)
{
    const CVelmoraDoc& d = *doc;
    EXPECT_EQ(d.viewingLoop, 0);
    EXPECT_TRUE(d.candidateList.empty() && d.tileScores.empty() && d.placedTiles.empty());
    EXPECT_TRUE(d.tileNames.empty() && d.tileEnabled.empty() && d.cellMeanR.empty() && d.mixCols.empty());
    // Each entry holds a field's name, the value read from a new document and the value expected;
    // the name is printed on failure.
    struct Int { const char* name; int value, expected; };
    const Int ints[] = {
        {"maskShown", d.maskShown, 0}, {"maskDefined", d.maskDefined, 0}, {"maskPlace", d.maskPlace, 0},
        {"maskCount", d.maskCount, 1}, {"rowCount", d.rowCount, 0}, {"colCount", d.colCount, 0},
        {"selectionType", d.selectionType, 0}, {"calculationMethod", d.calculationMethod, 0},
        {"diffusionPattern", d.diffusionPattern, 0}, {"keepMosaicAspect", d.keepMosaicAspect, 1},
        {"keepCellAspect", d.keepCellAspect, 1}, {"correctBackground", d.correctBackground, 1},
        {"correctTiles", d.correctTiles, 1}, {"blendBackground", d.blendBackground, 0}, {"busy", d.busy, 0},
        {"backgroundShown", d.backgroundShown, 1}, {"backgroundSaved", d.backgroundSaved, 0},
        {"mosaicSaved", d.mosaicSaved, 0}, {"repetitionCounter", d.repetitionCounter, 0},
        {"viewingBackground", d.viewingBackground, 1}, {"viewingRepeatMode", d.viewingRepeatMode, 1},
        {"viewingRunCount", d.viewingRunCount, 10}, {"viewingEndPause", d.viewingEndPause, 1},
        {"markingMode", d.markingMode, 1}, {"weightRedHue", d.weightRedHue, 50},
        {"weightGreenSaturation", d.weightGreenSaturation, 50}, {"weightBlueBrightness", d.weightBlueBrightness, 50},
        {"scatter1", d.scatter1, 10}, {"scatter2", d.scatter2, 10}, {"tileCorrection", d.tileCorrection, 50},
        {"backgroundCorrection", d.backgroundCorrection, 50}, {"blendPercent", d.blendPercent, 50},
        {"diffusionStrength", d.diffusionStrength, 100}, {"coefRight", d.coefRight, 7},
        {"coefBelowRight", d.coefBelowRight, 1}, {"coefBelow", d.coefBelow, 5},
        {"coefBelowLeft", d.coefBelowLeft, 3}, {"settingsConfirmed", d.settingsConfirmed, 0},
        {"mosaicWidth", d.mosaicWidth, -1}, {"mosaicHeight", d.mosaicHeight, -1}, {"cellWidth", d.cellWidth, -1},
        {"cellHeight", d.cellHeight, -1}, {"runBackgroundWidth", d.runBackgroundWidth, 0},
        {"lastMosaicWidth", d.lastMosaicWidth, 0}, {"lastColCount", d.lastColCount, 0},
        {"gridSize", d.gridSize, 3},
    };
    for (const Int& i : ints)
        EXPECT_EQ(i.value, i.expected) << i.name;
    EXPECT_EQ(d.viewingCellPause, 0.1);
    EXPECT_EQ(d.autoSaveBaseName, "koma_");
    EXPECT_TRUE(d.autoSaveFolder.isEmpty());
    EXPECT_EQ(d.carryR + d.carryG + d.carryB, 0.0);
    EXPECT_TRUE(d.errorRowsA[0].empty() && d.errorRowsB[2].empty());
    // A new document has no completed run recorded.
    EXPECT_FALSE(d.lastRun.present);
}

TEST_F(SettingsCommandTest, CopiesInAndDerivesTheGridOnOk)
{
    // The cases below show slider positions 0 and 10 giving n = 1, 11 giving 2 and 99 giving 10;
    // with n = 3 the dialog opens at 22.
    doc->gridSize = 3;
    doc->tileEnabled = {1, 0, 1};
    doc->tileNames = {"a", "b", "c"};
    struct Case { const char* width; const char* height; const char* cellW; const char* cellH; int shape;
                  int cols, mosaicW, rows, mosaicH, grid; };
    // Counts are whole cells and the mosaic shrinks to fit them: 5050 / 100 gives 50 columns and a
    // 5000 width, 3333 / 100 gives 33 rows and 3300; 999 / 500 gives one row of 500.
    const Case cases[] = {
        {"5050", "3333", "100", "100", 0, 50, 5000, 33, 3300, 1},
        {"5000", "3750", "100", "75", 10, 50, 5000, 50, 3750, 1},
        {"10000", "500", "500", "10", 11, 20, 10000, 50, 500, 2},
        {"999", "999", "10", "500", 99, 99, 990, 1, 500, 10},
    };
    bool first = true;
    for (const Case& c : cases) {
        const bool shown = runCommand([&](CMosaicSettingsDlg& d) {
            // Only the first opening shows the document's original values; later openings show
            // what the previous OK stored.
            if (first) {
                // What the document copied in.
                EXPECT_EQ(d.item<QLineEdit>(IDC_MS_BACKGROUND_WIDTH)->text(), "4000");
                // 150 is the tile picture's height and 3750 equals 3000 × 5000 / 4000, the
                // background's proportions at a 5000 width.
                EXPECT_EQ(d.item<QLineEdit>(IDC_MS_TILE_PICTURE_HEIGHT)->text(), "150");
                // Two of the three tiles are enabled.
                EXPECT_EQ(d.item<QLineEdit>(IDC_MS_USABLE_TILES)->text(), "2");
                EXPECT_EQ(d.item<QSlider>(IDC_MS_SHAPE)->value(), 22);
                EXPECT_EQ(d.item<QLineEdit>(IDC_MS_SHAPE_VALUE)->text(), "3");
                EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_HEIGHT)->text(), "3750");
                first = false;
            }
            // Aspect boxes off, so each field keeps what is typed.
            for (int box : {IDC_MS_KEEP_MOSAIC_ASPECT, IDC_MS_KEEP_CELL_ASPECT})
                if (d.item<QAbstractButton>(box)->isChecked())
                    click(d, box);
            type(d, IDC_MS_MOSAIC_WIDTH, c.width);
            type(d, IDC_MS_MOSAIC_HEIGHT, c.height);
            type(d, IDC_MS_CELL_WIDTH, c.cellW);
            type(d, IDC_MS_CELL_HEIGHT, c.cellH);
            d.item<QSlider>(IDC_MS_SHAPE)->setValue(c.shape);
            click(d, 1);
        });
        ASSERT_TRUE(shown) << c.width;
        EXPECT_EQ(doc->colCount, c.cols) << c.width;
        EXPECT_EQ(doc->mosaicWidth, c.mosaicW) << c.width;
        EXPECT_EQ(doc->rowCount, c.rows) << c.height;
        EXPECT_EQ(doc->mosaicHeight, c.mosaicH) << c.height;
        EXPECT_EQ(doc->cellWidth, atoi(c.cellW));
        EXPECT_EQ(doc->gridSize, c.grid) << c.shape;
        // The unchecked aspect box is copied back as 0.
        EXPECT_EQ(doc->keepMosaicAspect, 0);
        EXPECT_EQ(doc->settingsConfirmed, 1);
    }
    // Reopened with n = 10: the slider stands at 99.
    runCommand([](CMosaicSettingsDlg& d) {
        // The slider and width show what the last case stored: n = 10 and 99 cells of 10.
        EXPECT_EQ(d.item<QSlider>(IDC_MS_SHAPE)->value(), 99);
        EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_WIDTH)->text(), "990");
        // reject() closes without copying anything back.
        d.reject();
    });
}

TEST_F(SettingsCommandTest, OkCopiesBackEverySetting)
{
    // One enabled tile; the size fields are left as the dialog opens them.
    doc->tileNames = {"a"};
    doc->tileEnabled = {1};
    runCommand([](CMosaicSettingsDlg& d) {
        click(d, IDC_MS_CORRECT_TILES);
        click(d, IDC_MS_CORRECT_BACKGROUND);
        click(d, IDC_MS_BLEND);
        click(d, IDC_MS_METHOD_HSV);
        click(d, IDC_MS_SELECT_DOT);
        click(d, IDC_MS_PATTERN4);
        type(d, IDC_MS_COEF_RIGHT, "11");
        type(d, IDC_MS_COEF_BELOW_RIGHT, "12");
        type(d, IDC_MS_COEF_BELOW, "13");
        type(d, IDC_MS_COEF_BELOW_LEFT, "14");
        d.item<QSlider>(IDC_MS_TILE_CORRECTION)->setValue(1);
        d.item<QSlider>(IDC_MS_BACKGROUND_CORRECTION)->setValue(2);
        d.item<QSlider>(IDC_MS_BLEND_PERCENT)->setValue(3);
        d.item<QSlider>(IDC_MS_WEIGHT_RED)->setValue(4);
        d.item<QSlider>(IDC_MS_WEIGHT_GREEN)->setValue(5);
        d.item<QSlider>(IDC_MS_WEIGHT_BLUE)->setValue(6);
        d.item<QSlider>(IDC_MS_SCATTER2)->setValue(7);
        d.item<QSlider>(IDC_MS_DIFFUSION_STRENGTH)->setValue(8);
        click(d, 1);
    });
    const CVelmoraDoc& d = *doc;
    // Each click flips a box from its starting state: 1, 1 and 0 become 0, 0 and 1.
    EXPECT_EQ(std::make_tuple(d.correctTiles, d.correctBackground, d.blendBackground), std::make_tuple(0, 0, 1));
    EXPECT_EQ(std::make_tuple(d.selectionType, d.calculationMethod, d.diffusionPattern), std::make_tuple(2, 1, 4));
    EXPECT_EQ(std::make_tuple(d.coefRight, d.coefBelowRight, d.coefBelow, d.coefBelowLeft),
              std::make_tuple(11, 12, 13, 14));
    EXPECT_EQ(std::make_tuple(d.tileCorrection, d.backgroundCorrection, d.blendPercent), std::make_tuple(1, 2, 3));
    EXPECT_EQ(std::make_tuple(d.weightRedHue, d.weightGreenSaturation, d.weightBlueBrightness),
              std::make_tuple(4, 5, 6));
    EXPECT_EQ(std::make_tuple(d.scatter2, d.diffusionStrength), std::make_tuple(7, 8));
    // Untouched size fields keep the opening values: 5000 / 100 and 3750 / 75 both give 50 cells.
    EXPECT_EQ(std::make_tuple(d.mosaicWidth, d.mosaicHeight, d.colCount, d.rowCount),
              std::make_tuple(5000, 3750, 50, 50));
    EXPECT_EQ(std::make_tuple(d.cellWidth, d.cellHeight), std::make_tuple(100, 75));
}

TEST_F(SettingsCommandTest, ScatterOneIsClampedToTheTileCount)
{
    struct Case { int tiles; int expected; };
    // The slider still shows 10, but OK stores at most the number of tiles: 4 tiles give 4, none
    // gives 0, and 25 leave 10 as it is.
    for (Case c : {Case{4, 4}, Case{0, 0}, Case{25, 10}}) {
        doc->tileNames.assign(size_t(c.tiles), "t.jpg");
        doc->tileEnabled.assign(size_t(c.tiles), 1);
        doc->scatter1 = 10;
        runCommand([](CMosaicSettingsDlg& d) {
            EXPECT_EQ(d.item<QSlider>(IDC_MS_SCATTER1)->value(), 10);
            click(d, 1);
        });
        EXPECT_EQ(doc->scatter1, c.expected) << c.tiles;
    }
}

TEST_F(SettingsCommandTest, CancelChangesNothingEvenAfterLoadingAFile)
{
    doc->tileNames = {"a", "b"};
    doc->tileEnabled = {1, 1};
    const auto before = settingsOf(*doc);

    // A settings file unlike every current setting.
    QByteArray bytes("PPTM");
    // A four-byte tag followed by 33 32-bit integers; the test relies only on the width 6000 and
    // the dot selection appearing in the dialog.
    for (int32_t v : {6000, 4500, 40, 30, 1, 2, 3, 4, 5, 66, 7, 8, 9, 10, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0,
                      0, 1, 11, 12, 13, 14})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((uint32_t(v) >> shift) & 0xFF));
    const QString file = work.filePath("other.kzs");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The load button asks for a file to open; this scripted answer names the one just written.
    prompts.openAnswers = {file};
    const bool shown = runCommand([](CMosaicSettingsDlg& d) {
        click(d, IDC_MS_LOAD);
        EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_WIDTH)->text(), "6000");
        EXPECT_TRUE(d.item<QAbstractButton>(IDC_MS_SELECT_DOT)->isChecked());
        click(d, 2);
    });
    ASSERT_TRUE(shown);
    // Loading changed only the dialog: Cancel leaves every setting, the confirmation flag and the
    // unset width of -1 as they were.
    EXPECT_TRUE(settingsOf(*doc) == before);
    EXPECT_EQ(doc->settingsConfirmed, 0);
    EXPECT_EQ(doc->mosaicWidth, -1);
}

TEST_F(SettingsCommandTest, BusyDocumentOpensNoDialog)
{
    doc->busy = 1;
    const auto before = settingsOf(*doc);
    // Both the handler called directly and the routed command must return without raising the
    // dialog.
    EXPECT_FALSE(withDialog([this] { doc->OnMosaicSettings(); }, [](CMosaicSettingsDlg& d) { d.reject(); }));
    EXPECT_FALSE(runCommand([](CMosaicSettingsDlg& d) { d.reject(); }));
    EXPECT_TRUE(settingsOf(*doc) == before);
}

TEST_F(SettingsCommandTest, UpdateHandlerTable)
{
    // The view is built on the document so that its capture flags take part in the update check
    // below.
    CVelmoraView view(*doc);
    auto enabled = [this] {
        platform::CommandUI ui;
        ui.id = ID_MOSAIC_SETTINGS;
        // true means the document handled the update query.
        EXPECT_TRUE(doc->commands.update(ui));
        return ui.enabled;
    };
    EXPECT_TRUE(enabled());
    struct Case { const char* name; std::function<void()> change, undo; };
    // The original pointers are kept so each undo puts the same pictures back.
    CQvImage* background = doc->backgroundImage;
    CQvImage* shown = doc->viewImage;
    const Case cases[] = {
        {"no background", [&] { doc->backgroundImage = nullptr; }, [&] { doc->backgroundImage = background; }},
        {"no main-view picture", [&] { doc->viewImage = nullptr; }, [&] { doc->viewImage = shown; }},
        {"mosaic shown", [&] { doc->backgroundShown = 0; }, [&] { doc->backgroundShown = 1; }},
        {"busy", [&] { doc->busy = 1; }, [&] { doc->busy = 0; }},
        {"capture active", [&] { view.captureActive = 1; }, [&] { view.captureActive = 0; }},
        {"capture area shown", [&] { view.captureRangeShown = 1; }, [&] { view.captureRangeShown = 0; }},
    };
    // Each case breaks one condition at a time; the command must be disabled while it is broken
    // and enabled again once restored.
    for (const Case& c : cases) {
        c.change();
        EXPECT_FALSE(enabled()) << c.name;
        c.undo();
        EXPECT_TRUE(enabled()) << c.name;
    }
}

namespace {

// The whole program: the application object with its main window, menus and tool bar.
class SettingsCommandInMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The runtime folder is limited to its owner: read, write and execute.
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(tmp.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The profile is redirected to a file in the temporary folder before the application
        // starts, so the test reads and writes no other settings.
        platform::Profile::setFileForTests(tmp.filePath(QStringLiteral("profile.ini")));
        app = std::make_unique<CMosaicApp>();
        app->runtimeDirOverride = tmp.filePath(QStringLiteral("runtime"));
        app->startDirOverride = tmp.path();
        app->workFolderOverride = tmp.filePath(QStringLiteral("work"));
        // The single argument stands in for the program name of a command line.
        ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
    }
    void TearDown() override
    {
        // If SetUp stopped before the application was made, there is nothing to exit.
        if (app)
            app->ExitInstance();
        app.reset();
        // The router and profile are reset so the next test starts without this application's
        // handlers or profile file.
        platform::CommandRouter::instance().setTargets({});
        platform::CommandRouter::instance().setFallback(nullptr);
        platform::Profile::setFileForTests({});
    }

    // A w × h picture of colour bands, so that a grab shows where it lies.
    static CQvImage* bands(int w, int h)
    {
        auto* p = new CQvImage();
        p->width = w;
        p->height = h;
        p->bytesPerPixel = 3;
        p->EnsurePixels();
        // Red rises across each row, green from the first row to the last, and blue stays at 160.
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x) {
                uint8_t* px = p->pixels + size_t(r) * p->Stride() + size_t(x) * 3;
                px[0] = uint8_t(255 * x / w);
                px[1] = uint8_t(255 * r / h);
                px[2] = 160;
            }
        return p;
    }

    QAction* menuAction(int id) const
    {
        // Searches one level of menus; each action's data holds its command id, and separators are
        // skipped.
        for (QAction* top : app->GetMainFrame()->menuBar()->actions())
            if (top->menu())
                for (QAction* a : top->menu()->actions())
                    if (!a->isSeparator() && a->data().toInt() == id)
                        return a;
        return nullptr;
    }
    QAction* toolBarAction(int id) const
    {
        for (QAction* a : app->GetMainFrame()->toolBar->actions())
            if (a->data().toInt() == id)
                return a;
        return nullptr;
    }

    // Triggers `action` as the user would; `script` acts on the dialog and ends it.
    bool trigger(QAction* action, const std::function<void(CMosaicSettingsDlg&)>& script)
    {
        return testing_support::withDialog<CMosaicSettingsDlg>([action] { action->trigger(); }, script);
    }

    static void saveArtifact(QWidget* w, const char* name)
    {
        // A picture is written only when this environment variable names a folder; otherwise
        // nothing is saved.
        const QByteArray folder = qgetenv("KUORIN_TEST_ARTIFACTS");
        if (!folder.isEmpty())
            w->grab().save(QFile::decodeName(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    QTemporaryDir tmp;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    std::unique_ptr<CMosaicApp> app;
};

} // namespace

TEST_F(SettingsCommandInMainWindowTest, MenuAndToolBarReachTheDialogOnlyWithBothPictures)
{
    QAction* menu = menuAction(ID_MOSAIC_SETTINGS);
    QAction* tool = toolBarAction(ID_MOSAIC_SETTINGS);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(menu->text(), QString::fromUtf8("設定..."));
    // Both items stay disabled until a background and a tile picture exist.
    EXPECT_FALSE(menu->isEnabled());   // no pictures yet
    EXPECT_FALSE(tool->isEnabled());

    CVelmoraDoc& doc = *app->GetDocument();
    doc.backgroundImage = bands(4000, 3000);
    doc.viewImage = bands(200, 150);
    // The pictures were assigned directly, so the router is told to evaluate enabling again.
    platform::CommandRouter::instance().stateChanged();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(tool->isEnabled());

    // The main view shows the tile picture fitted into its pane.
    CVelmoraView* view = app->GetMainFrame()->GetView();
    QElapsedTimer clock;
    clock.start();
    // Waits up to two seconds for the window to lay out its panes; 300 pixels is taken as laid
    // out.
    while (view->height() < 300 && clock.elapsed() < 2000)   // the window lays out its panes
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(platform::CommandRouter::instance().execute(ID_VIEW_FIT));
    const auto fitted = [view] {
        const QSize pane = view->viewport()->size();
        // Fitted means the zoom equals the smaller of the pane-to-picture ratios for the 200 × 150
        // picture, compared exactly as a float.
        return view->zoom == float(std::min(pane.width() / 200.0, pane.height() / 150.0));
    };
    clock.restart();
    while (!fitted() && clock.elapsed() < 2000)   // the pane settles 100 ms after its last resize
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(fitted()) << view->zoom;
    EXPECT_GT(view->zoom, 1.0f);   // the small picture is enlarged
    saveArtifact(app->GetMainFrame(), "main-window-fitted.png");

    ASSERT_TRUE(trigger(menu, [](CMosaicSettingsDlg& d) {
        EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_WIDTH)->text(), "5000");
        EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_HEIGHT)->text(), "3750");
        saveArtifact(&d, "mosaic-settings.png");
        // With the cell-aspect box on, 80 × 75 / 100 gives a height of 60.
        d.item<QLineEdit>(IDC_MS_CELL_WIDTH)->setText(QStringLiteral("80"));   // height follows: 60
        d.item<QAbstractButton>(1)->click();
    }));
    EXPECT_EQ(doc.settingsConfirmed, 1);
    EXPECT_EQ(std::make_tuple(doc.cellWidth, doc.cellHeight), std::make_tuple(80, 60));
    // 5000 / 80 is 62.5, so 62 columns make 4960; 3750 / 60 is 62.5, so 62 rows make 3720.
    EXPECT_EQ(std::make_tuple(doc.colCount, doc.mosaicWidth, doc.rowCount, doc.mosaicHeight),
              std::make_tuple(62, 4960, 62, 3720));

    // The tool bar button opens the same dialog; Cancel keeps everything.
    const auto before = settingsOf(doc);
    ASSERT_TRUE(trigger(tool, [](CMosaicSettingsDlg& d) {
        // The dialog opens with the width stored by the last OK.
        EXPECT_EQ(d.item<QLineEdit>(IDC_MS_MOSAIC_WIDTH)->text(), "4960");
        d.item<QLineEdit>(IDC_MS_CELL_WIDTH)->setText(QStringLiteral("40"));
        d.item<QAbstractButton>(2)->click();
    }));
    EXPECT_TRUE(settingsOf(doc) == before);

    // While busy the items are disabled and the command opens nothing.
    doc.busy = 1;
    platform::CommandRouter::instance().stateChanged();
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(tool->isEnabled());
    // The command still reaches the document but raises no dialog, so trigger returns false.
    EXPECT_FALSE(trigger(menu, [](CMosaicSettingsDlg& d) { d.reject(); }));
    doc.busy = 0;
}
