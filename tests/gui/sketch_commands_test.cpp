// The ink and sketch commands in the real main window: sent through the router, the sketch
// dialog answered by a script that sets its members, each result recorded as one history
// step equal to the mode's chain run directly on a copy of the picture.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "edge/InkSketch.h"
#include "edge/SketchDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"
#include "support/FilterPicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The members the commands read after OK.
struct Members {
    int direction, sensitivity, strength, vagueness, brightness, crispness;
};

struct Case {
    int id;
    int mode;
    const char* label;
    Members members;
    int rangeRows;   // the progress range in rows of the picture
};

// Every command once with values of its own; the ink commands twice, once without
// smoothing passes. Every direction here gives an edge kernel (none is the centre, the
// strength never above the sensitivity).
const Case kCases[] = {
    {res::ID_OUTLINE_COLOR_INK, 0, "カラーインク", {0, 3, 2, 0, 30, 20}, 4},
    {res::ID_OUTLINE_COLOR_INK, 0, "カラーインク", {5, 2, 1, 2, 55, 0}, 6},
    {res::ID_OUTLINE_INK_WASH, 1, "水墨画", {1, 3, 2, 0, 30, 50}, 5},
    {res::ID_OUTLINE_INK_WASH, 1, "水墨画", {7, 4, 3, 3, 10, 100}, 8},
    {res::ID_OUTLINE_BLACK_INK, 2, "黒インク", {2, 3, 2, 0, 70, 128}, 4},
    {res::ID_OUTLINE_BLACK_INK, 2, "黒インク", {6, 5, 1, 5, 40, 254}, 9},
    {res::ID_SKETCH_TRACE, 3, "トレース", {3, 3, 2, 0, 0, 0}, 4},
    {res::ID_SKETCH_COLORED_PENCIL, 4, "色鉛筆", {8, 3, 2, 3, 200, 0}, 6},
    {res::ID_SKETCH_PENCIL, 5, "鉛筆", {0, 2, 2, 1, 0, 0}, 7},
    {res::ID_SKETCH_PEN, 6, "ペン", {1, 3, 1, 5, 250, 0}, 6},
    {res::ID_SKETCH_PASTEL, 7, "パステル画", {2, 3, 2, 5, 200, 0}, 6},
    {res::ID_SKETCH_PASTEL_ALT, 7, "パステル画", {2, 3, 2, 5, 200, 0}, 6},
    {res::ID_SKETCH_CHARCOAL, 8, "木炭画", {5, 5, 3, 15, 100, 0}, 7},
    {res::ID_SKETCH_CONTE, 9, "コンテ画", {6, 1, 1, 1, 250, 0}, 6},
};

using testing_support::Rgb;

// The ink smoothing kernel written out: 11 × 11 cells of 8 minus the distance from the
// centre, rounded (8 in the centre, 1 in the corners, 472 in all).
std::array<int16_t, 121> smoothingCone()
{
    std::array<int16_t, 121> k{};
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c)
            k[size_t(r * 11 + c)] = int16_t(std::lround(8.0 - std::hypot(r - 5, c - 5)));
    return k;
}

// The pressure kernel of pressure p: −1 all round a centre of 14 − p.
std::array<int16_t, 9> pressureKernel(int p)
{
    std::array<int16_t, 9> k;
    k.fill(-1);
    k[4] = int16_t(14 - p);
    return k;
}

// The front of every sketch: the picture's own colours along its edge lines, over white.
void traceBase(CQvImage& p, const Members& m)
{
    p.CopyPixelsToOver();
    p.CommitToBase();
    edge::BuildEdgeKernelAndConvolve(p, m.direction, m.sensitivity, m.strength);
    p.CommitToBase();
    p.Grayscale();
    p.CopyPixelsToMask();
    p.InvertMask();
    p.FillBase(255, 255, 255);
    p.Compose();
    p.FreeBase();
    p.FreeOver();
    p.FreeMask();
}

