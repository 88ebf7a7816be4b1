// The document's tile-list commands, opening the background picture, going back and
// forward between the background and the last mosaic, and the update handlers that
// enable the mosaic commands.
#include "document/VelmoraDoc.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "image/QvImage.h"
#include "mosaic/BackgroundRotationDlg.h"
#include "mosaic/RZNView.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "resources/Ids.h"

#include <QFile>

#include <memory>

namespace {

// The open dialogs match it in either case (".JPG", ".Jpeg").
const QString kBackgroundFilter = QStringLiteral("Jpegファイル(*.jpg,*.jpeg)|*.jp*g||");
const QString kOpenFailedHint =
    QStringLiteral("クオリンはPCにインストールし、アプリケーションメニューから起動するようにしてください。"
                   "それでもうまくいかない場合は、他のソフトをすべて終了した状態で試してみてください。");

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool captureActive() { return g_pVelmoraView && g_pVelmoraView->captureActive; }
bool captureAreaShown() { return g_pVelmoraView && g_pVelmoraView->captureRangeShown; }

int tileListLines(const CVelmoraDoc& doc)
{
    return g_pMainFrame ? g_pMainFrame->GetListCount() : int(doc.tileNames.size());
}

void dropPicture(CQvImage*& picture)
{
    if (!picture)
        return;
    picture->FreePixels();
    delete picture;
    picture = nullptr;
}

// Zoom and scroll sizes of the viewer follow a new picture; the pane is painted again.
void refreshMosaicView()
{
    if (!g_pRZNView)
        return;
    g_pRZNView->UpdateZoom();
    g_pRZNView->UpdateScrollSizes();
    g_pRZNView->viewport()->update();
}

void deleteSnapshot(const CVelmoraDoc& doc, int n)
{
    try {
        CQvImage::DeleteFileIfExists(localPath(doc.GetTempFilePath(n)));
    } catch (const core::FileError&) {
        // A snapshot that cannot be removed is written over by the next run.
    }
}

} // namespace

void CVelmoraDoc::RegisterMosaicCommands()
{
    commands.on(res::ID_MOSAIC_OPEN_BACKGROUND, [this] { OnOpenBackgroundImage(); });
    commands.on(res::ID_TILE_ADD_FILE, [this] { OnAddTileFile(); });
    commands.on(res::ID_TILE_ADD_FOLDER, [this] { OnAddTileFolder(); });
    commands.on(res::ID_TILE_CLEAR_LIST, [this] { OnClearTileList(); });
    commands.on(res::ID_MOSAIC_BACK, [this] { OnMosaicBack(); });
    commands.on(res::ID_MOSAIC_FORWARD, [this] { OnMosaicForward(); });

    const auto update = [this](int id, void (CVelmoraDoc::*handler)(platform::CommandUI&)) {
        commands.onUpdate(id, [this, handler](platform::CommandUI& ui) { (this->*handler)(ui); });
    };
    update(res::ID_MOSAIC_OPEN_BACKGROUND, &CVelmoraDoc::OnUpdateOpenBackground);
    update(res::ID_TILE_ADD_FILE, &CVelmoraDoc::OnUpdateOpenBackground);
    update(res::ID_TILE_ADD_FOLDER, &CVelmoraDoc::OnUpdateAddTileFolder);
    update(res::ID_TILE_CLEAR_LIST, &CVelmoraDoc::OnUpdateClearTileList);
    update(res::ID_MOSAIC_BACK, &CVelmoraDoc::OnUpdateMosaicBack);
    update(res::ID_MOSAIC_FORWARD, &CVelmoraDoc::OnUpdateMosaicForward);
    for (int id : {res::ID_MOSAIC_CREATE_HQ, res::ID_MOSAIC_CREATE_FAST, res::ID_MOSAIC_VIEW_HQ,
                   res::ID_MOSAIC_VIEW_FAST})
        update(id, &CVelmoraDoc::OnUpdateCreateMosaic);
}

