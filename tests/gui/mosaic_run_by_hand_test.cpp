// A tiny mosaic worked out by hand: 2 × 2 cells of 250 × 250 pixels and three flat-colour
// tiles, created through the real main window, its bytes and placements compared with
// what the run's rules give when worked through here, step by step, from the decoded
// background and tiles (a JPEG may move a flat colour by one). Also: a tile whose
// reduced file cannot be read, and an abort while the tiles are analysed.
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/MosaicRun.h"
#include "mosaic/ProcessingDlg.h"
#include "support/MosaicAppFixture.h"
#include "support/RampJpeg.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace res;

namespace {

using testing_support::bytesOf;
using testing_support::Rgb;

constexpr int kCell = 250;    // the settings take no mosaic under 500 × 500 pixels
constexpr int kCols = 2;      // 2 × 2 cells
constexpr int kRows = 2;
constexpr int kCells = kCols * kRows;
constexpr int kRed = 2, kGreen = 1, kBlue = 0;   // byte of each channel in a pixel
// Indexed by channel number (0 red, 1 green, 2 blue), giving the byte of a pixel that holds it;
// the loops below use it to turn a channel into a byte offset.
constexpr int kChannelBytes[3] = {kRed, kGreen, kBlue};

// A bottom-up 24-bit picture, rows padded to 4 bytes.
struct Picture {
    // Width and height in pixels; bytes holds height rows of stride bytes each, row 0 at the
    // bottom.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Picture() = default;
    // Allocates stride × height bytes, all zero.
    Picture(int w, int h) : width(w), height(h), bytes(stride() * size_t(h), 0) {}
    // Each row is 3·width bytes rounded up to a multiple of 4. Width 250 gives 750 → 752, and
    // width 600 gives 1800 exactly.
    size_t stride() const { return size_t((width * 3 + 3) / 4 * 4); }
    // byte is the offset inside the pixel: kRed, kGreen or kBlue.
    uint8_t& at(int x, int y, int byte) { return bytes[size_t(y) * stride() + size_t(x) * 3 + size_t(byte)]; }
    uint8_t at(int x, int y, int byte) const { return bytes[size_t(y) * stride() + size_t(x) * 3 + size_t(byte)]; }
};

Picture pictureOf(const CQvImage& image)
{
    // Width and height come from the image, and bytesOf's vector of its pixels replaces the zeroed
    // buffer.
    Picture p(image.width, image.height);
    p.bytes = bytesOf(&image);
    return p;
}

// The colour of a picture that must be flat, or a failure.
Rgb flatColour(const std::string& path)
{
    // EXPECT rather than ASSERT, so a failed load and every differing pixel are reported and the
    // function still returns. An empty picture yields a default Rgb.
    CQvImage image;
    EXPECT_TRUE(image.LoadImageFile(path)) << path;
    const Picture p = pictureOf(image);
    EXPECT_GT(p.width, 0) << path;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(p.at(x, y, b), p.at(0, 0, b)) << path << " is not flat at " << x << "," << y;
    // The colour is that of pixel (0, 0), the first byte triple of the bottom row.
    return p.width > 0 ? Rgb{p.at(0, 0, kRed), p.at(0, 0, kGreen), p.at(0, 0, kBlue)} : Rgb{};
}

// Channel 0 is red, 1 green, 2 blue, as in kChannelBytes.
int channel(const Rgb& c, int ch) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; }

// A real value as a byte: 255 above 255, 0 below 0, otherwise cut to a whole number.
int byteOf(double u) { return u > 255.0 ? 255 : u >= 0.0 ? int(u) : 0; }

// The runtime generator after seeding with 0.
struct Generator {
    // The state wraps modulo 2³² as a uint32_t, and next returns bits 16 to 30 of the new state, 0
    // to 32767. From state 0 the first call gives 2531011 >> 16 = 38.
    uint32_t state = 0;
    int next()
    {
        state = state * 214013u + 2531011u;
        return int((state >> 16) & 0x7fff);
    }
};

// The per-case settings that apply() copies into the document and workedRun follows. The case
// table fills them positionally in this order.
struct Settings {
    int selection = 0;    // 0 optimal picture by red, green and blue; 2 dot picture
    bool correctTiles = true;
    int tileCorrection = 50;
    bool correctBackground = true;
    int backgroundCorrection = 50;
    bool blend = false;
    int blendPercent = 50;
};

