#pragma once
// The per-pixel arithmetic of the hue gradients, shared by the filters and the previews of
// their dialog: a pixel keeps its luma Y and chroma C and takes a whole hue in degrees.
#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace huecolour {

// core::byteFromReal (truncated, then clamped) for finite values.
inline uint8_t finiteByte(double v) { return static_cast<uint8_t>(static_cast<int>(std::min(std::max(v, 0.0), 255.0))); }

inline double limitByte(double v) { return v > 255.0 ? 255.0 : (v < 0.0 ? 0.0 : v); }

// Y and C of one pixel: s = 0.30 R + 0.59 G, Y = 0.11 B + s, B − Y = 0.89 B − s,
// R − Y = 0.70 R − 0.59 G − 0.11 B, each of Y and C clamped to 0 .. 255.
struct LumaChroma {
    double y, c;
};

// The weighted bytes, one product per value: the same doubles as multiplying per pixel.
struct Products {
    double r30[256], g59[256], b11[256], r70[256], b89[256];
    Products()
    {
        for (int v = 0; v < 256; ++v) {
            const double d = v;
            r30[v] = 0.30 * d;
            g59[v] = 0.59 * d;
            b11[v] = 0.11 * d;
            r70[v] = 0.70 * d;
            b89[v] = 0.89 * d;
        }
    }
};

inline const Products& products()
{
    static const Products table;
    return table;
}

inline LumaChroma lumaChroma(const Products& p, uint8_t red, uint8_t green, uint8_t blue)
{
    const double s = p.r30[red] + p.g59[green];
    const double lumaY = limitByte(p.b11[blue] + s);
    const double bd = p.b89[blue] - s;
    const double rd = p.r70[red] - p.g59[green] - p.b11[blue];
    return {lumaY, limitByte(core::chromaOf(rd, bd))};
}

// Sine, cosine and green factor (−0.3 sin θ − 0.11 cos θ) of a whole hue, θ = hue × π × 1/180.
struct Terms {
    double sine, cosine, greenFactor;
};

inline Terms termsOf(int hue)
{
    const double theta = hue * core::kPi * core::kDegToRad;
    const double s = std::sin(theta);
    const double co = std::cos(theta);
    return Terms{s, co, -0.3 * s - 0.11 * co};
}

// The terms of the hues met last: a hue is a whole number of degrees, so each hue's terms
// are computed once and reused, the same doubles every time.
class HueTerms {
public:
    HueTerms() : hue_(kSlots, kNone), terms_(kSlots) {}

    const Terms& at(int hue)
    {
        const size_t k = size_t(uint32_t(hue) & (kSlots - 1));
        if (hue_[k] != int64_t(hue)) {
            terms_[k] = termsOf(hue);
            hue_[k] = hue;
        }
        return terms_[k];
    }

private:
    static constexpr size_t kSlots = 4096;
    static constexpr int64_t kNone = INT64_MIN;   // no int hue
    std::vector<int64_t> hue_;
    std::vector<Terms> terms_;
};

// R = Y + C sin θ, G = Y + C (−0.3 sin θ − 0.11 cos θ) × 1.6949152542372883, B = Y + C cos θ.
inline void writeColour(uint8_t* out, const LumaChroma& yc, const Terms& t)
{
    out[0] = finiteByte(yc.y + yc.c * t.cosine);
    out[1] = finiteByte(yc.y + yc.c * t.greenFactor * core::kGreenBack);
    out[2] = finiteByte(yc.y + yc.c * t.sine);
}

// hue = int((t × scale) × 0.1 + offset)
inline int linearHue(int64_t t, int scale, int offset)
{
    return core::truncToInt(double(t) * double(scale) * 0.1 + double(offset));
}

// φ = atan2(column difference, row difference) × 360 / π, 0 at the centre itself;
// hue = int((scale × φ) × 0.1 + offset).
inline int rotationHue(int64_t dx, int64_t dy, int scale, int offset)
{
    const double phi = dx == 0 && dy == 0 ? 0.0 : std::atan2(double(dx), double(dy)) * 360.0 / core::kPi;
    return core::truncToInt(double(scale) * phi * 0.1 + double(offset));
}

} // namespace huecolour
