#pragma once
// The light source dialog (template 174) of three commands: a light sphere (mode 0), a
// cross laser (mode 1) and a picture frame (mode 2). The whole picture is previewed
// scaled into a pane fitted to it; in the light modes a click in the pane sets the
// light's centre. After OK the command reads the centre, the sizes and the colour bytes.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class CLightSourceDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CLightSourceDlg(QWidget* parent = nullptr);
    ~CLightSourceDlg() override;

    // Caption, texts and hidden controls by mode; the colour from the profile; the centre
    // at the picture's middle; the ranges from the diagonal (the frame: the smaller side);
    // the pane moved to (30, 30) and fitted.
    bool OnInitDialog() override;

    // A press in the pane starts picking the centre; the pane shows the picture without
    // the light until the release.
    void OnLButtonDown(const QPoint& point) override;
    // The release, wherever it is, sets the centre under it (row counted from the bottom;
    // outside the pane it lies outside the picture) and repaints.
    void OnLButtonUp(const QPoint& point) override;
    // The centre follows the release only.
    void OnMouseMove(const QPoint& point) override;

    // Offers the mode's remembered colour; keeps and remembers the one chosen.
    void OnColorButton();

    // 0 light sphere, 1 cross laser, 2 picture frame.
    int mode = 0;
    // Light centre in picture pixels: column from the left, row counted from the bottom.
    int centerX = 0;
    int centerY = 0;
    // Core radius, or the frame's width in mode 2.
    int lightSize = 0;
    // Halo radius.
    int spread = 0;
    // A colour reference (red in the low byte) and its bytes, kept equal.
    uint32_t lightColor = 0;
    uint8_t lightRed = 0, lightGreen = 0, lightBlue = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    // Centre and sizes scaled as the picture is in the pane, truncated.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QColor SwatchColor(int swatchId) const override;

private:
    void SetColor(uint32_t color);
    QString ColorKey() const;
    float Scale() const;
};
