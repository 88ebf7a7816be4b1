// The method table of filter_bench: value conversion and every registered row against
// the same call made directly.
#include "FilterRegistry.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

namespace fb = filter_bench;

namespace {

// 7 × 5 with distinct red, green and blue in every pixel; bottom-up padded rows.
fb::Picture samplePicture()
{
    fb::Picture p;
    p.width = 7;
    p.height = 5;
    const size_t stride = 24;   // 7 × 3 = 21 brought up to 24
    p.rows.assign(stride * 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* px = p.rows.data() + size_t(y) * stride + size_t(x) * 3;
            px[0] = uint8_t(20 + 33 * x + 7 * y);    // blue
            px[1] = uint8_t(250 - 29 * x - 11 * y);  // green
            px[2] = uint8_t(90 + 41 * y + 3 * x);    // red
        }
    return p;
}

} // namespace

TEST(FilterRegistry, EveryRowMatchesTheDirectCall)
{
    const fb::Picture in = samplePicture();
    ASSERT_FALSE(fb::registry().rows().empty());
    for (const fb::Row& row : fb::registry().rows()) {
        SCOPED_TRACE(row.name + " --args \"" + row.sampleArgs + "\"");
        fb::Call bound;
        ASSERT_NO_THROW(bound = row.bind(fb::splitArgs(row.sampleArgs)));
        fb::Picture viaTable, direct;
        fb::runRow(row.kind, bound, in, viaTable);
        fb::runRow(row.kind, row.reference, in, direct);
        // OUT has the size the method gives the picture (7 × 5 unless it resizes).
        EXPECT_EQ(viaTable.width, direct.width);
        EXPECT_EQ(viaTable.height, direct.height);
        EXPECT_EQ(viaTable.rows, direct.rows);
        if (row.kind == fb::RowKind::Unchanged) {
            EXPECT_EQ(viaTable.rows, in.rows);
        }
    }
}

