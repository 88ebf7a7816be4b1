// The halftone print commands in the real main window: sent through the router, their
// colour questions and two-colour dialog answered by a script, each recorded as one
// history step; then the switch of a reduced fitted view to actual size.
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/TwoColorDlg.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/EditCommandFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProgressBar>

#include <cstring>
#include <functional>
#include <optional>

namespace {

// The threshold matrix every ordered print must receive, with its order.
constexpr int kMatrix[16] = {0, 128, 32, 160, 192, 64, 224, 96, 48, 176, 16, 144, 240, 112, 208, 80};
constexpr int kOrder = 4;

// Scripted prompts that also note the main window's state while a message box is up.
class NotingPrompts : public platform::ScriptedPrompts {
public:
    // Records, at the moment a message box opens, whether input is blocked and whether the
    // application's override cursor is a wait cursor. It then lets the scripted base class give
    // its queued answer, so the tests can check the window's state while the message is up.
    int showMessageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                       const QString& caption) override
    {
        blockedDuringMessage = platform::InputBlocker::isBlocked();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waitCursorDuringMessage = cursor && cursor->shape() == Qt::WaitCursor;
        return ScriptedPrompts::showMessageBox(text, buttons, icon, caption);
    }
    // Starts true, so the later check that input was not blocked passes only if a message was
    // actually shown while input was free.
    bool blockedDuringMessage = true;
    bool waitCursorDuringMessage = false;
};

// Each test gets the real main window from the edit-command fixture, plus a two-colour dialog
// answered by script and prompts that note the window's state.
class PrintCommandsTest : public testing_support::EditCommandFixture {
protected:
    PrintCommandsTest() : EditCommandFixture("kuorin-print") {}

    void SetUp() override
    {
        EditCommandFixture::SetUp();
        // Only the two-colour dialog is answered here; any other dialog gets false. The runner
        // notes the dialog's mode, writes both scripted inks into it and returns the fixture's
        // answerOk, so setting answerOk to false cancels the dialog.
        edit::setDialogRunner([this](QDialog& d) {
            auto* two = dynamic_cast<CTwoColorDlg*>(&d);
            if (!two)
                return false;
            seenModes.push_back(two->mode);
            two->color1 = color1;
            two->color2 = color2;
            return answerOk;
        });
    }

    // Reads an integer colour reference from the profile's "color" section, or -1 when the key has
    // never been written.
    static int storedColor(const char* key)
    {
        return platform::Profile::getInt(QStringLiteral("color"), QString::fromUtf8(key), -1);
    }
    // Keeps only the colour questions among the recorded prompt calls, in the order they were
    // asked, each as the colour it offered at first.
    std::vector<QColor> colorQuestions() const
    {
        std::vector<QColor> asked;
        for (const auto& c : noting.calls)
            if (c.kind == platform::ScriptedPrompts::Kind::Color)
                asked.push_back(c.initialColor);
        return asked;
    }

    // Members are built in declaration order, so noting exists before scopedNoting installs it and
    // is destroyed only after scopedNoting is gone.
    NotingPrompts noting;
    platform::ScopedPrompts scopedNoting{noting};
    std::vector<int> seenModes;
    // Both inks are distinct, so a print that swapped or ignored either one would give other
    // pixels.
    uint32_t color1 = core::makeColorRef(0xF0, 0xE0, 0x20);   // left: light yellow
    uint32_t color2 = core::makeColorRef(0x20, 0x10, 0x80);   // right: dark blue
};

