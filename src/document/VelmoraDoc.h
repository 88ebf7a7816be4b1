#pragma once
// The one document: owner of the pictures, the mosaic state, the editing history
// indices and the private work folder that holds the snapshot files. It stores
// nothing in its own files: opening reads nothing, saving writes an empty file.
#include "dialogs/tone/FillDlg.h"
#include "platform/CommandMap.h"
#include "mosaic/MosaicRun.h"
#include "mosaic/MosaicTypes.h"

#include <QObject>
#include <QString>

class QTimer;

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQvImage;
class QIODevice;
class QWidget;

class CVelmoraDoc : public QObject {
    Q_OBJECT
public:
    // An empty override gives the private per-user folder in the system's temporary folder;
    // tests pass a folder of their own.
    explicit CVelmoraDoc(const QString& workFolderOverride = {});
    ~CVelmoraDoc() override;
    CVelmoraDoc(const CVelmoraDoc&) = delete;
    CVelmoraDoc& operator=(const CVelmoraDoc&) = delete;

    // Sets workFolder to the private folder's path (or the override).
    void MakeWorkFolderPath();
    // workFolder + "/" + "kvq_temp_" + n + ".tmp".
    QString GetTempFilePath(int n) const;
    // Snapshot n read into a new picture of its own size; empty when it cannot be read whole.
    std::unique_ptr<CQvImage> ReadSnapshot(int n) const;

