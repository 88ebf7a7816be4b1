// The framework stand-ins: command routing with update handlers, dialog templates,
// data exchange with its messages, the profile, scripted prompts and the input blocker.
#include "platform/CommandRouter.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"
#include "platform/EventPump.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

using platform::CommandMap;
using platform::CommandRouter;
using platform::CommandUI;

namespace {

// Restores the router's maps after each test.
class RouterTest : public ::testing::Test {
protected:
    // The router is one shared instance that keeps the addresses of maps local to each test. Its
    // targets and fallback are cleared before those maps go out of scope.
    void TearDown() override
    {
        CommandRouter::instance().setTargets({});
        CommandRouter::instance().setFallback(nullptr);
    }
};

} // namespace

TEST_F(RouterTest, RoutesToTheFirstMapInOrderAndSkipsDisabledCommands)
{
    CommandMap view, doc, frame, app;
    std::vector<std::string> ran;
    // Both doc and frame handle 10. Targets are searched in order, so only the first one that
    // handles it, doc, runs.
    doc.on(10, [&] { ran.push_back("doc"); });
    frame.on(10, [&] { ran.push_back("frame"); });
    // A range handler gets the id it was reached with, so 25 logs "frame25".
    frame.onRange(20, 29, [&](int id) { ran.push_back("frame" + std::to_string(id)); });
    app.on(30, [&] { ran.push_back("app"); });
    bool disabled = false;
    app.onUpdate(30, [&](CommandUI& ui) { ui.Enable(!disabled); });
    // view handles nothing, so every lookup passes over it to the later maps.
    CommandRouter::instance().setTargets({&view, &doc, &frame, &app});

    EXPECT_TRUE(CommandRouter::instance().execute(10));
    EXPECT_TRUE(CommandRouter::instance().execute(25));
    EXPECT_TRUE(CommandRouter::instance().execute(30));
    disabled = true;
    EXPECT_FALSE(CommandRouter::instance().execute(30));   // a disabled command is not run
    EXPECT_FALSE(CommandRouter::instance().execute(99));   // nothing handles it
    // One entry per successful run: the disabled 30 and the unhandled 99 add nothing.
    EXPECT_EQ(ran, (std::vector<std::string>{"doc", "frame25", "app"}));

    // Without an update handler a command is enabled exactly when something handles it.
    EXPECT_TRUE(CommandRouter::instance().query(10).enabled);
    EXPECT_FALSE(CommandRouter::instance().query(99).enabled);
    // 30 has a handler, but its update handler now disables it.
    EXPECT_FALSE(CommandRouter::instance().query(30).enabled);

    // The fallback is consulted after every target.
    CommandMap fallback;
    // 10 is still handled by doc ahead of the fallback, so only 99 reaches the fallback and stub
    // ends at 1.
    int stub = 0;
    fallback.on(10, [&] { ++stub; });
    fallback.on(99, [&] { ++stub; });
    CommandRouter::instance().setFallback(&fallback);
    EXPECT_TRUE(CommandRouter::instance().execute(10));
    EXPECT_TRUE(CommandRouter::instance().execute(99));
    EXPECT_EQ(stub, 1);
    // The second run of 10 went to doc again.
    EXPECT_EQ(ran.back(), "doc");
}

TEST_F(RouterTest, AHandlerOutOfMemoryEndsWithTheMessageAndRoutingGoesOn)
{
    // The scoped scripted prompts record each message instead of showing a box, for the rest of
    // this test.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    CommandMap doc, frame;
    int later = 0;
    doc.on(50, [] { throw std::bad_alloc(); });
    frame.on(50, [&] { ++later; });   // not reached: the document handled the command
    frame.on(51, [&] { ++later; });
    CommandRouter::instance().setTargets({&doc, &frame});

    QAction action(QStringLiteral("out of memory"));
    CommandRouter::instance().bindAction(&action, 50);
    action.trigger();   // as a menu or a key would: the slot returns
    // Execute still reports true after the handler throws: the command counts as handled, and only
    // the out-of-memory message marks the failure.
    EXPECT_TRUE(CommandRouter::instance().execute(50));
    // Two messages, one from the triggered action and one from the direct execute, both with the
    // out-of-memory text.
    EXPECT_EQ(prompts.messages(), std::vector<QString>(2, platform::OutOfMemoryText()));
    // Frame's handler for 50 never runs, because doc's throwing handler already claimed the
    // command.
    EXPECT_EQ(later, 0);

    EXPECT_TRUE(CommandRouter::instance().execute(51));
    EXPECT_EQ(later, 1);
    // A normal run adds no message to the two already recorded.
    EXPECT_EQ(prompts.messages().size(), 2u);
}

