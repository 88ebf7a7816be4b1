// The spray-move dialog's preview: the moving sprays over the scaled picture kept with its
// bottom row first, shown the right way up; at full scale it is the command's picture.
#include "core/RecordingHost.h"
#include "dialogs/effects/SprayMovePreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace testing_support;

namespace {

// A pane buffer whose pixels all differ from their neighbours, row 0 at the top.
preview::Buffer paneBuffer(int w, int h)
{
    return generatedBuffer(w, h, [](int x, int y, uint8_t* p) {
        p[0] = uint8_t(x * 7 + y * 3);
        p[1] = uint8_t((x * 13) ^ (y * 5));
        p[2] = uint8_t(20 + x + y * 11);
    });
}

// Rows turned over.
preview::Buffer flipped(const preview::Buffer& b) { return preview::spray_move::BottomUpCopy(b, b.width, b.height); }

} // namespace

TEST(SprayMovePreview, AtFullScaleEveryDirectionShowsTheCommandsPicture)
{
    struct Case {
        int direction;
        int w, h, radius, px, py;
        std::function<void(CQvImage&)> method;
    };
    const Case cases[] = {
        {0, 37, 23, 9, 0, 0, [](CQvImage& p) { p.SprayMoveRightToLeft(9); }},
        {1, 37, 23, 9, 0, 0, [](CQvImage& p) { p.SprayMoveLeftToRight(9); }},
        {2, 37, 23, 9, 0, 0, [](CQvImage& p) { p.SprayMoveTopToBottom(9); }},
        {3, 37, 23, 9, 0, 0, [](CQvImage& p) { p.SprayMoveBottomToTop(9); }},
        {4, 37, 23, 9, 0, 0, [](CQvImage& p) { p.SprayMoveFromCenter(9); }},
        {5, 37, 23, 9, 30, 5, [](CQvImage& p) { p.SprayMoveFromPoint(9, 30, 5); }},
        // A point outside the picture is used as it is.
        {5, 37, 23, 12, -10, 40, [](CQvImage& p) { p.SprayMoveFromPoint(12, -10, 40); }},
        {2, 2, 2, 2, 0, 0, [](CQvImage& p) { p.SprayMoveTopToBottom(2); }},
        {4, 1, 1, 5, 0, 0, [](CQvImage& p) { p.SprayMoveFromCenter(5); }},
        {5, 1, 1, 5, 0, 0, [](CQvImage& p) { p.SprayMoveFromPoint(5, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        SCOPED_TRACE(c.w);
        const preview::Buffer pane = paneBuffer(c.w, c.h);
        // The command's picture holds the pane's rows with the bottom row first.
        auto picture = pictureFromBuffer(flipped(pane));
        {
            core::RecordingHost quiet;
            core::ScopedHost scoped(quiet);
            c.method(*picture);
        }
        preview::Buffer shown = pane;
        preview::spray_move::SprayMovePreview(flipped(pane), shown, c.direction, c.radius, c.px, c.py, c.w, c.h);
        EXPECT_EQ(shown, flipped(bufferFromPicture(*picture)));
    }
}

TEST(SprayMovePreview, ARadiusScaledToNothingShowsThePictureUnprocessed)
{
    const preview::Buffer pane = paneBuffer(30, 20);
    for (int radius : {0, -3}) {
        preview::Buffer shown(30, 20);
        preview::spray_move::SprayMovePreview(flipped(pane), shown, 5, radius, 0, 0, 30, 20);
        EXPECT_EQ(shown, pane);
    }
}

TEST(SprayMovePreview, OnlyTheShownPartOfThePaneIsWritten)
{
    // The copy is the rule's picture; the pane may show less of it.
    const preview::Buffer pane = paneBuffer(20, 10);
    preview::Buffer full = pane;
    preview::spray_move::SprayMovePreview(flipped(pane), full, 1, 6, 0, 0, 20, 10);
    preview::Buffer part(20, 10);
    preview::spray_move::SprayMovePreview(flipped(pane), part, 1, 6, 0, 0, 8, 4);
    const uint8_t black[3] = {0, 0, 0};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x < 8 && y < 4;
            const uint8_t* want = inside ? full.pixel(x, y) : black;
            EXPECT_TRUE(std::equal(part.pixel(x, y), part.pixel(x, y) + 3, want)) << x << "," << y;
        }
}
