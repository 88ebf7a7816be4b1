#pragma once
// The clean-reduce dialog (template 196 "綺麗に縮小"): the new width and height, coupled
// as in the resize dialog but accepted only below the picture's size both ways, and the
// colour that the averaging leaves out. The navigator and pane 1063 show the region
// unprocessed (no routine, no wait cursor); with "指定色を無視する" checked, a click in
// pane 1063 picks the colour shown under the pointer into the swatch. The command sets
// the picture's size in `newWidth` and `newHeight` and reads them and `ignoreColor`
// after OK.
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class QAbstractButton;

class CSmoothReduceDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CSmoothReduceDlg(QWidget* parent = nullptr);
    ~CSmoothReduceDlg() override;

    // White ignore colour, ignore box unchecked, keep-aspect checked, OK disabled.
    bool OnInitDialog() override;
    void OnChangeWidth();
    void OnChangeHeight();
    // "アドバイス": explains the colour left out.
    void OnAdvice();

    // A press in the navigator starts the frame's drag; a press in the shown part of
    // pane 1063 is remembered for the pick at the release.
    void OnLButtonDown(const QPoint& point) override;
    void OnMouseMove(const QPoint& point) override;
    void OnLButtonUp(const QPoint& point) override;

    // Colour reference (red in the low byte); white at every opening.
    uint32_t ignoreColor = 0xFFFFFF;
    int newHeight = 0;
    int newWidth = 0;
    int navigatorPressed = 0;
    int panePressed = 0;
    QAbstractButton* keepAspect = nullptr;
    int updating = 0;
    QAbstractButton* ignoreCheck = nullptr;
    int typedWidth = 0;
    int typedHeight = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    QColor SwatchColor(int swatchId) const override;

private:
    void EnableOk();
    // Pane 1063's part that shows the picture, in the dialog's coordinates.
    QRect ShownPaneRect() const;
};