TEST(FilterRegistry, NamesAreUniqueAndThePointOverlayAndHueFiltersAreThere)
{
    std::set<std::string> seen;
    for (const fb::Row& row : fb::registry().rows())
        EXPECT_TRUE(seen.insert(row.name).second) << row.name << " registered twice";
    for (const char* name : {"AddRGB", "AddBrightness", "FillColor", "MapLevels", "GammaCorrect", "Invert",
                             "Grayscale", "Posterize", "Threshold", "GetHistogram", "AverageColorToOver",
                             "ColorBalanceToOver", "ChangeOverRGB", "ShiftOverCyan", "ShiftOverMagenta",
                             "ShiftOverYellow", "ColorBalanceOver", "ColorOverAverage", "LightenOverWithBase",
                             "AdjustHueSaturation", "ChangeOverHSB", "SingleHueFilter", "TwoColorFilter"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
    EXPECT_EQ(fb::registry().find("CQvImage::Invert"), nullptr);
    EXPECT_EQ(fb::registry().find("invert"), nullptr);
}

TEST(FilterRegistry, TheRunsPilesOilPaintingAndBlockMosaicsAreThere)
{
    for (const char* name :
         {"RandomRunsHorizontal", "RandomRunsVertical", "OilPaint", "PileRowsRampToStart", "PileRowsRampToEnd",
          "PileColumnsRampToStart", "PileColumnsRampToEnd", "BrightnessPileRowsRampToStart",
          "BrightnessPileRowsRampToEnd", "BrightnessPileColumnsRampToStart", "BrightnessPileColumnsRampToEnd",
          "ChocolateMosaic", "ChocolateMosaicVertical", "CylinderMosaic", "CylinderMosaicAlt"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
}

TEST(FilterRegistry, TheGradientFadePatternAndEdgeFiltersAreThere)
{
    for (const char* name :
         {"GradientLeftRightBlack", "GradientLeftRightWhite", "GradientTopBottomBlack", "GradientTopBottomWhite",
          "GradientCircleBlack", "GradientCircleWhite", "GradientCenterSidesBlack", "GradientCenterSidesWhite",
          "GradientCenterUpDownBlack", "GradientCenterUpDownWhite", "GradientCornerBlack", "GradientCornerWhite",
          "FadeOutRight", "FadeOutLeft", "FadeOutDown", "FadeOutUp", "FadeOutCircle", "StripeHorizontal",
          "StripeVertical", "ColorDotsDense", "ColorDotsMedium", "ColorDotsSparse", "EdgeBlackBase",
          "EdgeWhiteBase", "EdgeByShade", "EdgeInColor", "EdgeInImageColor"})
        EXPECT_NE(fb::registry().find(name), nullptr) << name;
}

TEST(FilterRegistry, ValuesConvertAsInACall)
{
    using fb::detail::parseArgs;
    // A byte takes the low byte, a 16-bit parameter the low 16 bits; a colour reference is a number.
    const auto ints = parseArgs<uint8_t, int16_t, int, uint32_t, bool>({"300", "-70000", "-5", "16777215", "2"});
    EXPECT_EQ(ints, std::make_tuple(uint8_t(44), int16_t(-4464), -5, uint32_t(0xFFFFFF), true));
    EXPECT_EQ(parseArgs<uint8_t>({"-1"}), std::make_tuple(uint8_t(255)));

    // Reals: the nearest double, then rounded for a single-precision parameter; integers are reals too.
    const auto reals = parseArgs<double, float, double>({"0.1", "0.1", "-3"});
    EXPECT_EQ(std::get<0>(reals), 0.1);
    EXPECT_EQ(std::get<1>(reals), 0.1f);
    EXPECT_EQ(std::get<2>(reals), -3.0);
    EXPECT_EQ(parseArgs<double>({"1e-3"}), std::make_tuple(0.001));
}

TEST(FilterRegistry, RealsAreReadInCNotationWhateverTheLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A locale with a decimal comma, when the machine has one.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"})
        if (std::setlocale(LC_NUMERIC, name))
            break;
    EXPECT_EQ(fb::detail::parseArgs<double>({"2.5"}), std::make_tuple(2.5));
    EXPECT_THROW(fb::detail::parseArgs<double>({"2,5"}), fb::ArgumentError);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FilterRegistry, WrongCountOrFormIsRefused)
{
    using fb::detail::parseArgs;
    using Ints = std::vector<std::string>;
    EXPECT_THROW((parseArgs<int, int, int>(Ints{"1", "2"})), fb::ArgumentError);
    EXPECT_THROW((parseArgs<int, int, int>(Ints{"1", "2", "3", "4"})), fb::ArgumentError);
    EXPECT_THROW((parseArgs<>(Ints{"1"})), fb::ArgumentError);
    EXPECT_NO_THROW((parseArgs<>(fb::splitArgs(""))));
    for (const char* bad : {"", "1.5", "x", "1x", "+", "-", " 1", "99999999999999999999"})
        EXPECT_THROW(parseArgs<int>(Ints{bad}), fb::ArgumentError) << '"' << bad << '"';
    for (const char* bad : {"", "1,5", "abc", "1.0f"})
        EXPECT_THROW(parseArgs<double>(Ints{bad}), fb::ArgumentError) << '"' << bad << '"';
    // An empty value between commas is refused, not read as 0.
    EXPECT_EQ(fb::splitArgs("1,,2"), (std::vector<std::string>{"1", "", "2"}));
}

TEST(FilterRegistry, ArrayElementsAreCheckedAgainstTheirSizeParameter)
{
    using fb::detail::parseArgs;
    using Square = fb::Elements<int16_t, fb::Count::Square>;
    using Same = fb::Elements<int, fb::Count::Same>;

    // A 3 × 3 kernel, its side, then a divisor.
    const auto k = parseArgs<Square, int, int>({"0", "1", "0", "1", "-4", "1", "0", "1", "0", "3", "9"});
    EXPECT_EQ(std::vector<int16_t>(std::get<0>(k)), (std::vector<int16_t>{0, 1, 0, 1, -4, 1, 0, 1, 0}));
    EXPECT_EQ(std::get<1>(k), 3);
    EXPECT_EQ(std::get<2>(k), 9);

    const auto a = parseArgs<int, Same, uint8_t>({"7", "10", "20", "2"});
    EXPECT_EQ(std::get<0>(a), 7);
    EXPECT_EQ(std::vector<int>(std::get<1>(a)), (std::vector<int>{10, 20}));

    EXPECT_THROW((parseArgs<Square, int, int>({"1", "2", "3", "2", "1"})), fb::ArgumentError);   // 3 for a side of 2
    EXPECT_THROW((parseArgs<Square, int, int>({"3", "1"})), fb::ArgumentError);                   // no elements for 3
    EXPECT_THROW((parseArgs<Same, int>({"5", "-1"})), fb::ArgumentError);
    EXPECT_THROW((parseArgs<Square, int, int>({"1", "1"})), fb::ArgumentError);                   // too few values
    EXPECT_NO_THROW((parseArgs<Same, int>({"0"})));                                               // an empty array
}

TEST(FilterRegistry, PreviewCropsAreThePictureUpright)
{
    const fb::Picture in = samplePicture();
    const fb::Crop crop = fb::cropFromPicture(in);
    ASSERT_EQ(crop.bgr.size(), size_t(7 * 5 * 3));
    // The crop's row 0 is the picture's top row, the last buffer row.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(crop.bgr[size_t(c)], in.rows[size_t(4 * 24 + c)]);
        EXPECT_EQ(crop.bgr[size_t(4 * 21 + c)], in.rows[size_t(c)]);
    }
    EXPECT_EQ(fb::pictureFromCrop(crop).rows, in.rows);
}

namespace {

// A preview row of this test alone: the destination takes the source with each
// channel shifted by a per-channel table, so the crop and its upright order show.
void shiftPreview(const fb::Crop& source, fb::Crop& destination, const std::vector<int>& shifts, int n)
{
    for (size_t i = 0; i < source.bgr.size(); ++i)
        destination.bgr[i] = uint8_t(source.bgr[i] + shifts[i % size_t(n)] * int(i / 3 / size_t(source.width)));
}

const fb::Family testPreviews([](fb::Rows& rows) {
    rows.preview(
        "TestShiftPreview",
        [](const fb::Crop& s, fb::Crop& d, fb::Elements<int> shifts, int n) { shiftPreview(s, d, shifts, n); },
        "1,2,3,3", [](const fb::Crop& s, fb::Crop& d) { shiftPreview(s, d, {1, 2, 3}, 3); });
});

} // namespace

TEST(FilterRegistry, PreviewRowsRunOnTheUprightCrop)
{
    const fb::Row* row = fb::registry().find("TestShiftPreview");
    ASSERT_NE(row, nullptr);
    const fb::Picture in = samplePicture();
    fb::Picture out;
    fb::runRow(row->kind, row->bind({"1", "2", "3", "3"}), in, out);
    // The top row (last buffer row) is crop row 0: unchanged; the bottom row moved by 4 × shift.
    for (size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(out.rows[4 * 24 + i], in.rows[4 * 24 + i]);
        EXPECT_EQ(out.rows[i], uint8_t(in.rows[i] + 4 * int(i % 3 + 1)));
    }
    EXPECT_THROW(row->bind({"1", "2", "3"}), fb::ArgumentError);
}
