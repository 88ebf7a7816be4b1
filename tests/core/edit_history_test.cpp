// The editing history: snapshot files of their own, rows found by step among other
// lines, dropping the redo steps, undo and redo, and steps that fail without a trace.
#include "commands/EditHistory.h"
#include "core/Errors.h"
#include "core/RecordingHost.h"
#include "core/TempFiles.h"
#include "image/QvImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The list box as the history sees it: lines with a step (history rows) or without
// (-1, tile lines), the selection, and a log of what was removed.
class FakeRows : public edit::HistoryRows {
public:
    // One list-box line: its text and its step, or -1 for a tile line; the defaulted == lets tests
    // compare whole row lists, steps included.
    struct Line {
        std::string text;
        int step;
        bool operator==(const Line&) const = default;
    };
    int count() const override { return int(lines.size()); }
    // at() makes an out-of-range index throw instead of reading past the end of the list.
    int stepAt(int index) const override { return lines.at(size_t(index)).step; }
    void insertAt(int index, const std::string& text, int step) override
    {
        lines.insert(lines.begin() + index, Line{text, step});
        // An insert at or above the selected index pushes the selection down so it stays on the
        // same line, e.g. selected 2, insert at 0, selected becomes 3.
        if (selected >= index)
            ++selected;
    }
    void removeAt(int index) override
    {
        // Logged before the erase so tests can check which steps were dropped and in what order.
        removed.push_back(lines.at(size_t(index)));
        lines.erase(lines.begin() + index);
        // Removing the selected line leaves nothing selected; removing one above it moves the
        // selection up by one.
        if (selected == index)
            selected = -1;
        else if (selected > index)
            --selected;
    }
    // No range check, so the history can select any index, including -1.
    void selectAt(int index) override { selected = index; }

    std::vector<Line> lines;
    // Every removed line in removal order; tests read it to see that only history rows go and
    // which go first.
    std::vector<Line> removed;
    int selected = -1;
};

class FakeCounter : public edit::HistoryCounter {
public:
    // Records each reported newest step in call order, so tests can check both how often and with
    // what value the history reported.
    void newestStepChanged(int newest) override { values.push_back(newest); }
    std::vector<int> values;
};

// A picture whose every byte is `value`.
void paint(CQvImage& p, int w, int h, uint8_t value)
{
    // The earlier buffer is freed first so the same picture can be painted again at another size.
    p.FreePixels();
    p.width = w;
    p.height = h;
    p.bytesPerPixel = 3;
    p.pixels = CQvImage::AllocPictureBuffer(w, h);
    // BufferSize() spans the whole allocated buffer, so every stored byte, not only the first
    // pixel, holds value.
    std::memset(p.pixels, value, p.BufferSize());
}

// The first pixel byte stored in a snapshot file, or -1 without one.
int storedValue(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    char raw[9];
    // A missing file or one shorter than nine bytes gives -1; byte 8 is read as unsigned so 200
    // comes back as 200, not negative.
    if (!f.read(raw, 9))
        return -1;
    return static_cast<uint8_t>(raw[8]);
}

class EditHistoryTest : public ::testing::Test {
protected:
    // Names step n through core::HistoryFilePath rather than history.StepFilePath, so tests see
    // where files really land.
    std::string stepFile(int n) const { return core::HistoryFilePath(folder.path().string(), n); }

    // Adds steps whose pictures hold the values first, first + 1, ...
    void addSteps(int count, uint8_t first = 10)
    {
        for (int i = 0; i < count; ++i) {
            paint(picture, 4, 3, uint8_t(first + i));
            // The label uses current + 1, the index the new step will get: from -1 it reads "step
            // 0", and after undos it names the step that replaces the dropped ones.
            history.AddStep(picture, "step " + std::to_string(current + 1));
        }
    }
    std::vector<int> files() const
    {
        std::vector<int> found;
        // Only steps 0 to 9 are scanned; a file for step 10 or higher would not be reported.
        for (int n = 0; n < 10; ++n)
            if (fs::exists(stepFile(n)))
                found.push_back(n);
        return found;
    }
    std::vector<int> rowSteps() const
    {
        std::vector<int> steps;
        for (const auto& line : rows.lines)
            steps.push_back(line.step);
        return steps;
    }

