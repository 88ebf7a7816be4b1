// Whole-picture noise: every channel (colour) or every pixel (grey) moves up or down by
// exactly the amount. The signed amount is carried through the whole picture and flips
// whenever the remainder of a draw by it is odd. The flips are applied without branches:
// they follow the draws, which no predictor can learn.
#include "image/QvImage.h"

#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A draw is never negative, so its remainder by the signed amount e (the dividend's sign)
// is the remainder by |e|, whatever sign e carries at the moment: whether a draw flips the
// sign depends on the draw alone and is tabled once per call. 64 bits hold |e| for every
// amount and keep e + channel from overflowing.
class SignFlips {
public:
    explicit SignFlips(int amount)
    {
        const int64_t magnitude = amount < 0 ? -int64_t(amount) : int64_t(amount);
        for (int r = 0; r <= core::CrtRand::Max; ++r)
            masks_[size_t(r)] = ((int64_t(r) % magnitude) & 1) != 0 ? -1 : 0;
    }
    // e after the draw: −e when the draw flips the sign, else e.
    int64_t apply(int64_t e, int draw) const
    {
        const int64_t m = masks_[size_t(draw)];
        return (e ^ m) - m;
    }

private:
    std::array<int8_t, core::CrtRand::Max + 1> masks_{};
};

uint8_t shifted(uint8_t channel, int64_t e)
{
    const int64_t v = std::clamp<int64_t>(int64_t(channel) + e, 0, 255);
    return uint8_t(v);
}

} // namespace

void CQvImage::NoiseFullColor(int amount)
{
    if (amount == 0)
        return;   // a remainder by 0
    core::CrtRand::seed(0);
    EnsurePixels();
    const SignFlips flips(amount);
    const size_t stride = Stride();
    int64_t e = amount;
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (size_t i = 0; i < size_t(width) * 3; ++i) {   // blue, green, red of each pixel in turn
            e = flips.apply(e, draws.next());
            out[i] = shifted(in[i], e);
        }
    }
}

void CQvImage::NoiseFullGray(int amount)
{
    if (amount == 0)
        return;   // a remainder by 0
    core::CrtRand::seed(0);
    EnsurePixels();
    const SignFlips flips(amount);
    const size_t stride = Stride();
    int64_t e = amount;
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            e = flips.apply(e, draws.next());
            out[0] = shifted(in[0], e);
            out[1] = shifted(in[1], e);
            out[2] = shifted(in[2], e);
        }
    }
}
