// Two-colour gradients and fade-outs. Both weigh every pixel by its position: an end
// (or fade colour) weight u, a start (or picture) weight v and a divisor D, from one of
// the position measures below, shared by both families. A divisor of 0 is left to IEEE
// arithmetic: +infinity and NaN become 255 and 0 through core::byteFromReal, which gives
// the black lines at the ends of the bias range. Weights and mixes that depend on the
// column alone or the row alone are computed once and reused: the same operations on
// the same values, so the same bytes.
#include "filters/PositionLanes.h"
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The lane helpers never cross a call, so the wide vectors' calling convention is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

struct Weights {
    double u, v, d;
};

// Along an axis of `extent` pixels, pos counted from the start edge:
// u = pos × (1 − b), v = (extent − 1 − pos) × b, D = u + v truncated to a whole number.
Weights linearWeights(int pos, int extent, double bias)
{
    const double u = pos * (1.0 - bias);
    const double v = (extent - 1 - pos) * bias;
    return {u, v, double(core::truncToInt(u + v))};
}

// The same measure with the roles of the two weights exchanged (fading the other way).
Weights exchanged(Weights w) { return {w.v, w.u, w.d}; }

// Away from a point, column or row: t = distance / b, u = t, v = M − t, D = M.
Weights distanceWeights(double distance, double m, double bias)
{
    const double t = distance / bias;
    return {t, m - t, m};
}

