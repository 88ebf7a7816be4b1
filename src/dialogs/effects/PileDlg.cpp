/*
 * Sets up one dialog for twelve pile modes from a table indexed by mode, then previews by mapping
 * the live slider positions to a routine's run limit, step, band and direction. routinesOf picks a
 * routine pair by direction and colour kind, and the gloss option picks one routine of the pair.
 * DoDataExchange hands back the raw slider positions and the radio index, not the values passed to
 * the routines.
 */
#include "dialogs/effects/PileDlg.h"

#include "dialogs/effects/PilePreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/PileTemplate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// One row per mode: label1066 goes to IDC_LABEL2 and label1067 to IDC_LABEL1.
struct ModeSetup {
    const char* caption;
    const char* label1066;
    const char* label1067;
    const char* label1068;   // null: slider 1068 hidden with its label and edit
};

// Entry i serves mode i; the vertical tile modes 6 and 7 swap the first two labels.
constexpr ModeSetup kModes[] = {
    {"パイル（左から右へ）", "長さ", "明暗", nullptr},
    {"パイル（右から左へ）", "長さ", "明暗", nullptr},
    {"パイル（上から下へ）", "長さ", "明暗", nullptr},
    {"パイル（下から上へ）", "長さ", "明暗", nullptr},
    {"ランダムタイル（左から右へ）", "幅", "高さ", "明暗"},
    {"ランダムタイル（右から左へ）", "幅", "高さ", "明暗"},
    {"ランダムタイル（上から下へ）", "高さ", "幅", "明暗"},
    {"ランダムタイル（下から上へ）", "高さ", "幅", "明暗"},
    {"明るさパイル（左から右へ）", "長さ", "明暗", nullptr},
    {"明るさパイル（右から左へ）", "長さ", "明暗", nullptr},
    {"明るさパイル（上から下へ）", "長さ", "明暗", nullptr},
    {"明るさパイル（下から上へ）", "長さ", "明暗", nullptr},
};

// Modes 4 to 7 are random tiles: they show all three sliders and take the band size from the
// second.
bool tileMode(int mode) { return mode >= 4 && mode <= 7; }

using Routine = void (*)(const preview::Buffer&, preview::Buffer&, int, double, int, int, int, int,
                         preview::Progress*);

// The routine a mode previews with gloss (adding the ramp) and without (subtracting it):
// the one whose ramp on the screen is the ramp of the method the command runs.
struct ModeRoutines {
    Routine gloss;
    Routine noGloss;
};

ModeRoutines routinesOf(int mode)
{
    namespace pl = preview::pile;
    // Direction is mode % 4, plus 4 for the brightness modes 8 to 11; tile modes 4 to 7 fall to
    // cases 0 to 3 and so preview with the colour pile routines. For example mode 9 gives case 5
    // and mode 6 gives case 2.
    switch (mode % 4 + (mode >= 8 ? 4 : 0)) {
    case 0: return {pl::PreviewPileRowsRampToEnd, pl::PreviewPileRowsRampToStart};
    case 1: return {pl::PreviewPileRowsRampToStart, pl::PreviewPileRowsRampToEnd};
    // For columns the top-down case with gloss takes the RampToStart routine, the reverse of the
    // row cases.
    case 2: return {pl::PreviewPileColumnsRampToStart, pl::PreviewPileColumnsRampToEnd};
    case 3: return {pl::PreviewPileColumnsRampToEnd, pl::PreviewPileColumnsRampToStart};
    case 4: return {pl::PreviewBrightnessPileRowsRampToEnd, pl::PreviewBrightnessPileRowsRampToStart};
    case 5: return {pl::PreviewBrightnessPileRowsRampToStart, pl::PreviewBrightnessPileRowsRampToEnd};
    case 6: return {pl::PreviewBrightnessPileColumnsRampToStart, pl::PreviewBrightnessPileColumnsRampToEnd};
    default: return {pl::PreviewBrightnessPileColumnsRampToEnd, pl::PreviewBrightnessPileColumnsRampToStart};
    }
}

} // namespace

CPileDlg::CPileDlg(QWidget* parent) : dialogs::PreviewDialog(res::PileTemplate(), parent)
{
    // The edit of a hidden slider stays empty: the frame writes only visible sliders.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CPileDlg::~CPileDlg() = default;

bool CPileDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    if (mode >= 0 && mode <= 11) {
        const ModeSetup& m = kModes[mode];
        setWindowTitle(QString::fromUtf8(m.caption));
        item<QLabel>(res::IDC_LABEL2)->setText(QString::fromUtf8(m.label1066));
        item<QLabel>(res::IDC_LABEL1)->setText(QString::fromUtf8(m.label1067));
        if (m.label1068) {
            item<QLabel>(res::IDC_LABEL3)->setText(QString::fromUtf8(m.label1068));
        } else {
            item<QLineEdit>(res::IDC_VALUE_EDIT3)->hide();
            item<QLabel>(res::IDC_LABEL3)->hide();
            item<QSlider>(res::IDC_SLIDER3)->hide();
        }
    }
    // Ranges first, then positions; the hidden slider is ranged and placed too, so that
    // `thickness` reads 100 after OK in every mode.
    const bool tiles = tileMode(mode);
    item<QSlider>(res::IDC_SLIDER1)->setRange(2, 100);
    // Tiles range the second slider 2..100 as a band size; piles range it 0..255 as the light/dark
    // step.
    item<QSlider>(res::IDC_SLIDER2)->setRange(tiles ? 2 : 0, tiles ? 100 : 255);
    item<QSlider>(res::IDC_SLIDER3)->setRange(1, 255);
    item<QSlider>(res::IDC_SLIDER1)->setValue(10);
    item<QSlider>(res::IDC_SLIDER2)->setValue(tiles ? 10 : 100);
    item<QSlider>(res::IDC_SLIDER3)->setValue(100);
    cropX = 0;
    cropY = 0;
    item<QAbstractButton>(res::IDC_PILE_GLOSS)->setChecked(true);
    return true;
}

void CPileDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, length);
    dx.slider(res::IDC_SLIDER2, lightDark);
    dx.slider(res::IDC_SLIDER3, thickness);
    dx.radio(res::IDC_PILE_GLOSS, gloss);
}

void CPileDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h, preview::Progress*)
{
    if (mode < 0 || mode > 11)
        return;   // the region stays as copied
    const bool tiles = tileMode(mode);
    const int a = item<QSlider>(res::IDC_SLIDER1)->value();
    const int second = item<QSlider>(res::IDC_SLIDER2)->value();
    const int third = item<QSlider>(res::IDC_SLIDER3)->value();
    // The light/dark step comes from the third slider for tiles and the second otherwise, in
    // tenths: position 100 gives s = 10.0. Piles always get a band of 1.
    const double s = double(tiles ? third : second) * 0.1;
    const int b = tiles ? second : 1;
    // Gloss passes add 1, stepping up; without gloss add 0 steps down.
    const bool glossy = item<QAbstractButton>(res::IDC_PILE_GLOSS)->isChecked();
    const ModeRoutines r = routinesOf(mode);
    (glossy ? r.gloss : r.noGloss)(source, target, a, s, b, glossy ? 1 : 0, w, h, nullptr);
}
