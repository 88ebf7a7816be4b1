#pragma once
// Colour statistics over the tiles that may be placed, which the background correction
// moves the background towards. A tile counts when it is analysed, still in the tile
// list and enabled (the tile list can be cleared while the statistics lists stay).
#include "mosaic/MosaicTypes.h"

#include <vector>

namespace mosaic {

enum class Channel { Red, Green, Blue };

// Tiles that count.
int countedTiles(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n);

// Mean of every block mean of the counted tiles; 0.0 when no tile counts.
double enabledTileMean(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel);
// Largest per-tile mean of the block means, starting from 0.0 (so 0.0 when no tile counts).
double enabledTileMax(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel);
// Smallest per-tile mean of the block means, starting from 255.0 (so 255.0 when no tile counts).
double enabledTileMin(const TileStatisticsLists& tiles, const std::vector<int>& enabled, int n, Channel channel);

} // namespace mosaic
