// The document's life: its start state, the private work folder, clean-up at exit,
// the empty document files and the fill dialog's size fields.
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/CommandRouter.h"
#include "platform/ScriptedPrompts.h"
#include "resources/Ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the file for writing, so an existing file is cut to the given bytes; a failed open fails
// the test and returns from this helper only, not from the caller.
void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Masks with 07777 to keep only the permission bits and drop the file-type bits, so the result
// compares directly with 0700; lstat reports a link itself rather than its target.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Points the system temporary folder at a folder of the test while it lives.
class ScopedTempRoot {
public:
    // Records both the old value and whether TMPDIR was set at all, since an unset variable and an
    // empty one have to be restored differently.
    explicit ScopedTempRoot(const QString& path) : previous(qgetenv("TMPDIR")), had(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    // Puts the environment back as it was: the old value if there was one, otherwise no TMPDIR at
    // all.
    ~ScopedTempRoot()
    {
        if (had)
            qputenv("TMPDIR", previous);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray previous;
    bool had;
};

// Each test gets a fresh temporary folder; work names a subfolder that does not exist yet, so the
// document's constructor has to create it.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        work = tmp.path() + QStringLiteral("/work");
    }
    // Clears the router's targets so none is left pointing into a document that went out of scope
    // in the test body.
    void TearDown() override { platform::CommandRouter::instance().setTargets({}); }

    QTemporaryDir tmp;
    QString work;
};

} // namespace

