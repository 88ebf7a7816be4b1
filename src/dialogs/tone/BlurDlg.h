#pragma once
// The blur dialog (template 137): one strength slider for the blur (mode 1), sharpen
// (mode 2), strong blur (mode 3) and Gaussian blur (mode 4) commands, previewed 1:1 on the
// region beside the navigator with the kernels the commands apply. The command sets `mode`
// before DoModal and reads `level` after OK.
#include "dialogs/PreviewDialog.h"

class CBlurDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CBlurDlg(QWidget* parent = nullptr);
    ~CBlurDlg() override;

    // Caption and slider range by mode; the range moves the slider to its minimum.
    bool OnInitDialog() override;

    int level = 0;
    int mode = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
