#pragma once
// The chocolate-bar dialog (template 150): bar width and length, bevel depth, light and
// shade, feed and band direction, previewed 1:1 on the region beside the navigator. The
// depth never exceeds half the smaller of width and length: its range follows every change
// of the width and length sliders, by mouse or keys. The command reads the members after OK.
#include "dialogs/PreviewDialog.h"

class CChocolateDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CChocolateDlg(QWidget* parent = nullptr);
    ~CChocolateDlg() override;

    // Width 3 .. 300 at 50, length 3 .. 300 at 40, depth 0 .. 20 at 10, light and shade
    // -255 .. 255 at 50, feed 1 .. 10 at 1, "横送り" checked.
    bool OnInitDialog() override;

    // The width or length slider released: the repaint is requested.
    void OnSizeReleased();

    int barWidth = 0;
    int barLength = 0;
    int depth = 0;
    int lightShade = 0;
    int feed = 0;
    int feedDirection = -1;   // 0 horizontal ("横送り"), 1 vertical ("縦送り")

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    void OnReleasedCaptureSlider(int sliderId) override;
    // The feed shows as "N分の１".
    QString SliderText(int sliderId, int position) const override;

private:
    // Depth 0 .. min(width, length) / 2; the slider lowers a depth above it.
    void RangeDepth();
};
