/*
 * Tests for the mosaic settings dialog that drive its widgets as a user would and check what they
 * show afterwards. Each test fills the dialog's public fields through the fixture, runs
 * OnInitDialog, then clicks, types or moves sliders and reads back text, check state and enabling.
 * File and message prompts go through a ScriptedPrompts object, which supplies the chosen paths
 * and answers and records each call. The save and load tests compare disk bytes against fileBytes,
 * so they also fix the order and encoding of the settings file.
 */
#include "mosaic/MosaicSettingsDlg.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace res;

namespace {

// The file as its layout describes it: "PPTM", then each value as 4 little-endian bytes.
QByteArray fileBytes(std::initializer_list<int32_t> values)
{
    // The four tag bytes come first, so a file of N values is 4 + 4N bytes long; the 33 values of
    // a full settings file give 136.
    QByteArray b("PPTM");
    for (int32_t v : values) {
        // Casting to unsigned makes the shifts well defined for negative values too; 5000 (0x1388)
        // is appended as 88 13 00 00.
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            b.append(static_cast<char>((u >> shift) & 0xFF));
    }
    return b;
}

class SettingsDialogTest : public ::testing::Test {
protected:
    // Save and load tests write into this directory, so a directory that could not be created
    // stops the test before any file work.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A dialog as the settings command opens it on a new document.
    void open(int bw, int bh, int tw, int th, int usable = 0)
    {
        dlg.backgroundWidth = bw;
        dlg.backgroundHeight = bh;
        dlg.tilePictureWidth = tw;
        dlg.tilePictureHeight = th;
        // The sizes are set to -1 so that OnInitDialog fills them from the pictures, as the first
        // test shows with 5000 x 3750 and 100 x 75 for a 4000 x 3000 background and a 200 x 150
        // tile.
        dlg.mosaicWidth = dlg.mosaicHeight = -1;
        dlg.cellWidth = dlg.cellHeight = -1;
        dlg.keepMosaicAspect = dlg.keepCellAspect = 1;
        dlg.correctTiles = dlg.correctBackground = 1;
        dlg.blendBackground = 0;
        dlg.selectionType = 0;
        dlg.calculationMethod = 0;
        dlg.diffusionPattern = 0;
        dlg.tileCorrection = dlg.backgroundCorrection = dlg.blendPercent = 50;
        dlg.scatter1 = dlg.scatter2 = 10;
        dlg.shapeRecognition = 22;
        dlg.weightRedHue = dlg.weightGreenSaturation = dlg.weightBlueBrightness = 50;
        dlg.diffusionStrength = 100;
        // These four coefficients are the same values that pattern 0 puts back in
        // DiffusionPresetsAndCustomCoefficients, so opening starts on that preset.
        dlg.coefRight = 7;
        dlg.coefBelowRight = 1;
        dlg.coefBelow = 5;
        dlg.coefBelowLeft = 3;
        dlg.usableTileCount = usable;
        // The dialog exists before open runs, so tests that set other fields first call
        // OnInitDialog directly instead.
        dlg.OnInitDialog();
        // The flag turns true only once the dialog accepts, which lets OkValidatesInExchangeOrder
        // see each refused press.
        QObject::connect(&dlg, &QDialog::accepted, [this] { accepted = true; });
    }

