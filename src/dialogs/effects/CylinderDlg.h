#pragma once
// The cylinder dialog (template 151): bar width and length, light, shade, feed, band
// direction and the direction of the curve, previewed 1:1 on the region beside the
// navigator. "縦送り" and "横" repaint at once, "横送り" and "縦" through a repaint
// request. The command reads the members after OK.
#include "dialogs/PreviewDialog.h"

class CCylinderDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CCylinderDlg(QWidget* parent = nullptr);
    ~CCylinderDlg() override;

    // Width 1 .. 300 at 100, length 1 .. 300 at 50, light 0 .. 255 at 100, shade 0 .. 255
    // at 50, feed 1 .. 10 at 1, "横送り" and "縦" checked.
    bool OnInitDialog() override;

    // Runs the paint sequence at once.
    void OnPaintNow();

    int feedDirection = -1;    // 0 horizontal ("横送り"), 1 vertical ("縦送り")
    int curveDirection = -1;   // 0 the bar's middle row ("縦"), 1 its middle column ("横")
    int cylinderWidth = 0;
    int cylinderLength = 0;
    int light = 0;
    int shade = 0;             // in tenths
    int feed = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    void OnClickedRadio(int radioId) override;
    // The feed shows as "N分の１".
    QString SliderText(int sliderId, int position) const override;
};
