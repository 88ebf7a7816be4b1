// The editing command skeleton in the real main window: test rows sent through the
// router, their dialogs answered by a script, the history rows of the tile list, undo
// and redo, the enabling rules and the steps that fail and give the picture back.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/EditCommand.h"
#include "core/Color.h"
#include "core/Host.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/InputBlocker.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"
#include "support/FrameList.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <vector>

using platform::CommandRouter;
using platform::Profile;

namespace {

// Ids for rows the tests register. kBasic and kOther are added in SetUp for every test; the
// others, and the literal ids from 45010 up, are added only by the tests that use them.
constexpr int kBasic = 45001;
constexpr int kOther = 45002;
constexpr int kColor = 45004;
constexpr int kResize = 45005;
constexpr int kPrint = 45006;
constexpr int kFill = 45007;

// A dialog class of a command row: the mode the command stores, one value it reads.
class ProbeDlg : public QDialog {
public:
    explicit ProbeDlg(QWidget* parent) : QDialog(parent) {}
    // The dialog runner copies mode into seenMode, so a test sees the 3 that basicRow passes to
    // dialogOf. The runner then writes valueToGive into value, which the run function reads back.
    int mode = 0;
    int value = 0;
};

// Scripted prompts that also note what the main window looked like while the colour
// dialog was open.
class ColorPrompts : public platform::ScriptedPrompts {
public:
    // Notes the input blocker and the override cursor at the moment the colour dialog would show,
    // then takes the next scripted answer.
    std::optional<QColor> showColorDialog(const QColor& initial) override
    {
        blockedDuringColor = platform::InputBlocker::isBlocked();
        cursorDuringColor = QGuiApplication::overrideCursor() != nullptr;
        return ScriptedPrompts::showColorDialog(initial);
    }
    // These start opposite to what the colour test expects: false here and true for the cursor. A
    // run in which the dialog never opens therefore fails both checks.
    bool blockedDuringColor = false;
    bool cursorDuringColor = true;
};

// What the main window showed while the run function ran.
struct During {
    bool barShown = false;
    // -1 marks a value that was never recorded. pos is the bar value at the moment the run
    // function started.
    int low = -1, high = -1, pos = -1;
    QString status;
    bool blocked = false;
    bool waitCursor = false;
    bool baseIsCommitted = false;
    bool running = false;
    int mask = -1;
};

class EditCommandTest : public ::testing::Test {
protected:
    // The profile file is redirected before the document and frame are built, so the temp-file
    // counter and stored colours start empty in each test.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        frame = std::make_unique<CMainFrame>(*doc);
        frame->show();
        // Commands are routed to the view, the mosaic view, the document and the frame. TearDown
        // empties this list after the frame is gone and before the document is.
        CommandRouter::instance().setTargets(
            {&frame->GetView()->commands, &frame->GetMosaicView()->commands, &doc->commands, &frame->commands});
        // Takes the place of running the dialog modally. It counts runs, remembers the dialog, and
        // for a ProbeDlg reports the mode and injects the value. answerOk stands for OK or Cancel.
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            lastDialog = &d;
            if (auto* probe = dynamic_cast<ProbeDlg*>(&d)) {
                seenMode = probe->mode;
                probe->value = valueToGive;
            }
            return answerOk;
        });
        add(basicRow(kBasic, "テスト"));
        add(basicRow(kOther, "もう一つ"));
    }

    // Runs in reverse of SetUp. The runner is cleared first because its lambda captures this, and
    // the frame is destroyed before the document it was built on. The LegacyMasked and failure
    // tests call TearDown and SetUp again to get a fresh fixture.
    void TearDown() override
    {
        edit::setDialogRunner({});
        frame.reset();
        CommandRouter::instance().setTargets({});
        doc.reset();
        Profile::setFileForTests({});
    }

    // The shown picture, every byte `value`, or only a base layer.
    CQvImage& setPicture(int w, int h, uint8_t value, bool asBaseOnly = false)
    {
        // A picture object is created only when none exists. An existing one has its pixels and
        // base freed, so its old buffers are dropped before the new size is set.
        if (!doc->viewImage)
            doc->viewImage = new CQvImage();
        CQvImage& p = *doc->viewImage;
        p.FreePixels();
        p.FreeBase();
        p.width = w;
        p.height = h;
        p.bytesPerPixel = 3;
        // Binding a reference to the pointer member lets one allocation fill either pixels or
        // basePixels; the other stays as FreePixels or FreeBase left it.
        uint8_t*& buffer = asBaseOnly ? p.basePixels : p.pixels;
        buffer = CQvImage::AllocPictureBuffer(w, h);
        std::memset(buffer, value, p.BufferSize());
        return p;
    }

    // A basic row with a dialog of mode 3; the run function writes base + the dialog's value.
    edit::EditCommand basicRow(int id, const char* label)
    {
        // The run function sets each byte to the base byte plus the dialog value, cast to uint8_t,
        // so values wrap at 256. For example, base 40 with value 2 gives 42. The skeleton commits
        // the picture to the base before run (see baseIsCommitted), so repeated steps add up: 10
        // becomes 11, then 13, then 16. throwInRun throws only after the pixels are written, so a
        // test can see whether the skeleton restores them.
        return {.id = id, .label = label, .dialog = edit::dialogOf<ProbeDlg>(3),
                .run = [this](edit::StepContext& s) {
                    ++runs;
                    record(s);
                    const int v = s.dialogAs<ProbeDlg>().value;
                    for (size_t i = 0; i < s.image.BufferSize(); ++i)
                        s.image.pixels[i] = uint8_t(s.image.basePixels[i] + v);
                    if (throwInRun)
                        throw std::bad_alloc();
                }};
    }

    // Takes a snapshot of the frame from inside the run function. baseIsCommitted needs both
    // buffers present and equal byte for byte. mask reads only the first mask byte, or gives -1
    // when there is no mask.
    void record(edit::StepContext& s)
    {
        During d;
        d.barShown = frame->progressBar()->isVisibleTo(frame.get());
        d.low = frame->progressBar()->minimum();
        d.high = frame->progressBar()->maximum();
        d.pos = frame->progressBar()->value();
        d.status = frame->statusText()->text();
        d.blocked = platform::InputBlocker::isBlocked();
        d.waitCursor = QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        d.baseIsCommitted = s.image.basePixels && s.image.pixels &&
            std::memcmp(s.image.basePixels, s.image.pixels, s.image.BufferSize()) == 0;
        d.running = doc->editStepRunning;
        d.mask = s.image.maskPixels ? s.image.maskPixels[0] : -1;
        during = d;
    }

    void add(const edit::EditCommand& row) { edit::RegisterEditCommand(*doc, row); }
    // Returns the router's result; tests assert true for an enabled command and false for one the
    // update rule disables.
    static bool send(int id) { return CommandRouter::instance().execute(id); }

    QStringList rows() const { return testing_support::listTexts(*frame); }
    // Returns the first selected list index, or -1 when nothing is selected.
    int selectedRow() const
    {
        for (int i = 0; i < frame->GetListCount(); ++i)
            if (frame->IsListItemSelected(i))
                return i;
        return -1;
    }
    // Lists directories as well as files, so a folder named like a temp file shows up. Sorting by
    // name keeps the compared lists stable.
    QStringList workFiles() const
    {
        return QDir(doc->workFolder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name);
    }
    // The -99 default tells a counter that was never written apart from a counter of 0.
    int counter() const { return Profile::getInt(QStringLiteral("counter"), QStringLiteral("temp_file"), -99); }

    // Everything a step may change.
    struct State {
        QByteArray pixels;
        int width, height, newest, current, counter, selected;
        QStringList rows, files;
        // The defaulted equality compares every field. A before-and-after comparison therefore
        // catches any change to pixels, size, history indices, counter, selection, list rows or
        // work files.
        bool operator==(const State&) const = default;
    };
    State state() const
    {
        const CQvImage* p = doc->viewImage;
        // A missing picture, or one without pixels, gives an empty byte array, so those states
        // compare equal to each other.
        return {p && p->pixels ? QByteArray(reinterpret_cast<const char*>(p->pixels), int(p->BufferSize())) : QByteArray(),
                p ? p->width : 0, p ? p->height : 0, doc->historyNewest, doc->historyCurrent, counter(), selectedRow(),
                rows(), workFiles()};
    }

    // After every command: input back, no cursor left over.
    void expectWindowRestored() const
    {
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(doc->editStepRunning);
    }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    ColorPrompts prompts;
    platform::ScopedPrompts scoped{prompts};

    bool answerOk = true;
    int valueToGive = 1;
    int dialogRuns = 0;
    int seenMode = -1;
    QDialog* lastDialog = nullptr;
    int runs = 0;
    bool throwInRun = false;
    During during;
};

} // namespace