    QString text(int id) const { return dlg.item<QLineEdit>(id)->text(); }
    // Typing replaces the text, so the field reports a change even for the same text.
    void type(int id, const QString& t)
    {
        dlg.item<QLineEdit>(id)->clear();
        dlg.item<QLineEdit>(id)->setText(t);
    }
    void click(int id) { dlg.item<QAbstractButton>(id)->click(); }
    bool checked(int id) const { return dlg.item<QAbstractButton>(id)->isChecked(); }
    bool enabled(int id) const { return dlg.item<QWidget>(id)->isEnabled(); }
    QSlider* slider(int id) const { return dlg.item<QSlider>(id); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QByteArray read(const QString& p) const
    {
        QFile f(p);
        // A file that cannot be opened reads as empty bytes, which the overwrite test can tell
        // apart from "old" and from a 136-byte save.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& p, const QByteArray& bytes) const
    {
        QFile f(p);
        // ASSERT inside a void helper only returns from the helper, so a failed open skips the
        // write but the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    // Members initialise in declaration order, so scoped is built after prompts; dlg comes later
    // and is destroyed first.
    platform::ScopedPrompts scoped{prompts};
    CMosaicSettingsDlg dlg;
    bool accepted = false;
};

// Controls that a selection method turns on only when the optimal method is chosen, including the
// calculation radios.
const std::vector<int> kOptimalGroup = {IDC_MS_SCATTER1, IDC_MS_SCATTER2, IDC_MS_WEIGHT_RED, IDC_MS_WEIGHT_GREEN,
                                        IDC_MS_WEIGHT_BLUE, IDC_MS_SHAPE, IDC_MS_SCATTER1_VALUE,
                                        IDC_MS_SCATTER2_VALUE, IDC_MS_WEIGHT_RED_VALUE, IDC_MS_WEIGHT_GREEN_VALUE,
                                        IDC_MS_WEIGHT_BLUE_VALUE, IDC_MS_SHAPE_VALUE, IDC_MS_METHOD_RGB,
                                        IDC_MS_METHOD_HSV};
// Controls turned on only while the dot (diffusion) method is chosen, including the five pattern
// radios.
const std::vector<int> kDotGroup = {IDC_MS_DIFFUSION_STRENGTH, IDC_MS_DIFFUSION_STRENGTH_VALUE, IDC_MS_PATTERN0,
                                    IDC_MS_PATTERN1, IDC_MS_PATTERN2, IDC_MS_PATTERN3, IDC_MS_PATTERN4};
// The coefficient fields are enabled only for the custom pattern, which is PATTERN4.
const int kCoefficients[] = {IDC_MS_COEF_RIGHT, IDC_MS_COEF_BELOW_RIGHT, IDC_MS_COEF_BELOW, IDC_MS_COEF_BELOW_LEFT};

} // namespace

TEST_F(SettingsDialogTest, OpensWithDefaultSizesFollowingThePictures)
{
    open(4000, 3000, 200, 150, 12);
    EXPECT_EQ(text(IDC_MS_BACKGROUND_WIDTH), "4000");
    EXPECT_EQ(text(IDC_MS_BACKGROUND_HEIGHT), "3000");
    // The mosaic defaults to 1.25 times the background: 4000 x 3000 gives 5000 x 3750.
    EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), "5000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "3750");
    // The cell defaults to half the tile picture, 200 x 150 giving 100 x 75; then 5000 / 100 and
    // 3750 / 75 both give 50, so 50 x 50 = 2500 cells.
    EXPECT_EQ(text(IDC_MS_CELL_WIDTH), "100");
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "75");
    EXPECT_EQ(text(IDC_MS_COLUMN_COUNT), "50");
    EXPECT_EQ(text(IDC_MS_ROW_COUNT), "50");
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "2500");
    EXPECT_EQ(text(IDC_MS_USABLE_TILES), "12");
    // The shape slider starts at position 22 but shows 3; WeightLabelsCheckBoxesAndSliderEcho
    // traces the same mapping.
    EXPECT_EQ(text(IDC_MS_SHAPE_VALUE), "3");
    EXPECT_EQ(text(IDC_MS_TILE_CORRECTION_VALUE), "50");
    EXPECT_EQ(text(IDC_MS_DIFFUSION_STRENGTH_VALUE), "100");
    EXPECT_EQ(text(IDC_MS_COEF_CENTRE), "curr");
    EXPECT_TRUE(checked(IDC_MS_SELECT_OPTIMAL));
    EXPECT_EQ(dlg.item<QLabel>(IDC_MS_WEIGHT_RED_LABEL)->text(), "赤を重視");
    // Pattern radios start disabled because the optimal method, not the dot method, is selected.
    EXPECT_FALSE(enabled(IDC_MS_PATTERN0));
    EXPECT_EQ(dlg.windowTitle(), "フォトモザイク設定");
}

TEST_F(SettingsDialogTest, FirstExchangeDoesNotRelinkSizesAlreadySet)
{
    dlg.mosaicWidth = 6000;
    dlg.mosaicHeight = 2000;
    dlg.cellWidth = 50;
    dlg.cellHeight = 40;
    dlg.backgroundWidth = 4000;
    dlg.backgroundHeight = 3000;
    dlg.keepMosaicAspect = 1;
    dlg.keepCellAspect = 0;
    dlg.selectionType = dlg.calculationMethod = dlg.diffusionPattern = 0;
    dlg.scatter1 = dlg.scatter2 = 10;
    // Both aspect flags are set here, yet 6000 x 2000 is not 4:3, so the expectations below show
    // that the first exchange fills the fields without running the linking handlers.
    dlg.OnInitDialog();
    EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), "6000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "2000");
    EXPECT_EQ(text(IDC_MS_CELL_WIDTH), "50");
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "40");
    // Without a tile picture the cell handler leaves the counts alone.
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "");
}

