// The pile, random-tile and brightness-pile commands in the real main window: each id sent
// through the router with its dialog answered by a script (or shown and answered through
// its controls), the method of the gloss choice with its step, band and sign, the history
// row and the progress range, the ramp on the screen over a grey picture, a zero step, and
// Cancel or no picture.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/PileDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"
#include "support/RampAlongRuns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Method = void (CQvImage::*)(int, double, int, int);
using Q = CQvImage;

struct Command {
    int id;
    const char* label;
    int mode;
    Method noGloss;
    Method gloss;
    bool tiles;
    bool widthPlusHeight;   // progress range 0 .. width + height, else 0 .. 2 × height
    bool columns;
    bool walkReversed;      // the named direction runs against the buffer's order (left to right, bottom up)
};

// The method pairs as the filters name them: a column ramp "to start" has its multiplier 0
// at the run's top row on the screen.
const std::vector<Command> kCommands = {
    {res::ID_FILTER_PILE_LEFT_TO_RIGHT, "パイル（左から右へ）", 0, &Q::PileRowsRampToStart, &Q::PileRowsRampToEnd,
     false, false, false, false},
    {res::ID_FILTER_PILE_RIGHT_TO_LEFT, "パイル（右から左へ）", 1, &Q::PileRowsRampToEnd, &Q::PileRowsRampToStart,
     false, false, false, true},
    {res::ID_FILTER_PILE_TOP_TO_BOTTOM, "パイル（上から下へ）", 2, &Q::PileColumnsRampToEnd,
     &Q::PileColumnsRampToStart, false, true, true, true},
    {res::ID_FILTER_PILE_BOTTOM_TO_TOP, "パイル（下から上へ）", 3, &Q::PileColumnsRampToStart,
     &Q::PileColumnsRampToEnd, false, true, true, false},
    {res::ID_FILTER_RANDOM_TILE_LEFT_TO_RIGHT, "ランダムタイル（左から右へ）", 4, &Q::PileRowsRampToStart,
     &Q::PileRowsRampToEnd, true, false, false, false},
    {res::ID_FILTER_RANDOM_TILE_RIGHT_TO_LEFT, "ランダムタイル（右から左へ）", 5, &Q::PileRowsRampToEnd,
     &Q::PileRowsRampToStart, true, false, false, true},
    {res::ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM, "ランダムタイル（上から下へ）", 6, &Q::PileColumnsRampToEnd,
     &Q::PileColumnsRampToStart, true, true, true, true},
    {res::ID_FILTER_RANDOM_TILE_BOTTOM_TO_TOP, "ランダムタイル（下から上へ）", 7, &Q::PileColumnsRampToStart,
     &Q::PileColumnsRampToEnd, true, true, true, false},
    {res::ID_FILTER_BRIGHTNESS_PILE_LEFT_TO_RIGHT, "明るさパイル（左から右へ）", 8,
     &Q::BrightnessPileRowsRampToStart, &Q::BrightnessPileRowsRampToEnd, false, false, false, false},
    {res::ID_FILTER_BRIGHTNESS_PILE_RIGHT_TO_LEFT, "明るさパイル（右から左へ）", 9,
     &Q::BrightnessPileRowsRampToEnd, &Q::BrightnessPileRowsRampToStart, false, false, false, true},
    {res::ID_FILTER_BRIGHTNESS_PILE_TOP_TO_BOTTOM, "明るさパイル（上から下へ）", 10,
     &Q::BrightnessPileColumnsRampToEnd, &Q::BrightnessPileColumnsRampToStart, false, true, true, true},
    {res::ID_FILTER_BRIGHTNESS_PILE_BOTTOM_TO_TOP, "明るさパイル（下から上へ）", 11,
     &Q::BrightnessPileColumnsRampToStart, &Q::BrightnessPileColumnsRampToEnd, false, true, true, false},
};

