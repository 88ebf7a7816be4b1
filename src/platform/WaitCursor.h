#pragma once
// Shows the wait cursor for the guard's lifetime.
#include <QCursor>

#include <vector>

namespace platform {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    // Shows the wait cursor again (after a dialog reset the cursor).
    void restore();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Takes every override cursor off for the guard's lifetime and puts them back after, in
// their order: a question or a message is answered under the normal cursor, and the work
// that goes on after it is busy again.
class CursorLift {
public:
    CursorLift();
    ~CursorLift();
    CursorLift(const CursorLift&) = delete;
    CursorLift& operator=(const CursorLift&) = delete;

private:
    std::vector<QCursor> lifted;   // the top of the stack first
};

} // namespace platform
