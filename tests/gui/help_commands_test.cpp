// The help, manual and web-page commands: pages below the start folder, refusal while a
// mosaic runs, the failure messages, and the question before the home page.
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/DesktopOpener.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using platform::CommandRouter;

namespace {

// Expected behaviour of one help command: the page it should open, relative to the start folder,
// the exact text shown when the page is missing or the opener fails, and whether it refuses to
// open anything while the document is busy.
struct Target {
    int id;
    const char* page;            // below the start folder
    const char* failureMessage;  // empty: the command reports nothing
    bool refusedWhileBusy;
};

const std::vector<Target>& targets()
{
    // Built on the first call and shared by every test; both author entries open web/index.html,
    // but only ID_HELP_AUTHOR_PAGE asks the home-page question first, and it expects no failure
    // message at all.
    static const std::vector<Target> t = {
        {res::ID_HELP_HOW_TO_USE, "Tukaikata/Tukaikata.htm", "説明用ファイルを開けませんでした。", true},
        {res::ID_HELP_MANUAL, "manual/index.html", "マニュアルを起動できません。", false},
        {res::ID_HELP_AUTHOR_PAGE, "web/index.html", "", false},
        {res::ID_HELP_AUTHOR_HOME, "web/index.html", "開けません。", false},
        {res::ID_HELP_VIDEO_PAGE, "web/kaisetsu.html", "動画を表示できません。動画の表示にはインターネット接続が必要です。", true},
        {res::ID_HELP_VIDEO_EXPLANATION, "web/kaisetsu.html", "開くことができませんでした。", true},
        {res::ID_HELP_FAQ, "web/faq.html", "開くことができませんでした。", true},
        {res::ID_HELP_CONTACT, "web/toiawase.html", "開くことができませんでした。", true},
    };
    return t;
}

class HelpCommandsTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder for the profile file and the document's work folder,
    // while the recording opener and scripted prompts take the place of the desktop browser and
    // the message boxes.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        platform::Profile::setFileForTests(tmp.path() + QStringLiteral("/profile.ini"));
        platform::setOpener(&opener);
        platform::setPrompts(&prompts);
        doc = std::make_unique<CVelmoraDoc>(tmp.path() + QStringLiteral("/work"));
        frame = std::make_unique<CMainFrame>(*doc);
        // The singleton router is handed the command tables of the view, the mosaic view, the
        // document, the frame and the app, so execute and query reach whichever table handles an
        // id.
        CommandRouter::instance().setTargets({&frame->GetView()->commands, &frame->GetMosaicView()->commands,
                                              &doc->commands, &frame->commands, &app.commands});
        // The build's binary folder, where the shipped pages lie; single tests point it elsewhere.
        app.startDir = QStringLiteral(KUORIN_BIN_DIR);
    }
    void TearDown() override
    {
        // The frame was built over *doc, so it is destroyed first.
        frame.reset();
        doc.reset();
        // The router and the platform hooks outlive the fixture, so every pointer into its members
        // is cleared before those members go.
        CommandRouter::instance().setTargets({});
        CommandRouter::instance().setFallback(nullptr);
        platform::setOpener(nullptr);
        platform::setPrompts(nullptr);
        platform::Profile::setFileForTests({});
    }

    // Runs a command as the menu would, answering Yes to the home-page question.
    void run(int id)
    {
        // The answer is queued before dispatch because the question is asked during it;
        // dispatching straight to the frame's table skips the router's enabled check, so a command
        // the router would grey out still reaches its handler and its own refusal is what the
        // tests see.
        if (id == res::ID_HELP_AUTHOR_PAGE)
            prompts.messageAnswers.push_back(QMessageBox::Yes);
        frame->commands.dispatch(id);
    }

    QTemporaryDir tmp;
    // Records each URL it is asked to open; its result field decides whether opening succeeds.
    platform::RecordingOpener opener;
    // Hands out queued answers and records every message, question and file dialog.
    platform::ScriptedPrompts prompts;
    // Its startDir is the folder the commands look below for their pages.
    CMosaicApp app;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(HelpCommandsTest, HowToUseAsksForThePageBelowTheStartFolderThatTheBuildPutThere)
{
    const QString page = QStringLiteral(KUORIN_BIN_DIR "/Tukaikata/Tukaikata.htm");
    // Checking the file first makes a missing build artefact fail here instead of as a wrong URL.
    ASSERT_TRUE(QFileInfo(page).isFile());
    EXPECT_TRUE(CommandRouter::instance().execute(res::ID_HELP_HOW_TO_USE));
    ASSERT_EQ(opener.urls.size(), 1u);
    EXPECT_EQ(opener.urls[0], QUrl::fromLocalFile(page));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(HelpCommandsTest, EveryCommandOpensItsShippedPage)
{
    for (const Target& t : targets()) {
        SCOPED_TRACE(t.id);
        // Cleared per command so each one must ask for exactly one URL of its own.
        opener.urls.clear();
        const QString page = QStringLiteral(KUORIN_BIN_DIR "/") + QString::fromUtf8(t.page);
        EXPECT_TRUE(QFileInfo(page).isFile());
        run(t.id);
        ASSERT_EQ(opener.urls.size(), 1u);
        EXPECT_EQ(opener.urls[0], QUrl::fromLocalFile(page));
    }
    // Only the home-page question was asked.
    ASSERT_EQ(prompts.calls.size(), 1u);
    // prompts.calls is never cleared in the loop, so one call after all eight commands shows that
    // the author page's question is the only prompt any of them raised.
    EXPECT_EQ(prompts.calls[0].text, QStringLiteral("作者のホームページに接続します。\nインターネットに接続してもよろしいですか？"));
    EXPECT_EQ(prompts.calls[0].buttons, int(QMessageBox::Yes | QMessageBox::No));
}

TEST_F(HelpCommandsTest, StartFolderDecidesWherePagesAreLookedFor)
{
    // A start folder of its own with a how-to page: that page, not the program folder's.
    QDir(tmp.path()).mkpath(QStringLiteral("start/Tukaikata"));
    const QString page = tmp.path() + QStringLiteral("/start/Tukaikata/Tukaikata.htm");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough, since only its presence is checked.
    f.close();
    app.startDir = tmp.path() + QStringLiteral("/start");
    run(res::ID_HELP_HOW_TO_USE);
    ASSERT_EQ(opener.urls.size(), 1u);
    EXPECT_EQ(opener.urls[0], QUrl::fromLocalFile(page));
}

TEST_F(HelpCommandsTest, MissingPageOrFailingOpenerGivesTheCommandsMessage)
{
    // First pass: no pages under the temporary start folder and a succeeding opener, so the
    // message must come from the missing page and nothing is opened; second pass: the shipped
    // pages with a failing opener, so exactly one URL is asked for before the message.
    for (bool pagePresent : {false, true}) {
        app.startDir = pagePresent ? QStringLiteral(KUORIN_BIN_DIR) : tmp.path();
        opener.result = !pagePresent;   // present pages fail in the opener
        for (const Target& t : targets()) {
            SCOPED_TRACE(std::to_string(t.id) + (pagePresent ? " opener fails" : " page missing"));
            prompts.calls.clear();
            opener.urls.clear();
            run(t.id);
            EXPECT_EQ(opener.urls.size(), pagePresent ? 1u : 0u);
            std::vector<QString> shown = prompts.messages();
            // For ID_HELP_AUTHOR_PAGE the first message is the question run() answered Yes.
            if (t.id == res::ID_HELP_AUTHOR_PAGE)
                shown.erase(shown.begin());   // the question itself
            // A non-empty expected text means exactly that one message; the author page expects
            // none even when opening fails.
            if (*t.failureMessage) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0], QString::fromUtf8(t.failureMessage));
            } else {
                EXPECT_TRUE(shown.empty());
            }
        }
    }
}

