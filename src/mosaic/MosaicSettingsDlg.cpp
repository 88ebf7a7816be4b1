/*
 * Edits the mosaic settings: the constructor builds the controls from their template and connects
 * every edit, button and slider to a handler, DoModal fills the controls from the members once and
 * runs the dialog, and OK copies and range-checks the controls back into the members. While the
 * dialog is open the handlers keep controls consistent: a size field with its keep-aspect box on
 * rewrites its partner, cell counts and use limit follow the sizes, and the radios enable groups
 * and fill labels and coefficients. Save and load go through MosaicSettingsFile, reading and
 * writing the controls rather than the members.
 */
#include "mosaic/MosaicSettingsDlg.h"

#include "mosaic/MosaicSettingsFile.h"
#include "mosaic/MosaicSettingsMath.h"
#include "platform/DataExchange.h"
#include "platform/Prompts.h"
#include "resources/Ids.h"
#include "resources/MosaicSettingsTemplate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <initializer_list>
#include <utility>

using namespace res;

namespace {

// The save and load prompts get this filter, which offers only *.kzs files.
const QString kFileFilter = QStringLiteral("クオリン設定ファイル(*.kzs)|*.kzs||");

// Each slider and the field that shows its value.
constexpr std::pair<int, int> kSliderFields[] = {
    {IDC_MS_TILE_CORRECTION, IDC_MS_TILE_CORRECTION_VALUE},
    {IDC_MS_BACKGROUND_CORRECTION, IDC_MS_BACKGROUND_CORRECTION_VALUE},
    {IDC_MS_BLEND_PERCENT, IDC_MS_BLEND_PERCENT_VALUE},
    {IDC_MS_SCATTER1, IDC_MS_SCATTER1_VALUE},
    {IDC_MS_SCATTER2, IDC_MS_SCATTER2_VALUE},
    {IDC_MS_WEIGHT_RED, IDC_MS_WEIGHT_RED_VALUE},
    {IDC_MS_WEIGHT_GREEN, IDC_MS_WEIGHT_GREEN_VALUE},
    {IDC_MS_WEIGHT_BLUE, IDC_MS_WEIGHT_BLUE_VALUE},
    {IDC_MS_DIFFUSION_STRENGTH, IDC_MS_DIFFUSION_STRENGTH_VALUE},
    {IDC_MS_SHAPE, IDC_MS_SHAPE_VALUE},
};

// Controls of the optimal-picture method and of the dot picture.
constexpr int kOptimalControls[] = {
    IDC_MS_SCATTER1, IDC_MS_SCATTER2, IDC_MS_WEIGHT_RED, IDC_MS_WEIGHT_GREEN, IDC_MS_WEIGHT_BLUE, IDC_MS_SHAPE,
    IDC_MS_SCATTER1_VALUE, IDC_MS_SCATTER2_VALUE, IDC_MS_WEIGHT_RED_VALUE, IDC_MS_WEIGHT_GREEN_VALUE,
    IDC_MS_WEIGHT_BLUE_VALUE, IDC_MS_SHAPE_VALUE, IDC_MS_METHOD_RGB, IDC_MS_METHOD_HSV,
};
// Enabled only while the dot-picture selection is checked, as the optimal list above is only with
// the optimal selection.
constexpr int kDotControls[] = {
    IDC_MS_DIFFUSION_STRENGTH, IDC_MS_DIFFUSION_STRENGTH_VALUE, IDC_MS_PATTERN0, IDC_MS_PATTERN1,
    IDC_MS_PATTERN2, IDC_MS_PATTERN3, IDC_MS_PATTERN4,
};
// The four edits a preset fills and disables; the custom pattern radio enables them instead.
constexpr int kCoefficientEdits[] = {IDC_MS_COEF_RIGHT, IDC_MS_COEF_BELOW_RIGHT, IDC_MS_COEF_BELOW,
                                     IDC_MS_COEF_BELOW_LEFT};

// Presets of the error diffusion: right, below-ahead, below, below-behind.
struct DiffusionPreset {
    int radio;
    // belowAhead goes to the below-right edit and belowBehind to the below-left edit.
    int right, belowAhead, below, belowBehind;
};
// The fifth pattern radio has no preset here, which is what leaves its coefficients editable.
constexpr DiffusionPreset kPresets[] = {
    {IDC_MS_PATTERN0, 7, 1, 5, 3},
    {IDC_MS_PATTERN1, 7, 5, 7, 5},
    {IDC_MS_PATTERN2, 1, 0, 1, 0},
    {IDC_MS_PATTERN3, 1, 0, 0, 0},
};

// The message id given to failWith, together with the low and high bound, when a size lies outside
// its range.
constexpr int kIntRangeString = 61714;

} // namespace

CMosaicSettingsDlg::CMosaicSettingsDlg(QWidget* parent) : QDialog(parent)
{
    dialogTemplate.build(this, res::MosaicSettingsTemplate());
    // Handlers are connected once, here; OnInitDialog must still run before the controls hold the
    // members' values.
    ConnectHandlers();
}

