#pragma once
// The ramp of the blinds, shared by the blinds filters and their dialog preview: the phase
// of position p in strips of width w is (p mod w) − w / 2, and its offset that phase ×
// strength truncated, clamped to ±256 (every byte plus such an offset clamps to the same
// 0..255 as with the full offset, and no sum can overflow).
#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace filters {

inline int shortOffset(int64_t offset) { return int(std::clamp<int64_t>(offset, -256, 256)); }

// The offsets of the phases 0 .. size − 1 of strips of width w (only as many as the
// positions can reach). The width must be at least 1.
class Ramp {
public:
    Ramp(int stripWidth, double strength, int64_t positions)
    {
        const int64_t size = std::max<int64_t>(1, std::min<int64_t>(stripWidth, positions));
        offsets.resize(size_t(size));
        for (int64_t q = 0; q < size; ++q)
            offsets[size_t(q)] = shortOffset(core::truncToInt(double(q - stripWidth / 2) * strength));
        w = stripWidth;
    }
    int phaseOf(int64_t p) const { return int(p % w); }
    int at(int64_t p) const { return offsets[size_t(phaseOf(p))]; }
    int size() const { return int(offsets.size()); }
    const int* data() const { return offsets.data(); }

private:
    std::vector<int> offsets;
    int w = 1;
};

} // namespace filters