    core::RecordingHost host;
    core::ScopedHost scoped{host};
    testing_support::TempFolder folder;
    int newest = -1;
    int current = -1;
    FakeRows rows;
    FakeCounter counter;
    // Members are built in declaration order, so folder, newest, current, rows and counter all
    // exist before history binds to them; the test then reads newest and current to see what the
    // history changed.
    edit::EditHistory history{folder.path().string(), newest, current, rows, &counter};
    CQvImage picture;
};

} // namespace

// Step files carry the kvq_step_ prefix and must not equal core::TempFilePath for the same index,
// so history snapshots and the mosaic's numbered temp files can sit in one folder without
// overwriting each other.
TEST_F(EditHistoryTest, StepFilesHaveNamesOfTheirOwnBesideTheMosaicSnapshots)
{
    EXPECT_EQ(history.StepFilePath(3), folder.file("kvq_step_3.tmp"));
    EXPECT_NE(history.StepFilePath(0), core::TempFilePath(folder.path().string(), 0));
    EXPECT_EQ(fs::path(history.PendingFilePath()).extension(), ".tmp");
}

TEST_F(EditHistoryTest, FirstStepWritesStepZeroAndItsRow)
{
    paint(picture, 5, 2, 77);
    history.AddStep(picture, "色相・彩度");

    EXPECT_EQ(newest, 0);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(files(), std::vector<int>{0});
    // 77 is the value painted just above, read back from the first pixel byte of step 0's file.
    EXPECT_EQ(storedValue(stepFile(0)), 77);
    EXPECT_EQ(CQvImage::ReadTempFileWidth(stepFile(0)), 5);
    EXPECT_EQ(CQvImage::ReadTempFileHeight(stepFile(0)), 2);
    EXPECT_EQ(rows.lines, (std::vector<FakeRows::Line>{{"色相・彩度", 0}}));
    EXPECT_EQ(rows.selected, 0);
    EXPECT_EQ(counter.values, std::vector<int>{0});
    // After a successful step the pending file is gone, leaving only the numbered step file.
    EXPECT_FALSE(fs::exists(history.PendingFilePath()));
}

