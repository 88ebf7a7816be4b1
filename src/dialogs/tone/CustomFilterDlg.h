#pragma once
// The custom filter dialog (template 139): an 11 × 11 grid of integer weights laid out as
// the picture is seen and a coefficient that divides their sum, previewed on the region
// at every change while "プレビュー" is checked. The command reads `weights` (grid order,
// row by row from the top) and `coefficient` after OK.
#include "dialogs/PreviewDialog.h"

#include <array>

class CCustomFilterDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CCustomFilterDlg(QWidget* parent = nullptr);
    ~CCustomFilterDlg() override;

    // "0" in every weight, "1" in the centre and "1" as the coefficient.
    void OnReset();
    // Any weight or the coefficient changed: the preview follows.
    void OnChangeWeight();
    // The preview checkbox clicked: the pane shows the preview or the region at once.
    void OnPreviewCheck() override;

    int coefficient = 1;                          // 1..3200 on OK
    std::array<int, 121> weights = identity();    // −255..255 each on OK

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;

private:
    static std::array<int, 121> identity();
};
