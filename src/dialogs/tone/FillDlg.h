#pragma once
// The fill dialog (template 132 "塗りつぶし"): the colour of the fill and new-picture
// commands, shown in a swatch and chosen with "カラー設定", and the size of a new solid
// picture. The document keeps one for its whole life and opens it again and again, so
// every showing rereads the colour and the size edits' enabling.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class QShowEvent;

class CFillDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CFillDlg(QWidget* parent = nullptr);
    ~CFillDlg() override;

    // The colour from the profile (red when none was stored); the size edits enabled by
    // the document's new-picture flag (nonzero: enabled).
    bool OnInitDialog() override;
    // "カラー設定": the colour dialog starts at the stored colour or white; a choice is
    // stored at once and fills the swatch.
    void OnColor();

    // Colour reference of the fill, red in the low byte.
    uint32_t color = 0;
    // The new picture's size. These members hide QWidget::width() and height().
    int width = 100;
    int height = 100;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    QColor SwatchColor(int swatchId) const override;
    void showEvent(QShowEvent* event) override;

private:
    bool shownBefore = false;
};
