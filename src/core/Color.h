#pragma once
// The luma / colour-difference model shared by the filters and the mosaic.
// Everything is IEEE double evaluated in the written order: the order of the three
// luma products changes the last bit and so, after truncation, the byte. Each filter
// states which order it uses. NaN and infinities pass through; bytes come from
// core::byteFromReal, which is total.
#include <cmath>
#include <cstdint>

namespace core {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kInv255 = 0.00392156862745098;
inline constexpr double kDegToRad = 0.005555555555555556;   // multiplied after π
inline constexpr double kGreenBack = 1.6949152542372883;

// Y = (0.30 R + 0.59 G) + 0.11 B
inline double lumaRGB(double r, double g, double b) { return 0.30 * r + 0.59 * g + 0.11 * b; }
// Y = (0.11 B + 0.59 G) + 0.30 R
inline double lumaBGR(double r, double g, double b) { return 0.11 * b + 0.59 * g + 0.30 * r; }

// R − Y = 0.70 R − 0.59 G − 0.11 B
inline double redDiff(double r, double g, double b) { return 0.70 * r - 0.59 * g - 0.11 * b; }
// B − Y = 0.89 B − 0.30 R − 0.59 G
inline double blueDiff(double r, double g, double b) { return 0.89 * b - 0.30 * r - 0.59 * g; }
// B − Y grouped as 0.89 B − (0.30 R + 0.59 G): the tile analysis and the hue filters'
// form; it can differ from blueDiff in the last bit.
inline double blueDiffGrouped(double r, double g, double b) { return 0.89 * b - (0.30 * r + 0.59 * g); }

// C = sqrt((R − Y)² + (B − Y)²)
inline double chromaOf(double rd, double bd) { return std::sqrt(rd * rd + bd * bd); }
// H in degrees = atan2(R − Y, B − Y) × 180 / π, so that R − Y = C sin H and B − Y = C cos H.
inline double hueOf(double rd, double bd) { return std::atan2(rd, bd) * 180.0 / kPi; }

struct RealRgb {
    double r, g, b;
};

// Back conversion from luma, chroma and hue in degrees:
// R = Y + C sin H, B = Y + C cos H, G = Y + C (−0.3 sin H − 0.11 cos H) × 1.6949152542372883.
inline RealRgb fromLumaChromaHue(double y, double c, double hueDegrees)
{
    const double h = hueDegrees * kPi * kDegToRad;
    const double s = std::sin(h);
    const double co = std::cos(h);
    return RealRgb{y + c * s, y + c * (-0.3 * s - 0.11 * co) * kGreenBack, y + c * co};
}

// Colour references carry red in the low byte, then green, then blue.
inline constexpr uint8_t colorRefRed(uint32_t ref) { return static_cast<uint8_t>(ref & 0xFFu); }
inline constexpr uint8_t colorRefGreen(uint32_t ref) { return static_cast<uint8_t>((ref >> 8) & 0xFFu); }
inline constexpr uint8_t colorRefBlue(uint32_t ref) { return static_cast<uint8_t>((ref >> 16) & 0xFFu); }
inline constexpr uint32_t makeColorRef(uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

} // namespace core
