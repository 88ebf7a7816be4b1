#pragma once
// The histogram correction dialog (template 141): a levels stretch of all three channels
// or one of them between an input minimum and maximum, with the picture's histogram and
// two markers at the chosen levels, previewed 1:1 on the region beside the navigator.
// The command reads `minLevel`, `maxLevel` and `channel` (0 all, 1 red, 2 green, 3 blue)
// after OK.
#include "dialogs/PreviewDialog.h"
#include "dialogs/tone/HistogramPreview.h"

class CHistogramDlg : public dialogs::PreviewDialog {
    Q_OBJECT
public:
    explicit CHistogramDlg(QWidget* parent = nullptr);
    ~CHistogramDlg() override;

    // Counts the picture's values once, both sliders 0..255 at 0 and 255, "RGB" selected.
    bool OnInitDialog() override;

    int minLevel = 0;
    int maxLevel = 0;
    int channel = -1;

    // How many pixels of the picture have each red, green and blue value, taken when the
    // dialog opens (all 0 without a picture).
    preview::histogram::Counts redCounts{};
    preview::histogram::Counts greenCounts{};
    preview::histogram::Counts blueCounts{};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                    preview::Progress* progress) override;
    // The histogram pane first; during a drag it keeps its image.
    void DrawBeforePanes() override;

private:
    // The checked radio button as a channel, -1 when none is checked.
    int CheckedChannel() const;
    void DrawHistogramPane();
};
