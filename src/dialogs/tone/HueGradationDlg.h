#pragma once
// The hue gradation dialog (template 190): base hue, spacing and, for the hexagon mode,
// the hexagon's side, previewed 1:1 on the region beside the navigator. The command
// handler keeps it on its stack, sets `mode` (0 rows, 1 columns, 2 left diagonal,
// 3 concentric, 4 rotation, 5 right diagonal, 6 rotation inside regular hexagons) before
// DoModal and reads `hue`, `spacing` and `side` after OK.
#include "dialogs/PreviewDialog.h"

class CHueGradationDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CHueGradationDlg(QWidget* parent = nullptr);
    ~CHueGradationDlg() override;

    // Caption, slider ranges and start positions, and the side row by mode.
    bool OnInitDialog() override;

    int mode = 0;
    int hue = 0;
    int spacing = 0;
    int side = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
