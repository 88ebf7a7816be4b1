// The band walk's areas, shade terms and cell means.
#include "filters/CellBands.h"

#include <cmath>

namespace cellbands {

namespace {

// Rows tabled by |dy| up to this radius; larger radii compute the few rows that reach the picture.
constexpr int kTabledHalfWidths = 1 << 16;
// Cells tabled whole up to this radius ((2r + 1)² terms, 2 MB at most).
constexpr int kTabledTerms = 255;

// Largest w ≥ 0 with w² ≤ n (n ≥ 0, below 2^62).
int64_t isqrt(int64_t n)
{
    auto w = int64_t(std::sqrt(double(n)));
    while (w > 0 && w * w > n)
        --w;
    while ((w + 1) * (w + 1) <= n)
        ++w;
    return w;
}

} // namespace

int64_t squaredBound(int64_t radius)
{
    const int64_t a = radius < 0 ? -radius : radius;
    return a > 3037000499 ? INT64_MAX : a * a;
}

HalfWidths::HalfWidths(const Area& area, int r) : area_(area), r_(r)
{
    if (r > kTabledHalfWidths)
        return;
    table_.resize(size_t(r) + 1);
    for (int a = 0; a <= r; ++a)
        table_[size_t(a)] = compute(a);
}

int64_t HalfWidths::compute(int64_t absDy) const
{
    const int64_t r = r_;
    switch (area_.kind) {
    case Area::Kind::Square:
        return r;
    case Area::Kind::Diamond:
        return r - absDy;
    case Area::Kind::Disc:
        break;
    }
    // Largest w with w² + dy² < limit, that is w² ≤ limit - dy² - 1, clipped to the square.
    const int64_t rest = area_.discLimit - absDy * absDy - 1;
    if (rest < 0)
        return -1;
    if (rest >= r * r)
        return r;
    return isqrt(rest);
}

ShadeTerms::ShadeTerms(int r, double shade, std::function<double(int, int)> height)
    : r_(r), shade_(shade), height_(std::move(height))
{
    if (r > kTabledTerms)
        return;
    const size_t side = size_t(2 * r + 1);
    table_.resize(side * side);
    double* t = table_.data();
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            *t++ = height_(dx, dy) * shade_;
}

ShadeTerms beadTerms(int r, double shade)
{
    return ShadeTerms(r, shade, [](int dx, int dy) { return std::sqrt(double(int64_t(dx) * dx + int64_t(dy) * dy)); });
}

const double* ShadeTerms::row(int dy, int dxFrom, int dxTo)
{
    if (!table_.empty())
        return table_.data() + size_t(dy + r_) * size_t(2 * r_ + 1) + size_t(dxFrom + r_);
    const int n = dxTo - dxFrom + 1;   // a count, as dxTo may be INT_MAX
    scratch_.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        scratch_[size_t(i)] = height_(dxFrom + i, dy) * shade_;
    return scratch_.data();
}

Means areaMean(const Plane& plane, int64_t x0, int64_t y0, int r, const HalfWidths& area)
{
    const int64_t w = plane.width, h = plane.height;
    const int64_t dyFrom = std::max<int64_t>(-r, -y0), dyTo = std::min<int64_t>(r, h - 1 - y0);
    const size_t stride = plane.stride;
    uint64_t blue = 0, green = 0, red = 0, count = 0;
    for (int64_t dy = dyFrom; dy <= dyTo; ++dy) {
        const int64_t half = area.at(dy);
        if (half < 0)
            continue;
        const int64_t from = std::max(x0 - half, int64_t(0)), to = std::min(x0 + half, w - 1);
        if (from > to)
            continue;
        const uint8_t* p = plane.base + size_t(y0 + dy) * stride + size_t(from) * 3;
        const uint8_t* end = p + size_t(to - from + 1) * 3;
        for (; p < end; p += 3) {
            blue += p[0];
            green += p[1];
            red += p[2];
        }
        count += uint64_t(to - from + 1);
    }
    if (count == 0)
        return {};
    const double n = double(count);
    return {double(blue) / n, double(green) / n, double(red) / n};
}

} // namespace cellbands
