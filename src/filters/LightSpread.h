#pragma once
// The light spread shared by the light-diffusion filters and their dialog previews: every
// base pixel with a channel at or above the threshold spreads its colour over the offsets
// of an open disc (d² < r²), or only those of the disc that lie on lines through it. Rows
// are taken as they lie in memory; the filters hand the picture's buffer (rows counted
// upward), the previews a region with rows counted downward and the angles negated, which
// mirrors the streaks back so both lean the same way on screen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace filters {

// base is read, out written (it holds the base's pixels on entry); both width × height
// pixels of blue, green, red, `stride` bytes per row.
struct LightPlane {
    const uint8_t* base = nullptr;
    uint8_t* out = nullptr;
    int width = 0;
    int height = 0;
    size_t stride = 0;
};

// Called around each source row, before and after it; either may be empty.
struct RowProgress {
    std::function<void()> begin;
    std::function<void()> end;
};

// The disc of `radius`.
void SpreadLightDisc(const LightPlane& plane, int radius, uint8_t threshold, const RowProgress& rows);

// The lines of the given angles (radians); an offset on several lines spreads once. A flat
// line (|a| ≤ π / 4) has one offset per column, dy = trunc(tan(a) × dx); a steep one one
// per row, dx = trunc(dy × tan(π / 2 − a)).
void SpreadLightLines(const LightPlane& plane, int radius, const std::vector<double>& angles, uint8_t threshold,
                      const RowProgress& rows);

} // namespace filters