// Both cases must leave everything untouched. The first has no picture object at all; the second
// has a sized picture with no buffers. The cases run in order, so the second replaces the null
// picture left by the first.
TEST_F(EditCommandTest, WithoutAPictureNoDialogOpensAndNothingChanges)
{
    // Enabled whenever routed, so the handler itself has to see that there is no picture.
    edit::EditCommand unguarded = basicRow(45010, "ガードなし");
    // The None rule leaves the row enabled, so the router lets it through to the skeleton.
    unguarded.update = edit::Update::None;
    add(unguarded);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no picture object", [] {}},
        {"a picture without pixels or base layer", [this] {
             doc->viewImage = new CQvImage();
             doc->viewImage->width = 8;
             doc->viewImage->height = 4;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const State before = state();
        EXPECT_FALSE(send(kBasic));   // disabled by the picture rule
        send(45010);
        // Calls the skeleton directly, without registering the row or asking any update rule.
        edit::RunEditCommand(*doc, basicRow(45011, "直接"));
        EXPECT_EQ(dialogRuns, 0);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(doc->historyNewest, -1);
        expectWindowRestored();
    }
}

// Three steps and one undo leave current at 1 and newest at 2. A cancelled dialog must not drop
// the redo step.
TEST_F(EditCommandTest, CancelWithRedoStepsPresentChangesNothing)
{
    setPicture(6, 4, 10);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(send(kBasic));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    const State before = state();
    ASSERT_EQ(before.current, 1);
    ASSERT_EQ(before.newest, 2);

    answerOk = false;
    const int runsBefore = runs;
    send(kBasic);

    // Four dialog runs: three answered OK by the earlier steps, and the cancelled one.
    EXPECT_EQ(dialogRuns, 4);
    EXPECT_EQ(runs, runsBefore);
    EXPECT_EQ(state(), before);
    expectWindowRestored();
}

TEST_F(EditCommandTest, AStepRunsWithTheFrameBusyAndEndsWithItsRowSelected)
{
    CQvImage& picture = setPicture(6, 5, 40);
    // Set to 1 so the test can see that the step switches it to 4.
    frame->GetView()->displayMode = 1;
    valueToGive = 2;

    ASSERT_TRUE(send(kBasic));

    EXPECT_EQ(seenMode, 3);
    // While the run function ran.
    EXPECT_TRUE(during.barShown);
    EXPECT_EQ(during.low, 0);
    // basicRow sets no progressPerRow, and the range comes out at twice the height: 10 for 5 rows.
    EXPECT_EQ(during.high, 2 * 5);
    EXPECT_EQ(during.status, QStringLiteral("テスト"));
    EXPECT_TRUE(during.blocked);
    EXPECT_TRUE(during.waitCursor);
    EXPECT_TRUE(during.baseIsCommitted);
    EXPECT_TRUE(during.running);
    // Afterwards.
    EXPECT_EQ(picture.pixels[0], 42);
    // The base layer used during the run is freed once the step ends.
    EXPECT_EQ(picture.basePixels, nullptr);
    EXPECT_EQ(frame->GetView()->displayMode, 4);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("テスト")});
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("kvq_step_0.tmp")});
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(frame->progressBar()->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->statusText()->text(), QStringLiteral("テスト"));
    expectWindowRestored();

    // Steps 0 to 4, two undos, a new step: redo steps 3 and 4 go, step 3 comes.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(send(kBasic));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    ASSERT_TRUE(send(kOther));
    EXPECT_EQ(doc->historyNewest, 3);
    EXPECT_EQ(doc->historyCurrent, 3);
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("テスト"), QStringLiteral("テスト"), QStringLiteral("テスト"),
                                   QStringLiteral("もう一つ")}));
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(workFiles(), (QStringList{QStringLiteral("kvq_step_0.tmp"), QStringLiteral("kvq_step_1.tmp"),
                                        QStringLiteral("kvq_step_2.tmp"), QStringLiteral("kvq_step_3.tmp")}));
}

