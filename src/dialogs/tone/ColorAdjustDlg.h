#pragma once
// The colour adjustment dialog (template 136): three sliders for colour balance,
// cyan/magenta/yellow, hue/saturation/brightness, average colour or gamma, previewed 1:1
// on the region beside the navigator. The command sets `mode` (1 to 5) before DoModal and
// reads `value1` .. `value3` after OK.
#include "dialogs/PreviewDialog.h"

class CColorAdjustDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CColorAdjustDlg(QWidget* parent = nullptr);
    ~CColorAdjustDlg() override;

    // Ranges, start positions, labels and caption by mode; the range labels; the "拡張"
    // buttons disabled.
    bool OnInitDialog() override;

    // "リセット": the mode's ranges and start positions again (a narrowed range too), a
    // repaint and the range labels. Labels, caption and the range buttons stay.
    void OnReset();
    // Writes "( 入力範囲 min～max )" of slider 1066, 1067 or 1068 into its range label.
    void SetRangeLabel(int sliderId);
    // The hidden range buttons of slider 1066, 1067 or 1068: "詳細" narrows the range to the
    // position ± 10 within the mode's bounds (uncut in mode 5); "拡張" restores the bounds.
    // Each disables itself and enables the other one on its line.
    void OnNarrowRange(int sliderId);
    void OnRestoreRange(int sliderId);

    int mode = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // Mode 5 shows the position in tenths: 5 → "0.5", 25 → "2.5".
    QString SliderText(int sliderId, int position) const override;

private:
    void SetModeRangesAndPositions();
};
