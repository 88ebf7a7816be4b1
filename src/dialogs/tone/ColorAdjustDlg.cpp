/*
 * Serves five colour commands with one three-slider dialog, driven by the kModes row for the
 * current mode: captions, labels, start ranges, one start position and the outer bounds for each
 * line. A line's narrow button cuts its slider to ten either side of the current position, clipped
 * to the bounds, and its restore button widens it back; each of these range changes rewrites that
 * line's range label. The preview reads the live positions and dispatches on mode.
 */
#include "dialogs/tone/ColorAdjustDlg.h"

#include "dialogs/tone/ColorAdjustPreview.h"
#include "image/QvImage.h"
#include "platform/DataExchange.h"
#include "resources/ColorAdjustTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <optional>

namespace {

struct Range {
    int low, high;
};

struct ModeSetup {
    int mode;
    const char* caption;
    const char* labels[3];
    Range ranges[3];
    // A single position given to all three sliders, e.g. 128 for mode 4.
    int start;
    // The range "拡張" restores and "詳細" cuts to; none leaves "詳細" uncut.
    std::optional<Range> bounds[3];
};

constexpr Range kByte{-255, 255};

// Mode 2 starts at ±100 but its bounds are ±255, so restoring widens it past the start range; mode
// 5 has no bounds, so its narrowing is unclipped, e.g. position 10 narrows to 0 to 20.
const ModeSetup kModes[] = {
    {1, "カラーバランス", {"シアン～赤", "マゼンダ～緑", "黄色～青"}, {kByte, kByte, kByte}, 0,
     {kByte, kByte, kByte}},
    {2, "シアン・マゼンダ・イエロー　カラー調整", {"   C", "   M", "   Y"}, {{-100, 100}, {-100, 100}, {-100, 100}}, 0,
     {kByte, kByte, kByte}},
    {3, "色相・彩度・輝度", {"色相", "彩度", "輝度"}, {{-180, 180}, kByte, kByte}, 0,
     {Range{-180, 180}, kByte, kByte}},
    {4, "平均色調整", {"   R", "   G", "   B"}, {{0, 255}, {0, 255}, {0, 255}}, 128,
     {Range{0, 255}, Range{0, 255}, Range{0, 255}}},
    {5, "ガンマ補正", {"   R", "   G", "   B"}, {{5, 50}, {5, 50}, {5, 50}}, 10, {}},
};

// An unknown mode gives null, and callers then leave the sliders and captions as the template has
// them.
const ModeSetup* setupOf(int mode)
{
    for (const ModeSetup& m : kModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

// These arrays line up by index: entry i of each belongs to line i.
constexpr int kSliders[3] = {res::IDC_SLIDER1, res::IDC_SLIDER2, res::IDC_SLIDER3};
constexpr int kLabels[3] = {res::IDC_CA_LABEL1, res::IDC_CA_LABEL2, res::IDC_CA_LABEL3};
constexpr int kNarrow[3] = {res::IDC_CA_NARROW1, res::IDC_CA_NARROW2, res::IDC_CA_NARROW3};
constexpr int kRestore[3] = {res::IDC_CA_RESTORE1, res::IDC_CA_RESTORE2, res::IDC_CA_RESTORE3};
constexpr int kRangeLabels[3] = {res::IDC_CA_RANGE1, res::IDC_CA_RANGE2, res::IDC_CA_RANGE3};

// 0, 1 or 2 for sliders 1066, 1067, 1068; -1 for any other id.
int lineOf(int sliderId)
{
    for (int i = 0; i < 3; ++i)
        if (kSliders[i] == sliderId)
            return i;
    return -1;
}

} // namespace

CColorAdjustDlg::CColorAdjustDlg(QWidget* parent) : dialogs::PreviewDialog(res::ColorAdjustTemplate(), parent)
{
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
    if (auto* reset = item<QAbstractButton>(res::IDC_CA_RESET))
        connect(reset, &QAbstractButton::clicked, this, &CColorAdjustDlg::OnReset);
    for (int i = 0; i < 3; ++i) {
        const int slider = kSliders[i];
        if (auto* b = item<QAbstractButton>(kNarrow[i]))
            connect(b, &QAbstractButton::clicked, this, [this, slider] { OnNarrowRange(slider); });
        if (auto* b = item<QAbstractButton>(kRestore[i]))
            connect(b, &QAbstractButton::clicked, this, [this, slider] { OnRestoreRange(slider); });
    }
}

CColorAdjustDlg::~CColorAdjustDlg() = default;

void CColorAdjustDlg::SetModeRangesAndPositions()
{
    const ModeSetup* m = setupOf(mode);
    if (!m)
        return;
    for (int i = 0; i < 3; ++i) {
        auto* slider = item<QSlider>(kSliders[i]);
        // Range before value, so QSlider keeps the new position inside the new range.
        slider->setRange(m->ranges[i].low, m->ranges[i].high);
        slider->setValue(m->start);
    }
}

bool CColorAdjustDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    if (const ModeSetup* m = setupOf(mode)) {
        SetModeRangesAndPositions();
        for (int i = 0; i < 3; ++i)
            item<QLabel>(kLabels[i])->setText(QString::fromUtf8(m->labels[i]));
        setWindowTitle(QString::fromUtf8(m->caption));
    }
    // Runs for an unknown mode too, so the labels show whatever ranges the sliders have.
    for (int i = 0; i < 3; ++i) {
        SetRangeLabel(kSliders[i]);
        // Each line starts at its full range, so there is nothing to restore yet.
        item<QAbstractButton>(kRestore[i])->setEnabled(false);
    }
    return true;
}

void CColorAdjustDlg::OnReset()
{
    // Puts back the start ranges and positions but leaves every line's narrow and restore buttons
    // as they were.
    SetModeRangesAndPositions();
    RequestRepaint();
    for (int slider : kSliders)
        SetRangeLabel(slider);
}

void CColorAdjustDlg::SetRangeLabel(int sliderId)
{
    const int line = lineOf(sliderId);
    if (line < 0)
        return;
    const QSlider* slider = item<QSlider>(sliderId);
    item<QLabel>(kRangeLabels[line])
        ->setText(QStringLiteral("( 入力範囲 %1～%2 )").arg(slider->minimum()).arg(slider->maximum()));
}

void CColorAdjustDlg::OnNarrowRange(int sliderId)
{
    const int line = lineOf(sliderId);
    if (line < 0)
        return;
    auto* slider = item<QSlider>(sliderId);
    // Example: mode 1 at 250 gives 240 to 260, clipped to 240 to 255.
    int low = slider->value() - 10;
    int high = slider->value() + 10;
    const ModeSetup* m = setupOf(mode);
    if (m && m->bounds[line]) {
        low = std::max(low, m->bounds[line]->low);
        high = std::min(high, m->bounds[line]->high);
    }
    slider->setRange(low, high);
    SetRangeLabel(sliderId);
    // Narrowing again waits until restore re-enables the button.
    item<QAbstractButton>(kNarrow[line])->setEnabled(false);
    item<QAbstractButton>(kRestore[line])->setEnabled(true);
}

void CColorAdjustDlg::OnRestoreRange(int sliderId)
{
    const int line = lineOf(sliderId);
    if (line < 0)
        return;
    // Mode 5 has no bounds of its own: its start range comes back.
    if (const ModeSetup* m = setupOf(mode)) {
        const Range r = m->bounds[line] ? *m->bounds[line] : m->ranges[line];
        item<QSlider>(sliderId)->setRange(r.low, r.high);
    }
    SetRangeLabel(sliderId);
    item<QAbstractButton>(kNarrow[line])->setEnabled(true);
    item<QAbstractButton>(kRestore[line])->setEnabled(false);
}

void CColorAdjustDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, value1);
    dx.slider(res::IDC_SLIDER2, value2);
    dx.slider(res::IDC_SLIDER3, value3);
}

