/*
 * Implements the document: it builds a private work folder, registers its command handlers, and
 * runs the new, open and save flow around a Serialize that neither reads nor writes. The
 * constructor fixes the work folder's path and creates the folder, then copies the final path into
 * workFolderCopy. The destructor uses that copy to delete the *.tmp snapshots before it removes
 * the folder and frees the pictures. Saving goes from OnFileSave through DoSave, which may ask for
 * a name, then to OnSaveDocument, and only on success to SetPathName.
 */
#include "document/VelmoraDoc.h"

#include "core/Errors.h"
#include "core/TempFiles.h"
#include "image/QvImage.h"
#include "platform/CommandRouter.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "platform/ResourceString.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

CVelmoraDoc* g_pVelmoraDoc = nullptr;

namespace {

constexpr int kFileSave = res::ID_FILE_SAVE;
constexpr int kDocTemplate = res::IDS_DOC_TEMPLATE;
constexpr int kAppTitle = res::IDS_APP_TITLE;


// Field i of the document template's description (window title, doc name, new-file name,
// filter name, extension, file type id, type description).
QString templateField(int i)
{
    // Fields are separated by line breaks. A missing field gives an empty string, which lets the
    // callers fall back to their own defaults.
    const QStringList fields = platform::LoadQString(kDocTemplate).split(QLatin1Char('\n'));
    return i < fields.size() ? fields[i] : QString();
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A directory of our own, not a link, that nobody else can read or enter.
bool isPrivateDir(const QByteArray& path)
{
    struct stat st {};
    // lstat reports a symbolic link as a link rather than a directory, so a link to a directory is
    // rejected.
    if (::lstat(path.constData(), &st) != 0)
        return false;
    // The permission bits must be exactly 0700: a folder with 0755 or 0770 is refused.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 07777) == 0700;
}

} // namespace

CVelmoraDoc::CVelmoraDoc(const QString& workFolderOverride_)
    : workFolderOverride(workFolderOverride_)
{
    compositeMode = 0;
    modeWindow = nullptr;
    // The path must exist before CreateWorkFolder, and CreateWorkFolder may replace it.
    MakeWorkFolderPath();
    g_pVelmoraDoc = this;
    viewImage = backgroundImage = tileImage = nullptr;
    newImageFlag = 1;
    historyNewest = historyCurrent = -1;
    CreateWorkFolder();
    // Taken after creation, so the copy holds the mkdtemp folder when PreparePrivateFolder fell
    // back to one.
    workFolderCopy = workFolder;
    captureFolder.clear();
    captureFolderChosen = 0;
    RegisterCommands();
    RegisterMosaicSettingsCommands();
    RegisterMosaicCreationCommands();
    RegisterMosaicCommands();
    RegisterEditCommands();
    RegisterMosaicOutputCommands();
    RegisterTileOutputCommands();
}

CVelmoraDoc::~CVelmoraDoc()
{
    platform::CommandRouter::instance().removeTarget(&commands);
    modeWindow = nullptr;
    // The temporary files go first, because rmdir removes only an empty folder.
    RemoveTempFiles();
    // Stays while anything else is left in it, such as capture test frames.
    QDir().rmdir(workFolder);
    for (CQvImage** image : {&viewImage, &backgroundImage, &tileImage}) {
        if (*image) {
            (*image)->FreePixels();
            delete *image;
            *image = nullptr;
        }
    }
    // Another document may have been published since this one was built, and that pointer is left
    // alone.
    if (g_pVelmoraDoc == this)
        g_pVelmoraDoc = nullptr;
}

void CVelmoraDoc::RegisterCommands()
{
    commands.on(kFileSave, [this] { OnFileSave(); });
}

void CVelmoraDoc::MakeWorkFolderPath()
{
    // Without an override, a temporary root "/tmp" and uid 1000 give "/tmp/<app title>-1000".
    if (!workFolderOverride.isEmpty())
        workFolder = QDir::cleanPath(workFolderOverride);
    else
        workFolder = QDir::tempPath() + QLatin1Char('/') + platform::LoadQString(kAppTitle) + QLatin1Char('-')
            + QString::number(::getuid());
}

QString CVelmoraDoc::PreparePrivateFolder(const QString& tempRoot)
{
    const QString plain = tempRoot + QLatin1Char('/') + platform::LoadQString(kAppTitle) + QLatin1Char('-')
        + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(plain);
    // An existing folder is accepted only if it passes the ownership and mode check. A mkdir
    // failure other than EEXIST also falls through to mkdtemp.
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateDir(path))
            return plain;
    }
    // Taken by someone else, a link, or too open: make a fresh folder of our own.
    QByteArray pattern = path + "-XXXXXX";
    // mkdtemp replaces the six X's in place and creates the folder with mode 0700, so pattern then
    // holds the new path.
    if (::mkdtemp(pattern.data()))
        return QFile::decodeName(pattern);
    return plain;
}

