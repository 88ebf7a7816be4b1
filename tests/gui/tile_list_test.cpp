// The tile list's lines in the main frame: their text, the newest tile at the top,
// rewriting and selecting a tile's line, the user's selection showing the tile's picture,
// the double click enabling and disabling a tile, and the selected cell's name.
#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "document/VelmoraDoc.h"
#include "image/Ik5.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "support/FrameList.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::CommandRouter;

namespace {

class TileListTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::Profile::setFileForTests(dir.filePath(QStringLiteral("profile.ini")));
        doc = std::make_unique<CVelmoraDoc>(dir.filePath(QStringLiteral("work")));
        frame = std::make_unique<CMainFrame>(*doc);
        CommandRouter::instance().setTargets(
            {&frame->GetView()->commands, &frame->GetMosaicView()->commands, &doc->commands, &frame->commands});
    }

    void TearDown() override
    {
        frame.reset();
        CommandRouter::instance().setTargets({});
        doc.reset();
        platform::Profile::setFileForTests({});
    }

    // Appends a tile to the document's lists and its line to the frame's list.
    void addTile(const std::string& name, const std::string& source = "/nonexistent/tile.jpg")
    {
        mosaic::TileEntry entry;
        entry.sourcePath = source;
        entry.name = name;
        entry.tempPath = "/nonexistent/tile.tmp";
        doc->tileEntries().append(entry);
        frame->AddTileLine(static_cast<int>(doc->tileNames.size()) - 1);
    }

    QStringList lines() const { return testing_support::listTexts(*frame); }

    int selectedLine() const
    {
        for (int i = 0; i < frame->GetListCount(); ++i)
            if (frame->IsListItemSelected(i))
                return i;
        return -1;
    }

    // What the user does: pick a line, double-click the picked line.
    void userSelects(int line) { frame->tileList()->setCurrentRow(line); }
    void userDoubleClicks(int line) { emit frame->tileList()->itemDoubleClicked(frame->tileList()->item(line)); }

    QTemporaryDir dir;
    std::unique_ptr<CVelmoraDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

QString line(const char* mark, const char* count, const char* name)
{
    return QString::fromUtf8(mark) + QStringLiteral("   ") + QString::fromUtf8(count) + QStringLiteral("   ")
        + QString::fromUtf8(name);
}

TEST_F(TileListTest, LineShowsTheMarkTheUseCountAndTheName)
{
    struct Case {
        int flag;
        int uses;
        const char* name;
        QString expected;
    };
    const Case cases[] = {
        {1, 0, "a.jpg", line("○", "000000", "a.jpg")},
        {1, 12, "a.jpg", line("○", "000012", "a.jpg")},
        {0, 123456, "写真 1.jpg", line("×", "123456", "写真 1.jpg")},
        {1, 1234567, "b.jpeg", line("○", "1234567", "b.jpeg")},   // shown whole, not cut
    };
    for (const Case& c : cases) {
        doc->tileEntries().clear();
        addTile(c.name);
        doc->tileUseCount[0] = c.uses;
        // The flag passed decides the mark, not the tile's stored one.
        doc->tileEnabled[0] = 1 - c.flag;
        EXPECT_EQ(frame->FormatTileLine(0, 0, c.flag), c.expected) << c.name;
    }
    // A tile outside the list has no line.
    EXPECT_TRUE(frame->FormatTileLine(0, 5, 1).isEmpty());
}

TEST_F(TileListTest, NewestTileStandsAtTheTop)
{
    addTile("A.jpg");
    addTile("B.jpg");
    addTile("C.jpg");
    EXPECT_EQ(lines(), (QStringList{line("○", "000000", "C.jpg"), line("○", "000000", "B.jpg"),
                                    line("○", "000000", "A.jpg")}));
    // Tile 0 is the bottom line; selecting it shows no picture.
    frame->SelectTileLine(0);
    EXPECT_EQ(selectedLine(), 2);
    frame->SelectTileLine(2);
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_EQ(doc->viewImage, nullptr);
}

TEST_F(TileListTest, RefreshRewritesATileLineWithItsStateAndSelectsIt)
{
    addTile("A.jpg");
    addTile("B.jpg");
    addTile("C.jpg");
    doc->tileUseCount[1] = 7;
    doc->tileEnabled[1] = 0;
    frame->RefreshTileLine(1);
    EXPECT_EQ(lines(), (QStringList{line("○", "000000", "C.jpg"), line("×", "000007", "B.jpg"),
                                    line("○", "000000", "A.jpg")}));
    EXPECT_EQ(selectedLine(), 1);
}

TEST_F(TileListTest, TileIndexOutsideTheListOrAForeignListChangesNothing)
{
    addTile("A.jpg");
    addTile("B.jpg");
    frame->SelectTileLine(1);
    doc->tileUseCount = {5, 5};
    const QStringList before = lines();
    for (int tile : {-1, 2, 100}) {
        frame->RefreshTileLine(tile);
        frame->SelectTileLine(tile);
        EXPECT_EQ(lines(), before) << tile;
        EXPECT_EQ(selectedLine(), 0) << tile;
    }
    // Another line in the list: tile lines are no longer where the tiles say.
    frame->InsertListItem(QStringLiteral("other"), 0);
    frame->RefreshTileLine(0);
    frame->SelectTileLine(0);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("other")} + before);
    EXPECT_EQ(selectedLine(), 1);
}