TEST_F(EditCommandTest, EveryStepStartsWithItsBarEmpty)
{
    // Like a filter, each run moves the bar one row step at a time to the end of its range.
    struct Case {
        const char* name;
        int id;
        int perRow;
    };
    // The same id is run twice, and the range is made narrower and then wider than the one before.
    // This checks that the bar restarts at 0 each time instead of keeping the previous maximum.
    const Case cases[] = {{"a first step", 45012, 2},
                          {"the same command again", 45012, 2},
                          {"a command with a narrower range", 45013, 1},
                          {"a command with a wider range", 45014, 4}};
    for (const Case& c : cases) {
        edit::EditCommand row = basicRow(c.id, "行ごと");
        row.progressPerRow = c.perRow;
        row.run = [this, perRow = c.perRow](edit::StepContext& s) {
            record(s);
            // One RowStep is created per picture row. After five rows the bar stands at perRow
            // times 5, the end of its range.
            for (int y = 0; y < s.image.height; ++y)
                core::RowStep step(perRow);
        };
        add(row);
    }
    setPicture(6, 5, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(send(c.id));
        EXPECT_EQ(during.low, 0);
        EXPECT_EQ(during.high, c.perRow * 5);
        EXPECT_EQ(during.pos, 0);
        EXPECT_EQ(frame->progressBar()->value(), c.perRow * 5);
    }
}

