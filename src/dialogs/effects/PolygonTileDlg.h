#pragma once
// The polygon-tile dialog (template 186) of the triangle, rhombus and hexagon mosaics: one
// slider for the side length, previewed 1:1 on the region beside the navigator. The command
// sets `mode` before DoModal (0 regular triangles, 1 rhombi, 2 regular hexagons) and reads
// `sideLength` after OK. Another mode keeps the template's caption and shows the region
// unprocessed.
#include "dialogs/PreviewDialog.h"

class CPolygonTileDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CPolygonTileDlg(QWidget* parent = nullptr);
    ~CPolygonTileDlg() override;

    // The side 5 .. 100 starting at 20, then the caption of the mode.
    bool OnInitDialog() override;

    int mode = 0;
    int sideLength = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
