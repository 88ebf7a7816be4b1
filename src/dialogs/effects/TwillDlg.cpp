/*
 * Sets up the twill dialog's sliders and type radios, and previews from their live positions
 * rather than from the members, which only DoDataExchange fills. CheckedType turns the checked
 * radio back into an index into the type table; RunPreview uses that index both to choose the
 * shading method and to scale the shade slider before handing everything to TwillPreview.
 */
#include "dialogs/effects/TwillDlg.h"

#include "dialogs/effects/TwillPreview.h"
#include "platform/DataExchange.h"
#include "resources/Ids.h"
#include "resources/TwillTemplate.h"

#include <QAbstractButton>
#include <QSlider>

CTwillDlg::CTwillDlg(QWidget* parent) : dialogs::PreviewDialog(res::TwillTemplate(), parent)
{
    // The three slider and value-edit pairs go to the base dialog's variant in the constructor,
    // before OnInitDialog runs.
    variant.sliderEdits = {{res::IDC_SLIDER1, res::IDC_VALUE_EDIT1},
                           {res::IDC_SLIDER2, res::IDC_VALUE_EDIT2},
                           {res::IDC_SLIDER3, res::IDC_VALUE_EDIT3}};
}

CTwillDlg::~CTwillDlg() = default;

const std::array<int, 12>& CTwillDlg::TypeRadios()
{
    // Built once on the first call; an id's position here is the type index that CheckedType
    // returns and that kTwillTypes is looked up by.
    static const std::array<int, 12> ids = {
        res::IDC_TW_FROM_RIGHT, res::IDC_TW_FROM_LEFT, res::IDC_TW_FROM_TOP,  res::IDC_TW_FROM_BOTTOM,
        res::IDC_TW_SIDES1,     res::IDC_TW_SIDES2,    res::IDC_TW_ENDS1,     res::IDC_TW_ENDS2,
        res::IDC_TW_STITCH1,    res::IDC_TW_STITCH2,   res::IDC_TW_SPHERE,    res::IDC_TW_PYRAMID};
    return ids;
}

int CTwillDlg::CheckedType() const
{
    // The first checked radio wins; with none checked RunPreview draws nothing.
    for (size_t i = 0; i < TypeRadios().size(); ++i)
        if (item<QAbstractButton>(TypeRadios()[i])->isChecked())
            return int(i);
    return -1;
}

bool CTwillDlg::OnInitDialog()
{
    dialogs::PreviewDialog::OnInitDialog();
    if (mode == 0)
        setWindowTitle(QStringLiteral("縦横組織"));
    else if (mode == 1)
        setWindowTitle(QStringLiteral("斜め組織"));
    auto* radiusSlider = item<QSlider>(res::IDC_SLIDER1);
    radiusSlider->setRange(3, 100);
    radiusSlider->setValue(10);
    for (int id : {res::IDC_SLIDER2, res::IDC_SLIDER3}) {
        auto* s = item<QSlider>(id);
        s->setRange(0, 255);
        s->setValue(100);
    }
    item<QAbstractButton>(res::IDC_TW_FROM_RIGHT)->setChecked(true);
    return true;
}

void CTwillDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.slider(res::IDC_SLIDER1, radius);
    dx.slider(res::IDC_SLIDER2, light);
    dx.slider(res::IDC_SLIDER3, shade);
    dx.radio(res::IDC_TW_FROM_RIGHT, type);
}

void CTwillDlg::RunPreview(const preview::Buffer& source, preview::Buffer& target, int w, int h,
                           preview::Progress*)
{
    const int t = CheckedType();
    if (t < 0)
        return;
    // Example: the shade slider at 100 with type 0 (factor 0.1) gives s = 10; with type 8 (factor
    // 1/255) it gives about 0.39.
    const double s = item<QSlider>(res::IDC_SLIDER3)->value() * preview::twill::twillType(t).shadeFactor;
    preview::twill::TwillPreview(source, target, item<QSlider>(res::IDC_SLIDER1)->value(),
                                 double(item<QSlider>(res::IDC_SLIDER2)->value()), s, mode, t, w, h);
}
