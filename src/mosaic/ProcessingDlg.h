#pragma once
// The modeless "processing" window of the mosaic runs (template 210). The object belongs
// to the main view; its window is made the first time it is shown and then reused.
#include <QPointer>

class CVelmoraView;
class QDialog;

class CProcessingDlg {
public:
    static constexpr int IDD = 210;

    // Keeps the view that receives the abort; creates no window.
    explicit CProcessingDlg(CVelmoraView* view);
    ~CProcessingDlg();
    CProcessingDlg(const CProcessingDlg&) = delete;
    CProcessingDlg& operator=(const CProcessingDlg&) = delete;

    // Creates the modeless window with the main window as its parent and shows it.
    void Create();
    QDialog* window() const { return dialog; }

    CVelmoraView* ownerView;

private:
    QPointer<QDialog> dialog;
};
