// The standard dialogs borrowed from Qt: each kind of file dialog starts in the folder
// where a file of its kind was last chosen (Pictures, else home, at first), and Qt's
// own texts in them are Japanese whatever the locale.
// With KUORIN_DIALOG_SHOTS naming a folder, the real dialogs are also saved there as PNGs.
#include "platform/Profile.h"
#include "platform/QtTranslations.h"
#include "platform/ScriptedPrompts.h"
#include "support/DialogShots.h"
#include "support/MosaicAppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using platform::FileKind;
using platform::ScriptedPrompts;

namespace {

const std::vector<FileKind> kAllKinds = {FileKind::Document, FileKind::Background, FileKind::Tiles,
                                         FileKind::Mosaic,   FileKind::TilePictures, FileKind::Csv,
                                         FileKind::Settings, FileKind::EditPicture};

enum class Ask { Open, Save, Folder };

// Points HOME, the desktop's folder names and the profile at a temporary folder for
// the test and puts them back after.
class StartFolderTest : public ::testing::Test {
protected:
    // The order matters: HOME and XDG_CONFIG_HOME are saved before they are overwritten so
    // TearDown can put them back, and the fake home is made before HOME points at it. The profile
    // is sent to a file in the temporary folder, so folders kept by one test never reach another
    // test or the real profile.
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, so the test never runs against a temporary folder that
        // does not exist.
        ASSERT_TRUE(dir.isValid());
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        QDir().mkpath(home());
        // QFile::encodeName gives the path in the local 8-bit file-name encoding that environment
        // variables hold.
        qputenv("HOME", QFile::encodeName(home()));
        // The desktop's folder names are read from user-dirs.dirs below this folder, so the first
        // test can write its own names into the fake home.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home() + QStringLiteral("/.config")));
        platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
    }

