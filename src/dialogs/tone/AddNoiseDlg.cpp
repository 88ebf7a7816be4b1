/*
 * Connects the colour and refresh buttons in the constructor, loads the colour from the profile at
 * init and splits it into the three bytes that both the swatch and the preview read. The preview
 * takes the up-down positions and the uniform radio directly, so it works from what the arrows
 * show, while the members are filled only by DoDataExchange.
 */
#include "dialogs/tone/AddNoiseDlg.h"

#include "core/Color.h"
#include "dialogs/tone/AddNoisePreview.h"
#include "platform/DataExchange.h"
#include "platform/UpDownControl.h"
#include "resources/AddNoiseTemplate.h"
#include "resources/Ids.h"

#include <QAbstractButton>

namespace {

const QString kProfileKey = QStringLiteral("Noise");
// Red, green and blue all at 255: the fallback colour when the profile gives none.
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

CAddNoiseDlg::CAddNoiseDlg(QWidget* parent) : dialogs::PreviewDialog(res::AddNoiseTemplate(), parent)
{
    variant.swatches = {{res::IDC_COLOR_SWATCH, false}};
    if (auto* b = item<QAbstractButton>(res::IDC_AN_COLOR))
        connect(b, &QAbstractButton::clicked, this, &CAddNoiseDlg::OnColor);
    if (auto* b = item<QAbstractButton>(res::IDC_AN_REFRESH))
        connect(b, &QAbstractButton::clicked, this, &CAddNoiseDlg::RequestRepaint);
}

CAddNoiseDlg::~CAddNoiseDlg() = default;

// Keeps the reference and its channel bytes in step; init and the colour button both come through
// here.
void CAddNoiseDlg::SetColor(uint32_t ref)
{
    color = ref;
    colorRed = core::colorRefRed(ref);
    colorGreen = core::colorRefGreen(ref);
    colorBlue = core::colorRefBlue(ref);
}

bool CAddNoiseDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    SetColor(ProfileColor(kProfileKey, kWhite));
    auto* size = item<platform::UpDownControl>(res::IDC_AN_SIZE_SPIN);
    auto* rough = item<platform::UpDownControl>(res::IDC_AN_ROUGHNESS_SPIN);
    size->setRange(1, 10);
    rough->setRange(10, 10000);
    // Example: 100 means a block every 100 pixels on the grid, or a one-in-100 chance per position
    // at random.
    rough->setPos(100);
    item<QAbstractButton>(res::IDC_AN_UNIFORM)->setChecked(true);
    item<QAbstractButton>(res::IDC_AN_RANDOM)->setChecked(false);
    return true;
}

void CAddNoiseDlg::OnColor()
{
    // A cancelled chooser yields no value and the colour stays as it was.
    if (const auto chosen = ChooseColor(kProfileKey, kWhite))
        SetColor(*chosen);
}

void CAddNoiseDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.text(res::IDC_AN_SIZE, noiseSize);
    dx.minMaxInt(noiseSize, 1, 10);
    dx.text(res::IDC_AN_ROUGHNESS, roughness);
    dx.minMaxInt(roughness, 10, 10000);
    dx.radio(res::IDC_AN_UNIFORM, noiseType);
}

QColor CAddNoiseDlg::SwatchColor(int) const { return QColor(colorRed, colorGreen, colorBlue); }

void CAddNoiseDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                              preview::Progress*)
{
    // The arrows' positions: a buddy that holds no valid number leaves the last valid one.
    const int size = item<platform::UpDownControl>(res::IDC_AN_SIZE_SPIN)->pos();
    const int step = item<platform::UpDownControl>(res::IDC_AN_ROUGHNESS_SPIN)->pos();
    namespace an = preview::add_noise;
    // Anything but the uniform radio checked takes the random placement.
    if (item<QAbstractButton>(res::IDC_AN_UNIFORM)->isChecked())
        an::Grid(source, target, colorRed, colorGreen, colorBlue, size, step, w, h);
    else
        an::Random(source, target, colorRed, colorGreen, colorBlue, size, step, w, h);
}