// The user's settings that every case shares; the dot picture holds its own n, scatter
// degrees and weights for the run.
constexpr int kGridSize = 3;
// kScatter1 bounds how many candidates a cell may take, and kScatter2 the spread of the random
// channel factors; both grow with the cell's place in the order, as Selector::optimal shows.
constexpr int kScatter1 = 3;
constexpr int kScatter2 = 4;
// All three channel weights are equal.
constexpr int kWeight = 50;
constexpr int kDiffusion[4] = {7, 1, 5, 3};   // right, below right, below, below left

// The colours are read back from files, so the program's own JPEG decoding is what the worked run
// starts from.
struct Inputs {
    Picture background;          // as opened
    std::vector<Rgb> analysed;   // each tile's colour in the tile pass
    std::vector<Rgb> reduced;    // each tile's colour as its reduced file reads back
};

// What the comparison needs from a worked run.
struct Outcome {
    std::vector<uint8_t> mosaic;
    std::vector<int> placed;   // raster order from the top left
    std::vector<int> orderCols, orderRows;
    std::vector<double> varianceSums;   // per cell in processing order
};

// ----- the run, worked through

void correctBackground(Picture& p, const std::vector<Rgb>& tiles, int percent)
{
    // Channel levels: input low = −(the smallest tile mean), input high = 510 − (the
    // largest), output 0 to 255, blended with the byte by the percentage.
    for (int ch = 0; ch < 3; ++ch) {
        // For the red channel of the three tiles (200, 60, 50), lo is 50 and hi is 200, so input
        // low is −50, input high 310 and k = 255 / 360. A byte of 190 maps to k·240 = 170, and at
        // 50 % becomes (50·170 + 50·190)·0.01 = 180.
        int lo = 255, hi = 0;
        for (const Rgb& t : tiles) {
            lo = std::min(lo, channel(t, ch));
            hi = std::max(hi, channel(t, ch));
        }
        const double inLow = -lo, inHigh = 510 - hi;
        const double k = (255.0 - 0.0) / (inHigh - inLow);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t& v = p.at(x, y, kChannelBytes[ch]);
                v = uint8_t(byteOf((percent * (0.0 + k * (v - inLow)) + (100 - percent) * v) * 0.01));
            }
    }
    // Then every pixel moves towards the tiles' mean colour by the percentage.
    for (int ch = 0; ch < 3; ++ch) {
        double sum = 0;
        for (const Rgb& t : tiles)
            sum += channel(t, ch);
        // The second pass runs on the level-corrected picture, so its mean is measured after the
        // first pass. The target is the tiles' mean cut to a whole number, e.g. (200 + 60 + 50) /
        // 3 → 103 for red. With a picture mean of 120, d is −17, and at 50 % a byte of 190 becomes
        // int((50·173 + 50·190)·0.01) = 181.
        const int target = int(sum / double(tiles.size()));
        long total = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                total += p.at(x, y, kChannelBytes[ch]);
        const int d = target - int(total / (long(p.width) * p.height));
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t& v = p.at(x, y, kChannelBytes[ch]);
                v = uint8_t(std::clamp(int((percent * (v + d) + (100 - percent) * v) * 0.01), 0, 255));
            }
    }
}

Picture bilinear(const Picture& src, int w, int h)
{
    Picture out(w, h);
    // The scale is w / (src.width − 1), so the source x, x·(src.width − 1)/w, stays below the last
    // column and t + 1 is always a valid index. For 600 → 500 pixels, x = 250 gives sx = 299.5:
    // columns 299 and 300, each weighted 0.5.
    const double kx = double(w) / (src.width - 1);
    const double ky = double(h) / (src.height - 1);
    for (int y = 0; y < h; ++y) {
        const double sy = y / ky;
        const int v = int(sy);
        const double fy = sy - v;
        for (int x = 0; x < w; ++x) {
            const double sx = x / kx;
            const int t = int(sx);
            const double fx = sx - t;
            // The four neighbours are weighted by their distance in x and y, and the sum is cut to
            // a byte by byteOf.
            for (int b = 0; b < 3; ++b)
                out.at(x, y, b) = uint8_t(byteOf(
                    (1 - fx) * (1 - fy) * src.at(t, v, b) + fx * (1 - fy) * src.at(t + 1, v, b) +
                    (1 - fx) * fy * src.at(t, v + 1, b) + fx * fy * src.at(t + 1, v + 1, b)));
        }
    }
    return out;
}