TEST_F(EditHistoryTest, NewStepDropsTheRedoStepsFilesRisingRowsFalling)
{
    struct Case {
        const char* name;
        int steps;
        int undos;
        std::vector<int> removedRows;
        int expectedStep;
    };
    // Five steps (0 to 4) with two undos show step 2; the new step drops rows 4 then 3, highest
    // first, and becomes step 3, so files 0 to 3 stay and file 4 goes.
    const Case cases[] = {
        {"five steps, step 2 shown", 5, 2, {4, 3}, 3},
        {"three steps, step 0 shown", 3, 2, {2, 1}, 1},
        {"no redo steps", 2, 0, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder own;
        int n = -1, s = -1;
        FakeRows r;
        FakeCounter k;
        edit::EditHistory h(own.path().string(), n, s, r, &k);
        CQvImage p;
        for (int i = 0; i < c.steps; ++i) {
            paint(p, 4, 3, uint8_t(10 + i));
            h.AddStep(p, "old");
        }
        for (int i = 0; i < c.undos; ++i)
            ASSERT_TRUE(h.Undo(p));
        // Cleared so only the counter value reported by the new step is checked.
        k.values.clear();

        paint(p, 4, 3, 200);
        h.AddStep(p, "new");

        std::vector<int> removed;
        for (const auto& line : r.removed)
            removed.push_back(line.step);
        EXPECT_EQ(removed, c.removedRows);
        EXPECT_EQ(n, c.expectedStep);
        EXPECT_EQ(s, c.expectedStep);
        EXPECT_EQ(k.values, std::vector<int>{c.expectedStep});
        // Every step file above the new step must be gone, checked up to step 7.
        for (int step = 0; step < 8; ++step)
            EXPECT_EQ(fs::exists(h.StepFilePath(step)), step <= c.expectedStep) << step;
        // The new step's file holds 200 even where an older step file with that index existed.
        EXPECT_EQ(storedValue(h.StepFilePath(c.expectedStep)), 200);
        ASSERT_EQ(r.count(), c.expectedStep + 1);
        EXPECT_EQ(r.lines.back(), (FakeRows::Line{"new", c.expectedStep}));
        EXPECT_EQ(r.selected, c.expectedStep);
    }
}

TEST_F(EditHistoryTest, UndoAndRedoWalkTheStepsAndStopAtBothEnds)
{
    addSteps(3, 10);   // steps 0, 1, 2 hold 10, 11, 12

    EXPECT_TRUE(history.Undo(picture));
    EXPECT_TRUE(history.Undo(picture));
    EXPECT_EQ(current, 0);
    // Undo reloads pixels from step 0's file, which holds 10.
    EXPECT_EQ(picture.pixels[0], 10);
    EXPECT_EQ(rows.selected, 0);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(picture));
    EXPECT_EQ(current, 0);

    EXPECT_TRUE(history.Redo(picture));
    EXPECT_TRUE(history.Redo(picture));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(picture.pixels[0], 12);
    EXPECT_EQ(rows.selected, 2);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo(picture));
    EXPECT_EQ(current, 2);

    // Moving never touches the newest index, the rows' texts or the counter.
    EXPECT_EQ(newest, 2);
    EXPECT_EQ(rowSteps(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(counter.values, (std::vector<int>{0, 1, 2}));
}

TEST_F(EditHistoryTest, BeforeAnyStepNeitherUndoNorRedoMoves)
{
    paint(picture, 4, 3, 5);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Undo(picture));
    EXPECT_FALSE(history.Redo(picture));
    EXPECT_EQ(current, -1);
    // The value 5 is still there, so a refused move loads nothing into the picture.
    EXPECT_EQ(picture.pixels[0], 5);
}

TEST_F(EditHistoryTest, UndoAcrossASizeChangeRestoresWidthAndHeight)
{
    paint(picture, 4, 3, 10);
    history.AddStep(picture, "before");
    paint(picture, 3, 4, 20);   // a quarter turn
    history.AddStep(picture, "turned");

    ASSERT_TRUE(history.Undo(picture));
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 3);
    // Width and height come back from the file along with the pixels, not from the picture being
    // replaced.
    EXPECT_EQ(picture.pixels[0], 10);
    ASSERT_TRUE(history.Redo(picture));
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 4);
}

