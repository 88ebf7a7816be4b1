// Start-up and exit of the application object: the window title rules, file arguments,
// dropped files, the framework's new and open commands, one instance per user, the
// recent-file list and the About box.
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/DesktopOpener.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using platform::CommandRouter;

namespace {

// kStartTitle is the window title while no file argument has renamed the document. kOpenFailed is
// the message expected for a file that cannot be opened.
const QString kStartTitle = QStringLiteral("クオリン");
const QString kOpenFailed = QStringLiteral("ファイルを開くことができませんでした。");

class StartupTest : public ::testing::Test {
protected:
    // The runtime folder is made and limited to owner read, write and execute before the app is
    // given it. The opener and prompts are installed before the app exists, so everything it opens
    // or asks is recorded.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(tmp.path()).mkpath(QStringLiteral("start"));
        platform::Profile::setFileForTests(tmp.path() + QStringLiteral("/profile.ini"));
        platform::setOpener(&opener);
        platform::setPrompts(&prompts);
        app = makeApp();
    }
    // After ExitInstance the router's targets and fallback are cleared, so no command map of the
    // destroyed app is left in the shared router for the next test.
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        CommandRouter::instance().setTargets({});
        CommandRouter::instance().setFallback(nullptr);
        platform::setOpener(nullptr);
        platform::setPrompts(nullptr);
        platform::Profile::setFileForTests({});
    }

    // Each app gets its start, work and runtime folders inside the temporary folder. Every app
    // made by one test shares the same runtime folder.
    std::unique_ptr<CMosaicApp> makeApp()
    {
        auto a = std::make_unique<CMosaicApp>();
        a->runtimeDirOverride = runtime();
        a->startDirOverride = tmp.path() + QStringLiteral("/start");
        a->workFolderOverride = tmp.path() + QStringLiteral("/work");
        return a;
    }
    QString runtime() const { return tmp.path() + QStringLiteral("/runtime"); }
    // Makes an empty file and returns its path. The tests below open such empty .vlm files as
    // documents.
    QString file(const QString& name)
    {
        const QString path = tmp.path() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    // Valid only after a successful InitInstance, while the main frame exists.
    QString title() const { return app->GetMainFrame()->windowTitle(); }

    QTemporaryDir tmp;
    platform::RecordingOpener opener;
    platform::ScriptedPrompts prompts;
    std::unique_ptr<CMosaicApp> app;
};

} // namespace

TEST_F(StartupTest, NoArgumentsShowAnEmptyDocumentInAMaximisedWindowTitledKuorin)
{
    ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(title(), kStartTitle);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(frame->acceptDrops());
    EXPECT_EQ(app->startDir, tmp.path() + QStringLiteral("/start"));
    CVelmoraDoc* doc = app->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_pVelmoraDoc, doc);
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("無題"));
    EXPECT_EQ(doc->viewImage, nullptr);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(opener.urls.empty());
    // Commands go through both panes (their command sets do not meet), then the document,
    // the frame and the application.
    EXPECT_EQ(CommandRouter::instance().targets(),
              (std::vector<platform::CommandMap*>{&frame->GetView()->commands, &frame->GetMosaicView()->commands,
                                                  &doc->commands, &frame->commands, &app->commands}));

    // ExitInstance removes the frame and clears the global document pointer.
    app->ExitInstance();
    EXPECT_EQ(app->GetMainFrame(), nullptr);
    EXPECT_EQ(g_pVelmoraDoc, nullptr);
}

