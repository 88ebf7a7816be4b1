// The document's mosaic settings command and the views over its parallel lists.
#include "document/VelmoraDoc.h"

#include "app/VelmoraView.h"
#include "image/QvImage.h"
#include "mosaic/MosaicSettingsDlg.h"
#include "mosaic/MosaicSettingsMath.h"
#include "resources/Ids.h"

// Registers the settings command and its update handler. The handler enables the command only with
// viewImage, backgroundImage and backgroundShown set, no run busy, and no capture active or its
// range shown.
void CVelmoraDoc::RegisterMosaicSettingsCommands()
{
    commands.on(res::ID_MOSAIC_SETTINGS, [this] { OnMosaicSettings(); });
    commands.onUpdate(res::ID_MOSAIC_SETTINGS, [this](platform::CommandUI& ui) { OnUpdateMosaicSettings(ui); });
}

// Groups the five per-tile lists, one entry per tile at the same index; runSteps checks them with
// consistent() before a run, and ClearTileList empties them together.
mosaic::TileEntryLists CVelmoraDoc::tileEntries()
{
    return {tileNames, tileTempPaths, tileSourcePaths, tileEnabled, tileUseCount};
}

// tilePass appends gridSize × gridSize block values per tile to each list, so gridSize 3 adds nine
// values per tile; a tile that fails to load gets zeros.
mosaic::TileStatisticsLists CVelmoraDoc::tileStatistics()
{
    return {tileMeanR, tileMeanG, tileMeanB, tileHue, tileChroma, tileLuma};
}

// analysePass fills these cell lists for each run after runSteps has cleared them.
mosaic::CellStatisticsLists CVelmoraDoc::cellStatistics()
{
    return {cellMeanR, cellMeanG, cellMeanB, cellVarianceR, cellVarianceG, cellVarianceB, cellCols, cellRows};
}

void CVelmoraDoc::OnUpdateMosaicSettings(platform::CommandUI& ui)
{
    const bool capturing = g_pVelmoraView && (g_pVelmoraView->captureActive || g_pVelmoraView->captureRangeShown);
    ui.Enable(viewImage && backgroundImage && backgroundShown && !busy && !capturing);
}

void CVelmoraDoc::OnMosaicSettings()
{
    if (busy)
        return;
    CMosaicSettingsDlg dlg(nullptr);
    // A picture that is not loaded is shown to the dialog as size 0 × 0.
    dlg.backgroundWidth = backgroundImage ? backgroundImage->width : 0;
    dlg.backgroundHeight = backgroundImage ? backgroundImage->height : 0;
    dlg.mosaicWidth = mosaicWidth;
    dlg.mosaicHeight = mosaicHeight;
    dlg.tilePictureWidth = viewImage ? viewImage->width : 0;
    dlg.tilePictureHeight = viewImage ? viewImage->height : 0;
    dlg.cellWidth = cellWidth;
    dlg.cellHeight = cellHeight;
    dlg.keepMosaicAspect = keepMosaicAspect;
    dlg.keepCellAspect = keepCellAspect;
    dlg.correctBackground = correctBackground;
    dlg.correctTiles = correctTiles;
    dlg.blendBackground = blendBackground;
    dlg.selectionType = selectionType;
    dlg.calculationMethod = calculationMethod;
    dlg.diffusionPattern = diffusionPattern;
    dlg.tileCorrection = tileCorrection;
    dlg.backgroundCorrection = backgroundCorrection;
    dlg.blendPercent = blendPercent;
    dlg.scatter1 = scatter1;
    dlg.scatter2 = scatter2;
    // The dialog works with a shape choice and the document with gridSize; the two mosaic helpers
    // convert each way.
    dlg.shapeRecognition = mosaic::shapeFromGridSize(gridSize);
    dlg.weightRedHue = weightRedHue;
    dlg.weightGreenSaturation = weightGreenSaturation;
    dlg.weightBlueBrightness = weightBlueBrightness;
    dlg.diffusionStrength = diffusionStrength;
    dlg.coefRight = coefRight;
    dlg.coefBelowRight = coefBelowRight;
    dlg.coefBelow = coefBelow;
    dlg.coefBelowLeft = coefBelowLeft;
    // The dialog gets only how many tiles are enabled, not which ones.
    dlg.usableTileCount = mosaic::usableTileCount(tileEnabled);

    // A result of 2 leaves every document setting unchanged, since nothing has been written back
    // yet.
    if (dlg.DoModal() == 2)
        return;

    cellWidth = dlg.cellWidth;
    cellHeight = dlg.cellHeight;
    mosaicWidth = dlg.mosaicWidth;
    mosaicHeight = dlg.mosaicHeight;
    // The mosaic is always a whole number of cells, rounded down.
    const mosaic::GridAxis columns = mosaic::deriveGridAxis(mosaicWidth, cellWidth);
    // For example, mosaicWidth 1000 with cellWidth 30 gives 33 columns, and the width becomes 990.
    colCount = columns.count;
    mosaicWidth = columns.wholeSize;
    const mosaic::GridAxis rows = mosaic::deriveGridAxis(mosaicHeight, cellHeight);
    rowCount = rows.count;
    mosaicHeight = rows.wholeSize;

    correctBackground = dlg.correctBackground;
    correctTiles = dlg.correctTiles;
    blendBackground = dlg.blendBackground;
    keepMosaicAspect = dlg.keepMosaicAspect;
    keepCellAspect = dlg.keepCellAspect;
    selectionType = dlg.selectionType;
    calculationMethod = dlg.calculationMethod;
    diffusionPattern = dlg.diffusionPattern;
    tileCorrection = dlg.tileCorrection;
    backgroundCorrection = dlg.backgroundCorrection;
    blendPercent = dlg.blendPercent;
    weightRedHue = dlg.weightRedHue;
    weightGreenSaturation = dlg.weightGreenSaturation;
    weightBlueBrightness = dlg.weightBlueBrightness;
    scatter1 = dlg.scatter1;
    scatter2 = dlg.scatter2;
    gridSize = mosaic::gridSizeFromShape(dlg.shapeRecognition);
    diffusionStrength = dlg.diffusionStrength;
    coefRight = dlg.coefRight;
    coefBelowRight = dlg.coefBelowRight;
    coefBelow = dlg.coefBelow;
    coefBelowLeft = dlg.coefBelowLeft;

    // Never more candidates per cell than there are tiles.
    scatter1 = mosaic::clampScatter1(scatter1, tileNames.size());
    // OnUpdateCreateMosaic needs this flag, so creating and viewing become possible only after the
    // dialog has been confirmed once.
    settingsConfirmed = 1;
}
