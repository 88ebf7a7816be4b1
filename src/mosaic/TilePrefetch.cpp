/*
 * Worker threads take tile indices in order from nextToLoad under the mutex, load each tile
 * outside the lock, and store the finished Slot in results[i]. take waits on the same condition
 * variable for slot i, moves it out and sets nextToTake. That lets the workers start up to ahead
 * tiles beyond it. The counters, results and cancelled are read and written only under lock. Each
 * change is followed by notify_all, because workers and the taker wait on the same variable for
 * different conditions.
 */
#include "mosaic/TilePrefetch.h"

#include "core/Host.h"
#include "image/QvImage.h"

#include <algorithm>
#include <new>
#include <utility>

namespace mosaic {

struct TilePrefetch::Slot {
    bool ready = false;
    bool loaded = false;
    std::unique_ptr<CQvImage> picture;
};

TilePrefetch::TilePrefetch(std::vector<std::string> sourcePaths, TileLoadMode mode_, int cellWidth_,
                           int cellHeight_, int workers, size_t ahead_, int gridSize_)
    : paths(std::move(sourcePaths)), mode(mode_), cellWidth(cellWidth_), cellHeight(cellHeight_),
      gridSize(gridSize_)
{
    // hardware_concurrency may report 0, which the clamp turns into 1; a 12-core machine gets 8.
    if (workers <= 0)
        workers = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Computed before the cap below, so 4 requested workers with 2 paths still give ahead 8 while
    // only 2 threads start.
    ahead = ahead_ > 0 ? ahead_ : size_t(workers) * 2;
    // One slot per path, sized before any thread starts, so workers write results[i] without the
    // vector ever reallocating.
    results.resize(paths.size());
    workers = int(std::min(size_t(workers), paths.size()));
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([this] { work(); });
}

// cancelled is set under the lock so a waiting worker's predicate sees it. A worker in the middle
// of a load stores that tile and exits at its next wait. The joins must finish before the members
// the threads use are destroyed.
TilePrefetch::~TilePrefetch()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        cancelled = true;
    }
    changed.notify_all();
    for (std::thread& t : threads)
        t.join();
}

bool TilePrefetch::loadTile(const std::string& path, TileLoadMode mode, int cellWidth, int cellHeight,
                            CQvImage& picture, int gridSize)
{
    if (mode == TileLoadMode::Sampled) {
        if (!picture.LoadImageFileResized(path, cellWidth, cellHeight))
            return false;
    } else {
        if (!picture.LoadImageFile(path))
            return false;
        // A 400 × 300 picture for a 100 × 100 cell is area-averaged; 400 × 80 is smaller one way
        // and is resampled bilinearly.
        if (picture.width > cellWidth && picture.height > cellHeight)
            picture.ResampleAreaAverage(cellWidth, cellHeight);
        else
            picture.ResampleBilinear(cellWidth, cellHeight);
        // Only the cell-size picture is used: the full-size rows kept as the base go now.
        picture.FreeBase();
    }
    if (gridSize > 0)
        picture.ComputeCellColors(gridSize);
    return true;
}

void TilePrefetch::work()
{
    core::WorkerThreadHost quiet;
    for (;;) {
        size_t i = 0;
        {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [this] {
                // The window: with ahead 4 after take(1), nextToTake is 2, so indices up to 5 may
                // start and index 6 waits for the next take.
                return cancelled || (nextToLoad < paths.size() && nextToLoad < nextToTake + ahead);
            });
            if (cancelled)
                return;
            i = nextToLoad++;
        }
        // Built outside the lock so that several decodes run in parallel.
        auto picture = std::make_unique<CQvImage>();
        bool loaded = false;
        try {
            loaded = loadTile(paths[i], mode, cellWidth, cellHeight, *picture, gridSize);
        } catch (const std::bad_alloc&) {
            loaded = false;
        }
        {
            std::lock_guard<std::mutex> guard(lock);
            Slot& slot = *(results[i] = std::make_unique<Slot>());
            slot.ready = true;
            slot.loaded = loaded;
            slot.picture = std::move(picture);
        }
        changed.notify_all();
    }
}

bool TilePrefetch::take(size_t i, CQvImage& picture)
{
    if (i >= paths.size())
        return false;
    std::unique_ptr<Slot> slot;
    {
        std::unique_lock<std::mutex> guard(lock);
        if (threads.empty())
            guard.unlock();
        else {
            // Only tiles inside the window are ever loaded, so calls must come in order. After
            // take(0) with ahead 2, loading stops at index 2.
            changed.wait(guard, [&] { return results[i] && results[i]->ready; });
            slot = std::move(results[i]);
            nextToTake = i + 1;
        }
    }
    if (!slot) {
        // No workers: loaded here, with the progress and events of the calling thread.
        return loadTile(paths[i], mode, cellWidth, cellHeight, picture, gridSize);
    }
    // Wakes the workers held back by the old nextToTake.
    changed.notify_all();
    CQvImage& from = *slot->picture;
    // The worker's rows become the picture's; the caller's old picture is released.
    picture.FreePixels();
    picture.FreeBase();
    picture.FreeOver();
    picture.FreeMask();
    // The worker picture's pointer is cleared after the hand-over, so destroying the slot does not
    // free the rows now owned by picture.
    picture.pixels = from.pixels;
    from.pixels = nullptr;
    picture.width = from.width;
    picture.height = from.height;
    picture.bytesPerPixel = from.bytesPerPixel;
    picture.bitCount = from.bitCount;
    picture.fileName = from.fileName;
    // The block colours change hands too; the caller's old ones go with the worker's picture.
    for (auto cells : {&CQvImage::cellRed, &CQvImage::cellGreen, &CQvImage::cellBlue, &CQvImage::cellHue,
                       &CQvImage::cellChroma, &CQvImage::cellLuma})
        std::swap(picture.*cells, from.*cells);
    return slot->loaded;
}

} // namespace mosaic