    void TearDown() override
    {
        // TearDown undoes SetUp in reverse order: first the profile file, then both variables from
        // the values saved in SetUp.
        platform::Profile::setFileForTests({});
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // The home sits beside profile.ini in the temporary folder, not above it, so wiping the home
    // in a test leaves the kept folders alone.
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    // Makes a folder below home and returns its path.
    QString folder(const QString& relative) const
    {
        // mkpath also makes any missing parent folders and succeeds when the folder already
        // exists, so calling folder() again for the same path does no harm.
        const QString path = home() + QLatin1Char('/') + relative;
        QDir().mkpath(path);
        return path;
    }

    // Asks one dialog of `kind` through the scripted prompts, answered with `answer`
    // (empty: cancelled), and returns the folder it started in.
    QString ask(Ask how, FileKind kind, const QString& answer = {},
                const QString& proposed = QStringLiteral("名称未設定"))
    {
        // While `scope` lives, the platform::prompts() calls below are answered from `prompts`,
        // and each call is recorded in prompts.calls with its kind, file kind and start folder.
        ScriptedPrompts prompts;
        platform::ScopedPrompts scope(prompts);
        // The same answer goes into all three queues, so whichever prompt `how` picks gets it.
        prompts.openAnswers = {answer};
        prompts.saveAnswers = {answer};
        prompts.folderAnswers = {answer};
        QString got;
        switch (how) {
        case Ask::Open: got = platform::prompts().openFileName(kind, QString(), QString()); break;
        case Ask::Save:
            got = platform::prompts().saveFileName(kind, QString(), proposed, QString(), QString(), true);
            break;
        case Ask::Folder: got = platform::prompts().folder(kind, QString()); break;
        }
        // The prompt passes the scripted answer back unchanged, including the empty answer for a
        // cancel.
        EXPECT_EQ(got, answer);
        // If the call count is not exactly one, a marker is returned that matches no path. The
        // caller's EXPECT then fails with a readable value, and calls[0] is never read out of
        // range.
        if (prompts.calls.size() != 1)
            return QStringLiteral("(no dialog)");
        EXPECT_EQ(prompts.calls[0].fileKind, kind);
        if (how == Ask::Save) {
            EXPECT_EQ(prompts.calls[0].path, proposed);   // the proposed name is never changed
        }
        // The folder recorded for the call is where the dialog would have started, and it is what
        // every test compares.
        return prompts.calls[0].folder;
    }

    QTemporaryDir dir;
    QByteArray savedHome, savedConfig;
};

TEST_F(StartFolderTest, FirstUseStartsInThePicturesFolderElseHome)
{
    // Each case sets up one arrangement of the fake home. Every ask in this test is cancelled, so
    // no case leaves a kept folder for the next one.
    struct Case {
        const char* name;
        const char* picturesFolder;   // made below home; empty: none
        const char* userDirs;         // the desktop's folder names; empty: none
        const char* expected;         // below home
    };
    const Case cases[] = {
        {"Pictures present", "Pictures", "", "/Pictures"},
        {"no Pictures", "", "", ""},
        {"the desktop's own name", "ピクチャ", "XDG_PICTURES_DIR=\"$HOME/ピクチャ\"\n", "/ピクチャ"},
        {"the desktop's folder missing", "", "XDG_PICTURES_DIR=\"$HOME/ピクチャ\"\n", ""},
    };
    // Each case wipes and remakes the home, so a Pictures folder or a user-dirs.dirs file from an
    // earlier case cannot decide this one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home()).removeRecursively();
        QDir().mkpath(home());
        // An empty field is tested by its first character being the terminating zero.
        if (*c.picturesFolder)
            folder(QString::fromUtf8(c.picturesFolder));
        if (*c.userDirs) {
            // folder() makes home/.config, which SetUp set as XDG_CONFIG_HOME, and returns its
            // path. The file is written there under the name the desktop's folder names use.
            QFile file(folder(QStringLiteral(".config")) + QStringLiteral("/user-dirs.dirs"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.userDirs);
        }
        // An empty `expected` leaves the home itself. For example, in "the desktop's folder
        // missing" the names point at ピクチャ, but that folder was never made, so every dialog starts
        // in home.
        const QString expected = home() + QString::fromUtf8(c.expected);
        // Eight kinds times three prompts makes 24 cancelled dialogs per case, and each one must
        // start in the same folder.
        for (FileKind kind : kAllKinds)
            for (Ask how : {Ask::Open, Ask::Save, Ask::Folder})
                EXPECT_EQ(ask(how, kind), expected) << platform::folderKey(kind).toStdString();
    }
}

TEST_F(StartFolderTest, EachKindReturnsToWhereItsLastFileWasChosen)
{
    // Pictures exists here, so every kind without a kept folder starts there. This is the value
    // each case's first ask and the cross-check below expect.
    folder(QStringLiteral("Pictures"));
    struct Case {
        Ask first;
        FileKind kind;
        const char* answer;   // below home
        Ask next;
        const char* expected;   // below home
    };
    // Each case makes one choice and then checks where the next dialog starts. For example, saving
    // A/b/list.csv as Csv brings the next Csv save to home/A/b, the folder of the file. Choosing
    // the folder A/trip for Tiles brings the next folder browser to home/A, the parent of the
    // chosen folder.
    const Case cases[] = {
        {Ask::Open, FileKind::Background, "A/back.jpg", Ask::Open, "A"},
        {Ask::Save, FileKind::Mosaic, "A/mosaic.jpg", Ask::Save, "A"},
        {Ask::Save, FileKind::Csv, "A/b/list.csv", Ask::Save, "A/b"},
        // The folder browser returns to the folder holding the one chosen.
        {Ask::Folder, FileKind::Tiles, "A/trip", Ask::Folder, "A"},
        // A single tile and the tile folder serve the same photographs.
        {Ask::Open, FileKind::Tiles, "A/one.jpg", Ask::Folder, "A"},
        // Loading and saving settings, documents and edited pictures share their folders.
        {Ask::Save, FileKind::Settings, "A/s.kzs", Ask::Open, "A"},
        {Ask::Open, FileKind::Document, "A/d.vlm", Ask::Save, "A"},
        {Ask::Open, FileKind::EditPicture, "A/p.bmp", Ask::Save, "A"},
        {Ask::Save, FileKind::TilePictures, "A/koma_", Ask::Save, "A"},
    };
    const QString pictures = home() + QStringLiteral("/Pictures");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer + (" as " + platform::folderKey(c.kind).toStdString()));
        // Deleting the profile before each case drops every kept folder, so the first ask of each
        // case must start in Pictures again.
        QFile::remove(platform::Profile::fileName());
        // Only the folders are made. The scripted answers name files that need not exist, because
        // no real dialog checks them.
        folder(QStringLiteral("A/b"));
        folder(QStringLiteral("A/trip"));
        // The first ask both checks the untouched start and, through its answer, stores the folder
        // for this kind.
        EXPECT_EQ(ask(c.first, c.kind, home() + QLatin1Char('/') + QString::fromUtf8(c.answer)), pictures);

