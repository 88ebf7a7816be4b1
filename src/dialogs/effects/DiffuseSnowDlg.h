#pragma once
// The light-diffusion dialog "スノー" (template 159), snow: three streaks, at the start angles a six-rayed star.
// The command reads `radius`, `angle1`, `angle2`, `angle3`, `threshold` after OK (angles in whole degrees).
#include "dialogs/effects/DiffuseLightDialog.h"

class CDiffuseSnowDlg : public dialogs::DiffuseLightDialog {
    Q_OBJECT
public:
    explicit CDiffuseSnowDlg(QWidget* parent = nullptr);
    ~CDiffuseSnowDlg() override;

    int radius = 0;
    int angle1 = 0;
    int angle2 = 0;
    int angle3 = 0;
    int threshold = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                preview::Progress* progress) override;
};
