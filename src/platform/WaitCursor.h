#pragma once
// Shows the wait cursor for the guard's lifetime.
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

} // namespace platform
