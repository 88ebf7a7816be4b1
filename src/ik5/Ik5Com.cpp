// Picture handles: creation filled with one colour, and release.
#include "ik5/Ik5Handle.h"

// Any bit count other than 24 gives null, so every handle made here has the 24-bit layout that the
// saves and viewHandle accept.
IK5_EXPORT Ik5Handle IK5CreateImage(int width, int height, int bitCount, int red, int green, int blue, int,
                                    const char*, const char*, const char*)
{
    if (bitCount != 24)
        return nullptr;
    void* h = ik5::allocHandle24(width, height);
    if (!h)
        return nullptr;
    const size_t stride = core::stride24(width);
    uint8_t* bits = ik5::handleBits(h);
    uint8_t* row0 = bits;
    // Row 0 is zeroed first so that its padding bytes past width × 3 are 0. Each colour argument
    // keeps only its low byte. Every later row is a byte copy of row 0, padding included.
    std::memset(row0, 0, stride);
    for (int x = 0; x < width; ++x) {
        row0[x * 3 + 0] = uint8_t(blue);
        row0[x * 3 + 1] = uint8_t(green);
        row0[x * 3 + 2] = uint8_t(red);
    }
    for (int y = 1; y < height; ++y)
        std::memcpy(bits + size_t(y) * stride, row0, stride);
    return h;
}

// allocHandle24 takes the block from malloc, so free releases it whole; a null handle is a no-op
// for free.
IK5_EXPORT void IK5FreeMemory(Ik5Handle handle) { std::free(handle); }
