#pragma once
// The metallic tone curve shared by the metal filters and their preview: a fixed zigzag
// T[i] = 255 − |(i mod 73) − 36| (219 at 0, 255 at 36, 219 again at 72 and 73, 255 at 255)
// whose dips a strength deepens. One table serves blue, green and red alike.
#include "core/Color.h"
#include "core/Numeric.h"

#include <array>
#include <cstdint>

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

} // namespace core
