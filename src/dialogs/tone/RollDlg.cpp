/*
 * Sets up the roll dialog per mode from a small table of captions and slider ranges, and keeps a
 * background colour for the turn modes. OnInitDialog reads mode, so mode must be set before it
 * runs. It applies the mode's ranges and starts. In the turn modes it loads the stored colour and
 * registers one swatch; in the roll modes it hides the colour controls. RunPreview reads the
 * sliders live and dispatches by mode to the RollPreview routines, passing the navigator scale so
 * that arguments computed for the full-size picture fit the scaled copy.
 */
#include "dialogs/tone/RollDlg.h"

#include "commands/RollArguments.h"
#include "core/Color.h"
#include "dialogs/PaneWidget.h"
#include "dialogs/PreviewGeometry.h"
#include "dialogs/tone/RollPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/RollTemplate.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

// Caption, then the range and starting value of the shade slider and of the angle slider, for one
// mode; rows are found by mode, not by position.
struct ModeSetup {
    int mode;
    const char* caption;
    int shadeLow, shadeHigh, shadeStart;
    int angleLow, angleHigh, angleStart;
};

// The roll modes run shade −100..100 from 0 and angle 0..360 from 0; the turn modes run shade
// 0..100 from 30 and angle −89..89 from 45.
constexpr ModeSetup kModes[] = {
    {1, "ロール（水平）", -100, 100, 0, 0, 360, 0},
    {2, "ロール（垂直）", -100, 100, 0, 0, 360, 0},
    {3, "回転（水平）", 0, 100, 30, -89, 89, 45},
    {4, "回転（垂直）", 0, 100, 30, -89, 89, 45},
};

// Returns null for a mode with no row, such as the default 0; OnInitDialog then leaves the caption
// and sliders as the template has them.
const ModeSetup* setupOf(int mode)
{
    for (const ModeSetup& m : kModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

// Colour reference used when the profile holds none, and offered first by the chooser.
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

// Configures the base dialog before its OnInitDialog runs: a whole-picture preview in a pane at
// (12, 12), and each slider tied to its value edit.
CRollDlg::CRollDlg(QWidget* parent) : dialogs::PreviewDialog(res::RollTemplate(), parent)
{
    variant.kind = dialogs::PreviewKind::WholePicture;
    variant.wholePanePosition = QPoint(12, 12);
    variant.pictureInPane = false;
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
    // The button is wired in every mode; OnColorButton itself ignores clicks outside the turn
    // modes.
    connect(item<QAbstractButton>(res::IDC_ROLL_COLOR_BUTTON), &QAbstractButton::clicked, this,
            &CRollDlg::OnColorButton);
}

CRollDlg::~CRollDlg() = default;

bool CRollDlg::OnInitDialog()
{
    // The base setup runs first, and the mode's ranges and starts are applied after it.
    dialogs::PreviewDialog::OnInitDialog();
    colorButton = dialogTemplate.widget(res::IDC_ROLL_COLOR_BUTTON);
    if (const ModeSetup* m = setupOf(mode)) {
        setWindowTitle(QString::fromUtf8(m->caption));
        auto* shadeSlider = item<QSlider>(res::IDC_SLIDER1);
        shadeSlider->setRange(m->shadeLow, m->shadeHigh);
        shadeSlider->setValue(m->shadeStart);
        auto* angleSlider = item<QSlider>(res::IDC_SLIDER2);
        angleSlider->setRange(m->angleLow, m->angleHigh);
        angleSlider->setValue(m->angleStart);
    }
    // The colour comes from the profile under the mode's key, white if absent; the swatch that
    // SwatchColor paints is registered only in these modes.
    if (TurnMode()) {
        color = ProfileColor(ColorKey(), kWhite);
        variant.swatches = {dialogs::Swatch{res::IDC_COLOR_SWATCH, false}};
    } else {
        // Hides the button, its label and the swatch; an id with no widget is skipped.
        for (int id : {res::IDC_ROLL_COLOR_BUTTON, res::IDC_LABEL5, res::IDC_COLOR_SWATCH})
            if (QWidget* w = dialogTemplate.widget(id))
                w->hide();
    }
    return true;
}

void CRollDlg::DoDataExchange(platform::DataExchange& dx)
{
    // After OK the slider values land in shade and angle; color is not exchanged because
    // OnColorButton already keeps it.
    dx.slider(res::IDC_SLIDER1, shade);
    dx.slider(res::IDC_SLIDER2, angle);
}

// Mode 4 has its own key; every other mode, the roll modes included, uses the horizontal key.
QString CRollDlg::ColorKey() const { return mode == 4 ? QStringLiteral("kaiten_v") : QStringLiteral("kaiten_h"); }

void CRollDlg::OnColorButton()
{
    if (!TurnMode())
        return;
    // An empty result, as from a cancelled chooser, leaves color unchanged.
    if (const auto chosen = ChooseColor(ColorKey(), kWhite))
        color = *chosen;
}

// The reference holds red in its low byte, and its channels are unpacked into a QColor for the
// swatch.
QColor CRollDlg::SwatchColor(int) const
{
    return QColor(core::colorRefRed(color), core::colorRefGreen(color), core::colorRefBlue(color));
}

void CRollDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int, int, preview::Progress*)
{
    namespace roll = preview::roll;
    const dialogs::PaneWidget* p = pane(variant.navigatorPane);
    const int W = PictureWidth();
    const int H = PictureHeight();
    // No navigator pane or no picture: target is left unwritten. The w and h passed in are not
    // used here.
    if (!p || W <= 0 || H <= 0)
        return;
    // The routines work on the scaled picture; a single-precision scale can leave it
    // without a column or row although the fitted pane has a pixel.
    const float f = preview::navigatorScale(p->width(), p->height(), W, H);
    const preview::Size scaled = preview::scaledSize(f, W, H);
    if (scaled.width <= 0 || scaled.height <= 0)
        return;
    // Reads the sliders live rather than shade and angle, which are filled only at OK.
    const int s = item<QSlider>(res::IDC_SLIDER1)->value();
    const int a = item<QSlider>(res::IDC_SLIDER2)->value();
    switch (mode) {
    case 1: {
        // Shade and angle become the full-size command's shading and start, from the width for a
        // horizontal roll and the height for a vertical one; f then scales the start onto the
        // preview.
        const edit::RollArguments args = edit::rollArguments(s, a, W);
        roll::PreviewRollHorizontal(source, target, f, args.shading, args.start, scaled.width, scaled.height);
        break;
    }
    case 2: {
        const edit::RollArguments args = edit::rollArguments(s, a, H);
        roll::PreviewRollVertical(source, target, f, args.shading, args.start, scaled.width, scaled.height);
        break;
    }
    case 3:
        // The turn modes pass ten times the shade; the vertical turn negates it.
        roll::PreviewTurnHorizontal(source, target, 10.0 * s, a, color, scaled.width, scaled.height);
        break;
    case 4:
        roll::PreviewTurnVertical(source, target, -10.0 * s, a, color, scaled.width, scaled.height);
        break;
    // Mode 0 or any unknown mode writes nothing.
    default:
        break;
    }
}