// ----- tile list

bool CVelmoraDoc::LoadTileImage(int i)
{
    dropPicture(tileImage);
    if (i < 0 || size_t(i) >= tileTempPaths.size())
        return false;
    tileImage = new CQvImage;
    if (tileImage->LoadImageFile(tileTempPaths[size_t(i)]))
        return true;
    dropPicture(tileImage);
    return false;
}

// The statistics go with the tiles they describe: the next run analyses the new list.
void CVelmoraDoc::ClearTileList()
{
    tileEntries().clear();
    tileStatistics().clear();
}

void CVelmoraDoc::DeleteTileTempFiles()
{
    for (const std::string& path : tileTempPaths) {
        try {
            CQvImage::DeleteFileIfExists(path);
        } catch (const core::FileError&) {
            // One file that cannot be removed does not keep the others.
        }
    }
}

namespace {

// The newest tile's line (at the top) is selected and its picture shown.
void showNewestTile(const CVelmoraDoc& doc)
{
    if (!g_pMainFrame || doc.tileNames.empty())
        return;
    g_pMainFrame->SelectTileLine(int(doc.tileNames.size()) - 1);
    g_pMainFrame->ShowSelectedTile();
}

} // namespace

void CVelmoraDoc::OnAddTileFile()
{
    if (busy)
        return;
    if (g_pVelmoraView)
        g_pVelmoraView->AddTileFile();
    showNewestTile(*this);
}

void CVelmoraDoc::OnAddTileFolder()
{
    if (busy)
        return;
    if (g_pVelmoraView)
        g_pVelmoraView->ChooseTileFolder();
    showNewestTile(*this);
}

