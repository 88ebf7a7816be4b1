// The commands that replace or save the picture the editing commands work on: open a BMP
// file, make a new one-colour picture, save as BMP, JPEG, PNG or TIFF by the extension.
// None of them makes a history step: the indices, rows and snapshot files stay.
#include "commands/EditCommand.h"

#include "app/VelmoraView.h"
#include "core/Color.h"
#include "core/Errors.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "mosaic/RZNView.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace edit {
namespace {

void warn(int stringId)
{
    platform::prompts().messageBox(platform::LoadQString(stringId), QMessageBox::Ok, QMessageBox::Warning);
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QRect toQRect(const core::Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Every view of the document shows its picture again.
void repaintAllViews()
{
    if (CVelmoraView* view = g_pVelmoraView)
        view->viewport()->update();
    if (CRZNView* viewer = g_pRZNView)
        viewer->viewport()->update();
}

// The save format of an extension (0 JPEG, 1 BMP, 2 PNG, 3 TIFF), -1 for any other. Case
// does not matter, and the long forms "jpeg" and "tiff" count as "jpg" and "tif".
int saveFormatOf(const QString& path)
{
    QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("jpeg"))
        ext = QStringLiteral("jpg");
    else if (ext == QLatin1String("tiff"))
        ext = QStringLiteral("tif");
    const char* known[] = {"jpg", "bmp", "png", "tif"};
    for (int format = 0; format < 4; ++format)
        if (ext == QLatin1String(known[format]))
            return format;
    return -1;
}

} // namespace

std::vector<EditCommand> ImageFileCommands()
{
    return {
        {.id = res::ID_FILE_OPEN_IMAGE, .variant = Variant::OwnHandler, .update = Update::None,
         .handler = &CVelmoraDoc::OnOpenImage, .effect = {.withoutPicture = true}},
        {.id = res::ID_FILE_NEW_IMAGE, .variant = Variant::OwnHandler, .update = Update::None,
         .handler = &CVelmoraDoc::OnNewImage, .effect = {.withoutPicture = true}},
        {.id = res::ID_FILE_SAVE_IMAGE_AS, .menuText = "別名で保存", .variant = Variant::OwnHandler,
         .update = Update::SaveImageAs, .handler = &CVelmoraDoc::OnSaveImageAs},
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::OnOpenImage()
{
    const QString path = platform::prompts().openFileName(
        platform::FileKind::EditPicture, QStringLiteral("開く"),
        QStringLiteral("bmpファイル(*.bmp)|*.bmp|jpgファイル(*.jpg)|*.jpg||"));
    if (path.isEmpty())
        return;
    // Read into a picture of its own: the shown one goes only for a completely read one.
    const bool wasBlocked = platform::InputBlocker::isBlocked();
    std::unique_ptr<CQvImage> opened;
    try {
        opened = std::make_unique<CQvImage>();
        opened->LoadBitmapAsBase(edit::localPath(path));
    } catch (const core::FileError&) {
        opened.reset();
    } catch (const std::bad_alloc&) {
        opened.reset();
    }
    platform::InputBlocker::setBlocked(wasBlocked);
    if (!opened || !opened->HasBase()) {
        edit::warn(res::IDS_IMAGE_FILE_OPEN_FAILED);
        return;
    }
    delete viewImage;
    viewImage = opened.release();
    // The display mode stays as it was; zoom and scroll sizes follow the opened picture's
    // size, as after a new picture.
    CVelmoraView* view = g_pVelmoraView;
    if (view)
        view->UpdateZoom();
    edit::repaintAllViews();
    if (view)
        view->UpdateScrollSizes();
}

void CVelmoraDoc::OnNewImage()
{
    newImageFlag = 1;
    if (!edit::runDialog(fillDlg, edit::fillDialog()))
        return;
    const uint32_t color = fillDlg.color;
    std::unique_ptr<CQvImage> made;
    try {
        made = std::make_unique<CQvImage>(fillDlg.width, fillDlg.height, core::colorRefRed(color),
                                          core::colorRefGreen(color), core::colorRefBlue(color));
    } catch (const std::bad_alloc&) {
        // A size the buffer cap refuses lands here too; the old picture stays.
        platform::WarnOutOfMemory();
        return;
    }
    CVelmoraView* view = g_pVelmoraView;
    const core::Rect before = view ? view->GetImageRect() : core::Rect{};
    delete viewImage;
    viewImage = made.release();
    if (!view)
        return;
    view->UpdateZoom();
    view->displayMode = 1;
    view->viewport()->update(edit::toQRect(before).united(edit::toQRect(view->GetImageRect())));
    view->UpdateScrollSizes();
}

void CVelmoraDoc::OnSaveImageAs()
{
    CQvImage* picture = edit::EditablePicture(*this);
    if (!picture)
        return;
    QString path = platform::prompts().saveFileName(
        platform::FileKind::EditPicture, QStringLiteral("名前を付けて保存"), QStringLiteral("名称未設定"),
        QStringLiteral("bmpファイル|*.bmp|Jpegファイル(*.jpg)|*.jpg|PNGファイル(*.png)|*.png||"),
        QStringLiteral("bmp"), true);
    if (path.isEmpty())
        return;
    // Not every file dialog applies the default suffix: a bare name is saved as a BMP.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");

    const bool wasBlocked = platform::InputBlocker::isBlocked();
    bool saved = false;
    {
        platform::InputBlocker block;
        platform::WaitCursor wait;
        const int format = edit::saveFormatOf(path);
        if (format >= 0) {
            try {
                // A picture just opened or made lives in its base alone: that is the picture.
                if (!picture->HasPixels() && picture->HasBase()) {
                    picture->EnsurePixels();
                    std::memcpy(picture->pixels, picture->basePixels, picture->BufferSize());
                }
                saved = picture->SaveImage(edit::localPath(path), format);
            } catch (const std::bad_alloc&) {
                saved = false;
            }
        }
    }
    platform::InputBlocker::setBlocked(wasBlocked);
    if (!saved)
        edit::warn(res::IDS_FILE_SAVE_FAILED);
    if (CVelmoraView* view = g_pVelmoraView) {
        view->displayMode = 4;
        view->viewport()->update();
    }
}
