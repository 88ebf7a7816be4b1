// Composite mode: an earlier step of the editing history laid under the current picture
// and blended through the mask, with its mode window; and command 33078, which opens the
// mode window alone and grabs the capture rectangle. No history step is made.
#include "commands/EditCommand.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/CaptureStartDlg.h"
#include "commands/CompositeImageDlg.h"
#include "core/Errors.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QFile>

#include <cstring>
#include <new>
#include <optional>
#include <utility>

namespace edit {
namespace {

constexpr char kSamePicture[] = "合成画像が現在の画像と同一です。\n合成モードに入れません。";

void warn(const QString& text) { platform::prompts().messageBox(text, QMessageBox::Ok, QMessageBox::Warning); }

void showComposite()
{
    if (CVelmoraView* view = g_pVelmoraView) {
        view->displayMode = 4;
        view->InvalidateImageRect();
    }
}

// Destroys the old mode window (window and object) and shows a new one.
void replaceModeWindow(CVelmoraDoc& doc)
{
    delete doc.modeWindow;
    doc.modeWindow = nullptr;
    auto* window = new CCaptureStartDlg(g_pMainFrame);
    doc.modeWindow = window;
    // The main window deletes its children first when it goes.
    QObject::connect(window, &QObject::destroyed, &doc, [&doc, window] {
        if (doc.modeWindow == window)
            doc.modeWindow = nullptr;
    });
    window->Create();
}

// The picture as the main view shows it in `pixels`: a picture that exists only as
// layers is composed from them, or copied from its base.
void givePixelsFromLayers(CQvImage& picture)
{
    if (picture.HasPixels())
        return;
    if (picture.HasBase() && picture.HasOver() && picture.HasMask())
        picture.Compose();
    else if (picture.HasBase()) {
        picture.EnsurePixels();
        std::memcpy(picture.pixels, picture.basePixels, picture.BufferSize());
    }
}

DialogSpec compositeDialog()
{
    DialogSpec how;
    how.kind = DialogSpec::Kind::Own;
    how.modal = [](QDialog& d) { return dynamic_cast<CCompositeImageDlg&>(d).DoModal() == 1; };
    return how;
}

} // namespace

std::vector<EditCommand> CompositeCommands()
{
    return {
        {.id = res::ID_COMPOSITE_MODE, .menuText = "合成モード", .variant = Variant::OwnHandler,
         .update = Update::CompositeMode, .handler = &CVelmoraDoc::OnCompositeMode,
         // Its dialog opens on the shown step, which cannot be laid under itself.
         .effect = {.message = kSamePicture}},
        {.id = res::ID_COMPOSITE_DUMMY, .menuText = "ダミー", .variant = Variant::OwnHandler, .update = Update::None,
         .handler = &CVelmoraDoc::OnCaptureWindowTest, .effect = {.withoutPicture = true}},
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::OnCompositeMode()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture || compositeMode)
        return;
    CCompositeImageDlg dialog;
    dialog.Initialize();
    if (!edit::runDialog(dialog, edit::compositeDialog()))
        return;
    if (dialog.chosenStep == historyCurrent) {
        edit::warn(QString::fromUtf8(edit::kSamePicture));
        return;
    }
    const std::string snapshot = QFile::encodeName(GetHistoryFilePath(dialog.chosenStep)).toStdString();

    const bool wasBlocked = platform::InputBlocker::isBlocked();
    std::optional<QString> failure;
    {
        platform::InputBlocker block;
        platform::WaitCursor wait;
        try {
            // The step must still have the picture's size; only then are the layers made.
            if (CQvImage::ReadTempFileWidth(snapshot) != picture->width
                || CQvImage::ReadTempFileHeight(snapshot) != picture->height)
                throw core::FileError("history step of another size: " + snapshot);
            edit::givePixelsFromLayers(*picture);
            picture->ReadTempFileToBase(snapshot);
            picture->SetMaskLevel(128);
            picture->CopyPixelsToOver();
            picture->Compose();
        } catch (const core::FileError&) {
            failure = platform::LoadQString(res::IDS_FILE_OPEN_FAILED);
        } catch (const std::bad_alloc&) {
            failure = platform::OutOfMemoryText();
        }
    }
    platform::InputBlocker::setBlocked(wasBlocked);
    if (failure) {
        edit::warn(*failure);
        return;
    }
    edit::showComposite();
    compositeMode = 1;
    edit::replaceModeWindow(*this);
}

void CVelmoraDoc::EndCompositeMode()
{
    CQvImage* picture = viewImage;
    if (!picture)
        return;
    // The overlay's buffer becomes the picture rather than a copy of it: called from the
    // mode window, ending the mode must not need memory it could be refused.
    if (picture->HasOver()) {
        picture->FreePixels();
        picture->pixels = std::exchange(picture->overPixels, nullptr);
    }
    picture->FreeBase();
    picture->FreeOver();
    picture->FreeMask();
    edit::showComposite();
}

void CVelmoraDoc::KeepComposition()
{
    if (CQvImage* picture = viewImage) {
        try {
            // Composing needs a buffer only when the picture has none; the layers go after it.
            picture->Compose();
        } catch (const std::bad_alloc&) {
            // Called from the mode window, where no command router catches it: the mode
            // and its layers stay as they are.
            platform::WarnOutOfMemory();
            return;
        }
        picture->FreeBase();
        picture->FreeOver();
        picture->FreeMask();
    }
    compositeMode = 0;
    if (g_pMainFrame)
        g_pMainFrame->drawingTool = 0;
    edit::showComposite();
}

void CVelmoraDoc::OnCaptureWindowTest()
{
    edit::replaceModeWindow(*this);
    // In composite mode a grab would drop the layers Cancel restores the picture from.
    if (compositeMode)
        return;
    // This command holds the picture while it runs, and replaces it itself.
    const bool held = std::exchange(editStepRunning, false);
    if (CVelmoraView* view = g_pVelmoraView)
        view->GrabScreenRectAndShow();
    editStepRunning = held;
}