// Coordinates meet in 64 bits so that no centre, however far out, overflows.
int64_t distance1(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

// dx² + dy² in doubles: exact wherever the integer sum fits 53 bits, so equal to the
// integer form for every point whose 32-bit sum would not overflow.
double squaredDistance(int64_t dx, int64_t dy) { return double(dx) * double(dx) + double(dy) * double(dy); }

// The largest corner distance of the picture from the point, truncated.
double circleM(const CQvImage& image, int32_t centerX, int32_t centerY)
{
    const int64_t corners[2][2] = {{0, image.width - 1}, {0, image.height - 1}};
    double farthest = 0.0;
    for (int64_t cornerX : corners[0])
        for (int64_t cornerY : corners[1])
            farthest = std::max(farthest, squaredDistance(centerX - cornerX, centerY - cornerY));
    return double(core::truncToInt(std::sqrt(farthest)));
}

// The larger distance from a column (or row) to the two edges of its axis.
double sidesM(int32_t center, int extent)
{
    return double(std::max(distance1(center, 0), distance1(center, int64_t(extent) - 1)));
}

double circleDistance(int32_t centerX, int32_t centerY, int x, int y)
{
    return std::sqrt(squaredDistance(int64_t(centerX) - x, int64_t(centerY) - y));
}

double cornerDistance(int32_t centerX, int32_t centerY, int x, int y)
{
    return double(std::max(distance1(centerX, x), distance1(centerY, y)));
}

// Which coordinates a measure reads. ByCorner: the larger of the column's and the row's
// distance from a point, so a pixel shares the value of the point's row (when its column
// is the farther) or of the point's column.
// ByRadius: the column's distance from the point's column counts, not its side, so
// columns mirrored about the point share their value within a row.
enum class Varies { ByColumn, ByRow, ByCorner, ByRadius };

struct Point {
    int32_t x, y;
};

// Fills row[x] for every column of row y: once for all rows when the measure reads the
// column alone, one value per row when it reads the row alone.
template <class Value, class ValueAt>
class RowValues {
public:
    RowValues(int width, Varies varies, ValueAt valueAt, Point center = {0, 0})
        : values_(size_t(std::max(width, 0))), varies_(varies), valueAt_(valueAt), center_(center)
    {
        if (varies_ == Varies::ByColumn)
            fill(0);
        if (varies_ == Varies::ByCorner) {
            // The value of each column at the point's own row, where the column decides.
            columns_.resize(values_.size());
            for (size_t x = 0; x < columns_.size(); ++x)
                columns_[x] = valueAt_(int(x), center_.y);
        }
    }
    const Value* forRow(int y)
    {
        if (varies_ != Varies::ByColumn)
            fill(y);
        return values_.data();
    }

private:
    void fill(int y)
    {
        if (varies_ == Varies::ByRow) {
            if (!values_.empty())
                std::fill(values_.begin(), values_.end(), valueAt_(0, y));
            return;
        }
        if (varies_ == Varies::ByCorner) {
            const Value rowValue = valueAt_(center_.x, y);
            const int64_t dy = distance1(center_.y, y);
            for (size_t x = 0; x < values_.size(); ++x)
                values_[x] = distance1(center_.x, int64_t(x)) >= dy ? columns_[x] : rowValue;
            return;
        }
        if (varies_ == Varies::ByRadius) {
            for (size_t x = 0; x < values_.size(); ++x) {
                const int64_t mirrored = 2 * int64_t(center_.x) - int64_t(x);
                values_[x] = mirrored >= 0 && mirrored < int64_t(x) ? values_[size_t(mirrored)] : valueAt_(int(x), y);
            }
            return;
        }
        for (size_t x = 0; x < values_.size(); ++x)
            values_[x] = valueAt_(int(x), y);
    }
    std::vector<Value> values_;
    std::vector<Value> columns_;
    Varies varies_;
    ValueAt valueAt_;
    Point center_;
};

struct Mix {
    double blue, green, red;
};

// Luma of the gradients: (0.59 G + 0.3 R) + 0.11 B, the blue product added last; the
// three products come from tables of the same products.
struct GradientLuma {
    double green[256], red[256], blue[256];
    GradientLuma()
    {
        for (int v = 0; v < 256; ++v) {
            green[v] = 0.59 * v;
            red[v] = 0.3 * v;
            blue[v] = 0.11 * v;
        }
    }
    double operator()(const uint8_t* bgr) const { return (green[bgr[1]] + red[bgr[2]]) + blue[bgr[0]]; }
};

// The luma of every base pixel times the mix of the two colours at its position, / 255.
// On the white base the colours and the luma are complemented and so is the result.
template <class WeightsAt>
void paintGradient(CQvImage& image, uint32_t endColor, uint32_t startColor, bool whiteBase, Varies varies,
                   WeightsAt weightsAt, Point center = {0, 0})
{
    static const GradientLuma gradientLuma;
    image.EnsurePixels();
    auto channel = [whiteBase](uint8_t value) { return whiteBase ? 255.0 - value : double(value); };
    const Mix end{channel(core::colorRefBlue(endColor)), channel(core::colorRefGreen(endColor)),
                  channel(core::colorRefRed(endColor))};
    const Mix start{channel(core::colorRefBlue(startColor)), channel(core::colorRefGreen(startColor)),
                    channel(core::colorRefRed(startColor))};
    auto mixAt = [&](int x, int y) {
        const Weights w = weightsAt(x, y);
        return Mix{(end.blue * w.u + start.blue * w.v) / w.d, (end.green * w.u + start.green * w.v) / w.d,
                   (end.red * w.u + start.red * w.v) / w.d};
    };
    RowValues<Mix, decltype(mixAt)> mixes(image.width, varies, mixAt, center);
    const double k = core::kInv255;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const Mix* mix = mixes.forRow(y);
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        if (!whiteBase) {
            for (int x = 0; x < image.width; ++x, in += 3, out += 3, ++mix) {
                const double luma = gradientLuma(in);
                out[0] = core::byteFromReal((mix->blue * luma) * k);
                out[1] = core::byteFromReal((mix->green * luma) * k);
                out[2] = core::byteFromReal((mix->red * luma) * k);
            }
        } else {
            for (int x = 0; x < image.width; ++x, in += 3, out += 3, ++mix) {
                const double luma = 255.0 - gradientLuma(in);
                out[0] = core::byteFromReal(255.0 - (mix->blue * luma) * k);
                out[1] = core::byteFromReal(255.0 - (mix->green * luma) * k);
                out[2] = core::byteFromReal(255.0 - (mix->red * luma) * k);
            }
        }
    }
}

// ----- the circle gradients, lanes at a time: from a point every column of a row has a
// distance of its own, so the root, the quotient t = distance / b and the three mixes
// (end × t + start × (M − t)) / M are formed eight pixels or bytes at once, each lane as
// one pixel's own, then weighed by the luma exactly as paintGradient does.

using namespace filters::lanes;

constexpr int kChunk = 64;   // pixels, a multiple of every lane count
constexpr int kChunkBytes = 3 * kChunk;

