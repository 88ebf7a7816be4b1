/*
 * Builds the metal tone table by scaling each zigzag dip by strength over ten, then the
 * illustration's 256 × 256 mix table from it, so the filters look bytes up rather than recomputing
 * them.
 */
#include "filters/MetalTone.h"

#include <cstdlib>

namespace core {

MetalToneTable metalToneTable(int strength)
{
    MetalToneTable table{};
    for (int i = 0; i < 256; ++i) {
        const int64_t dip = std::abs(i % 73 - 36);   // 255 − T[i], 0..36
        const int64_t entry = 255 - dip * strength / 10;
        // A negative entry wraps modulo 256: strength 80 at i = 0 gives 255 − 288 = −33, kept as
        // 223.
        table[size_t(i)] = static_cast<uint8_t>(static_cast<uint64_t>(entry) & 0xFFu);
    }
    return table;
}

std::vector<uint8_t> illustrationMixTable(int strength, int weight)
{
    const MetalToneTable table = metalToneTable(strength);
    std::vector<uint8_t> mix(256 * 256);
    for (int g = 0; g < 256; ++g)
        for (int v = 0; v < 256; ++v)
            mix[size_t(g) * 256 + size_t(v)] = illustrationMix(weight, table[size_t(g)], uint8_t(v));
    return mix;
}

} // namespace core