// Block means of one cell (n × n blocks of cellWidth / n pixels, from the bottom).
struct CellBlocks {
    // Block j sits at block row j / n and block column j % n, rows counted from the bottom of the
    // cell.
    std::vector<double> mean[3];   // red, green, blue per block
};

CellBlocks blocksOf(const Picture& p, int col, int row, int n)
{
    CellBlocks c;
    // Blocks are kCell / n pixels. With n = 3 they are 83 pixels, covering 249 of the 250, so the
    // cell's last row and column belong to no block; with n = 1 the single block is the whole
    // cell.
    const int bw = kCell / n, bh = kCell / n;
    for (int j = 0; j < n * n; ++j)
        for (int ch = 0; ch < 3; ++ch) {
            double sum = 0;
            for (int y = row * kCell + (j / n) * bh; y < row * kCell + (j / n + 1) * bh; ++y)
                for (int x = col * kCell + (j % n) * bw; x < col * kCell + (j % n + 1) * bw; ++x)
                    sum += p.at(x, y, kChannelBytes[ch]);
            c.mean[ch].push_back(sum / (bw * bh));
        }
    return c;
}

double varianceSum(const CellBlocks& c)
{
    // For each channel, the population variance of the cell's block means; the three are added.
    // With a single block every cell scores 0.
    double total = 0;
    for (int ch = 0; ch < 3; ++ch) {
        const size_t blocks = c.mean[ch].size();
        double m = 0;
        for (double v : c.mean[ch])
            m += v;
        m /= double(blocks);
        double s = 0;
        for (double v : c.mean[ch])
            s += (v - m) * (v - m);
        total += s / double(blocks);
    }
    return total;
}

struct Selector {
    // The tile colours are held by reference, so the vector passed in must outlive the selector.
    // One generator and one candidate list serve every cell of a run, so the random draws and the
    // candidate window carry on from cell to cell.
    Selector(const std::vector<Rgb>& tiles, int n) : tiles(tiles), n(n), uses(tiles.size(), 0) {}

    const std::vector<Rgb>& tiles;
    int n;
    Generator random;
    std::vector<int> candidates;
    std::vector<int> uses;
    // Dot picture: the carry along the scan and two error rows (red, green, blue).
    double carry[3] = {0, 0, 0};
    std::vector<double> rowsA[3], rowsB[3];

    int optimal(const CellBlocks& cell, int k)
    {
        // r is how many candidates this cell may add, and v the spread of the random factors. Over
        // the four cells r runs 1, 1, 2, 3 and v runs 1, 2, 3, 4; for example, k = 3 gives
        // trunc(3·3/4) + 1 = 3.
        const int r = int(std::trunc(double(kScatter1) * k / kCells)) + 1;
        const int v = int(std::trunc(double(kScatter2) * k / kCells)) + 1;
        std::vector<double> scores;
        for (const Rgb& t : tiles) {
            // d[ch] sums the distance from each block mean to the tile's colour; the division by
            // the block count comes in the score.
            double d[3] = {0, 0, 0};
            for (int ch = 0; ch < 3; ++ch)
                for (double m : cell.mean[ch])
                    d[ch] += std::fabs(m - channel(t, ch));
            int f[3];
            for (int& x : f)
                x = random.next() % v - v + 100;
            const double area = n * n;
            // The score is the weighted mean of the three channels' average block distances.
            scores.push_back((double(kWeight * f[0]) * d[0] / area + double(kWeight * f[1]) * d[1] / area +
                              double(kWeight * f[2]) * d[2] / area) /
                             double(kWeight * f[0] + kWeight * f[1] + kWeight * f[2]));
        }
        // The threshold of the pass before the last.
        double T = 255.0, X = 255.0, A = 0.0, Tc = 255.0;
        // Each pass counts the scores below T and sets T to the running average. The loop stops
        // when at most r scores pass or the count stays the same.
        for (int last = 0;;) {
            int i = 0;
            for (double s : scores)
                if (s < T) {
                    ++i;
                    A += s;
                }
            Tc = X;
            A = A / i;
            X = T;
            T = A;
            if (i <= r || i == last)
                break;
            last = i;
        }
        // One draw picks the scan direction: from the last tile down on an even draw.
        const bool downwards = random.next() % 2 == 0;
        const int count = int(tiles.size());
        // At most r tiles scoring below Tc are appended, in the scan direction.
        for (int step = 0, appended = 0; step < count && appended < r; ++step) {
            const int c = downwards ? count - 1 - step : step;
            if (scores[size_t(c)] < Tc) {
                candidates.push_back(c);
                ++appended;
            }
        }
        // The window is the last r candidates, which reaches into earlier cells' candidates when
        // this cell added fewer than r. The least-used tile in it wins, and on equal uses the
        // earlier entry stays.
        const size_t first = candidates.size() > size_t(r) ? candidates.size() - size_t(r) : 0;
        int best = -1;
        for (size_t e = first; e < candidates.size(); ++e)
            if (best < 0 || uses[size_t(candidates[e])] < uses[size_t(best)])
                best = candidates[e];
        return best;
    }