struct CircleRow {
    const double* dx2;   // squares of the column distances, padded to whole chunks
    double dy2;
    const uint8_t* in;
    uint8_t* out;
    int width;
    double m, bias;
    double end[3], start[3];   // blue, green, red; complemented on the white base
    const GradientLuma* luma;
};

template <bool WhiteBase, class Unit>
KUORIN_LANES void circleRowLanes(const CircleRow& r)
{
    alignas(64) double t[kChunk];
    alignas(64) double luma[kChunk];
    alignas(64) uint8_t in[kChunkBytes];
    alignas(64) uint8_t out[kChunkBytes];
    constexpr int N = Unit::kLanes;
    typedef typename Unit::Reals Reals;
    const Reals end[3] = {channelOfByte<N>(r.end, 0), channelOfByte<N>(r.end, 1), channelOfByte<N>(r.end, 2)};
    const Reals start[3] = {channelOfByte<N>(r.start, 0), channelOfByte<N>(r.start, 1),
                            channelOfByte<N>(r.start, 2)};
    const Reals dy2 = splat<Reals>(r.dy2), m = splat<Reals>(r.m), bias = splat<Reals>(r.bias);
    const Reals k = splat<Reals>(core::kInv255), white = splat<Reals>(255.0);
    for (int x0 = 0; x0 < r.width; x0 += kChunk) {
        const int n = std::min(kChunk, r.width - x0);
        const int bytes = 3 * n;
        const bool whole = n == kChunk;
        const uint8_t* src = r.in + 3 * size_t(x0);
        uint8_t* dst = r.out + 3 * size_t(x0);
        for (int p = 0; p < n; p += N)
            store(t + p, Unit::root(load<Reals>(r.dx2 + x0 + p) + dy2) / bias);
        for (int p = 0; p < n; ++p)
            luma[p] = WhiteBase ? 255.0 - (*r.luma)(src + 3 * p) : (*r.luma)(src + 3 * p);
        // A short chunk goes through buffers whose tails hold zeros.
        if (!whole) {
            std::fill(luma + n, luma + kChunk, 0.0);
            std::memcpy(in, src, size_t(bytes));
            std::memset(in + bytes, 0, sizeof in - size_t(bytes));
        }
        uint8_t* to = whole ? dst : out;
        for (int p = 0; p < n; p += N) {
            const Reals tGroup = load<Reals>(t + p), lumaGroup = load<Reals>(luma + p);
            for (int third = 0; third < 3; ++third) {
                const Reals u = pixelOfByte<N>(tGroup, third);
                const Reals mix = (end[third] * u + start[third] * (m - u)) / m;
                const Reals lit = (mix * pixelOfByte<N>(lumaGroup, third)) * k;
                Unit::narrow(to + 3 * p + N * third, clampToBytes(WhiteBase ? white - lit : lit));
            }
        }
        if (!whole)
            std::memcpy(dst, out, size_t(bytes));
    }
}

template <bool WhiteBase>
struct CircleKernel {
    template <class Unit>
    static KUORIN_LANES void row(const CircleRow& r)
    {
        circleRowLanes<WhiteBase, Unit>(r);
    }
};

// The gradient of the circle measure: the mix of every pixel from its own distance.
void paintCircle(CQvImage& image, uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                 double bias, bool whiteBase)
{
    static const GradientLuma gradientLuma;
    image.EnsurePixels();
    auto channel = [whiteBase](uint8_t value) { return whiteBase ? 255.0 - value : double(value); };
    CircleRow row{};
    const size_t width = size_t(std::max(image.width, 0));
    std::vector<double> dx2((width + kChunk - 1) / kChunk * kChunk);
    for (size_t x = 0; x < width; ++x) {
        const int64_t dx = int64_t(centerX) - int64_t(x);
        dx2[x] = double(dx) * double(dx);
    }
    row.dx2 = dx2.data();
    row.width = image.width;
    row.m = circleM(image, centerX, centerY);
    row.bias = bias;
    const uint32_t colours[2] = {endColor, startColor};
    for (int e = 0; e < 2; ++e) {
        double* bgr = e == 0 ? row.end : row.start;
        bgr[0] = channel(core::colorRefBlue(colours[e]));
        bgr[1] = channel(core::colorRefGreen(colours[e]));
        bgr[2] = channel(core::colorRefRed(colours[e]));
    }
    row.luma = &gradientLuma;
    const auto kernel = whiteBase ? widestRowRoutine<CircleKernel<true>, CircleRow>()
                                   : widestRowRoutine<CircleKernel<false>, CircleRow>();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const int64_t dy = int64_t(centerY) - y;
        row.dy2 = double(dy) * double(dy);
        row.in = image.basePixels + size_t(y) * stride;
        row.out = image.pixels + size_t(y) * stride;
        kernel(row);
    }
}