TEST_F(StartupTest, FileArgumentsDecideTheTitleAndOptionsAreSkipped)
{
    const QString a = file(QStringLiteral("first.vlm"));
    const QString b = file(QStringLiteral("second.vlm"));
    struct Case {
        const char* what;
        QStringList args;
        QString title;
        QString path;
    };
    // A single file keeps the title kStartTitle. A second file renames the window to the second
    // file. Options before the file are left to the parser and do not stop the file from opening.
    const std::vector<Case> cases = {
        {"one file: opened before the title is set, not again after", {a}, kStartTitle, a},
        {"two files: the second retitles", {a, b}, QStringLiteral("Velmora - second.vlm"), b},
        {"options are the parser's", {QStringLiteral("--no-such-option"), QStringLiteral("-x"), a}, kStartTitle, a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a fresh app. The previous one was exited at the end of its case before
        // being replaced.
        app = makeApp();
        ASSERT_TRUE(app->InitInstance(QStringList{QStringLiteral("kuorin")} + c.args));
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(app->GetDocument()->GetPathName(), c.path);
        EXPECT_TRUE(prompts.messages().empty());
        app->ExitInstance();
    }
    // The recent-file list keeps the newest first.
    EXPECT_EQ(platform::Profile::getString(QStringLiteral("Recent File List"), QStringLiteral("File1")), a);
    EXPECT_EQ(platform::Profile::getString(QStringLiteral("Recent File List"), QStringLiteral("File2")), b);
}

TEST_F(StartupTest, UnopenableArgumentsAreReported)
{
    const QString a = file(QStringLiteral("first.vlm"));
    const QString missing = tmp.path() + QStringLiteral("/missing.vlm");

    // A later argument: reported, and start-up goes on with the rest.
    ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin"), a, missing}));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kOpenFailed});
    EXPECT_EQ(title(), kStartTitle);
    EXPECT_EQ(app->GetDocument()->GetPathName(), a);
    app->ExitInstance();

    // The first argument is the start-up document itself: the program does not start.
    prompts.calls.clear();
    app = makeApp();
    EXPECT_FALSE(app->InitInstance({QStringLiteral("kuorin"), missing}));
    EXPECT_EQ(prompts.messages(), std::vector<QString>{kOpenFailed});
    EXPECT_EQ(app->GetMainFrame(), nullptr);
    EXPECT_EQ(app->GetDocument(), nullptr);
}

TEST_F(StartupTest, NewOpenAndDroppedFilesRetitleAndKeepTheProgramsState)
{
    ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
    CVelmoraDoc* doc = app->GetDocument();
    // The image and history counters are set before the commands, so the checks at the end show
    // that new, open and drop leave them untouched.
    doc->viewImage = new CQvImage(3, 3, 1, 1, 1);
    CQvImage* shown = doc->viewImage;
    doc->historyNewest = doc->historyCurrent = 4;

    EXPECT_TRUE(CommandRouter::instance().execute(res::ID_FILE_NEW));
    EXPECT_EQ(title(), QStringLiteral("Velmora - 無題"));

    const QString opened = file(QStringLiteral("opened.vlm"));
    prompts.openAnswers.push_back(opened);
    EXPECT_TRUE(CommandRouter::instance().execute(res::ID_FILE_OPEN));
    EXPECT_EQ(title(), QStringLiteral("Velmora - opened.vlm"));
    ASSERT_FALSE(prompts.calls.empty());
    EXPECT_TRUE(prompts.calls.back().filter.contains(QStringLiteral("*.vlm")));

    const QString dropped = file(QStringLiteral("dropped.vlm"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dropped)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // As the desktop does it: the drag enters the window, then drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(app->GetMainFrame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(app->GetMainFrame(), &drop);
    EXPECT_EQ(title(), QStringLiteral("Velmora - dropped.vlm"));
    EXPECT_EQ(doc->GetPathName(), dropped);

    EXPECT_EQ(doc->viewImage, shown);
    EXPECT_EQ(doc->historyNewest, 4);
    EXPECT_EQ(doc->historyCurrent, 4);
    EXPECT_EQ(app->GetDocument(), doc);
}

TEST_F(StartupTest, SecondInstanceAsksTheFirstToComeForwardAndEnds)
{
    ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
    int activations = 0;
    // Counts the first app's activation requests, which arrive through events, not during the
    // second app's InitInstance.
    QObject::connect(app.get(), &CMosaicApp::activationRequested, [&] { ++activations; });
    CMosaicApp* first = app.get();
    {
        auto second = makeApp();
        // Both apps share runtime() from makeApp. Only the work folder differs.
        second->workFolderOverride = tmp.path() + QStringLiteral("/work2");
        EXPECT_FALSE(second->InitInstance({QStringLiteral("kuorin"), file(QStringLiteral("ignored.vlm"))}));
        EXPECT_EQ(second->GetMainFrame(), nullptr);
        EXPECT_EQ(second->GetDocument(), nullptr);
        second->ExitInstance();
    }
    // theApp is pointed back at the first app after the second has exited.
    theApp = first;
    QElapsedTimer clock;
    clock.start();
    // The request is waited for by processing events in 50 ms slices, for up to 10 seconds.
    while (activations == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(prompts.messages().empty());
    // Nothing of the second command line reached the first.
    EXPECT_TRUE(app->GetDocument()->GetPathName().isEmpty());
    EXPECT_EQ(title(), kStartTitle);
}

TEST_F(StartupTest, AboutBoxShowsTheIconNameAndVersionAndChangesNothing)
{
    ASSERT_TRUE(app->InitInstance({QStringLiteral("kuorin")}));
    QString caption;
    QStringList texts;
    QPixmap grab;
    // The zero timer fires inside the About box's modal loop. It reads the box, saves the grab
    // when KUORIN_TEST_ARTIFACTS names a folder, and then clicks OK so that execute returns.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<CAboutDlg*>(box), nullptr);
        caption = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        grab = box->grab();
        const QByteArray artifacts = qgetenv("KUORIN_TEST_ARTIFACTS");
        if (!artifacts.isEmpty())
            grab.save(QFile::decodeName(artifacts) + QStringLiteral("/about.png"));
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    EXPECT_TRUE(CommandRouter::instance().execute(res::ID_APP_ABOUT));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(caption, QStringLiteral("バージョン情報"));
    EXPECT_TRUE(texts.contains(kStartTitle));
    EXPECT_TRUE(texts.contains(CAboutDlg::VersionText()));
    EXPECT_FALSE(grab.isNull());
    EXPECT_EQ(title(), kStartTitle);

    // The icon is drawn, not blank: its tiles carry several colours.
    const QImage icon = CAboutDlg::ProgramIcon(64).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < 64; y += 4)
        for (int x = 0; x < 64; x += 4)
            colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}
