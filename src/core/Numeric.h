#pragma once
// Small total conversions shared by every pixel loop: row strides, bytes from reals
// and integers, mirrored border indices. Integer division and remainder are the
// language's own (quotient truncated toward zero, remainder with the dividend's sign).
#include <cstddef>
#include <cstdint>

namespace core {

// Largest buffer a picture may have; larger pictures are refused where they would be allocated.
inline constexpr uint64_t kMaxBufferBytes = uint64_t(1) << 31;

// Bytes of one 24-bit row: 3 × width brought up to a multiple of 4.
inline constexpr size_t stride24(int width)
{
    return width <= 0 ? 0 : static_cast<size_t>(((static_cast<uint64_t>(width) * 24u + 31u) / 8u) & ~uint64_t(3));
}

// Buffer size for a width × height picture, or 0 when the size is refused
// (not positive, or over kMaxBufferBytes).
inline constexpr size_t bufferBytes24(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const uint64_t bytes = static_cast<uint64_t>(stride24(width)) * static_cast<uint64_t>(height);
    return bytes > kMaxBufferBytes ? 0 : static_cast<size_t>(bytes);
}

// Real to byte: above 255 → 255, not at least 0 (NaN included) → 0, else truncated.
inline uint8_t byteFromReal(double v)
{
    if (v > 255.0)
        return 255;
    if (!(v >= 0.0))
        return 0;
    return static_cast<uint8_t>(static_cast<int>(v));
}

// Integer to byte: clamped to 0..255.
inline constexpr uint8_t byteFromInt(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<uint8_t>(v));
}

// Real to int truncated toward zero, total: NaN gives 0, out-of-range values saturate.
inline int truncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// Mirrors an index into 0..n-1 without repeating the edge: -i → i, (n-1)+i → (n-1)-i.
// Indices that one reflection cannot bring inside are reflected again (period 2(n-1)),
// computed in 64 bits so that no index, however far out, overflows or loops.
inline int mirrorIndex(int i, int n)
{
    if (n <= 1)
        return 0;
    const int64_t period = 2 * (static_cast<int64_t>(n) - 1);
    int64_t m = static_cast<int64_t>(i) % period;
    if (m < 0)
        m += period;
    return static_cast<int>(m < n ? m : period - m);
}

} // namespace core
