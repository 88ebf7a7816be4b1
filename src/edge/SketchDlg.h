#pragma once
// The sketch dialog (template 178) of the ten ink and sketch effects. The opener sets
// `mode` (0..9, edge/SketchModes.h), runs it and, after OK, reads the values or
// params(); until OK they keep −1 and zeros. The preview runs the mode's chain live on
// the region dragged in the overview.
#include "edge/EdgePreviewDlg.h"
#include "edge/InkSketch.h"

class CSketchDlg : public EdgePreviewDlg {
    Q_OBJECT
public:
    explicit CSketchDlg(QWidget* parent = nullptr);
    ~CSketchDlg() override;

    // Sets up caption, labels, ranges, start positions and hidden controls for the mode;
    // a mode outside 0..9 keeps the template as it is.
    bool OnInitDialog() override;

    // The values OK returned, with the mode.
    edge::SketchParams params() const;

    int mode = -1;
    int direction = -1;
    int sensitivity = 0;
    int strength = 0;
    int vagueness = 0;
    int brightness = 0;
    int crispness = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // Edit 1102 shows the brightness minus 10 in the ink modes.
    QString SliderText(int sliderId, int position) const override;

private:
    // The controls' current state as the preview reads it.
    edge::SketchParams ControlParams() const;
};
