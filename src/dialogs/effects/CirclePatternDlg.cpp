/*
 * Runs the circle pattern dialog for seven modes chosen by `mode`, which sets the caption, the
 * hidden rows and whether the radius range follows the interval. The background colour comes from
 * the profile and is split into channels by SetBackColor; the swatch and every preview read those
 * channels. RunPreview reads the live slider positions and sends each mode to its circle_pattern
 * preview. Modes 5 and 6 use the radius as the cell, with a fixed ratio of 1.1.
 */
#include "dialogs/effects/CirclePatternDlg.h"

#include "core/Color.h"
#include "core/Numeric.h"
#include "dialogs/effects/CirclePatternPreview.h"
#include "platform/DataExchange.h"
#include "resources/CirclePatternTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QSlider>

#include <initializer_list>

namespace {

// Profile key passed to both ProfileColor and ChooseColor, with black as the fallback.
const QString kProfileKey = QStringLiteral("CircleNew");
constexpr uint32_t kBlack = 0;

// Captions indexed by mode; the title is set only for 0 .. 6.
constexpr const char* kCaptions[] = {"円板", "球", "柄入りの球", "丸く盛上げる", "柄入りの円板", "蜂の巣", "柄入りの蜂の巣"};

using Ids = std::initializer_list<int>;
// Control groups hidden by mode; each row is a label, its slider and its value edit.
const Ids kShadingRows = {res::IDC_LABEL3, res::IDC_SLIDER3, res::IDC_VALUE_EDIT3,
                          res::IDC_LABEL4, res::IDC_SLIDER4, res::IDC_VALUE_EDIT5};
const Ids kLightRow = {res::IDC_LABEL6, res::IDC_SLIDER5, res::IDC_VALUE_EDIT6};
const Ids kColourGroup = {res::IDC_CP_COLOR_BUTTON, res::IDC_LABEL5, res::IDC_COLOR_SWATCH};
const Ids kIntervalRow = {res::IDC_LABEL2, res::IDC_SLIDER1, res::IDC_VALUE_EDIT1};

// The radius may reach 92% of the interval, truncated: interval 20 gives 18, and 5 gives 4, the
// radius minimum.
int radiusLimit(int interval) { return core::truncToInt(interval * 0.92); }

} // namespace

CCirclePatternDlg::CCirclePatternDlg(QWidget* parent) : dialogs::PreviewDialog(res::CirclePatternTemplate(), parent)
{
    // One swatch, coloured by SwatchColor.
    variant.swatches = {{res::IDC_COLOR_SWATCH, false}};
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3},
                           {res::IDC_SLIDER4, res::IDC_VALUE_EDIT5},
                           {res::IDC_SLIDER5, res::IDC_VALUE_EDIT6}};
    // Connected only when the template has the colour button.
    if (auto* b = item<QAbstractButton>(res::IDC_CP_COLOR_BUTTON))
        connect(b, &QAbstractButton::clicked, this, &CCirclePatternDlg::OnColorButton);
}

CCirclePatternDlg::~CCirclePatternDlg() = default;

void CCirclePatternDlg::SetBackColor(uint32_t ref)
{
    // Keeps the reference and its three channels in step; previews and the swatch read only the
    // channels.
    backColor = ref;
    backRed = core::colorRefRed(ref);
    backGreen = core::colorRefGreen(ref);
    backBlue = core::colorRefBlue(ref);
}

bool CCirclePatternDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    // cropX and cropY are zeroed at each opening.
    cropX = 0;
    cropY = 0;
    SetBackColor(ProfileColor(kProfileKey, kBlack));

    auto* intervalSlider = item<QSlider>(res::IDC_SLIDER1);
    auto* radiusSlider = item<QSlider>(res::IDC_SLIDER2);
    // The interval starts at 20. The radius gets a wide range first so its start of 16 survives,
    // then narrows to 4 .. 18 through radiusLimit(20).
    intervalSlider->setRange(5, 100);
    item<QSlider>(res::IDC_SLIDER3)->setRange(1, 100);
    item<QSlider>(res::IDC_SLIDER4)->setRange(1, 100);
    intervalSlider->setValue(20);
    radiusSlider->setRange(4, 100);
    radiusSlider->setValue(16);
    item<QSlider>(res::IDC_SLIDER3)->setValue(50);
    item<QSlider>(res::IDC_SLIDER4)->setValue(5);
    radiusSlider->setRange(4, radiusLimit(intervalSlider->value()));
    auto* light = item<QSlider>(res::IDC_SLIDER5);
    light->setRange(0, 6);
    light->setValue(0);
    // Light positions 0 .. 6 step one per tick; SliderText shows them as names.
    light->setTickInterval(1);

    if (mode >= 0 && mode <= 6)
        setWindowTitle(QString::fromUtf8(kCaptions[mode]));
    std::vector<int> hidden;
    const auto hide = [&](const Ids& ids) { hidden.insert(hidden.end(), ids.begin(), ids.end()); };
    // Modes 0 and 4 hide shading and light; 3 hides colour and light; 5 and 6 hide interval,
    // colour and light; 1 and 2 hide nothing.
    switch (mode) {
    case 0:
    case 4:
        hide(kShadingRows);
        hide(kLightRow);
        break;
    case 3:
        hide(kColourGroup);
        hide(kLightRow);
        break;
    case 5:
    case 6:
        // The radius is the cell size here.
        radiusSlider->setRange(4, 100);
        hide(kIntervalRow);
        hide(kColourGroup);
        hide(kLightRow);
        break;
    default:
        break;
    }
    // Controls the template lacks are skipped.
    for (int id : hidden)
        if (auto* w = item<QWidget>(id))
            w->hide();
    // Only modes below 5 tie the radius range to the interval; UniqueConnection keeps a repeated
    // OnInitDialog from adding a second link.
    if (mode < 5)
        connect(intervalSlider, &QSlider::valueChanged, this, &CCirclePatternDlg::OnIntervalChanged,
                Qt::UniqueConnection);
    return true;
}

