// Gathering tiles: a folder's JPEG files or one chosen file join the tile list. No
// picture is read here; pictures are loaded when a tile is shown or analysed.
#include "app/VelmoraView.h"

#include "app/MainFrame.h"
#include "document/VelmoraDoc.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool looksLikeJpegName(const QString& name)
{
    static const QRegularExpression pattern =
        QRegularExpression::fromWildcard(QStringLiteral("*.jp*g"), Qt::CaseInsensitive);
    return pattern.match(name).hasMatch();
}

// Folder entries that become tiles, in their stable order. UTF-8 bytes compare in the
// order of Unicode code points.
QStringList tileFolderEntries(const QString& folder)
{
    const QDir dir(folder);
    std::vector<std::pair<std::pair<QByteArray, QByteArray>, QString>> keyed;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        const QString name = info.fileName();
        // A link counts when it leads to a regular file.
        if (!info.isFile() || !looksLikeJpegName(name))
            continue;
        keyed.push_back({{name.toLower().toUtf8(), name.toUtf8()}, name});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& k : keyed)
        names << k.second;
    return names;
}

} // namespace

void CVelmoraView::ChooseTileFolder()
{
    const QString folder = platform::prompts().folder(platform::FileKind::Tiles,
                                                      QStringLiteral("追加するフォルダを選択してください。"));
    if (folder.isEmpty())
        return;
    tileFolder = folder;
    AddTileFolder();
}

void CVelmoraView::AddTileFolder()
{
    if (tileFolder.isEmpty())
        return;
    const QDir dir(tileFolder);
    for (const QString& name : tileFolderEntries(tileFolder))
        AddTileEntry(dir.filePath(name), name);
}

void CVelmoraView::AddTileFile()
{
    const QString path =
        platform::prompts().openFileName(platform::FileKind::Tiles, QStringLiteral("開く"),
                                         QStringLiteral("Jpegファイル(*.jpg)|*.jpg||"));
    if (path.isEmpty())
        return;
    AddTileEntry(path, QFileInfo(path).fileName());
}

// The five lists grow together. The reduced copy is named by the tile's index, so equal
// file names never share one.
void CVelmoraView::AddTileEntry(const QString& sourcePath, const QString& name)
{
    mosaic::TileEntryLists tiles = document.tileEntries();
    const size_t index = tiles.size();
    mosaic::TileEntry entry;
    entry.sourcePath = sourcePath.toStdString();
    entry.name = name.toStdString();
    entry.tempPath = (document.workFolderCopy + QStringLiteral("/kvq_tile_%1.tmp").arg(index)).toStdString();
    tiles.append(entry);
    if (g_pMainFrame)
        g_pMainFrame->AddTileLine(static_cast<int>(index));
}