TEST_F(RouterTest, BoundActionsFollowUpdateHandlersAfterCommandsAndStateChanges)
{
    CommandMap frame;
    int state = 0;
    int runs = 0;
    frame.on(40, [&] { ++runs; state = 1; });
    // An update handler can set a check mark as well as enable or disable.
    frame.onUpdate(40, [&](CommandUI& ui) { ui.SetCheck(state == 1); });
    frame.on(41, [&] { ++runs; });
    frame.onUpdate(41, [&](CommandUI& ui) { ui.Enable(state == 1); });
    CommandRouter::instance().setTargets({&frame});

    QMenu menu;
    QAction* check = menu.addAction(QStringLiteral("check"));
    QAction* gated = menu.addAction(QStringLiteral("gated"));
    // Nothing handles 42, so its action stays disabled.
    QAction* orphan = menu.addAction(QStringLiteral("orphan"));
    CommandRouter::instance().bindAction(check, 40);
    CommandRouter::instance().bindAction(gated, 41);
    CommandRouter::instance().bindAction(orphan, 42);
    CommandRouter::instance().bindMenu(&menu);
    // bindAction stores the command id in the action's data.
    EXPECT_EQ(check->data().toInt(), 40);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(gated->isEnabled());
    EXPECT_FALSE(orphan->isEnabled());

    check->trigger();  // routed, then every bound action is refreshed
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(check->isChecked());
    // The handler for 40 set state to 1, and the refresh after the run enabled 41.
    EXPECT_TRUE(gated->isEnabled());

    state = 0;
    // stateChanged refreshes every bound action without any command being run.
    CommandRouter::instance().stateChanged();
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(gated->isEnabled());

    // Opening the menu refreshes its items too.
    state = 1;
    // The action is disabled by hand, so only the menu's aboutToShow refresh can enable it again.
    gated->setEnabled(false);
    emit menu.aboutToShow();
    EXPECT_TRUE(gated->isEnabled());

    // With idle refresh on, a user gesture brings the items up to date once events settle.
    CommandRouter::instance().enableIdleRefresh();
    state = 0;
    QWidget target;
    // Right after the key release the action is unchanged. The refresh is posted and runs only
    // when processEvents delivers it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
    EXPECT_TRUE(gated->isEnabled());
    QApplication::processEvents();
    EXPECT_FALSE(gated->isEnabled());
    // Idle refresh is switched off again so later tests don't see it.
    CommandRouter::instance().enableIdleRefresh(false);
}

namespace {

// Each control lists id, kind, text, x, y, width, height and style in dialog units. 1004 starts a
// radio group that 1005 joins, and 1006 starts another. The group box has id -1, and the combo
// box's height of 60 is its dropped list.
const res::DialogDef& sampleTemplate()
{
    using res::ControlKind;
    namespace cs = res::cs;
    static const res::DialogDef d{500, "見本", 200, 120, {
        {1, ControlKind::DefPushButton, "OK", 140, 100, 50, 14, 0},
        {1001, ControlKind::Edit, "", 10, 10, 40, 12, 0},
        {1002, ControlKind::Edit, "", 10, 30, 40, 12, 0},
        {1003, ControlKind::CheckBox, "チェック", 60, 10, 60, 10, 0},
        {1004, ControlKind::RadioButton, "一", 60, 30, 30, 10, cs::Group},
        {1005, ControlKind::RadioButton, "二", 60, 42, 30, 10, 0},
        {1006, ControlKind::RadioButton, "三", 60, 54, 30, 10, cs::Group},
        {1007, ControlKind::Slider, "", 10, 70, 100, 14, cs::TicksBoth},
        {1008, ControlKind::Progress, nullptr, 10, 88, 100, 8, cs::Smooth | cs::Hidden},
        {1009, ControlKind::Edit, "", 120, 70, 60, 12, 0},
        {-1, ControlKind::GroupBox, "枠", 5, 5, 190, 60, 0},
        {1010, ControlKind::ComboBox, nullptr, 120, 20, 60, 60, 0},
    }};
    return d;
}

} // namespace

