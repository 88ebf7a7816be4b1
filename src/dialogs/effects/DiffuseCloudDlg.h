#pragma once
// The light-diffusion dialog "クラウド" (template 160), cloud: light spreads from every bright pixel over a disc.
// The command reads `radius`, `threshold` after OK (angles in whole degrees).
#include "dialogs/effects/DiffuseLightDialog.h"

class CDiffuseCloudDlg : public dialogs::DiffuseLightDialog {
    Q_OBJECT
public:
    explicit CDiffuseCloudDlg(QWidget* parent = nullptr);
    ~CDiffuseCloudDlg() override;

    int radius = 0;
    int threshold = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void Spread(const preview::Buffer& source, preview::Buffer& target, const std::vector<int>& v, int w, int h,
                preview::Progress* progress) override;
};