TEST_F(SettingsDialogTest, SizeLinkingTable)
{
    open(4000, 3000, 0, 0);
    // The cells are square and no tile picture is set, so cell edits do not link and the counts
    // below come from the 100 x 100 cells alone.
    type(IDC_MS_CELL_WIDTH, "100");
    type(IDC_MS_CELL_HEIGHT, "100");
    struct Step { int field; const char* typed; const char* width; const char* height; const char* cols;
                  const char* rows; const char* total; };
    // With aspect kept, 5000 wide gives 5000 x 3000 / 4000 = 3750 high, 50 columns and 3750 / 100
    // = 37 rows with the remainder dropped, so 1850 cells; the third row shows that " 2000px"
    // still reads as 2000 and the field keeps the text as typed.
    const Step steps[] = {
        {IDC_MS_MOSAIC_WIDTH, "5000", "5000", "3750", "50", "37", "1850"},
        {IDC_MS_MOSAIC_HEIGHT, "3000", "4000", "3000", "40", "30", "1200"},
        {IDC_MS_MOSAIC_WIDTH, " 2000px", " 2000px", "1500", "20", "15", "300"},
    };
    for (const Step& s : steps) {
        type(s.field, QString::fromUtf8(s.typed));
        EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), s.width) << s.typed;
        EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), s.height) << s.typed;
        EXPECT_EQ(text(IDC_MS_COLUMN_COUNT), s.cols) << s.typed;
        EXPECT_EQ(text(IDC_MS_ROW_COUNT), s.rows) << s.typed;
        EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), s.total) << s.typed;
    }
    // Aspect off: the other field stays, the counts follow.
    click(IDC_MS_KEEP_MOSAIC_ASPECT);
    // Only the width changes, so 1000 / 100 = 10 columns by 1500 / 100 = 15 rows gives 150.
    type(IDC_MS_MOSAIC_WIDTH, "1000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "1500");
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "150");
    // Turning it on again links at once.
    click(IDC_MS_KEEP_MOSAIC_ASPECT);
    // Turning the aspect back on recomputes the height from the current width: 1000 x 3000 / 4000
    // = 750.
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "750");
}

TEST_F(SettingsDialogTest, NothingLinksWithoutAPicture)
{
    // With a zero background and tile, no ratio exists to link by, so neither the mosaic nor the
    // cell fields change each other.
    open(0, 0, 0, 0);
    const QString height = text(IDC_MS_MOSAIC_HEIGHT);
    type(IDC_MS_MOSAIC_WIDTH, "5000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), height);
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "");
    type(IDC_MS_CELL_WIDTH, "80");
    // The cell height shows the -1 that open stored, because no default could be derived without a
    // tile picture.
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "-1");
}

TEST_F(SettingsDialogTest, CellLinkingFollowsTheTilePicture)
{
    open(4000, 3000, 200, 150);
    type(IDC_MS_CELL_WIDTH, "80");
    // The cell ratio follows the 200 x 150 tile: 80 wide gives 80 x 150 / 200 = 60.
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "60");
    // 5000 / 80 = 62.5 and 3750 / 60 = 62.5 are both truncated to 62.
    EXPECT_EQ(text(IDC_MS_COLUMN_COUNT), "62");
    EXPECT_EQ(text(IDC_MS_ROW_COUNT), "62");
    type(IDC_MS_CELL_HEIGHT, "30");
    EXPECT_EQ(text(IDC_MS_CELL_WIDTH), "40");
    // A zero cell size leaves the counts as they were (and divides by nothing).
    click(IDC_MS_KEEP_CELL_ASPECT);
    // The click turns cell aspect off; the 40 x 30 cells give 5000 / 40 = 125 columns by 3750 / 30
    // = 125 rows, so 15625.
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "15625");
    // With aspect off the height stays 30, and the zero width leaves the counts at their last
    // values instead of dividing by zero.
    type(IDC_MS_CELL_WIDTH, "0");
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "30");
    EXPECT_EQ(text(IDC_MS_TOTAL_COUNT), "15625");
}

