#pragma once
// The tone adjustment dialog (template 143): one slider for contrast, brightness,
// posterization or two levels, previewed 1:1 on the region beside the navigator.
// The command sets `mode` (1 contrast, 2 brightness, 3 posterize, 4 two-level) before
// DoModal and reads `level` after OK.
#include "dialogs/PreviewDialog.h"

class CToneAdjustDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CToneAdjustDlg(QWidget* parent = nullptr);
    ~CToneAdjustDlg() override;

    // Caption, label, slider range and start position by mode.
    bool OnInitDialog() override;

    int mode = 0;
    int level = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
