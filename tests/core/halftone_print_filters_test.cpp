// Halftone prints (ordered, two-level and three-level diffusion, mono and per channel) and
// the one-ink and two-colour prints: the threshold pattern and its anchor, the first decided
// pixels, the frame copied from two pixels further in, progress, and the sizes and matrices
// with which the methods do nothing or copy only what lies inside the picture.
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include "support/FilterHost.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using testing_support::bytesOf;
using testing_support::pixelsOf;
using testing_support::Rgb;
using testing_support::setPicture;

namespace {

// The fixture supplies `host`, whose pos, waitDepth and pumps counters the tests read after a
// call; tests that check pos reset it to 0 first, so the count covers only that call.
class PrintFilters : public testing_support::FilterHostTest {};

using Method = void (CQvImage::*)();
// The matrix the commands pass; the next test pins it to the 4 × 4 ordered dither times 16, so its
// thresholds run from 0 to 240 in steps of 16 and each appears once.
const int* const kMatrix = CQvImage::kPrintDitherMatrix;

// The count is formed in size_t, so the product of the two sides never passes through int.
std::vector<Rgb> flat(int w, int h, Rgb c) { return std::vector<Rgb>(size_t(w) * size_t(h), c); }

// A picture from rows of letters, bottom row first: w white, k black, any other letter
// the colour `other`.
std::vector<Rgb> grid(const std::vector<std::string>& rows, Rgb other = Rgb{})
{
    // Rows are read in order, so the first string lands in buffer row 0; each string must have the
    // picture's width, since nothing here checks it.
    std::vector<Rgb> px;
    for (const std::string& row : rows)
        for (char ch : row)
            px.push_back(ch == 'w' ? Rgb{255, 255, 255} : ch == 'k' ? Rgb{0, 0, 0} : other);
    return px;
}

// Every pixel different, with distinct red, green and blue.
std::vector<Rgb> varied(int w, int h)
{
    // Each channel mixes x and y with its own coefficients modulo 256, so a pixel copied from the
    // wrong position, or a channel swapped with another, will in general change the expected
    // value.
    std::vector<Rgb> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(Rgb{(40 + 37 * x + 11 * y) % 256, (200 + 23 * x + 59 * y) % 256, (7 + 71 * x + 29 * y) % 256});
    return px;
}

// The same with more colours: every letter looked up in `colours`.
std::vector<Rgb> paint(const std::vector<std::string>& rows, const std::map<char, Rgb>& colours)
{
    // colours.at throws std::out_of_range for a letter missing from the map, so a mistyped
    // expectation fails the test instead of painting some default colour.
    std::vector<Rgb> px;
    for (const std::string& row : rows)
        for (char ch : row)
            px.push_back(colours.at(ch));
    return px;
}

Rgb grey(int v) { return Rgb{v, v, v}; }
// The expected result of a frame copy by the mono halftone methods: the grey whose three channels
// all equal the source's blue.
Rgb fromBlue(Rgb c) { return grey(c.b); }
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

} // namespace

