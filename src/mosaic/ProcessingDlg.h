#pragma once
// The modeless "処理中" window of the mosaic runs (template 210): the run's mode text and
// one button, "中止", that stops the run. The object belongs to the main view; its window
// is made the first time it is shown and then reused. It has no close box, and neither
// Esc nor Enter hides it: only "中止" or the end of the run does.
#include <QPointer>

class CVelmoraView;
class QDialog;
class QLabel;

class CProcessingDlg {
public:
    static constexpr int IDD = 210;

    // Keeps the view that receives the abort; creates no window.
    explicit CProcessingDlg(CVelmoraView* view);
    ~CProcessingDlg();
    CProcessingDlg(const CProcessingDlg&) = delete;
    CProcessingDlg& operator=(const CProcessingDlg&) = delete;

    // Creates the window from template 210 with the main window as its parent and shows it.
    void Create();
    QDialog* window() const { return dialog; }

    // Button 1248 "中止": the owning view stops the run at once.
    void OnAbort();

    CVelmoraView* ownerView;
    QLabel* messageText = nullptr;   // control 1292

private:
    QPointer<QDialog> dialog;
};
