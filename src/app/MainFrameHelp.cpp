// The help, manual and web-page commands of the main frame. Every target is a page of
// the help that ships with the program, looked up below the folder that was current at
// start-up; a page that is not there is reported with the command's message instead of
// being handed to the desktop (whose opener would report success and show nothing).
#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "platform/DesktopOpener.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "platform/ResourceString.h"
#include "resources/StringTable.h"

#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int kAppAbout = res::ID_APP_ABOUT;
constexpr int kManual = res::ID_HELP_MANUAL;
constexpr int kAuthorPage = res::ID_HELP_AUTHOR_PAGE;
constexpr int kAuthorHomePage = res::ID_HELP_AUTHOR_HOME;
constexpr int kHowToUse = res::ID_HELP_HOW_TO_USE;
constexpr int kVideoPage = res::ID_HELP_VIDEO_PAGE;
constexpr int kVideoExplanation = res::ID_HELP_VIDEO_EXPLANATION;
constexpr int kFaqPage = res::ID_HELP_FAQ;
constexpr int kContactPage = res::ID_HELP_CONTACT;

constexpr int kHowToUseFile = res::IDS_HOW_TO_USE_FILE;
constexpr int kManualFile = res::IDS_MANUAL_FILE;
constexpr int kVideoExplanationPage = res::IDS_VIDEO_EXPLANATION_PAGE;
constexpr int kFaqPageAddress = res::IDS_FAQ_PAGE;
constexpr int kContactPageAddress = res::IDS_CONTACT_PAGE;

// Pages the commands name themselves: the program's home page (two commands) and the
// page that explains photo mosaics.
constexpr const char* kHomePage = "\\web\\index.html";
constexpr const char* kSecondHomePage = "\\web\\index.html";
constexpr const char* kMosaicVideoPage = "\\web\\kaisetsu.html";

QString startFolder() { return theApp ? theApp->startDir : QString(); }

// Start folder + the page's location, whose separators are backslashes in the table.
QString helpPath(const QString& location)
{
    QString relative = location;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return startFolder() + relative;
}

bool openPage(const QString& location)
{
    const QString path = helpPath(location);
    if (!QFileInfo(path).isFile())
        return false;
    return platform::opener().open(QUrl::fromLocalFile(path));
}

void openPageOrReport(const QString& location, const char* failureMessage)
{
    if (!openPage(location))
        platform::prompts().messageBox(QString::fromUtf8(failureMessage), QMessageBox::Ok);
}


} // namespace

void CMainFrame::RegisterHelpCommands()
{
    commands.on(kHowToUse, [this] { OnHowToUse(); });
    commands.on(kManual, [this] { OnManual(); });
    commands.on(kAuthorPage, [this] { OnAuthorPage(); });
    commands.on(kAuthorHomePage, [this] { OnAuthorHomePage(); });
    commands.on(kVideoPage, [this] { OnVideoPage(); });
    commands.on(kVideoExplanation, [this] { OnVideoExplanation(); });
    commands.on(kFaqPage, [this] { OnFaqPage(); });
    commands.on(kContactPage, [this] { OnContactPage(); });
    for (int id : {kAppAbout, kHowToUse, kVideoPage, kVideoExplanation, kFaqPage, kContactPage})
        commands.onUpdate(id, [this](platform::CommandUI& ui) { OnUpdateHelpCommand(ui); });
}

void CMainFrame::OnHowToUse()
{
    if (GetDocument().busy)
        return;
    openPageOrReport(platform::LoadQString(kHowToUseFile), "説明用ファイルを開けませんでした。");
}

void CMainFrame::OnManual()
{
    openPageOrReport(platform::LoadQString(kManualFile), "マニュアルを起動できません。");
}

void CMainFrame::OnAuthorPage()
{
    const int answer = platform::prompts().messageBox(
        QStringLiteral("作者のホームページに接続します。\nインターネットに接続してもよろしいですか？"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        openPage(QString::fromUtf8(kHomePage));
}

void CMainFrame::OnAuthorHomePage()
{
    openPageOrReport(QString::fromUtf8(kSecondHomePage), "開けません。");
}

void CMainFrame::OnVideoPage()
{
    if (GetDocument().busy)
        return;
    openPageOrReport(QString::fromUtf8(kMosaicVideoPage),
                     "動画を表示できません。動画の表示にはインターネット接続が必要です。");
}

void CMainFrame::OnVideoExplanation()
{
    if (GetDocument().busy)
        return;
    openPageOrReport(platform::LoadQString(kVideoExplanationPage), "開くことができませんでした。");
}

void CMainFrame::OnFaqPage()
{
    if (GetDocument().busy)
        return;
    openPageOrReport(platform::LoadQString(kFaqPageAddress), "開くことができませんでした。");
}

void CMainFrame::OnContactPage()
{
    if (GetDocument().busy)
        return;
    openPageOrReport(platform::LoadQString(kContactPageAddress), "開くことができませんでした。");
}

void CMainFrame::OnUpdateHelpCommand(platform::CommandUI& ui) const
{
    const bool captureActive = GetView() && GetView()->captureActive;
    ui.Enable(!captureActive && !GetDocument().busy);
}