    int dot(const CellBlocks& cell, int col, int row)
    {
        // resize sizes the error rows to the column count on the first call and keeps their values
        // afterwards.
        for (auto* rows : {&rowsA, &rowsB})
            for (auto& v : *rows)
                v.resize(kCols, 0.0);
        // The two rows swap roles by parity: row 0 reads errors from rowsB and passes them down
        // into rowsA, and row 1 does the reverse.
        std::vector<double>* current = row % 2 == 0 ? rowsB : rowsA;
        std::vector<double>* next = row % 2 == 0 ? rowsA : rowsB;
        int result = 0;
        // best starts at 3·255. The distance uses each channel's error cut toward zero, and the
        // strict < keeps the first tile on equal distances.
        double best = 765.0;
        double e[3] = {255, 255, 255};
        for (size_t j = 0; j < tiles.size(); ++j) {
            double err[3];
            double d = 0;
            for (int ch = 0; ch < 3; ++ch) {
                // Only block 0 is used, as the dot picture runs with n = 1. The error adds what
                // the row above passed down to this column and the carry from the previous cell.
                err[ch] = cell.mean[ch][0] - channel(tiles[j], ch) + current[ch][size_t(col)] + carry[ch];
                d += std::fabs(std::trunc(err[ch]));
            }
            if (d < best) {
                best = d;
                result = int(j);
                std::copy(err, err + 3, e);
            }
        }
        // The coefficients add to 16. An error of 32 sends 14 to the right on rows after the
        // first, 10 below, 2 below ahead and 6 below behind; on row 0 the whole error is carried.
        const double m = kDiffusion[0] + kDiffusion[1] + kDiffusion[2] + kDiffusion[3];
        auto share = [m](int c, double err) { return c * err / m * 100 * 0.01; };
        const bool odd = row % 2 != 0;
        for (int ch = 0; ch < 3; ++ch) {
            carry[ch] = row == 0 ? 100 * e[ch] * 0.01 : share(kDiffusion[0], e[ch]);
            next[ch][size_t(col)] += share(kDiffusion[2], e[ch]);
            // Odd rows are scanned right to left, so there "ahead" is the column to the left.
            const int ahead = odd ? col - 1 : col + 1, behind = odd ? col + 1 : col - 1;
            if (ahead >= 0 && ahead < kCols)
                next[ch][size_t(ahead)] += share(kDiffusion[1], e[ch]);
            if (behind >= 0 && behind < kCols)
                next[ch][size_t(behind)] += share(kDiffusion[3], e[ch]);
            // Cleared so this slot is empty when the array next becomes the row that receives
            // errors.
            current[ch][size_t(col)] = 0.0;
        }
        return result;
    }
};

