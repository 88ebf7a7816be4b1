// Measures a whole mosaic run of the real program, offscreen, the way a user makes one:
// open the background, add the tile folder, confirm the settings, create (or, with
// --viewing, watch one viewing run with no pauses and go forward to its mosaic). Prints the
// seconds of each step of the run and saves the mosaic through the save command: the JPEG
// at --out and, for the methods that have one, the cell-order file beside it.
//   mosaic_bench --background FILE --tiles DIR --mosaic WxH --cell WxH
//                [--mode hq|fast] [--method rgb|hsv|limited|dot] [--grid N] [--viewing]
//                [--paint-every-cell] --out FILE.jpg
// --paint-every-cell brings every change to the screen before the next drain instead of
// once per display frame, the reference the gathered painting is measured against.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "mosaic/MosaicSettingsMath.h"
#include "mosaic/ViewingSettingsDlg.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Filled in by parse. Mode hq, method rgb and grid 3 apply when their flags are absent. The sizes
// stay 0 only until parse checks them.
struct Options {
    QString background;
    QString tiles;
    int mosaicWidth = 0, mosaicHeight = 0;
    int cellWidth = 0, cellHeight = 0;
    bool fast = false;
    QString method = QStringLiteral("rgb");
    int grid = 3;
    bool viewing = false;
    bool paintEveryCell = false;
    QString out;
};

