#pragma once
// The circle mosaic dialog (template 149) and the beads dialog (template 148): round cells
// in the mean colour under them, previewed 1:1 on the region beside the navigator. The
// commands read the members after OK.
#include "dialogs/PreviewDialog.h"

class CCircleMosaicDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CCircleMosaicDlg(QWidget* parent = nullptr);
    ~CCircleMosaicDlg() override;

    // Radius 3 .. 100 at 10, squareness 0 .. 50 at 0.
    bool OnInitDialog() override;

    int radius = 0;
    int squareness = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};

class CBeadsDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CBeadsDlg(QWidget* parent = nullptr);
    ~CBeadsDlg() override;

    // Radius 3 .. 100 at 10, light and shade 0 .. 255 at 100, squareness 0 .. 50 at 0,
    // "シングル" checked.
    bool OnInitDialog() override;

    int radius = 0;
    int light = 0;
    int shade = 0;         // darkening per pixel of distance, in tenths
    int squareness = 0;
    int overlapMode = -1;  // 0 single layer, 1 double layer

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