class SketchCommandsTest : public testing_support::EditCommandFixture {
protected:
    SketchCommandsTest() : EditCommandFixture("kuorin-sketch-commands") {}

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            auto* sketch = dynamic_cast<CSketchDlg*>(&d);
            if (!sketch)
                return false;
            storedMode = sketch->mode;
            lastDialog = sketch;
            // As OK would: the opening state read back, then the script's choices.
            sketch->Initialize();
            sketch->UpdateData(true);
            sketch->direction = members.direction;
            sketch->sensitivity = members.sensitivity;
            sketch->strength = members.strength;
            sketch->vagueness = members.vagueness;
            sketch->brightness = members.brightness;
            sketch->crispness = members.crispness;
            return answerOk;
        });
    }

    // A fresh picture with a mask that differs from row to row.
    void openPicture(int w, int h)
    {
        EditCommandFixture::openPicture(w, h);
        doc->viewImage->SetMaskRampV(0, h - 1, 10, 240);
    }
    void openFlatPicture(int w, int h)
    {
        delete doc->viewImage;
        doc->viewImage = new CQvImage(w, h, 90, 140, 200);
        doc->viewImage->EnsurePixels();   // the one colour, as the base was made
        std::memcpy(doc->viewImage->pixels, doc->viewImage->basePixels, doc->viewImage->BufferSize());
    }
    // A picture of the given pixels, bottom row first.
    void openPixels(int w, int h, const std::vector<Rgb>& px)
    {
        delete doc->viewImage;
        doc->viewImage = new CQvImage;
        testing_support::setPicture(*doc->viewImage, w, h, px);
    }
    QByteArray mask() const { return testing_support::bufferBytes(picture().maskPixels, picture().BufferSize()); }

    // The mode's chain run directly on a copy of the shown picture (away from the main
    // window's bar and input).
    QByteArray expectedChain(int mode, const Members& m) const
    {
        return expected(
            [&](CQvImage& copy) {
                edge::RunInkSketchChain(
                    copy, {mode, m.direction, m.sensitivity, m.strength, m.vagueness, m.brightness, m.crispness});
            },
            {.commit = false});
    }

    int storedMode = -99;
    QPointer<QDialog> lastDialog;
    Members members{};
};

} // namespace

TEST_F(SketchCommandsTest, EachCommandRecordsItsModesChainAsOneStep)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.label + " vagueness " + std::to_string(c.members.vagueness));
        openPicture(40, 30);
        members = c.members;
        const QByteArray expected = expectedChain(c.mode, c.members);
        const QByteArray before = pixels();
        const QByteArray maskBefore = mask();
        const QStringList rowsBefore = rows();
        const int newestBefore = doc->historyNewest;
        const int runsBefore = dialogRuns;
        frame->GetView()->displayMode = 1;

        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(dialogRuns, runsBefore + 1);
        EXPECT_EQ(storedMode, c.mode);
        EXPECT_TRUE(lastDialog.isNull()) << "the dialog is deleted after the step";
        EXPECT_EQ(pixels(), expected);
        EXPECT_NE(pixels(), before) << "the picture changed";
        ASSERT_EQ(doc->historyNewest, newestBefore + 1);
        EXPECT_EQ(doc->historyCurrent, doc->historyNewest);
        EXPECT_EQ(snapshot(doc->historyNewest), expected);
        EXPECT_FALSE(QFile::exists(doc->GetHistoryFilePath(doc->historyNewest + 1)));
        EXPECT_EQ(rows(), rowsBefore + QStringList{QString::fromUtf8(c.label)});
        EXPECT_TRUE(frame->IsListItemSelected(doc->historyNewest));
        EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(frame->progressBar()->maximum(), c.rangeRows * 30);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        EXPECT_EQ(doc->viewImage->basePixels, nullptr);
        EXPECT_EQ(doc->viewImage->overPixels, nullptr);
        if (c.mode <= 2)
            EXPECT_EQ(mask(), maskBefore) << "the ink commands keep the mask";
        else
            EXPECT_EQ(doc->viewImage->maskPixels, nullptr) << "the sketch commands free the mask";
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(SketchCommandsTest, AFlatPictureBecomesWhiteUnderEveryEdgeKernel)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.label);
        openFlatPicture(24, 16);
        members = c.members;

        ASSERT_TRUE(send(c.id));

        const QByteArray result = pixels();
        const CQvImage& p = *doc->viewImage;
        for (int r = 0; r < p.height; ++r)
            for (int x = 0; x < p.width * 3; ++x)
                ASSERT_EQ(uint8_t(result[int(size_t(r) * p.Stride()) + x]), 255) << "row " << r << " byte " << x;
    }
}