// Tile lines sit both above and below the history rows. New history rows go between them, and
// selection follows the current step.
TEST_F(EditCommandTest, HistoryRowsKeepTheirPlaceAmongTileLines)
{
    setPicture(4, 4, 1);
    frame->InsertListItem(QStringLiteral("tile.jpg"), -1);
    ASSERT_TRUE(send(kBasic));
    frame->InsertListItem(QStringLiteral("top.jpg"), 0);   // a tile line above the history
    ASSERT_TRUE(send(kOther));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("top.jpg"), QStringLiteral("テスト"), QStringLiteral("もう一つ"),
                                   QStringLiteral("tile.jpg")}));
    EXPECT_EQ(selectedRow(), 2);
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    EXPECT_EQ(selectedRow(), 1);
    ASSERT_TRUE(send(kBasic));
    // The step after the undo replaced the redo row with テスト, and the tile lines kept their
    // places.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("top.jpg"), QStringLiteral("テスト"), QStringLiteral("テスト"),
                                   QStringLiteral("tile.jpg")}));
}

// A SizeChange step doubles the width from 50 to 100. With fitToWindow the zoom is recomputed as
// min(viewport width / 100, viewport height / 40) and the scroll size is 0 by 0. Without it, the
// zoom is 1 and the scroll size is 99 by 39.
TEST_F(EditCommandTest, SizeChangeRecomputesZoomAndScrollSizes)
{
    add({.id = kResize, .label = "拡大・縮小", .run = [](edit::StepContext& s) {
             // Twice as wide, as a resampling method would leave it.
             s.image.FreePixels();
             s.image.width *= 2;
             s.image.EnsurePixels();
         },
         .variant = edit::Variant::SizeChange});
    CVelmoraView* view = frame->GetView();
    view->resize(400, 300);
    struct Case {
        int fit;
    };
    for (Case c : {Case{0}, Case{1}}) {
        SCOPED_TRACE(c.fit);
        setPicture(50, 40, 9);
        view->fitToWindow = c.fit;
        view->UpdateZoom();
        view->UpdateScrollSizes();
        ASSERT_TRUE(send(kResize));
        ASSERT_EQ(doc->viewImage->width, 100);
        if (c.fit) {
            const float expected = std::min(float(view->viewport()->width()) / 100.0f,
                                            float(view->viewport()->height()) / 40.0f);
            EXPECT_FLOAT_EQ(view->zoom, expected);
            EXPECT_EQ(view->ScrollTotalSize(), QSize(0, 0));
        } else {
            EXPECT_FLOAT_EQ(view->zoom, 1.0f);
            EXPECT_EQ(view->ScrollTotalSize(), QSize(99, 39));
        }
        EXPECT_EQ(view->displayMode, 4);
    }
}

