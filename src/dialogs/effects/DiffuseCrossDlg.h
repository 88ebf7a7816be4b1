#pragma once
// The light-diffusion dialog "クロス" (template 158), cross: two streaks, at the start angles an X.
// The command reads `radius`, `angle1`, `angle2`, `threshold` after OK (angles in whole degrees).
#include "dialogs/effects/DiffuseLightDialog.h"

class CDiffuseCrossDlg : public dialogs::DiffuseLightDialog {
    Q_OBJECT
public:
    explicit CDiffuseCrossDlg(QWidget* parent = nullptr);
    ~CDiffuseCrossDlg() override;

    int radius = 0;
    int angle1 = 0;
    int angle2 = 0;
    int threshold = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                preview::Progress* progress) override;
};
