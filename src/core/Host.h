#pragma once
// The one door from Qt-free code to the user interface: progress bar, status text,
// event draining, main-window input blocking, wait cursor and message boxes.
// The main frame installs its implementation at start-up; tests install a recording one.
#include <string>

namespace core {

// Buttons and answers of message boxes, with the classic numeric values.
enum class MsgButtons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum class MsgIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Host {
public:
    virtual ~Host() = default;

    // Progress bar of the bottom bar (control 1186) and the texts beside it.
    virtual void showProgress() = 0;                   // empties the cell-name text, shows bar and status text
    virtual bool isProgressVisible() const = 0;
    virtual void setProgressRange(int lower, int upper) = 0;
    virtual int getProgressPos() const = 0;
    virtual void setProgressPos(int pos) = 0;
    virtual void setStatusText(const std::string& text) = 0;

    // Delivers pending events so the window stays painted during long loops.
    virtual void pumpEvents() = 0;
    // Blocks / unblocks user input to the main window.
    virtual void disableMainWindow() = 0;
    virtual void enableMainWindow() = 0;
    // Wait cursor; calls are balanced by the callers.
    virtual void beginWaitCursor() = 0;
    virtual void endWaitCursor() = 0;

    // Modal message box; returns the answer.
    virtual MsgAnswer messageBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None, const std::string& caption = {}) = 0;
};

// The process-wide host. Never null: a silent host stands in until one is installed.
Host& host();
// Installs a host (nullptr restores the silent one). The caller keeps ownership.
void setHost(Host* h);

// Worker threads run picture operations without reaching the user interface: while a
// guard lives, host() on its thread answers a silent host of that thread's own.
class WorkerThreadHost {
public:
    WorkerThreadHost();
    ~WorkerThreadHost();
    WorkerThreadHost(const WorkerThreadHost&) = delete;
    WorkerThreadHost& operator=(const WorkerThreadHost&) = delete;

private:
    Host* previous;
    Host* own;
};

// The per-row step of every long operation: progress + k, drain, block input,
// wait cursor, show the bar when hidden. endRowStep() ends the row's wait cursor.
void beginRowStep(int k = 1);
void endRowStep();

// RAII form of a row step.
class RowStep {
public:
    explicit RowStep(int k = 1) { beginRowStep(k); }
    ~RowStep() { endRowStep(); }
    RowStep(const RowStep&) = delete;
    RowStep& operator=(const RowStep&) = delete;
};

} // namespace core