        const QString expected = home() + QLatin1Char('/') + QString::fromUtf8(c.expected);
        EXPECT_EQ(ask(c.next, c.kind), expected);
        // Cancelling keeps the folder; the other kinds never moved.
        EXPECT_EQ(ask(c.next, c.kind), expected);
        // Only c.kind has a kept folder after the first ask, so each of the other seven kinds must
        // still open in Pictures.
        for (FileKind other : kAllKinds)
            if (other != c.kind) {
                EXPECT_EQ(ask(Ask::Open, other), pictures) << platform::folderKey(other).toStdString();
            }
    }
}

TEST_F(StartFolderTest, AKeptFolderThatIsNoLongerAFolderFallsBack)
{
    const QString pictures = folder(QStringLiteral("Pictures"));
    struct Case {
        const char* name;
        // Each lambda leaves the profile in some state and returns the value it should then hold
        // for the Background kind.
        std::function<QString()> kept;   // the profile's value, after any damage to it
    };
    const Case cases[] = {
        {"removed", [&] {
             const QString a = folder(QStringLiteral("A"));
             EXPECT_EQ(ask(Ask::Open, FileKind::Background, a + QStringLiteral("/x.jpg")), pictures);
             QDir(a).removeRecursively();
             return a;
         }},
        {"now a file", [&] {
             const QString a = folder(QStringLiteral("B"));
             EXPECT_EQ(ask(Ask::Open, FileKind::Background, a + QStringLiteral("/x.jpg")), pictures);
             QDir(a).removeRecursively();
             // Opening for writing creates the empty file. QFile closes it when the lambda
             // returns.
             QFile file(a);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return a;
         }},
        {"a relative name", [&] {
             // home/C exists, but the profile holds only the bare name "C". The fall-back to
             // Pictures shows the bare name is not taken as a folder below home.
             folder(QStringLiteral("C"));
             platform::Profile::writeString(QStringLiteral("folders"), QStringLiteral("background"),
                                            QStringLiteral("C"));
             return QStringLiteral("C");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile is cleared so that only the damage made by c.kept() is in it.
        QFile::remove(platform::Profile::fileName());
        const QString kept = c.kept();
        // The damaged value must still be in the profile. This shows the fall-back below comes
        // from checking the value when the dialog is asked, not from the value being lost.
        EXPECT_EQ(platform::Profile::getString(QStringLiteral("folders"), QStringLiteral("background")), kept);
        EXPECT_EQ(ask(Ask::Open, FileKind::Background), pictures);
    }
}

TEST_F(StartFolderTest, AProposedPathStartsInItsOwnFolderWhileItExists)
{
    folder(QStringLiteral("Pictures"));
    const QString kept = folder(QStringLiteral("kept"));
    const QString own = folder(QStringLiteral("own"));
    struct Case {
        QString proposed;
        QString expected;
    };
    // Bare names like 名称未設定 or 無題.vlm carry no folder, so the kept folder is used. An absolute
    // path in the existing `own` folder wins over it, and a path in the missing `gone` folder
    // falls back to the kept folder.
    const Case cases[] = {
        {QStringLiteral("名称未設定"), kept},
        {QStringLiteral("無題.vlm"), kept},
        {own + QStringLiteral("/photo.vlm"), own},
        {home() + QStringLiteral("/gone/photo.vlm"), kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed.toStdString());
        QFile::remove(platform::Profile::fileName());
        // A first save into `kept` stores that folder for Document. The profile was cleared just
        // before, so this is the only folder kept.
        ask(Ask::Save, FileKind::Document, kept + QStringLiteral("/first.vlm"));
        // The second save is cancelled. ask() also checks that c.proposed reached the prompt
        // unchanged.
        EXPECT_EQ(ask(Ask::Save, FileKind::Document, {}, c.proposed), c.expected);
    }
}

// The commands name their kinds: a background chosen in A brings the next background
// dialog back to A, while the tile dialogs still start in Pictures.
class StartFolderCommandTest : public testing_support::MosaicAppFixture {
protected:
    StartFolderCommandTest() : MosaicAppFixture("kuorin-start-folders") {}

    // The environment is changed before MosaicAppFixture::SetUp, so the application it starts
    // already sees the fake home and its Pictures folder.
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home/.config"))));
        QDir().mkpath(dir.filePath(QStringLiteral("home/Pictures")));
        MosaicAppFixture::SetUp();
    }

    // The fixture is torn down first, while the fake home is still in place, and the variables are
    // restored after.
    void TearDown() override
    {
        MosaicAppFixture::TearDown();
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    QByteArray savedHome, savedConfig;
};

TEST_F(StartFolderCommandTest, CommandsReturnToTheFolderOfTheirOwnKind)
{
    const QString pictures = dir.filePath(QStringLiteral("home/Pictures"));
    const QString a = dir.filePath(QStringLiteral("A"));
    QDir().mkpath(a);
    // Only the first open dialog is given an answer. The folder A in that answer is what the
    // second background dialog must start in.
    prompts.openAnswers.push_back(a + QStringLiteral("/missing.jpg"));   // the reader's failure does not matter
    // Five commands in a row, one dialog each, in the order of `expected` below.
    send(res::ID_MOSAIC_OPEN_BACKGROUND);
    send(res::ID_MOSAIC_OPEN_BACKGROUND);
    send(res::ID_TILE_ADD_FOLDER);
    send(res::ID_TILE_ADD_FILE);
    send(res::ID_FILE_OPEN);

    struct Expected {
        ScriptedPrompts::Kind dialog;
        FileKind kind;
        QString folder;
    };
    const std::vector<Expected> expected = {
        {ScriptedPrompts::Kind::OpenFile, FileKind::Background, pictures},
        {ScriptedPrompts::Kind::OpenFile, FileKind::Background, a},
        {ScriptedPrompts::Kind::Folder, FileKind::Tiles, pictures},
        {ScriptedPrompts::Kind::OpenFile, FileKind::Tiles, pictures},
        {ScriptedPrompts::Kind::OpenFile, FileKind::Document, pictures},
    };
    // Message prompts are left out, so only the file and folder dialogs are compared, in the order
    // they were asked.
    std::vector<ScriptedPrompts::Call> dialogs;
    for (const auto& call : prompts.calls)
        if (call.kind != ScriptedPrompts::Kind::Message)
            dialogs.push_back(call);
    // ASSERT stops the test before the loop could index past the end of `dialogs`.
    ASSERT_EQ(dialogs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialogs[i].kind, expected[i].dialog);
        EXPECT_EQ(dialogs[i].fileKind, expected[i].kind);
        EXPECT_EQ(dialogs[i].folder, expected[i].folder);
    }
}

// The real Qt dialogs, each handed to `script` once it is up and closed after.
class QtDialogTest : public StartFolderTest {
protected:
    // Clearing the installed prompts makes platform::prompts() show the real dialogs this fixture
    // drives.
    void SetUp() override
    {
        StartFolderTest::SetUp();
        platform::setPrompts(nullptr);
    }

    // The 1 ms timer keeps firing inside the dialog's own modal loop. The first time a modal
    // QDialog is active, `script` runs on it once, guarded by `seen`. If the script left the
    // dialog open, it is rejected so that `action` returns. A dialog that never appears fails the
    // EXPECT.
    void whileModal(const std::function<void()>& action, const std::function<void(QDialog&)>& script)
    {
        bool seen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Before the dialog is shown, activeModalWidget() may be null or may not be a QDialog,
            // so the timer simply waits for a later tick.
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || seen)
                return;
            seen = true;
            script(*dlg);
            // A script that accepted the dialog has already hidden it, and rejecting it again
            // would change the result that `action` sees.
            if (dlg->isVisible())
                dlg->reject();
        });
        timer.start(1);
        action();
        EXPECT_TRUE(seen);
    }

    static void shoot(QWidget& w, const char* name) { testing_support::saveShot(w, QString::fromLatin1(name)); }

    // This uses the same proposed name and arguments as ask() uses for saves, so the real save
    // dialog can be searched for that name.
    static void saveMosaic()
    {
        platform::prompts().saveFileName(FileKind::Mosaic, QString(), QStringLiteral("名称未設定"), QString(), QString(),
                                         true);
    }

    // Returns the first button with `role` in any QDialogButtonBox inside the dialog, or nullptr,
    // which the callers turn into a failed ASSERT.
    static QAbstractButton* buttonIn(QDialog& dlg, QDialogButtonBox::ButtonRole role)
    {
        for (auto* box : dlg.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == role)
                    return b;
        return nullptr;
    }
};

