#pragma once
// The directional shake dialog (template 140): six directions along which each pixel is
// averaged with the pixels five steps away. A click in the navigator moves the region,
// and the preview covers the whole pane at every paint. The command reads `direction`
// (0..5, −1 for none) after OK.
#include "dialogs/PreviewDialog.h"

class CDirectionalShakeDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CDirectionalShakeDlg(QWidget* parent = nullptr);
    ~CDirectionalShakeDlg() override;

    // Opens with "水平" checked.
    bool OnInitDialog() override;

    int direction = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
};
