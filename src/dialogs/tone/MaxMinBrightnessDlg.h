#pragma once
// The maximum and minimum brightness dialog (template 147): a radius and one of nine
// neighbourhood shapes, previewed 1:1 on the region beside the navigator. The command sets
// `mode` (0 maximum, 1 minimum) before DoModal and reads `radius` and `shape` after OK.
#include "dialogs/PreviewDialog.h"

class QAbstractButton;

class CMaxMinBrightnessDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CMaxMinBrightnessDlg(QWidget* parent = nullptr);
    ~CMaxMinBrightnessDlg() override;

    // Caption by mode, radius 1..20 at 10, the circle checked.
    bool OnInitDialog() override;

    int radius = 0;
    // Index of the checked shape radio, 0..8; −1 for none.
    int shape = -1;
    int mode = 0;

    // The shape radios in shape order.
    QAbstractButton* radios[9] = {};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