TEST(DialogTemplate, BuildsControlsAtTheirDialogUnitPositionsAndFindsThemById)
{
    QWidget host;
    platform::DialogTemplate tpl;
    // build creates every control as a child of host and sets the window title from the template
    // caption.
    tpl.build(&host, sampleTemplate());

    EXPECT_EQ(host.windowTitle(), QStringLiteral("見本"));
    EXPECT_EQ(platform::DialogTemplate::dialogFont().family(), QStringLiteral("IPAPGothic"));
    EXPECT_GT(platform::DialogTemplate::baseUnitX(), 0);
    EXPECT_GT(platform::DialogTemplate::baseUnitY(), 0);

    auto* edit = tpl.item<QLineEdit>(1001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), platform::DialogTemplate::toPixels(10, 10, 40, 12));
    // Dialog units become pixels by scaling with the base unit and rounding: with a base unit of
    // 8, x = (10 × 8 + 2) / 4 = 20.
    EXPECT_EQ(edit->x(), (10 * platform::DialogTemplate::baseUnitX() + 2) / 4);
    EXPECT_EQ(tpl.item<QCheckBox>(1001), nullptr);   // wrong type
    EXPECT_EQ(tpl.item<QWidget>(4242), nullptr);     // no such control
    EXPECT_NE(tpl.item<QPushButton>(1), nullptr);
    // The DefPushButton kind becomes the dialog's default button.
    EXPECT_TRUE(tpl.item<QPushButton>(1)->isDefault());
    EXPECT_NE(tpl.item<QSlider>(1007), nullptr);
    ASSERT_NE(tpl.item<QProgressBar>(1008), nullptr);
    // The cs::Hidden style leaves the progress bar hidden after build.
    EXPECT_TRUE(tpl.item<QProgressBar>(1008)->isHidden());
    // The static find searches from the host widget and reaches the same control that item finds.
    EXPECT_EQ(platform::DialogTemplate::find<QCheckBox>(&host, 1003), tpl.item<QCheckBox>(1003));
    EXPECT_EQ(platform::DialogTemplate::idOf(tpl.item<QWidget>(1009)), 1009);
    // A combo box's template height is its dropped list's: the box keeps one line.
    const QRect combo = tpl.item<QComboBox>(1010)->geometry();
    const QRect listed = platform::DialogTemplate::toPixels(120, 20, 60, 60);
    EXPECT_EQ(combo.topLeft(), listed.topLeft());
    EXPECT_EQ(combo.width(), listed.width());
    EXPECT_EQ(combo.height(), tpl.item<QComboBox>(1010)->sizeHint().height());
    // The combo box keeps one line, so it is shorter than the template rectangle.
    EXPECT_LT(combo.height(), listed.height());

    // Radio groups start at a control with the group style.
    auto* one = tpl.item<QRadioButton>(1004);
    auto* two = tpl.item<QRadioButton>(1005);
    auto* three = tpl.item<QRadioButton>(1006);
    EXPECT_EQ(one->group(), two->group());
    EXPECT_NE(one->group(), three->group());
    one->setChecked(true);
    three->setChecked(true);
    // Checking two clears one in its own group, but three, in the group it starts, stays checked.
    two->setChecked(true);
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(three->isChecked());
}

namespace {

// Fields paired with the sample template's controls by exchange. Each save pass starts from these
// defaults.
struct Values {
    int count = 0;
    double ratio = 0;
    int checked = 0;
    int radio = -1;
    int slider = 0;
    QString name;
};

// Each limit follows its field's read, in control order. A failing field stops the pass, so later
// fields are not checked, as the last case shows.
void exchange(platform::DataExchange& dx, Values& v)
{
    dx.text(1001, v.count);
    dx.minMaxInt(v.count, 1, 100);
    dx.text(1002, v.ratio);
    dx.minMaxDouble(v.ratio, 0.5, 2.5);
    dx.check(1003, v.checked);
    dx.radio(1004, v.radio);
    dx.slider(1007, v.slider);
    dx.text(1009, v.name);
    dx.maxChars(v.name, 4);
}

} // namespace

