#pragma once
// The metallic tone curve shared by the metal filters and their previews: a fixed zigzag
// T[i] = 255 − |(i mod 73) − 36| (219 at 0, 255 at 36, 219 again at 72 and 73, 255 at 255)
// whose dips a strength deepens. One table serves blue, green and red alike.
#include "core/Color.h"
#include "core/Numeric.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {

using MetalToneTable = std::array<uint8_t, 256>;

// L[i] = 255 − ((255 − T[i]) × strength / 10), the quotient truncated toward zero, the low
// byte kept. Strengths 0..71 keep every entry in 0..255 (10 gives T itself, 70 dips to 3);
// others run as written, the product formed in 64 bits so that none overflows.
MetalToneTable metalToneTable(int strength);

// The grey the metal effects start from: (0.11 B + 0.59 G) + 0.30 R, clamped and truncated,
// so a grey 23 gives 22.
inline uint8_t metalGrey(uint8_t blue, uint8_t green, uint8_t red)
{
    return byteFromReal(lumaBGR(red, green, blue));
}

// The illustration's mix of one channel value v with the tone entry t of its pixel's grey,
// (w × t + (255 − w) × v) / 255 in doubles (the products and their sum are exact), then
// clamped and truncated. The filter and its preview both take their bytes from here.
inline uint8_t illustrationMix(int weight, uint8_t tone, uint8_t value)
{
    const double metal = double(weight) * double(tone);
    const double own = 255.0 - double(weight);
    return byteFromReal((metal + own * double(value)) * kInv255);
}

// Every mix of a strength and weight as a 256 × 256 table: entry grey × 256 + v holds
// illustrationMix(weight, L[grey], v) with L the tone table of the strength.
std::vector<uint8_t> illustrationMixTable(int strength, int weight);

} // namespace core
