/*
 * Drives the spray dialog from one table indexed by mode: each entry gives the caption, the first
 * slider's label, range and start, an optional second slider, an optional profile key for a
 * drawing colour, and exactly one preview routine. OnInitDialog shows only the controls an entry
 * names, and RunPreview calls the entry's routine with slider 1 plus slider 2 or the drawing
 * colour as that routine takes. A mode outside the table keeps the template and previews nothing.
 */
#include "dialogs/effects/SprayDlg.h"

#include "core/Color.h"
#include "dialogs/effects/SprayPreview.h"
#include "edge/PreviewRoutines.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/SprayTemplate.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <iterator>

namespace {

using preview::Buffer;
using preview::Progress;
using OneValue = void (*)(const Buffer&, Buffer&, int, int, int, Progress*);
using TwoValues = void (*)(const Buffer&, Buffer&, int, int, int, int, Progress*);
using ValueAndColor = void (*)(const Buffer&, Buffer&, int, uint32_t, int, int, Progress*);

// One mode: caption; slider 1066's label, range and start; slider 1067's (no label: the
// slider stays hidden); the colour's profile key; the preview routine, by the second value
// it takes (none, slider 1067, the drawing colour).
struct SprayMode {
    const char* caption;
    const char* label1;
    int low1, high1, start1;
    const char* label2;
    int low2, high2, start2;
    const char* colorKey;
    // Exactly one of these three is set in each entry; RunPreview tries them in this order.
    OneValue one;
    TwoValues two;
    ValueAndColor withColor;
};

namespace sp = preview::spray;

// The index is the command's mode: the angle entry sits at 8 and the colour entries at 19 to 21;
// entries without a second label carry zeros for the second slider's numbers.
constexpr SprayMode kModes[] = {
    {"スプレー（均等）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, preview::edge::ScatterPreview, nullptr, nullptr},
    {"カットガラス（縦横）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewCutGlass, nullptr, nullptr},
    {"ブロックガラス", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewBlockGlass, nullptr, nullptr},
    {"砂絵", "半径", 2, 300, 100, nullptr, 0, 0, 0, nullptr, sp::PreviewSandPaint, nullptr, nullptr},
    {"スプレー（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSprayHorizontal, nullptr, nullptr},
    {"スプレー（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSprayVertical, nullptr, nullptr},
    {"スプレー（右上がり）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSprayRisingRight, nullptr,
     nullptr},
    {"スプレー（左上がり）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSprayRisingLeft, nullptr,
     nullptr},
    {"スプレー（任意の角度）", "半径", 2, 300, 10, "角度", -90, 90, 0, nullptr, nullptr, sp::PreviewSprayAtAngle,
     nullptr},
    {"ライン（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewLinesHorizontal, nullptr, nullptr},
    {"ライン（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewLinesVertical, nullptr, nullptr},
    {"油絵", "半径", 1, 5, 1, "粗さ", 1, 50, 10, nullptr, nullptr, sp::PreviewOilPaint, nullptr},
    {"ランダム（横）", "幅", 2, 300, 10, "高さ", 1, 50, 10, nullptr, nullptr, sp::PreviewRandomRunsHorizontal, nullptr},
    {"ランダム（縦）", "高さ", 2, 300, 10, "幅", 1, 50, 10, nullptr, nullptr, sp::PreviewRandomRunsVertical, nullptr},
    {"カットガラス（水平）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewCutGlassHorizontal, nullptr,
     nullptr},
    {"カットガラス（垂直）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewCutGlassVertical, nullptr,
     nullptr},
    {"ノイズ（全面カラー）", "効果", 1, 255, 50, nullptr, 0, 0, 0, nullptr, sp::PreviewNoiseFullColor, nullptr,
     nullptr},
    {"ノイズ（全面グレー）", "効果", 1, 255, 50, nullptr, 0, 0, 0, nullptr, sp::PreviewNoiseFullGray, nullptr, nullptr},
    {"エッジ（濃淡で描く）", "閾値", 1, 254, 1, "濃淡", -255, 255, -50, nullptr, nullptr, sp::PreviewEdgeByShade,
     nullptr},
    {"エッジ（指定色で描く）", "閾値", 1, 254, 1, nullptr, 0, 0, 0, "edge_color", nullptr, nullptr,
     sp::PreviewEdgeInColor},
    {"砂絵（単一色・白ベース）", "半径", 2, 300, 100, nullptr, 0, 0, 0, "sand2_color", nullptr, nullptr,
     sp::PreviewSandPaintMonoWhite},
    {"砂絵（単一色・黒ベース）", "半径", 2, 300, 100, nullptr, 0, 0, 0, "sand3_color", nullptr, nullptr,
     sp::PreviewSandPaintMonoBlack},
    {"パール", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewPearl, nullptr, nullptr},
    {"もやをかける", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewHaze, nullptr, nullptr},
    {"くすませる", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewDull, nullptr, nullptr},
    {"ほんのり光る", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSoftGlow, nullptr, nullptr},
    {"スプレー（輪郭）", "半径", 2, 300, 10, "感度", 0, 50, 10, nullptr, nullptr, sp::PreviewSprayOutline, nullptr},
    {"エッジ（カラーで描く）", "半径", 1, 255, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewEdgeInImageColor, nullptr,
     nullptr},
    {"スプレー（白く）", "半径", 2, 300, 10, nullptr, 0, 0, 0, nullptr, sp::PreviewSprayWhite, nullptr, nullptr},
};

// Null for a mode outside the table's 29 entries; each caller then leaves the template and the
// region as they are.
const SprayMode* modeOf(int mode)
{
    return mode >= 0 && mode < int(std::size(kModes)) ? &kModes[mode] : nullptr;
}

// Index of the angle entry in kModes; SliderText adds the degree sign only in this mode.
constexpr int kAngleMode = 8;

} // namespace

CSprayDlg::CSprayDlg(QWidget* parent) : dialogs::PreviewDialog(res::SprayTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1}, {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2}};
    variant.swatches = {dialogs::Swatch{res::IDC_SP_SWATCH, false}};
    connect(item<QAbstractButton>(res::IDC_SP_COLOR_BUTTON), &QAbstractButton::clicked, this,
            &CSprayDlg::OnColorButton);
}

CSprayDlg::~CSprayDlg() = default;

bool CSprayDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    auto* slider1 = item<QSlider>(res::IDC_SLIDER1);
    // Template defaults are applied before the mode lookup, so an unknown mode still opens with 2
    // .. 300 at 10.
    slider1->setRange(2, 300);
    slider1->setValue(10);
    const SprayMode* m = modeOf(mode);
    if (!m)
        return true;
    setWindowTitle(QString::fromUtf8(m->caption));
    item<QLabel>(res::IDC_SP_LABEL1)->setText(QString::fromUtf8(m->label1));
    // Range before value: setting the start first would clamp it to the previous range, so the
    // oil-paint radius start of 1 would become 2 under 2 .. 300.
    slider1->setRange(m->low1, m->high1);
    slider1->setValue(m->start1);
    // Slider 2, its label and its edit are shown only for entries with a second label.
    if (m->label2) {
        auto* slider2 = item<QSlider>(res::IDC_SLIDER2);
        slider2->setRange(m->low2, m->high2);
        slider2->setValue(m->start2);
        item<QLabel>(res::IDC_SP_LABEL2)->setText(QString::fromUtf8(m->label2));
        for (int id : {res::IDC_SLIDER2, res::IDC_SP_LABEL2, res::IDC_VALUE_EDIT2})
            dialogTemplate.widget(id)->show();
        ShowSliderPosition(res::IDC_SLIDER2);
    }
    if (m->colorKey) {
        item<QGroupBox>(res::IDC_SP_COLOR_GROUP)->setTitle(QStringLiteral("描画色"));
        for (int id : {res::IDC_SP_COLOR_GROUP, res::IDC_SP_COLOR_BUTTON, res::IDC_SP_SWATCH})
            dialogTemplate.widget(id)->show();
        // The colour starts from the profile's value under the entry's key, with 0xFFFFFF as the
        // default.
        drawColor = ProfileColor(QString::fromUtf8(m->colorKey), 0xFFFFFF);
    }
    // Slider 1's edit is filled last, once its final range and position are set.
    ShowSliderPosition(res::IDC_SLIDER1);
    return true;
}

void CSprayDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, value1);
    dx.slider(res::IDC_SLIDER2, value2);
}

void CSprayDlg::OnColorButton()
{
    const SprayMode* m = modeOf(mode);
    if (m && m->colorKey) {
        const QString key = QString::fromUtf8(m->colorKey);
        // The remembered colour is reloaded first, so a cancelled choice leaves drawColor at the
        // profile's value.
        drawColor = ProfileColor(key, 0xFFFFFF);
        // A chosen colour is written at once and repaints; Cancel repaints nothing.
        if (const auto chosen = ChooseColor(key, 0xFFFFFF))
            drawColor = *chosen;
        return;
    }
    // Modes without a colour key only repaint.
    RequestRepaint();
}

QString CSprayDlg::SliderText(int sliderId, int position) const
{
    QString text = dialogs::PreviewDialog::SliderText(sliderId, position);
    // Only slider 2 in the angle mode is changed; every other text is the base's.
    if (sliderId == res::IDC_SLIDER2 && mode == kAngleMode)
        text += QStringLiteral("°");
    return text;
}

QColor CSprayDlg::SwatchColor(int) const
{
    // drawColor is a colour reference, so its channels are taken apart by the colorRef helpers.
    return QColor(core::colorRefRed(drawColor), core::colorRefGreen(drawColor), core::colorRefBlue(drawColor));
}

void CSprayDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                           preview::Progress* progress)
{
    const SprayMode* m = modeOf(mode);
    if (!m)
        return;   // the region stays as copied
    const int p1 = item<QSlider>(res::IDC_SLIDER1)->value();
    // The entry decides the second argument: none, slider 2's position, or drawColor; slider 2 is
    // read only when the routine takes it.
    if (m->one)
        m->one(source, target, p1, w, h, progress);
    else if (m->two)
        m->two(source, target, p1, item<QSlider>(res::IDC_SLIDER2)->value(), w, h, progress);
    else if (m->withColor)
        m->withColor(source, target, p1, drawColor, w, h, progress);
}