// The inner scope ends the document's life before the last check, which expects the global
// document pointer to be null once the constructor's registration is undone.
TEST_F(DocumentTest, FreshDocumentHasNoPicturesNoHistoryAndAPrivateWorkFolder)
{
    {
        CVelmoraDoc doc(work);
        EXPECT_EQ(g_pVelmoraDoc, &doc);
        EXPECT_EQ(doc.viewImage, nullptr);
        EXPECT_EQ(doc.backgroundImage, nullptr);
        EXPECT_EQ(doc.tileImage, nullptr);
        EXPECT_EQ(doc.historyNewest, -1);
        EXPECT_EQ(doc.historyCurrent, -1);
        EXPECT_EQ(doc.compositeMode, 0);
        EXPECT_EQ(doc.busy, 0);
        EXPECT_EQ(doc.newImageFlag, 1);
        EXPECT_EQ(doc.fillDlg.width, 100);
        EXPECT_EQ(doc.fillDlg.height, 100);
        EXPECT_FALSE(doc.fillDlg.isVisible());
        EXPECT_EQ(doc.modeWindow, nullptr);
        EXPECT_TRUE(doc.captureFolder.isEmpty());
        EXPECT_EQ(doc.workFolder, work);
        EXPECT_EQ(doc.workFolderCopy, doc.workFolder);
        EXPECT_TRUE(QFileInfo(work).isDir());
        // 0700 means only the owner can read, write or enter the work folder.
        EXPECT_EQ(modeOf(work), mode_t(0700));
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_EQ(g_pVelmoraDoc, nullptr);
}

TEST_F(DocumentTest, DefaultWorkFolderIsThePerUserFolderInTheSystemTemporaryFolder)
{
    // With TMPDIR pointed at the test folder, the default constructor's folder, Kuorin- plus the
    // user id, lands inside it and is cleaned up with it.
    ScopedTempRoot root(tmp.path());
    const QString expected = tmp.path() + QStringLiteral("/Kuorin-") + QString::number(::getuid());
    {
        CVelmoraDoc doc;
        EXPECT_EQ(doc.workFolder, expected);
        EXPECT_TRUE(QFileInfo(expected).isDir());
        EXPECT_EQ(modeOf(expected), mode_t(0700));
    }
    // Empty at exit: removed.
    EXPECT_FALSE(QFileInfo::exists(expected));
}

TEST_F(DocumentTest, UnsafeExistingWorkFolderIsReplacedByAFreshPrivateOne)
{
    const QString plain = tmp.path() + QStringLiteral("/Kuorin-") + QString::number(::getuid());
    const QString elsewhere = tmp.path() + QStringLiteral("/elsewhere");
    // The target is made private so that the link case differs from the private-folder case only
    // by being a link.
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ::chmod(QFile::encodeName(elsewhere).constData(), 0700);

    struct Case {
        const char* what;
        std::function<void()> make;
        bool reused;
    };
    // Only an existing real folder with mode 0700 counts as reusable; a widened mode, a symlink or
    // a plain file must yield a different, freshly made 0700 folder whose path still begins with
    // the per-user name.
    const std::vector<Case> cases = {
        {"private folder", [&] { ::mkdir(QFile::encodeName(plain).constData(), 0700); }, true},
        {"folder others can enter", [&] {
             ::mkdir(QFile::encodeName(plain).constData(), 0700);
             ::chmod(QFile::encodeName(plain).constData(), 0755);
         }, false},
        {"link to a private folder", [&] { QFile::link(elsewhere, plain); }, false},
        {"plain file", [&] { writeFile(plain); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // Called with the test folder as the root directly, so no TMPDIR change is needed here.
        const QString used = CVelmoraDoc::PreparePrivateFolder(tmp.path());
        EXPECT_EQ(used == plain, c.reused);
        EXPECT_TRUE(used.startsWith(plain));
        EXPECT_TRUE(QFileInfo(used).isDir());
        EXPECT_FALSE(QFileInfo(used).isSymLink());
        EXPECT_EQ(modeOf(used), mode_t(0700));
        // A replacement folder is removed here; the item at the plain path is cleared next, with
        // remove for a link or file, since rmdir only removes a folder.
        if (!c.reused)
            QDir().rmdir(used);
        // Clear the way for the next case.
        if (QFileInfo(plain).isSymLink() || QFileInfo(plain).isFile())
            QFile::remove(plain);
        else
            QDir().rmdir(plain);
    }
}

// Every .tmp file goes at exit, even ones whose names the document did not make, such as
// not-ours.tmp; the remaining jpg keeps the folder alive.
TEST_F(DocumentTest, ExitDeletesEveryTmpFileAndKeepsTheFolderWhenOthersRemain)
{
    {
        CVelmoraDoc doc(work);
        writeFile(doc.GetTempFilePath(0));
        writeFile(doc.GetTempFilePath(-1));
        writeFile(work + QStringLiteral("/kvq_a.tmp"));
        writeFile(work + QStringLiteral("/not-ours.tmp"));
        writeFile(work + QStringLiteral("/pic_000001.jpg"));
        // All three pictures present at exit are released too.
        doc.viewImage = new CQvImage(4, 3, 1, 2, 3);
        doc.backgroundImage = new CQvImage(5, 5, 9, 9, 9);
        doc.tileImage = new CQvImage(2, 2, 0, 0, 0);
        // Gives the view picture its pixel buffer, so a picture with pixels is also released at
        // exit.
        doc.viewImage->EnsurePixels();
    }
    EXPECT_EQ(QDir(work).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/pic_000001.jpg")));
    EXPECT_TRUE(QFileInfo(work).isDir());

    // With the jpg gone, the second document leaves only .tmp files behind, so its exit removes
    // the whole folder.
    QFile::remove(work + QStringLiteral("/pic_000001.jpg"));
    {
        CVelmoraDoc doc(work);
        writeFile(doc.GetTempFilePath(3));
    }
    EXPECT_FALSE(QFileInfo::exists(work));
}

TEST_F(DocumentTest, SnapshotNamesFollowTheStepNumber)
{
    CVelmoraDoc doc(work);
    // The path is the work folder plus kvq_temp_, the step number and .tmp; a negative step keeps
    // its sign, so -1 gives kvq_temp_-1.tmp.
    EXPECT_EQ(doc.GetTempFilePath(0), work + QStringLiteral("/kvq_temp_0.tmp"));
    EXPECT_EQ(doc.GetTempFilePath(12), work + QStringLiteral("/kvq_temp_12.tmp"));
    EXPECT_EQ(doc.GetTempFilePath(-1), work + QStringLiteral("/kvq_temp_-1.tmp"));
}

TEST_F(DocumentTest, SaveWritesAnEmptyFileAndOpeningItOnlyRetitles)
{
    // The scripted prompts answer save questions from saveAnswers in order and record every call;
    // the scoped object makes them the active prompts until the test ends.
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CVelmoraDoc doc(work);
    platform::CommandRouter::instance().setTargets({&doc.commands});
    doc.SetTitle(CVelmoraDoc::UntitledName());
    QStringList titles;
    // Connected before the first save, so titles holds exactly the retitles that saving causes.
    QObject::connect(&doc, &CVelmoraDoc::titleChanged, [&](const QString& t) { titles << t; });

    // A file with content is saved over: the document writes nothing into it.
    const QString path = tmp.path() + QStringLiteral("/picture.vlm");
    writeFile(path, "old content");
    prompts.saveAnswers.push_back(path);
    EXPECT_TRUE(platform::CommandRouter::instance().execute(res::ID_FILE_SAVE));
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].kind, platform::ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(prompts.calls[0].path, QStringLiteral("無題.vlm"));
    EXPECT_TRUE(prompts.calls[0].filter.contains(QStringLiteral("*.vlm")));
    // The 11 bytes of old content are replaced by an empty file.
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(titles, QStringList{QStringLiteral("picture.vlm")});

    // Saving again goes straight to the same file, without a question.
    EXPECT_TRUE(platform::CommandRouter::instance().execute(res::ID_FILE_SAVE));
    // Still one call: a document that already has a path saves without asking.
    EXPECT_EQ(prompts.calls.size(), 1u);

    // Opening a file reads nothing: pictures and history stay, only path and title change.
    CVelmoraDoc* self = &doc;
    doc.viewImage = new CQvImage(2, 2, 5, 5, 5);
    CQvImage* shown = doc.viewImage;
    doc.historyNewest = doc.historyCurrent = 2;
    const QString other = tmp.path() + QStringLiteral("/other.vlm");
    writeFile(other, "anything at all");
    ASSERT_TRUE(doc.OnOpenDocument(other));
    // The test sets the path itself after a successful open; the title then comes from the file
    // name alone.
    doc.SetPathName(other);
    EXPECT_EQ(doc.viewImage, shown);
    EXPECT_EQ(doc.historyNewest, 2);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("other.vlm"));
    // 15 is the length of "anything at all", so opening left the file untouched.
    EXPECT_EQ(QFileInfo(other).size(), 15);
    EXPECT_EQ(g_pVelmoraDoc, self);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DocumentTest, FilesThatCannotBeOpenedOrWrittenAreReported)
{
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CVelmoraDoc doc(work);
    doc.SetTitle(CVelmoraDoc::UntitledName());

    // Both failures return false, and each is expected to show one message, which makes two in
    // all.
    EXPECT_FALSE(doc.OnOpenDocument(tmp.path() + QStringLiteral("/missing.vlm")));
    EXPECT_FALSE(doc.OnSaveDocument(tmp.path() + QStringLiteral("/no/such/folder/x.vlm")));
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[0], QStringLiteral("ファイルを開くことができませんでした。"));
    // After the failures the title is still the untitled name and the path is still empty.
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("無題"));
    EXPECT_TRUE(doc.GetPathName().isEmpty());
}

