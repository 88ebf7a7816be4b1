#pragma once
// The blind dialog (template 179): band width and one or two light values, previewed on the
// region at every repaint that is not part of a drag, without a wait cursor. The command
// sets `mode` before DoModal (0 horizontal, 1 vertical, 2 left diagonal, 3 right diagonal,
// 4 vertical then horizontal, 5 both diagonals) and reads `blindWidth`, `light1` and
// `light2` after OK; the lights are tenths of a brightness level per pixel of the band.
#include "dialogs/PreviewDialog.h"

class CBlindDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CBlindDlg(QWidget* parent = nullptr);
    ~CBlindDlg() override;

    // Ranges and starts, then caption and labels by mode; slider 1068, its edit and label
    // hidden in modes 0 to 3.
    bool OnInitDialog() override;

    int blindWidth = 0;
    int light1 = 0;
    int light2 = 0;
    int mode = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