TEST_F(SettingsDialogTest, UseLimitOfTheLimitedMethod)
{
    // 300 usable tiles; the use limit shows only under the limited selection method.
    open(4000, 3000, 0, 0, 300);
    type(IDC_MS_CELL_WIDTH, "100");
    type(IDC_MS_CELL_HEIGHT, "100");
    type(IDC_MS_MOSAIC_WIDTH, "5000");   // 50 × 37 = 1850 cells
    EXPECT_EQ(text(IDC_MS_USE_LIMIT), "");
    click(IDC_MS_SELECT_LIMITED);
    // The limit rounds up, so every cell can get a tile: 1850 / 300 is 6 remainder 50, giving 7.
    EXPECT_EQ(text(IDC_MS_USE_LIMIT), "7");   // 1850 / 300 = 6 remainder 50
    type(IDC_MS_MOSAIC_WIDTH, "8000");     // 80 × 60 = 4800 = 16 × 300
    EXPECT_EQ(text(IDC_MS_USE_LIMIT), "16");
    click(IDC_MS_SELECT_OPTIMAL);
    EXPECT_EQ(text(IDC_MS_USE_LIMIT), "");

    // With no usable tiles there is nothing to divide by, so the limit stays empty even with the
    // limited method chosen.
    dlg.usableTileCount = 0;
    click(IDC_MS_SELECT_LIMITED);
    EXPECT_EQ(text(IDC_MS_USE_LIMIT), "");
}

TEST_F(SettingsDialogTest, EnablingFollowsTheSelectionMethod)
{
    open(4000, 3000, 200, 150);
    struct Case { int radio; bool optimal; bool dot; };
    // The dot method comes both first and last, so turning its controls back on after the optimal
    // method is checked too.
    for (Case c : {Case{IDC_MS_SELECT_DOT, false, true}, Case{IDC_MS_SELECT_LIMITED, false, false},
                   Case{IDC_MS_SELECT_OPTIMAL, true, false}, Case{IDC_MS_SELECT_DOT, false, true}}) {
        click(c.radio);
        EXPECT_TRUE(checked(c.radio));
        for (int id : kOptimalGroup)
            EXPECT_EQ(enabled(id), c.optimal) << c.radio << " control " << id;
        for (int id : kDotGroup)
            EXPECT_EQ(enabled(id), c.dot) << c.radio << " control " << id;
    }
}

TEST_F(SettingsDialogTest, DiffusionPresetsAndCustomCoefficients)
{
    open(4000, 3000, 200, 150);
    click(IDC_MS_SELECT_DOT);
    click(IDC_MS_PATTERN4);
    for (int id : kCoefficients)
        EXPECT_TRUE(enabled(id)) << id;
    // This custom value is overwritten by the next preset; the later custom row then keeps what
    // pattern 3 left.
    type(IDC_MS_COEF_RIGHT, "20");
    struct Case { int radio; const char* right; const char* ahead; const char* below; const char* behind; bool edits; };
    const Case cases[] = {
        {IDC_MS_PATTERN1, "7", "5", "7", "5", false},
        {IDC_MS_PATTERN2, "1", "0", "1", "0", false},
        {IDC_MS_PATTERN3, "1", "0", "0", "0", false},
        {IDC_MS_PATTERN4, "1", "0", "0", "0", true},   // custom keeps what is there
        {IDC_MS_PATTERN0, "7", "1", "5", "3", false},
    };
    for (const Case& c : cases) {
        click(c.radio);
        EXPECT_EQ(text(IDC_MS_COEF_RIGHT), c.right) << c.radio;
        EXPECT_EQ(text(IDC_MS_COEF_BELOW_RIGHT), c.ahead) << c.radio;
        EXPECT_EQ(text(IDC_MS_COEF_BELOW), c.below) << c.radio;
        EXPECT_EQ(text(IDC_MS_COEF_BELOW_LEFT), c.behind) << c.radio;
        for (int id : kCoefficients)
            EXPECT_EQ(enabled(id), c.edits) << c.radio << ' ' << id;
        EXPECT_EQ(text(IDC_MS_COEF_CENTRE), "curr");
    }
}

