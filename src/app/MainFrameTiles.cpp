// The tile list's lines in list box 1199 and the user's gestures on them, and the
// selected cell's name in the bottom bar.
#include "app/MainFrame.h"

#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Tiles of the document's tile list; 0 while its lists are out of step.
int tileCount(CVelmoraDoc& doc)
{
    const mosaic::TileEntryLists tiles = doc.tileEntries();
    return tiles.consistent() ? static_cast<int>(tiles.size()) : 0;
}

} // namespace

QString CMainFrame::FormatTileLine(int /*line*/, int tile, int enabled) const
{
    if (tile < 0 || tile >= tileCount(document))
        return {};
    const size_t i = static_cast<size_t>(tile);
    // Counts of seven digits or more are written in full.
    return QString::fromUtf8(enabled != 0 ? "○" : "×") + QStringLiteral("   ")
        + QString::asprintf("%06d", document.tileUseCount[i]) + QStringLiteral("   ")
        + QString::fromStdString(document.tileNames[i]);
}

void CMainFrame::AddTileLine(int tile)
{
    if (tile < 0 || tile >= tileCount(document))
        return;
    InsertListItem(FormatTileLine(0, tile, 1), 0);
}

void CMainFrame::RefreshTileLine(int tile)
{
    const int tiles = tileCount(document);
    const int count = GetListCount();
    // Only a list of exactly the tile lines is rewritten: another list's lines stay.
    if (tile < 0 || tile >= tiles || count != tiles)
        return;
    RewriteTileLine(tile, document.tileEnabled[size_t(tile)]);
    SetListSel(count - (tile + 1));
}

void CMainFrame::RewriteTileLine(int tile, int enabled)
{
    const int tiles = tileCount(document);
    const int count = GetListCount();
    if (tile < 0 || tile >= tiles || count != tiles)
        return;
    const int line = count - (tile + 1);
    const QString text = FormatTileLine(line, tile, enabled);
    // A line that reads the same is left alone, and a changed one keeps its place and
    // selection: taking it out and putting it back would cost the list a new layout.
    QListWidgetItem* item = tileList()->item(line);
    if (!item || item->text() == text)
        return;
    const QSignalBlocker block(tileList());
    item->setText(text);
}

void CMainFrame::SelectTileLine(int tile)
{
    const int tiles = tileCount(document);
    const int count = GetListCount();
    if (tile < 0 || tile >= tiles || count != tiles)
        return;
    SetListSel(count - tile - 1);
}

void CMainFrame::ShowSelectedTile() { OnSelchangeTileList(); }

void CMainFrame::ShowCellName()
{
    if (!mosaicView)
        return;
    SetCellNameText(QString::asprintf("%03d_%03d", mosaicView->selectedCol, mosaicView->selectedRow));
}

namespace {

// The selected line's tile, or -1 when no line is selected or the list does not hold
// exactly the tile lines.
int selectedTile(const CMainFrame& frame, CVelmoraDoc& doc)
{
    const int count = frame.GetListCount();
    const int line = frame.tileList()->currentRow();
    if (line < 0 || line >= count || !frame.IsListItemSelected(line) || count != tileCount(doc))
        return -1;
    return count - line - 1;
}

} // namespace

void CMainFrame::OnSelchangeTileList()
{
    if (document.busy)
        return;
    const int tile = selectedTile(*this, document);
    if (tile < 0)
        return;
    delete document.viewImage;
    document.viewImage = new CQvImage;
    // A picture that cannot be read leaves the main view empty.
    document.viewImage->LoadImageFile(document.tileSourcePaths[size_t(tile)]);
    if (view) {
        view->UpdateZoom();
        view->UpdateScrollSizes();
        view->viewport()->update();
    }
}

void CMainFrame::OnDblclkTileList()
{
    if (document.busy)
        return;
    const int tile = selectedTile(*this, document);
    if (tile < 0)
        return;
    const int line = GetListCount() - (tile + 1);
    int& enabled = document.tileEnabled[size_t(tile)];
    enabled = enabled == 0 ? 1 : 0;
    DeleteListItem(line);
    InsertListItem(FormatTileLine(line, tile, enabled), line);
    SetListSel(line);
}