TEST_F(HelpCommandsTest, WhileBusyTheHelpPagesStayClosedAndTheirItemsAreGrey)
{
    doc->busy = 1;
    for (const Target& t : targets()) {
        SCOPED_TRACE(t.id);
        opener.urls.clear();
        run(t.id);
        // Refused commands open nothing, and the count below shows they show nothing either.
        EXPECT_EQ(opener.urls.size(), t.refusedWhileBusy ? 0u : 1u);
    }
    EXPECT_EQ(prompts.messages().size(), 1u);   // the home-page question only

    // Exactly the five help commands refused while busy, plus the about box.
    const std::vector<int> gated = {res::ID_APP_ABOUT, res::ID_HELP_HOW_TO_USE, res::ID_HELP_VIDEO_PAGE,
                                    res::ID_HELP_VIDEO_EXPLANATION, res::ID_HELP_FAQ, res::ID_HELP_CONTACT};
    // All four combinations; for example busy 0 with capture 1 still greys every item, since
    // enabled needs both flags zero.
    for (int busy : {1, 0}) {
        for (int capture : {0, 1}) {
            doc->busy = busy;
            frame->GetView()->captureActive = capture;
            for (int id : gated) {
                SCOPED_TRACE(std::to_string(id) + " busy " + std::to_string(busy) + " capture " + std::to_string(capture));
                EXPECT_EQ(CommandRouter::instance().query(id).enabled, !busy && !capture);
            }
        }
    }
    // Capture is cleared so the last check turns on busy alone.
    frame->GetView()->captureActive = 0;
    // A greyed command is not run through the router either.
    doc->busy = 1;
    opener.urls.clear();
    // execute reports false for a command the router finds greyed, and its handler never runs.
    EXPECT_FALSE(CommandRouter::instance().execute(res::ID_HELP_HOW_TO_USE));
    EXPECT_TRUE(opener.urls.empty());
}

TEST_F(HelpCommandsTest, AnsweringNoToTheHomePageQuestionOpensNothing)
{
    // The one queued answer is No; the single message is the question itself, with no failure
    // message after it.
    prompts.messageAnswers.push_back(QMessageBox::No);
    frame->commands.dispatch(res::ID_HELP_AUTHOR_PAGE);
    EXPECT_TRUE(opener.urls.empty());
    EXPECT_EQ(prompts.messages().size(), 1u);
}