TEST_F(SettingsDialogTest, WeightLabelsCheckBoxesAndSliderEcho)
{
    open(4000, 3000, 200, 150);
    click(IDC_MS_METHOD_HSV);
    // The calculation method relabels the three weight sliders; RGB brings back the colour names.
    EXPECT_EQ(dlg.item<QLabel>(IDC_MS_WEIGHT_RED_LABEL)->text(), "色相を重視");
    EXPECT_EQ(dlg.item<QLabel>(IDC_MS_WEIGHT_GREEN_LABEL)->text(), "彩度を重視");
    EXPECT_EQ(dlg.item<QLabel>(IDC_MS_WEIGHT_BLUE_LABEL)->text(), "明るさを重視");
    click(IDC_MS_METHOD_RGB);
    EXPECT_EQ(dlg.item<QLabel>(IDC_MS_WEIGHT_BLUE_LABEL)->text(), "青を重視");

    struct Box { int check, slider, field; };
    for (Box b : {Box{IDC_MS_CORRECT_TILES, IDC_MS_TILE_CORRECTION, IDC_MS_TILE_CORRECTION_VALUE},
                  Box{IDC_MS_CORRECT_BACKGROUND, IDC_MS_BACKGROUND_CORRECTION, IDC_MS_BACKGROUND_CORRECTION_VALUE},
                  Box{IDC_MS_BLEND, IDC_MS_BLEND_PERCENT, IDC_MS_BLEND_PERCENT_VALUE}}) {
        // Each check box enables both its slider and the field echoing its value, so one click
        // must flip both.
        const bool before = checked(b.check);
        EXPECT_EQ(enabled(b.slider), before) << b.check;
        click(b.check);
        EXPECT_EQ(enabled(b.slider), !before) << b.check;
        EXPECT_EQ(enabled(b.field), !before) << b.check;
    }

    struct Echo { int position; const char* shown; };
    // The cases fit a shown value of position / 11 + 1: 22 gives 3, 99 gives 10, and 10 still
    // gives 1.
    for (Echo e : {Echo{22, "3"}, Echo{99, "10"}, Echo{0, "1"}, Echo{11, "2"}, Echo{10, "1"}}) {
        slider(IDC_MS_SHAPE)->setValue(e.position);
        EXPECT_EQ(text(IDC_MS_SHAPE_VALUE), e.shown) << e.position;
    }
    slider(IDC_MS_SCATTER2)->setValue(37);
    EXPECT_EQ(text(IDC_MS_SCATTER2_VALUE), "37");
    // Setting a value below the minimum clamps the slider to 1, and the echo shows the clamped
    // value.
    slider(IDC_MS_SCATTER1)->setValue(0);   // range 1..100
    EXPECT_EQ(text(IDC_MS_SCATTER1_VALUE), "1");
}

TEST_F(SettingsDialogTest, ResetRestoresDefaultsButLeavesMosaicAspect)
{
    open(4000, 3000, 200, 150);
    // Mosaic aspect is the one setting that reset leaves as the user set it.
    click(IDC_MS_KEEP_MOSAIC_ASPECT);   // off
    click(IDC_MS_KEEP_CELL_ASPECT);     // off
    click(IDC_MS_CORRECT_TILES);
    click(IDC_MS_BLEND);
    click(IDC_MS_SELECT_DOT);
    click(IDC_MS_PATTERN4);
    click(IDC_MS_METHOD_HSV);
    type(IDC_MS_MOSAIC_WIDTH, "700");
    type(IDC_MS_CELL_WIDTH, "20");
    slider(IDC_MS_SHAPE)->setValue(90);
    slider(IDC_MS_DIFFUSION_STRENGTH)->setValue(5);

    // Reset brings back the sizes derived from the pictures (5000 wide, cells 100 x 75), the
    // default slider positions and the optimal, RGB and pattern 0 radios, and redoes the enabling
    // to match.
    click(IDC_MS_RESET);
    EXPECT_FALSE(checked(IDC_MS_KEEP_MOSAIC_ASPECT));
    EXPECT_TRUE(checked(IDC_MS_KEEP_CELL_ASPECT));
    EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), "5000");
    EXPECT_EQ(text(IDC_MS_CELL_WIDTH), "100");
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "75");
    EXPECT_EQ(slider(IDC_MS_SHAPE)->value(), 22);
    EXPECT_EQ(slider(IDC_MS_DIFFUSION_STRENGTH)->value(), 100);
    EXPECT_EQ(slider(IDC_MS_SCATTER1)->value(), 10);
    EXPECT_TRUE(checked(IDC_MS_CORRECT_TILES));
    EXPECT_FALSE(checked(IDC_MS_BLEND));
    EXPECT_FALSE(enabled(IDC_MS_BLEND_PERCENT));
    EXPECT_TRUE(checked(IDC_MS_SELECT_OPTIMAL));
    EXPECT_FALSE(checked(IDC_MS_SELECT_DOT));
    EXPECT_TRUE(checked(IDC_MS_METHOD_RGB));
    EXPECT_TRUE(checked(IDC_MS_PATTERN0));
    EXPECT_EQ(text(IDC_MS_COEF_RIGHT), "7");
    EXPECT_FALSE(enabled(IDC_MS_COEF_RIGHT));
    EXPECT_TRUE(enabled(IDC_MS_SCATTER1));
}

