#pragma once
// The outline dialog (template 162): a direction, a sensitivity and a strength, previewed
// live at 1:1 on the region dragged in the overview. The outline command reads
// `direction`, `sensitivity` and `strength` after OK; they keep −1, 0, 0 until then.
#include "edge/EdgePreviewDlg.h"

class COutlineDlg : public EdgePreviewDlg {
    Q_OBJECT
public:
    explicit COutlineDlg(QWidget* parent = nullptr);
    ~COutlineDlg() override;

    bool OnInitDialog() override;

    int direction = -1;
    int sensitivity = 0;
    int strength = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
