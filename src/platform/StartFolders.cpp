/*
 * Maps each file kind to a key in the profile's "folders" section, hands out the stored folder as
 * the dialog start while it still exists, and stores the folder of each answer.
 */
#include "platform/StartFolders.h"

#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

const QString kSection = QStringLiteral("folders");

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

} // namespace

QString folderKey(FileKind kind)
{
    switch (kind) {
    case FileKind::Document: return QStringLiteral("document");
    case FileKind::Background: return QStringLiteral("background");
    case FileKind::Tiles: return QStringLiteral("tiles");
    case FileKind::Mosaic: return QStringLiteral("mosaic");
    case FileKind::TilePictures: return QStringLiteral("tilePictures");
    case FileKind::Csv: return QStringLiteral("csv");
    case FileKind::Settings: return QStringLiteral("settings");
    case FileKind::EditPicture: return QStringLiteral("editPicture");
    case FileKind::Capture: return QStringLiteral("capture");
    case FileKind::Mask: return QStringLiteral("mask");
    }
    // Reached only for a value outside the listed kinds.
    return QStringLiteral("other");
}

QString defaultStartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An empty or missing pictures location falls back to home.
    return isFolder(pictures) ? QDir::cleanPath(pictures) : QDir::homePath();
}

QString startFolder(FileKind kind)
{
    const QString kept = Profile::getString(kSection, folderKey(kind));
    // A stored folder that vanished or is relative falls back to the default.
    return isFolder(kept) && QFileInfo(kept).isAbsolute() ? QDir::cleanPath(kept) : defaultStartFolder();
}

void rememberFolder(FileKind kind, const QString& folder)
{
    // An empty folder, as from a cancel, stores nothing.
    if (folder.isEmpty())
        return;
    const QString full = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Written only on change, sparing a file write and sync when the same folder is chosen again.
    if (Profile::getString(kSection, folderKey(kind)) != full)
        Profile::writeString(kSection, folderKey(kind), full);
}

} // namespace platform
