// The commands that work on the layers of the picture rather than on the picture: the
// mask commands of composite mode (invert, reset, open, save), and the older layer
// commands (load a mask or an overlay, copy the base into the overlay, the four mask
// ramps and command 1). None of them makes a history step.
#include "commands/EditCommand.h"

#include "app/VelmoraView.h"
#include "commands/CustomFileDialog.h"
#include "commands/OpenMaskDlg.h"
#include "core/Errors.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QFile>
#include <QFileInfo>

#include <new>
#include <optional>
#include <utility>

namespace edit {
namespace {

void warn(int stringId)
{
    platform::prompts().messageBox(platform::LoadQString(stringId), QMessageBox::Ok, QMessageBox::Warning);
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Shows `mode` in the main view and repaints the picture's rectangle.
void showLayer(int mode)
{
    if (CVelmoraView* view = g_pVelmoraView) {
        view->displayMode = mode;
        view->InvalidateImageRect();
    }
}

void repaintWholeView()
{
    if (CVelmoraView* view = g_pVelmoraView)
        view->viewport()->update();
}

// The busy frame of the file commands: input blocked and the wait cursor for its
// lifetime; the readers' and writers' row steps leave input as it was before.
class BusyFrame {
public:
    BusyFrame() : wasBlocked(platform::InputBlocker::isBlocked()) { block.emplace(); wait.emplace(); }
    ~BusyFrame() { end(); }
    BusyFrame(const BusyFrame&) = delete;
    BusyFrame& operator=(const BusyFrame&) = delete;
    void unblock()
    {
        block.reset();
        platform::InputBlocker::setBlocked(wasBlocked);
    }
    void end()
    {
        unblock();
        wait.reset();
    }

private:
    bool wasBlocked;
    std::optional<platform::InputBlocker> block;
    std::optional<platform::WaitCursor> wait;
};

// Holds the picture's mask aside while a command builds a new one, which frees the old
// mask before it asks for its buffer: a command that runs out of memory gets the old mask
// back, so the picture stays as it was. A mask made for another size counts as none and
// is left to the builder.
class KeptMask {
public:
    explicit KeptMask(CQvImage& p) : picture(p), dirty(p.maskDirty)
    {
        if (p.HasMask())
            kept = std::exchange(p.maskPixels, nullptr);
    }
    ~KeptMask()
    {
        // A builder with nothing to do (a ramp one row long) makes no mask: the old one stays.
        if (done && picture.maskPixels) {
            CQvImage::FreeBuffer(kept);
            return;
        }
        picture.FreeMask();
        picture.maskPixels = kept;
        picture.maskDirty = dirty;
    }
    KeptMask(const KeptMask&) = delete;
    KeptMask& operator=(const KeptMask&) = delete;
    // The command has finished: the old mask goes.
    void release() { done = true; }

private:
    CQvImage& picture;
    uint8_t* kept = nullptr;
    uint8_t dirty;
    bool done = false;
};

// The mask or the overlay from a BMP file (32780, 32782).
void loadLayer(CVelmoraDoc& doc, bool mask)
{
    CQvImage* picture = EditablePicture(doc);
    if (!picture)
        return;
    if (!picture->HasBase()) {
        warn(res::IDS_NO_BASE_PICTURE);
        return;
    }
    const QString path = platform::prompts().openFileName(
        platform::FileKind::Mask, QStringLiteral("開く"), QStringLiteral("bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||"));
    if (path.isEmpty())
        return;
    const bool wasBlocked = platform::InputBlocker::isBlocked();
    try {
        // The readers report their own reasons; their result is not needed here.
        if (mask)
            picture->LoadMaskBitmap(localPath(path));
        else
            picture->LoadOverBitmap(localPath(path));
    } catch (const core::FileError&) {
        platform::InputBlocker::setBlocked(wasBlocked);
        warn(res::IDS_IMAGE_FILE_OPEN_FAILED);
        return;
    } catch (const std::bad_alloc&) {
        platform::InputBlocker::setBlocked(wasBlocked);
        warn(res::IDS_IMAGE_FILE_OPEN_FAILED);
        return;
    }
    platform::InputBlocker::setBlocked(wasBlocked);
    showLayer(mask ? 3 : 2);
}

// The mask as a ramp from the first to the last row (vertical) or column.
void maskRamp(CVelmoraDoc& doc, bool vertical, uint8_t first, uint8_t last)
{
    CQvImage* picture = EditablePicture(doc);
    if (!picture)
        return;
    KeptMask old(*picture);
    if (vertical)
        picture->SetMaskRampV(0, picture->height - 1, first, last);
    else
        picture->SetMaskRampH(0, picture->width - 1, first, last);
    old.release();
    showLayer(4);
}

DialogSpec modalOf(std::function<bool(QDialog&)> modal)
{
    DialogSpec how;
    how.kind = DialogSpec::Kind::Own;
    how.modal = std::move(modal);
    return how;
}

} // namespace

std::vector<EditCommand> MaskCommands()
{
    const auto own = [](int id, void (CVelmoraDoc::*handler)(), Update update, const char* menuText = nullptr) {
        return EditCommand{.id = id, .menuText = menuText, .variant = Variant::OwnHandler, .update = update,
                           .handler = handler};
    };
    return {
        own(res::ID_MASK_INVERT, &CVelmoraDoc::OnInvertMask, Update::CompositeCommand),
        own(res::ID_COMPOSITE_RESET_VIEW, &CVelmoraDoc::OnResetMask, Update::CompositeCommand, "初期表示に戻す"),
        own(res::ID_MASK_OPEN, &CVelmoraDoc::OnOpenMask, Update::CompositeCommand),
        own(res::ID_MASK_SAVE, &CVelmoraDoc::OnSaveMask, Update::CompositeCommand),
        own(res::ID_MASK_LOAD, &CVelmoraDoc::OnLoadMask, Update::None),
        own(res::ID_OVERLAY_LOAD, &CVelmoraDoc::OnLoadOverlay, Update::None),
        own(res::ID_OVERLAY_RESET, &CVelmoraDoc::OnResetOverlay, Update::None),
        own(res::ID_MASK_RAMP_UP, &CVelmoraDoc::OnMaskRampUp, Update::None),
        own(res::ID_MASK_RAMP_DOWN, &CVelmoraDoc::OnMaskRampDown, Update::None),
        own(res::ID_MASK_RAMP_RIGHT, &CVelmoraDoc::OnMaskRampRight, Update::None),
        own(res::ID_MASK_RAMP_LEFT, &CVelmoraDoc::OnMaskRampLeft, Update::None),
        own(res::ID_LAYER_RESET, &CVelmoraDoc::OnResetLayers, Update::None),
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::OnInvertMask()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    picture->InvertMask();
    edit::showLayer(4);
}

void CVelmoraDoc::OnResetMask()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    edit::KeptMask old(*picture);
    picture->SetMaskLevel(128);
    old.release();
    edit::showLayer(4);
}

void CVelmoraDoc::OnOpenMask()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    CCustomFileDialog files(true, QString(), QString(), 0, QStringLiteral("bmpファイル(*.bmp)|*.bmp||"));
    files.pictureWidth = picture->width;
    files.pictureHeight = picture->height;
    files.OnInitDialog();
    if (!edit::runDialog(files, edit::modalOf([](QDialog& d) {
            return dynamic_cast<CCustomFileDialog&>(d).DoModal() == 1;
        })))
        return;
    const QString path = files.GetPathName();
    if (path.isEmpty())
        return;
    COpenMaskDlg how;
    how.OnInitDialog();
    if (!edit::runDialog(how, edit::modalOf([](QDialog& d) { return dynamic_cast<COpenMaskDlg&>(d).DoModal() == 1; })))
        return;

