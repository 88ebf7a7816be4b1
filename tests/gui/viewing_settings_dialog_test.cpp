// The viewing settings dialog: its values in and out, the count field enabled only for
// a fixed number of runs, and the refusal of unreadable or out-of-range values.
#include "mosaic/ViewingSettingsDlg.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace res;

namespace {

// Each test starts from a dialog holding a count of 10 in fixed-count mode, a 0.1 cell pause, an
// end pause of 1 and background mode 1.
class ViewingSettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg.repeatCount = 10;
        dlg.repeatMode = 0;
        dlg.cellPause = 0.1;
        dlg.endPause = 1;
        dlg.backgroundMode = 1;
        // Called after the fields are set, because it copies them into the controls that the tests
        // then read back as text.
        dlg.OnInitDialog();
    }
    QLineEdit* edit(int id) { return dlg.item<QLineEdit>(id); }
    QAbstractButton* button(int id) { return dlg.item<QAbstractButton>(id); }

    // Members are built in declaration order, so prompts exists before scoped takes it and
    // outlives it, and the dialog is built last. The refusal messages the OK check shows are read
    // back from prompts.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    CViewingSettingsDlg dlg;
};

} // namespace

TEST_F(ViewingSettingsDialogTest, ShowsTheValuesAndEnablesTheCountOnlyForAFixedNumberOfRuns)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("観賞設定"));
    EXPECT_EQ(edit(IDC_VIEW_RUN_COUNT)->text(), QStringLiteral("10"));
    EXPECT_EQ(edit(IDC_VIEW_CELL_PAUSE)->text(), QStringLiteral("0.1"));
    EXPECT_EQ(edit(IDC_VIEW_END_PAUSE)->text(), QStringLiteral("1"));
    EXPECT_TRUE(button(IDC_VIEW_REPEAT_COUNT)->isChecked());
    // Background mode 1 shows as the hide-background button checked.
    EXPECT_TRUE(button(IDC_VIEW_HIDE_BACKGROUND)->isChecked());
    EXPECT_TRUE(dlg.countEdit->isEnabled());
    button(IDC_VIEW_REPEAT_UNLIMITED)->click();
    EXPECT_FALSE(dlg.countEdit->isEnabled());
    button(IDC_VIEW_REPEAT_COUNT)->click();
    EXPECT_TRUE(dlg.countEdit->isEnabled());

    // A second dialog set to mode 1 before initialisation starts with the count field disabled, so
    // the enabled state follows the mode at start and not only button clicks.
    CViewingSettingsDlg unlimited;
    unlimited.repeatMode = 1;
    unlimited.repeatCount = 10;
    unlimited.OnInitDialog();
    EXPECT_FALSE(unlimited.countEdit->isEnabled());
}

TEST_F(ViewingSettingsDialogTest, OkTakesValidValuesAndRefusesTheOthersWithTheirMessages)
{
    struct Case {
        const char* name;
        const char* count;
        const char* cellPause;
        const char* endPause;
        QString message;   // empty: accepted
    };
    const QString integer = QStringLiteral("整数を入力してください。");
    const QString number = QStringLiteral("数字を入力してください。");
    // The two limit cases check that every bound is inclusive: count 1..100, cell pause 0.1..1,
    // end pause 0..60. "end unreadable" uses 1.5, showing that the end pause must be a whole
    // number and that a decimal gets the integer message.
    const Case cases[] = {
        {"limits low", "1", "0.1", "0", {}},
        {"limits high", "100", "1.0", "60", {}},
        {"count unreadable", "x", "0.5", "1", integer},
        {"count zero", "0", "0.5", "1", QStringLiteral("1 から 100 までの整数を入力してください。")},
        {"count over", "101", "0.5", "1", QStringLiteral("1 から 100 までの整数を入力してください。")},
        {"pause unreadable", "5", "abc", "1", number},
        {"pause short", "5", "0.05", "1", QStringLiteral("0.1 から 1 までの数字を入力してください。")},
        {"pause long", "5", "1.5", "1", QStringLiteral("0.1 から 1 までの数字を入力してください。")},
        {"end unreadable", "5", "0.5", "1.5", integer},
        {"end over", "5", "0.5", "61", QStringLiteral("0 から 60 までの整数を入力してください。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case so that neither an earlier message nor an earlier Accepted result can
        // make a later case pass.
        prompts.calls.clear();
        dlg.setResult(0);
        edit(IDC_VIEW_RUN_COUNT)->setText(QString::fromUtf8(c.count));
        edit(IDC_VIEW_CELL_PAUSE)->setText(QString::fromUtf8(c.cellPause));
        edit(IDC_VIEW_END_PAUSE)->setText(QString::fromUtf8(c.endPause));
        // Clicked in every case; the accepted cases then expect background mode 0.
        button(IDC_VIEW_SHOW_BACKGROUND)->click();
        // Button 1 is the button whose click runs the checks and accepts the dialog when every
        // value passes.
        button(1)->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.messages().empty());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            // The values are compared with Qt's own parse of the same text, so "1.0" is expected
            // to be stored as 1.0.
            EXPECT_EQ(dlg.repeatCount, QString::fromUtf8(c.count).toInt());
            EXPECT_DOUBLE_EQ(dlg.cellPause, QString::fromUtf8(c.cellPause).toDouble());
            EXPECT_EQ(dlg.endPause, QString::fromUtf8(c.endPause).toInt());
            EXPECT_EQ(dlg.backgroundMode, 0);
            EXPECT_EQ(dlg.repeatMode, 0);
        } else {
            // Each refusal shows exactly one message, and the dialog stays unaccepted.
            EXPECT_EQ(prompts.messages(), std::vector<QString>{c.message});
            EXPECT_NE(dlg.result(), QDialog::Accepted);
        }
    }
}
