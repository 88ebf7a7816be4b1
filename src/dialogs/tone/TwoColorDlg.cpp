/*
 * A table drives the two-colour dialog. setupOf finds the kModes row for `mode`. OnInitDialog
 * takes the caption, the hidden controls and the slider's range and start from that row, and
 * RunPreview takes the preview routine and the centre. `mode` has to be set before OnInitDialog,
 * because both the row and the colour profile keys come from it. The slider's value-change signal
 * keeps `bias` current. The colour buttons replace a colour and its bytes through SetColor1 or
 * SetColor2, and SwatchColor reads those bytes back.
 */
#include "dialogs/tone/TwoColorDlg.h"

#include "core/Color.h"
#include "dialogs/tone/TwoColorPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/TwoColorTemplate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

#include <initializer_list>

namespace {

// ColoursOnly hides the base radios and the slider. Colour2AndSlider hides the base radios and
// colour 1's controls. All hides nothing.
enum class Shown { ColoursOnly, All, Colour2AndSlider };

// The order matters. RunPreview treats every routine after TwoColor and before FadeRight as a
// gradation that needs a base radio checked, so a new routine has to go on the correct side of
// FadeRight.
enum class Routine {
    TwoColor,
    LeftRight,
    TopBottom,
    Circle,
    CenterSides,
    CenterUpDown,
    Corner,
    FadeRight,
    FadeDown,
    FadeCircle,
    FadeLeft,
    FadeUp,
};

struct ModeSetup {
    int mode;
    const char* caption;
    Shown shown;
    int low, high, start;   // the bias slider, where shown
    Routine routine;
    // The centre in halves of the pane's width and height, y from the top: 0 the left or top
    // edge, 1 the middle (w / 2), 2 one pixel beyond the right or bottom edge.
    int centreX, centreY;
};

// Rows are found by their mode field, not by their index. The linear and fade rows run the slider
// 0 .. 100 from 50, which gives a bias of 0 .. 1. The distance rows run it 50 .. 150 from 100, a
// bias of 0.5 .. 1.5. Modes 16 .. 18 preview with the plain two-colour routine of mode 1.
constexpr ModeSetup kModes[] = {
    {1, "カラーフィルタ（２色指定）", Shown::ColoursOnly, 0, 0, 0, Routine::TwoColor, 0, 0},
    {2, "グラデーション（左から右へ）", Shown::All, 0, 100, 50, Routine::LeftRight, 0, 0},
    {3, "グラデーション（上から下へ）", Shown::All, 0, 100, 50, Routine::TopBottom, 0, 0},
    {4, "グラデーション（中心から円周へ）", Shown::All, 50, 150, 100, Routine::Circle, 1, 1},
    {5, "グラデーション（右下中心の円）", Shown::All, 50, 150, 100, Routine::Circle, 2, 2},
    {6, "グラデーション（左下中心の円）", Shown::All, 50, 150, 100, Routine::Circle, 0, 2},
    {7, "グラデーション（中心から左右へ）", Shown::All, 50, 150, 100, Routine::CenterSides, 1, 1},
    {8, "グラデーション（中心から上下へ）", Shown::All, 50, 150, 100, Routine::CenterUpDown, 1, 1},
    {9, "グラデーション（右上中心の円）", Shown::All, 50, 150, 100, Routine::Circle, 2, 0},
    {10, "グラデーション（左上中心の円）", Shown::All, 50, 150, 100, Routine::Circle, 0, 0},
    {11, "グラデーション（右下から上と左へ）", Shown::All, 50, 150, 100, Routine::Corner, 2, 2},
    {12, "グラデーション（右上から下と左へ）", Shown::All, 50, 150, 100, Routine::Corner, 2, 0},
    {13, "グラデーション（左下から上と右へ）", Shown::All, 50, 150, 100, Routine::Corner, 0, 2},
    {14, "グラデーション（左上から下と右へ）", Shown::All, 50, 150, 100, Routine::Corner, 0, 0},
    {15, "グラデーション（中心から上下左右へ）", Shown::All, 50, 150, 100, Routine::Corner, 1, 1},
    {16, "２色の印刷物（組織的）", Shown::ColoursOnly, 0, 0, 0, Routine::TwoColor, 0, 0},
    {17, "２色の印刷物（誤差拡散）", Shown::ColoursOnly, 0, 0, 0, Routine::TwoColor, 0, 0},
    {18, "２色の印刷物（３値化）", Shown::ColoursOnly, 0, 0, 0, Routine::TwoColor, 0, 0},
    {19, "フェードアウト（右へ）", Shown::Colour2AndSlider, 0, 100, 50, Routine::FadeRight, 0, 0},
    {20, "フェードアウト（下へ）", Shown::Colour2AndSlider, 0, 100, 50, Routine::FadeDown, 0, 0},
    {21, "フェードアウト（円周へ）", Shown::Colour2AndSlider, 50, 150, 100, Routine::FadeCircle, 1, 1},
    {22, "フェードアウト（左へ）", Shown::Colour2AndSlider, 0, 100, 50, Routine::FadeLeft, 0, 0},
    {23, "フェードアウト（上へ）", Shown::Colour2AndSlider, 0, 100, 50, Routine::FadeUp, 0, 0},
};

// An unknown mode gives nullptr. OnInitDialog then changes no caption or control, and RunPreview
// writes nothing.
const ModeSetup* setupOf(int mode)
{
    for (const ModeSetup& m : kModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

// These are fallback colours handed to ProfileColor and ChooseColor. Colour 2 of mode 1 uses
// kBlue; every other colour uses kWhite.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = 0xFF0000;

} // namespace

CTwoColorDlg::CTwoColorDlg(QWidget* parent) : dialogs::PreviewDialog(res::TwoColorTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.wholePanePosition = QPoint(24, 24);
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}};
    variant.swatches = {dialogs::Swatch{res::IDC_COLOR_SWATCH, false},
                        dialogs::Swatch{res::IDC_TC_COLOR2_SWATCH, false}};