// Ends at once with status 1. stderr is flushed first because std::_Exit flushes no stream and
// runs no destructor.
[[noreturn]] void fail(const std::string& text)
{
    std::fprintf(stderr, "mosaic_bench: %s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Splits on a lower-case x: "640x480" gives 640 and 480, while "640X480", "640x480x2" and "0x480"
// all return false.
bool parseSize(const QString& text, int& w, int& h)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool okW = false, okH = false;
    w = parts[0].toInt(&okW);
    h = parts[1].toInt(&okH);
    return okW && okH && w > 0 && h > 0;
}

Options parse(const QStringList& args)
{
    Options o;
    std::map<QString, QString> values;
    // Index 0 is the program name. The two flags stand alone; every other key must start with --
    // and have a value after it, or the usage is printed.
    for (int i = 1; i < args.size(); ++i) {
        const QString& key = args[i];
        if (key == QLatin1String("--viewing")) {
            o.viewing = true;
            continue;
        }
        if (key == QLatin1String("--paint-every-cell")) {
            o.paintEveryCell = true;
            continue;
        }
        if (!key.startsWith(QStringLiteral("--")) || i + 1 >= args.size())
            fail("usage: --background FILE --tiles DIR --mosaic WxH --cell WxH [--mode hq|fast] "
                 "[--method rgb|hsv|limited|dot] [--grid N] [--viewing] [--paint-every-cell] --out FILE.jpg");
        // Stored without the dashes. A repeated key keeps its last value, and unknown keys are
        // kept but never read.
        values[key.mid(2)] = args[++i];
    }
    // Returns the value of a required key, or stops with that key's name.
    const auto need = [&](const char* key) {
        const auto it = values.find(QString::fromLatin1(key));
        if (it == values.end())
            fail(std::string("missing --") + key);
        return it->second;
    };
    // The paths are made absolute, so the existence checks and the prompts below all see absolute
    // paths.
    o.background = QFileInfo(need("background")).absoluteFilePath();
    o.tiles = QFileInfo(need("tiles")).absoluteFilePath();
    o.out = QFileInfo(need("out")).absoluteFilePath();
    if (!parseSize(need("mosaic"), o.mosaicWidth, o.mosaicHeight))
        fail("--mosaic takes WIDTHxHEIGHT");
    if (!parseSize(need("cell"), o.cellWidth, o.cellHeight))
        fail("--cell takes WIDTHxHEIGHT");
    if (values.count(QStringLiteral("mode"))) {
        const QString mode = values[QStringLiteral("mode")];
        if (mode != QLatin1String("hq") && mode != QLatin1String("fast"))
            fail("--mode takes hq or fast");
        o.fast = mode == QLatin1String("fast");
    }
    if (values.count(QStringLiteral("method"))) {
        o.method = values[QStringLiteral("method")];
        if (o.method != QLatin1String("rgb") && o.method != QLatin1String("hsv") &&
            o.method != QLatin1String("limited") && o.method != QLatin1String("dot"))
            fail("--method takes rgb, hsv, limited or dot");
    }
    if (values.count(QStringLiteral("grid"))) {
        bool ok = false;
        o.grid = values[QStringLiteral("grid")].toInt(&ok);
        if (!ok || o.grid < 1 || o.grid > 10)
            fail("--grid takes 1 to 10");
    }
    if (!QFileInfo(o.background).isFile())
        fail("no background picture " + o.background.toStdString());
    if (!QFileInfo(o.tiles).isDir())
        fail("no tile folder " + o.tiles.toStdString());
    return o;
}

// Answers the modal dialogs the commands open while they are up: the background's
// rotation question keeps the picture as it is, the settings dialog gets the options, the
// viewing settings ask for one run.
class DialogAnswerer {
public:
    // Polls every 5 ms. A modal dialog's exec runs its own event loop, so the timer still fires
    // while a command waits on the dialog.
    explicit DialogAnswerer(const Options& o) : options(o)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start(5);
    }
    // Lets main tell that the settings dialog was really filled in, not only that the document
    // holds confirmed settings.
    bool settingsAnswered = false;

private:
    // Does nothing when no modal widget is up. The settings and viewing dialogs get their answers;
    // any other dialog, such as the rotation question, is accepted as it stands.
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* settings = qobject_cast<CMosaicSettingsDlg*>(modal)) {
            fillSettings(*settings);
            return;
        }
        if (auto* viewing = qobject_cast<CViewingSettingsDlg*>(modal)) {
            // Chooses the repeat-count option and a run count of 1 before clicking item 1.
            viewing->item<QAbstractButton>(res::IDC_VIEW_REPEAT_COUNT)->click();
            viewing->item<QLineEdit>(res::IDC_VIEW_RUN_COUNT)->setText(QStringLiteral("1"));
            viewing->item<QAbstractButton>(1)->click();
            // If the dialog is still shown after the click, it did not take the answers, so it is
            // rejected and the run stops.
            if (viewing->isVisible()) {
                viewing->reject();
                fail("the viewing settings were refused");
            }
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    }
    static void type(CMosaicSettingsDlg& d, int id, int value)
    {
        d.item<QLineEdit>(id)->clear();
        d.item<QLineEdit>(id)->setText(QString::number(value));
    }
    void fillSettings(CMosaicSettingsDlg& d)
    {
        // Each keep-aspect box is clicked only while it is checked, so both end unchecked before
        // any size is typed.
        for (int box : {res::IDC_MS_KEEP_MOSAIC_ASPECT, res::IDC_MS_KEEP_CELL_ASPECT})
            if (d.item<QAbstractButton>(box)->isChecked())
                d.item<QAbstractButton>(box)->click();
        type(d, res::IDC_MS_MOSAIC_WIDTH, options.mosaicWidth);
        type(d, res::IDC_MS_MOSAIC_HEIGHT, options.mosaicHeight);
        type(d, res::IDC_MS_CELL_WIDTH, options.cellWidth);
        type(d, res::IDC_MS_CELL_HEIGHT, options.cellHeight);
        // limited and dot have their own choices. rgb and hsv both select the optimal choice and
        // then the matching colour method.
        if (options.method == QLatin1String("limited"))
            d.item<QAbstractButton>(res::IDC_MS_SELECT_LIMITED)->click();
        else if (options.method == QLatin1String("dot"))
            d.item<QAbstractButton>(res::IDC_MS_SELECT_DOT)->click();
        else {
            d.item<QAbstractButton>(res::IDC_MS_SELECT_OPTIMAL)->click();
            d.item<QAbstractButton>(options.method == QLatin1String("hsv") ? res::IDC_MS_METHOD_HSV
                                                                          : res::IDC_MS_METHOD_RGB)
                ->click();
        }
        d.item<QSlider>(res::IDC_MS_SHAPE)->setValue(mosaic::shapeFromGridSize(options.grid));
        // Set before the click, because the click can close the dialog and end its exec.
        settingsAnswered = true;
        d.item<QAbstractButton>(1)->click();
        if (d.isVisible()) {
            d.reject();
            fail("the settings dialog refused the sizes");
        }
    }

    const Options& options;
    QTimer timer;
};

} // namespace