TEST_F(DocumentTest, FillDialogEnablesItsSizeFieldsByTheNewPictureFlag)
{
    CVelmoraDoc doc(work);
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        doc.newImageFlag = flag;
        // Shown again for each flag, so the enabled state of the edits follows the flag's value at
        // the time of showing.
        doc.fillDlg.show();
        const QList<QLineEdit*> edits = doc.fillDlg.findChildren<QLineEdit*>();
        // Exactly two line edits are expected: the width and height fields.
        ASSERT_EQ(edits.size(), 2);
        for (QLineEdit* e : edits)
            EXPECT_EQ(e->isEnabled(), flag != 0);
        doc.fillDlg.hide();
    }
}

TEST_F(DocumentTest, SavingADocumentOpenedFromAnotherKindOfFileAsksInsteadOfEmptyingIt)
{
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped(prompts);
    CVelmoraDoc doc(work);
    platform::CommandRouter::instance().setTargets({&doc.commands});
    const QString photo = tmp.path() + QStringLiteral("/photo.jpg");
    writeFile(photo, "not to be lost");
    ASSERT_TRUE(doc.OnOpenDocument(photo));
    doc.SetPathName(photo);

    // Cancelled: nothing is written.
    EXPECT_TRUE(platform::CommandRouter::instance().execute(res::ID_FILE_SAVE));
    // One question was asked although execute returned true; with no queued answer it counts as
    // cancelled.
    ASSERT_EQ(prompts.calls.size(), 1u);
    // The suggestion keeps the folder and base name of photo.jpg and swaps in the .vlm extension.
    EXPECT_EQ(prompts.calls[0].path, tmp.path() + QStringLiteral("/photo.vlm"));
    // 14 is the length of "not to be lost", so the opened file was not emptied.
    EXPECT_EQ(QFileInfo(photo).size(), 14);
    EXPECT_EQ(doc.GetPathName(), photo);

    // A name given: the empty document file goes there.
    prompts.saveAnswers.push_back(tmp.path() + QStringLiteral("/photo.vlm"));
    EXPECT_TRUE(platform::CommandRouter::instance().execute(res::ID_FILE_SAVE));
    EXPECT_EQ(QFileInfo(tmp.path() + QStringLiteral("/photo.vlm")).size(), 0);
    EXPECT_EQ(QFileInfo(photo).size(), 14);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("photo.vlm"));
}
