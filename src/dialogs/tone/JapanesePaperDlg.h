#pragma once
// The Japanese paper dialog (template 181): a spray of the roughness followed by a median
// of the radius, previewed 1:1 on the region beside the navigator. The rank sits on a
// hidden slider that follows every change of the radius and always holds the median.
// The command reads `radius`, `rank` and `roughness` after OK.
#include "dialogs/PreviewDialog.h"

class CJapanesePaperDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CJapanesePaperDlg(QWidget* parent = nullptr);
    ~CJapanesePaperDlg() override;

    // Radius 1..7 at 3, rank 0..48 at 24, roughness from the picture's larger side.
    bool OnInitDialog() override;

    int radius = 0;
    int rank = 0;
    int roughness = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;

private:
    // The rank's range becomes 0 .. (2r + 1)² − 1 and its position the median.
    void OnRadiusChanged(int r);
};