// The faded byte of each base byte value, blue, green and red, at one position.
struct FadeTable {
    uint8_t channel[3][256];
};

// Every base pixel mixed with the fade colour: (base × v + colour × u) / D per channel.
// Where whole rows or whole columns share their weights and are long enough, the value
// is tabulated per base byte once per row or column.
template <class WeightsAt>
void paintFade(CQvImage& image, uint32_t fadeColor, Varies varies, WeightsAt weightsAt, Point center = {0, 0})
{
    image.EnsurePixels();
    const double colour[3] = {double(core::colorRefBlue(fadeColor)), double(core::colorRefGreen(fadeColor)),
                              double(core::colorRefRed(fadeColor))};
    auto fillTable = [&colour](FadeTable& table, const Weights& w) {
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 256; ++v)
                table.channel[c][v] = core::byteFromReal((v * w.v + colour[c] * w.u) / w.d);
    };
    const size_t stride = image.Stride();
    const bool rowTables = varies == Varies::ByRow && image.width > 256;
    const bool columnTables = varies == Varies::ByColumn && image.height > 256;
    std::vector<FadeTable> tables;
    if (columnTables) {
        tables.resize(size_t(image.width));
        for (int x = 0; x < image.width; ++x)
            fillTable(tables[size_t(x)], weightsAt(x, 0));
    } else if (rowTables) {
        tables.resize(1);
    }
    RowValues<Weights, WeightsAt> weights(columnTables || rowTables ? 0 : image.width, varies, weightsAt, center);
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        if (rowTables)
            fillTable(tables[0], weightsAt(0, y));
        if (columnTables || rowTables) {
            const FadeTable* table = tables.data();
            for (int x = 0; x < image.width; ++x, in += 3, out += 3, table += columnTables ? 1 : 0) {
                out[0] = table->channel[0][in[0]];
                out[1] = table->channel[1][in[1]];
                out[2] = table->channel[2][in[2]];
            }
            continue;
        }
        const Weights* w = weights.forRow(y);
        for (int x = 0; x < image.width; ++x, in += 3, out += 3, ++w) {
            out[0] = core::byteFromReal((in[0] * w->v + colour[0] * w->u) / w->d);
            out[1] = core::byteFromReal((in[1] * w->v + colour[1] * w->u) / w->d);
            out[2] = core::byteFromReal((in[2] * w->v + colour[2] * w->u) / w->d);
        }
    }
}

// ----- the position measures, as (x, y) → weights

auto leftRight(const CQvImage& image, double bias)
{
    return [width = image.width, bias](int x, int) { return linearWeights(x, width, bias); };
}

auto topBottom(const CQvImage& image, double bias)
{
    return [height = image.height, bias](int, int y) { return linearWeights(height - 1 - y, height, bias); };
}

auto circle(const CQvImage& image, int32_t centerX, int32_t centerY, double bias)
{
    return [m = circleM(image, centerX, centerY), centerX, centerY, bias](int x, int y) {
        return distanceWeights(circleDistance(centerX, centerY, x, y), m, bias);
    };
}

auto centerSides(const CQvImage& image, int32_t centerX, double bias)
{
    return [m = sidesM(centerX, image.width), centerX, bias](int x, int) {
        return distanceWeights(double(distance1(centerX, x)), m, bias);
    };
}

auto centerUpDown(const CQvImage& image, int32_t centerY, double bias)
{
    return [m = sidesM(centerY, image.height), centerY, bias](int, int y) {
        return distanceWeights(double(distance1(centerY, y)), m, bias);
    };
}