Outcome workedRun(const Inputs& in, const Settings& s)
{
    // The dot picture uses one block per cell; the other selections use kGridSize × kGridSize
    // blocks.
    const bool dot = s.selection == 2;
    const int n = dot ? 1 : kGridSize;
    Picture background = in.background;
    // The background is corrected with the analysed tile colours, not the reduced ones.
    if (s.correctBackground)
        correctBackground(background, in.analysed, s.backgroundCorrection);
    Picture mosaic = bilinear(background, kCols * kCell, kRows * kCell);
    // Block means come from this copy, so tiles already painted into mosaic do not change the
    // means of later cells.
    const Picture prepared = mosaic;

    // Cells from the bottom row; the processing order.
    std::vector<CellBlocks> cells;
    std::vector<int> cols, rows;
    std::vector<double> sums;
    // Cells are listed from the bottom row up, left to right within a row.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            cells.push_back(blocksOf(prepared, col, row, n));
            cols.push_back(col);
            rows.push_back(row);
            sums.push_back(varianceSum(cells.back()));
        }
    if (dot) {
        // For the dot picture, odd rows run right to left, so the scan snakes: (0,0), (1,0),
        // (1,1), (0,1).
        for (int row = 1; row < kRows; row += 2)
            std::reverse(cols.begin() + row * kCols, cols.begin() + (row + 1) * kCols);
    } else {
        // Otherwise an exchange sort puts the cells in falling order of variance sum. Cells with
        // equal sums may come out in either order, which the test keeps clear of.
        for (int i = 0; i < kCells - 1; ++i)
            for (int j = i + 1; j < kCells; ++j)
                if (sums[size_t(j)] > sums[size_t(i)]) {
                    std::swap(sums[size_t(i)], sums[size_t(j)]);
                    std::swap(cols[size_t(i)], cols[size_t(j)]);
                    std::swap(rows[size_t(i)], rows[size_t(j)]);
                }
    }

    Outcome out;
    out.orderCols = cols;
    out.orderRows = rows;
    out.varianceSums = sums;
    // Tiles are chosen by their analysed colours but painted with their reduced colours.
    Selector choose(in.analysed, n);
    std::vector<int> placedAt(kCells, -1);
    for (int k = 0; k < kCells; ++k) {
        const int col = cols[size_t(k)], row = rows[size_t(k)];
        const CellBlocks& cell = cells[size_t(row * kCols + col)];
        const int t = dot ? choose.dot(cell, col, row) : choose.optimal(cell, k);
        ++choose.uses[size_t(t)];
        placedAt[size_t(row * kCols + col)] = t;
        for (int ch = 0; ch < 3; ++ch) {
            int v = channel(in.reduced[size_t(t)], ch);
            if (s.correctTiles) {
                double m = 0;
                for (double b : cell.mean[ch])
                    m += b;
                // The target is the mean of the cell's block means, capped at 255. At 50 %, a tile
                // byte of 200 and a target of 180 give int((50·180 + 50·200)·0.01) = 190.
                const int target = int(std::min(m / double(n * n), 255.0));
                const int d = target - v;
                v = std::clamp(int((s.tileCorrection * (v + d) + (100 - s.tileCorrection) * v) * 0.01), 0, 255);
            }
            // With blending, the pixel becomes (1 − a)·v + a·background, cut to a byte. A blend of
            // 0 % paints the tile colour, and 100 % leaves the prepared background.
            const double a = s.blendPercent * 0.01;
            for (int y = row * kCell; y < (row + 1) * kCell; ++y)
                for (int x = col * kCell; x < (col + 1) * kCell; ++x) {
                    uint8_t& px = mosaic.at(x, y, kChannelBytes[ch]);
                    px = s.blend ? uint8_t(byteOf((1 - a) * v + a * px)) : uint8_t(v);
                }
        }
    }
    // Placements are written out top row first, matching the program's raster order from the top
    // left.
    for (int row = kRows - 1; row >= 0; --row)
        for (int col = 0; col < kCols; ++col)
            out.placed.push_back(placedAt[size_t(row * kCols + col)]);
    out.mosaic = mosaic.bytes;
    return out;
}

// Equal bytes, or the first pixel that differs.
testing::AssertionResult samePicture(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected,
                                     size_t stride)
{
    // Sizes are compared first, then bytes up to the first difference. With a 1500-byte stride,
    // byte 3004 is reported as pixel 1, 2 from the bottom, byte 1.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " bytes instead of " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return testing::AssertionFailure() << "pixel " << (i % stride) / 3 << "," << i / stride
                                               << " (from the bottom) byte " << i % 3 << ": " << int(actual[i])
                                               << " instead of " << int(expected[i]);
    return testing::AssertionSuccess();
}

// ----- the program

class MosaicRunByHandTest : public testing_support::MosaicAppFixture {
protected:
    MosaicRunByHandTest() : MosaicAppFixture("kuorin-by-hand") {}