// Cancel leaves the stored colour, the history and the run untouched. Input is blocked while the
// dialog is open but no cursor is set. OK stores the colour before the run, and s.color carries
// the same value.
TEST_F(EditCommandTest, ColourDialogStoresTheColourBeforeTheRunOnlyOnOk)
{
    std::optional<int> storedWhenRun;
    uint32_t passed = 0;
    add({.id = kColor, .label = "色", .dialog = edit::colorDialog("test_color"), .run = [&](edit::StepContext& s) {
             storedWhenRun = Profile::getInt(QStringLiteral("color"), QStringLiteral("test_color"), -1);
             passed = s.color;
             record(s);
         }});
    setPicture(4, 4, 1);
    Profile::writeInt(QStringLiteral("color"), QStringLiteral("test_color"), 0x123456);

    prompts.colorAnswers.push_back(std::nullopt);   // Cancel
    send(kColor);
    EXPECT_FALSE(storedWhenRun);
    EXPECT_EQ(Profile::getInt(QStringLiteral("color"), QStringLiteral("test_color"), -1), 0x123456);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].initialColor, QColor(0x56, 0x34, 0x12));   // red in the low byte
    EXPECT_TRUE(prompts.blockedDuringColor);
    EXPECT_FALSE(prompts.cursorDuringColor);
    EXPECT_EQ(doc->historyNewest, -1);
    expectWindowRestored();

    prompts.colorAnswers.push_back(QColor(1, 2, 3));
    ASSERT_TRUE(send(kColor));
    ASSERT_TRUE(storedWhenRun);
    EXPECT_EQ(uint32_t(*storedWhenRun), core::makeColorRef(1, 2, 3));
    EXPECT_EQ(passed, core::makeColorRef(1, 2, 3));
    EXPECT_TRUE(during.waitCursor);
    EXPECT_TRUE(during.blocked);
    EXPECT_EQ(doc->historyNewest, 0);
    expectWindowRestored();

    // Without a stored colour the dialog opens on white.
    prompts.colorAnswers.push_back(std::nullopt);
    Profile::writeInt(QStringLiteral("color"), QStringLiteral("test_color"), 0);
    // This row reads a key that was never written, unlike test_color.
    edit::EditCommand fresh{.id = 45012, .label = "白", .dialog = edit::colorDialog("never_stored")};
    add(fresh);
    send(45012);
    EXPECT_EQ(prompts.calls.back().initialColor, QColor(255, 255, 255));
}

// fillDialog runs the document's member dialog through the replaceable runner and hands it to run
// as s.dialog. A row without a dialog gets a null s.dialog and never reaches the runner, which
// keeps dialogRuns at 1.
TEST_F(EditCommandTest, DialogsRunThroughTheReplaceableCall)
{
    QDialog* seenByRun = nullptr;
    add({.id = kFill, .label = "塗りつぶし", .dialog = edit::fillDialog(),
         .run = [&](edit::StepContext& s) { seenByRun = s.dialog; }});
    add({.id = 45013, .label = "反転", .run = [&](edit::StepContext& s) { seenByRun = s.dialog; }});
    setPicture(4, 4, 1);

    ASSERT_TRUE(send(kFill));
    EXPECT_EQ(lastDialog, &doc->fillDlg);
    EXPECT_EQ(seenByRun, &doc->fillDlg);

    lastDialog = nullptr;
    ASSERT_TRUE(send(45013));
    EXPECT_EQ(lastDialog, nullptr);
    EXPECT_EQ(seenByRun, nullptr);
    EXPECT_EQ(dialogRuns, 1);

    // Cancel in the member dialog returns before anything changes and keeps the dialog.
    answerOk = false;
    const State before = state();
    send(kFill);
    EXPECT_EQ(state(), before);
}

