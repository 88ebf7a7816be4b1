#pragma once
// The circle pattern dialog (template 185) of the seven honeycomb disc and sphere
// commands. The command handler sets `mode` (0 disc, 1 sphere, 2 patterned sphere,
// 3 raised round, 4 patterned disc, 5 honeycomb, 6 patterned honeycomb) before DoModal and
// reads the members after OK. The background colour persists in profile section "color",
// key "CircleNew" (black by default).
#include "dialogs/PreviewDialog.h"

#include <cstdint>

class CCirclePatternDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CCirclePatternDlg(QWidget* parent = nullptr);
    ~CCirclePatternDlg() override;

    // Background colour from the profile, ranges and start positions, caption and hidden
    // controls by mode.
    bool OnInitDialog() override;

    // Offers the background colour: the profile's value is re-read first, a chosen colour
    // is written at once and repaints; Cancel keeps the re-read value.
    void OnColorButton();
    // The radius follows the interval: 4 .. int(interval × 0.92), at every value change of
    // the interval slider, by mouse or keyboard (the release itself only repaints).
    void OnIntervalChanged(int interval);
    // The name of a light position: 0 "中央", 1 "左上", 2 "上", 3 "右上", 4 "右下", 5 "下", 6 "左下".
    static QString OnLightPositionDraw(int position);

    int mode = 0;
    int interval = 0;
    int radius = 0;
    int brightness = 0;
    int shade = 0;
    int lightPosition = 0;
    uint32_t backColor = 0;
    uint8_t backRed = 0;
    uint8_t backGreen = 0;
    uint8_t backBlue = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    QString SliderText(int sliderId, int position) const override;
    QColor SwatchColor(int swatchId) const override;

private:
    void SetBackColor(uint32_t ref);
};