// Linear search of the command table; gives the first row with that id, or nullptr when no row has
// it.
const edit::EditCommand* rowOf(int id)
{
    for (const edit::EditCommand& row : edit::EditCommandTable())
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

TEST_F(PrintCommandsTest, EachPrintRunsItsMethodWithTheMatrixAndInksAndIsOneUndoableStep)
{
    enum class Asks { Nothing, Color, TwoColors };
    const QColor ink(0x30, 0x90, 0xC0);
    const uint32_t inkRef = core::makeColorRef(0x30, 0x90, 0xC0);
    // The two-colour prints take the dark ink (color2) first and the light one (color1) second;
    // the next test shows that swapping them changes the result.
    const uint32_t dark = color2, light = color1;
    struct Case {
        int id;
        const char* label;
        // Progress steps per picture row: the bar's maximum must be perRow × height, e.g. 4 × 30 =
        // 120 for colour diffusion on the 40 × 30 picture.
        int perRow;
        Asks asks;
        const char* key;   // profile key of the ink (colour question)
        int mode;          // two-colour dialog mode
        std::function<void(CQvImage&)> method;
    };
    const Case cases[] = {
        {res::ID_FILTER_PRINT_MONO_ORDERED, "モノクロの印刷物（組織的）", 2, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintOrderedMono(kMatrix, kOrder); }},
        {res::ID_FILTER_PRINT_MONO_DIFFUSION, "モノクロの印刷物（誤差拡散）", 2, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintDiffusionMono(); }},
        {res::ID_FILTER_PRINT_MONO_THREE_LEVEL, "モノクロの印刷物（３値化）", 2, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintThreeLevelMono(); }},
        {res::ID_FILTER_PRINT_COLOR_ORDERED, "カラーの印刷物（組織的）", 2, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintOrderedColor(kMatrix, kOrder); }},
        {res::ID_FILTER_PRINT_COLOR_DIFFUSION, "カラーの印刷物（誤差拡散）", 4, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintDiffusionColor(); }},
        {res::ID_FILTER_PRINT_COLOR_THREE_LEVEL, "カラーの印刷物（３値化）", 4, Asks::Nothing, nullptr, -1,
         [](CQvImage& p) { p.PrintThreeLevelColor(); }},
        {res::ID_FILTER_PRINT_ONE_INK_ORDERED, "単一色の印刷物（組織的）", 2, Asks::Color, "soshiki_color", -1,
         [&](CQvImage& p) { p.MonoPrintOrdered(kMatrix, kOrder, inkRef); }},
        {res::ID_FILTER_PRINT_ONE_INK_DIFFUSION, "単一色の印刷物（誤差拡散）", 2, Asks::Color, "gosakakusan_color", -1,
         [&](CQvImage& p) { p.MonoPrintDiffusion(inkRef); }},
        {res::ID_FILTER_PRINT_ONE_INK_THREE_LEVEL, "単一色の印刷物（３値化）", 2, Asks::Color, "sanchi_color", -1,
         [&](CQvImage& p) { p.MonoPrintThreeLevel(inkRef); }},
        {res::ID_FILTER_PRINT_TWO_INK_ORDERED, "２色の印刷物（組織的）", 2, Asks::TwoColors, nullptr, 16,
         [&](CQvImage& p) { p.DuotonePrintOrdered(kMatrix, kOrder, dark, light); }},
        {res::ID_FILTER_PRINT_TWO_INK_DIFFUSION, "２色の印刷物（誤差拡散）", 2, Asks::TwoColors, nullptr, 17,
         [&](CQvImage& p) { p.DuotonePrintDiffusion(dark, light); }},
        {res::ID_FILTER_PRINT_TWO_INK_THREE_LEVEL, "２色の印刷物（３値化）", 2, Asks::TwoColors, nullptr, 18,
         [&](CQvImage& p) { p.DuotonePrintThreeLevel(dark, light); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        noting.calls.clear();
        seenModes.clear();
        // The newest history index before this case; every later check is relative to it, so the
        // cases can share one growing history.
        const int newest = doc->historyNewest;
        const edit::EditCommand* row = rowOf(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(edit::has(row->variant, edit::Variant::Print));
        EXPECT_STREQ(row->label, c.label);

        // A first run on one picture, a second on another; undo goes back to the first.
        openPicture(40, 30);
        // The reference bytes are taken right after the picture opens, before the command changes
        // it.
        const QByteArray first = expected(c.method);
        // One queued answer is used by each colour question, so each run that asks for a colour
        // must queue its own.
        if (c.asks == Asks::Color)
            noting.colorAnswers.push_back(ink);
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(pixels(), first);
        // After the run the bar's maximum reflects the picture height, here 30 rows.
        EXPECT_EQ(frame->progressBar()->maximum(), c.perRow * 30);

        openPicture(36, 20);
        const QByteArray second = expected(c.method);
        if (c.asks == Asks::Color)
            noting.colorAnswers.push_back(ink);
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(pixels(), second);
        EXPECT_EQ(frame->progressBar()->maximum(), c.perRow * 20);
        // One history row per run, each named by the command's label, shows that the whole print
        // is recorded as a single step.
        EXPECT_EQ(rows().mid(rows().size() - 2), (QStringList{QString::fromUtf8(c.label), QString::fromUtf8(c.label)}));
        EXPECT_EQ(doc->historyNewest, newest + 2);
        // The history rows run from index 0 to historyNewest, so there is one more row than the
        // newest index: newest + 2 gives newest + 3 rows.
        EXPECT_EQ(rows().size(), newest + 3);

        // Undo moves the current index back one step, from newest + 2 to newest + 1, and restores
        // the pixels of the first run.
        ASSERT_TRUE(send(res::ID_EDIT_UNDO));
        EXPECT_EQ(doc->historyCurrent, newest + 1);
        EXPECT_EQ(pixels(), first);

        // A run on the first picture again gives the same picture.
        openPicture(40, 30);
        if (c.asks == Asks::Color)
            noting.colorAnswers.push_back(ink);
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(pixels(), first);
        // With the current index at newest + 1, this third run replaces the step that could have
        // been redone instead of adding one, so historyNewest stays at newest + 2.
        EXPECT_EQ(doc->historyNewest, newest + 2);

        // Three runs per case: three colour questions or three dialog modes are expected, and
        // nothing is asked by the plain prints.
        switch (c.asks) {
        case Asks::Nothing:
            EXPECT_TRUE(colorQuestions().empty());
            EXPECT_TRUE(seenModes.empty());
            break;
        case Asks::Color:
            EXPECT_EQ(colorQuestions().size(), 3u);
            EXPECT_TRUE(seenModes.empty());
            EXPECT_EQ(storedColor(c.key), int(inkRef));
            break;
        case Asks::TwoColors:
            EXPECT_TRUE(colorQuestions().empty());
            EXPECT_EQ(seenModes, (std::vector<int>{c.mode, c.mode, c.mode}));
            break;
        }
        // After each command, input must be unblocked and no override cursor left behind.
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PrintCommandsTest, TheTwoInksReachTheirPrintsInOrderRightThenLeft)
{
    // Swapped inks give another picture, so the order above is a real check.
    openPicture(40, 30);
    // The same call as the command makes, with right (color2) then left (color1); the swapped call
    // must give another picture for the check to mean anything.
    const QByteArray asRun = expected([&](CQvImage& p) { p.DuotonePrintOrdered(kMatrix, kOrder, color2, color1); });
    const QByteArray swapped = expected([&](CQvImage& p) { p.DuotonePrintOrdered(kMatrix, kOrder, color1, color2); });
    EXPECT_NE(asRun, swapped);
    ASSERT_TRUE(send(res::ID_FILTER_PRINT_TWO_INK_ORDERED));
    EXPECT_EQ(pixels(), asRun);
}

TEST_F(PrintCommandsTest, CancelOfTheColourQuestionOrTheTwoColourDialogChangesNothing)
{
    struct Case {
        int id;
        bool colorQuestion;
    };
    const Case cases[] = {
        {res::ID_FILTER_PRINT_ONE_INK_ORDERED, true},
        {res::ID_FILTER_PRINT_ONE_INK_DIFFUSION, true},
        {res::ID_FILTER_PRINT_ONE_INK_THREE_LEVEL, true},
        {res::ID_FILTER_PRINT_TWO_INK_ORDERED, false},
        {res::ID_FILTER_PRINT_TWO_INK_DIFFUSION, false},
        {res::ID_FILTER_PRINT_TWO_INK_THREE_LEVEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        noting.calls.clear();
        seenModes.clear();
        // Reset from the last case's cancel, so the preparatory mono print, which asks nothing,
        // runs normally and leaves a history step and work files to compare against.
        answerOk = true;
        openPicture(24, 16);
        ASSERT_TRUE(send(res::ID_FILTER_PRINT_MONO_DIFFUSION));
        const int newestBefore = doc->historyNewest;
        const QByteArray before = pixels();
        const QStringList rowsBefore = rows();
        const QStringList filesBefore = workFiles();
        // Both cancel paths are armed at once: answerOk for the two-colour dialog and an empty
        // answer for the colour question. Each case consumes only the one its command uses.
        answerOk = false;
        noting.colorAnswers.push_back(std::nullopt);

        // The result of a cancelled command is not checked, only that nothing changed.
        send(c.id);

        if (c.colorQuestion) {
            // A fresh profile offers white.
            ASSERT_EQ(colorQuestions().size(), 1u);
            // The colour question offers its stored colour; with nothing stored, white is offered.
            EXPECT_EQ(colorQuestions()[0], QColor(255, 255, 255));
        } else {
            EXPECT_EQ(seenModes.size(), 1u);
        }
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(rows(), rowsBefore);
        EXPECT_EQ(workFiles(), filesBefore);
        EXPECT_EQ(doc->historyNewest, newestBefore);
        // A cancel must write none of the colour keys to the profile.
        for (const char* key : {"soshiki_color", "gosakakusan_color", "sanchi_color", "ColorGra1", "ColorGra2"})
            EXPECT_FALSE(platform::Profile::contains(QStringLiteral("color"), QString::fromUtf8(key))) << key;
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The two-colour cases leave the empty answer unused, so it is dropped here to keep it
        // from answering the next case's question.
        noting.colorAnswers.clear();
    }
}

TEST_F(PrintCommandsTest, EachOneInkPrintStoresItsOwnColourBeforeItsFilterRuns)
{
    struct Case {
        int id;
        const char* key;
        QColor chosen;
    };
    const Case cases[] = {
        {res::ID_FILTER_PRINT_ONE_INK_ORDERED, "soshiki_color", QColor(0x10, 0x20, 0x30)},
        {res::ID_FILTER_PRINT_ONE_INK_DIFFUSION, "gosakakusan_color", QColor(0x40, 0x50, 0x60)},
        {res::ID_FILTER_PRINT_ONE_INK_THREE_LEVEL, "sanchi_color", QColor(0x70, 0x80, 0x90)},
    };
    // One picture serves all three commands; each run simply prints the last result again.
    openPicture(24, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The first move of the bar comes from the filter's rows.
        std::optional<int> storedWhileFiltering;
        // The handler runs on the first move of the bar, which comes from the filter's rows, and
        // notes the stored colour then. This proves the colour is written before filtering starts.
        const auto connection = QObject::connect(frame->progressBar(), &QProgressBar::valueChanged, [&] {
            if (!storedWhileFiltering)
                storedWhileFiltering = storedColor(c.key);
        });
        noting.colorAnswers.push_back(c.chosen);
        ASSERT_TRUE(send(c.id));
        // Disconnecting before the loop iteration ends keeps later bar moves from calling a
        // handler that refers to this iteration's locals.
        QObject::disconnect(connection);
        // The expected profile value, e.g. QColor(0x10, 0x20, 0x30) becomes makeColorRef(0x10,
        // 0x20, 0x30).
        const int ref = int(core::makeColorRef(uint8_t(c.chosen.red()), uint8_t(c.chosen.green()),
                                               uint8_t(c.chosen.blue())));
        ASSERT_TRUE(storedWhileFiltering.has_value());
        EXPECT_EQ(*storedWhileFiltering, ref);
        EXPECT_EQ(storedColor(c.key), ref);
    }
    // Each command keeps its own colour and offers it next time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(storedColor(c.key), int(core::makeColorRef(uint8_t(c.chosen.red()), uint8_t(c.chosen.green()),
                                                             uint8_t(c.chosen.blue()))));
        // Even when cancelled, the question offers the colour last stored for this command, so
        // each key is kept apart from the other two.
        send(c.id);   // cancelled: the queue is empty
        EXPECT_EQ(colorQuestions().back(), c.chosen);
    }
}