    void SetUp() override
    {
        // The base set-up runs first, and nothing is written if it failed fatally.
        MosaicAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeBackground(temp.file("background.jpg"));
        tileFolder = temp.path() / "tiles";
        fs::create_directories(tileFolder);
        // Three flat 256 × 256 tiles, each leaning to one of red, green and blue.
        const Rgb colours[] = {{200, 60, 50}, {60, 180, 70}, {50, 70, 200}};
        for (int i = 0; i < 3; ++i)
            testing_support::writeJpeg((tileFolder / ("t" + std::to_string(i) + ".jpg")).string(), 256, 256,
                                       colours[i], 0);
    }

    // Four quadrants near the tiles' colours and grey, each with a ramp of its own
    // steepness, so that the cells differ in variance.
    static void writeBackground(const std::string& path)
    {
        // The pixel buffer is filled directly and saved as a JPEG, so the program opens a decoded
        // copy of it.
        CQvImage pic;
        pic.width = 600;
        pic.height = 600;
        pic.bytesPerPixel = 3;
        pic.pixels = CQvImage::AllocPictureBuffer(600, 600);
        const Rgb base[4] = {{190, 70, 60}, {70, 170, 80}, {60, 80, 190}, {128, 128, 128}};
        const int ramp[4] = {6, 20, 44, 80};
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x) {
                // q picks the quadrant from the 300-pixel halves of y and x.
                const int q = (y >= 300 ? 2 : 0) + (x >= 300 ? 1 : 0);
                // d runs from −ramp/2 where x%300 + y%300 is 0 to +ramp/2 where it is 598; with
                // ramp 80 it goes from −40 to 40. Red moves by d, green by half of it and blue
                // against it.
                const int d = ramp[q] * (x % 300 + y % 300) / 598 - ramp[q] / 2;
                uint8_t* p = pic.pixels + size_t(y) * pic.Stride() + size_t(x) * 3;
                p[kBlue] = uint8_t(std::clamp(base[q].b - d, 0, 255));
                p[kGreen] = uint8_t(std::clamp(base[q].g + d / 2, 0, 255));
                p[kRed] = uint8_t(std::clamp(base[q].r + d, 0, 255));
            }
        ASSERT_TRUE(pic.SaveJpeg(path));
    }

    void openBackgroundAndTiles(const fs::path& folder, size_t tiles)
    {
        prompts.openAnswers.push_back(QString::fromStdString(temp.file("background.jpg")));
        withModal([&] { send(ID_MOSAIC_OPEN_BACKGROUND); }, [](QDialog& d) { d.accept(); });
        ASSERT_TRUE(doc->backgroundImage && doc->backgroundImage->pixels);
        prompts.folderAnswers.push_back(QString::fromStdString(folder.string()));
        send(ID_TILE_ADD_FOLDER);
        ASSERT_EQ(doc->tileNames.size(), tiles);
        // 500 × 500 with 250-pixel cells gives the 2 × 2 grid the worked run assumes, and the
        // ASSERTs stop the helper if it does not.
        confirmSettings("500", "500", "250", "250");
        ASSERT_EQ(doc->colCount, kCols);
        ASSERT_EQ(doc->rowCount, kRows);
    }

    void apply(const Settings& s)
    {
        // Every setting workedRun depends on is written here, so no earlier case leaves one
        // behind. A diffusion strength of 100 matches the ×100×0.01 in the worked share.
        doc->selectionType = s.selection;
        doc->calculationMethod = 0;
        doc->gridSize = kGridSize;
        doc->scatter1 = kScatter1;
        doc->scatter2 = kScatter2;
        doc->weightRedHue = doc->weightGreenSaturation = doc->weightBlueBrightness = kWeight;
        doc->diffusionStrength = 100;
        doc->coefRight = kDiffusion[0];
        doc->coefBelowRight = kDiffusion[1];
        doc->coefBelow = kDiffusion[2];
        doc->coefBelowLeft = kDiffusion[3];
        doc->correctTiles = s.correctTiles ? 1 : 0;
        doc->tileCorrection = s.tileCorrection;
        doc->correctBackground = s.correctBackground ? 1 : 0;
        doc->backgroundCorrection = s.backgroundCorrection;
        doc->blendBackground = s.blend ? 1 : 0;
        doc->blendPercent = s.blendPercent;
    }

    QAbstractButton* abortButton()
    {
        // Returns null while no processing dialog is visible, so a timer may call it before the
        // run opens the dialog.
        QDialog* processing = g_pVelmoraView->processingDlg ? g_pVelmoraView->processingDlg->window() : nullptr;
        if (!processing || !processing->isVisible())
            return nullptr;
        for (QAbstractButton* b : processing->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("中止"))
                return b;
        return nullptr;
    }

    fs::path tileFolder;
};

