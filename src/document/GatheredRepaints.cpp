/*
 * Collects screen changes made during a mosaic run and pushes them to the frame, the main view and
 * the mosaic viewer together. The record calls (cell, tileLine, mainViewPicture, progress) only
 * store what changed. beforeDrain calls show when something is waiting and a frame has passed, or
 * on every drain when everyStep is set. show sends the stored changes and then clears them.
 */
#include "document/GatheredRepaints.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/Host.h"
#include "mosaic/RZNView.h"

#include <algorithm>

namespace mosaic {

// Starting lastShown one frame in the past lets the first beforeDrain with pending changes show
// them at once.
GatheredRepaints::GatheredRepaints(bool everyStep_)
    : everyStep(everyStep_), lastShown(std::chrono::steady_clock::now() - kFrame)
{
}

void GatheredRepaints::cell(int col, int row, int cellWidth, int cellHeight, int rowCount)
{
    cells.push_back(Cell{col, row, cellWidth, cellHeight, rowCount});
}

void GatheredRepaints::tileLine(int tile, int enabled)
{
    // A tile asked again updates its waiting entry in place, so each line is rewritten once with
    // its latest mark.
    const auto same = std::find_if(tiles.begin(), tiles.end(), [tile](const TileLine& l) { return l.tile == tile; });
    if (same == tiles.end())
        tiles.push_back(TileLine{tile, enabled});
    else
        same->enabled = enabled;
    selectedTile = tile;
}

void GatheredRepaints::mainViewPicture() { viewPicture = true; }

void GatheredRepaints::progress(int pos) { progressPos = pos; }

void GatheredRepaints::beforeDrain()
{
    // A drain with nothing waiting does not count as a showing, so lastShown keeps its old time.
    if (!pending())
        return;
    if (everyStep || std::chrono::steady_clock::now() - lastShown >= kFrame)
        show();
}

void GatheredRepaints::show()
{
    // Stamped first, so the next frame is measured from this showing.
    lastShown = std::chrono::steady_clock::now();
    if (g_pMainFrame) {
        for (const TileLine& l : tiles)
            g_pMainFrame->RewriteTileLine(l.tile, l.enabled);
        if (selectedTile >= 0)
            g_pMainFrame->SelectTileLine(selectedTile);
    }
    // The stored changes are cleared even when the frame or a view is absent, so they are dropped
    // instead of being kept for later.
    tiles.clear();
    selectedTile = -1;
    if (progressPos)
        core::host().setProgressPos(*progressPos);
    progressPos.reset();
    if (viewPicture && g_pVelmoraView) {
        // Fitting is set before UpdateZoom so the new picture is zoomed to the window.
        g_pVelmoraView->fitToWindow = 1;
        g_pVelmoraView->UpdateZoom();
        g_pVelmoraView->viewport()->update();
        g_pVelmoraView->UpdateScrollSizes();
    }
    viewPicture = false;
    if (g_pRZNView)
        for (const Cell& c : cells)
            g_pRZNView->InvalidateCell(c.col, c.row, c.cellWidth, c.cellHeight, c.rowCount);
    cells.clear();
}

} // namespace mosaic
