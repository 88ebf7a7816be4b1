// command_bench: runs one editing command of the real program on a snapshot file and
// times it, as filter_bench does for one filter method.
//   command_bench --id ID --in IN.snap --out OUT.snap [--set CONTROL=VALUE ...] [--repeat N]
// The program starts offscreen on private folders, opens IN as the picture and sends ID
// through the router. Its dialog is answered with OK: the start values, or the values
// --set gives by control id (a slider's position, an edit's text, the index of a radio
// counted from the given radio, a check box's 0 or 1). A colour question is answered with
// the colour it opens on. One line "time: S" per run, from the command to the end of its
// repaint; OUT receives the picture of the last run. Every failure prints one line to
// standard error and exits with 1.
#include "CommandLine.h"
#include "FilterRegistry.h"

#include "app/MainFrame.h"
#include "app/MosaicApp.h"
#include "commands/EditCommand.h"
#include "dialogs/PreviewDialog.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "platform/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Failure = filter_bench::UsageError;

struct Setting {
    int control = 0;
    std::string value;
};

struct Options {
    int id = 0;
    std::string in;
    std::string out;
    std::vector<Setting> settings;
    int repeat = 1;
};

using filter_bench::parseInt;

Options parseOptions(int argc, char** argv)
{
    Options o;
    bool haveId = false;
    auto take = [&](const std::string& flag, const std::string& value) {
        if (flag == "--id") {
            haveId = true;
            if (!parseInt(value, o.id))
                throw Failure("--id needs a command id, got \"" + value + "\"");
        } else if (flag == "--in") {
            o.in = value;
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--set") {
            const size_t eq = value.find('=');
            Setting s;
            if (eq == std::string::npos || !parseInt(value.substr(0, eq), s.control))
                throw Failure("--set needs CONTROL=VALUE, got \"" + value + "\"");
            s.value = value.substr(eq + 1);
            o.settings.push_back(std::move(s));
        } else if (flag == "--repeat") {
            o.repeat = filter_bench::parseRepeat(value);
        } else {
            return false;
        }
        return true;
    };
    filter_bench::readFlags(argc, argv, take, {"--set"});
    if (!haveId || o.in.empty() || o.out.empty())
        throw Failure("usage: command_bench --id ID --in IN.snap --out OUT.snap [--set CONTROL=VALUE ...] [--repeat N]");
    return o;
}

// Snapshot rows and the picture object share their layout.
CQvImage* pictureOf(const filter_bench::Picture& in)
{
    auto* picture = new CQvImage();
    picture->width = in.width;
    picture->height = in.height;
    picture->bytesPerPixel = 3;
    picture->bitCount = 24;
    picture->EnsurePixels();
    if (picture->BufferSize() != in.rows.size())
        throw Failure("the snapshot's rows do not fit its size");
    std::memcpy(picture->pixels, in.rows.data(), in.rows.size());
    return picture;
}

filter_bench::Picture snapshotOf(const CQvImage& picture)
{
    filter_bench::Picture out;
    out.width = picture.width;
    out.height = picture.height;
    out.rows.assign(picture.pixels, picture.pixels + picture.BufferSize());
    return out;
}

// Colours are answered with the colour the dialog opens on.
class BenchPrompts : public platform::ScriptedPrompts {
public:
    std::optional<QColor> showColorDialog(const QColor& initial) override
    {
        ScriptedPrompts::showColorDialog(initial);
        return initial;
    }
};

// Puts one --set value into its control; false when the control does not take it.
bool applySetting(dialogs::PreviewDialog& dialog, const Setting& s)
{
    int number = 0;
    if (auto* slider = dialog.item<QSlider>(s.control)) {
        if (!parseInt(s.value, number) || number < slider->minimum() || number > slider->maximum())
            return false;
        slider->setValue(number);
        // The frame reads a slider at its release, as a user's drag ends.
        const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
        return true;
    }
    if (auto* edit = dialog.item<QLineEdit>(s.control)) {
        edit->setText(QString::fromStdString(s.value));
        return true;
    }
    if (dialog.item<QRadioButton>(s.control)) {
        if (!parseInt(s.value, number) || number < 0)
            return false;
        auto* chosen = dialog.item<QRadioButton>(s.control + number);
        if (!chosen || !chosen->isEnabled())
            return false;
        chosen->click();
        return true;
    }
    if (auto* box = dialog.item<QCheckBox>(s.control)) {
        if (!parseInt(s.value, number) || (number != 0 && number != 1) || !box->isEnabled())
            return false;
        if (box->isChecked() != (number == 1))
            box->click();
        return true;
    }
    return false;
}