TEST(DataExchange, ReadsAndValidatesInOrderWithTheClassicMessages)
{
    QWidget host;
    platform::DialogTemplate tpl;
    tpl.build(&host, sampleTemplate());
    // The slider gets a range of 0..50 so that 30 fits on the load pass.
    tpl.item<QSlider>(1007)->setRange(0, 50);

    Values in;
    in.count = 7;
    in.ratio = 1.25;
    in.checked = 1;
    in.radio = 1;
    in.slider = 30;
    in.name = QStringLiteral("pic_");
    // false is the load pass, members to controls. It also applies maxChars as the edit's maximum
    // length, 4.
    ASSERT_TRUE(platform::updateData(&host, false, [&](platform::DataExchange& dx) { exchange(dx, in); }));
    EXPECT_EQ(tpl.item<QLineEdit>(1001)->text(), QStringLiteral("7"));
    EXPECT_EQ(tpl.item<QLineEdit>(1002)->text(), QStringLiteral("1.25"));
    EXPECT_TRUE(tpl.item<QCheckBox>(1003)->isChecked());
    // Radio value 1 checks the second button of the group that starts at 1004, which is 1005.
    EXPECT_TRUE(tpl.item<QRadioButton>(1005)->isChecked());
    EXPECT_EQ(tpl.item<QSlider>(1007)->value(), 30);
    EXPECT_EQ(tpl.item<QLineEdit>(1009)->maxLength(), 4);

    struct Case {
        const char* count;
        const char* ratio;
        const char* name;
        bool ok;
        const char* message;
    };
    // Leading and trailing spaces are accepted around an integer. "-0" and "inf" are rejected as
    // not numbers of the right kind, and "3" lies above the 2.5 limit.
    const Case cases[] = {
        {"  42 ", "2", "abcd", true, nullptr},
        {"4x", "2", "", false, "整数を入力してください。"},
        {"", "2", "", false, "整数を入力してください。"},
        {"-0", "2", "", false, "整数を入力してください。"},
        {"0", "2", "", false, "1 から 100 までの整数を入力してください。"},
        {"101", "2", "", false, "1 から 100 までの整数を入力してください。"},
        {"5", "abc", "", false, "数字を入力してください。"},
        {"5", "inf", "", false, "数字を入力してください。"},
        {"5", "3", "", false, "0.5 から 2.5 までの数字を入力してください。"},
        {"5", "1", "abcde", false, "4 文字以内で入力してください。"},
        {"x", "abc", "abcde", false, "整数を入力してください。"},   // stops at the first failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " | " + c.ratio + " | " + c.name);
        platform::ScriptedPrompts prompts;
        platform::ScopedPrompts scope(prompts);
        tpl.item<QLineEdit>(1001)->setText(QString::fromUtf8(c.count));
        tpl.item<QLineEdit>(1002)->setText(QString::fromUtf8(c.ratio));
        // The load pass limited the edit to 4 characters; lift it to reach the check.
        tpl.item<QLineEdit>(1009)->setMaxLength(32767);
        tpl.item<QLineEdit>(1009)->setText(QString::fromUtf8(c.name));
        Values out;
        // true is the save pass, controls to members. It returns false at the first failure after
        // one message.
        const bool ok = platform::updateData(&host, true, [&](platform::DataExchange& dx) { exchange(dx, out); });
        EXPECT_EQ(ok, c.ok);
        if (c.ok) {
            EXPECT_TRUE(prompts.calls.empty());
            EXPECT_EQ(out.count, 42);
            EXPECT_EQ(out.ratio, 2.0);
            // The radio and slider still hold what the load pass put there, so they read back 1
            // and 30.
            EXPECT_EQ(out.radio, 1);
            EXPECT_EQ(out.slider, 30);
        } else {
            // Exactly one message even when several fields are wrong, because the pass stops at
            // the first one.
            ASSERT_EQ(prompts.messages().size(), 1u);
            EXPECT_EQ(prompts.messages()[0], QString::fromUtf8(c.message));
        }
    }
}

TEST(Profile, ReadsDefaultsAndWritesAtOnce)
{
    QTemporaryDir dir;
    // The profile is pointed at a file in a temporary folder so the test never touches the real
    // one.
    platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
    // A missing key returns the default given by the caller.
    EXPECT_EQ(platform::Profile::getString(QStringLiteral("frame"), QStringLiteral("re_bar"), QStringLiteral("TRUE")),
              QStringLiteral("TRUE"));
    EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_top"), 7), 7);
    platform::Profile::writeString(QStringLiteral("frame"), QStringLiteral("re_bar"), QStringLiteral("HIDE"));
    platform::Profile::writeInt(QStringLiteral("range"), QStringLiteral("m_top"), 12);
    platform::Profile::writeString(QStringLiteral("view"), QStringLiteral("name"), QStringLiteral("コマ画像"));
    EXPECT_EQ(platform::Profile::getString(QStringLiteral("frame"), QStringLiteral("re_bar")), QStringLiteral("HIDE"));
    EXPECT_EQ(platform::Profile::getInt(QStringLiteral("range"), QStringLiteral("m_top"), 0), 12);
    EXPECT_EQ(platform::Profile::getString(QStringLiteral("view"), QStringLiteral("name")), QStringLiteral("コマ画像"));
    // A text that is no number reads as the default.
    EXPECT_EQ(platform::Profile::getInt(QStringLiteral("frame"), QStringLiteral("re_bar"), 3), 3);
    // The file exists right after the writes, with no flush or close call: each write goes to disk
    // at once.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("profile.ini"))));
    // An empty path puts the profile back on its usual file.
    platform::Profile::setFileForTests({});
}

