#pragma once
// The real main window around the editing commands: a generated picture shown, the dialogs
// a command runs noted and answered by a script, the picture, history rows and snapshots
// read back, and a filter method's result worked out on a copy to compare with.
#include "app/MainFrame.h"
#include "commands/EditCommand.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "support/FrameList.h"
#include "support/MosaicAppFixture.h"
#include "support/PreviewDialogDriver.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace testing_support {

using DialogScript = std::function<void(QDialog&)>;
using PictureMethod = std::function<void(CQvImage&)>;

// A script that sets the members of the one dialog class it is written for.
template <class Dlg>
DialogScript answer(std::function<void(Dlg&)> set)
{
    return [set](QDialog& d) { set(dynamic_cast<Dlg&>(d)); };
}

// The mode stored in the first of these dialog classes that `d` is (-1: none of them).
template <class... Dlgs>
int modeOf(QDialog& d)
{
    int mode = -1;
    (void)((dynamic_cast<Dlgs*>(&d) ? (mode = dynamic_cast<Dlgs*>(&d)->mode, true) : false) || ...);
    return mode;
}

// A buffer's bytes; empty when there is no buffer.
inline QByteArray bufferBytes(const uint8_t* buffer, size_t size)
{
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), int(size)) : QByteArray();
}

// How the copy a method runs on is made from the shown picture.
struct CopyOptions {
    bool commit = true;     // its pixels committed to the base first, as a command's step does
    bool overlay = false;   // the shown picture's overlay, if any, copied along
};

// What `method` makes of a copy of the shown picture, run under a quiet host so that the
// main window's bar, status line and input are left alone.
inline std::unique_ptr<CQvImage> methodOnCopy(const CQvImage& shown, const PictureMethod& method,
                                              CopyOptions how = {})
{
    core::RecordingHost quiet;
    core::ScopedHost scoped(quiet);
    auto copy = std::make_unique<CQvImage>(shown.width, shown.height, 0, 0, 0);
    copy->EnsurePixels();
    std::memcpy(copy->pixels, shown.pixels, shown.BufferSize());
    if (how.overlay && shown.overPixels) {
        copy->overPixels = CQvImage::AllocPictureBuffer(shown.width, shown.height);
        std::memcpy(copy->overPixels, shown.overPixels, shown.BufferSize());
    }
    if (how.commit)
        copy->CommitToBase();
    method(*copy);
    return copy;
}

class EditCommandFixture : public MosaicAppFixture {
protected:
    using ModeReader = int (*)(QDialog&);

    // With a mode reader, every dialog a command runs is counted, its class and mode noted,
    // `script` applied and OK given unless `answerOk` says otherwise; without one the test
    // installs a runner of its own.
    explicit EditCommandFixture(const char* tempPrefix, ModeReader modeReader = nullptr)
        : MosaicAppFixture(tempPrefix), modeReader(modeReader)
    {
    }

    void SetUp() override
    {
        MosaicAppFixture::SetUp();
        if (!modeReader)
            return;
        edit::setDialogRunner([this](QDialog& d) {
            ++dialogRuns;
            dialogClass = d.metaObject()->className();
            dialogMode = modeReader(d);
            noteDialog(d);
            if (script)
                script(d);
            return answerOk;
        });
    }
    void TearDown() override
    {
        edit::setDialogRunner({});
        MosaicAppFixture::TearDown();
    }

    // What a test notes of a dialog before the script answers it.
    virtual void noteDialog(QDialog&) {}

    // The script for the next command; the dialogs noted so far are forgotten.
    void scriptNext(DialogScript next)
    {
        script = std::move(next);
        dialogRuns = 0;
        dialogClass.clear();
        dialogMode = -2;
    }
    // The command ran one dialog, of this class and given this mode.
    void expectOneDialog(const char* className, int mode) const
    {
        EXPECT_EQ(dialogRuns, 1);
        EXPECT_EQ(dialogClass, className);
        EXPECT_EQ(dialogMode, mode);
    }

    // A generated picture; it comes with a base layer.
    void openPicture(int w, int h)
    {
        delete doc->viewImage;
        doc->viewImage = MakeGeneratedPicture(w, h);
    }
    CQvImage& picture() const { return *doc->viewImage; }
    QByteArray pixels() const { return bufferBytes(picture().pixels, picture().BufferSize()); }
    // The pixels a method makes of a copy of the shown picture.
    QByteArray expected(const PictureMethod& method, CopyOptions how = {}) const
    {
        const auto copy = methodOnCopy(picture(), method, how);
        return bufferBytes(copy->pixels, copy->BufferSize());
    }
    // The history list's rows, oldest first.
    QStringList rows() const { return listTexts(*frame); }
    // The snapshot files in the work folder, by name.
    QStringList workFiles() const
    {
        return QDir(doc->workFolder).entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
    }
    // The pixels of a history step's snapshot.
    QByteArray snapshot(int step) const
    {
        CQvImage read;
        read.ReadTempFile(QFile::encodeName(doc->GetHistoryFilePath(step)).toStdString());
        return bufferBytes(read.pixels, read.BufferSize());
    }
    // After every command: input given back, no cursor left over.
    void expectWindowFree() const
    {
        EXPECT_FALSE(platform::InputBlocker::isBlocked());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    DialogScript script;
    bool answerOk = true;
    int dialogRuns = 0;
    std::string dialogClass;
    int dialogMode = -2;

private:
    ModeReader modeReader;
};

} // namespace testing_support