// Each case rebuilds the fixture and uses a new id, so history, profile and list start empty.
// Without a base layer the step does nothing. With one, after two steps and an undo, the step
// drops the redo step, writes its snapshot and adds its row. Masked steps run with mask 255 and
// without the wait cursor.
TEST_F(EditCommandTest, LegacyMaskedStepNeedsABaseLayerAndKeepsTheHistoryAligned)
{
    struct Case {
        const char* name;
        const char* stem;
        const char* label;
        const char* rowText;
    };
    const Case cases[] = {
        {"status texts and a label", "輪郭抽出", "輪郭抽出", nullptr},
        {"no status text, no label", nullptr, nullptr, "網目"},
    };
    int id = 45020;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ++id;
        QStringList statusDuring;
        add({.id = id, .label = c.label, .run = [&](edit::StepContext& s) {
                 record(s);
                 statusDuring << frame->statusText()->text();
                 // Filters write the picture from the base; this one also spoils the base.
                 std::memset(s.image.pixels, 77, s.image.BufferSize());
                 std::memset(s.image.basePixels, 0, s.image.BufferSize());
             },
             .variant = edit::Variant::LegacyMasked, .progressPerRow = 10, .update = edit::Update::None,
             .statusText = c.stem, .rowText = c.rowText});

        // A picture without a base layer: nothing happens.
        setPicture(4, 3, 20);
        const State before = state();
        ASSERT_TRUE(send(id));
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(QFile::exists(doc->GetTempFilePath(-1)));

        // With a base layer, after an undo: the redo step goes like every step's.
        ASSERT_TRUE(send(kBasic));
        ASSERT_TRUE(send(kBasic));
        ASSERT_TRUE(send(res::ID_EDIT_UNDO));
        CQvImage& p = *doc->viewImage;
        // Set by hand because the earlier steps freed the base layer.
        p.basePixels = CQvImage::AllocPictureBuffer(p.width, p.height);
        frame->SetStatusText(QStringLiteral("前"));
        ASSERT_TRUE(send(id));

        EXPECT_EQ(during.mask, 255);
        EXPECT_TRUE(during.baseIsCommitted);
        EXPECT_FALSE(during.waitCursor);
        EXPECT_EQ(p.basePixels, nullptr);
        EXPECT_EQ(p.pixels[0], 77);
        EXPECT_TRUE(QFile::exists(doc->GetTempFilePath(-1)));
        EXPECT_EQ(doc->historyNewest, 1);
        EXPECT_EQ(doc->historyCurrent, 1);
        EXPECT_EQ(rows().size(), 2);
        EXPECT_EQ(rows().back(), QString::fromUtf8(c.label ? c.label : c.rowText));
        EXPECT_EQ(selectedRow(), 1);
        EXPECT_EQ(frame->GetView()->displayMode, 4);
        // With a status stem, the status shows the stem during the run and the bar spans 10 per
        // row (30 for 3 rows). The status ends with the stem plus a suffix. Without a stem, the
        // status text set before the step is left alone.
        if (c.stem) {
            EXPECT_EQ(statusDuring, QStringList{QStringLiteral("輪郭抽出")});
            EXPECT_EQ(during.high, 10 * 3);
            EXPECT_EQ(frame->statusText()->text(), QStringLiteral("輪郭抽出　：　表示を更新しています。"));
        } else {
            EXPECT_EQ(statusDuring, QStringList{QStringLiteral("前")});
            EXPECT_EQ(frame->statusText()->text(), QStringLiteral("前"));
        }
        expectWindowRestored();
    }
}

