#pragma once
// Making and checking handles inside the imaging modules.
#include "core/Numeric.h"
#include "ik5/Ik5Api.h"

#include <cstdlib>

#define IK5_EXPORT extern "C" __attribute__((visibility("default")))

namespace ik5 {

inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// A new 24-bit handle with its header written and its rows uninitialised, or null when
// the size is not positive, over the buffer cap, or cannot be allocated.
inline void* allocHandle24(int width, int height)
{
    const size_t bytes = core::bufferBytes24(width, height);
    if (bytes == 0)
        return nullptr;
    auto* h = static_cast<uint8_t*>(std::malloc(kHeaderBytes + bytes));
    if (!h)
        return nullptr;
    std::memset(h, 0, kHeaderBytes);
    writeLe32(h + 0, uint32_t(kHeaderBytes));
    writeLe32(h + 4, uint32_t(width));
    writeLe32(h + 8, uint32_t(height));
    h[12] = 1;    // planes
    h[14] = 24;   // bit count
    writeLe32(h + 20, uint32_t(bytes));
    return h;
}

// Width, height and stride of a handle the saves accept: 24 bits and a size the cap allows.
struct Picture {
    int width = 0;
    int height = 0;
    size_t stride = 0;
    const uint8_t* bits = nullptr;
    // Buffer row y counts from the bottom; top row t is buffer row height - 1 - t.
    const uint8_t* topRow(int t) const { return bits + size_t(height - 1 - t) * stride; }
};

inline bool viewHandle(const void* h, Picture& out)
{
    if (!h || handleBitCount(h) != 24)
        return false;
    const int w = handleWidth(h);
    const int ht = handleHeight(h);
    if (core::bufferBytes24(w, ht) == 0)
        return false;
    out.width = w;
    out.height = ht;
    out.stride = core::stride24(w);
    out.bits = handleBits(h);
    return true;
}

} // namespace ik5
