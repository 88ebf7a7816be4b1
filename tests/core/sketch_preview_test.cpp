// The sketch dialog's preview: its per-pixel stages, the white band, and how it agrees with
// the ink and sketch effects on the picture.
#include "core/RecordingHost.h"
#include "edge/InkSketch.h"
#include "edge/SketchModes.h"
#include "edge/SketchPreview.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using preview::Buffer;
using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Reads a pixel into Rgb, taking the pointed-to bytes as blue, green, red.
Rgb at(const Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return {p[2], p[1], p[0]};
}

// The inverse of at: blue is written first and red last.
void put(Buffer& b, int x, int y, Rgb c)
{
    uint8_t* p = b.pixel(x, y);
    p[0] = uint8_t(c.b);
    p[1] = uint8_t(c.g);
    p[2] = uint8_t(c.r);
}

Buffer filled(int w, int h, Rgb c)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            put(b, x, y, c);
    return b;
}

// Starts from the mode with the other fields set positionally, then takes vagueness, brightness
// and crispness from the mode table where that control is shown and 0 where it is hidden.
edge::SketchParams startValues(int mode)
{
    edge::SketchParams p{mode, 0, 3, 2, 0, 0, 0};
    const edge::SketchMode* m = edge::SketchModeOf(mode);
    p.vagueness = m->vagueness.shown ? m->vagueness.start : 0;
    p.brightness = m->brightness.shown ? m->brightness.start : 0;
    p.crispness = m->crispness.shown ? m->crispness.start : 0;
    return p;
}

// True for pixels at least band pixels from every edge; a region no wider than 2 × band has no
// such pixel.
bool outsideBand(int x, int y, int w, int h, int band = 10)
{
    return x >= band && y >= band && x < w - band && y < h - band;
}

// A picture with edges in every direction: colour ramps, a disc and a bar (R, G, B from the
// bottom row up).
std::vector<Rgb> photoLike(int width, int height)
{
    std::vector<Rgb> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Red ramps across, green up and blue along diagonals, so edges run in every
            // direction; at (10, 5) in 40 × 36 the colour is 63, 35, 43.
            Rgb c{(x * 255) / width, (y * 255) / height, ((x + y) * 37) % 256};
            const int dx = x - width / 2, dy = y - height / 2;
            // A disc of radius just under 9.5 about the centre.
            if (dx * dx + dy * dy < 90)
                c = {30, 20, 60};
            if (x > 2 * width / 3 && y > 14 && y < 22)
                c = {240, 230, 200};
            px.push_back(c);
        }
    return px;
}

// The upright region (cropX, cropY from the bottom, w × h) of a bottom-up pixel list.
Buffer regionOf(const std::vector<Rgb>& px, int width, int cropX, int cropY, int w, int h)
{
    // Flips the bottom-up list to rows from the top: buffer row y reads picture row cropY + h − 1
    // − y, so row 0 of a 40-high crop at cropY 9 reads row 48.
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            put(b, x, y, px[size_t(cropY + h - 1 - y) * size_t(width) + size_t(cropX + x)]);
    return b;
}

} // namespace

TEST(SketchPreview, TraceComposeLaysThePixelOverWhiteByTheEdgeGrey)
{
    struct Case {
        int edgeGrey;
        Rgb in, out;
    };
    // The cases bear out out = c + (255 − c) · e / 255 truncated, with e the edge grey: at e 200,
    // 100 becomes 100 + 155 · 200 / 255 = 221; at e 0 the pixel passes through.
    for (const Case& c : std::vector<Case>{{200, {0, 0, 0}, {200, 200, 200}},
                                           {200, {255, 0, 0}, {255, 200, 200}},
                                           {200, {100, 150, 200}, {221, 232, 243}},
                                           {0, {100, 150, 200}, {100, 150, 200}},
                                           {0, {7, 0, 255}, {7, 0, 255}}}) {
        const Buffer unprocessed = filled(30, 30, c.in);
        const Buffer edges = filled(30, 30, {c.edgeGrey, c.edgeGrey, c.edgeGrey});
        Buffer out(30, 30);
        preview::edge::TraceCompose(unprocessed, edges, out, 30, 30);
        EXPECT_EQ(at(out, 15, 15), c.out) << c.in << " under " << c.edgeGrey;
        // Both points lie in the 10-pixel band of a 30 × 30 pane: x 9 < 10 and y 20 ≥ 30 − 10.
        EXPECT_EQ(at(out, 9, 15), (Rgb{255, 255, 255})) << "the band is white";
        EXPECT_EQ(at(out, 15, 20), (Rgb{255, 255, 255})) << "the band is white";
    }
}