// progressHigh replaces the per-row range: 8 × 4 + 1 = 33 for a 4-row picture. afterUnblock runs
// once, after input is released but while the cursor is still set; the cursor is gone by the time
// send returns.
TEST_F(EditCommandTest, PrintStepSwitchesBackAfterInputReturnsWhileTheCursorIsStillUp)
{
    bool blocked = true, cursor = false;
    int calls = 0;
    add({.id = kPrint, .label = "印刷", .run = [&](edit::StepContext& s) { record(s); },
         .variant = edit::Variant::Print,
         .progressHigh = [](const edit::StepContext& s) { return 8 * s.image.height + 1; },
         .afterUnblock = [&](CVelmoraDoc&) {
             ++calls;
             blocked = platform::InputBlocker::isBlocked();
             cursor = QGuiApplication::overrideCursor() != nullptr;
         }});
    setPicture(4, 4, 1);
    ASSERT_TRUE(send(kPrint));
    EXPECT_EQ(during.high, 8 * 4 + 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(cursor);
    expectWindowRestored();
}

// Commands sent while a step is running are ignored. The inner kBasic and undo leave runs at 1
// (the earlier step only), current at 1 and two list rows.
TEST_F(EditCommandTest, OneCommandAtATime)
{
    int inner = 0;
    add({.id = 45030, .label = "外", .run = [&](edit::StepContext&) {
             // What an event drained by a filter could deliver.
             send(kBasic);
             send(res::ID_EDIT_UNDO);
             inner = runs;
         }});
    setPicture(4, 4, 1);
    ASSERT_TRUE(send(kBasic));
    ASSERT_TRUE(send(45030));
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(doc->historyCurrent, 1);
    EXPECT_EQ(rows().size(), 2);

    // A row with a handler of its own holds the picture as the skeleton does.
    bool held = false;
    // editStepRunning is already true inside the handler, and the nested kBasic is ignored, so
    // runs stays 1.
    add({.id = 45031, .variant = edit::Variant::OwnHandler, .update = edit::Update::None,
         .handler = [&](CVelmoraDoc& d) {
             held = d.editStepRunning;
             send(kBasic);
         }});
    ASSERT_TRUE(send(45031));
    EXPECT_TRUE(held);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(doc->historyCurrent, 1);
    expectWindowRestored();
}

TEST_F(EditCommandTest, UpdateRulesAnswerForNoPicturePictureAndCompositeMode)
{
    // Each rule is registered under its own id and queried through the router in the three states.
    // Only None stays enabled throughout.
    const std::pair<edit::Update, int> rules[] = {
        {edit::Update::ImageCommand, 45041}, {edit::Update::CompositeMode, 45042},
        {edit::Update::CompositeCommand, 45043}, {edit::Update::SaveImageAs, 45044}, {edit::Update::None, 45045}};
    for (auto [rule, id] : rules)
        add({.id = id, .label = "規則", .update = rule});
    struct Case {
        int id;
        bool noPicture, picture, composite;
    };
    const Case cases[] = {
        {45041, false, true, false}, {45042, false, true, false}, {45043, false, false, true},
        {45044, false, true, false}, {45045, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // setPicture reuses an existing object, so the previous iteration's picture is deleted
        // before the pointer is cleared.
        delete doc->viewImage;
        doc->viewImage = nullptr;
        doc->compositeMode = 0;
        EXPECT_EQ(CommandRouter::instance().query(c.id).enabled, c.noPicture);
        setPicture(4, 4, 1);
        EXPECT_EQ(CommandRouter::instance().query(c.id).enabled, c.picture);
        doc->compositeMode = 1;
        EXPECT_EQ(CommandRouter::instance().query(c.id).enabled, c.composite);
    }
    doc->compositeMode = 0;
}

TEST_F(EditCommandTest, UndoAndRedoByIdWithTheirMessagesAtBothEnds)
{
    CQvImage& p = setPicture(4, 4, 10);
    // Indices -1 with a picture shown: both disabled; sent anyway, undo explains.
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_UNDO).enabled);
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_REDO).enabled);
    // Dispatching to the document skips the router's enabling check, so the undo handler itself
    // runs and shows its message.
    doc->commands.dispatch(res::ID_EDIT_UNDO);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("初期状態です。元に戻せません。"));

    for (int v : {1, 2, 3}) {
        valueToGive = v;
        ASSERT_TRUE(send(kBasic));   // 11, 13, 16
    }
    frame->GetView()->displayMode = 2;
    // Two undos go from step 2 back to step 0, whose pixel is 11. Step 0 is then selected, and the
    // display mode returns to 4.
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    EXPECT_EQ(p.pixels[0], 11);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(frame->GetView()->displayMode, 4);
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_UNDO).enabled);
    doc->commands.dispatch(res::ID_EDIT_UNDO);
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("初期状態です。元に戻せません。"));
    EXPECT_EQ(doc->historyCurrent, 0);

    ASSERT_TRUE(send(res::ID_EDIT_REDO));
    ASSERT_TRUE(send(res::ID_EDIT_REDO));
    // Two redos return to step 2, where the pixel is 16.
    EXPECT_EQ(p.pixels[0], 16);
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_REDO).enabled);
    doc->commands.dispatch(res::ID_EDIT_REDO);
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("最新状態です。やり直せません。"));
    EXPECT_EQ(doc->historyCurrent, 2);
    EXPECT_EQ(counter(), 2);
    expectWindowRestored();

    // Composite mode disables both.
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    doc->compositeMode = 1;
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_UNDO).enabled);
    EXPECT_FALSE(CommandRouter::instance().query(res::ID_EDIT_REDO).enabled);
    doc->compositeMode = 0;

    // A snapshot that cannot be read: a message, and the shown step stays.
    ASSERT_TRUE(QFile::remove(doc->GetHistoryFilePath(0)));
    const State before = state();
    ASSERT_TRUE(send(res::ID_EDIT_UNDO));
    EXPECT_EQ(prompts.messages().back(), QStringLiteral("ファイルを開くことができませんでした。"));
    EXPECT_EQ(state(), before);
}

