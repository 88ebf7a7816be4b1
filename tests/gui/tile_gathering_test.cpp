// Gathering tiles into the tile list: a chosen folder's JPEG files in a stable order,
// one chosen file, the lines they get, the unique names of their reduced copies, and
// the open dialogs' JPEG patterns matching either case.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"
#include "support/FrameList.h"
#include "support/TempFolder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::CommandRouter;
using platform::ScriptedPrompts;

namespace {

// Creates or truncates p and writes a few bytes of text, so the tests get a regular file with the
// wanted name whose content is not a real picture.
void touch(const fs::path& p)
{
    std::ofstream(p) << "not really a picture";
}

// Each test gets a fresh profile file and work folder under dir, a document and main frame built
// on them, and the command router pointed at the frame's objects; ScriptedPrompts answers any
// folder or file dialog from its queued answers and records each call.
class TileGatheringTest : public ::testing::Test {
protected:
    // The profile file is redirected before the document and frame are constructed, so whatever
    // they read from the profile comes from the temporary file.
    void SetUp() override
    {
        // A fatal failure here stops SetUp, and gtest then skips the test body.
        ASSERT_TRUE(dir.isValid());
        platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        frame = std::make_unique<CMainFrame>(*doc);
        // Non-owning pointer into frame; it is valid only until frame is reset.
        view = frame->GetView();
        // The router keeps pointers to these command sets, which is why TearDown clears it after
        // the frame is gone and before the document is destroyed.
        CommandRouter::instance().setTargets(
            {&view->commands, &frame->GetMosaicView()->commands, &doc->commands, &frame->commands});
    }

    // Teardown runs in reverse of construction: the frame, which was built on *doc, goes first,
    // then the router drops its pointers, then the document, and finally the profile override is
    // cleared.
    void TearDown() override
    {
        frame.reset();
        CommandRouter::instance().setTargets({});
        doc.reset();
        platform::Profile::setFileForTests({});
    }

    // A folder of files with mixed-case names, a sub-folder named like a JPEG, links and
    // names that do not match.
    fs::path mixedFolder()
    {
        // sub.jpg is a folder holding inner.jpg, so a match on the name alone or a recursive walk
        // would show up as an extra tile; the flat names cover both cases of one name (a.JPG,
        // A.jpg), a non-ASCII name, a hidden file and near misses such as a bare "jpg" and a.jpgx.
        const fs::path f = temp.path() / "photos";
        fs::create_directories(f / "sub.jpg");
        touch(f / "sub.jpg" / "inner.jpg");
        // u8path makes the literal, é included, be read as UTF-8 whatever the platform's narrow
        // encoding.
        for (const char* name : {"b.jpg", "a.JPG", "A.jpg", "c.jpeg", "x.jpXg", "z.Jpg", "é.jpg", ".hidden.jpg",
                                 "notes.txt", "photo.png", "jpg", "a.jpgx"})
            touch(f / fs::u8path(name));
        fs::create_symlink(f / "b.jpg", f / "link.jpg");           // a link to a file counts
        fs::create_symlink(f / "gone.jpg", f / "dead.jpg");        // a link to nothing does not
        fs::create_symlink(f / "sub.jpg", f / "folderlink.jpg");   // nor one to a folder
        return f;
    }

    QString qpath(const fs::path& p) const { return QString::fromStdString(p.string()); }

    QStringList lines() const { return testing_support::listTexts(*frame); }

    static QString line(const std::string& name)
    {
        // Expected text for a tile that is enabled and has a use count of 0: the mark, the count
        // padded to six digits, then the name, each part three spaces apart.
        return QStringLiteral("○   000000   ") + QString::fromStdString(name);
    }

    QTemporaryDir dir;
    testing_support::TempFolder temp{"kuorin-gather"};
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    CVelmoraView* view = nullptr;
    // prompts is declared before scoped, so scoped is built after it and destroyed before it.
    ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(TileGatheringTest, FolderAddsItsJpegFilesSortedByNameInAnyCase)
{
    const fs::path folder = mixedFolder();
    // The answer is queued first; ChooseTileFolder consumes it from the one Folder prompt it
    // raises.
    prompts.folderAnswers.push_back(qpath(folder));
    view->ChooseTileFolder();

    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].kind, ScriptedPrompts::Kind::Folder);
    EXPECT_EQ(prompts.calls[0].caption, QStringLiteral("追加するフォルダを選択してください。"));
    // The chosen folder is remembered in tileFolder for later AddTileFolder calls.
    EXPECT_EQ(view->tileFolder, qpath(folder));

