#include "commands/EditHistory.h"

#include "core/Errors.h"
#include "core/TempFiles.h"
#include "image/QvImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace edit {

EditHistory::EditHistory(std::string folder_, int& newest_, int& current_, HistoryRows& rows_,
                         HistoryCounter* counter_)
    : folder(std::move(folder_)), newest(newest_), current(current_), rows(rows_), counter(counter_)
{
}

std::string EditHistory::StepFilePath(int step) const { return core::HistoryFilePath(folder, step); }

std::string EditHistory::PendingFilePath() const { return folder + "/kvq_step_pending.tmp"; }

void EditHistory::AddStep(CQvImage& picture, const std::string& rowText)
{
    const int step = current + 1;
    const std::string pending = PendingFilePath();
    try {
        picture.WriteTempFile(pending);
        if (std::rename(pending.c_str(), StepFilePath(step).c_str()) != 0)
            throw core::FileError("cannot rename " + pending + ": " + std::strerror(errno));
    } catch (...) {
        // unlink, not remove: whatever stands in the pending file's way (a folder) stays.
        ::unlink(pending.c_str());
        throw;
    }

    // The new snapshot replaced the first redo step's file; the later ones go.
    for (int s = step + 1; s <= newest; ++s) {
        try {
            CQvImage::DeleteFileIfExists(StepFilePath(s));
        } catch (const core::FileError&) {
            // A file left behind lies beyond the newest step: nothing reads it, and the
            // step that takes its number replaces it.
        }
    }
    for (int s = newest; s >= step; --s)
        DropRow(s);

    newest = step;
    current = step;
    if (counter)
        counter->newestStepChanged(newest);
    InsertRow(step, rowText);
    SelectRow(step);
}

bool EditHistory::Show(CQvImage& picture, int step)
{
    picture.ReadTempFile(StepFilePath(step));
    current = step;
    SelectRow(step);
    return true;
}

bool EditHistory::Undo(CQvImage& picture)
{
    if (!CanUndo())
        return false;
    return Show(picture, current - 1);
}

bool EditHistory::Redo(CQvImage& picture)
{
    if (!CanRedo())
        return false;
    return Show(picture, current + 1);
}

int EditHistory::RowOfStep(int step) const
{
    const int n = rows.count();
    for (int i = 0; i < n; ++i)
        if (rows.stepAt(i) == step)
            return i;
    return -1;
}

void EditHistory::InsertRow(int step, const std::string& text)
{
    // Right after the row of the highest lower step present; at the top without one.
    int at = 0;
    int best = -1;
    const int n = rows.count();
    for (int i = 0; i < n; ++i) {
        const int s = rows.stepAt(i);
        if (s >= 0 && s < step && s > best) {
            best = s;
            at = i + 1;
        }
    }
    rows.insertAt(at, text, step);
}

void EditHistory::DropRow(int step)
{
    const int i = RowOfStep(step);
    if (i >= 0)
        rows.removeAt(i);
}

void EditHistory::SelectRow(int step)
{
    const int i = RowOfStep(step);
    if (i >= 0)
        rows.selectAt(i);
}

} // namespace edit