// Each case starts from three steps and one undo (current 1, newest 2). The step fails either at
// its snapshot or inside run, and must leave the previous state, with its redo step, exactly as it
// was. After the cause is removed, kOther replaces the redo step, so newest and current both
// become 2.
TEST_F(EditCommandTest, AFailedStepGivesThePictureBackAndTheNextCommandWorks)
{
    struct Case {
        const char* name;
        bool blockFile;
        const char* message;
    };
    const Case cases[] = {
        {"a folder in the way of the snapshot", true,
         "編集結果を履歴に保存できませんでした。画像は編集前の状態に戻りました。作業用フォルダの空き容量を確認してください。"},
        {"the run function runs out of memory", false, "メモリが不足しているため、処理を実行できませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        setPicture(5, 3, 30);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(send(kBasic));
        ASSERT_TRUE(send(res::ID_EDIT_UNDO));
        const QString pending = doc->workFolder + QStringLiteral("/kvq_step_pending.tmp");
        if (c.blockFile) {
            // A directory at the pending snapshot path, made non-empty by a subfolder, makes
            // writing the snapshot fail.
            ASSERT_TRUE(QDir().mkpath(pending + QStringLiteral("/inside")));
        }
        throwInRun = !c.blockFile;
        const State before = state();
        // Checked before the step so that the later null check shows the failed step freed the
        // base layer it had made.
        ASSERT_EQ(doc->viewImage->basePixels, nullptr);

        ASSERT_TRUE(send(kBasic));

        EXPECT_EQ(state(), before);
        EXPECT_EQ(doc->viewImage->basePixels, nullptr);
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_EQ(prompts.messages().back(), QString::fromUtf8(c.message));
        expectWindowRestored();

        // Once the cause is gone the next command is a normal step.
        QDir(pending).removeRecursively();
        throwInRun = false;
        ASSERT_TRUE(send(kOther));
        EXPECT_EQ(doc->historyNewest, 2);
        EXPECT_EQ(doc->historyCurrent, 2);
        EXPECT_EQ(rows().back(), QStringLiteral("もう一つ"));
    }
}
