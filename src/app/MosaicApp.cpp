/*
 * The application object: it keeps one instance per user with a lock file and a local socket, owns
 * the single document and its main frame, opens file arguments and dropped files, and keeps the
 * recent-file list and the preview setting in the profile. InitInstance must run first: it takes
 * the instance guard, reads the profile, builds document and frame, opens a new or the first named
 * document, then shows the frame. ExitInstance undoes this once, guarded by exited, and the
 * destructor closes the document only when that was skipped. Commands reach the views, the
 * document, the frame and then this object through the command router, in that order.
 */
#include "app/MosaicApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "platform/ResourceString.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

// Set by the constructor; the destructor clears it only while it still points at that object.
CMosaicApp* theApp = nullptr;

namespace {

constexpr int kAppTitle = res::IDS_APP_TITLE;
constexpr int kRegistryKey = res::IDS_REGISTRY_KEY;
constexpr int kFileNew = res::ID_FILE_NEW;
constexpr int kFileOpen = res::ID_FILE_OPEN;
constexpr int kFilePrintSetup = res::ID_FILE_PRINT_SETUP;
constexpr int kAppAbout = res::ID_APP_ABOUT;

// Sent by a second start to the running one, which raises its window only when the first bytes
// equal exactly these.
const QByteArray kActivateMessage = QByteArrayLiteral("activate");
const QString kRecentSection = QStringLiteral("Recent File List");
const QString kSettingsSection = QStringLiteral("Settings");


// Local files among the dropped URLs, in their order.
QStringList droppedFiles(const QMimeData* mime)
{
    // Missing mime data or a drop without URLs gives an empty list; non-local URLs are skipped.
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

CMosaicApp::CMosaicApp(QObject* parent)
    : QObject(parent)
{
    theApp = this;
    RegisterCommands();
}

CMosaicApp::~CMosaicApp()
{
    // Closes the document and frame when ExitInstance never ran, but saves no profile and frees no
    // libraries.
    if (!exited)
        CloseDocument();
    if (theApp == this)
        theApp = nullptr;
}

void CMosaicApp::RegisterCommands()
{
    commands.on(kAppAbout, [this] { OnAppAbout(); });
    commands.on(kFileNew, [this] { OnFileNew(); });
    commands.on(kFileOpen, [this] { OnFileOpen(); });
    commands.on(kFilePrintSetup, [this] { OnFilePrintSetup(); });
}

QString CMosaicApp::SocketPath(const QString& runtimeDir) { return runtimeDir + QStringLiteral("/kuorin.socket"); }
QString CMosaicApp::LockPath(const QString& runtimeDir) { return runtimeDir + QStringLiteral("/kuorin.lock"); }

bool CMosaicApp::InitInstance(const QStringList& arguments)
{
    // The window title of the running program.
    const QString title = QString::fromUtf8(kWindowTitle);

    // One instance per user: a second start asks the first to come forward and ends,
    // passing nothing of its command line.
    if (!AcquireSingleInstance())
        return false;

    // The help commands look their pages up below this folder.
    startDir = startDirOverride.isEmpty() ? QDir::currentPath() : startDirOverride;

    // Both names are set before the profile is read on the next line.
    QCoreApplication::setOrganizationName(platform::LoadQString(kRegistryKey));
    QCoreApplication::setApplicationName(platform::LoadQString(kAppTitle));
    LoadStdProfileSettings();

    // Options are the parser's; only the file arguments remain.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("files"), QString(), QStringLiteral("[files...]"));
    parser.parse(arguments);
    // parse treats the first argument as the program name, so only the file arguments that follow
    // are returned.
    const QStringList files = parser.positionalArguments();

    // The shell command: a new document, or the document of the first file argument.
    CreateDocumentAndFrame();
    // The loop after the window is shown opens every file argument again; for the first one the
    // path check in OpenDocumentFile answers true without reading it.
    if (files.isEmpty()) {
        NewDocument();
    } else if (!OpenDocumentFile(files.first())) {
        CloseDocument();
        return false;
    }

    mainFrame->setWindowTitle(title);
    mainFrame->showMaximized();
    mainFrame->setAcceptDrops(true);
    mainFrame->installEventFilter(this);

    LoadIk5Libraries();

    // Every file argument in turn; the one already open stays as it is.
    for (const QString& file : files)
        OpenDocumentFile(file);
    return true;
}

int CMosaicApp::ExitInstance()
{
    // Closing the document first deletes the frame; the profile is saved only when it was loaded,
    // so a start refused before that writes nothing back.
    if (!exited) {
        CloseDocument();
        if (profileLoaded)
            SaveStdProfileSettings();
        FreeIk5Libraries();
        if (instanceServer)
            instanceServer->close();
        if (instanceLock)
            instanceLock->unlock();
        exited = true;
    }
    return 0;
}

bool CMosaicApp::AcquireSingleInstance()
{
    // An override replaces the user's runtime folder, which decides where the lock and socket
    // live.
    const QString runtimeDir = runtimeDirOverride.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        : runtimeDirOverride;
    if (runtimeDir.isEmpty())
        return true;   // nowhere private to keep the marker: run unguarded

    instanceLock = std::make_unique<QLockFile>(LockPath(runtimeDir));
    // Only a lock whose process has ended counts as stale, however long this one runs.
    instanceLock->setStaleLockTime(0);
    // A wait of 0 makes tryLock answer at once. Only LockFailedError means another instance holds
    // the lock; any other error runs this one without a guard.
    if (!instanceLock->tryLock(0)) {
        if (instanceLock->error() == QLockFile::LockFailedError) {
            // InitInstance then returns false before any document or frame exists.
            ActivateRunningInstance(SocketPath(runtimeDir));
            instanceLock.reset();
            return false;
        }
        instanceLock.reset();
        return true;   // the folder refuses the marker: run unguarded
    }

    // We hold the lock, so a socket left in the folder belongs to an instance that died.
    const QString socketPath = SocketPath(runtimeDir);
    // Removing the leftover socket file lets listen take the same path.
    QLocalServer::removeServer(socketPath);
    instanceServer = new QLocalServer(this);
    // Limits connections to the user who owns this process.
    instanceServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(instanceServer, &QLocalServer::newConnection, this, &CMosaicApp::OnInstanceConnection);
    instanceServer->listen(socketPath);
    return true;
}

void CMosaicApp::ActivateRunningInstance(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000))
        return;   // the first instance has no window to show yet
    socket.write(kActivateMessage);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
}

