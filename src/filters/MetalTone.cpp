#include "filters/MetalTone.h"

#include <cstdlib>

namespace core {

MetalToneTable metalToneTable(int strength)
{
    MetalToneTable table{};
    for (int i = 0; i < 256; ++i) {
        const int64_t dip = std::abs(i % 73 - 36);   // 255 − T[i], 0..36
        const int64_t entry = 255 - dip * strength / 10;
        table[size_t(i)] = static_cast<uint8_t>(static_cast<uint64_t>(entry) & 0xFFu);
    }
    return table;
}

} // namespace core