auto corner(const CQvImage& image, int32_t centerX, int32_t centerY, double bias)
{
    const double m = std::max(sidesM(centerX, image.width), sidesM(centerY, image.height));
    return [m, centerX, centerY, bias](int x, int y) {
        return distanceWeights(cornerDistance(centerX, centerY, x, y), m, bias);
    };
}

template <class Measure>
auto exchangedWeights(Measure measure)
{
    return [measure](int x, int y) { return exchanged(measure(x, y)); };
}

} // namespace

// ----- two-colour gradients

void CQvImage::GradientLeftRightBlack(uint32_t endColor, uint32_t startColor, double bias)
{
    paintGradient(*this, endColor, startColor, false, Varies::ByColumn, leftRight(*this, bias));
}

void CQvImage::GradientLeftRightWhite(uint32_t endColor, uint32_t startColor, double bias)
{
    paintGradient(*this, endColor, startColor, true, Varies::ByColumn, leftRight(*this, bias));
}

void CQvImage::GradientTopBottomBlack(uint32_t endColor, uint32_t startColor, double bias)
{
    paintGradient(*this, endColor, startColor, false, Varies::ByRow, topBottom(*this, bias));
}

void CQvImage::GradientTopBottomWhite(uint32_t endColor, uint32_t startColor, double bias)
{
    paintGradient(*this, endColor, startColor, true, Varies::ByRow, topBottom(*this, bias));
}

void CQvImage::GradientCircleBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                                   double bias)
{
    paintCircle(*this, endColor, startColor, centerX, centerY, bias, false);
}

void CQvImage::GradientCircleWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                                   double bias)
{
    paintCircle(*this, endColor, startColor, centerX, centerY, bias, true);
}

void CQvImage::GradientCenterSidesBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t,
                                        double bias)
{
    paintGradient(*this, endColor, startColor, false, Varies::ByColumn, centerSides(*this, centerX, bias));
}

void CQvImage::GradientCenterSidesWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t,
                                        double bias)
{
    paintGradient(*this, endColor, startColor, true, Varies::ByColumn, centerSides(*this, centerX, bias));
}

void CQvImage::GradientCenterUpDownBlack(uint32_t endColor, uint32_t startColor, int32_t, int32_t centerY,
                                         double bias)
{
    paintGradient(*this, endColor, startColor, false, Varies::ByRow, centerUpDown(*this, centerY, bias));
}

void CQvImage::GradientCenterUpDownWhite(uint32_t endColor, uint32_t startColor, int32_t, int32_t centerY,
                                         double bias)
{
    paintGradient(*this, endColor, startColor, true, Varies::ByRow, centerUpDown(*this, centerY, bias));
}

void CQvImage::GradientCornerBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                                   double bias)
{
    paintGradient(*this, endColor, startColor, false, Varies::ByCorner, corner(*this, centerX, centerY, bias),
                  {centerX, centerY});
}

void CQvImage::GradientCornerWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                                   double bias)
{
    paintGradient(*this, endColor, startColor, true, Varies::ByCorner, corner(*this, centerX, centerY, bias),
                  {centerX, centerY});
}

// ----- fade-outs: the colour weight is the gradients' end weight, the picture weight
// their start weight; the left and up fades run the measure the other way round.

void CQvImage::FadeOutRight(uint32_t fadeColor, uint32_t, double bias)
{
    paintFade(*this, fadeColor, Varies::ByColumn, leftRight(*this, bias));
}

void CQvImage::FadeOutLeft(uint32_t fadeColor, uint32_t, double bias)
{
    paintFade(*this, fadeColor, Varies::ByColumn, exchangedWeights(leftRight(*this, bias)));
}

void CQvImage::FadeOutDown(uint32_t fadeColor, uint32_t, double bias)
{
    paintFade(*this, fadeColor, Varies::ByRow, topBottom(*this, bias));
}

void CQvImage::FadeOutUp(uint32_t fadeColor, uint32_t, double bias)
{
    paintFade(*this, fadeColor, Varies::ByRow, exchangedWeights(topBottom(*this, bias)));
}

void CQvImage::FadeOutCircle(uint32_t fadeColor, uint32_t, int32_t centerX, int32_t centerY, double bias)
{
    paintFade(*this, fadeColor, Varies::ByRadius, circle(*this, centerX, centerY, bias), {centerX, centerY});
}