TEST(ScriptedPrompts, AnswersFromQueuesAndRecordsEveryQuestion)
{
    platform::ScriptedPrompts p;
    platform::ScopedPrompts scope(p);
    // The queues are answered in order: a message box takes the front of messageAnswers, and a
    // save dialog the front of saveAnswers.
    p.messageAnswers.push_back(QMessageBox::No);
    p.saveAnswers.push_back(QStringLiteral("/tmp/a.jpg"));
    EXPECT_EQ(platform::prompts().messageBox(QStringLiteral("続けますか"), QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    // With no queued answer, a message box with default buttons returns Ok.
    EXPECT_EQ(platform::prompts().messageBox(QStringLiteral("完了")), QMessageBox::Ok);
    EXPECT_EQ(platform::prompts().saveFileName(platform::FileKind::Mosaic, QString(), QStringLiteral("名称未設定"),
                                               QString(), QStringLiteral("jpg"), true),
              QStringLiteral("/tmp/a.jpg"));
    // An unanswered open dialog gives an empty name, and an unanswered colour dialog gives no
    // value.
    EXPECT_TRUE(platform::prompts().openFileName(platform::FileKind::Background, QString(), QString()).isEmpty());
    EXPECT_FALSE(platform::prompts().color(Qt::red).has_value());
    ASSERT_EQ(p.calls.size(), 5u);
    // Each question is recorded in order, so calls[2] is the save dialog, whose path is the
    // proposed name.
    EXPECT_EQ(p.calls[2].path, QStringLiteral("名称未設定"));
    EXPECT_EQ(p.messages(), (std::vector<QString>{QStringLiteral("続けますか"), QStringLiteral("完了")}));
    // A pipe-separated filter of description and pattern, ending in "||", becomes Qt's
    // "description (pattern)" form.
    EXPECT_EQ(platform::qtFileFilter(QStringLiteral("クオリン設定ファイル(*.kzs)|*.kzs||")),
              QStringLiteral("クオリン設定ファイル(*.kzs) (*.kzs)"));
}

namespace {

// Notes whether an override cursor was set while each question was up.
class CursorNotingPrompts : public platform::ScriptedPrompts {
public:
    // One entry per question: whether an override cursor was active while it was shown.
    std::vector<bool> cursorSet;

protected:
    void note() { cursorSet.push_back(QGuiApplication::overrideCursor() != nullptr); }
    // Each override notes the cursor and then defers to the base class, so answers still come from
    // the scripted queues.
    int showMessageBox(const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                       const QString& caption) override
    {
        note();
        return ScriptedPrompts::showMessageBox(text, buttons, icon, caption);
    }
    std::optional<QColor> showColorDialog(const QColor& initial) override
    {
        note();
        return ScriptedPrompts::showColorDialog(initial);
    }
    QString showOpenDialog(platform::FileKind kind, const QString& caption, const QString& start,
                           const QString& filter) override
    {
        note();
        return ScriptedPrompts::showOpenDialog(kind, caption, start, filter);
    }
    QString showSaveDialog(platform::FileKind kind, const QString& caption, const QString& start,
                           const QString& proposed, const QString& filter, const QString& suffix,
                           bool confirm) override
    {
        note();
        return ScriptedPrompts::showSaveDialog(kind, caption, start, proposed, filter, suffix, confirm);
    }
    QString showFolderDialog(platform::FileKind kind, const QString& caption, const QString& start) override
    {
        note();
        return ScriptedPrompts::showFolderDialog(kind, caption, start);
    }
};

} // namespace

TEST(Prompts, EveryQuestionIsAskedWithoutTheWaitCursorWhichComesBackInOrder)
{
    CursorNotingPrompts p;
    platform::ScopedPrompts scope(p);
    const std::pair<const char*, std::function<void()>> questions[] = {
        {"message", [] { platform::prompts().messageBox(QStringLiteral("完了")); }},
        {"open", [] { platform::prompts().openFileName(platform::FileKind::Background, {}, {}); }},
        {"save", [] { platform::prompts().saveFileName(platform::FileKind::Mosaic, {}, {}, {}, {}, true); }},
        {"folder", [] { platform::prompts().folder(platform::FileKind::Tiles, {}); }},
        {"colour", [] { platform::prompts().color(Qt::red); }},
    };
    for (const auto& [name, ask] : questions) {
        SCOPED_TRACE(name);
        p.cursorSet.clear();
        // A command's wait cursor with a row's own on top of it.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        ask();
        // Exactly one question was asked, with no override cursor active while it was up.
        EXPECT_EQ(p.cursorSet, std::vector<bool>{false});
        std::vector<Qt::CursorShape> after;   // top first
        // The stack is drained top first, restoring each cursor, which also leaves the next
        // question with a clean stack.
        while (const QCursor* top = QGuiApplication::overrideCursor()) {
            after.push_back(top->shape());
            QGuiApplication::restoreOverrideCursor();
        }
        // Both cursors come back in their original order, so the prompt put back what it took
        // down.
        EXPECT_EQ(after, (std::vector<Qt::CursorShape>{Qt::BusyCursor, Qt::WaitCursor}));
    }
}

TEST(InputBlocker, BlocksInputToTheMainWindowOnlyWhileBlocked)
{
    QWidget main;
    auto* child = new QPushButton(QStringLiteral("x"), &main);
    int clicks = 0;
    QObject::connect(child, &QPushButton::pressed, [&] { ++clicks; });
    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("y"), &other);
    int otherClicks = 0;
    QObject::connect(otherButton, &QPushButton::pressed, [&] { ++otherClicks; });
    main.show();
    other.show();
    // Only the main window named here is blocked; other top-level widgets are not.
    platform::InputBlocker::setMainWindow(&main);

    // Press and release are sent straight to the widget, and the button's pressed signal counts
    // the press.
    auto press = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QMouseEvent r(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &r);
    };
    {
        // Blocking lasts as long as this object is alive.
        platform::InputBlocker block;
        EXPECT_TRUE(platform::InputBlocker::isBlocked());
        press(child);
        press(otherButton);
        EXPECT_TRUE(child->isEnabled());   // nothing is disabled
    }
    EXPECT_FALSE(platform::InputBlocker::isBlocked());
    // The press on the main window's child was swallowed while the block was up, but the other
    // window's button got its press.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);
    press(child);
    EXPECT_EQ(clicks, 1);
    // The main window is cleared so later tests don't block input to a destroyed widget.
    platform::InputBlocker::setMainWindow(nullptr);
}