TEST(SketchPreview, LastStagesMapLevelsAndThreshold)
{
    struct Case {
        std::string what;
        int low, high;
        int in, out;
    };
    // The cases bear out out = (in − low) · 255 / (high − low), truncated and clamped: 100 at
    // 50..205 gives 50 · 255 / 155 = 82, 10 gives 0, and 0..255 leaves the grey as it is.
    for (const Case& c : std::vector<Case>{{"k 50", 50, 205, 50, 0},
                                           {"k 50", 50, 205, 100, 82},
                                           {"k 50", 50, 205, 128, 128},
                                           {"k 50", 50, 205, 205, 255},
                                           {"k 50 below", 50, 205, 10, 0},
                                           {"D 100", 100, 255, 100, 0},
                                           {"D 100", 100, 255, 150, 82},
                                           {"D 100", 100, 255, 255, 255},
                                           {"D 0", 0, 255, 37, 37},
                                           {"D 0", 0, 255, 254, 254},
                                           {"D 202 keeps white paper", 202, 255, 255, 255}}) {
        const Buffer in = filled(30, 30, {c.in, c.in, c.in});
        Buffer out(30, 30);
        preview::edge::LevelsStage(in, out, c.low, c.high, false, false, 30, 30);
        EXPECT_EQ(at(out, 15, 15), (Rgb{c.out, c.out, c.out})) << c.what << ": " << c.in;
        // With both flags false the corner is levelled like the centre; with both true the same
        // levels hold but the corner turns white.
        EXPECT_EQ(at(out, 0, 0), (Rgb{c.out, c.out, c.out})) << "no band unless asked";
        preview::edge::LevelsStage(in, out, c.low, c.high, true, true, 30, 30);
        EXPECT_EQ(at(out, 15, 15), (Rgb{c.out, c.out, c.out})) << c.what << " in grey: " << c.in;
        EXPECT_EQ(at(out, 0, 0), (Rgb{255, 255, 255}));
    }
    // Threshold: the grey of (100, 150, 200) is 0.30·100 + 0.59·150 + 0.11·200 = 140.5.
    struct Level {
        Rgb in;
        int level;
        int out;
    };
    // White exactly when the grey exceeds the level: 140.5 passes 140 but not 141, 128 fails at
    // 128, and (1, 0, 0) with grey 0.3 passes 0.
    for (const Level& c : std::vector<Level>{{{128, 128, 128}, 128, 0},
                                             {{129, 129, 129}, 128, 255},
                                             {{100, 150, 200}, 140, 255},
                                             {{100, 150, 200}, 141, 0},
                                             {{1, 0, 0}, 0, 255},
                                             {{0, 0, 0}, 0, 0}}) {
        const Buffer in = filled(30, 30, c.in);
        Buffer out(30, 30);
        preview::edge::ThresholdStage(in, out, c.level, 30, 30);
        EXPECT_EQ(at(out, 15, 15), (Rgb{c.out, c.out, c.out})) << c.in << " at " << c.level;
        // The threshold stage whitens the band without a flag.
        EXPECT_EQ(at(out, 29, 29), (Rgb{255, 255, 255}));
    }
}

TEST(SketchPreview, FlatAndNarrowRegionsComeOutWhite)
{
    const Rgb white{255, 255, 255};
    for (int mode = 0; mode < 10; ++mode) {
        SCOPED_TRACE(edge::SketchModeOf(mode)->label);
        edge::SketchParams p = startValues(mode);
        // These four modes run the flat check at brightness 202.
        if (mode == 4 || mode == 5 || mode == 7 || mode == 8)
            p.brightness = 202;
        const Buffer flat = filled(48, 40, {90, 140, 30});
        Buffer pane = flat;
        preview::edge::SketchPreview(flat, pane, p, 48, 40);
        EXPECT_EQ(pane, filled(48, 40, white)) << "a flat region";

        // Only these six modes take the narrow check; with band 10 no pixel of a 20-wide region
        // lies outside the band, so every pixel must be white.
        if (mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 6 || mode == 9) {
            const Buffer narrow = regionOf(photoLike(20, 36), 20, 0, 0, 20, 36);
            Buffer narrowPane = narrow;
            preview::edge::SketchPreview(narrow, narrowPane, startValues(mode), 20, 36);
            EXPECT_EQ(narrowPane, filled(20, 36, white)) << "a region 20 pixels wide lies in the band";
        }
    }
}

TEST(SketchPreview, TraceWithAStrengthAboveTheSensitivityShowsTheLightenedRegion)
{
    const Buffer region = regionOf(photoLike(40, 36), 40, 0, 0, 40, 36);
    Buffer pane = region;
    edge::SketchParams p = startValues(3);
    p.sensitivity = 1;
    p.strength = 2;
    preview::edge::SketchPreview(region, pane, p, 40, 36);
    // Inside the band each pixel is lightened by its own grey, the compose rule with e = 0.30 r +
    // 0.59 g + 0.11 b.
    for (int y = 10; y < 26; ++y)
        for (int x = 10; x < 30; ++x) {
            const Rgb a = at(region, x, y);
            const double g = 0.30 * a.r + 0.59 * a.g + 0.11 * a.b;
            const auto light = [g](int c) { return int(((255.0 - g) * c + 255.0 * g) / 255.0); };
            EXPECT_EQ(at(pane, x, y), (Rgb{light(a.r), light(a.g), light(a.b)})) << x << ", " << y;
        }
}