class PileCommandsTest : public testing_support::EditCommandFixture {
protected:
    PileCommandsTest() : EditCommandFixture("kuorin-piles") {}

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            auto* pile = dynamic_cast<CPileDlg*>(&d);
            if (!pile)
                return false;
            modeSeen = pile->mode;
            // As OK would: the opening state read back, then the script's choices.
            pile->Initialize();
            pile->UpdateData(true);
            startValues = {pile->length, pile->lightDark, pile->thickness, pile->gloss};
            if (length >= 0)
                pile->length = length;
            if (lightDark >= 0)
                pile->lightDark = lightDark;
            if (thickness >= 0)
                pile->thickness = thickness;
            pile->gloss = gloss;
            return answerOk;
        });
    }

    // A dark picture of many small values, where a step of 24 × 0.1 and one of 2.4 subtract
    // to different bytes: 13 − 5 × 2.4000000000000004 truncates to 0, 13 − 12.0 to 1.
    void openDarkPicture(int w, int h)
    {
        openPicture(w, h);
        CQvImage* p = doc->viewImage;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    p->pixels[size_t(y) * p->Stride() + size_t(x) * 3 + size_t(c)] =
                        uint8_t((x * 3 + y * 7 + c * 11) % 29 + 1);
    }
    void openGreyPicture(int w, int h)
    {
        openPicture(w, h);
        std::memset(doc->viewImage->pixels, 128, doc->viewImage->BufferSize());
    }
    // A method's result on the shown picture, worked out directly (away from the main
    // window's bar and input).
    QByteArray expected(Method method, int a, double s, int b, int add) const
    {
        return EditCommandFixture::expected([&](CQvImage& copy) { (copy.*method)(a, s, b, add); });
    }

    int modeSeen = -1;
    std::vector<int> startValues;
    int length = -1;      // -1: the dialog's start value
    int lightDark = -1;
    int thickness = -1;
    int gloss = 0;
};

} // namespace

TEST_F(PileCommandsTest, EachCommandRunsTheMethodOfItsGlossChoiceWithItsStepBandAndSign)
{
    for (const Command& c : kCommands)
        for (int g : {0, 1}) {
            SCOPED_TRACE(std::string(c.label) + (g == 0 ? " 光沢あり" : " 光沢なし"));
            openDarkPicture(40, 30);
            frame->GetView()->displayMode = 1;
            length = 12;
            gloss = g;
            // The step's slider at 24 gives 24 × 0.1 = 2.4000000000000004; random tiles take
            // the band thickness from the second slider.
            lightDark = c.tiles ? 3 : 24;
            thickness = c.tiles ? 24 : -1;
            const int band = c.tiles ? 3 : 1;
            const double step = 2.4000000000000004;
            const QByteArray want = g == 0 ? expected(c.gloss, 12, step, band, 1) : expected(c.noGloss, 12, step, band, 0);
            if (g == 1) {
                ASSERT_NE(want, expected(c.noGloss, 12, 2.4, band, 0)) << "the picture tells the two steps apart";
            }
            const int runsBefore = dialogRuns;
            const int rowsBefore = int(rows().size());

            ASSERT_TRUE(send(c.id));

            EXPECT_EQ(dialogRuns, runsBefore + 1);
            EXPECT_EQ(modeSeen, c.mode);
            EXPECT_EQ(startValues, (std::vector<int>{10, c.tiles ? 10 : 100, 100, 0})) << "the dialog's own start";
            EXPECT_EQ(pixels(), want);
            EXPECT_EQ(int(rows().size()), rowsBefore + 1);
            EXPECT_EQ(rows().back(), QString::fromUtf8(c.label));
            EXPECT_EQ(frame->statusText()->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(frame->progressBar()->maximum(), c.widthPlusHeight ? 40 + 30 : 2 * 30);
            EXPECT_EQ(frame->GetView()->displayMode, 4);
            EXPECT_FALSE(platform::InputBlocker::isBlocked());
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
}

TEST_F(PileCommandsTest, OnAGreyPictureEveryRunBrightensInTheDirectionTheMenuNames)
{
    for (const Command& c : kCommands)
        for (int g : {0, 1}) {
            SCOPED_TRACE(std::string(c.label) + (g == 0 ? " 光沢あり" : " 光沢なし"));
            openGreyPicture(48, 36);
            gloss = g;
            length = -1;   // 10: runs up to 9 long
            lightDark = c.tiles ? -1 : 24;
            thickness = c.tiles ? 24 : -1;
            ASSERT_TRUE(send(c.id));
            const CQvImage& p = *doc->viewImage;
            const int lines = c.columns ? p.width : p.height;
            const int along = c.columns ? p.height : p.width;
            for (int line = 0; line < lines; ++line) {
                std::vector<int> values;
                for (int k = 0; k < along; ++k) {
                    const int x = c.columns ? line : k, y = c.columns ? k : line;
                    values.push_back(p.pixels[size_t(y) * p.Stride() + size_t(x) * 3 + 1]);
                }
                ASSERT_TRUE(testing_support::RisesAlongRuns(values, 128, g == 0, c.walkReversed, 10)) << "line " << line;
            }
        }
}

TEST_F(PileCommandsTest, AZeroBrightnessStepRepeatsRunPixelsOrChangesNothingYetMakesAStep)
{
    for (const Command& c : kCommands) {
        if (c.tiles)
            continue;   // their step slider starts at 1
        SCOPED_TRACE(c.label);
        openDarkPicture(40, 30);
        const QByteArray before = pixels();
        const int newest = doc->historyNewest;
        gloss = 0;
        length = 9;
        lightDark = 0;
        thickness = -1;
        const QByteArray repeated = expected(c.gloss, 9, 0.0, 1, 1);
        ASSERT_TRUE(send(c.id));
        const bool brightness = c.mode >= 8;
        EXPECT_EQ(pixels(), brightness ? before : repeated);
        if (!brightness) {
            EXPECT_NE(pixels(), before) << "runs repeat their source pixel";
        }
        EXPECT_EQ(doc->historyNewest, newest + 1);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.label));
    }
}