TEST_F(TileListTest, DoubleClickTogglesTheTileAndBack)
{
    addTile("A.jpg");
    addTile("B.jpg");
    addTile("C.jpg");
    userSelects(2);
    userDoubleClicks(2);
    EXPECT_EQ(doc->tileEnabled, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(frame->GetListText(2), line("×", "000000", "A.jpg"));
    EXPECT_EQ(selectedLine(), 2);
    userDoubleClicks(2);
    EXPECT_EQ(doc->tileEnabled, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(frame->GetListText(2), line("○", "000000", "A.jpg"));
    EXPECT_EQ(selectedLine(), 2);
}

TEST_F(TileListTest, DoubleClickDoesNothingWhenItCannotTellTheTile)
{
    struct Case {
        const char* what;
        void (*prepare)(TileListTest&);
    };
    const Case cases[] = {
        {"a mosaic run is busy",
         [](TileListTest& t) {
             t.userSelects(1);
             t.doc->busy = 1;
         }},
        {"no line is selected", [](TileListTest& t) { t.frame->SetListSel(-1); }},
        {"the list holds other lines",
         [](TileListTest& t) {
             t.frame->InsertListItem(QStringLiteral("other"), 2);
             t.userSelects(1);
         }},
    };
    for (const Case& c : cases) {
        frame->ClearList();
        doc->tileEntries().clear();
        doc->busy = 0;
        addTile("A.jpg");
        addTile("B.jpg");
        c.prepare(*this);
        const QStringList before = lines();
        frame->OnDblclkTileList();
        EXPECT_EQ(doc->tileEnabled, (std::vector<int>{1, 1})) << c.what;
        EXPECT_EQ(lines(), before) << c.what;
    }
}

TEST_F(TileListTest, CellNameShowsTheViewersSelectedCell)
{
    struct Case {
        int col, row;
        const char* text;
    };
    const Case cases[] = {{0, 0, "000_000"}, {4, 12, "004_012"}, {7, 1234, "007_1234"}};
    for (const Case& c : cases) {
        frame->GetMosaicView()->selectedCol = c.col;
        frame->GetMosaicView()->selectedRow = c.row;
        frame->ShowCellName();
        EXPECT_EQ(frame->cellNameText()->text(), QString::fromLatin1(c.text));
    }
}

class TilePictureTest : public TileListTest {
protected:
    void SetUp() override
    {
        TileListTest::SetUp();
        LoadIk5LibrariesFrom(KUORIN_BIN_DIR);
    }
    void TearDown() override
    {
        TileListTest::TearDown();
        FreeIk5Libraries();
    }
    // A w × h grey JPEG.
    std::string jpeg(const char* name, int w, int h)
    {
        CQvImage pic;
        pic.width = w;
        pic.height = h;
        pic.bytesPerPixel = 3;
        pic.EnsurePixels();
        std::fill(pic.pixels, pic.pixels + pic.BufferSize(), uint8_t(128));
        const std::string path = temp.file(name);
        EXPECT_TRUE(pic.SaveJpeg(path));
        return path;
    }
    testing_support::TempFolder temp{"kuorin-tiles"};
};

TEST_F(TilePictureTest, SelectingALineShowsItsTilePicture)
{
    addTile("wide.jpg", jpeg("wide.jpg", 40, 30));
    addTile("missing.jpg", temp.file("missing.jpg"));
    addTile("tall.jpg", jpeg("tall.jpg", 20, 50));

    userSelects(2);   // tile 0
    ASSERT_NE(doc->viewImage, nullptr);
    EXPECT_EQ(doc->viewImage->width, 40);
    EXPECT_EQ(doc->viewImage->height, 30);
    // At actual size the view scrolls over one pixel less than the picture.
    EXPECT_EQ(frame->GetView()->ScrollTotalSize(), QSize(39, 29));

    // A picture that cannot be read leaves an empty main view.
    userSelects(1);
    ASSERT_NE(doc->viewImage, nullptr);
    EXPECT_EQ(doc->viewImage->width, 0);
    EXPECT_EQ(frame->GetView()->ShownPicture(), nullptr);

    // A programmatic selection shows nothing until asked to.
    frame->SelectTileLine(2);
    EXPECT_EQ(doc->viewImage->width, 0);
    frame->ShowSelectedTile();
    EXPECT_EQ(doc->viewImage->width, 20);
    EXPECT_EQ(doc->viewImage->height, 50);

    // While a mosaic run is busy the user's selection shows nothing.
    doc->busy = 1;
    CQvImage* shown = doc->viewImage;
    userSelects(2);
    EXPECT_EQ(doc->viewImage, shown);
    EXPECT_EQ(doc->viewImage->width, 20);
}

} // namespace
