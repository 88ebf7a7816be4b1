#pragma once
// The light-diffusion dialog "ライン" (template 157), line: one streak through every bright pixel.
// The command reads `radius`, `angle`, `threshold` after OK (angles in whole degrees).
#include "dialogs/effects/DiffuseLightDialog.h"

class CDiffuseLineDlg : public dialogs::DiffuseLightDialog {
    Q_OBJECT
public:
    explicit CDiffuseLineDlg(QWidget* parent = nullptr);
    ~CDiffuseLineDlg() override;

    int radius = 0;
    int angle = 0;
    int threshold = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                preview::Progress* progress) override;
};
