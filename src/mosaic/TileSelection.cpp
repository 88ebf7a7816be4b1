#include "mosaic/TileSelection.h"

#include "core/CrtRand.h"
#include "image/QvImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mosaic {
namespace {

// A tile may be chosen only while it is both analysed and in the tile list.
size_t tilesInReach(const SelectionLists& lists, int n)
{
    return std::min(lists.tiles.analysedTiles(n), lists.enabled.size());
}

bool cellInReach(const CellStatisticsLists& cells, int col, int row, int colCount, int n)
{
    if (n < 1 || col < 0 || row < 0 || col >= colCount)
        return false;
    const size_t last = CellStatisticsLists::index(row, col, colCount, n, n * n - 1);
    return last < cells.meanR.size() && last < cells.meanG.size() && last < cells.meanB.size();
}

int randomFactor(int spread) { return core::CrtRand::next() % spread - spread + 100; }

// Number of scores strictly below the threshold, and their sum. A score that is not a
// number is never below.
int countBelow(const std::vector<double>& scores, double threshold, double& sum)
{
    int below = 0;
    for (double s : scores)
        if (s < threshold) {
            ++below;
            sum += s;
        }
    return below;
}

// The threshold candidates must lie under: the threshold of the pass before the last.
// The running sum is not reset between passes, so each later threshold is
// (the previous threshold + the sum of the scores below it) / their number.
double candidateThreshold(const std::vector<double>& scores, int candidatesPerCell)
{
    double threshold = 255.0;
    double previous = 255.0;
    double sum = 0.0;
    int last = 0;
    // The passes settle well within this; it only bounds a search that would not.
    const size_t maxPasses = scores.size() + 64;
    double candidate = previous;
    for (size_t pass = 0; pass < maxPasses; ++pass) {
        const int below = countBelow(scores, threshold, sum);
        candidate = previous;
        if (below > 0)
            sum = sum / below;
        previous = threshold;
        threshold = sum;
        if (below <= candidatesPerCell || below == last)
            break;
        last = below;
    }
    return candidate;
}

} // namespace

Ramp rampFor(int scatter1, int scatter2, int k, int N)
{
    if (N <= 0)
        return {};
    const double r = std::trunc(static_cast<double>(scatter1) * k / N) + 1;
    const double v = std::trunc(static_cast<double>(scatter2) * k / N) + 1;
    return {static_cast<int>(r), static_cast<int>(v)};
}

int selectOptimalTile(SelectionLists& lists, const OptimalSelection& how, int col, int row)
{
    lists.scores.clear();
    const int n = how.gridSize;
    if (!lists.tiles.consistent() || !cellInReach(lists.cells, col, row, how.colCount, n))
        return -1;
    const int blocks = n * n;
    const int spread = std::max(1, how.spread);
    const int wanted = std::max(0, how.candidatesPerCell);

    // The cell's own block values, compared with every tile.
    std::vector<double> cell1(blocks), cell2(blocks), cell3(blocks);
    for (int j = 0; j < blocks; ++j) {
        const size_t h = CellStatisticsLists::index(row, col, how.colCount, n, j);
        const double r = lists.cells.meanR[h], g = lists.cells.meanG[h], b = lists.cells.meanB[h];
        if (how.distance == TileDistance::Hsv) {
            cell1[j] = HueFromRgb(r, g, b);
            cell2[j] = ChromaFromRgb(r, g, b);
            cell3[j] = LumaFromRgb(r, g, b);
        } else {
            cell1[j] = r;
            cell2[j] = g;
            cell3[j] = b;
        }
    }
    const std::vector<double>& tile1 = how.distance == TileDistance::Hsv ? lists.tiles.hue : lists.tiles.meanR;
    const std::vector<double>& tile2 = how.distance == TileDistance::Hsv ? lists.tiles.chroma : lists.tiles.meanG;
    const std::vector<double>& tile3 = how.distance == TileDistance::Hsv ? lists.tiles.luma : lists.tiles.meanB;

    const size_t analysed = lists.tiles.analysedTiles(n);
    const size_t reach = tilesInReach(lists, n);
    const double area = static_cast<double>(blocks);
    const int w1 = how.weightRedHue, w2 = how.weightGreenSaturation, w3 = how.weightBlueBrightness;
    bool anyEligible = false;
    for (size_t c = 0; c < analysed; ++c) {
        const bool eligible = c < reach && lists.enabled[c] != 0
            && (!how.limitUses || (c < lists.useCount.size() && lists.useCount[c] < how.useLimit));
        if (!eligible) {
            lists.scores.push_back(kIneligibleScore);
            continue;
        }
        anyEligible = true;
        double d1 = 0.0, d2 = 0.0, d3 = 0.0;
        for (int j = 0; j < blocks; ++j) {
            const size_t t = TileStatisticsLists::index(c, n, j);
            d1 += std::fabs(cell1[j] - tile1[t]);
            d2 += std::fabs(cell2[j] - tile2[t]);
            d3 += std::fabs(cell3[j] - tile3[t]);
        }
        const int f1 = randomFactor(spread);
        const int f2 = randomFactor(spread);
        const int f3 = randomFactor(spread);
        // All weights 0, or every weighted factor 0, gives 0 / 0: not a number, so the
        // tile is never below a threshold.
        const double weighted = static_cast<double>(w1 * f1) * d1 / area + static_cast<double>(w2 * f2) * d2 / area
            + static_cast<double>(w3 * f3) * d3 / area;
        lists.scores.push_back(weighted / static_cast<double>(w1 * f1 + w2 * f2 + w3 * f3));
    }

    const double threshold = candidateThreshold(lists.scores, wanted);

    // Half the calls gather from the last tile down, half from the first up.
    const bool downwards = core::CrtRand::next() % 2 == 0;
    int appended = 0;
    for (size_t step = 0; step < analysed && appended < wanted; ++step) {
        const size_t c = downwards ? analysed - 1 - step : step;
        if (lists.scores[c] < threshold) {
            lists.candidates.push_back(static_cast<int>(c));
            ++appended;
        }
    }
    if (!anyEligible)
        return -1;

    // The window reaches back into earlier cells' candidates when this call gathered
    // fewer than r. The least used candidate wins, the earliest on ties. A tile disabled
    // since it was gathered (its reduced file could not be read) is passed over, so a
    // retry for the same cell never takes it again.
    const size_t total = lists.candidates.size();
    const size_t first = total > size_t(wanted) ? total - size_t(wanted) : 0;
    int best = -1;
    for (size_t e = first; e < total; ++e) {
        const int c = lists.candidates[e];
        if (c < 0 || size_t(c) >= lists.useCount.size() || size_t(c) >= lists.enabled.size()
            || lists.enabled[size_t(c)] == 0)
            continue;
        if (best < 0 || lists.useCount[size_t(c)] < lists.useCount[size_t(best)])
            best = c;
    }
    return best;
}