    // Every value change goes to OnCustomDrawSlider1, so `bias` follows the slider while it moves,
    // not only when it is released.
    connect(item<QSlider>(res::IDC_SLIDER1), &QSlider::valueChanged, this,
            [this](int position) { OnCustomDrawSlider1(position); });
    connect(item<QAbstractButton>(res::IDC_TC_COLOR1_BUTTON), &QAbstractButton::clicked, this,
            &CTwoColorDlg::OnColorButton1);
    connect(item<QAbstractButton>(res::IDC_TC_COLOR2_BUTTON), &QAbstractButton::clicked, this,
            &CTwoColorDlg::OnColorButton2);

    // The note is created hidden at the top-left; OnInitDialog shows it only for modes 16 .. 18.
    note = new QLabel(QStringLiteral("実際はプレビューより粗い画像になります"), this);
    note->setObjectName(QStringLiteral("printNote"));
    note->move(0, 0);
    note->adjustSize();
    note->hide();
}

CTwoColorDlg::~CTwoColorDlg() = default;

bool CTwoColorDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* slider = item<QSlider>(res::IDC_SLIDER1);
    // Ids for which the template has no widget are skipped.
    const auto hideIds = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            if (QWidget* w = dialogTemplate.widget(id))
                w->hide();
    };
    if (const ModeSetup* m = setupOf(mode)) {
        setWindowTitle(QString::fromUtf8(m->caption));
        if (m->shown == Shown::ColoursOnly) {
            hideIds({res::IDC_TC_BASE_GROUP, res::IDC_TC_WHITE_BASE, res::IDC_TC_BLACK_BASE, res::IDC_SLIDER1,
                     res::IDC_VALUE_EDIT1, res::IDC_LABEL2});
        } else {
            // Every mode with a slider starts on the white base. This includes Colour2AndSlider,
            // whose radios are hidden right after and which the fade previews never consult.
            item<QAbstractButton>(res::IDC_TC_WHITE_BASE)->setChecked(true);
            slider->setRange(m->low, m->high);
            slider->setValue(m->start);
        }
        if (m->shown == Shown::Colour2AndSlider) {
            hideIds({res::IDC_TC_BASE_GROUP, res::IDC_TC_WHITE_BASE, res::IDC_TC_BLACK_BASE,
                     res::IDC_TC_COLOR1_BUTTON, res::IDC_COLOR_SWATCH, res::IDC_TC_COLOR1_GROUP});
            item<QLabel>(res::IDC_LABEL2)->setText(QStringLiteral("ぼかし位置"));
        }
    }
    // A start position equal to the present one emits no value change.
    OnCustomDrawSlider1(slider->value());

    // The colours are read only after the mode is known, because both the profile key and the
    // fallback depend on it: mode 1 reads ColorFilter1/2, the others ColorGra1/2.
    SetColor1(ProfileColor(ColorKey(1), kWhite));
    SetColor2(ProfileColor(ColorKey(2), mode == 1 ? kBlue : kWhite));

    note->setVisible(mode >= 16 && mode <= 18);
    // raise puts the note above its sibling widgets, so a sibling covering the top-left corner
    // does not hide it.
    note->raise();
    return true;
}

void CTwoColorDlg::DoDataExchange(platform::DataExchange& dx)
{
    // `base` comes from the radio group that starts at the white radio, and `biasPos` is the bare
    // slider position. `bias` is not exchanged here; the slider signal keeps it.
    dx.radio(res::IDC_TC_WHITE_BASE, base);
    dx.slider(res::IDC_SLIDER1, biasPos);
}

// Position 75 gives 0.75; position 150 gives 1.5.
void CTwoColorDlg::OnCustomDrawSlider1(int position) { bias = position * 0.01; }

