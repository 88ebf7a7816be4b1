// The polygon-tile and random-shape mosaic rows of filter_bench: all registered, the lattice
// mosaics taking the side and the random shapes the columns and rows.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

namespace fb = filter_bench;

TEST(FilterRegistryPolygonMosaicRows, EveryMosaicIsRegisteredWithItsParameters)
{
    for (const char* name : {"TriangleMosaic", "RhombusMosaic", "HexagonMosaic"}) {
        const fb::Row* row = fb::registry().find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_NO_THROW(row->bind(fb::splitArgs("20"))) << name;
        EXPECT_THROW(row->bind(fb::splitArgs("20,3")), fb::ArgumentError) << name;
    }
    for (const char* name : {"RandomTriangleMosaic", "RandomQuadMosaic"}) {
        const fb::Row* row = fb::registry().find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_NO_THROW(row->bind(fb::splitArgs("810,607"))) << name;
        EXPECT_THROW(row->bind(fb::splitArgs("810")), fb::ArgumentError) << name;
    }
}