TEST_F(PrintFilters, TheCommandsMatrixIsTheFourByFourOrderedDitherTimesSixteen)
{
    // The 4 × 4 Bayer index matrix in row-major order; each of 0 to 15 occurs once.
    const int base[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // Checked first and fatally, so the loop below never compares sixteen entries of a matrix
    // declared smaller.
    ASSERT_EQ(CQvImage::kPrintDitherSize, 4);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(kMatrix[i], base[i] * 16) << i;
}

TEST_F(PrintFilters, OrderedMonoTable)
{
    // 5 × 6, a height that is no multiple of 4: the blocks start at the bottom row (buffer
    // row 0) and the left column. Lumas (0.11 B + 0.59 G) + 0.30 R, truncated.
    struct Case {
        const char* name;
        Rgb colour;
        std::vector<std::string> expected;   // bottom row first; w white, k black
    };
    // The lumas bracket both ends of the threshold range. Luma 0 equals the lowest threshold and
    // stays black, while 1 exceeds it and turns white. Luma 240 equals the highest threshold and
    // is the only black, while 241 exceeds all thresholds. So a pixel turns white only where its
    // luma is strictly above its threshold. Height 6 repeats the pattern's first two rows in rows
    // 4 and 5, which shows the anchor at the bottom row.
    const Case cases[] = {
        {"luma 0 (0.71): black", Rgb{2, 0, 1}, {"kkkkk", "kkkkk", "kkkkk", "kkkkk", "kkkkk", "kkkkk"}},
        {"luma 1 (1.14): white where the threshold is 0", Rgb{0, 1, 5},
         {"wkkkw", "kkkkk", "kkkkk", "kkkkk", "wkkkw", "kkkkk"}},
        {"luma 240 (240.64): black only where the threshold is 240", Rgb{250, 236, 240},
         {"wwwww", "wwwww", "wwwww", "kwwwk", "wwwww", "wwwww"}},
        {"luma 241 (241.53): white", Rgb{251, 237, 240}, {"wwwww", "wwwww", "wwwww", "wwwww", "wwwww", "wwwww"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, 5, 6, flat(5, 6, c.colour));
        // The fixture's counter outlives each case, so it is zeroed here before every run.
        host.pos = 0;
        img.PrintOrderedMono(kMatrix, 4);
        EXPECT_EQ(pixelsOf(img, img.pixels), grid(c.expected));
        EXPECT_EQ(host.pos, 6) << "one row step per row";
        // A wait depth of 0 after the call means every wait the method opened was closed again.
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST_F(PrintFilters, OrderedMonoTakesAnyMatrixSide)
{
    // Side 1: one threshold for every pixel. Lumas 22, 118, 63 / 10, 100, 255 / 0, 58, 124.
    CQvImage img;
    // With threshold 59 the pixel at luma (0.11 × 70 + 0.59 × 60) + 0.30 × 50 = 58.1 stays black,
    // while luma 63 turns white.
    setPicture(img, 3, 3, {{0, 0, 200}, {0, 200, 0}, {210, 0, 0}, {10, 10, 10}, {100, 100, 100}, {255, 255, 255},
                           {0, 0, 0}, {50, 60, 70}, {120, 130, 110}});
    const int one[1] = {59};
    img.PrintOrderedMono(one, 1);
    EXPECT_EQ(pixelsOf(img, img.pixels), grid({"kww", "kww", "kkw"}));
    // Side 2 on a flat luma of 11 (11.8): the matrix repeats every second column and row.
    const int two[4] = {0, 200, 100, 9};
    setPicture(img, 3, 3, flat(3, 3, Rgb{0, 20, 0}));
    img.PrintOrderedMono(two, 2);
    EXPECT_EQ(pixelsOf(img, img.pixels), grid({"wkw", "kwk", "wkw"}));
}

TEST_F(PrintFilters, OrderedColorTable)
{
    struct Case {
        const char* name;
        Rgb colour;
        std::vector<std::string> red, green, blue;   // 4 × 4, bottom row first; w 255, k 0
    };
    // Each channel is compared on its own against the scaled matrix and is white only where it is
    // above the threshold. Row 0 holds thresholds 0, 128, 32 and 160, so a channel of 100 gives w
    // k w k there.
    const Case cases[] = {
        {"pure red stays pure red", Rgb{255, 0, 0}, {"wwww", "wwww", "wwww", "wwww"},
         {"kkkk", "kkkk", "kkkk", "kkkk"}, {"kkkk", "kkkk", "kkkk", "kkkk"}},
        // Thresholds below 100: 0, 32 / 64, 96 / 48, 16 / 80: seven cells.
        {"flat 100: seven white cells per block", Rgb{100, 100, 100}, {"wkwk", "kwkw", "wkwk", "kkkw"},
         {"wkwk", "kwkw", "wkwk", "kkkw"}, {"wkwk", "kwkw", "wkwk", "kkkw"}},
        // Green 20: thresholds 0 and 16; blue 200: all but 224, 240 and 208.
        {"each channel against the same threshold", Rgb{100, 20, 200}, {"wkwk", "kwkw", "wkwk", "kkkw"},
         {"wkkk", "kkkk", "kkwk", "kkkk"}, {"wwww", "wwkw", "wwww", "kwkw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, 4, 4, flat(4, 4, c.colour));
        host.pos = 0;
        img.PrintOrderedColor(kMatrix, 4);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        ASSERT_EQ(out.size(), 16u);
        for (size_t i = 0; i < out.size(); ++i) {
            // Maps buffer index i of the 4 × 4 output to row i / 4 and column i % 4 of the letter
            // rows, the first string being buffer row 0.
            const auto level = [&](const std::vector<std::string>& rows) { return rows[i / 4][i % 4] == 'w' ? 255 : 0; };
            EXPECT_EQ(out[i], (Rgb{level(c.red), level(c.green), level(c.blue)})) << "pixel " << i;
        }
        // One progress step per row for all three channels together, not one per channel.
        EXPECT_EQ(host.pos, 4);
    }
}

TEST_F(PrintFilters, DiffusionFirstDecisionsTable)
{
    // Flat pictures: the first interior pixel (2, 2) sees no error and decides by its own
    // value; rows 1 and 3 of a 5-row picture are copies of each other, never decided, so
    // they keep the committed colour (the mono methods make it the grey of its blue).
    struct Case {
        const char* name;
        Method method;
        int w, h;
        Rgb colour;
        std::vector<std::string> rows;
        std::map<char, Rgb> colours;
    };
    const Rgb c1{200, 100, 85}, c2{100, 90, 50}, c3{128, 127, 0};
    // In a 5-wide picture only column 2 and row 2 are interior, so the middle pixel is the only
    // one decided. Columns 0 and 4 and rows 0 and 4 copy it. In the 6-wide case columns 2 and 3
    // are both interior, which lets the second decision show the error pushed from the first.
    const Case cases[] = {
        // Own luma 128.0 (white); its error, about -127, makes (3, 2) 128 - 18.5: black.
        {"two-level mono, grey 128", &CQvImage::PrintDiffusionMono, 6, 5, grey(128),
         {"wkwkwk", "gggggg", "wkwkwk", "gggggg", "wkwkwk"}, {{'w', kWhite}, {'k', kBlack}, {'g', grey(128)}}},
        // Blue 85 gives 0, green 100 gives 128, red 200 gives 255.
        {"three-level colour, blue 85", &CQvImage::PrintThreeLevelColor, 5, 5, c1,
         {"dcdcd", "ccccc", "dcdcd", "ccccc", "dcdcd"}, {{'d', Rgb{255, 128, 0}}, {'c', c1}}},
        // Luma 88.6: the middle level; rows 1 and 3 the grey of blue 50.
        {"three-level mono, luma 88", &CQvImage::PrintThreeLevelMono, 5, 5, c2,
         {"mbmbm", "bbbbb", "mbmbm", "bbbbb", "mbmbm"}, {{'m', grey(128)}, {'b', grey(50)}}},
        {"two-level colour, 128 and 127", &CQvImage::PrintDiffusionColor, 5, 5, c3,
         {"dcdcd", "ccccc", "dcdcd", "ccccc", "dcdcd"}, {{'d', Rgb{255, 0, 0}}, {'c', c3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, c.w, c.h, flat(c.w, c.h, c.colour));
        (img.*c.method)();
        EXPECT_EQ(pixelsOf(img, img.pixels), paint(c.rows, c.colours));
    }
}

TEST_F(PrintFilters, DiffusionOfAFourByFourPictureRearrangesItsCommittedBlock)
{
    // No interior: pixel (x, y) takes the committed pixel (2 + x mod 2, 2 + y mod 2).
    struct Case {
        const char* name;
        Method method;
        bool grey;   // the halftone mono methods copy the grey of the source's blue
    };
    const Case cases[] = {
        {"PrintDiffusionMono", &CQvImage::PrintDiffusionMono, true},
        {"PrintThreeLevelMono", &CQvImage::PrintThreeLevelMono, true},
        {"PrintDiffusionColor", &CQvImage::PrintDiffusionColor, false},
        {"PrintThreeLevelColor", &CQvImage::PrintThreeLevelColor, false},
    };
    const std::vector<Rgb> in = varied(4, 4);
    // Looks up the committed pixel at buffer row 2 + y mod 2 and column 2 + x mod 2 of the width-4
    // input; for x = 3, y = 0 that is in[2 × 4 + 3] = in[11].
    const auto block = [&](int x, int y) { return in[size_t(2 + y % 2) * 4 + size_t(2 + x % 2)]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, 4, 4, in);
        host.pos = 0;
        (img.*c.method)();
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(out[size_t(y) * 4 + size_t(x)], c.grey ? fromBlue(block(x, y)) : block(x, y))
                    << x << ", " << y;
        // With height 4 no row lies between the two-pixel frames, so the methods report no row
        // step.
        EXPECT_EQ(host.pos, 0) << "no interior row";
    }
    // The one-ink and two-colour methods copy frame pixels unchanged, so their expectation is the
    // block itself rather than the grey of its blue.
    const std::vector<std::pair<const char*, void (*)(CQvImage&)>> prints = {
        {"MonoPrintDiffusion", [](CQvImage& p) { p.MonoPrintDiffusion(0x1F140B); }},
        {"MonoPrintThreeLevel", [](CQvImage& p) { p.MonoPrintThreeLevel(0x1F140B); }},
        {"DuotonePrintDiffusion", [](CQvImage& p) { p.DuotonePrintDiffusion(0x1F140B, 0xFA65C8); }},
        {"DuotonePrintThreeLevel", [](CQvImage& p) { p.DuotonePrintThreeLevel(0x1F140B, 0xFA65C8); }},
    };
    for (const auto& [name, run] : prints) {
        SCOPED_TRACE(name);
        CQvImage img;
        setPicture(img, 4, 4, in);
        run(img);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(out[size_t(y) * 4 + size_t(x)], block(x, y)) << x << ", " << y;
    }
}

namespace {

struct Named {
    const char* name;
    void (*run)(CQvImage&);
    bool greyFrame;   // frame copies made grey from the source's blue
    // The number of row sweeps each method makes: three for the per-channel colour methods and one
    // for the rest. The progress counts below are interior rows times this number.
    int passes;
};

// The eight diffusion methods run through the same frame, size and progress checks; the one-ink
// and two-colour entries use fixed ink references.
const Named kDiffusions[] = {
    {"PrintDiffusionMono", [](CQvImage& p) { p.PrintDiffusionMono(); }, true, 1},
    {"PrintThreeLevelMono", [](CQvImage& p) { p.PrintThreeLevelMono(); }, true, 1},
    {"PrintDiffusionColor", [](CQvImage& p) { p.PrintDiffusionColor(); }, false, 3},
    {"PrintThreeLevelColor", [](CQvImage& p) { p.PrintThreeLevelColor(); }, false, 3},
    {"MonoPrintDiffusion", [](CQvImage& p) { p.MonoPrintDiffusion(0x1F140B); }, false, 1},
    {"MonoPrintThreeLevel", [](CQvImage& p) { p.MonoPrintThreeLevel(0x1F140B); }, false, 1},
    {"DuotonePrintDiffusion", [](CQvImage& p) { p.DuotonePrintDiffusion(0x1F140B, 0xFA65C8); }, false, 1},
    {"DuotonePrintThreeLevel", [](CQvImage& p) { p.DuotonePrintThreeLevel(0x1F140B, 0xFA65C8); }, false, 1},
};

} // namespace

TEST_F(PrintFilters, DiffusionOfPicturesUnderFourRowsOrColumnsCopiesOnlyWhatIsInside)
{
    // 3 × 3: nothing copied; 3 × 6: rows only (0, 1 from 2, 3; 4, 5 from 2, 3); 6 × 3:
    // columns only. No interior pixel; a row step per interior row all the same.
    const int sizes[3][2] = {{3, 3}, {3, 6}, {6, 3}};
    for (const Named& m : kDiffusions)
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(w) + " x " + std::to_string(h));
            const std::vector<Rgb> in = varied(w, h);
            CQvImage img;
            setPicture(img, w, h, in);
            host.pos = 0;
            m.run(img);
            // Gives the source index along one axis. A side under 4 copies nothing. Otherwise the
            // first two indices take the index two further in, and the last two take the index two
            // back. For n = 6: 0 → 2, 1 → 3, 4 → 2, 5 → 3.
            const auto from = [](int i, int n) { return n < 4 ? i : i < 2 ? i + 2 : i >= n - 2 ? i - 2 : i; };
            const std::vector<Rgb> out = pixelsOf(img, img.pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int sx = from(x, w), sy = from(y, h);
                    const Rgb source = in[size_t(sy) * size_t(w) + size_t(sx)];
                    // Only a pixel taken from another position is turned grey by the mono halftone
                    // methods; one that maps onto itself keeps the input colour.
                    const bool copied = sx != x || sy != y;
                    EXPECT_EQ(out[size_t(y) * size_t(w) + size_t(x)], copied && m.greyFrame ? fromBlue(source) : source)
                        << x << ", " << y;
                }
            // The 3 × 6 picture still steps for its two rows between the frames, 6 − 4 = 2 per
            // pass, though its width of 3 leaves no pixel to decide. The height-3 pictures do not
            // step at all.
            EXPECT_EQ(host.pos, h == 6 ? 2 * m.passes : 0);
            EXPECT_EQ(host.waitDepth, 0);
        }
}

TEST_F(PrintFilters, DiffusionStepsOncePerInteriorRowAndPass)
{
    for (const Named& m : kDiffusions) {
        SCOPED_TRACE(m.name);
        CQvImage img;
        setPicture(img, 7, 9, varied(7, 9));
        host.pos = 0;
        m.run(img);
        // 9 rows less the four frame rows leave 5 steps per pass, so 15 for the per-channel colour
        // methods.
        EXPECT_EQ(host.pos, 5 * m.passes) << "height - 4 per pass";
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST_F(PrintFilters, DiffusionFrameRepeatsThePixelsTwoFurtherIn)
{
    const int w = 8, h = 7;
    for (const Named& m : kDiffusions) {
        SCOPED_TRACE(m.name);
        CQvImage img;
        setPicture(img, w, h, varied(w, h));
        // The output is compared with itself, so the check holds whatever values the diffusion
        // decided.
        m.run(img);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        const auto at = [&](int x, int y) { return out[size_t(y) * size_t(w) + size_t(x)]; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // For w = 8, columns 0 and 1 match 2 and 3, and columns 6 and 7 match 4 and 5; for
                // h = 7, rows 5 and 6 match rows 3 and 4.
                const int sx = x < 2 ? x + 2 : x >= w - 2 ? x - 2 : x;
                const int sy = y < 2 ? y + 2 : y >= h - 2 ? y - 2 : y;
                EXPECT_EQ(at(x, y), at(sx, sy)) << x << ", " << y;
            }
    }
}

TEST_F(PrintFilters, ColourDiffusionKeepsItsChannelsApart)
{
    // Only blue carries values: green and red stay zero; the same values in red alone give
    // red the pattern blue had.
    const int w = 9, h = 8;
    // The same channel values are placed once in blue and once in red, with the other channels
    // zero.
    std::vector<Rgb> blueOnly, redOnly;
    for (const Rgb& c : varied(w, h)) {
        blueOnly.push_back(Rgb{0, 0, c.b});
        redOnly.push_back(Rgb{c.b, 0, 0});
    }
    for (Method method : {&CQvImage::PrintDiffusionColor, &CQvImage::PrintThreeLevelColor}) {
        CQvImage a, b;
        setPicture(a, w, h, blueOnly);
        setPicture(b, w, h, redOnly);
        (a.*method)();
        (b.*method)();
        const std::vector<Rgb> outA = pixelsOf(a, a.pixels), outB = pixelsOf(b, b.pixels);
        for (size_t i = 0; i < outA.size(); ++i) {
            EXPECT_EQ(outA[i].g, 0);
            EXPECT_EQ(outA[i].r, 0);
            // The red picture must give red exactly the levels blue got, so both channels are
            // quantised by the same rule at the same positions.
            EXPECT_EQ(outB[i], (Rgb{outA[i].b, 0, 0})) << "pixel " << i;
        }
    }
}

TEST_F(PrintFilters, OrderedMethodsWithASideBelowOneChangeNothing)
{
    // A side of 0 or -1 goes with nullptr, so the test also breaks if a method reads the matrix at
    // such sides.
    const std::vector<std::pair<const char*, void (*)(CQvImage&, int)>> methods = {
        {"PrintOrderedMono", [](CQvImage& p, int n) { p.PrintOrderedMono(n > 0 ? kMatrix : nullptr, n); }},
        {"PrintOrderedColor", [](CQvImage& p, int n) { p.PrintOrderedColor(n > 0 ? kMatrix : nullptr, n); }},
        {"MonoPrintOrdered", [](CQvImage& p, int n) { p.MonoPrintOrdered(n > 0 ? kMatrix : nullptr, n, 0x1F140B); }},
        {"DuotonePrintOrdered",
         [](CQvImage& p, int n) { p.DuotonePrintOrdered(n > 0 ? kMatrix : nullptr, n, 0x1F140B, 0xFA65C8); }},
    };
    for (const auto& [name, run] : methods)
        for (int n : {0, -1}) {
            SCOPED_TRACE(std::string(name) + " side " + std::to_string(n));
            CQvImage img;
            setPicture(img, 5, 4, varied(5, 4));
            // Kept as raw bytes and compared after the call, so the picture must be left byte for
            // byte as it was.
            const std::vector<uint8_t> before = bytesOf(img, img.pixels);
            host.pos = 0;
            run(img, n);
            EXPECT_EQ(bytesOf(img, img.pixels), before);
            EXPECT_EQ(host.pos, 0);
            // No progress step and no pump, so the methods return before any row work.
            EXPECT_EQ(host.pumps, 0);
        }
}

TEST_F(PrintFilters, TwoColourOrderedTable)
{
    const uint32_t darkRef = 0x1F140B, lightRef = 0xFA65C8;   // (11, 20, 31) and (200, 101, 250)
    const Rgb dark{11, 20, 31}, light{200, 101, 250};
    struct Case {
        const char* name;
        bool oneInk;
        Rgb colour;
        std::vector<std::string> rows;   // 4 × 4, bottom row first: l light, d dark
    };
    const Case cases[] = {
        // Luma 100.4: light where the threshold is below 100 (0, 32 / 64, 96 / 48, 16 / 80).
        {"luma 100", false, Rgb{100, 110, 50}, {"ldld", "dldl", "ldld", "dddl"}},
        {"luma 0", false, Rgb{0, 0, 0}, {"dddd", "dddd", "dddd", "dddd"}},
        {"luma 255", false, Rgb{255, 255, 255}, {"llll", "llll", "llll", "llll"}},
        {"one ink, luma 100", true, Rgb{100, 110, 50}, {"ldld", "dldl", "ldld", "dddl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, 4, 4, flat(4, 4, c.colour));
        host.pos = 0;
        if (c.oneInk)
            img.MonoPrintOrdered(kMatrix, 4, darkRef);
        else
            img.DuotonePrintOrdered(kMatrix, 4, darkRef, lightRef);
        // The one-ink print puts white where the two-colour print puts the light colour; the dark
        // cells are the same in both.
        EXPECT_EQ(pixelsOf(img, img.pixels), paint(c.rows, {{'d', dark}, {'l', c.oneInk ? kWhite : light}}));
        EXPECT_EQ(host.pos, 4) << "one row step per row";
    }
}

TEST_F(PrintFilters, TwoColourDiffusionDecidesTheFirstPixelByItsOwnLuma)
{
    const uint32_t darkRef = 0x1F140B, lightRef = 0xFA65C8;
    const Rgb dark{11, 20, 31}, light{200, 101, 250};
    struct Case {
        const char* name;
        int kind;   // 0 two-colour two levels, 1 two-colour three levels, 2 one-ink three levels
        Rgb colour;
        Rgb decided;
    };
    // The mean of dark and light is (11 + 200) / 2 = 105, (20 + 101) / 2 = 60 and (31 + 250) / 2 =
    // 140. The ink halved with white is (11 + 255) / 2 = 133, (20 + 255) / 2 = 137 and (31 + 255)
    // / 2 = 143, each halving truncated. The two-level cut lies between lumas 127.72 and 128.9,
    // and the dark-to-mean cut lies between 85.25 and 86.43.
    const Case cases[] = {
        {"luma 127.72: dark", 0, Rgb{130, 128, 120}, dark},
        {"luma 128.9: light", 0, Rgb{130, 130, 120}, light},
        {"three levels, luma 100.4: the mean, remainders dropped", 1, Rgb{100, 110, 50}, Rgb{105, 60, 140}},
        {"three levels, luma 85.25: dark", 1, Rgb{100, 75, 100}, dark},
        {"three levels, luma 86.43: the mean", 1, Rgb{100, 77, 100}, Rgb{105, 60, 140}},
        {"three levels, luma 182.7: light", 1, Rgb{200, 180, 150}, light},
        {"one ink, three levels: ink and white halved", 2, Rgb{100, 110, 50}, Rgb{133, 137, 143}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        setPicture(img, 5, 5, flat(5, 5, c.colour));
        // kind picks the method; kind 2 passes only the ink.
        if (c.kind == 0)
            img.DuotonePrintDiffusion(darkRef, lightRef);
        else if (c.kind == 1)
            img.DuotonePrintThreeLevel(darkRef, lightRef);
        else
            img.MonoPrintThreeLevel(darkRef);
        // Rows 1 and 3 and columns 1 and 3 are never decided: the committed colour.
        EXPECT_EQ(pixelsOf(img, img.pixels),
                  paint({"xcxcx", "ccccc", "xcxcx", "ccccc", "xcxcx"}, {{'x', c.decided}, {'c', c.colour}}));
    }
}

TEST_F(PrintFilters, WhiteColoursGiveAWhitePicture)
{
    // With every colour white, each level a method can write is white: the ink, the light colour,
    // the mean of the two, or the ink halved with white. So the whole picture, frame included,
    // must come out white whatever the input.
    const std::vector<std::pair<const char*, void (*)(CQvImage&)>> methods = {
        {"MonoPrintOrdered", [](CQvImage& p) { p.MonoPrintOrdered(kMatrix, 4, 0xFFFFFF); }},
        {"MonoPrintDiffusion", [](CQvImage& p) { p.MonoPrintDiffusion(0xFFFFFF); }},
        {"MonoPrintThreeLevel", [](CQvImage& p) { p.MonoPrintThreeLevel(0xFFFFFF); }},
        {"DuotonePrintOrdered", [](CQvImage& p) { p.DuotonePrintOrdered(kMatrix, 4, 0xFFFFFF, 0xFFFFFF); }},
        {"DuotonePrintDiffusion", [](CQvImage& p) { p.DuotonePrintDiffusion(0xFFFFFF, 0xFFFFFF); }},
        {"DuotonePrintThreeLevel", [](CQvImage& p) { p.DuotonePrintThreeLevel(0xFFFFFF, 0xFFFFFF); }},
    };
    for (const auto& [name, run] : methods) {
        SCOPED_TRACE(name);
        CQvImage img;
        setPicture(img, 7, 6, varied(7, 6));
        run(img);
        EXPECT_EQ(pixelsOf(img, img.pixels), flat(7, 6, kWhite));
    }
}
