#pragma once
// The square-pyramid dialog (template 161): block width and length in units of 4 pixels and
// the apex position, previewed 1:1 on the region beside the navigator. The apex sliders
// always span a quarter to three quarters of the block: their ranges follow every change
// of the size sliders. The command reads the four members after OK.
#include "dialogs/PreviewDialog.h"

class CPyramidDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CPyramidDlg(QWidget* parent = nullptr);
    ~CPyramidDlg() override;

    // Sizes 1 .. 50 at 10 and 10; the apex sliders at 20 and 20 in 10 .. 30.
    bool OnInitDialog() override;

    int blockWidth = 0;    // units of 4 pixels
    int blockLength = 0;   // units of 4 pixels
    int centerX = 0;       // apex from the block's left corner, in pixels
    int centerY = 0;       // apex up from the block's bottom corner, in pixels

    // A size slider released: the ranges already follow its value, so only the repaint.
    void OnBlockSizeReleased();
    void OnReleasedCaptureSlider(int sliderId) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;

private:
    // Apex x over p .. 3p and apex y over q .. 3q, p and q the size positions.
    void RangeApexSliders();
};
