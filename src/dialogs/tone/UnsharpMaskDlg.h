#pragma once
// The unsharp-mask and flowing-blur dialog (template 138): two sliders, radius and amount
// for the unsharp mask (mode 4), angle step and strength for the flowing blur (mode 5),
// previewed 1:1 on the region beside the navigator. The command sets `mode` before
// DoModal and reads `value1`, `value2` and `amount` after OK.
#include "dialogs/PreviewDialog.h"

class CUnsharpMaskDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CUnsharpMaskDlg(QWidget* parent = nullptr);
    ~CUnsharpMaskDlg() override;

    // Caption, labels and ranges by mode; both sliders start at 1.
    bool OnInitDialog() override;

    int value1 = 0;   // radius 1..5, or angle step 1..9
    int value2 = 0;   // amount in tenths 1..40, or strength 1..5
    int mode = 0;
    // Slider 1067's position × 0.1 after every change, so OK applies the amount shown.
    float amount = 0.0f;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QString SliderText(int sliderId, int position) const override;

private:
    void OnAmountChanged(int position);
};
