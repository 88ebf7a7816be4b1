#pragma once
// Tile pictures brought to the cell size for the tile pass. Worker threads decode and
// shrink the tiles ahead of the pass (and, given a grid size, analyse them into their
// block colours), at most a bounded number at a time, and hand them over in list order;
// the pass takes tile i only after tile i − 1. The arithmetic is the
// picture object's own (the same bytes as loading and resampling on the calling thread),
// without the progress and event calls that only the user-interface thread may make.
// Destroying the prefetch cancels the tiles not yet taken and joins the workers.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CQvImage;

namespace mosaic {

enum class TileLoadMode {
    // Full-size load, then the area-average shrink when the picture is larger than the
    // cell both ways, bilinear resampling otherwise.
    Resampled,
    // Nearest-neighbour sampling straight to the cell size.
    Sampled,
};

class TilePrefetch {
public:
    // workers 0: as many as the machine has cores, at most 8; ahead: tiles decoded but
    // not yet taken, at most (0: twice the workers); gridSize above 0: every tile comes
    // with its n × n block colours (CQvImage::ComputeCellColors).
    TilePrefetch(std::vector<std::string> sourcePaths, TileLoadMode mode, int cellWidth, int cellHeight,
                 int workers = 0, size_t ahead = 0, int gridSize = 0);
    ~TilePrefetch();
    TilePrefetch(const TilePrefetch&) = delete;
    TilePrefetch& operator=(const TilePrefetch&) = delete;

    // Tile i's picture at the cell size into `picture` (its old content is replaced).
    // False when the tile's picture cannot be read or is not 24-bit. i must follow the
    // previous call's i.
    bool take(size_t i, CQvImage& picture);

    // Loads one tile on the calling thread, as a worker does.
    static bool loadTile(const std::string& path, TileLoadMode mode, int cellWidth, int cellHeight,
                         CQvImage& picture, int gridSize = 0);

private:
    struct Slot;
    void work();

    std::vector<std::string> paths;
    TileLoadMode mode;
    int cellWidth;
    int cellHeight;
    int gridSize;
    size_t ahead;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::unique_ptr<Slot>> results;
    size_t nextToLoad = 0;
    size_t nextToTake = 0;
    bool cancelled = false;
    std::vector<std::thread> threads;
};

} // namespace mosaic
