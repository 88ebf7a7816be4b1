#pragma once
// The spray-move dialog (template 191) of the moving spray: a direction in which the
// spray's offset grows, a radius and, for the direction "from a point", the point picked
// in the preview. It opens nearly as large as the screen and previews the whole picture
// scaled into one pane (never beyond 1:1). After OK the command reads `direction`,
// `radius`, `centerX` and `centerY`.
#include "dialogs/PreviewDialog.h"

#include <memory>

class CSprayMoveDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CSprayMoveDlg(QWidget* parent = nullptr);
    ~CSprayMoveDlg() override;

    // The point at the picture's bottom-left corner, radius 2..300 at 10, the first
    // direction; then the layout on the screen that shows the main window.
    bool OnInitDialog() override;
    // The dialog placed and sized for an available screen area: nearly all of it, with the
    // controls' row at the bottom and the pane fitted above. On an area below 1024 × 700
    // the row starts at the dialog's left edge, in two rows when one does not fit.
    void LayOutOn(const QRect& area);

    // From a point only: a press in the pane starts picking, the release sets the point
    // under it (outside the pane it lies outside the picture), moves in between show the
    // picture without the effect.
    void OnLButtonDown(const QPoint& point) override;
    void OnMouseMove(const QPoint& point) override;
    void OnLButtonUp(const QPoint& point) override;

    // The scale of the picture in the pane (at most 1).
    float Scale() const;
    // The scaled picture the previews work on, row 0 the bottom row; empty until the first
    // preview.
    const preview::Buffer* SourceCopy() const { return sourceCopy.get(); }

    static constexpr int kFromPoint = 5;
    static const char* const kPrompt;

    // The picked point in picture pixels: column from the left, row from the bottom.
    int centerX = 0;
    int centerY = 0;
    // Index in the direction list: 0 right to left, 1 left to right, 2 top to bottom,
    // 3 bottom to top, 4 from the centre, 5 from the picked point.
    int direction = 0;
    int radius = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // The prompt to pick the point, over the pane, in the direction "from a point".
    void DrawAfterPanes() override;

private:
    void LayOut();

    std::unique_ptr<preview::Buffer> sourceCopy;
};