void CVelmoraDoc::CreateWorkFolder()
{
    if (workFolderOverride.isEmpty()) {
        workFolder = PreparePrivateFolder(QDir::tempPath());
        return;
    }
    // A folder the caller chose: create it when missing; failure is not reported.
    ::mkdir(QFile::encodeName(workFolder).constData(), 0700);
}

QString CVelmoraDoc::GetTempFilePath(int n) const
{
    // The path is encoded to the local 8-bit form for core::TempFilePath and decoded back.
    return QFile::decodeName(QByteArray::fromStdString(core::TempFilePath(localPath(workFolder), n)));
}

void CVelmoraDoc::RemoveTempFiles()
{
    if (workFolderCopy.isEmpty())
        return;
    const QDir dir(workFolderCopy);
    // Only *.tmp names are deleted, hidden or system ones included. Any other file keeps the
    // folder from being removed.
    const QStringList names = dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        try {
            CQvImage::DeleteFileIfExists(localPath(workFolderCopy + QLatin1Char('/') + name));
        } catch (...) {
            // A file that cannot be deleted stays; the others still go.
        }
    }
}

bool CVelmoraDoc::OnNewDocument()
{
    pathName.clear();
    SetModifiedFlag(false);
    // Publishes this document again as the current one.
    g_pVelmoraDoc = this;
    return true;
}

bool CVelmoraDoc::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::prompts().messageBox(QStringLiteral("ファイルを開くことができませんでした。"),
                                       QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // Serialize reads nothing, so opening only checks that the file can be read.
    Serialize(file, false);
    SetModifiedFlag(false);
    return true;
}

bool CVelmoraDoc::OnSaveDocument(const QString& path)
{
    QFile file(path);
    // Truncate empties an existing file before the empty Serialize, so the result is always a
    // zero-length file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::prompts().messageBox(QStringLiteral("ファイルを保存できませんでした。"),
                                       QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    Serialize(file, true);
    file.close();
    SetModifiedFlag(false);
    return true;
}

void CVelmoraDoc::Serialize(QIODevice&, bool) {}

void CVelmoraDoc::SetModifiedFlag(bool on) { modified = on; }

void CVelmoraDoc::OnFileSave()
{
    // Saving writes an empty file. A document opened from some other file (a picture
    // dropped on the window, say) must not be emptied by it: that one asks for a name.
    const QFileInfo info(pathName);
    const bool ownFile = pathName.endsWith(DefaultExtension(), Qt::CaseInsensitive);
    // For example, a document whose path is "/x/pic.bmp", or a read-only ".vlm" file, is sent to
    // the name prompt.
    if (pathName.isEmpty() || !ownFile || (info.exists() && !info.isWritable()))
        DoSave({});
    else
        DoSave(pathName);
}

bool CVelmoraDoc::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        QString proposed;
        if (pathName.isEmpty()) {
            proposed = title;
            // Characters not allowed in file names are removed from the title before it is offered
            // as a name.
            proposed.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
        } else {
            const QFileInfo info(pathName);
            // "/x/pic.bmp" gives "/x/pic", and the next step turns it into "/x/pic.vlm".
            proposed = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
        }
        if (!proposed.isEmpty() && !proposed.endsWith(DefaultExtension(), Qt::CaseInsensitive))
            proposed += DefaultExtension();
        target = platform::prompts().saveFileName(platform::FileKind::Document, QString(), proposed, FileFilter(),
                                                  DefaultExtension().mid(1), true);
        // A cancelled prompt returns an empty name, and nothing is saved.
        if (target.isEmpty())
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    // The path and title change only after a save succeeds.
    SetPathName(target);
    return true;
}

void CVelmoraDoc::SetTitle(const QString& newTitle)
{
    title = newTitle;
    emit titleChanged(title);
}

void CVelmoraDoc::SetPathName(const QString& path)
{
    const QFileInfo info(path);
    // A relative path is stored as absolute, and the title becomes the bare file name, for example
    // "b.vlm" from "/a/b.vlm".
    pathName = info.absoluteFilePath();
    SetTitle(info.fileName());
    emit pathNameChanged(pathName);
}

QString CVelmoraDoc::UntitledName() { return QStringLiteral("無題"); }

QString CVelmoraDoc::FileFilter()
{
    QString name = templateField(3);
    if (name.isEmpty())
        name = QStringLiteral("Ostrel ﾌｧｲﾙ (*.vlm)");
    // The ";;" separator adds an all-files entry after the document's own filter.
    return name + QStringLiteral(";;すべてのファイル (*)");
}

QString CVelmoraDoc::DefaultExtension()
{
    const QString ext = templateField(4);
    // The extension keeps its leading dot. DoSave strips it with mid(1) for the dialog's default
    // suffix.
    return ext.isEmpty() ? QStringLiteral(".vlm") : ext;
}
