// The command_bench command line: its failures, and its pictures against the same
// command run in the main window here with the same answers.
#include "FilterRegistry.h"

#include "app/MainFrame.h"
#include "commands/EditCommand.h"
#include "dialogs/PreviewDialog.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QProcess>
#include <QRegularExpression>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What one command_bench run leaves behind. The exit code is -1 when the process did not end
// normally. Standard error is split into non-empty lines, so a refusal can be counted as exactly
// one line.
struct Result {
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

// Accepts the colour picker's starting colour unchanged, so a colour command run in the window
// gets its opening colour and nothing else.
class ColourAnswer : public platform::ScriptedPrompts {
public:
    std::optional<QColor> showColorDialog(const QColor& initial) override { return initial; }
};

class CommandBenchCli : public testing_support::MosaicAppFixture {
protected:
    CommandBenchCli() : MosaicAppFixture("kuorin-command-bench") {}

    // Writes a generated 64 × 48 picture to in.snap in the fixture's directory. source keeps the
    // same bytes, so directRun can rebuild the picture without reading the file back. out.snap is
    // only named here; the command line writes it.
    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        in = dir.filePath(QStringLiteral("in.snap")).toStdString();
        out = dir.filePath(QStringLiteral("out.snap")).toStdString();
        std::unique_ptr<CQvImage> picture(testing_support::MakeGeneratedPicture(64, 48));
        source.width = picture->width;
        source.height = picture->height;
        // BufferSize covers stride × height, row padding included. rows therefore holds the padded
        // rows exactly as the picture stores them.
        source.rows.assign(picture->pixels, picture->pixels + picture->BufferSize());
        filter_bench::saveSnapshot(source, in);
    }

    // Starts the built command_bench binary and waits up to 120000 ms. A timeout fails the test,
    // but whatever output exists is still read. A crash or kill gives exitCode -1, which no
    // expectation here accepts.
    Result run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(KUORIN_BIN_DIR "/command_bench"), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        Result r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.errLines = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return r;
    }
    // The --in/--out pair that every run appends, except the "no --out" refusal.
    QStringList files() const { return {QStringLiteral("--in"), QString::fromStdString(in), QStringLiteral("--out"),
                                        QString::fromStdString(out)}; }

    // The command sent here as the sweep sends it: the snapshot opened as the picture, the
    // dialog answered with its start values, the colour with the one it opens on.
    std::vector<uint8_t> directRun(int id)
    {
        ColourAnswer colours;
        platform::ScopedPrompts scopedColours(colours);
        // Stands in for showing the dialog. Initialize loads the start values and UpdateData(true)
        // reads them back as OK would. Its result is the dialog's answer. The runner is cleared
        // right after the send, so later sends do not reuse it.
        edit::setDialogRunner([](QDialog& d) {
            auto& dialog = dynamic_cast<dialogs::PreviewDialog&>(d);
            dialog.Initialize();
            return dialog.UpdateData(true);
        });
        // Replaces the document's picture with a fresh 24-bit copy of source. EnsurePixels
        // allocates the buffer before the memcpy. The copy of source.rows.size() bytes fits only
        // because the picture has the same size and depth as the one saved in SetUp.
        delete doc->viewImage;
        auto* picture = new CQvImage();
        picture->width = source.width;
        picture->height = source.height;
        picture->bytesPerPixel = 3;
        picture->bitCount = 24;
        picture->EnsurePixels();
        std::memcpy(picture->pixels, source.rows.data(), source.rows.size());
        doc->viewImage = picture;
        // The command must add exactly one history step. The returned bytes are the whole picture
        // after the command, padding included, for a full comparison with the file the command
        // line wrote.
        const int before = doc->historyNewest;
        send(id);
        edit::setDialogRunner({});
        EXPECT_EQ(doc->historyNewest, before + 1);
        return std::vector<uint8_t>(doc->viewImage->pixels, doc->viewImage->pixels + doc->viewImage->BufferSize());
    }

    std::string in, out;
    filter_bench::Picture source;
};

// Returns the id of the first table row whose dialog is a colour dialog, or 0 when there is none.
// The test refuses 0 with ASSERT_NE.
int firstColourRow()
{
    for (const edit::EditCommand& row : edit::EditCommandTable())
        if (row.dialog.kind == edit::DialogSpec::Kind::Color)
            return row.id;
    return 0;
}

} // namespace

// Each refusal must exit with 1, write exactly one line to standard error and write nothing to
// standard output. The cases use id 1234567 as an id outside the table, control 9999 as one the
// dialog lacks, and position 100000 as one above the slider's range.
TEST_F(CommandBenchCli, RefusalsPrintOneLineAndExitWithOne)
{
    struct Case {
        const char* name;
        QStringList args;
    };
    const std::vector<Case> cases = {
        {"unknown id", QStringList{QStringLiteral("--id"), QStringLiteral("1234567")} + files()},
        {"no such control",
         QStringList{QStringLiteral("--id"), QString::number(res::ID_OUTLINE_DRAW), QStringLiteral("--set"),
                     QStringLiteral("9999=3")} + files()},
        {"slider position out of range",
         QStringList{QStringLiteral("--id"), QString::number(res::ID_OUTLINE_DRAW), QStringLiteral("--set"),
                     QStringLiteral("%1=100000").arg(res::IDC_SLIDER2)} + files()},
        {"no --out", QStringList{QStringLiteral("--id"), QString::number(res::ID_OUTLINE_DRAW), QStringLiteral("--in"),
                                 QString::fromStdString(in)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.errLines.size(), 1) << r.errLines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Runs the first colour row and ID_OUTLINE_DRAW through the command line with --repeat 2. Two
// lines of the form "time: N.NNN" are expected, one per repeat. out.snap is then compared with the
// same command run in the window on the same source.
TEST_F(CommandBenchCli, ColourAndDialogCommandsGiveTheMainWindowsPicture)
{
    const int colourRow = firstColourRow();
    ASSERT_NE(colourRow, 0);
    for (int id : {colourRow, res::ID_OUTLINE_DRAW}) {
        SCOPED_TRACE(id);
        const Result r = run(QStringList{QStringLiteral("--id"), QString::number(id), QStringLiteral("--repeat"),
                                         QStringLiteral("2")} + files());
        ASSERT_EQ(r.exitCode, 0) << r.errLines.join(QLatin1Char('|')).toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^time: \\d+\\.\\d{3}$")).match(line).hasMatch())
                << line.toStdString();
        const filter_bench::Picture got = filter_bench::loadSnapshot(out);
        // directRun comes after loading the file, so doc->viewImage holds the window's result when
        // the sizes are compared.
        const std::vector<uint8_t> expected = directRun(id);
        EXPECT_EQ(got.width, doc->viewImage->width);
        EXPECT_EQ(got.height, doc->viewImage->height);
        EXPECT_TRUE(got.rows == expected);
    }
}