TEST_F(QtDialogTest, FileDialogsOpenInTheStartFolderAndKeepTheChoice)
{
    const QString pictures = folder(QStringLiteral("Pictures"));
    const QString a = folder(QStringLiteral("A"));
    // The temporary QFile creates an empty back.jpg and closes it at the end of the statement, so
    // the open dialog has an existing file to select.
    QFile(a + QStringLiteral("/back.jpg")).open(QIODevice::WriteOnly);

    // The first open dialog starts in Pictures; the file picked in A brings the next one there.
    QString chosen;
    whileModal([&] { chosen = platform::prompts().openFileName(FileKind::Background, QString(), QString()); },
               [&](QDialog& dlg) {
                   auto* fd = qobject_cast<QFileDialog*>(&dlg);
                   // A failed ASSERT returns only from this lambda. whileModal then rejects the
                   // dialog, so the test does not hang.
                   ASSERT_NE(fd, nullptr);
                   EXPECT_EQ(fd->directory().absolutePath(), pictures);
                   fd->setDirectory(a);
                   fd->selectFile(a + QStringLiteral("/back.jpg"));
                   dlg.accept();   // QFileDialog checks the choice as its own button does
               });
    EXPECT_EQ(chosen, a + QStringLiteral("/back.jpg"));
    // This script does nothing, so whileModal rejects the dialog and the kept folder stays A.
    whileModal([&] { platform::prompts().openFileName(FileKind::Background, QString(), QString()); },
               [&](QDialog& dlg) {
                   EXPECT_EQ(qobject_cast<QFileDialog*>(&dlg)->directory().absolutePath(), a);
               });

    // A save dialog proposes its name in the kind's folder.
    whileModal(
        [&] { saveMosaic(); },
        [&](QDialog& dlg) {
            auto* fd = qobject_cast<QFileDialog*>(&dlg);
            ASSERT_NE(fd, nullptr);
            EXPECT_EQ(fd->directory().absolutePath(), pictures);
            // The dialog's name field is not reached by name here, so every line edit is searched
            // for the proposed text.
            const auto edits = fd->findChildren<QLineEdit*>();
            const bool proposed = std::any_of(edits.begin(), edits.end(), [](QLineEdit* e) {
                return e->text() == QStringLiteral("名称未設定");
            });
            EXPECT_TRUE(proposed);
        });

    // The folder browser: choosing A/trip brings the next one to A.
    const QString trip = folder(QStringLiteral("A/trip"));
    whileModal([&] { chosen = platform::prompts().folder(FileKind::Tiles, QString()); },
               [&](QDialog& dlg) {
                   auto* fd = qobject_cast<QFileDialog*>(&dlg);
                   ASSERT_NE(fd, nullptr);
                   EXPECT_EQ(fd->directory().absolutePath(), pictures);
                   fd->setDirectory(trip);
                   dlg.accept();   // QFileDialog checks the choice as its own button does
               });
    EXPECT_EQ(chosen, trip);
    whileModal([&] { platform::prompts().folder(FileKind::Tiles, QString()); },
               [&](QDialog& dlg) {
                   EXPECT_EQ(qobject_cast<QFileDialog*>(&dlg)->directory().absolutePath(), a);
               });
}