TEST(SketchPreview, OutsideTheBandTheRegionMatchesTheCommand)
{
    // A region inside the picture: the preview's edge stage sees the same neighbours as the
    // command's everywhere outside the band.
    struct Case {
        std::string what;
        edge::SketchParams params;
        int tolerance;
        std::vector<Rgb> picture;
        // The cases whose pressure pass reads into the band pass 11, so that ring is skipped.
        int band = 10;   // the pressure pass reads one pixel into the band
    };
    const int width = 64, height = 56;
    // Blocks of four colours with clear grey steps between them, no grey that the edge
    // image can reach sitting on the threshold in one form and not the other; and the same
    // blocks in four greys.
    std::vector<Rgb> greyEdges, greyBlocks;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Blocks 9 wide and 11 high, each band of rows shifted two colours on: at (20, 15) the
            // block is (2 + 2) mod 4 = 0.
            const int block = (x / 9 + 2 * (y / 11)) % 4;
            const Rgb colours[4] = {{100, 100, 100}, {130, 100, 2}, {40, 150, 20}, {220, 200, 180}};
            const int greys[4] = {100, 130, 180, 230};
            greyEdges.push_back(colours[block]);
            greyBlocks.push_back({greys[block], greys[block], greys[block]});
        }
    // Smoothing passes run in another order in the preview, and its scatter draws other
    // pixels: the ink modes run without smoothing and the scatter modes at roughness 1,
    // where every pixel draws itself. On a coloured picture the compose of the sketches may
    // differ by one level, which the pressure kernel and the levels would stretch, so the
    // tails run on grey blocks, where only the grey of the last stage may differ by one.
    const auto params = [](int mode, int vagueness, int brightness, int crispness) {
        // The mode's start values with its three controls overridden.
        edge::SketchParams p = startValues(mode);
        p.vagueness = vagueness;
        p.brightness = brightness;
        p.crispness = crispness;
        return p;
    };
    const std::vector<Rgb> photo = photoLike(width, height);
    // Tolerance 0 demands equal bytes, 1 allows one level per channel.
    const std::vector<Case> cases = {
        {"colour ink without smoothing", params(0, 0, 30, 20), 0, photo},
        {"ink wash without smoothing", params(1, 0, 45, 40), 0, photo},
        {"black ink without smoothing", params(2, 0, 30, 50), 0, greyEdges},
        {"trace", startValues(3), 1, photo},
        {"coloured pencil", params(4, 1, 30, 0), 0, greyBlocks, 11},
        {"pencil", params(5, 1, 30, 0), 1, greyBlocks, 11},
        {"pen", params(6, 1, 128, 0), 0, greyEdges, 11},
        {"pastel at roughness 1", params(7, 1, 30, 0), 0, greyBlocks},
        {"charcoal at roughness 1", params(8, 1, 30, 0), 1, greyBlocks},
        {"conte at roughness 1", params(9, 1, 128, 0), 0, greyEdges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, width, height, c.picture);
        image.FreeBase();
        // The command on the whole 64 × 56 picture, read back below as a bottom-up list.
        edge::RunInkSketchChain(image, c.params);
        const std::vector<Rgb> command = pixelsOf(image, image.pixels);

        // The crop spans columns 11 to 54 and rows 9 to 48 from the bottom, at least 7 pixels in
        // from every picture edge.
        const int cropX = 11, cropY = 9, w = 44, h = 40;
        const Buffer region = regionOf(c.picture, width, cropX, cropY, w, h);
        Buffer pane = region;
        preview::edge::SketchPreview(region, pane, c.params, w, h);
        const Buffer expected = regionOf(command, width, cropX, cropY, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!outsideBand(x, y, w, h, c.band))
                    continue;
                const Rgb got = at(pane, x, y), want = at(expected, x, y);
                EXPECT_LE(std::abs(got.r - want.r), c.tolerance) << x << ", " << y << ": " << got << " " << want;
                EXPECT_LE(std::abs(got.g - want.g), c.tolerance) << x << ", " << y << ": " << got << " " << want;
                EXPECT_LE(std::abs(got.b - want.b), c.tolerance) << x << ", " << y << ": " << got << " " << want;
            }
    }
}

TEST(SketchPreview, ModeOutsideTheTableWritesNothing)
{
    const Buffer region = regionOf(photoLike(30, 30), 30, 0, 0, 30, 30);
    Buffer pane(30, 30);
    edge::SketchParams p = startValues(0);
    // Mode 12 lies past the ten modes 0 to 9 the other tests use.
    p.mode = 12;
    preview::edge::SketchPreview(region, pane, p, 30, 30);
    // The pane must still equal a freshly made 30 × 30 buffer, so nothing at all was written.
    EXPECT_EQ(pane, Buffer(30, 30));
}