TEST_F(PileCommandsTest, CancelAndAMissingPictureChangeNothing)
{
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(enabled(c.id));
        EXPECT_FALSE(send(c.id));
    }
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(doc->historyNewest, -1);

    openDarkPicture(20, 10);
    frame->statusText()->setText(QStringLiteral("前"));
    const QByteArray before = pixels();
    answerOk = false;
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(enabled(c.id));
        send(c.id);
    }
    EXPECT_EQ(dialogRuns, int(kCommands.size()));
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(doc->historyNewest, -1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(frame->statusText()->text(), QStringLiteral("前"));
}

TEST_F(PileCommandsTest, OnAOnePixelPictureEveryCommandMakesAStep)
{
    openDarkPicture(1, 1);
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.label);
        const int newest = doc->historyNewest;
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(doc->historyNewest, newest + 1);
    }
}

TEST_F(PileCommandsTest, TheDialogShownAndAnsweredThroughItsControls)
{
    edit::setDialogRunner({});
    openDarkPicture(60, 40);
    const QByteArray want = expected(&Q::PileColumnsRampToEnd, 12, 30 * 0.1, 4, 0);
    QString caption;
    withModal([&] { send(res::ID_FILTER_RANDOM_TILE_TOP_TO_BOTTOM); },
              [&](QDialog& d) {
                  auto* pile = qobject_cast<CPileDlg*>(&d);
                  if (!pile)
                      return;
                  caption = pile->windowTitle();
                  pile->item<QSlider>(res::IDC_SLIDER1)->setValue(12);
                  pile->item<QSlider>(res::IDC_SLIDER2)->setValue(4);
                  pile->item<QSlider>(res::IDC_SLIDER3)->setValue(30);
                  // The option's click posts a repaint that is still pending when OK
                  // closes the dialog: it must not run inside the random filter.
                  pile->item<QAbstractButton>(res::IDC_PILE_NO_GLOSS)->click();
                  pile->item<QAbstractButton>(1)->click();
              });
    EXPECT_EQ(caption, QStringLiteral("ランダムタイル（上から下へ）"));
    EXPECT_EQ(pixels(), want);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("ランダムタイル（上から下へ）")});
}