    edit::BusyFrame busy;
    bool read = false;
    try {
        const std::string file = edit::localPath(path);
        switch (how.combineMode) {
        case 0: read = picture->LoadMaskBitmap(file); break;
        case 1: read = picture->CombineMaskBitmap(file, false); break;
        case 2: read = picture->CombineMaskBitmap(file, true); break;
        }
    } catch (const core::FileError&) {
        read = false;
    } catch (const std::bad_alloc&) {
        read = false;
    }
    if (!read) {
        busy.end();
        edit::warn(res::IDS_FILE_OPEN_FAILED);
        return;
    }
    if (picture->HasOver() && picture->HasBase())
        picture->Compose();
    edit::repaintWholeView();
}

void CVelmoraDoc::OnSaveMask()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    QString path = platform::prompts().saveFileName(platform::FileKind::Mask, QStringLiteral("名前を付けて保存"),
                                                    QStringLiteral("名称未設定"),
                                                    QStringLiteral("bmpファイル|*.bmp||"), QStringLiteral("bmp"), true);
    if (path.isEmpty())
        return;
    // A name typed without an extension is saved as a BMP file by its name.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    edit::BusyFrame busy;
    bool saved = false;
    try {
        saved = picture->SaveMask(edit::localPath(path), 1);
    } catch (const std::bad_alloc&) {
        saved = false;
    }
    if (!saved) {
        busy.end();
        edit::warn(res::IDS_FILE_SAVE_FAILED);
    }
    edit::repaintWholeView();
}

void CVelmoraDoc::OnLoadMask() { edit::loadLayer(*this, true); }

void CVelmoraDoc::OnLoadOverlay() { edit::loadLayer(*this, false); }

void CVelmoraDoc::OnResetOverlay()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    picture->CopyBaseToOver();
    edit::showLayer(2);
}

void CVelmoraDoc::OnMaskRampUp() { edit::maskRamp(*this, true, 0, 255); }

void CVelmoraDoc::OnMaskRampDown() { edit::maskRamp(*this, true, 255, 0); }

void CVelmoraDoc::OnMaskRampRight() { edit::maskRamp(*this, false, 0, 255); }

void CVelmoraDoc::OnMaskRampLeft() { edit::maskRamp(*this, false, 255, 0); }

void CVelmoraDoc::OnResetLayers()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    // The mask first, the old one held: when the overlay's buffer is then refused, the old
    // mask comes back. An overlay that is there takes the copy without a new buffer.
    edit::KeptMask old(*picture);
    picture->SetMaskLevel(255);
    picture->CopyBaseToOver();
    old.release();
    edit::showLayer(4);
}
