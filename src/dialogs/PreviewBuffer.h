#pragma once
// The pixels a preview routine works on, and the progress bar it may feed.
//
// The preview interface shared by every parameter dialog of the filter commands:
//
//   void Routine(const preview::Buffer& source, preview::Buffer& target,
//                <the dialog's parameters>, int w, int h,
//                preview::Progress* progress = nullptr);
//
// - Routines are Qt-free functions in kuorin_core, one namespace per dialog under
//   `preview` (preview::tone_adjust, preview::single_hue, ...).
// - `source` is the dialog's memory copy: the pane's size, black, with the previewed
//   region (or the scaled whole picture) drawn at its top-left corner.
// - `target` is what the pane shows: the same size, holding the unprocessed region when
//   the routine is called. The routine writes only what its effect writes, normally the
//   w × h pixels at the top-left; what it leaves keeps the unprocessed look.
// - w and h are the region's size (the whole pane for whole-picture previews and for
//   dialogs whose preview covers the pane).
// - Row 0 is the top row as shown, so a routine that runs a filter's bottom-up loop
//   unchanged shows its result mirrored; each routine states how it relates to its filter.
// - A routine pumps no events and touches no core::Host. Random previews seed
//   core::CrtRand with 0 first, so equal settings give equal previews.
// - `progress` is null unless the dialog's bar 1186 follows this preview.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace preview {

// w × h pixels of blue, green, red bytes; row 0 at the top; no row padding.
struct Buffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Buffer() = default;
    Buffer(int w, int h)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), bytes(size_t(width) * size_t(height) * 3, 0)
    {
    }

    uint8_t* pixel(int x, int y) { return bytes.data() + (size_t(y) * size_t(width) + size_t(x)) * 3; }
    const uint8_t* pixel(int x, int y) const
    {
        return bytes.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool operator==(const Buffer&) const = default;
};

// The dialog's progress bar as a routine sees it: a range and a position.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setRange(int low, int high) = 0;
    virtual void setPos(int pos) = 0;
    virtual int pos() const = 0;
};

} // namespace preview