    // New document and file open / save, as the single-document template drives them.
    bool OnNewDocument();
    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);
    // Reads and writes nothing in either direction.
    void Serialize(QIODevice& file, bool storing);
    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool modified = true);

    // Command 57603: save under the document's path, asking for one when there is none.
    void OnFileSave();
    bool DoSave(const QString& path);

    QString GetTitle() const { return title; }
    // Emits titleChanged every time, as the frame re-titles itself on each call.
    void SetTitle(const QString& newTitle);
    QString GetPathName() const { return pathName; }
    // Absolute path; the title becomes the file name.
    void SetPathName(const QString& path);

    // The private per-user work folder under `tempRoot`: <tempRoot>/Kuorin-<uid>, mode 0700,
    // used only when it is a real directory owned by the user with mode 0700; otherwise a
    // fresh folder made by mkdtemp. Returns the folder used, or the plain path when even
    // that fails (later writes then report their own errors).
    static QString PreparePrivateFolder(const QString& tempRoot);

    // The document's untitled name and the .vlm filter of the file dialogs.
    static QString UntitledName();
    static QString FileFilter();
    static QString DefaultExtension();

    platform::CommandMap commands;

    // ----- editing commands and history (src/commands/EditCommands.cpp)
    // Binds every row of the editing command table.
    void RegisterEditCommands();
    // workFolder + "/" + "kvq_step_" + step + ".tmp": the snapshot of a history step.
    QString GetHistoryFilePath(int step) const;
    void OnUpdateImageCommand(platform::CommandUI& ui);
    void OnUpdateCompositeMode(platform::CommandUI& ui);
    void OnUpdateCompositeCommand(platform::CommandUI& ui);
    void OnUpdateSaveImageAs(platform::CommandUI& ui);
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(platform::CommandUI& ui);
    void OnUpdateEditRedo(platform::CommandUI& ui);
    // ----- timed screen capture (src/commands/CaptureCommands.cpp)
    void OnCaptureRange();
    void OnCaptureStart();
    void OnCaptureStop();
    void OnCapturePause();
    void OnCaptureSettings();
    void OnSetCaptureFolder();
    void OnTestCapture();
    void OnTestCaptureStop();
    void OnTestCapturePause();
    void OnUpdateCaptureRange(platform::CommandUI& ui);
    void OnUpdateCaptureStart(platform::CommandUI& ui);
    void OnUpdateCaptureStop(platform::CommandUI& ui);
    void OnUpdateCapturePause(platform::CommandUI& ui);
    void OnUpdateCaptureSettings(platform::CommandUI& ui);
    // Bytes of the folder's volume: kind 1 free to this user, 2 total, 3 free; any other
    // kind, or a volume that cannot be read, -1.
    static int64_t GetDiskSpace(const QString& folder, int kind);
    // Kilobytes free to this user on the capture folder's volume; -1 when unknown.
    int64_t GetCaptureFreeKB() const;
    // One pass of the test loop (a zero-interval timer calls it; tests may call it directly).
    void TestCapturePass();
    // The test loop's timer, made the first time the loop starts.
    QTimer* testLoopTimer = nullptr;
    int testLoopCount = 0;

    // Mask and overlay commands (src/commands/MaskCommands.cpp); no history step.
    void OnInvertMask();
    void OnResetMask();
    void OnOpenMask();
    void OnSaveMask();
    void OnLoadMask();
    void OnLoadOverlay();
    void OnResetOverlay();
    void OnMaskRampUp();
    void OnMaskRampDown();
    void OnMaskRampRight();
    void OnMaskRampLeft();
    void OnResetLayers();
    // Open a BMP file, a new one-colour picture, save as BMP, JPEG, PNG or TIFF
    // (src/commands/ImageFileCommands.cpp); no history step.
    void OnOpenImage();
    void OnNewImage();
    void OnSaveImageAs();
    // Composite mode and its mode window (src/commands/CompositeCommands.cpp); no history
    // step. EndCompositeMode (the window's Cancel) puts back the picture as it was on
    // entry; KeepComposition (its OK) keeps the blend as the picture. Both free the layers.
    void OnCompositeMode();
    void OnCaptureWindowTest();
    void EndCompositeMode();
    void KeepComposition();
    // Fixed-value layer tests (src/commands/LayerTestCommands.cpp); no history step.
    void OnTestDiscBlur();
    void OnTestOverRGB();
    void OnTestOverBalance();
    void OnTestOverHSB();
    void OnTestOverAverage();
    void OnTestOverDiscBlur();
    void OnTestNoise();
    void OnTestLightenOver();
    // After a print (PrintCommands.cpp): a main view fitted to its window at a reduced
    // zoom says so and shows the picture at actual size; otherwise nothing happens.
    void SwitchToActualSizeAfterPrint();
    // True while a command of the editing table runs (its dialogs included); another one
    // reaching the document meanwhile returns at once.
    bool editStepRunning = false;

    // ----- members, in declaration order
    QString workFolderCopy;
    QString captureFolder;
    // ----- mosaic state (begin)
    // Settings command 33094 and its update handler (VelmoraDocMosaic.cpp).
    void OnMosaicSettings();
    void OnUpdateMosaicSettings(platform::CommandUI& ui);
    void RegisterMosaicSettingsCommands();
    // Tile-list, background-picture and back/forward commands with the update handlers
    // of the mosaic commands (VelmoraDocMosaicCommands.cpp).
    void RegisterMosaicCommands();
    bool LoadTileImage(int i);
    void ClearTileList();
    void DeleteTileTempFiles();
    void OnAddTileFile();
    void OnAddTileFolder();
    void OnClearTileList();
    void OnMosaicBack();
    void OnMosaicForward();
    void OnOpenBackgroundImage();
    void OnUpdateOpenBackground(platform::CommandUI& ui);
    void OnUpdateAddTileFolder(platform::CommandUI& ui);
    void OnUpdateClearTileList(platform::CommandUI& ui);
    void OnUpdateMosaicBack(platform::CommandUI& ui);
    void OnUpdateMosaicForward(platform::CommandUI& ui);
    void OnUpdateCreateMosaic(platform::CommandUI& ui);
    // Saving the mosaic with its cell-order file and the cell mask (VelmoraDocMosaicOutput.cpp).
    void RegisterMosaicOutputCommands();
    void OnSaveMosaic();
    void OnUpdateSaveMosaic(platform::CommandUI& ui);
    void OnMaskTiles();
    void OnToggleCellMask();
    void OnUpdateMaskTiles(platform::CommandUI& ui);
    void OnUpdateToggleCellMask(platform::CommandUI& ui);
    // Paints the mask into the shown mosaic from the last completed run's cells; the base
    // copy keeps the unmasked mosaic.
    void ApplyCellMask();
    // Corrected tile pictures, their automatic saving and the marking of saved cells
    // (VelmoraDocTileOutput.cpp); the CSV exports (VelmoraDocCsvExport.cpp).
    void RegisterTileOutputCommands();
    void OnSaveCorrectedTile();
    void OnUpdateTileSaving(platform::CommandUI& ui);
    // The tile photograph of cell (col, row from the bottom) of the last completed run,
    // loaded afresh and corrected and blended as the run did, into `out`; scratch is the
    // prepared background (nullptr when blending is off). False when the cell has no
    // tile in the list or its photograph cannot be loaded.
    bool BuildCorrectedTile(int col, int rowFromBottom, CQvImage* scratch, CQvImage& out);
    // Fills the cell of the shown mosaic with one colour (in memory only) and repaints it.
    void FillCell(int col, int rowFromBottom, uint8_t red, uint8_t green, uint8_t blue);
    // The creation's background correction: channel levels, then the shift toward the
    // enabled tiles' mean colour, all with percent backgroundCorrection.
    void CorrectBackgroundTowardTiles(CQvImage& picture);
    void OnMarkNone();
    void OnMarkWhite();
    void OnMarkBlack();
    void OnUpdateMarkNone(platform::CommandUI& ui);
    void OnUpdateMarkWhite(platform::CommandUI& ui);
    void OnUpdateMarkBlack(platform::CommandUI& ui);
    void OnAutoSaveAllTiles();
    void OnAutoSaveTilesByRow();
    void OnAutoSaveTileRange();
    void OnSaveTileNameGrid();
    void OnSaveTilePositions();
    void OnExportPixels();
    void OnExportPixelsRed();
    void OnExportPixelsGreen();
    void OnExportPixelsBlue();
    void OnUpdateExportPixels(platform::CommandUI& ui);
    // Viewing commands 33124 and 33129 (VelmoraDocMosaicCreate.cpp): the viewing settings
    // asked, then a series of creation runs watched cell by cell, back to the background
    // after each. BuildViewing* is one run of the series; a run that cannot start ends it.
    void OnViewMosaicHQ();
    void OnViewMosaicFast();
    void BuildViewingHQ();
    void BuildViewingFast();
    // The parallel lists of each record, bound together.
    mosaic::TileEntryLists tileEntries();
    mosaic::TileStatisticsLists tileStatistics();
    mosaic::CellStatisticsLists cellStatistics();
    // Tile selection for one cell (VelmoraDocSelection.cpp): the tile index, or -1 when
    // there is no tile to place. k is the cell's place in processing order, N the cells.
    int SelectTileRGB(int col, int row, int k, int N);
    int SelectTileHSV(int col, int row, int k, int N);
    int SelectTileLimited(int col, int row, int limit);
    int SelectTileDot(int col, int row, int N);
    // True when the tile statistics hold one analysis on the current grid for every tile
    // of the current list; a cleared or refilled list is analysed again before use.
    bool TileStatisticsDescribeList();
    // Statistics over the enabled, analysed tiles of the tile list, none when the
    // statistics describe another list; ask CountedEnabledTiles first: with none, the
    // means are 0.0, maxima 0.0, minima 255.0.
    int CountedEnabledTiles();
    double TileMeanRed();
    double TileMeanGreen();
    double TileMeanBlue();
    double TileMaxRed();
    double TileMinRed();
    double TileMaxGreen();
    double TileMinGreen();
    double TileMaxBlue();
    double TileMinBlue();

    int viewingLoop = 0;
    std::vector<int> candidateList;
    std::vector<double> tileScores;
    std::vector<int> placedTiles;
    std::vector<std::string> tileNames;          // TileEntry (UTF-8)
    std::vector<std::string> tileTempPaths;      // TileEntry
    std::vector<std::string> tileSourcePaths;    // TileEntry
    std::vector<double> tileMeanR;               // TileStatistics
    std::vector<double> tileMeanG;
    std::vector<double> tileMeanB;
    std::vector<double> tileHue;
    std::vector<double> tileChroma;
    std::vector<double> tileLuma;
    std::vector<int> tileEnabled;                // TileEntry
    std::vector<int> tileUseCount;               // TileEntry
    std::vector<double> cellMeanR;               // CellStatistics
    std::vector<double> cellMeanG;
    std::vector<double> cellMeanB;
    std::vector<double> cellVarianceR;
    std::vector<double> cellVarianceG;
    std::vector<double> cellVarianceB;
    std::vector<int> cellCols;
    std::vector<int> cellRows;
    std::vector<int> orderCols;
    std::vector<int> orderRows;
    std::vector<int> mixCols;
    std::vector<int> mixRows;
    int maskShown = 0;
    int maskDefined = 0;
    int maskPlace = 0;
    int maskCount = 1;
    int rowCount = 0;
    int colCount = 0;
    int selectionType = 0;
    int calculationMethod = 0;
    int diffusionPattern = 0;
    int keepMosaicAspect = 1;
    int keepCellAspect = 1;
    int correctBackground = 1;
    int correctTiles = 1;
    int blendBackground = 0;
    int busy = 0;
    int backgroundShown = 1;
    int backgroundSaved = 0;
    int mosaicSaved = 0;
    int repetitionCounter = 0;
    int viewingBackground = 1;
    int viewingRepeatMode = 1;
    int viewingRunCount = 10;
    double viewingCellPause = 0.1;
    int viewingEndPause = 1;
    QString autoSaveBaseName = QStringLiteral("koma_");
    QString autoSaveFolder;
    int markingMode = 1;
    int weightRedHue = 50;
    int weightGreenSaturation = 50;
    int weightBlueBrightness = 50;
    int scatter1 = 10;
    int scatter2 = 10;
    int tileCorrection = 50;
    int backgroundCorrection = 50;
    int blendPercent = 50;
    int diffusionStrength = 100;
    // Error-diffusion coefficients; the preset of pattern 0 until the dialog sets them.
    int coefRight = 7;
    int coefBelowRight = 1;
    int coefBelow = 5;
    int coefBelowLeft = 3;
    int settingsConfirmed = 0;
    int mosaicWidth = -1;
    int mosaicHeight = -1;
    int cellWidth = -1;
    int cellHeight = -1;
    int runBackgroundWidth = 0;
    int runBackgroundHeight = 0;
    int lastMosaicWidth = 0;
    int lastMosaicHeight = 0;
    int lastCellWidth = 0;
    int lastCellHeight = 0;
    int lastRowCount = 0;
    int lastColCount = 0;
    // The last completed run; filled at a run's normal end and read by everything that
    // asks which tile lies in which cell of the shown mosaic.
    mosaic::CompletedRun lastRun;
    // Creation commands 33097 and 33128 (VelmoraDocMosaicCreate.cpp): one run on the
    // user-interface thread; the high-quality run shrinks full-size tiles, the fast run
    // samples them straight to the cell size.
    void RegisterMosaicCreationCommands();
    void OnCreateMosaicHQ();
    void OnCreateMosaicFast();
    // Followers of a run's steps (the measuring tool, tests); empty by default.
    mosaic::RunObserver runObserver;
    int gridSize = 3;
    double carryR = 0.0;
    double carryG = 0.0;
    double carryB = 0.0;
    // Dot picture: error rows (red, green, blue) of even and odd rows, alive during a run.
    std::array<std::vector<double>, 3> errorRowsA;
    std::array<std::vector<double>, 3> errorRowsB;
    // ----- mosaic state (end)
    int newImageFlag = 1;
    CFillDlg fillDlg;
    CQvImage* viewImage = nullptr;
    CQvImage* backgroundImage = nullptr;
    CQvImage* tileImage = nullptr;
    int compositeMode = 0;
    int captureFolderChosen = 0;
    uint8_t testLoopPaused = 0;
    uint8_t testLoopStopped = 0;
    QWidget* modeWindow = nullptr;
    QString workFolder;
    int historyNewest = -1;
    int historyCurrent = -1;

signals:
    void titleChanged(const QString& title);
    // The document took a file's path (opened or saved): the recent-file list follows it.
    void pathNameChanged(const QString& path);

private:
    void RegisterCommands();
    void CreateWorkFolder();
    void RemoveTempFiles();

    QString workFolderOverride;
    QString title;
    QString pathName;
    bool modified = false;
};

// The document, published from its construction until its destruction.
extern CVelmoraDoc* g_pVelmoraDoc;
