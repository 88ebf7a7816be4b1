#pragma once
// What the outline and sketch dialogs share on the preview frame: the nine direction
// radios read as the direction index, the sensitivity slider (1066) that bounds the
// strength slider (1067), and the directional kernel that the controls describe, laid
// out top-down for the preview's rows.
#include "dialogs/PreviewDialog.h"
#include "edge/DirectionalKernel.h"

#include <optional>

class EdgePreviewDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    // The direction radios in the order of the direction index.
    static constexpr int kDirectionRadios[9] = {1059, 1060, 1061, 1062, 1187, 1188, 1193, 1194, 1195};

    explicit EdgePreviewDlg(const res::DialogDef& templateTable, QWidget* parent = nullptr);
    ~EdgePreviewDlg() override;

    // The index (0..8) of the first checked direction radio; −1 when none is checked.
    int CheckedDirection() const;
    // The kernel for the checked direction and the two sliders' positions, row 0 at the
    // top; none where the direction, sensitivity or strength gives none.
    std::optional<edge::DirectionalKernel> PreviewKernel() const;

    // Slider 1066 released: repaint first, then the strength's range follows.
    void OnReleasedCaptureSlider(int sliderId) override;

protected:
    // The opening state of the edge controls: sensitivity 1..5 at 3, strength 1..3 at 2,
    // 左上 checked.
    void InitEdgeControls();

private:
    // The strength slider's range becomes 1 .. the sensitivity; the slider moves its
    // position into the new range.
    void FitStrengthToSensitivity();
};
