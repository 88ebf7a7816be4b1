#pragma once
// The random-shape dialog (template 182) of the random triangle and quadrilateral mosaics:
// one slider for the fineness (the number of cells across the picture), previewed 1:1 on
// the region beside the navigator. The command sets `mode` (0 triangles, 1 quadrilaterals),
// the picture's size and the slider's range before DoModal and reads `fineness` after OK.
// Another mode keeps the template's caption and shows the region unprocessed.
#include "dialogs/PreviewDialog.h"

class CRandomShapeDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CRandomShapeDlg(QWidget* parent = nullptr);
    ~CRandomShapeDlg() override;

    // The caption of the mode, the slider's range finenessMin .. finenessMax at their
    // integer mean, and that position in the value edit at once.
    bool OnInitDialog() override;

    int mode = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int finenessMin = 0;
    int finenessMax = 0;
    int fineness = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    // The grid scaled to the preview pane, spread over the region.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;

private:
    // The preview's grid for a fineness p on a pane pw pixels wide: columns pw × p /
    // pictureWidth, rows columns × pictureHeight / pictureWidth (integer divisions in this
    // order, each limited to the int range); none without a picture width.
    struct GridCounts {
        int columns = 0;
        int rows = 0;
    };
    GridCounts PreviewCounts(int paneWidth, int p) const;
};