// The offscreen platform is set before QApplication exists, since the application picks its
// platform plugin when it is constructed.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const Options options = parse(QCoreApplication::arguments());

    // A private profile, work folder and instance lock: the tool runs beside an open program.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail("cannot make a temporary folder");
    QDir().mkpath(scratch.path() + QStringLiteral("/runtime"));
    QDir().mkpath(scratch.path() + QStringLiteral("/start"));
    // The profile, runtime, start and work folders all point inside the scratch folder, which is
    // removed when scratch goes out of scope.
    platform::Profile::setFileForTests(scratch.path() + QStringLiteral("/profile.ini"));
    // The scripted prompts answer the open, folder and save questions from queues filled just
    // before each command, and they record every message shown.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);

    CMosaicApp app;
    app.runtimeDirOverride = scratch.path() + QStringLiteral("/runtime");
    app.startDirOverride = scratch.path() + QStringLiteral("/start");
    app.workFolderOverride = scratch.path() + QStringLiteral("/work");
    if (!app.InitInstance({QStringLiteral("kuorin")}))
        fail("the program did not start");
    CVelmoraDoc& doc = *app.GetDocument();
    platform::CommandRouter& router = platform::CommandRouter::instance();
    // Created after the program starts and before the first command, so it is already polling when
    // the first modal dialog opens.
    DialogAnswerer answerer(options);

    prompts.openAnswers.push_back(options.background);
    router.execute(res::ID_MOSAIC_OPEN_BACKGROUND);
    if (!doc.backgroundImage || !doc.backgroundImage->pixels)
        fail("cannot open the background picture " + options.background.toStdString());

    prompts.folderAnswers.push_back(options.tiles);
    router.execute(res::ID_TILE_ADD_FOLDER);
    if (doc.tileNames.empty())
        fail("no JPEG files in " + options.tiles.toStdString());

    router.execute(res::ID_MOSAIC_SETTINGS);
    if (!doc.settingsConfirmed || !answerer.settingsAnswered)
        fail("the settings were not confirmed");

    QElapsedTimer clock;
    std::map<mosaic::RunPhase, double> seconds;
    double last = 0.0;
    // Each phase gets the time since the previous phase ended, or since the start. Phases ending
    // at 1.2 s and 3.0 s get 1.2 and 1.8.
    doc.runObserver.phaseDone = [&](mosaic::RunPhase phase) {
        const double now = clock.nsecsElapsed() * 1e-9;
        seconds[phase] = now - last;
        last = now;
    };
    // A viewing run measures the run itself: its pauses are left out.
    doc.runObserver.pause = [](int) {};
    doc.runObserver.paintEveryCell = options.paintEveryCell;
    // Only messages shown after this count are judged below.
    const size_t messagesBefore = prompts.messages().size();
    // Viewing or creating, each in fast or hq mode, picks one of four commands.
    const int command = options.viewing ? (options.fast ? res::ID_MOSAIC_VIEW_FAST : res::ID_MOSAIC_VIEW_HQ)
                                        : (options.fast ? res::ID_MOSAIC_CREATE_FAST : res::ID_MOSAIC_CREATE_HQ);
    clock.start();
    if (!router.execute(command))
        fail("the creation command is not enabled");
    const double total = clock.nsecsElapsed() * 1e-9;
    // Cleared before saving, so the forward step and the save add no phase times.
    doc.runObserver = {};
    std::vector<QString> messages = prompts.messages();
    // A viewing run ends silently, back on the background; creation says "完了".
    const bool completed = doc.lastRun.present &&
                           (options.viewing ? messages.size() == messagesBefore
                                            : messages.size() > messagesBefore && messages.back() == QStringLiteral("完了"));
    // Fails when the document records no last run, when a viewing run showed any message, or when
    // a creation's newest message is not that text. The newest message, if there is one, is
    // quoted.
    if (!completed)
        fail("the run did not complete: " +
             (messages.size() > messagesBefore ? messages.back().toStdString() : std::string("no message")));
    // A viewing run ends back on the background, so the forward command must succeed before there
    // is a mosaic to save.
    if (options.viewing && !router.execute(res::ID_MOSAIC_FORWARD))
        fail("the viewing run left no mosaic to go forward to");

    // Saved as the user saves it; the cell-order file goes beside the JPEG when the
    // method has one.
    QFile::remove(options.out);
    prompts.saveAnswers.push_back(options.out);
    const size_t messagesBeforeSave = prompts.messages().size();
    if (!router.execute(res::ID_MOSAIC_SAVE))
        fail("the save command is not enabled");
    messages = prompts.messages();
    // Because the file was removed before saving, an output file found here was written by this
    // save.
    if (!QFileInfo(options.out).isFile())
        fail("cannot write " + options.out.toStdString());
    // A new message after saving is printed, unless it is the cell-order failure message, which
    // stops the run.
    if (messages.size() > messagesBeforeSave) {
        if (messages.back() == QStringLiteral("MIXファイルを保存できませんでした。"))
            fail("cannot write the cell-order file beside " + options.out.toStdString());
        std::printf("saved: %s\n", messages.back().toStdString().c_str());
    }

    const std::pair<mosaic::RunPhase, const char*> names[] = {
        {mosaic::RunPhase::Tiles, "tiles"},   {mosaic::RunPhase::Background, "background"},
        {mosaic::RunPhase::Cells, "cells"},   {mosaic::RunPhase::Order, "order"},
        {mosaic::RunPhase::Placement, "placement"}};
    // A phase that never reported prints 0.000, because operator[] inserts a zero.
    for (const auto& [phase, name] : names)
        std::printf("%s: %.3f\n", name, seconds[phase]);
    std::printf("total: %.3f\n", total);
    std::fflush(stdout);
    app.ExitInstance();
    // Clears the test profile file once ExitInstance has run.
    platform::Profile::setFileForTests({});
    return 0;
}
