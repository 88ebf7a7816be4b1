// The skeleton every editing command runs on, the registration of the command table in
// the document's map, the enabling rules, and the history commands undo and redo.
#include "commands/EditCommand.h"

#include "app/MainFrame.h"
#include "app/VelmoraView.h"
#include "commands/EditHistory.h"
#include "commands/PictureBackup.h"
#include "core/Color.h"
#include "core/Errors.h"
#include "core/TempFiles.h"
#include "document/VelmoraDoc.h"
#include "image/QvImage.h"
#include "platform/InputBlocker.h"
#include "platform/OutOfMemory.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "platform/ResourceString.h"
#include "platform/WaitCursor.h"
#include "resources/Ids.h"

#include <QColor>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QSignalBlocker>

#include <memory>
#include <new>
#include <optional>
#include <variant>

namespace edit {
namespace {

// "ファイルを開くことができませんでした。"
constexpr int kFileOpenFailed = 61458;

const QString kFileFailure = QStringLiteral(
    "編集結果を履歴に保存できませんでした。画像は編集前の状態に戻りました。作業用フォルダの空き容量を確認してください。");

DialogRunner& replacedRunner()
{
    static DialogRunner runner;
    return runner;
}

// History rows in list box 1199 through the frame's list services; each row carries its
// step under kHistoryStepRole, tile lines carry nothing there.
class FrameRows final : public HistoryRows {
public:
    explicit FrameRows(CMainFrame& f) : frame(f) {}
    int count() const override { return frame.GetListCount(); }
    int stepAt(int index) const override
    {
        const QListWidgetItem* item = frame.tileList()->item(index);
        if (!item)
            return -1;
        const QVariant step = item->data(kHistoryStepRole);
        return step.isValid() ? step.toInt() : -1;
    }
    void insertAt(int index, const std::string& text, int step) override
    {
        const int at = frame.InsertListItem(QString::fromStdString(text), index);
        if (at < 0)
            return;
        const QSignalBlocker block(frame.tileList());
        frame.tileList()->item(at)->setData(kHistoryStepRole, step);
    }
    void removeAt(int index) override { frame.DeleteListItem(index); }
    void selectAt(int index) override { frame.SetListSel(index); }

private:
    CMainFrame& frame;
};

// Without a main frame (a document on its own) there are no rows to keep.
class NoRows final : public HistoryRows {
public:
    int count() const override { return 0; }
    int stepAt(int) const override { return -1; }
    void insertAt(int, const std::string&, int) override {}
    void removeAt(int) override {}
    void selectAt(int) override {}
};

// Written after every step; nothing reads it back.
class ProfileCounter final : public HistoryCounter {
public:
    void newestStepChanged(int newest) override
    {
        platform::Profile::writeInt(QStringLiteral("counter"), QStringLiteral("temp_file"), newest);
    }
};

// The history of the document with the rows of the frame (when there is one).
class DocumentHistory {
public:
    explicit DocumentHistory(CVelmoraDoc& doc)
    {
        if (g_pMainFrame)
            rows.emplace<FrameRows>(*g_pMainFrame);
        HistoryRows& r = g_pMainFrame ? static_cast<HistoryRows&>(std::get<FrameRows>(rows))
                                      : static_cast<HistoryRows&>(std::get<NoRows>(rows));
        history.emplace(QFile::encodeName(doc.workFolder).toStdString(), doc.historyNewest, doc.historyCurrent, r,
                        &counter);
    }
    EditHistory& operator*() { return *history; }
    EditHistory* operator->() { return &*history; }

private:
    std::variant<NoRows, FrameRows> rows;
    ProfileCounter counter;
    std::optional<EditHistory> history;
};

// Sets a flag for its lifetime.
class RunningFlag {
public:
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag;
};

void warn(const QString& text) { platform::prompts().messageBox(text, QMessageBox::Ok, QMessageBox::Warning); }

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

void setStatus(const QString& text)
{
    if (g_pMainFrame)
        g_pMainFrame->SetStatusText(text);
}

// Step 15 of the skeleton, also after undo and redo (with a size change).
void repaintPicture(bool sizeMayChange)
{
    CVelmoraView* view = g_pVelmoraView;
    if (!view)
        return;
    if (sizeMayChange) {
        view->UpdateZoom();
        view->displayMode = 4;
        view->viewport()->update();
        view->UpdateScrollSizes();
    } else {
        view->displayMode = 4;
        view->InvalidateImageRect();
    }
}

// Undo and redo: read the neighbouring step's snapshot, then move and repaint.
void moveInHistory(CVelmoraDoc& doc, bool back)
{
    DocumentHistory history(doc);
    if (back ? !history->CanUndo() : !history->CanRedo()) {
        warn(platform::LoadQString(back ? res::IDS_HISTORY_AT_FIRST_STEP : res::IDS_HISTORY_AT_NEWEST_STEP));
        return;
    }
    CQvImage* picture = EditablePicture(doc);
    if (!picture)
        return;
    try {
        if (back)
            history->Undo(*picture);
        else
            history->Redo(*picture);
    } catch (const core::FileError&) {
        warn(platform::LoadQString(kFileOpenFailed));
        return;
    } catch (const std::bad_alloc&) {
        platform::WarnOutOfMemory();
        return;
    }
    repaintPicture(true);
}

} // namespace

DialogSpec fillDialog()
{
    DialogSpec how;
    how.kind = DialogSpec::Kind::FillMember;
    how.modal = [](QDialog& d) { return d.exec() != 0; };
    return how;
}

DialogSpec colorDialog(const char* key)
{
    DialogSpec how;
    how.kind = DialogSpec::Kind::Color;
    how.colorKey = key;
    return how;
}

void setDialogRunner(DialogRunner runner) { replacedRunner() = std::move(runner); }

bool runDialog(QDialog& dialog, const DialogSpec& how)
{
    if (replacedRunner())
        return replacedRunner()(dialog);
    if (how.modal)
        return how.modal(dialog);
    return dialog.exec() != 0;
}

CQvImage* EditablePicture(const CVelmoraDoc& doc)
{
    CQvImage* picture = doc.viewImage;
    if (!picture || (!picture->pixels && !picture->basePixels))
        return nullptr;
    return picture;
}

void RunEditCommand(CVelmoraDoc& doc, const EditCommand& row)
{
    // One command at a time: the filters drain events, which may deliver another.
    if (doc.editStepRunning)
        return;
    // Every command holds the flag while it runs: own handlers keep the picture across
    // modal dialogs and readers that drain events, and no grab, capture tick or mode
    // window key may free it or its layers meanwhile.
    RunningFlag running(doc.editStepRunning);
    if (has(row.variant, Variant::OwnHandler)) {
        if (row.handler)
            row.handler(doc);
        return;
    }
    CQvImage* picture = EditablePicture(doc);
    if (!picture)
        return;
    const bool legacy = has(row.variant, Variant::LegacyMasked);
    if (legacy && (!picture->pixels || !picture->basePixels))
        return;

    const bool wasBlocked = platform::InputBlocker::isBlocked();
    std::optional<platform::InputBlocker> block;
    std::optional<platform::WaitCursor> wait;
    std::unique_ptr<QDialog> ownDialog;
    QDialog* dialog = nullptr;
    uint32_t color = 0;

    // Steps 2 and 3: the dialog; Cancel changes nothing.
    switch (row.dialog.kind) {
    case DialogSpec::Kind::None:
        break;
    case DialogSpec::Kind::Own:
        ownDialog = row.dialog.create();
        if (!runDialog(*ownDialog, row.dialog))
            return;
        dialog = ownDialog.get();
        break;
    case DialogSpec::Kind::FillMember:
        if (!runDialog(doc.fillDlg, row.dialog))
            return;
        dialog = &doc.fillDlg;
        break;
    case DialogSpec::Kind::Color: {
        block.emplace();
        const QString section = QStringLiteral("color");
        const QString key = QString::fromUtf8(row.dialog.colorKey);
        const auto initial = static_cast<uint32_t>(platform::Profile::getInt(section, key, 0xFFFFFF));
        // The main window stays blocked; the wait cursor would cover the colour dialog.
        const std::optional<QColor> chosen = platform::prompts().color(
            QColor(core::colorRefRed(initial), core::colorRefGreen(initial), core::colorRefBlue(initial)));
        if (!chosen)
            return;
        color = core::makeColorRef(uint8_t(chosen->red()), uint8_t(chosen->green()), uint8_t(chosen->blue()));
        platform::Profile::writeInt(section, key, static_cast<int>(color));
        break;
    }
    }

    // Step 4: the legacy steps neither block input nor show the wait cursor.
    if (!legacy) {
        if (!block)
            block.emplace();
        wait.emplace();
    }

    std::optional<PictureBackup> backup;
    const QString label = fromUtf8(row.label);
    const QString stem = fromUtf8(row.statusText);
    std::optional<QString> failure;
    try {
        backup.emplace(*picture);
        DocumentHistory history(doc);
        CMainFrame* frame = g_pMainFrame;
        StepContext context{doc, *picture, dialog, color};
        // Step 6 (the redo steps of step 5 go once the new snapshot is in place).
        const bool progress = !legacy || !stem.isEmpty();
        if (progress && frame) {
            frame->ShowProgress();
            frame->SetProgressRange(0, row.progressHigh ? row.progressHigh(context)
                                                        : row.progressPerRow * picture->height);
            // The bar starts empty, whatever the step before left in it.
            frame->SetProgressPos(0);
        }
        const std::string scratch = QFile::encodeName(doc.GetTempFilePath(-1)).toStdString();
        if (legacy) {
            if (!stem.isEmpty())
                setStatus(stem + QStringLiteral("　：　編集の準備をしています。"));
            picture->WriteBaseRows(scratch);
        }
        // Step 7.
        if (!has(row.variant, Variant::NoCommit))
            picture->CommitToBase();
        if (legacy) {
            if (!stem.isEmpty())
                setStatus(stem + QStringLiteral("　：　マスクを初期化しています。"));
            picture->SetMaskLevel(255);
        }
        // Step 8.
        if (!legacy && !label.isEmpty())
            setStatus(label);
        else if (legacy && !stem.isEmpty())
            setStatus(stem);
        // Step 9.
        if (row.run)
            row.run(context);
        if (legacy)
            picture->ReadBaseRows(scratch);
        // Steps 10 and 11.
        if (!has(row.variant, Variant::DialogAfterRepaint))
            ownDialog.reset();
        picture->FreeBase();
        // Steps 5, 12, 13 and 14.
        const QString rowText = !label.isEmpty() ? label : fromUtf8(row.rowText);
        history->AddStep(*picture, rowText.toStdString());
    } catch (const std::bad_alloc&) {
        failure = platform::OutOfMemoryText();
    } catch (const core::FileError&) {
        failure = kFileFailure;
    }

    if (failure) {
        // The picture as it was; history, rows, files and profile never changed.
        if (backup)
            backup->Restore(*picture);
        ownDialog.reset();
        repaintPicture(true);
        block.reset();
        platform::InputBlocker::setBlocked(wasBlocked);
        wait.reset();
        warn(*failure);
        return;
    }

    // Step 15.
    repaintPicture(has(row.variant, Variant::SizeChange));
    if (legacy && !stem.isEmpty())
        setStatus(stem + QStringLiteral("　：　表示を更新しています。"));
    ownDialog.reset();
    // Step 16; the filters' row steps block input themselves, so every step ends with
    // the main window as it was before the command.
    block.reset();
    platform::InputBlocker::setBlocked(wasBlocked);
    if (has(row.variant, Variant::Print) && row.afterUnblock)
        row.afterUnblock(doc);
    wait.reset();
}

void RegisterEditCommand(CVelmoraDoc& doc, const EditCommand& row)
{
    auto kept = std::make_shared<const EditCommand>(row);
    CVelmoraDoc* d = &doc;
    doc.commands.on(row.id, [d, kept] { RunEditCommand(*d, *kept); });
    switch (row.update) {
    case Update::ImageCommand:
        doc.commands.onUpdate(row.id, [d](platform::CommandUI& ui) { d->OnUpdateImageCommand(ui); });
        break;
    case Update::CompositeMode:
        doc.commands.onUpdate(row.id, [d](platform::CommandUI& ui) { d->OnUpdateCompositeMode(ui); });
        break;
    case Update::CompositeCommand:
        doc.commands.onUpdate(row.id, [d](platform::CommandUI& ui) { d->OnUpdateCompositeCommand(ui); });
        break;
    case Update::SaveImageAs:
        doc.commands.onUpdate(row.id, [d](platform::CommandUI& ui) { d->OnUpdateSaveImageAs(ui); });
        break;
    case Update::Own:
        if (kept->updateHandler)
            doc.commands.onUpdate(row.id, [d, kept](platform::CommandUI& ui) { kept->updateHandler(*d, ui); });
        break;
    case Update::None:
        break;
    }
}

const std::vector<EditCommand>& EditCommandTable()
{
    static const std::vector<EditCommand> table = [] {
        std::vector<EditCommand> all;
        for (const EditCommandFamily& family : EditCommandFamilies())
            for (EditCommand& row : family.rows())
                all.push_back(std::move(row));
        return all;
    }();
    return table;
}

// The history commands.
std::vector<EditCommand> EditCommands()
{
    return {
        {.id = res::ID_EDIT_UNDO, .menuText = "元に戻す", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnEditUndo, .updateHandler = &CVelmoraDoc::OnUpdateEditUndo},
        {.id = res::ID_EDIT_REDO, .menuText = "やり直す", .variant = Variant::OwnHandler, .update = Update::Own,
         .handler = &CVelmoraDoc::OnEditRedo, .updateHandler = &CVelmoraDoc::OnUpdateEditRedo},
    };
}

} // namespace edit