void CVelmoraDoc::OnClearTileList()
{
    if (busy)
        return;
    const int answer = platform::prompts().messageBox(QStringLiteral("コマ画像リストをクリアしますか。"),
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    if (answer != QMessageBox::Yes)
        return;
    ClearTileList();
    if (g_pMainFrame)
        g_pMainFrame->ClearList();
    dropPicture(viewImage);
    if (g_pVelmoraView)
        g_pVelmoraView->viewport()->update();
}

// ----- background and mosaic

std::unique_ptr<CQvImage> CVelmoraDoc::ReadSnapshot(int n) const
{
    auto picture = std::make_unique<CQvImage>();
    picture->bytesPerPixel = 3;
    try {
        picture->ReadTempFile(localPath(GetTempFilePath(n)));
    } catch (const core::FileError&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return picture;
}

namespace {

// A snapshot that cannot be read back is reported as a file that cannot be opened.
void snapshotUnreadable()
{
    platform::prompts().messageBox(platform::LoadQString(res::IDS_FILE_OPEN_FAILED), QMessageBox::Ok,
                                   QMessageBox::Warning);
}

// The background of the last run, from snapshot 0; false leaves the shown picture.
bool showRunBackground(CVelmoraDoc& doc)
{
    auto picture = doc.ReadSnapshot(0);
    if (!picture)
        return false;
    dropPicture(doc.backgroundImage);
    doc.backgroundImage = picture.release();
    refreshMosaicView();
    doc.backgroundShown = 1;
    return true;
}

} // namespace

void CVelmoraDoc::OnMosaicBack()
{
    if (busy)
        return;
    // The shown picture is replaced only by a snapshot that could be read whole.
    if (!showRunBackground(*this))
        snapshotUnreadable();
}

void CVelmoraDoc::RestoreBackgroundAfterAbort()
{
    if (showRunBackground(*this))
        return;
    // Neither the background nor a finished mosaic: creation, forward and the tile outputs
    // wait for a background to be opened. Back is not offered for a snapshot that failed.
    dropPicture(backgroundImage);
    backgroundShown = 0;
    backgroundSaved = 0;
    refreshMosaicView();
    snapshotUnreadable();
}

bool CVelmoraDoc::CompletedMosaicShown() const { return backgroundImage && lastRun.present && !backgroundShown; }

void CVelmoraDoc::OnMosaicForward()
{
    if (busy)
        return;
    auto picture = ReadSnapshot(1);
    if (!picture) {
        snapshotUnreadable();
        return;
    }
    dropPicture(backgroundImage);
    backgroundImage = picture.release();
    // The snapshot holds the unmasked mosaic: a mask that was shown is painted again.
    if (maskDefined && maskShown) {
        maskShown = 0;
        ApplyCellMask();
        maskShown = 1;
    }
    refreshMosaicView();
    backgroundShown = 0;
}

void CVelmoraDoc::OnOpenBackgroundImage()
{
    if (busy)
        return;
    const QString path = platform::prompts().openFileName(platform::FileKind::Background, QStringLiteral("開く"),
                                                          kBackgroundFilter);
    if (path.isEmpty())
        return;

    core::Host& host = core::host();
    host.beginWaitCursor();
    host.disableMainWindow();

    if (backgroundImage)
        dropPicture(backgroundImage);
    // The last run's snapshots belong to the old picture, also when a failed restore has
    // already dropped it: back and forward end here.
    if (backgroundSaved) {
        deleteSnapshot(*this, 0);
        backgroundSaved = 0;
    }
    if (mosaicSaved) {
        deleteSnapshot(*this, 1);
        mosaicSaved = 0;
    }

    backgroundImage = new CQvImage;
    if (backgroundImage->LoadImageFile(localPath(path))) {
        // The new picture is what the viewer shows, and what settings and a run work on.
        backgroundShown = 1;
        if (g_pRZNView) {
            g_pRZNView->UpdateZoom();
            g_pRZNView->FitToWindow();
            g_pRZNView->viewport()->update();
        }
        CBackgroundRotationDlg dlg(g_pMainFrame);
        if (dlg.DoModal() == 1 && dlg.rotation >= 1 && dlg.rotation <= 3) {
            switch (dlg.rotation) {
            case 1: backgroundImage->TurnRight90(); break;
            case 2: backgroundImage->TurnLeft90(); break;
            case 3: backgroundImage->Turn180(); break;
            }
            if (g_pRZNView) {
                g_pRZNView->UpdateZoom();
                g_pRZNView->FitToWindow();
                g_pRZNView->viewport()->update();
            }
        }
        host.enableMainWindow();
    } else {
        host.enableMainWindow();
        platform::prompts().messageBox(platform::LoadQString(res::IDS_FILE_OPEN_FAILED), QMessageBox::Ok,
                                       QMessageBox::Warning);
        platform::prompts().messageBox(kOpenFailedHint, QMessageBox::Ok, QMessageBox::Warning);
        dropPicture(backgroundImage);
        refreshMosaicView();
    }
    host.endWaitCursor();
}

// ----- update handlers

void CVelmoraDoc::OnUpdateOpenBackground(platform::CommandUI& ui) { ui.Enable(!busy && !captureActive()); }

void CVelmoraDoc::OnUpdateAddTileFolder(platform::CommandUI& ui)
{
    ui.Enable(!busy && !captureActive() && tileListLines(*this) == 0);
}

void CVelmoraDoc::OnUpdateClearTileList(platform::CommandUI& ui)
{
    ui.Enable(!busy && !captureActive() && tileListLines(*this) >= 1);
}

void CVelmoraDoc::OnUpdateMosaicBack(platform::CommandUI& ui) { ui.Enable(!backgroundShown && backgroundSaved && !busy); }

void CVelmoraDoc::OnUpdateMosaicForward(platform::CommandUI& ui) { ui.Enable(backgroundShown && mosaicSaved && !busy); }

// A run reads the background picture: without one nothing can be created or viewed.
void CVelmoraDoc::OnUpdateCreateMosaic(platform::CommandUI& ui)
{
    ui.Enable(settingsConfirmed && backgroundShown && backgroundImage && !busy && !captureActive() &&
              !captureAreaShown());
}
