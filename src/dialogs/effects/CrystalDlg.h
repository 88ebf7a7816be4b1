#pragma once
// The crystal dialog (template 152): radius, light and shade step, and whether the facets
// face up or down, previewed 1:1 on the region beside the navigator. The command reads the
// members after OK.
#include "dialogs/PreviewDialog.h"

class CCrystalDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CCrystalDlg(QWidget* parent = nullptr);
    ~CCrystalDlg() override;

    // Radius 3 .. 100 at 10, light and shade 0 .. 255 at 100, "上向き" checked.
    bool OnInitDialog() override;

    int radius = 0;
    int light = 0;
    int shade = 0;   // in tenths
    int type = -1;   // 0 up ("上向き"), 1 down ("下向き")

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