// ----- the document's side

void CVelmoraDoc::RegisterEditCommands()
{
    for (const edit::EditCommand& row : edit::EditCommandTable())
        edit::RegisterEditCommand(*this, row);
}

QString CVelmoraDoc::GetHistoryFilePath(int step) const
{
    return QFile::decodeName(
        QByteArray::fromStdString(core::HistoryFilePath(QFile::encodeName(workFolder).toStdString(), step)));
}

void CVelmoraDoc::OnUpdateImageCommand(platform::CommandUI& ui)
{
    ui.Enable(edit::EditablePicture(*this) && !compositeMode);
}

void CVelmoraDoc::OnUpdateCompositeMode(platform::CommandUI& ui)
{
    ui.Enable(edit::EditablePicture(*this) && !compositeMode);
}

void CVelmoraDoc::OnUpdateCompositeCommand(platform::CommandUI& ui) { ui.Enable(compositeMode != 0); }

void CVelmoraDoc::OnUpdateSaveImageAs(platform::CommandUI& ui)
{
    ui.Enable(!compositeMode && edit::EditablePicture(*this));
}

void CVelmoraDoc::OnEditUndo() { edit::moveInHistory(*this, true); }

void CVelmoraDoc::OnEditRedo() { edit::moveInHistory(*this, false); }

void CVelmoraDoc::OnUpdateEditUndo(platform::CommandUI& ui)
{
    ui.Enable(historyCurrent > 0 && edit::EditablePicture(*this) && !compositeMode);
}

void CVelmoraDoc::OnUpdateEditRedo(platform::CommandUI& ui)
{
    ui.Enable(historyCurrent != historyNewest && edit::EditablePicture(*this) && !compositeMode);
}