TEST_F(PrintCommandsTest, OnlyAReducedFittedViewSwitchesToActualSizeAfterAPrint)
{
    CVelmoraView* view = frame->GetView();
    // Lets the window lay out so the viewport reports its real size before the pictures are sized
    // from it.
    QCoreApplication::processEvents();
    const QSize pane = view->viewport()->size();
    ASSERT_GE(pane.width(), 8);
    ASSERT_GE(pane.height(), 8);

    struct Case {
        const char* name;
        int fit;
        QSize picture;      // chosen so that fitting gives the zoom of the case
        float zoom;
        bool switches;
    };
    // Pictures are sized from the pane: fitting a picture twice the pane's size gives zoom 0.5,
    // and half the pane's size gives 2.0. Only the fitted case below 1 is expected to switch.
    const Case cases[] = {
        {"actual size", 0, pane * 2, 1.0f, false},
        {"fitted at actual size", 1, pane, 1.0f, false},
        {"fitted at double size", 1, pane / 2, 2.0f, false},
        {"fitted at half size", 1, pane * 2, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up across cases, so only those shown after this index belong to the
        // current case.
        const size_t messagesBefore = noting.messages().size();
        // Read before the print, so the check at the end can show that the switch never writes the
        // stored fit setting.
        const QString fitSetting = platform::Profile::getString(QStringLiteral("view"), QStringLiteral("sFit"));
        openPicture(c.picture.width(), c.picture.height());
        view->fitToWindow = c.fit;
        view->UpdateScrollSizes();
        QCoreApplication::processEvents();   // scroll bars shown or hidden settle the pane
        // Recomputes the zoom after the scroll bars have settled the pane size.
        view->UpdateZoom();
        const float zoomBefore = view->zoom;
        const QSize scrollBefore = view->ScrollTotalSize();
        // The tolerance allows for scroll bars taking a few pixels from the pane.
        ASSERT_NEAR(view->zoom, c.zoom, 0.05f);

        ASSERT_TRUE(send(res::ID_FILTER_PRINT_MONO_DIFFUSION));

        const std::vector<QString> all = noting.messages();
        const std::vector<QString> shown(all.begin() + long(messagesBefore), all.end());
        if (c.switches) {
            EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("等倍表示に切り替えます。")});
            EXPECT_EQ(noting.calls.back().buttons, int(QMessageBox::Ok));
            EXPECT_FALSE(noting.blockedDuringMessage);
            // The step's wait cursor is lifted while the message is up.
            EXPECT_FALSE(noting.waitCursorDuringMessage);
            EXPECT_EQ(view->fitToWindow, 0);
            EXPECT_FLOAT_EQ(view->zoom, 1.0f);
            // At zoom 1 the scroll size is the picture less one pixel each way, e.g. a 1200 × 800
            // picture gives 1199 × 799.
            EXPECT_EQ(view->ScrollTotalSize(), QSize(c.picture.width() - 1, c.picture.height() - 1));
            // The actual-size command's menu state must now show it as checked.
            const platform::CommandUI actual = platform::CommandRouter::instance().query(res::ID_VIEW_ACTUAL_SIZE);
            EXPECT_TRUE(actual.checkSet);
            EXPECT_EQ(actual.check, 1);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(view->fitToWindow, c.fit);
            EXPECT_FLOAT_EQ(view->zoom, zoomBefore);
            EXPECT_EQ(view->ScrollTotalSize(), scrollBefore);
        }
        // The stored fit setting stays the user's own choice.
        EXPECT_EQ(platform::Profile::getString(QStringLiteral("view"), QStringLiteral("sFit")), fitSetting);
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PrintCommandsTest, TheSwitchDoesNothingWithoutAMainView)
{
    CVelmoraView* view = frame->GetView();
    openPicture(400, 300);
    view->fitToWindow = 1;
    // A fitted view at 0.25 would switch if a main view were present.
    view->zoom = 0.25f;
    // With the global main view cleared, the switch must return without touching the view or
    // showing a message. The pointer is restored before the checks so the rest of the fixture sees
    // the view again.
    g_pVelmoraView = nullptr;
    doc->SwitchToActualSizeAfterPrint();
    g_pVelmoraView = view;
    EXPECT_EQ(view->fitToWindow, 1);
    EXPECT_TRUE(noting.messages().empty());
}