// e.g. interval 50 gives a radius of 4 .. 46, and setRange pulls a larger radius down to 46.
void CCirclePatternDlg::OnIntervalChanged(int value) { item<QSlider>(res::IDC_SLIDER2)->setRange(4, radiusLimit(value)); }

void CCirclePatternDlg::OnColorButton()
{
    // The colour is reloaded from the profile first and replaced only when a colour comes back, so
    // a cancelled choice leaves the profile colour.
    SetBackColor(ProfileColor(kProfileKey, kBlack));
    if (const auto chosen = ChooseColor(kProfileKey, kBlack))
        SetBackColor(*chosen);
}

QString CCirclePatternDlg::OnLightPositionDraw(int position)
{
    static const char* const kNames[] = {"中央", "左上", "上", "右上", "右下", "下", "左下"};
    // Positions outside 0 .. 6 show as plain numbers.
    return position >= 0 && position <= 6 ? QString::fromUtf8(kNames[position]) : QString::number(position);
}

QString CCirclePatternDlg::SliderText(int sliderId, int position) const
{
    if (sliderId == res::IDC_SLIDER5)
        return OnLightPositionDraw(position);
    return dialogs::PreviewDialog::SliderText(sliderId, position);
}

// Every swatch id gets the background colour.
QColor CCirclePatternDlg::SwatchColor(int) const { return QColor(backRed, backGreen, backBlue); }

void CCirclePatternDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, interval);
    dx.slider(res::IDC_SLIDER2, radius);
    dx.slider(res::IDC_SLIDER3, brightness);
    dx.slider(res::IDC_SLIDER4, shade);
    dx.slider(res::IDC_SLIDER5, lightPosition);
}

void CCirclePatternDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                                   preview::Progress*)
{
    const int cell = item<QSlider>(res::IDC_SLIDER1)->value();
    const int rad = item<QSlider>(res::IDC_SLIDER2)->value();
    const int bright = item<QSlider>(res::IDC_SLIDER3)->value();
    const int shading = item<QSlider>(res::IDC_SLIDER4)->value();
    const int lightPos = item<QSlider>(res::IDC_SLIDER5)->value();
    // Radius over interval; e.g. 16 / 20 = 0.8.
    const double ratio = double(rad) / double(cell);
    namespace cp = preview::circle_pattern;
    switch (mode) {
    // Modes 0 and 4 take no shading, brightness or light; mode 3 takes no colour.
    case 0:
        cp::DiscPreview(source, target, cell, ratio, backRed, backGreen, backBlue, w, h);
        break;
    case 1:
        cp::SpherePreview(source, target, cell, shading, bright, ratio, backRed, backGreen, backBlue, lightPos, w, h);
        break;
    case 2:
        cp::PatternedSpherePreview(source, target, cell, shading, bright, ratio, backRed, backGreen, backBlue, lightPos,
                                   w, h);
        break;
    case 3:
        cp::RaisedRoundPreview(source, target, cell, shading, bright, ratio, w, h);
        break;
    case 4:
        cp::PatternedDiscPreview(source, target, cell, ratio, backRed, backGreen, backBlue, w, h);
        break;
    case 5:
        // The honeycomb modes pass the radius slider as the cell, a fixed ratio of 1.1 and light
        // position 0.
        cp::SpherePreview(source, target, rad, shading, bright, 1.1, backRed, backGreen, backBlue, 0, w, h);
        break;
    case 6:
        // The honeycomb's command runs the patterned sphere at light position 0.
        cp::PatternedSpherePreview(source, target, rad, shading, bright, 1.1, backRed, backGreen, backBlue, 0, w, h);
        break;
    // Any other mode draws nothing here.
    default:
        break;
    }
}