TEST_F(SettingsDialogTest, SavedFileMatchesTheLayoutByteForByte)
{
    // Each control below moves away from the value open gave it, so a field saved in the wrong
    // slot would change the bytes.
    open(4000, 3000, 200, 150);
    click(IDC_MS_CORRECT_BACKGROUND);   // off
    click(IDC_MS_BLEND);                // on
    // Each group's radios can be clicked only while their method is selected.
    click(IDC_MS_SELECT_DOT);
    click(IDC_MS_PATTERN4);
    click(IDC_MS_SELECT_OPTIMAL);
    click(IDC_MS_METHOD_HSV);
    click(IDC_MS_SELECT_LIMITED);
    type(IDC_MS_COEF_RIGHT, "11");
    type(IDC_MS_COEF_BELOW_RIGHT, "12");
    type(IDC_MS_COEF_BELOW, "13");
    type(IDC_MS_COEF_BELOW_LEFT, "14");
    slider(IDC_MS_TILE_CORRECTION)->setValue(40);
    slider(IDC_MS_BACKGROUND_CORRECTION)->setValue(60);
    slider(IDC_MS_BLEND_PERCENT)->setValue(30);
    slider(IDC_MS_SCATTER1)->setValue(12);
    slider(IDC_MS_SCATTER2)->setValue(14);
    slider(IDC_MS_SHAPE)->setValue(33);
    slider(IDC_MS_WEIGHT_RED)->setValue(20);
    slider(IDC_MS_WEIGHT_GREEN)->setValue(30);
    slider(IDC_MS_WEIGHT_BLUE)->setValue(45);
    slider(IDC_MS_DIFFUSION_STRENGTH)->setValue(80);

    const QString target = path("設定.kzs");
    // The scripted save answer stands in for the user's choice in the save prompt.
    prompts.saveAnswers.push_back(target);
    click(IDC_MS_SAVE);

    // Fields follow the layout's own order, not the dialog's: the shape slider is stored by its
    // position 33, and each radio group is one value per radio with 1 marking the chosen one.
    const QByteArray expected = fileBytes({
        5000, 3750, 100, 75,                 // sizes
        40, 60, 30, 12, 14, 33,              // tile, background, blend, scatter 1 and 2, shape
        20, 30, 45, 80,                      // weights red, green, blue; diffusion
        1, 1, 1, 0, 1,                       // check boxes 1247, 1248, 1249, 1250, 1262
        0, 1, 0,                             // selection radios
        0, 1,                                // calculation radios
        0, 0, 0, 0, 1,                       // pattern radios 1280, 1281, 1284, 1291, 1285
        12, 14, 13, 11,                      // coefficients 1287, 1289, 1288, 1286
    });
    // 4 tag bytes plus 33 values of 4 bytes each is 136.
    ASSERT_EQ(expected.size(), 136);
    EXPECT_EQ(read(target), expected);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].path, "フォトモザイク設定");
    EXPECT_EQ(prompts.calls[0].defaultSuffix, "kzs");
    // The save prompt does not ask about overwriting because the dialog asks itself, as the next
    // test shows.
    EXPECT_FALSE(prompts.calls[0].confirmOverwrite);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(SettingsDialogTest, OverwriteQuestionCancelAsksForAFileAgain)
{
    open(4000, 3000, 200, 150);
    const QString first = path("a.kzs");
    const QString second = path("b.kzs");
    write(first, "old");
    // The first answer names a file that already exists; after Cancel on the overwrite question
    // the dialog prompts again and takes the second answer.
    prompts.saveAnswers = {first, second};
    prompts.messageAnswers = {QMessageBox::Cancel};
    click(IDC_MS_SAVE);
    ASSERT_EQ(prompts.calls.size(), 3u);
    EXPECT_EQ(prompts.calls[0].kind, platform::ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(prompts.calls[1].text, "ファイルが既に存在します。\n上書きしますか？");
    // The overwrite question offers OK and Cancel, and only Cancel was scripted.
    EXPECT_EQ(prompts.calls[1].buttons, int(QMessageBox::Ok | QMessageBox::Cancel));
    EXPECT_EQ(prompts.calls[2].kind, platform::ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(read(first), "old");
    EXPECT_EQ(read(second).size(), 136);

    // OK replaces the file.
    prompts.calls.clear();
    // No Cancel is scripted this time, so the one question is answered the other way and the
    // existing file is replaced with the same bytes as second.
    prompts.saveAnswers = {first};
    click(IDC_MS_SAVE);
    EXPECT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(read(first), read(second));
}

TEST_F(SettingsDialogTest, FailedSaveIsReported)
{
    open(4000, 3000, 200, 150);
    // The folder does not exist in the temporary directory, so the file cannot be created.
    prompts.saveAnswers = {path("missing/folder.kzs")};
    click(IDC_MS_SAVE);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "設定ファイルの保存に失敗しました。");
}

TEST_F(SettingsDialogTest, LoadAppliesTheFileAndNormalisesRadioGroups)
{
    open(4000, 3000, 200, 150);
    const QString file = path("in.kzs");
    write(file, fileBytes({
        6000, 4000, 60, 20,          // width, height; cell width, height
        10, 20, 0, 0, 14, 150,       // scatter 1 below and shape above their ranges
        1, 2, 3, 4,
        1, 0, 0, 1, 1,               // 1247 on, 1248 off, 1249 off, 1250 on, 1262 on
        0, 1, 1,                     // two selection radios marked
        0, 0,                        // no calculation radio
        1, 0, 0, 0, 0,               // pattern 1280
        9, 9, 9, 9,
    }));
    prompts.openAnswers = {file};
    click(IDC_MS_LOAD);
    EXPECT_TRUE(prompts.messages().empty());
    // Height first, then width: the width has the last word with the aspect kept.
    EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), "6000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "4500");
    EXPECT_EQ(text(IDC_MS_CELL_WIDTH), "60");
    // The cell height stays 20 against a 60 width because the check box that the file turns off
    // leaves cell sizes unlinked.
    EXPECT_EQ(text(IDC_MS_CELL_HEIGHT), "20");
    // Out-of-range values are clamped by the sliders: scatter 0 becomes 1, shape 150 becomes 99,
    // which shows 10.
    EXPECT_EQ(slider(IDC_MS_SCATTER1)->value(), 1);
    EXPECT_EQ(slider(IDC_MS_SHAPE)->value(), 99);
    EXPECT_EQ(text(IDC_MS_SHAPE_VALUE), "10");
    EXPECT_EQ(slider(IDC_MS_WEIGHT_BLUE)->value(), 3);
    EXPECT_TRUE(checked(IDC_MS_KEEP_MOSAIC_ASPECT));
    EXPECT_FALSE(checked(IDC_MS_CORRECT_TILES));
    EXPECT_FALSE(enabled(IDC_MS_TILE_CORRECTION));
    EXPECT_TRUE(enabled(IDC_MS_BLEND_PERCENT));
    // When several radios of a group are marked, the first marked one wins, so 0, 1, 1 selects the
    // limited method.
    EXPECT_TRUE(checked(IDC_MS_SELECT_LIMITED));
    EXPECT_FALSE(checked(IDC_MS_SELECT_DOT));
    EXPECT_FALSE(enabled(IDC_MS_PATTERN0));
    // A group with no radio marked falls back to its first radio.
    EXPECT_TRUE(checked(IDC_MS_METHOD_RGB));
    EXPECT_FALSE(checked(IDC_MS_METHOD_HSV));
    // A preset pattern sets its own coefficients, so the file's four 9s are ignored.
    EXPECT_EQ(text(IDC_MS_COEF_RIGHT), "7");
    EXPECT_EQ(text(IDC_MS_COEF_BELOW_RIGHT), "1");
    EXPECT_EQ(text(IDC_MS_COEF_BELOW), "5");
    EXPECT_EQ(text(IDC_MS_COEF_BELOW_LEFT), "3");

    // A custom pattern keeps the file's coefficients; no selection radio gives the first.
    write(file, fileBytes({5000, 3750, 100, 75, 50, 50, 50, 10, 10, 22, 50, 50, 50, 100, 1, 1, 1, 1, 0,
                           0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 21, 22, 23, 24}));
    prompts.openAnswers = {file};
    click(IDC_MS_LOAD);
    EXPECT_TRUE(checked(IDC_MS_SELECT_OPTIMAL));
    EXPECT_TRUE(checked(IDC_MS_METHOD_HSV));
    EXPECT_TRUE(checked(IDC_MS_PATTERN4));
    // Stored coefficient order is below right, below left, below, right, as in the saved-file
    // test.
    EXPECT_EQ(text(IDC_MS_COEF_BELOW_RIGHT), "21");
    EXPECT_EQ(text(IDC_MS_COEF_BELOW_LEFT), "22");
    EXPECT_EQ(text(IDC_MS_COEF_BELOW), "23");
    EXPECT_EQ(text(IDC_MS_COEF_RIGHT), "24");
}

