#pragma once
// What a mosaic run has changed on the screen and not yet shown: the viewer's placed
// cells, the tile lines, the main view's picture and the progress bar. The run drains
// the events after every step so the abort button and the window stay answerable; were
// every change shown at once, each drain would also repaint, and painting would cost
// more than the run. The changes are gathered and shown before a drain at most once per
// display frame (and whenever the run asks, at its end), so one paint carries what many
// steps changed.
#include <chrono>
#include <optional>
#include <vector>

namespace mosaic {

class GatheredRepaints {
public:
    // everyStep: the changes are shown before every drain, as a paint after every cell.
    explicit GatheredRepaints(bool everyStep);

    // Cell (col, row from the bottom) of a grid of rowCount rows was written.
    void cell(int col, int row, int cellWidth, int cellHeight, int rowCount);
    // The tile's line is to show the tile's use count with the mark of `enabled` (its
    // state when asked) and be the selected line.
    void tileLine(int tile, int enabled);
    // The main view shows a new picture, fitted.
    void mainViewPicture();
    // The main bar's position.
    void progress(int pos);

    // Before a drain: shows the gathered changes when a frame has passed since the last
    // showing (always when showing every step).
    void beforeDrain();
    // Shows the gathered changes now.
    void show();

    // The pause between two showings.
    static constexpr std::chrono::milliseconds kFrame{16};

private:
    struct Cell {
        int col, row, cellWidth, cellHeight, rowCount;
    };

    struct TileLine {
        int tile, enabled;
    };

    bool pending() const { return !cells.empty() || !tiles.empty() || viewPicture || progressPos; }

    const bool everyStep;
    std::chrono::steady_clock::time_point lastShown;
    std::vector<Cell> cells;
    // Tiles whose lines wait, each once, in the order first asked; the line of the tile
    // asked last is selected.
    std::vector<TileLine> tiles;
    int selectedTile = -1;
    bool viewPicture = false;
    std::optional<int> progressPos;
};

} // namespace mosaic
