#pragma once
// The capture-area window of the timed screen capture (template 200). The object lives as
// long as the main view; its window exists only from Create() on.
#include <QPointer>

class CVelmoraView;
class QDialog;

class CCaptureFrameDlg {
public:
    static constexpr int IDD = 200;

    // Keeps the view so that the window's buttons can reach it; creates no window.
    explicit CCaptureFrameDlg(CVelmoraView* view);
    ~CCaptureFrameDlg();
    CCaptureFrameDlg(const CCaptureFrameDlg&) = delete;
    CCaptureFrameDlg& operator=(const CCaptureFrameDlg&) = delete;

    // Creates the modeless window with the main window as its parent.
    void Create();
    QDialog* window() const { return dialog; }

    CVelmoraView* view;

private:
    QPointer<QDialog> dialog;
};
