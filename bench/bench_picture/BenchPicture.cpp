/*
 * Builds deterministic 24-bit benchmark pictures. makeRows asks core for the buffer size and
 * stride, returns an empty vector when the size is refused, and otherwise hands a zero-filled
 * buffer to one painter chosen by kind. Each painter seeds its own Generator with a fixed
 * constant, so the bytes depend only on width, height and kind. makePicture turns an empty result
 * into core::PictureSizeError, then replaces the image's buffers and size with the new pixels.
 */
#include "BenchPicture.h"

#include "core/Errors.h"
#include "core/Numeric.h"
#include "image/QvImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench_picture {

namespace {

// SplitMix64: small, fast and fully determined by its seed.
class Generator {
public:
    explicit Generator(uint64_t seed) : state(seed) {}
    uint64_t next()
    {
        // Each call advances the state by a fixed odd step and mixes it with two
        // xor-shift-multiply rounds, so one seed always yields the same sequence.
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t state;
};

struct Shape {
    bool disc;
    double cx, cy, rx, ry;   // in fractions of the picture's width and height
    uint8_t b, g, r;
};

// A few hard-edged rectangles and discs, placed relative to the picture's size.
const Shape kShapes[] = {
    {false, 0.20, 0.30, 0.12, 0.08, 30, 40, 220},   {true, 0.65, 0.35, 0.10, 0.13, 230, 210, 20},
    {false, 0.45, 0.70, 0.20, 0.05, 250, 250, 250}, {true, 0.85, 0.80, 0.06, 0.08, 10, 10, 10},
    {true, 0.30, 0.75, 0.07, 0.09, 40, 200, 60},    {false, 0.80, 0.15, 0.05, 0.10, 120, 0, 160},
};

uint8_t clampByte(int v) { return core::byteFromInt(v); }

void paintPhoto(std::vector<uint8_t>& rows, int width, int height, size_t stride)
{
    Generator rng(0x6B756F72696E0001ull);
    for (int y = 0; y < height; ++y) {
        // fy runs from 0 on the first row to 1 on the last; a one-row picture uses 0 and so avoids
        // dividing by zero.
        const double fy = height > 1 ? double(y) / (height - 1) : 0.0;
        uint8_t* row = rows.data() + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const double fx = width > 1 ? double(x) / (width - 1) : 0.0;
            // Smooth gradients: a horizontal red ramp, a vertical green ramp, a blue wave.
            int b = int(128 + 100 * std::sin(6.0 * fx + 4.0 * fy));
            int g = int(30 + 190 * fy);
            int r = int(20 + 200 * fx * (1.0 - 0.4 * fy));
            // Later entries of kShapes overwrite earlier ones, so where shapes overlap the last
            // one wins.
            for (const Shape& s : kShapes) {
                // Offsets are scaled by the shape's half-size, so 1 is the edge: for cx 0.20 and
                // rx 0.12, fx 0.26 gives dx 0.5.
                const double dx = (fx - s.cx) / s.rx, dy = (fy - s.cy) / s.ry;
                const bool inside = s.disc ? dx * dx + dy * dy <= 1.0 : std::abs(dx) <= 1.0 && std::abs(dy) <= 1.0;
                if (inside) {
                    b = s.b;
                    g = s.g;
                    r = s.r;
                }
            }
            // Fine noise of ±6 per channel.
            const uint64_t n = rng.next();
            row[size_t(x) * 3 + 0] = clampByte(b + int(n % 13) - 6);
            row[size_t(x) * 3 + 1] = clampByte(g + int((n >> 8) % 13) - 6);
            row[size_t(x) * 3 + 2] = clampByte(r + int((n >> 16) % 13) - 6);
        }
    }
}

void paintSparse(std::vector<uint8_t>& rows, int width, int height, size_t stride)
{
    Generator rng(0x6B756F72696E0002ull);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rows.data() + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const uint64_t n = rng.next();
            // About one pixel in a hundred is white; the others take bytes 1 to 3 of n modulo 20,
            // plus 4, giving 4 to 23.
            const bool white = n % 100 == 0;
            for (int c = 0; c < 3; ++c)
                row[size_t(x) * 3 + size_t(c)] = white ? 255 : uint8_t(4 + ((n >> (8 + 8 * c)) % 20));
        }
    }
}

} // namespace

std::vector<uint8_t> makeRows(int width, int height, Kind kind)
{
    const size_t bytes = core::bufferBytes24(width, height);
    // An empty vector signals a refused size; makePicture turns it into an exception.
    if (bytes == 0)
        return {};
    // Zero fill leaves the padding between width * 3 and the stride zero in every row.
    std::vector<uint8_t> rows(bytes, 0);   // padding stays zero
    const size_t stride = core::stride24(width);
    if (kind == Kind::Sparse)
        paintSparse(rows, width, height, stride);
    else
        paintPhoto(rows, width, height, stride);
    return rows;
}

void makePicture(CQvImage& image, int width, int height, Kind kind)
{
    const std::vector<uint8_t> rows = makeRows(width, height, kind);
    if (rows.empty())
        throw core::PictureSizeError();
    // All four buffers are released before the size changes, so no old buffer stays paired with
    // the new dimensions.
    image.FreePixels();
    image.FreeBase();
    image.FreeOver();
    image.FreeMask();
    image.width = width;
    image.height = height;
    image.bytesPerPixel = 3;
    image.bitCount = 24;
    image.pixels = CQvImage::AllocPictureBuffer(width, height);
    // Copies exactly the bufferBytes24 size produced by makeRows.
    std::memcpy(image.pixels, rows.data(), rows.size());
}

} // namespace bench_picture
