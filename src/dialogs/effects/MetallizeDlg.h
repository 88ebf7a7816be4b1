#pragma once
// The metallize dialog (template 176) of the two metal commands: grey (mode 1) and colour
// (mode 0). One gloss slider, 10 to 70 and shown from 0, beside the navigator and the 1:1
// region, which shows the metallic tone curve of strength 80 minus the gloss exactly as
// the command's filter gives it. The command sets `mode` before DoModal and reads `gloss`
// after OK.
#include "dialogs/PreviewDialog.h"

class CMetallizeDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CMetallizeDlg(QWidget* parent = nullptr);
    ~CMetallizeDlg() override;

    // Caption by mode (another mode keeps "金属化"); the slider at 10 of 10..70.
    bool OnInitDialog() override;

    int mode = 0;
    int gloss = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // The position less 10.
    QString SliderText(int sliderId, int position) const override;
};
