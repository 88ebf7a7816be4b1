#pragma once
// The roll dialog (template 198): the picture wrapped round a vertical (mode 1) or
// horizontal (mode 2) cylinder with a shading toward its edges and a turn by an angle, or
// shown as a flat card turned about its vertical (mode 3) or horizontal (mode 4) centre
// line on a background colour. The whole picture is previewed scaled into a pane fitted
// to it. The roll commands set mode 1 or 2 and read `shade` and `angle` after OK; the
// turn modes also return `color`.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class QWidget;

class CRollDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CRollDlg(QWidget* parent = nullptr);
    ~CRollDlg() override;

    // The pane moved to (12, 12) and fitted; caption, ranges and starts by mode; the
    // background colour and its controls in the turn modes only.
    bool OnInitDialog() override;

    // Turn modes: offer the remembered background colour, keep and remember the one chosen.
    // The roll modes do nothing.
    void OnColorButton();

    // Background colour of the turn modes, a colour reference (red in the low byte).
    uint32_t color = 0;
    QWidget* colorButton = nullptr;
    // 1 roll horizontal, 2 roll vertical, 3 turn horizontal, 4 turn vertical.
    int mode = 0;
    int shade = 0;
    int angle = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    // Runs on the scaled picture's size, not the pane's; nothing when it has no column or row.
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QColor SwatchColor(int swatchId) const override;

private:
    bool TurnMode() const { return mode == 3 || mode == 4; }
    QString ColorKey() const;
};
