#pragma once
// The single-hue colour filter dialog (template 188): one hue slider, previewed on the
// whole picture scaled into a pane fitted to the picture. The command reads `hue` after OK.
#include "dialogs/PreviewDialog.h"

class CSingleHueFilterDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CSingleHueFilterDlg(QWidget* parent = nullptr);
    ~CSingleHueFilterDlg() override;

    // The hue range −180 .. 180 starting at 0; the pane moved to (30, 30) and fitted.
    bool OnInitDialog() override;

    int hue = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