// Standard error carries only the tool's own failure line: the offscreen platform's
// remarks go nowhere.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "command_bench: %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietQt);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    try {
        const Options o = parseOptions(argc, argv);
        const edit::EditCommand* row = nullptr;
        for (const edit::EditCommand& r : edit::EditCommandTable())
            if (r.id == o.id)
                row = &r;
        if (!row)
            throw Failure("unknown command id " + std::to_string(o.id));

        filter_bench::Picture in;
        try {
            in = filter_bench::loadSnapshot(o.in);
        } catch (const std::exception& e) {
            throw Failure(std::string("cannot read ") + o.in + ": " + e.what());
        }

        // A private profile, work folder and instance lock: the tool runs beside an open program.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            throw Failure("cannot make a temporary folder");
        QDir().mkpath(scratch.path() + QStringLiteral("/runtime"));
        QDir().mkpath(scratch.path() + QStringLiteral("/start"));
        platform::Profile::setFileForTests(scratch.path() + QStringLiteral("/profile.ini"));
        BenchPrompts prompts;
        platform::ScopedPrompts scopedPrompts(prompts);

        CMosaicApp app;
        app.runtimeDirOverride = scratch.path() + QStringLiteral("/runtime");
        app.startDirOverride = scratch.path() + QStringLiteral("/start");
        app.workFolderOverride = scratch.path() + QStringLiteral("/work");
        if (!app.InitInstance({QStringLiteral("kuorin")}))
            throw Failure("the program did not start");
        CVelmoraDoc& doc = *app.GetDocument();

        std::optional<std::string> refused;
        edit::setDialogRunner([&](QDialog& d) {
            auto* dialog = dynamic_cast<dialogs::PreviewDialog*>(&d);
            if (!dialog) {
                refused = "the command's dialog cannot be answered here";
                return false;
            }
            dialog->Initialize();
            for (const Setting& s : o.settings)
                if (!applySetting(*dialog, s)) {
                    refused = "the dialog has no control " + std::to_string(s.control) + " taking \"" + s.value + "\"";
                    return false;
                }
            if (!dialog->UpdateData(true)) {
                refused = "the dialog refused the values";
                return false;
            }
            return true;
        });

        double seconds = 0;
        for (int i = 0; i < o.repeat; ++i) {
            delete doc.viewImage;
            doc.viewImage = pictureOf(in);
            // The older masked commands work on a picture that still holds its base.
            if (edit::has(row->variant, edit::Variant::LegacyMasked))
                doc.viewImage->CommitToBase();
            const int newestBefore = doc.historyNewest;
            QElapsedTimer clock;
            clock.start();
            platform::CommandRouter::instance().execute(row->id);
            // The repaint the command asked for.
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
            seconds = clock.nsecsElapsed() * 1e-9;
            if (refused)
                throw Failure(*refused);
            if (doc.historyNewest == newestBefore || !edit::EditablePicture(doc) || !doc.viewImage->pixels)
                throw Failure("command " + std::to_string(o.id) + " made no picture");
            std::printf("time: %.3f\n", seconds);
        }
        std::fflush(stdout);
        edit::setDialogRunner({});
        try {
            filter_bench::saveSnapshot(snapshotOf(*doc.viewImage), o.out);
        } catch (const std::exception& e) {
            throw Failure(std::string("cannot write ") + o.out + ": " + e.what());
        }
        app.ExitInstance();
        platform::Profile::setFileForTests({});
        return 0;
    } catch (const std::exception& e) {
        filter_bench::printFailure("command_bench", e);
        // Leave without tearing down the half-started program.
        std::_Exit(1);
    }
}