void CMosaicApp::OnInstanceConnection()
{
    // Drains every pending connection; each socket deletes itself once it disconnects.
    while (QLocalSocket* socket = instanceServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Waits until the whole message has arrived, reads exactly its length and discards
        // anything after it; a socket whose first bytes differ raises nothing.
        auto take = [this, socket] {
            if (socket->bytesAvailable() < kActivateMessage.size())
                return;
            const QByteArray message = socket->read(kActivateMessage.size());
            socket->readAll();
            if (message == kActivateMessage)
                RaiseMainWindow();
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        // Called at once too, since the bytes may have arrived before the readyRead connection was
        // made.
        take();
    }
}

void CMosaicApp::RaiseMainWindow()
{
    // Emitted even when there is no visible frame to raise.
    emit activationRequested();
    if (mainFrame.isNull() || !mainFrame->isVisible())
        return;
    mainFrame->raise();
    mainFrame->activateWindow();
}

void CMosaicApp::CreateDocumentAndFrame()
{
    // The document is made only once; UniqueConnection keeps a repeated call from feeding the
    // recent-file list twice per change.
    if (!document)
        document = std::make_unique<CVelmoraDoc>(workFolderOverride);
    connect(document.get(), &CVelmoraDoc::pathNameChanged, this, &CMosaicApp::AddToRecentFileList,
            Qt::UniqueConnection);
    if (mainFrame.isNull()) {
        mainFrame = new CMainFrame(*document);
        // Command maps that do not exist yet enter the router as null entries.
        CMainFrame* frame = mainFrame.data();
        // Views first, then the document, the frame and the application.
        platform::CommandRouter::instance().setTargets(
            {frame->GetView() ? &frame->GetView()->commands : nullptr,
             frame->GetMosaicView() ? &frame->GetMosaicView()->commands : nullptr, &document->commands,
             &frame->commands, &commands});
    }
}

void CMosaicApp::InitialUpdateFrame()
{
    if (!mainFrame.isNull() && mainFrame->GetView())
        mainFrame->GetView()->OnInitialUpdate();
    if (!mainFrame.isNull() && mainFrame->GetMosaicView())
        mainFrame->GetMosaicView()->OnInitialUpdate();
    // Lets the router refresh command states after a new or opened document.
    platform::CommandRouter::instance().stateChanged();
}

bool CMosaicApp::NewDocument()
{
    if (!document)
        return false;
    document->SetTitle(CVelmoraDoc::UntitledName());
    if (!document->OnNewDocument())
        return false;
    InitialUpdateFrame();
    return true;
}

bool CMosaicApp::OpenDocumentFile(const QString& path)
{
    if (!document || path.isEmpty())
        return false;
    const QString full = QFileInfo(path).absoluteFilePath();
    // An untitled document has an empty path and never matches. Opening "C:/a.vel" while it is
    // already the document answers true without reading it again.
    if (!document->GetPathName().isEmpty() && document->GetPathName() == full)
        return true;   // already the document: brought forward, not read again
    if (!document->OnOpenDocument(full))
        return false;
    // The path is recorded only after a successful read.
    document->SetPathName(full);
    InitialUpdateFrame();
    return true;
}

void CMosaicApp::CloseDocument()
{
    // The frame holds a reference to the document, so it is deleted before the document; the
    // router is emptied before the document goes, so it keeps no pointer to the document's
    // commands.
    if (!mainFrame.isNull()) {
        mainFrame->removeEventFilter(this);
        delete mainFrame.data();
    }
    platform::CommandRouter::instance().setTargets({});
    document.reset();
}

void CMosaicApp::OnFileNew() { NewDocument(); }

void CMosaicApp::OnFileOpen()
{
    const QString path =
        platform::prompts().openFileName(platform::FileKind::Document, QStringLiteral("開く"), CVelmoraDoc::FileFilter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

QPrinter* CMosaicApp::GetPrinter()
{
    // Made on first use and kept, so later page setups start from the earlier choices.
    if (!printer)
        printer = std::make_unique<QPrinter>();
    return printer.get();
}

void CMosaicApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(GetPrinter(), mainFrame.data());
    dialog.exec();
}

void CMosaicApp::OnAppAbout()
{
    CAboutDlg about(mainFrame.data());
    about.exec();
}

void CMosaicApp::LoadStdProfileSettings()
{
    recentFiles.clear();
    // Reads File1 up to the limit; empty slots are skipped, so the list closes its gaps.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = platform::Profile::getString(kRecentSection, QStringLiteral("File%1").arg(i));
        if (!file.isEmpty())
            recentFiles << file;
    }
    previewPages = platform::Profile::getInt(kSettingsSection, QStringLiteral("PreviewPages"), 0);
    profileLoaded = true;
}

void CMosaicApp::SaveStdProfileSettings()
{
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        // Slots past the list's end get an empty value, but it is written only over a key that
        // exists, clearing old entries without adding empty keys.
        const QString value = i <= recentFiles.size() ? recentFiles[i - 1] : QString();
        if (!value.isEmpty() || platform::Profile::contains(kRecentSection, key))
            platform::Profile::writeString(kRecentSection, key, value);
    }
    // A zero is never written, so an earlier stored value stays in the profile.
    if (previewPages != 0)
        platform::Profile::writeInt(kSettingsSection, QStringLiteral("PreviewPages"), previewPages);
}

void CMosaicApp::AddToRecentFileList(const QString& path)
{
    // Moves the path to the front without duplicates, then trims the oldest: with a at the back of
    // [b, c, a], adding a gives [a, b, c].
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    while (recentFiles.size() > kRecentFileCount)
        recentFiles.removeLast();
}

bool CMosaicApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainFrame.data()) {
        // A drag is accepted only when it carries local files; other events go on to the base
        // filter.
        if (event->type() == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (!droppedFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = droppedFiles(drop->mimeData());
            if (!files.isEmpty()) {
                drop->acceptProposedAction();
                mainFrame->activateWindow();
                // Each dropped file is opened in turn into the one document.
                for (const QString& file : files)
                    OpenDocumentFile(file);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

CMainFrame* CMosaicApp::GetMainFrame() const { return mainFrame.data(); }