// The two-colour filter keeps a pair of its own; every other mode shares one pair.
QString CTwoColorDlg::ColorKey(int which) const
{
    if (mode == 1)
        return which == 1 ? QStringLiteral("ColorFilter1") : QStringLiteral("ColorFilter2");
    // Any `which` other than 1 gives the second key.
    return which == 1 ? QStringLiteral("ColorGra1") : QStringLiteral("ColorGra2");
}

void CTwoColorDlg::SetColor1(uint32_t color)
{
    // color1 and its three bytes are written together so they stay equal, so colour 1 should be
    // set only through this method.
    color1 = color;
    red1 = core::colorRefRed(color);
    green1 = core::colorRefGreen(color);
    blue1 = core::colorRefBlue(color);
}

void CTwoColorDlg::SetColor2(uint32_t color)
{
    color2 = color;
    red2 = core::colorRefRed(color);
    green2 = core::colorRefGreen(color);
    blue2 = core::colorRefBlue(color);
}

void CTwoColorDlg::OnColorButton1()
{
    // An empty result leaves colour 1 as it was; the fallback is the same one OnInitDialog uses.
    if (const auto chosen = ChooseColor(ColorKey(1), kWhite))
        SetColor1(*chosen);
}

void CTwoColorDlg::OnColorButton2()
{
    if (const auto chosen = ChooseColor(ColorKey(2), mode == 1 ? kBlue : kWhite))
        SetColor2(*chosen);
}

QColor CTwoColorDlg::SwatchColor(int swatchId) const
{
    // Any other id is answered with colour 2.
    if (swatchId == res::IDC_COLOR_SWATCH)
        return QColor(red1, green1, blue1);
    return QColor(red2, green2, blue2);
}

void CTwoColorDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                              preview::Progress*)
{
    namespace tc = preview::two_color;
    const ModeSetup* m = setupOf(mode);
    if (!m)
        return;
    // For w = 200, centreX 0 gives 0, 1 gives 100 and 2 gives 200, one column past the last
    // column, 199. For w = 201 the middle truncates to 100.
    const int px = w * m->centreX / 2;
    const int py = h * m->centreY / 2;
    // The gradations follow the base radios: black when checked, else white when checked.
    const bool black = item<QAbstractButton>(res::IDC_TC_BLACK_BASE)->isChecked();
    const bool white = item<QAbstractButton>(res::IDC_TC_WHITE_BASE)->isChecked();
    // Only the gradations return early when neither radio is checked, and then nothing is written
    // to `target`. The two-colour filter and the fades ignore the radios.
    const bool gradation = m->routine != Routine::TwoColor && m->routine < Routine::FadeRight;
    if (gradation && !black && !white)
        return;
    switch (m->routine) {
    case Routine::TwoColor:
        // The two-colour filter takes no bias and no centre.
        tc::PreviewTwoColor(source, target, color1, color2, w, h);
        break;
    // If both radios read as checked, black wins here and in every gradation case below.
    case Routine::LeftRight:
        (black ? tc::PreviewLeftRightBlack : tc::PreviewLeftRightWhite)(source, target, color1, color2, bias, w, h,
                                                                        nullptr);
        break;
    case Routine::TopBottom:
        (black ? tc::PreviewTopBottomBlack : tc::PreviewTopBottomWhite)(source, target, color1, color2, bias, w, h,
                                                                        nullptr);
        break;
    case Routine::Circle:
        (black ? tc::PreviewCircleBlack : tc::PreviewCircleWhite)(source, target, color1, color2, px, py, bias, w, h,
                                                                  nullptr);
        break;
    case Routine::CenterSides:
        (black ? tc::PreviewCenterSidesBlack : tc::PreviewCenterSidesWhite)(source, target, color1, color2, px, py,
                                                                            bias, w, h, nullptr);
        break;
    case Routine::CenterUpDown:
        (black ? tc::PreviewCenterUpDownBlack : tc::PreviewCenterUpDownWhite)(source, target, color1, color2, px,
                                                                              py, bias, w, h, nullptr);
        break;
    case Routine::Corner:
        (black ? tc::PreviewCornerBlack : tc::PreviewCornerWhite)(source, target, color1, color2, px, py, bias, w, h,
                                                                  nullptr);
        break;
    case Routine::FadeRight:
        // Fades use only colour 2; colour 1 and the base play no part.
        tc::PreviewFadeRight(source, target, color2, bias, w, h);
        break;
    case Routine::FadeDown:
        tc::PreviewFadeDown(source, target, color2, bias, w, h);
        break;
    case Routine::FadeCircle:
        tc::PreviewFadeCircle(source, target, color2, px, py, bias, w, h);
        break;
    case Routine::FadeLeft:
        tc::PreviewFadeLeft(source, target, color2, bias, w, h);
        break;
    case Routine::FadeUp:
        tc::PreviewFadeUp(source, target, color2, bias, w, h);
        break;
    }
}