int selectDotTile(SelectionLists& lists, DotErrorState& errors, const DotDiffusion& how, int col, int row)
{
    lists.scores.clear();
    const int colCount = how.colCount;
    if (!lists.tiles.consistent() || !cellInReach(lists.cells, col, row, colCount, 1))
        return -1;

    int result = -1;
    for (size_t c = 0; c < lists.enabled.size(); ++c)
        if (lists.enabled[c] != 0) {
            result = static_cast<int>(c);
            break;
        }

    // Serpentine scan: even rows run left to right, odd rows right to left.
    const bool oddRow = row % 2 != 0;
    std::array<std::vector<double>, 3>& current = oddRow ? errors.rowsA : errors.rowsB;
    std::array<std::vector<double>, 3>& next = oddRow ? errors.rowsB : errors.rowsA;
    auto at = [](const std::vector<double>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0.0; };
    auto add = [](std::vector<double>& v, int i, double x) {
        if (i >= 0 && size_t(i) < v.size())
            v[size_t(i)] += x;
    };

    const size_t h = CellStatisticsLists::index(row, col, colCount, 1, 0);
    double best = kIneligibleScore;
    double eR = 255.0, eG = 255.0, eB = 255.0;
    const size_t reach = tilesInReach(lists, 1);
    for (size_t j = 0; j < reach; ++j) {
        if (lists.enabled[j] == 0)
            continue;
        const size_t t = TileStatisticsLists::index(j, 1, 0);
        const double r = lists.cells.meanR[h] - lists.tiles.meanR[t] + at(current[0], col) + errors.carryR;
        const double g = lists.cells.meanG[h] - lists.tiles.meanG[t] + at(current[1], col) + errors.carryG;
        const double b = lists.cells.meanB[h] - lists.tiles.meanB[t] + at(current[2], col) + errors.carryB;
        // Each error is cut towards zero to a whole number before it counts.
        const double d = std::fabs(std::trunc(r)) + std::fabs(std::trunc(g)) + std::fabs(std::trunc(b));
        if (d < best) {
            best = d;
            result = static_cast<int>(j);
            eR = r;
            eG = g;
            eB = b;
        }
    }

    const int m = how.coefRight + how.coefBelowRight + how.coefBelow + how.coefBelowLeft;
    if (m == 0)
        return result;
    const double s = how.strength;
    auto share = [&](int coef, double e) { return coef * e / m * s * 0.01; };
    const double error[3] = {eR, eG, eB};
    double* carry[3] = {&errors.carryR, &errors.carryG, &errors.carryB};
    // Ahead and behind along the next row follow the scan direction of this row.
    const int ahead = oddRow ? col - 1 : col + 1;
    const int behind = oddRow ? col + 1 : col - 1;
    for (int ch = 0; ch < 3; ++ch) {
        // The first row passes its whole error on along the scan.
        *carry[ch] = row == 0 ? s * error[ch] * 0.01 : share(how.coefRight, error[ch]);
        add(next[ch], col, share(how.coefBelow, error[ch]));
        if (ahead >= 0 && ahead <= colCount - 1)
            add(next[ch], ahead, share(how.coefBelowRight, error[ch]));
        if (behind >= 0 && behind <= colCount - 1)
            add(next[ch], behind, share(how.coefBelowLeft, error[ch]));
    }
    for (int ch = 0; ch < 3; ++ch)
        if (col >= 0 && size_t(col) < current[ch].size())
            current[ch][size_t(col)] = 0.0;
    return result;
}

} // namespace mosaic
