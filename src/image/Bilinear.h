#pragma once
// Bilinear resampling arithmetic, shared by the mosaic's resampler and the resize filter.
// Target index t reads source position t / scale with scale = new size / (old size − 1):
// the first target pixel is the first source pixel and the last lies short of the last
// source pixel. A source one pixel long has an infinite scale, so every target reads
// position 0; the upper neighbour is clamped to the last source index (its weight is 0 there).
#include "core/Numeric.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace image {

inline double bilinearScale(int oldSize, int newSize) { return double(newSize) / double(oldSize - 1); }

// Lower and upper source index of target index t and the upper one's weight.
struct BilinearTap {
    int lo;
    int hi;
    double frac;
};

inline BilinearTap bilinearTap(int t, double scale, int oldSize)
{
    const double pos = t / scale;
    const int lo = core::truncToInt(pos);
    return BilinearTap{lo, std::min(lo + 1, oldSize - 1), pos - lo};
}

// The taps of every target index along one axis, worked out once for every row.
inline std::vector<BilinearTap> bilinearTaps(int oldSize, int newSize)
{
    const double scale = bilinearScale(oldSize, newSize);
    std::vector<BilinearTap> taps(static_cast<size_t>(newSize));
    for (int t = 0; t < newSize; ++t)
        taps[static_cast<size_t>(t)] = bilinearTap(t, scale, oldSize);
    return taps;
}

// One target row from the source rows lowRow and highRow, fy being highRow's weight.
// Each byte is (1 − fy)(1 − fx) S00 + (1 − fy) fx S01 + fy (1 − fx) S10 + fy fx S11, truncated.
inline void bilinearRow(const uint8_t* lowRow, const uint8_t* highRow, double fy, const std::vector<BilinearTap>& taps,
                        uint8_t* out)
{
    for (const BilinearTap& t : taps) {
        const double fx = t.frac;
        const double w00 = (1.0 - fy) * (1.0 - fx);
        const double w01 = (1.0 - fy) * fx;
        const double w10 = fy * (1.0 - fx);
        const double w11 = fy * fx;
        const size_t c0 = size_t(t.lo) * 3;
        const size_t c1 = size_t(t.hi) * 3;
        for (size_t c = 0; c < 3; ++c)
            out[c] = core::byteFromReal(w00 * lowRow[c0 + c] + w01 * lowRow[c1 + c] + w10 * highRow[c0 + c] +
                                        w11 * highRow[c1 + c]);
        out += 3;
    }
}

} // namespace image