// Each case is run through the program and worked through here from the same decoded inputs.
// Bytes, placements and processing order must match exactly.
TEST_F(MosaicRunByHandTest, BytesAndPlacementsAreThoseTheRulesGive)
{
    struct Case {
        const char* name;
        int command;
        Settings settings;
    };
    const Case cases[] = {
        {"high quality, both corrections at 50", ID_MOSAIC_CREATE_HQ, {0, true, 50, true, 50, false, 50}},
        {"fast, both corrections at 50", ID_MOSAIC_CREATE_FAST, {0, true, 50, true, 50, false, 50}},
        {"tiles uncorrected, background corrected by 0, blend 0", ID_MOSAIC_CREATE_HQ,
         {0, false, 50, true, 0, true, 0}},
        {"tile correction 100, background uncorrected, blend 40", ID_MOSAIC_CREATE_FAST,
         {0, true, 100, false, 50, true, 40}},
        {"tile correction 30, blend 100", ID_MOSAIC_CREATE_HQ, {0, true, 30, true, 50, true, 100}},
        {"dot picture, high quality", ID_MOSAIC_CREATE_HQ, {2, true, 50, true, 50, false, 50}},
        {"dot picture, fast, tiles uncorrected", ID_MOSAIC_CREATE_FAST, {2, false, 50, true, 50, false, 50}},
    };
    openBackgroundAndTiles(tileFolder, 3);
    Inputs in;
    // Captured once from the opened background; every case starts from it again after
    // ID_MOSAIC_BACK.
    in.background = pictureOf(*doc->backgroundImage);
    for (const std::string& path : doc->tileSourcePaths)
        in.analysed.push_back(flatColour(path));
    // The reduced files are read back before they are deleted.
    doc->runObserver.phaseDone = [&](mosaic::RunPhase phase) {
        if (phase != mosaic::RunPhase::Tiles)
            return;
        // Refilled on each run, since the observer stays set for every case.
        in.reduced.clear();
        for (const std::string& path : doc->tileTempPaths)
            in.reduced.push_back(flatColour(path));
    };

    std::vector<std::vector<int>> placements;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apply(c.settings);
        ASSERT_TRUE(send(c.command));
        ASSERT_EQ(prompts.messages().back().toStdString(), "完了");
        // Three reduced colours must have been seen during this run.
        ASSERT_EQ(in.reduced.size(), 3u);
        const Outcome expected = workedRun(in, c.settings);
        // The fixture keeps clear of ties in the ordering.
        for (size_t k = 1; k < expected.varianceSums.size() && c.settings.selection == 0; ++k) {
            // This check applies only to the optimal selection. With one block per cell, the dot
            // picture's sums are all 0, and its order does not depend on them.
            ASSERT_GT(expected.varianceSums[k - 1] - expected.varianceSums[k], 1.0);
        }

        EXPECT_EQ(doc->backgroundImage->width, kCols * kCell);
        EXPECT_EQ(doc->backgroundImage->height, kRows * kCell);
        EXPECT_TRUE(samePicture(bytesOf(doc->backgroundImage), expected.mosaic, doc->backgroundImage->Stride()));
        EXPECT_EQ(doc->lastRun.placedTiles, expected.placed);
        EXPECT_EQ(doc->orderCols, expected.orderCols);
        EXPECT_EQ(doc->orderRows, expected.orderRows);
        placements.push_back(expected.placed);
        ASSERT_TRUE(send(ID_MOSAIC_BACK));
        ASSERT_EQ(doc->backgroundShown, 1);
        // Going back must restore the opened background byte for byte before the next case.
        EXPECT_EQ(bytesOf(doc->backgroundImage), in.background.bytes);
    }
    // The fixture places more than one tile, so a swapped cell or tile shows.
    for (const std::vector<int>& placed : placements)
        EXPECT_GT(std::set<int>(placed.begin(), placed.end()).size(), 1u);
}

