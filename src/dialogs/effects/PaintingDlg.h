#pragma once
// The painting dialog (template 155 "絵画"): the rank filter's radius and rank (shown as
// "明るさ": a higher rank gives a brighter picture), previewed 1:1 on the region beside the
// navigator. The command reads `radius` and `brightness` after OK.
#include "dialogs/PreviewDialog.h"

class CPaintingDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CPaintingDlg(QWidget* parent = nullptr);
    ~CPaintingDlg() override;

    // Radius 1..7 at 3, rank 0..48 at 24 (the median of 49 values).
    bool OnInitDialog() override;

    // Releasing the radius repaints, then puts the rank at the median of the window, even
    // when the radius did not change; the rank's release repaints as any slider's.
    void OnReleasedCaptureSlider(int sliderId) override;
    void OnRadiusReleased();

    int radius = 0;
    int brightness = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;

private:
    // The rank's range becomes 0 .. (2r + 1)² − 1 and its position the median.
    void RangeRankFor(int r);
};