TEST_F(SettingsDialogTest, ShortAndForeignFilesAreRefused)
{
    open(4000, 3000, 200, 150);
    const QByteArray good = fileBytes({6000, 4500, 60, 45, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 1,
                                       0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 2, 3, 4});
    QByteArray foreign = good;
    foreign[0] = 'Q';
    // Refused inputs: one byte short of 136, the tag alone, and a full-length file whose tag is
    // changed; each must leave every setting as open left it.
    for (const QByteArray& bytes : {good.left(135), good.left(4), foreign}) {
        const QString file = path("bad.kzs");
        write(file, bytes);
        prompts.calls.clear();
        prompts.openAnswers = {file};
        click(IDC_MS_LOAD);
        ASSERT_EQ(prompts.messages().size(), 1u) << bytes.size();
        EXPECT_EQ(prompts.messages()[0], "ファイル形式が違います。クオリンのバージョンが異なる可能性があります。");
        EXPECT_EQ(text(IDC_MS_MOSAIC_WIDTH), "5000");
        EXPECT_EQ(slider(IDC_MS_TILE_CORRECTION)->value(), 50);
        EXPECT_TRUE(checked(IDC_MS_SELECT_OPTIMAL));
    }
    // A file that cannot be opened ends the command silently.
    prompts.calls.clear();
    // This file is never written, so it cannot be opened.
    prompts.openAnswers = {path("none.kzs")};
    click(IDC_MS_LOAD);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(SettingsDialogTest, OkValidatesInExchangeOrder)
{
    // With no pictures nothing links, so each typed size stays as typed and can be checked on its
    // own.
    open(0, 0, 0, 0);
    type(IDC_MS_MOSAIC_WIDTH, "400");
    type(IDC_MS_MOSAIC_HEIGHT, "3000");
    type(IDC_MS_CELL_WIDTH, "abc");
    type(IDC_MS_CELL_HEIGHT, "100");
    struct Step { int field; const char* fix; const char* message; };
    const Step steps[] = {
        {IDC_MS_MOSAIC_WIDTH, "5000", "500 から 10000 までの整数を入力してください。"},
        {IDC_MS_CELL_WIDTH, "9", "整数を入力してください。"},
        {IDC_MS_CELL_WIDTH, "100", "10 から 500 までの整数を入力してください。"},
    };
    // Control 1 accepts the dialog; each press reports only the first bad field in exchange order,
    // moves focus there, and the loop then fixes it: mosaic width below 500, the non-number cell
    // width, then 9 below the cell range.
    for (const Step& s : steps) {
        prompts.calls.clear();
        click(1);
        EXPECT_FALSE(accepted);
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_EQ(prompts.messages()[0], s.message);
        EXPECT_EQ(dlg.focusWidget(), dlg.item<QWidget>(s.field)) << s.message;
        type(s.field, s.fix);
    }
    click(IDC_MS_SELECT_DOT);
    click(IDC_MS_PATTERN4);
    // Coefficients are checked only after the sizes, and only once custom makes them editable; 101
    // is over the 0 to 100 range.
    type(IDC_MS_COEF_BELOW, "101");
    prompts.calls.clear();
    click(1);
    EXPECT_FALSE(accepted);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "0 から 100 までの整数を入力してください。");

    type(IDC_MS_COEF_BELOW, "100");
    click(1);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(dlg.mosaicWidth, 5000);
    EXPECT_EQ(dlg.mosaicHeight, 3000);
    EXPECT_EQ(dlg.cellWidth, 100);
    // Accepting stores the radios as indexes: the dot method is the third selection radio (2), and
    // custom is pattern 4.
    EXPECT_EQ(dlg.selectionType, 2);
    EXPECT_EQ(dlg.diffusionPattern, 4);
    EXPECT_EQ(dlg.coefBelow, 100);
}

TEST_F(SettingsDialogTest, LinkedSizeTooLargeForAnIntIsRefused)
{
    // A 1 x 999999999 background makes the linked height 5000 x 999999999 / 1 = 4999999995000,
    // which no int can hold.
    open(1, 999999999, 0, 0);
    type(IDC_MS_MOSAIC_WIDTH, "5000");
    EXPECT_EQ(text(IDC_MS_MOSAIC_HEIGHT), "4999999995000");
    type(IDC_MS_CELL_WIDTH, "100");
    type(IDC_MS_CELL_HEIGHT, "100");
    click(1);
    EXPECT_FALSE(accepted);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "500 から 10000 までの整数を入力してください。");
    // The width passes, so the refusal and the focus go to the linked height field.
    EXPECT_EQ(dlg.focusWidget(), dlg.item<QWidget>(IDC_MS_MOSAIC_HEIGHT));
}