QString CColorAdjustDlg::SliderText(int sliderId, int position) const
{
    // Mode 5 shows positions as tenths: 5 reads "0.5", 10 reads "1.0", 25 reads "2.5".
    if (mode != 5)
        return dialogs::PreviewDialog::SliderText(sliderId, position);
    const QString digits = QString::number(position);
    if (position < 10)
        return QStringLiteral("0.") + digits;
    return digits.left(1) + QLatin1Char('.') + digits.mid(1);
}

void CColorAdjustDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                 preview::Progress*)
{
    const int p1 = item<QSlider>(res::IDC_SLIDER1)->value();
    const int p2 = item<QSlider>(res::IDC_SLIDER2)->value();
    const int p3 = item<QSlider>(res::IDC_SLIDER3)->value();
    namespace ca = preview::color_adjust;
    // Every filter gets the raw positions; the tenths of mode 5 live only in SliderText.
    switch (mode) {
    case 1:
        ca::Balance(source, target, p1, p2, p3, w, h);
        break;
    case 2:
        ca::CyanMagentaYellow(source, target, p1, p2, p3, w, h);
        break;
    case 3:
        ca::HueSaturationBrightness(source, target, p1, p2, p3, w, h);
        break;
    case 4: {
        // The command's mean: the picture's pixels, which this paint has recomposed by drawing them.
        const CQvImage* pic = Picture();
        // With no picture the mean is a value-initialised MeanColor.
        ca::AverageColor(source, target, pic ? ca::PictureMean(*pic) : core::MeanColor{}, p1, p2, p3, w, h);
        break;
    }
    case 5:
        ca::Gamma(source, target, p1, p2, p3, w, h);
        break;
    default:
        break;  // the region stays as copied
    }
}
