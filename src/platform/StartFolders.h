#pragma once
// Where file dialogs start. Each kind of file keeps the folder where one was last
// chosen in the profile (section "folders", one key per kind), since Linux desktops
// do not remember it for the program. A new user, or a kept folder that has gone,
// starts in the Pictures folder when it exists, else in the home folder.
#include <QString>

namespace platform {

// The kinds of file the dialogs ask for. Dialogs that serve the same files share a
// kind: opening and saving documents, the tile folder and a single tile, saving one
// tile picture and the automatic saving of them all, loading and saving settings,
// the editing commands' open and save-as, and the mask and overlay files.
enum class FileKind {
    Document,
    Background,
    Tiles,
    Mosaic,
    TilePictures,
    Csv,
    Settings,
    EditPicture,
    Capture,
    Mask,
};

// The profile key of the kind in section "folders".
QString folderKey(FileKind kind);
// The folder a dialog of this kind starts in.
QString startFolder(FileKind kind);
// Keeps `folder` as the start of the next dialog of this kind.
void rememberFolder(FileKind kind, const QString& folder);
// The folder a new user starts in: Pictures when it exists, else home.
QString defaultStartFolder();

} // namespace platform
