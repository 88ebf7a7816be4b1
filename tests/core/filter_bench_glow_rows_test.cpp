// filter_bench rows of the compound glows and the Gaussian blur: the glows commit the
// picture themselves, so their rows run without the commit first, as their commands do.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

namespace fb = filter_bench;

TEST(FilterRegistryGlowRows, TheGlowsAndTheGaussianBlurAreThere)
{
    for (const char* name : {"Pearl", "Haze", "Dull", "SoftGlow"}) {
        const fb::Row* row = fb::registry().find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->kind, fb::RowKind::SelfCommitting) << name;
    }
    const fb::Row* blur = fb::registry().find("GaussianBlur");
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->kind, fb::RowKind::Picture);
    EXPECT_THROW(blur->bind({"3", "4"}), fb::ArgumentError);
}

TEST(FilterRegistryGlowRows, SelfCommittingRowsFindNoBase)
{
    fb::Picture in;
    in.width = 2;
    in.height = 2;
    in.rows.assign(16, 90);
    for (const auto& [kind, committed] :
         {std::pair{fb::RowKind::SelfCommitting, false}, std::pair{fb::RowKind::Picture, true}}) {
        bool hadBase = !committed;
        fb::Call call;
        call.picture = [&](CQvImage& p) { hadBase = p.basePixels != nullptr; };
        fb::Picture out;
        fb::runRow(kind, call, in, out);
        EXPECT_EQ(hadBase, committed);
        EXPECT_EQ(out.rows, in.rows);
    }
}
