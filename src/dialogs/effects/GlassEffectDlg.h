#pragma once
// The glass-effect dialog (template 156): cell width and length, and the shape of the cells
// (triangle, rhombus or hexagon), previewed 1:1 on the region beside the navigator. The
// command reads the members after OK.
#include "dialogs/PreviewDialog.h"

class CGlassEffectDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CGlassEffectDlg(QWidget* parent = nullptr);
    ~CGlassEffectDlg() override;

    // Width and length 3 .. 30 at 10, "三角形" checked.
    bool OnInitDialog() override;

    int length = 0;
    int width = 0;
    int shape = -1;   // 0 triangle, 1 rhombus, 2 hexagon

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