TEST(EventPump, MarksTheStackWhileItDrains)
{
    bool inside = false;
    // A zero-delay timer is posted and only runs when events are drained, so it reports the marker
    // as it stands during the pump.
    QTimer::singleShot(0, [&] { inside = platform::insidePump(); });
    EXPECT_FALSE(platform::insidePump());
    platform::pumpEvents();
    EXPECT_TRUE(inside);
    EXPECT_FALSE(platform::insidePump());
}

TEST(EventPump, WaitDeliversEventsAndEndsWhenTheCallerStopsWaiting)
{
    // An event that arrives during a long wait is delivered with the stack marked, and
    // ends the wait as soon as it clears the flag the wait asks about.
    bool waiting = true;
    bool inside = false;
    QTimer::singleShot(0, [&] {
        inside = platform::insidePump();
        waiting = false;
    });
    // The wait has a cap of 600000 ms but ends as soon as the predicate returns false, which the
    // timer arranges.
    platform::waitWithEvents(600000, [&] { return waiting; });
    EXPECT_TRUE(inside);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(platform::insidePump());

    // A short wait ends by itself; nothing is waited for once the caller says no.
    int delivered = 0;
    QTimer::singleShot(0, [&] { ++delivered; });
    // A wait that runs its full 20 ms still delivers the pending timer.
    platform::waitWithEvents(20, [] { return true; });
    EXPECT_EQ(delivered, 1);
    QTimer::singleShot(0, [&] { ++delivered; });
    // A predicate that is already false, or a wait of 0 ms, returns without delivering anything,
    // so the second timer stays pending until processEvents.
    platform::waitWithEvents(600000, [] { return false; });
    platform::waitWithEvents(0, [] { return true; });
    EXPECT_EQ(delivered, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 2);
}