TEST_F(MosaicRunByHandTest, AnAbortWhileTheTilesAreAnalysedLeavesTheBackgroundAsItWas)
{
    openBackgroundAndTiles(tileFolder, 3);
    // apply({}) uses the Settings defaults.
    apply({});
    const std::vector<uint8_t> background = bytesOf(doc->backgroundImage);
    const int width = doc->backgroundImage->width, height = doc->backgroundImage->height;
    bool tilesDone = false;
    // tilesDone records whether the Tiles phase ever finished.
    doc->runObserver.phaseDone = [&](mosaic::RunPhase phase) {
        tilesDone = tilesDone || phase == mosaic::RunPhase::Tiles;
    };
    // Clicked as soon as the first tile has been analysed.
    size_t analysedAtAbort = 0;
    QTimer clicker;
    // A zero-interval timer fires whenever the run lets events through. It clicks once: the first
    // time it finds the button with at least one block mean stored.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        QAbstractButton* abort = abortButton();
        if (abort && !doc->tileMeanR.empty() && analysedAtAbort == 0) {
            analysedAtAbort = doc->tileMeanR.size();
            abort->click();
        }
    });
    clicker.start(0);
    ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
    clicker.stop();
    EXPECT_FALSE(tilesDone);
    EXPECT_GT(analysedAtAbort, 0u);
    // Each tile has kGridSize² = 9 block means, so fewer than 27 means the abort came before all
    // three tiles were analysed.
    EXPECT_LT(analysedAtAbort, size_t(3 * kGridSize * kGridSize));
    EXPECT_EQ(prompts.messages().back().toStdString(), "処理を中止しました。");
    EXPECT_EQ(doc->busy, 0);
    EXPECT_EQ(doc->backgroundShown, 1);
    EXPECT_EQ(doc->backgroundImage->width, width);
    EXPECT_EQ(doc->backgroundImage->height, height);
    EXPECT_EQ(bytesOf(doc->backgroundImage), background);
    EXPECT_TRUE(doc->placedTiles.empty());
    EXPECT_FALSE(doc->lastRun.present);
    for (const std::string& path : doc->tileTempPaths)
        EXPECT_FALSE(fs::exists(path)) << path;
}

TEST_F(MosaicRunByHandTest, ATileWhoseReducedFileCannotBeReadLeavesTheCellsToTheOther)
{
    // Two tiles; one reduced file is spoilt after the tile pass. Wide scatter degrees make
    // the window of later cells reach back to the candidates of the first cell.
    const fs::path two = temp.path() / "two";
    fs::create_directories(two);
    testing_support::writeJpeg((two / "a.jpg").string(), 256, 256, {200, 60, 50}, 0);
    testing_support::writeJpeg((two / "b.jpg").string(), 256, 256, {60, 180, 70}, 0);
    openBackgroundAndTiles(two, 2);
    // The same run is made twice, spoiling tile 0 and then tile 1.
    for (const int spoilt : {0, 1}) {
        SCOPED_TRACE("unreadable tile " + std::to_string(spoilt));
        // All tiles are re-enabled, since the previous pass disabled the spoilt one.
        std::fill(doc->tileEnabled.begin(), doc->tileEnabled.end(), 1);
        // With scatter 10, Selector::optimal's formula gives r = 1, 3, 6 and 8 for the four cells.
        doc->scatter1 = 10;
        doc->scatter2 = 10;
        doc->runObserver.phaseDone = [&](mosaic::RunPhase phase) {
            // The file is overwritten after the reduced files exist and before any cell is placed.
            if (phase == mosaic::RunPhase::Tiles)
                std::ofstream(doc->tileTempPaths[size_t(spoilt)], std::ios::trunc) << "not a picture";
        };
        ASSERT_TRUE(send(ID_MOSAIC_CREATE_HQ));
        doc->runObserver = {};
        EXPECT_EQ(prompts.messages().back().toStdString(), "完了");
        EXPECT_EQ(doc->tileEnabled[size_t(spoilt)], 0);
        // Every one of the four cells goes to the other tile, giving it 4 uses.
        EXPECT_EQ(doc->lastRun.placedTiles, std::vector<int>(kCells, 1 - spoilt));
        EXPECT_EQ(doc->tileUseCount[size_t(1 - spoilt)], kCells);
        // The program goes back only when the mosaic is shown, so the next pass starts from the
        // background.
        if (doc->backgroundShown == 0) {
            ASSERT_TRUE(send(ID_MOSAIC_BACK));
        }
    }
}

} // namespace
