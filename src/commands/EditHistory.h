#pragma once
// The editing history: numbered steps, each a snapshot file in the work folder plus a
// row of the list box that also holds the tile list, and the two indices of the
// document (newest step, shown step; both -1 before the first step). Undo and redo
// reload whole pictures from the snapshot files; nothing is recomputed.
//
// Rows are found by their step, not by their position: every history row carries its
// step number, the row of step N sits right after the row of the highest lower step
// present (at the top when there is none), and lines without a step (tile lines) are
// never selected or deleted here. With only history rows in the list, row N is step N.
#include <string>

class CQvImage;

namespace edit {

// The lines of the list box, as the history sees them. The main frame's list implements
// it; tests fake it.
class HistoryRows {
public:
    virtual ~HistoryRows() = default;
    virtual int count() const = 0;
    // The step the line at `index` belongs to, or -1 for a line that is no history row.
    virtual int stepAt(int index) const = 0;
    virtual void insertAt(int index, const std::string& text, int step) = 0;
    virtual void removeAt(int index) = 0;
    virtual void selectAt(int index) = 0;
};

// Receives the new newest step once the indices moved (the profile's counter).
class HistoryCounter {
public:
    virtual ~HistoryCounter() = default;
    virtual void newestStepChanged(int newest) = 0;
};

class EditHistory {
public:
    // `newest` and `current` are the document's indices; the history moves them.
    EditHistory(std::string folder, int& newest, int& current, HistoryRows& rows, HistoryCounter* counter = nullptr);

    // The snapshot file of a step, and the file a new snapshot is written to first.
    std::string StepFilePath(int step) const;
    std::string PendingFilePath() const;

    // Adds `picture` as the step after the shown one, with `rowText` as its row. The
    // snapshot is written to the pending file and renamed to its step's name; only then
    // are the redo steps dropped (files rising, rows falling), the indices moved, the
    // counter told, and the row inserted and selected. A failed write or rename throws
    // core::FileError (std::bad_alloc when memory runs out) with the pending file gone
    // and files, rows and indices as they were.
    void AddStep(CQvImage& picture, const std::string& rowText);

    bool CanUndo() const { return current > 0; }
    bool CanRedo() const { return current != newest; }
    // Reads the snapshot of the step before (after) the shown one into `picture`, then
    // moves the shown index and selects that step's row. False, with nothing changed,
    // at the first (newest) step. A snapshot that cannot be read throws core::FileError
    // (or std::bad_alloc) before anything changed.
    bool Undo(CQvImage& picture);
    bool Redo(CQvImage& picture);

    // Rows addressed by step: the line index of a step's row (-1 when absent), inserting
    // a step's row at its place, deleting and selecting it (nothing when absent).
    int RowOfStep(int step) const;
    void InsertRow(int step, const std::string& text);
    void DropRow(int step);
    void SelectRow(int step);

private:
    bool Show(CQvImage& picture, int step);

    std::string folder;
    int& newest;
    int& current;
    HistoryRows& rows;
    HistoryCounter* counter;
};

} // namespace edit