    // Lower-cased names first, exact names on ties, both by code point.
    const std::vector<std::string> expected = {".hidden.jpg", "A.jpg",  "a.JPG", "b.jpg",
                                               "c.jpeg",      "link.jpg", "x.jpXg", "z.Jpg",
                                               "é.jpg"};
    // 9 of the folder's 16 entries pass, and c.jpeg and x.jpXg among them show that any extension
    // starting ".jp" and ending "g" matches in any case. For order, a.JPG and A.jpg both lower to
    // a.jpg, and the tie goes to the exact names, where 'A' (0x41) sorts before 'a' (0x61). '.'
    // (0x2E) puts .hidden.jpg first, and é (0xE9) puts é.jpg after z.
    EXPECT_EQ(doc->tileNames, expected);
    // Checked fatally, because the loop indexes tileSourcePaths, tileTempPaths, tileEnabled and
    // tileUseCount by the position in expected.
    ASSERT_TRUE(doc->tileEntries().consistent());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The source is the path inside the folder, so link.jpg keeps its own path rather than
        // b.jpg's.
        EXPECT_EQ(doc->tileSourcePaths[i], (folder / fs::u8path(expected[i])).string());
        // The reduced copy is named by the tile's index (kvq_tile_0.tmp to kvq_tile_8.tmp), never
        // by its file name.
        EXPECT_EQ(doc->tileTempPaths[i],
                  (doc->workFolderCopy + QStringLiteral("/kvq_tile_%1.tmp").arg(i)).toStdString());
        EXPECT_EQ(doc->tileEnabled[i], 1);
        EXPECT_EQ(doc->tileUseCount[i], 0);
    }
    // The last one added stands at the top.
    ASSERT_EQ(frame->GetListCount(), 9);
    EXPECT_EQ(frame->GetListText(0), line("é.jpg"));
    EXPECT_EQ(frame->GetListText(8), line(".hidden.jpg"));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(TileGatheringTest, SameFileNamesNeverShareAReducedCopy)
{
    const fs::path first = temp.path() / "one";
    const fs::path second = temp.path() / "two";
    fs::create_directories(first);
    fs::create_directories(second);
    touch(first / "same.jpg");
    touch(first / "Same.JPG");
    touch(second / "same.jpg");
    view->tileFolder = qpath(first);
    // AddTileFolder takes tileFolder as it stands and raises no prompt.
    view->AddTileFolder();
    view->tileFolder = qpath(second);
    view->AddTileFolder();

    // Within the first folder, Same.JPG precedes same.jpg because 'S' (0x53) < 's' (0x73); the
    // second folder's tile is appended after them.
    EXPECT_EQ(doc->tileNames, (std::vector<std::string>{"Same.JPG", "same.jpg", "same.jpg"}));
    // The two identical names would collide if copies were named after files; three distinct paths
    // show the index decides.
    const std::set<std::string> reduced(doc->tileTempPaths.begin(), doc->tileTempPaths.end());
    EXPECT_EQ(reduced.size(), 3u);

    // Closing the document removes every reduced copy from the work folder.
    for (const std::string& p : doc->tileTempPaths)
        touch(p);
    frame.reset();
    CommandRouter::instance().setTargets({});
    // Copied before the reset, because tileTempPaths is destroyed with the document.
    const std::vector<std::string> copies = doc->tileTempPaths;
    doc.reset();
    for (const std::string& p : copies)
        EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(TileGatheringTest, CancelledOrEmptyFolderAddsNothing)
{
    const fs::path empty = temp.path() / "empty";
    fs::create_directories(empty / "folder.jpg");
    touch(empty / "readme.txt");
    view->tileFolder = QStringLiteral("/earlier");

    // No folder answer is queued, which the prompt treats as a cancel, so tileFolder keeps its
    // earlier value.
    view->ChooseTileFolder();   // cancelled: no answer
    EXPECT_EQ(view->tileFolder, QStringLiteral("/earlier"));
    prompts.folderAnswers.push_back(qpath(empty));
    view->ChooseTileFolder();
    // A folder that does not exist adds nothing, and the check at 168 shows it raises no message
    // either.
    prompts.folderAnswers.push_back(qpath(temp.path() / "not-there"));
    view->ChooseTileFolder();

    EXPECT_TRUE(doc->tileNames.empty());
    EXPECT_EQ(frame->GetListCount(), 0);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(TileGatheringTest, SingleFileJoinsTheEndOfTheListAndTheTopOfTheLines)
{
    const fs::path folder = temp.path() / "some";
    fs::create_directories(folder);
    touch(folder / "first.jpg");
    view->tileFolder = qpath(folder);
    view->AddTileFolder();

    prompts.openAnswers.push_back(qpath(temp.path() / "Picked.JPG"));
    view->AddTileFile();
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].kind, ScriptedPrompts::Kind::OpenFile);
    // The filter the view passes, in its "description|pattern||" form; the open dialog starts with
    // no path.
    EXPECT_EQ(prompts.calls[0].filter, QStringLiteral("Jpegファイル(*.jpg)|*.jpg||"));
    EXPECT_TRUE(prompts.calls[0].path.isEmpty());

    // A single file is appended after the folder's tiles, so it is tile 1 and its copy is
    // kvq_tile_1.tmp.
    EXPECT_EQ(doc->tileNames, (std::vector<std::string>{"first.jpg", "Picked.JPG"}));
    EXPECT_EQ(doc->tileSourcePaths[1], (temp.path() / "Picked.JPG").string());
    EXPECT_EQ(doc->tileTempPaths[1], (doc->workFolderCopy + QStringLiteral("/kvq_tile_1.tmp")).toStdString());
    EXPECT_EQ(lines(), (QStringList{line("Picked.JPG"), line("first.jpg")}));

    // No answer is queued, so the prompt is cancelled and both the tiles and the lines stay at
    // two.
    view->AddTileFile();   // cancelled
    EXPECT_EQ(doc->tileNames.size(), 2u);
    EXPECT_EQ(frame->GetListCount(), 2);
}

