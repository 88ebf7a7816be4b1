/*
 * Computes, over the tiles that count, their number and the mean, largest and smallest per-tile
 * mean of one channel's block means. Every function walks only the first reach() entries of the
 * enabled flags and reads a tile's n × n block means through TileStatisticsLists::index.
 */
#include "mosaic/EnabledTileStatistics.h"

#include <algorithm>

namespace mosaic {
namespace {

const std::vector<double>& channelOf(const TileStatisticsLists& tiles, Channel channel)
{
    switch (channel) {
    case Channel::Green: return tiles.meanG;
    case Channel::Blue: return tiles.meanB;
    case Channel::Red: break;
    }
    return tiles.meanR;
}

size_t reach(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n)
{
    // Tiles past either list are ignored: 5 analysed tiles and 3 enabled flags give 3.
    return std::min(tiles.analysedTiles(n), enabled.size());
}

// Mean of one tile's n × n block means, summed in block order.
double tileMean(const std::vector<double>& means, size_t tile, int n)
{
    double sum = 0.0;
    for (int j = 0; j < n * n; ++j)
        sum += means[TileStatisticsLists::index(tile, n, j)];
    return sum / (n * n);
}

} // namespace

int countedTiles(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n)
{
    const size_t count = reach(tiles, enabled, n);
    // A nonzero flag enables a tile; flags beyond the reach are not counted.
    return static_cast<int>(std::count_if(enabled.begin(), enabled.begin() + static_cast<long>(count),
                                          [](int e) { return e != 0; }));
}

double enabledTileMean(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel)
{
    const std::vector<double>& means = channelOf(tiles, channel);
    double sum = 0.0;
    long blocks = 0;
    for (size_t c = 0, count = reach(tiles, enabled, n); c < count; ++c) {
        if (enabled[c] == 0)
            continue;
        for (int j = 0; j < n * n; ++j)
            sum += means[TileStatisticsLists::index(c, n, j)];
        // Every counted tile adds n × n blocks, so the result equals the mean of the per-tile
        // means: tile means 100 and 200 give 150.
        blocks += n * n;
    }
    return blocks > 0 ? sum / static_cast<double>(blocks) : 0.0;
}

double enabledTileMax(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel)
{
    const std::vector<double>& means = channelOf(tiles, channel);
    double result = 0.0;
    for (size_t c = 0, count = reach(tiles, enabled, n); c < count; ++c)
        if (enabled[c] != 0) {
            const double m = tileMean(means, c, n);
            if (m > result)
                result = m;
        }
    return result;
}

double enabledTileMin(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel)
{
    const std::vector<double>& means = channelOf(tiles, channel);
    double result = 255.0;
    for (size_t c = 0, count = reach(tiles, enabled, n); c < count; ++c)
        if (enabled[c] != 0) {
            const double m = tileMean(means, c, n);
            if (m < result)
                result = m;
        }
    return result;
}

} // namespace mosaic