CMosaicSettingsDlg::~CMosaicSettingsDlg() = default;

int CMosaicSettingsDlg::DoModal()
{
    // Initialisation runs only on the first call, so a second DoModal keeps what the controls
    // show.
    OnInitDialog();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CMosaicSettingsDlg::ConnectHandlers()
{
    // Each size edit's textChanged calls a member handler, so every text set, including those the
    // handlers make themselves, runs the linking again.
    auto onEdit = [this](int id, void (CMosaicSettingsDlg::*handler)()) {
        connect(item<QLineEdit>(id), &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
    };
    onEdit(IDC_MS_MOSAIC_WIDTH, &CMosaicSettingsDlg::OnMosaicWidthChange);
    onEdit(IDC_MS_MOSAIC_HEIGHT, &CMosaicSettingsDlg::OnMosaicHeightChange);
    onEdit(IDC_MS_CELL_WIDTH, &CMosaicSettingsDlg::OnCellWidthChange);
    onEdit(IDC_MS_CELL_HEIGHT, &CMosaicSettingsDlg::OnCellHeightChange);
    onEdit(IDC_MS_TOTAL_COUNT, &CMosaicSettingsDlg::OnTotalCountChange);

    auto onClick = [this](std::initializer_list<int> ids, void (CMosaicSettingsDlg::*handler)()) {
        for (int id : ids)
            connect(item<QAbstractButton>(id), &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick({IDC_MS_SELECT_OPTIMAL, IDC_MS_SELECT_LIMITED, IDC_MS_SELECT_DOT},
            &CMosaicSettingsDlg::UpdateSelectionControls);
    onClick({IDC_MS_METHOD_RGB, IDC_MS_METHOD_HSV}, &CMosaicSettingsDlg::UpdateWeightLabels);
    onClick({IDC_MS_PATTERN0, IDC_MS_PATTERN1, IDC_MS_PATTERN2, IDC_MS_PATTERN3, IDC_MS_PATTERN4},
            &CMosaicSettingsDlg::UpdateDiffusionCoefficients);
    onClick({IDC_MS_CORRECT_TILES}, &CMosaicSettingsDlg::OnCorrectTilesClicked);
    onClick({IDC_MS_CORRECT_BACKGROUND}, &CMosaicSettingsDlg::OnCorrectBackgroundClicked);
    onClick({IDC_MS_BLEND}, &CMosaicSettingsDlg::OnBlendClicked);
    // Ticking or clearing a keep-aspect box reruns the width handler, which derives the height
    // from the width when the box is on.
    onClick({IDC_MS_KEEP_MOSAIC_ASPECT}, &CMosaicSettingsDlg::OnMosaicWidthChange);
    onClick({IDC_MS_KEEP_CELL_ASPECT}, &CMosaicSettingsDlg::OnCellWidthChange);
    onClick({IDC_MS_SAVE}, &CMosaicSettingsDlg::OnSaveSettings);
    onClick({IDC_MS_LOAD}, &CMosaicSettingsDlg::OnLoadSettings);
    onClick({IDC_MS_RESET}, &CMosaicSettingsDlg::OnResetDefaults);
    // Buttons 1 and 2 are OK and Cancel; OK goes through the overridden accept.
    connect(item<QAbstractButton>(1), &QAbstractButton::clicked, this, &QDialog::accept);
    connect(item<QAbstractButton>(2), &QAbstractButton::clicked, this, &QDialog::reject);

    for (const auto& [slider, field] : kSliderFields) {
        // Each slider's value change refreshes only its own value field.
        const int id = slider;
        connect(item<QSlider>(slider), &QSlider::valueChanged, this, [this, id] { EchoSliderValue(id); });
    }
}

// ----- data exchange

void CMosaicSettingsDlg::DoDataExchange(platform::DataExchange& dx)
{
    // Size fields are read in 64 bits, so a linked value too large for an int is
    // refused by its range like any other.
    auto bounded = [&dx](int id, int& member, int low, int high) {
        long long v = member;
        dx.text(id, v);
        if (dx.saveAndValidate) {
            // Bounds are inclusive: a mosaic width of 500 or 10000 passes, 499 does not.
            if (v < low || v > high)
                dx.failWith(kIntRangeString, QString::number(low), QString::number(high));
            member = static_cast<int>(v);
        }
    };
    auto slider = [&dx](int id, int& member, int low, int high) {
        dx.slider(id, member);
        // The position is checked against low and high, the same ranges OnInitDialog gives the
        // sliders (shape 0 to 99, scatter 1 to 100).
        dx.minMaxInt(member, low, high);
    };

    // The background and tile-picture sizes carry no range check; the handlers read them as the
    // proportions of linked sizes.
    dx.text(IDC_MS_BACKGROUND_WIDTH, backgroundWidth);
    dx.text(IDC_MS_BACKGROUND_HEIGHT, backgroundHeight);
    bounded(IDC_MS_MOSAIC_WIDTH, mosaicWidth, 500, 10000);
    bounded(IDC_MS_MOSAIC_HEIGHT, mosaicHeight, 500, 10000);
    dx.text(IDC_MS_TILE_PICTURE_WIDTH, tilePictureWidth);
    dx.text(IDC_MS_TILE_PICTURE_HEIGHT, tilePictureHeight);
    bounded(IDC_MS_CELL_WIDTH, cellWidth, 10, 500);
    bounded(IDC_MS_CELL_HEIGHT, cellHeight, 10, 500);
    dx.check(IDC_MS_KEEP_MOSAIC_ASPECT, keepMosaicAspect);
    dx.check(IDC_MS_KEEP_CELL_ASPECT, keepCellAspect);
    dx.check(IDC_MS_CORRECT_TILES, correctTiles);
    dx.check(IDC_MS_CORRECT_BACKGROUND, correctBackground);
    dx.radio(IDC_MS_SELECT_OPTIMAL, selectionType);
    dx.text(IDC_MS_USABLE_TILES, usableTileCount);
    slider(IDC_MS_TILE_CORRECTION, tileCorrection, 0, 100);
    slider(IDC_MS_BACKGROUND_CORRECTION, backgroundCorrection, 0, 100);
    slider(IDC_MS_SCATTER1, scatter1, 1, 100);
    slider(IDC_MS_WEIGHT_BLUE, weightBlueBrightness, 0, 100);
    slider(IDC_MS_WEIGHT_GREEN, weightGreenSaturation, 0, 100);
    slider(IDC_MS_WEIGHT_RED, weightRedHue, 0, 100);
    dx.check(IDC_MS_BLEND, blendBackground);
    slider(IDC_MS_BLEND_PERCENT, blendPercent, 0, 100);
    dx.radio(IDC_MS_METHOD_RGB, calculationMethod);
    slider(IDC_MS_SHAPE, shapeRecognition, 0, 99);
    slider(IDC_MS_SCATTER2, scatter2, 1, 100);
    slider(IDC_MS_DIFFUSION_STRENGTH, diffusionStrength, 0, 100);
    dx.radio(IDC_MS_PATTERN0, diffusionPattern);
    dx.text(IDC_MS_COEF_RIGHT, coefRight);
    // Each diffusion coefficient must lie in 0 to 100 when OK is pressed.
    dx.minMaxInt(coefRight, 0, 100);
    dx.text(IDC_MS_COEF_BELOW, coefBelow);
    dx.minMaxInt(coefBelow, 0, 100);
    dx.text(IDC_MS_COEF_BELOW_RIGHT, coefBelowRight);
    dx.minMaxInt(coefBelowRight, 0, 100);
    dx.text(IDC_MS_COEF_BELOW_LEFT, coefBelowLeft);
    dx.minMaxInt(coefBelowLeft, 0, 100);
}

bool CMosaicSettingsDlg::UpdateData(bool saveAndValidate)
{
    return platform::updateData(this, saveAndValidate, [this](platform::DataExchange& dx) { DoDataExchange(dx); });
}

void CMosaicSettingsDlg::accept()
{
    // If any field fails its check the dialog stays open and accept returns without closing.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

void CMosaicSettingsDlg::OnInitDialog()
{
    if (initialized)
        return;
    initialized = true;

    // The first exchange fills the size fields one by one; linking them now would
    // rewrite values that have not arrived yet.
    mosaicSizeLinking = true;
    cellSizeLinking = true;
    UpdateData(false);
    mosaicSizeLinking = false;
    cellSizeLinking = false;

    // When both sizes are −1, the width becomes 5000, and setting its text runs the width handler,
    // which derives the height if the keep-aspect box is on.
    if (mosaicWidth == -1 && mosaicHeight == -1) {
        mosaicWidth = 5000;
        SetFieldText(IDC_MS_MOSAIC_WIDTH, QStringLiteral("5000"));
    }
    if (cellWidth == -1 && cellHeight == -1) {
        cellWidth = 100;
        SetFieldText(IDC_MS_CELL_WIDTH, QStringLiteral("100"));
    }

    // These ranges match the bounds DoDataExchange checks on OK.
    for (int id : {IDC_MS_TILE_CORRECTION, IDC_MS_BACKGROUND_CORRECTION, IDC_MS_BLEND_PERCENT, IDC_MS_WEIGHT_RED,
                   IDC_MS_WEIGHT_GREEN, IDC_MS_WEIGHT_BLUE, IDC_MS_DIFFUSION_STRENGTH})
        item<QSlider>(id)->setRange(0, 100);
    item<QSlider>(IDC_MS_SCATTER1)->setRange(1, 100);
    item<QSlider>(IDC_MS_SCATTER2)->setRange(1, 100);
    item<QSlider>(IDC_MS_SHAPE)->setRange(0, 99);

    initializing = true;
    // Running the handlers once sets the enabled states, labels, coefficients and use limit for
    // the values just exchanged, since no click has happened yet.
    OnCorrectTilesClicked();
    OnCorrectBackgroundClicked();
    OnBlendClicked();
    UpdateSelectionControls();
    UpdateDiffusionCoefficients();
    UpdateWeightLabels();
    // The cell width handler also fills the total, column and row counts.
    OnCellWidthChange();
    initializing = false;

    // valueChanged fires only on a change, so each value field is filled explicitly here.
    for (const auto& [slider, field] : kSliderFields)
        EchoSliderValue(slider);
}

// ----- small helpers

void CMosaicSettingsDlg::SetFieldText(int id, const QString& text)
{
    auto* edit = item<QLineEdit>(id);
    // When the field already holds this text its change handler is called directly, so a value
    // always takes effect on linked fields and counts.
    if (edit->text() == text)
        RunChangeHandler(id);   // an edit reports a change on every text set
    else
        edit->setText(text);
}

void CMosaicSettingsDlg::RunChangeHandler(int id)
{
    // Only the five fields wired in ConnectHandlers have handlers; other ids, such as the column
    // and row counts, do nothing.
    switch (id) {
    case IDC_MS_MOSAIC_WIDTH: OnMosaicWidthChange(); break;
    case IDC_MS_MOSAIC_HEIGHT: OnMosaicHeightChange(); break;
    case IDC_MS_CELL_WIDTH: OnCellWidthChange(); break;
    case IDC_MS_CELL_HEIGHT: OnCellHeightChange(); break;
    case IDC_MS_TOTAL_COUNT: OnTotalCountChange(); break;
    default: break;
    }
}

int CMosaicSettingsDlg::FieldValue(int id) const
{
    // At most nine characters reach fieldValue, so a long entry is read from its first nine.
    return mosaic::fieldValue(item<QLineEdit>(id)->text().left(9).toStdString());
}

bool CMosaicSettingsDlg::IsChecked(int id) const { return item<QAbstractButton>(id)->isChecked(); }

void CMosaicSettingsDlg::SetChecked(int id, bool on) { item<QAbstractButton>(id)->setChecked(on); }

void CMosaicSettingsDlg::EnableControl(int id, bool on) { dialogTemplate.widget(id)->setEnabled(on); }

// ----- size linking

void CMosaicSettingsDlg::ShowCounts()
{
    const int cw = FieldValue(IDC_MS_CELL_WIDTH);
    const int ch = FieldValue(IDC_MS_CELL_HEIGHT);
    // Zero cell sizes give no counts; the fields keep their old numbers, as they do when
    // cellCounts gives none.
    if (cw == 0 || ch == 0)
        return;
    const auto counts = mosaic::cellCounts(FieldValue(IDC_MS_MOSAIC_WIDTH), FieldValue(IDC_MS_MOSAIC_HEIGHT), cw, ch);
    if (!counts)
        return;
    // Setting the total runs OnTotalCountChange, which refreshes the use limit for the
    // limited-uses selection.
    SetFieldText(IDC_MS_TOTAL_COUNT, QString::number(counts->total));
    SetFieldText(IDC_MS_COLUMN_COUNT, QString::number(counts->columns));
    SetFieldText(IDC_MS_ROW_COUNT, QString::number(counts->rows));
}

void CMosaicSettingsDlg::OnMosaicWidthChange()
{
    const int bw = FieldValue(IDC_MS_BACKGROUND_WIDTH);
    const int bh = FieldValue(IDC_MS_BACKGROUND_HEIGHT);
    // Without a background width there is no proportion to keep; the flag stops the height
    // handler, which the write below triggers, from linking back to the width.
    if (bw == 0 || mosaicSizeLinking)
        return;
    mosaicSizeLinking = true;
    if (IsChecked(IDC_MS_KEEP_MOSAIC_ASPECT)) {
        // linkedSize gets the new width with the background's height and width; when it gives no
        // value the height is left alone.
        if (const auto mh = mosaic::linkedSize(FieldValue(IDC_MS_MOSAIC_WIDTH), bh, bw))
            SetFieldText(IDC_MS_MOSAIC_HEIGHT, QString::number(*mh));
    }
    // Counts are refreshed whether or not the aspect is kept.
    ShowCounts();
    mosaicSizeLinking = false;
}

void CMosaicSettingsDlg::OnMosaicHeightChange()
{
    const int bw = FieldValue(IDC_MS_BACKGROUND_WIDTH);
    const int bh = FieldValue(IDC_MS_BACKGROUND_HEIGHT);
    // Mirror of the width handler, guarded on the background height and writing the width.
    if (bh == 0 || mosaicSizeLinking)
        return;
    mosaicSizeLinking = true;
    if (IsChecked(IDC_MS_KEEP_MOSAIC_ASPECT)) {
        if (const auto mw = mosaic::linkedSize(FieldValue(IDC_MS_MOSAIC_HEIGHT), bw, bh))
            SetFieldText(IDC_MS_MOSAIC_WIDTH, QString::number(*mw));
    }
    ShowCounts();
    mosaicSizeLinking = false;
}

void CMosaicSettingsDlg::OnCellWidthChange()
{
    const int tw = FieldValue(IDC_MS_TILE_PICTURE_WIDTH);
    const int th = FieldValue(IDC_MS_TILE_PICTURE_HEIGHT);
    // Cells follow the tile picture's proportions with their own flag, independent of the
    // mosaic's.
    if (tw == 0 || cellSizeLinking)
        return;
    cellSizeLinking = true;
    if (IsChecked(IDC_MS_KEEP_CELL_ASPECT)) {
        if (const auto ch = mosaic::linkedSize(FieldValue(IDC_MS_CELL_WIDTH), th, tw))
            SetFieldText(IDC_MS_CELL_HEIGHT, QString::number(*ch));
    }
    ShowCounts();
    cellSizeLinking = false;
}

void CMosaicSettingsDlg::OnCellHeightChange()
{
    const int tw = FieldValue(IDC_MS_TILE_PICTURE_WIDTH);
    const int th = FieldValue(IDC_MS_TILE_PICTURE_HEIGHT);
    // Guarded on the tile picture height; writes the cell width.
    if (th == 0 || cellSizeLinking)
        return;
    cellSizeLinking = true;
    if (IsChecked(IDC_MS_KEEP_CELL_ASPECT)) {
        if (const auto cw = mosaic::linkedSize(FieldValue(IDC_MS_CELL_HEIGHT), tw, th))
            SetFieldText(IDC_MS_CELL_WIDTH, QString::number(*cw));
    }
    ShowCounts();
    cellSizeLinking = false;
}

void CMosaicSettingsDlg::OnTotalCountChange()
{
    // The count matters only to the limited-uses method, whose use limit depends on it.
    if (IsChecked(IDC_MS_SELECT_LIMITED))
        ShowUseLimit();
}

// ----- enabling, labels and presets

void CMosaicSettingsDlg::UpdateSelectionControls()
{
    auto enable = [this](const auto& ids, bool on) {
        for (int id : ids)
            EnableControl(id, on);
    };
    // With no selection radio checked the enabled states stay as they are.
    if (IsChecked(IDC_MS_SELECT_OPTIMAL)) {
        enable(kOptimalControls, true);
        enable(kDotControls, false);
    } else if (IsChecked(IDC_MS_SELECT_DOT)) {
        enable(kDotControls, true);
        enable(kOptimalControls, false);
    } else if (IsChecked(IDC_MS_SELECT_LIMITED)) {
        enable(kOptimalControls, false);
        enable(kDotControls, false);
    }
    // The use-limit field shows a value only for limited uses and is emptied otherwise.
    if (IsChecked(IDC_MS_SELECT_LIMITED))
        ShowUseLimit();
    else
        item<QLineEdit>(IDC_MS_USE_LIMIT)->clear();
}

void CMosaicSettingsDlg::ShowUseLimit()
{
    // Without cells or usable tiles there is no limit to show.
    const auto limit = mosaic::useLimit(FieldValue(IDC_MS_MOSAIC_WIDTH), FieldValue(IDC_MS_MOSAIC_HEIGHT),
                                        FieldValue(IDC_MS_CELL_WIDTH), FieldValue(IDC_MS_CELL_HEIGHT), usableTileCount);
    // The sizes are read from the controls, not the members, so the limit follows unaccepted
    // edits; the usable tile count comes from the member.
    item<QLineEdit>(IDC_MS_USE_LIMIT)->setText(limit ? QString::number(*limit) : QString());
}

void CMosaicSettingsDlg::UpdateWeightLabels()
{
    // The three sliders keep their ids in both methods; only their captions change, from red,
    // green and blue to hue, saturation and brightness.
    const char* const* texts = nullptr;
    static const char* const rgb[] = {"赤を重視", "緑を重視", "青を重視"};
    static const char* const hsv[] = {"色相を重視", "彩度を重視", "明るさを重視"};
    // With neither method radio checked the labels keep their text.
    if (IsChecked(IDC_MS_METHOD_RGB))
        texts = rgb;
    else if (IsChecked(IDC_MS_METHOD_HSV))
        texts = hsv;
    if (!texts)
        return;
    item<QLabel>(IDC_MS_WEIGHT_RED_LABEL)->setText(QString::fromUtf8(texts[0]));
    item<QLabel>(IDC_MS_WEIGHT_GREEN_LABEL)->setText(QString::fromUtf8(texts[1]));
    item<QLabel>(IDC_MS_WEIGHT_BLUE_LABEL)->setText(QString::fromUtf8(texts[2]));
}

void CMosaicSettingsDlg::UpdateDiffusionCoefficients()
{
    bool matched = false;
    // The first checked preset radio wins; its values fill the four edits, which are then locked.
    for (const DiffusionPreset& p : kPresets) {
        if (!IsChecked(p.radio))
            continue;
        item<QLineEdit>(IDC_MS_COEF_RIGHT)->setText(QString::number(p.right));
        item<QLineEdit>(IDC_MS_COEF_BELOW_RIGHT)->setText(QString::number(p.belowAhead));
        item<QLineEdit>(IDC_MS_COEF_BELOW)->setText(QString::number(p.below));
        item<QLineEdit>(IDC_MS_COEF_BELOW_LEFT)->setText(QString::number(p.belowBehind));
        for (int id : kCoefficientEdits)
            EnableControl(id, false);
        matched = true;
        break;
    }
    // The custom radio unlocks the edits and keeps whatever they hold; with no pattern checked
    // nothing changes.
    if (!matched && IsChecked(IDC_MS_PATTERN4)) {
        for (int id : kCoefficientEdits)
            EnableControl(id, true);
    }
    // The centre field gets the same text on every call, whichever pattern is chosen.
    item<QLineEdit>(IDC_MS_COEF_CENTRE)->setText(QStringLiteral("curr"));
}

void CMosaicSettingsDlg::OnCorrectTilesClicked()
{
    // Each correction or blend box enables its slider and value field together.
    const bool on = IsChecked(IDC_MS_CORRECT_TILES);
    EnableControl(IDC_MS_TILE_CORRECTION, on);
    EnableControl(IDC_MS_TILE_CORRECTION_VALUE, on);
}

void CMosaicSettingsDlg::OnCorrectBackgroundClicked()
{
    const bool on = IsChecked(IDC_MS_CORRECT_BACKGROUND);
    EnableControl(IDC_MS_BACKGROUND_CORRECTION, on);
    EnableControl(IDC_MS_BACKGROUND_CORRECTION_VALUE, on);
}

void CMosaicSettingsDlg::OnBlendClicked()
{
    const bool on = IsChecked(IDC_MS_BLEND);
    EnableControl(IDC_MS_BLEND_PERCENT, on);
    EnableControl(IDC_MS_BLEND_PERCENT_VALUE, on);
}

void CMosaicSettingsDlg::EchoSliderValue(int sliderId)
{
    for (const auto& [slider, field] : kSliderFields) {
        if (slider != sliderId)
            continue;
        const int pos = item<QSlider>(slider)->value();
        // The shape slider shows gridSizeFromShape of its position rather than the position
        // itself; other sliders show the raw value.
        const int shown = slider == IDC_MS_SHAPE ? mosaic::gridSizeFromShape(pos) : pos;
        item<QLineEdit>(field)->setText(QString::number(shown));
        return;
    }
}

// ----- reset, save and load

void CMosaicSettingsDlg::OnResetDefaults()
{
    // The cell aspect box goes on before the cell width is set, so the width handler rewrites the
    // cell height from the tile picture; the mosaic aspect box is left as it is.
    SetChecked(IDC_MS_KEEP_CELL_ASPECT, true);
    mosaicWidth = 5000;
    // As in OnInitDialog, only the widths are set; the heights come from linking or stay as they
    // were.
    SetFieldText(IDC_MS_MOSAIC_WIDTH, QStringLiteral("5000"));
    cellWidth = 100;
    SetFieldText(IDC_MS_CELL_WIDTH, QStringLiteral("100"));

    item<QSlider>(IDC_MS_BACKGROUND_CORRECTION)->setValue(50);
    item<QSlider>(IDC_MS_TILE_CORRECTION)->setValue(50);
    item<QSlider>(IDC_MS_BLEND_PERCENT)->setValue(50);
    item<QSlider>(IDC_MS_SCATTER1)->setValue(10);
    item<QSlider>(IDC_MS_SCATTER2)->setValue(10);
    // The shape slider is placed at the position for grid size 3.
    item<QSlider>(IDC_MS_SHAPE)->setValue(mosaic::shapeFromGridSize(3));
    item<QSlider>(IDC_MS_WEIGHT_RED)->setValue(50);
    item<QSlider>(IDC_MS_WEIGHT_GREEN)->setValue(50);
    item<QSlider>(IDC_MS_WEIGHT_BLUE)->setValue(50);
    item<QSlider>(IDC_MS_DIFFUSION_STRENGTH)->setValue(100);

    SetChecked(IDC_MS_CORRECT_TILES, true);
    SetChecked(IDC_MS_CORRECT_BACKGROUND, true);
    SetChecked(IDC_MS_BLEND, false);
    initializing = true;
    OnCorrectTilesClicked();
    OnCorrectBackgroundClicked();
    OnBlendClicked();
    initializing = false;

    // The selection radio is checked before its handler runs, which then enables the optimal group
    // and disables the dot group.
    SetChecked(IDC_MS_SELECT_OPTIMAL, true);
    UpdateSelectionControls();
    UpdateDiffusionCoefficients();
    SetChecked(IDC_MS_METHOD_RGB, true);
    UpdateWeightLabels();
    // Only this second refresh sees the first pattern checked and fills its preset coefficients.
    SetChecked(IDC_MS_PATTERN0, true);
    UpdateDiffusionCoefficients();
}

void CMosaicSettingsDlg::CollectSettings(mosaic::MosaicSettingsFile& f) const
{
    // Values come from the controls, not the members, so edits not yet accepted are saved without
    // the OK checks.
    auto slider = [this](int id) { return item<QSlider>(id)->value(); };
    // Check boxes and radios are stored as 1 or 0.
    auto state = [this](int id) { return IsChecked(id) ? 1 : 0; };
    f.mosaicWidth = FieldValue(IDC_MS_MOSAIC_WIDTH);
    f.mosaicHeight = FieldValue(IDC_MS_MOSAIC_HEIGHT);
    f.cellWidth = FieldValue(IDC_MS_CELL_WIDTH);
    f.cellHeight = FieldValue(IDC_MS_CELL_HEIGHT);
    f.tileCorrection = slider(IDC_MS_TILE_CORRECTION);
    f.backgroundCorrection = slider(IDC_MS_BACKGROUND_CORRECTION);
    f.blendPercent = slider(IDC_MS_BLEND_PERCENT);
    f.scatter1 = slider(IDC_MS_SCATTER1);
    f.scatter2 = slider(IDC_MS_SCATTER2);
    f.shapeRecognition = slider(IDC_MS_SHAPE);
    f.weightRedHue = slider(IDC_MS_WEIGHT_RED);
    f.weightGreenSaturation = slider(IDC_MS_WEIGHT_GREEN);
    f.weightBlueBrightness = slider(IDC_MS_WEIGHT_BLUE);
    f.diffusionStrength = slider(IDC_MS_DIFFUSION_STRENGTH);
    f.keepMosaicAspect = state(IDC_MS_KEEP_MOSAIC_ASPECT);
    f.keepCellAspect = state(IDC_MS_KEEP_CELL_ASPECT);
    f.correctTiles = state(IDC_MS_CORRECT_TILES);
    f.correctBackground = state(IDC_MS_CORRECT_BACKGROUND);
    f.blendBackground = state(IDC_MS_BLEND);
    f.selectOptimal = state(IDC_MS_SELECT_OPTIMAL);
    f.selectLimited = state(IDC_MS_SELECT_LIMITED);
    f.selectDot = state(IDC_MS_SELECT_DOT);
    f.methodRgb = state(IDC_MS_METHOD_RGB);
    f.methodHsv = state(IDC_MS_METHOD_HSV);
    f.pattern0 = state(IDC_MS_PATTERN0);
    f.pattern1 = state(IDC_MS_PATTERN1);
    f.pattern2 = state(IDC_MS_PATTERN2);
    f.pattern3 = state(IDC_MS_PATTERN3);
    f.pattern4 = state(IDC_MS_PATTERN4);
    f.coefBelowRight = FieldValue(IDC_MS_COEF_BELOW_RIGHT);
    f.coefBelowLeft = FieldValue(IDC_MS_COEF_BELOW_LEFT);
    f.coefBelow = FieldValue(IDC_MS_COEF_BELOW);
    f.coefRight = FieldValue(IDC_MS_COEF_RIGHT);
}

void CMosaicSettingsDlg::ApplySettings(const mosaic::MosaicSettingsFile& f)
{
    // Boxes come first so the keep-aspect states are in force when the sizes below run their
    // handlers.
    SetChecked(IDC_MS_KEEP_MOSAIC_ASPECT, f.keepMosaicAspect != 0);
    SetChecked(IDC_MS_KEEP_CELL_ASPECT, f.keepCellAspect != 0);
    SetChecked(IDC_MS_CORRECT_TILES, f.correctTiles != 0);
    SetChecked(IDC_MS_CORRECT_BACKGROUND, f.correctBackground != 0);
    SetChecked(IDC_MS_BLEND, f.blendBackground != 0);

    // Height before width: with a keep-aspect box on, the width's handler has the last word.
    SetFieldText(IDC_MS_MOSAIC_HEIGHT, QString::number(f.mosaicHeight));
    SetFieldText(IDC_MS_MOSAIC_WIDTH, QString::number(f.mosaicWidth));
    SetFieldText(IDC_MS_CELL_HEIGHT, QString::number(f.cellHeight));
    SetFieldText(IDC_MS_CELL_WIDTH, QString::number(f.cellWidth));

    // These edits have no change handlers, so setting them triggers nothing.
    item<QLineEdit>(IDC_MS_COEF_BELOW_RIGHT)->setText(QString::number(f.coefBelowRight));
    item<QLineEdit>(IDC_MS_COEF_BELOW_LEFT)->setText(QString::number(f.coefBelowLeft));
    item<QLineEdit>(IDC_MS_COEF_BELOW)->setText(QString::number(f.coefBelow));
    item<QLineEdit>(IDC_MS_COEF_RIGHT)->setText(QString::number(f.coefRight));

    // The sliders clamp to their ranges.
    item<QSlider>(IDC_MS_TILE_CORRECTION)->setValue(f.tileCorrection);
    item<QSlider>(IDC_MS_BACKGROUND_CORRECTION)->setValue(f.backgroundCorrection);
    item<QSlider>(IDC_MS_BLEND_PERCENT)->setValue(f.blendPercent);
    item<QSlider>(IDC_MS_SCATTER1)->setValue(f.scatter1);
    item<QSlider>(IDC_MS_SCATTER2)->setValue(f.scatter2);
    item<QSlider>(IDC_MS_SHAPE)->setValue(f.shapeRecognition);
    item<QSlider>(IDC_MS_WEIGHT_RED)->setValue(f.weightRedHue);
    item<QSlider>(IDC_MS_WEIGHT_GREEN)->setValue(f.weightGreenSaturation);
    item<QSlider>(IDC_MS_WEIGHT_BLUE)->setValue(f.weightBlueBrightness);
    item<QSlider>(IDC_MS_DIFFUSION_STRENGTH)->setValue(f.diffusionStrength);

    // A file may mark several radios of a group or none: the first one marked wins,
    // otherwise the group's first button, so every group keeps exactly one selection.
    auto selectOne = [this](std::initializer_list<std::pair<int, int32_t>> group) {
        int chosen = group.begin()->first;
        for (const auto& [id, marked] : group) {
            if (marked != 0) {
                chosen = id;
                break;
            }
        }
        SetChecked(chosen, true);
    };
    selectOne({{IDC_MS_SELECT_OPTIMAL, f.selectOptimal}, {IDC_MS_SELECT_LIMITED, f.selectLimited},
               {IDC_MS_SELECT_DOT, f.selectDot}});
    selectOne({{IDC_MS_METHOD_RGB, f.methodRgb}, {IDC_MS_METHOD_HSV, f.methodHsv}});
    selectOne({{IDC_MS_PATTERN0, f.pattern0}, {IDC_MS_PATTERN1, f.pattern1}, {IDC_MS_PATTERN2, f.pattern2},
               {IDC_MS_PATTERN3, f.pattern3}, {IDC_MS_PATTERN4, f.pattern4}});

    initializing = true;
    // The handlers rerun so enabled states, labels, coefficients and use limit match the loaded
    // values.
    OnCorrectTilesClicked();
    OnCorrectBackgroundClicked();
    OnBlendClicked();
    UpdateSelectionControls();
    UpdateDiffusionCoefficients();   // a preset replaces the loaded coefficients
    UpdateWeightLabels();
    initializing = false;
}

void CMosaicSettingsDlg::OnSaveSettings()
{
    // Cancel at the overwrite question asks for a file again.
    for (;;) {
        // An empty path means the prompt was cancelled and nothing is saved.
        const QString path = platform::prompts().saveFileName(platform::FileKind::Settings, QString(),
                                                              QStringLiteral("フォトモザイク設定"), kFileFilter,
                                                              QStringLiteral("kzs"), false);
        if (path.isEmpty())
            return;
        mosaic::MosaicSettingsFile file;
        CollectSettings(file);
        // encodeName gives the path in the local file-name encoding the file functions take.
        const std::string native = QFile::encodeName(path).toStdString();
        // An existing readable file needs Ok; any other answer loops back to the file prompt.
        if (mosaic::settingsFileReadable(native)) {
            const int answer = platform::prompts().messageBox(
                QStringLiteral("ファイルが既に存在します。\n上書きしますか？"), QMessageBox::Ok | QMessageBox::Cancel,
                QMessageBox::Question);
            if (answer != QMessageBox::Ok)
                continue;
        }
        // The old file is replaced only by a complete new one.
        if (!mosaic::writeSettingsFile(native, file))
            platform::prompts().messageBox(QStringLiteral("設定ファイルの保存に失敗しました。"), QMessageBox::Ok,
                                           QMessageBox::Warning);
        // Whether the write succeeded or not, one attempt ends the save.
        return;
    }
}

void CMosaicSettingsDlg::OnLoadSettings()
{
    // A cancelled prompt changes nothing.
    const QString path = platform::prompts().openFileName(platform::FileKind::Settings, QString(), kFileFilter);
    if (path.isEmpty())
        return;
    mosaic::MosaicSettingsFile file;
    switch (mosaic::readSettingsFile(QFile::encodeName(path).toStdString(), file)) {
    // A file that cannot be opened is passed over without a message, and the controls keep their
    // values.
    case mosaic::SettingsReadResult::OpenFailed:
        return;
    // A file of the wrong format is reported and not applied, so nothing in the dialog changes.
    case mosaic::SettingsReadResult::WrongFormat:
        platform::prompts().messageBox(
            QStringLiteral("ファイル形式が違います。クオリンのバージョンが異なる可能性があります。"), QMessageBox::Ok,
            QMessageBox::Warning);
        return;
    case mosaic::SettingsReadResult::Ok:
        break;
    }
    ApplySettings(file);
}