TEST(OpenDialogPatterns, LettersMatchEitherCase)
{
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Letters in the trailing parenthesised group of each ";;"-separated filter, or in a filter
    // with no parentheses, become [xX] pairs: "*.bmp" turns into "*.[bB][mM][pP]". Labels, an
    // earlier group such as "(*.jpg)" after Jpegファイル, symbols, non-Latin text and letters already
    // inside brackets keep their form.
    const Case cases[] = {
        {"Jpegファイル(*.jpg) (*.jpg)", "Jpegファイル(*.jpg) (*.[jJ][pP][gG])"},
        {"JPEG (*.jp*g);;All (*)", "JPEG (*.[jJ][pP]*[gG]);;All (*)"},
        {"*.bmp", "*.[bB][mM][pP]"},
        {"Sets (*.[ab]x)", "Sets (*.[ab][xX])"},   // bracket expressions stay as they are
        {"写真 (写真*.kzs *.JPG)", "写真 (写真*.[kK][zZ][sS] *.[jJ][pP][gG])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::caseInsensitivePatterns(QString::fromUtf8(c.filter)), QString::fromUtf8(c.expected))
            << c.filter;

    // Even a dialog that compares names case-sensitively now lists upper-case files.
    const QRegularExpression jpg = QRegularExpression::fromWildcard(QStringLiteral("*.[jJ][pP][gG]"), Qt::CaseSensitive);
    // fromWildcard anchors the pattern to the whole name, so the bracket pairs alone admit B.JPG
    // even with Qt::CaseSensitive, while a.jpeg fails because of the 'e' between 'p' and 'g'.
    EXPECT_TRUE(jpg.match(QStringLiteral("B.JPG")).hasMatch());
    EXPECT_TRUE(jpg.match(QStringLiteral("a.jpg")).hasMatch());
    EXPECT_FALSE(jpg.match(QStringLiteral("a.jpeg")).hasMatch());
}

} // namespace