TEST_F(QtDialogTest, QtsOwnTextsAreJapaneseWhateverTheLocale)
{
    // Qt's Japanese base translation is looked up in Qt's own translations folder. Without it the
    // test is skipped rather than failed.
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
    if (!QFile::exists(qm))
        GTEST_SKIP() << "Qt's Japanese translation is not installed (" << qm.toStdString()
                     << "); the standard dialogs stay English";
    // Once the file exists, installing it has to succeed, or every text check below would fail for
    // the wrong reason.
    ASSERT_TRUE(platform::installQtJapanese());
    folder(QStringLiteral("Pictures"));

    struct Case {
        const char* name;
        std::function<void()> ask;
        QDialogButtonBox::ButtonRole role;
        const char* button;   // the button's text holds this
        const char* title;    // the window title holds this; empty: the caller's own
    };
    // Only the save case gives an empty caption and checks a title, so its title must come from
    // Qt's translation. The other cases check only the button text.
    const Case cases[] = {
        {"open", [] { platform::prompts().openFileName(FileKind::Background, QStringLiteral("開く"), QString()); },
         QDialogButtonBox::AcceptRole, "開く", ""},
        {"save", [] { saveMosaic(); }, QDialogButtonBox::AcceptRole, "保存", "名前を付けて保存"},
        {"folder",
         [] { platform::prompts().folder(FileKind::Tiles, QStringLiteral("追加するフォルダを選択してください。")); },
         QDialogButtonBox::AcceptRole, "選択", ""},
        {"folder-cancel", [] { platform::prompts().folder(FileKind::Tiles, QString()); },
         QDialogButtonBox::RejectRole, "キャンセル", ""},
        {"message",
         [] { platform::prompts().messageBox(QStringLiteral("続けますか？"), QMessageBox::Yes | QMessageBox::Cancel); },
         QDialogButtonBox::RejectRole, "キャンセル", ""},
        {"message-yes",
         [] { platform::prompts().messageBox(QStringLiteral("続けますか？"), QMessageBox::Yes | QMessageBox::No); },
         QDialogButtonBox::YesRole, "はい", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whileModal(c.ask, [&](QDialog& dlg) {
            QAbstractButton* button = buttonIn(dlg, c.role);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->text().contains(QString::fromUtf8(c.button))) << button->text().toStdString();
            if (*c.title) {
                EXPECT_TRUE(dlg.windowTitle().contains(QString::fromUtf8(c.title))) << dlg.windowTitle().toStdString();
            }
            // File dialogs are enlarged to at least 640×420 for the shot. expandedTo takes the
            // larger value of each side, so a hint of 500×600 becomes 640×600.
            if (qobject_cast<QFileDialog*>(&dlg))
                dlg.resize(dlg.sizeHint().expandedTo(QSize(640, 420)));
            // Each shot is named after its case, for example "standard-open".
            shoot(dlg, (std::string("standard-") + c.name).c_str());
        });
    }
}

} // namespace