TEST_F(SketchCommandsTest, BothPastelCommandsGiveTheSamePictureAndRow)
{
    members = {2, 3, 2, 9, 120, 0};
    openPicture(40, 30);
    ASSERT_TRUE(send(res::ID_SKETCH_PASTEL));
    const QByteArray first = pixels();
    openPicture(40, 30);
    ASSERT_TRUE(send(res::ID_SKETCH_PASTEL_ALT));

    EXPECT_EQ(pixels(), first);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("パステル画"), QStringLiteral("パステル画")}));
    EXPECT_EQ(snapshot(0), snapshot(1));
}

TEST_F(SketchCommandsTest, NoEdgeKernelStillRecordsTheChainsStep)
{
    // The hidden centre direction, or a strength above the sensitivity, filters no edges;
    // the rest of the chain runs on the unfiltered picture and the step is recorded.
    const struct {
        int id;
        int mode;
        Members members;
    } cases[] = {
        {res::ID_OUTLINE_COLOR_INK, 0, {4, 3, 2, 1, 30, 20}},
        {res::ID_OUTLINE_BLACK_INK, 2, {0, 2, 3, 0, 30, 128}},
        {res::ID_SKETCH_TRACE, 3, {4, 3, 2, 0, 0, 0}},
        {res::ID_SKETCH_PENCIL, 5, {1, 1, 2, 3, 100, 0}},
        {res::ID_SKETCH_CONTE, 9, {4, 5, 1, 7, 250, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture(32, 24);
        members = c.members;
        const QByteArray expected = expectedChain(c.mode, c.members);
        const int newestBefore = doc->historyNewest;

        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(pixels(), expected);
        ASSERT_EQ(doc->historyNewest, newestBefore + 1);
        EXPECT_EQ(snapshot(doc->historyNewest), expected);
        EXPECT_EQ(rows().size(), doc->historyNewest + 1);
    }
}

TEST_F(SketchCommandsTest, CancelChangesNothing)
{
    openPicture(32, 24);
    members = kCases[0].members;
    ASSERT_TRUE(send(res::ID_OUTLINE_COLOR_INK));
    doc->viewImage->SetMaskRampV(0, 23, 240, 10);
    frame->statusText()->setText(QStringLiteral("前"));
    const QByteArray before = pixels();
    const QByteArray maskBefore = mask();
    const int barBefore = frame->progressBar()->value();
    const int barMaximum = frame->progressBar()->maximum();
    answerOk = false;

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        const int runsBefore = dialogRuns;
        send(c.id);

        EXPECT_EQ(dialogRuns, runsBefore + 1);
        EXPECT_TRUE(lastDialog.isNull());
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(mask(), maskBefore);
        EXPECT_EQ(doc->historyNewest, 0);
        EXPECT_EQ(rows(), QStringList{QStringLiteral("カラーインク")});
        EXPECT_EQ(frame->statusText()->text(), QStringLiteral("前"));
        EXPECT_EQ(frame->progressBar()->value(), barBefore);
        EXPECT_EQ(frame->progressBar()->maximum(), barMaximum);
        EXPECT_FALSE(QFile::exists(doc->GetHistoryFilePath(1)));
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
    }
}

TEST_F(SketchCommandsTest, WithoutAPictureNoDialogOpens)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // The menu's commands are disabled; 33066, which no menu lists, is routed and
        // returns before its dialog.
        EXPECT_EQ(send(c.id), c.id == res::ID_SKETCH_PASTEL_ALT);
    }
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(SketchCommandsTest, InkAndSketchCommandsRunTheirPictureStepsInOrder)
{
    // Each chain written out call by call; a step dropped, moved or given another value
    // gives another picture.
    const struct {
        int id;
        Members members;
        std::function<void(CQvImage&, const Members&)> steps;
    } cases[] = {
        {res::ID_OUTLINE_COLOR_INK, {5, 2, 1, 2, 55, 20},
         [](CQvImage& p, const Members& m) {
             const auto cone = smoothingCone();
             p.CopyPixelsToOver();
             p.ConvolveOver(cone.data(), 11, 472);   // vagueness 2: two passes
             p.ConvolveOver(cone.data(), 11, 472);
             p.CopyOverToBase();
             p.FreeOver();
             p.MetalColor(80 - 55);
             p.CommitToBase();
             edge::BuildEdgeKernelAndConvolve(p, m.direction, m.sensitivity, m.strength);
             p.CommitToBase();
             p.MapLevels(0.0f, 255.0f, 20.0f, 235.0f, 0);
             p.FreeBase();
         }},
        {res::ID_SKETCH_COLORED_PENCIL, {8, 3, 2, 2, 60, 0},
         [](CQvImage& p, const Members& m) {
             traceBase(p, m);
             const auto kernel = pressureKernel(2);
             p.CommitToBase();
             p.Convolve(kernel.data(), 3, 4);
             p.CommitToBase();
             p.MapLevels(0.0f, 255.0f, 60.0f, 255.0f, 0);
             p.FreeBase();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        openPicture(40, 30);
        members = c.members;
        const QByteArray want = expected([&](CQvImage& p) { c.steps(p, c.members); }, {.commit = false});

        ASSERT_TRUE(send(c.id));

        EXPECT_EQ(pixels(), want);
    }
}

TEST_F(SketchCommandsTest, ChainTailsOnATinyPicture)
{
    // The centre direction builds no edge kernel, so what comes before each tail works
    // out by hand. Without edges the sketch front gives ((255 × g) + a × (255 − g)) / 255
    // per channel a of a pixel of grey g: grey 100 gives 160, grey 90 gives 148, black and
    // white stay.
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Rgb g100{100, 100, 100}, g90{90, 90, 90};
    struct Case {
        const char* what;
        int id;
        Members members;
        int width, height;
        std::vector<Rgb> picture, result;   // bottom row first
        std::vector<int> checked;           // the pixels compared (all when empty)
    };
    const std::vector<Case> cases = {
        // Colour ink without smoothing, brightness 10: the tone curve of strength 70 takes
        // 0, 10, 18, 30, 36, 60 to 3, 73, 129, 213, 255, 87; the levels from 20 to 235
        // stretch c to (c − 20) × 255 / 215: 0, 62, 129, 228, 255, 79.
        {"colour ink: tone curve, then the symmetric levels", res::ID_OUTLINE_COLOR_INK, {4, 3, 2, 0, 10, 20}, 2, 1,
         {{30, 10, 0}, {36, 18, 60}}, {{228, 62, 0}, {255, 129, 79}}, {}},
        // Coloured pencil at pressure 3: the centre 11 × 160 − 8 × 148 over 3 is 192, and
        // the levels from density 100 make (192 − 100) × 255 / 155 = 151.
        {"coloured pencil: pressure kernel, then levels from the density", res::ID_SKETCH_COLORED_PENCIL,
         {4, 3, 2, 3, 100, 0}, 3, 3, {g90, g90, g90, g90, g100, g90, g90, g90, g90}, {{151, 151, 151}}, {4}},
        // Pastel with roughness 2 on black under white: after seed 0 the draws 38, 7719,
        // 21238, 2437 put the row offset −1 on both bottom pixels, which (the row below lying
        // outside) take the row above; 8855, 11797, 8365, 32285 keep the top row in place.
        // Density 0 leaves the levels as they are.
        {"pastel: the scatter", res::ID_SKETCH_PASTEL, {4, 3, 2, 2, 0, 0}, 2, 2, {black, black, white, white},
         {white, white, white, white}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPixels(c.width, c.height, c.picture);
        members = c.members;

        ASSERT_TRUE(send(c.id));

        const std::vector<Rgb> got = testing_support::pixelsOf(picture(), picture().pixels);
        if (c.checked.empty()) {
            EXPECT_EQ(got, c.result);
        } else {
            for (size_t i = 0; i < c.checked.size(); ++i)
                EXPECT_EQ(got[size_t(c.checked[i])], c.result[i]) << "pixel " << c.checked[i];
        }
    }
}