TEST_F(EditHistoryTest, AFailedWriteOrRenameLeavesEveryFileRowAndIndex)
{
    struct Case {
        const char* name;
        bool blockPending;   // else the new step's own file name is taken by a folder
    };
    for (Case c : {Case{"pending file blocked", true}, Case{"step file blocked", false}}) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder own;
        int n = -1, s = -1;
        FakeRows r;
        FakeCounter k;
        edit::EditHistory h(own.path().string(), n, s, r, &k);
        CQvImage p;
        for (int i = 0; i < 5; ++i) {
            paint(p, 4, 3, uint8_t(10 + i));
            h.AddStep(p, "old");
        }
        ASSERT_TRUE(h.Undo(p));
        ASSERT_TRUE(h.Undo(p));   // step 2 shown, steps 3 and 4 to redo
        const auto linesBefore = r.lines;
        const int selectedBefore = r.selected;
        k.values.clear();
        // A folder in the way fails for every user, root included.
        const std::string blocker = c.blockPending ? h.PendingFilePath() : h.StepFilePath(3);
        // For the step-file case, step 3's existing file is deleted and replaced by a directory at
        // its exact path.
        if (!c.blockPending)
            fs::remove(blocker);
        fs::create_directory(blocker);
        // The child makes the directory non-empty, so std::filesystem::remove on it fails too.
        fs::create_directory(blocker + "/inside");

        paint(p, 4, 3, 200);
        EXPECT_THROW(h.AddStep(p, "new"), core::FileError);

        // newest stays 4 and current 2: a failed step changes no index, and neither redo row is
        // dropped.
        EXPECT_EQ(n, 4);
        EXPECT_EQ(s, 2);
        EXPECT_TRUE(k.values.empty());
        EXPECT_EQ(r.lines, linesBefore);
        EXPECT_TRUE(r.removed.empty());
        EXPECT_EQ(r.selected, selectedBefore);
        for (int step = 0; step <= 4; ++step) {
            // Step 3's path is a directory in this case, so it has no stored value to compare.
            if (!c.blockPending && step == 3)
                continue;
            // Each surviving step file still holds its original value, e.g. step 4 holds 14.
            EXPECT_EQ(storedValue(h.StepFilePath(step)), 10 + step) << step;
        }
        EXPECT_TRUE(fs::is_directory(blocker));
        if (!c.blockPending) {
            // When the rename onto the blocked step path fails, the written pending file must not
            // be left behind.
            EXPECT_FALSE(fs::exists(h.PendingFilePath()));
        }
    }
}

TEST_F(EditHistoryTest, AnUnreadableSnapshotLeavesTheShownStep)
{
    addSteps(3, 10);
    // Kept as a pointer to the same picture to show that object still holds step 2's pixels after
    // the throw.
    const CQvImage* unchanged = &picture;
    // Step 1's file cut short: its rows are missing.
    fs::resize_file(stepFile(1), 10);

    EXPECT_THROW(history.Undo(picture), core::FileError);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(rows.selected, 2);
    // 12 is step 2's value, so the failed load left the shown picture as it was.
    EXPECT_EQ(unchanged->pixels[0], 12);

    // A missing file likewise; the other direction still works.
    ASSERT_TRUE(fs::remove(stepFile(1)));
    EXPECT_THROW(history.Undo(picture), core::FileError);
    EXPECT_EQ(current, 2);
}

TEST_F(EditHistoryTest, HistoryRowsFindTheirPlaceAmongTileLinesWhichStayUntouched)
{
    rows.lines = {{"tile b", -1}, {"tile c", -1}};
    addSteps(1);
    // Step 0 without a lower step goes to the top.
    EXPECT_EQ(rows.lines, (std::vector<FakeRows::Line>{{"step 0", 0}, {"tile b", -1}, {"tile c", -1}}));

    // The tile list adds its lines at the top.
    rows.insertAt(0, "tile a", -1);
    addSteps(2);
    EXPECT_EQ(rows.lines, (std::vector<FakeRows::Line>{
                              {"tile a", -1}, {"step 0", 0}, {"step 1", 1}, {"step 2", 2}, {"tile b", -1}, {"tile c", -1}}));
    // Index 3 is the step 2 row, one below the tile line inserted at the top.
    EXPECT_EQ(rows.selected, 3);

    ASSERT_TRUE(history.Undo(picture));
    ASSERT_TRUE(history.Undo(picture));
    // Two undos show step 0, which sits at index 1 under tile a.
    EXPECT_EQ(rows.selected, 1);
    // With step 0 shown, the rows for steps 2 and 1 are dropped and the new row, also step 1, goes
    // right after step 0 and before the tile lines.
    addSteps(1, 99);
    EXPECT_EQ(rows.lines, (std::vector<FakeRows::Line>{
                              {"tile a", -1}, {"step 0", 0}, {"step 1", 1}, {"tile b", -1}, {"tile c", -1}}));
    EXPECT_EQ(rows.selected, 2);
    // Every removed line had a step, so tile lines are never taken out.
    for (const auto& line : rows.removed)
        EXPECT_GE(line.step, 0) << line.text;
}
