/*
 * Each question runs its dialog on the stack and copies the dialog's fields into the caller's
 * references only on OK. On Cancel the references keep their old values and false is returned.
 */
#include "app/SaveOptionDialogs.h"

#include "app/JpegSaveDlg.h"
#include "app/PngSaveDlg.h"
#include "app/TiffSaveDlg.h"

bool SaveOptionDialogs::askJpeg(int& quality, int& progressive)
{
    CJpegSaveDlg dlg;
    if (dlg.DoModal() != 1)
        return false;
    quality = dlg.quality;
    progressive = dlg.progressive;
    return true;
}

bool SaveOptionDialogs::askPng(int& interlace)
{
    CPngSaveDlg dlg;
    if (dlg.DoModal() != 1)
        return false;
    interlace = dlg.interlace;
    return true;
}

bool SaveOptionDialogs::askTiff(int& compressionChoice)
{
    CTiffSaveDlg dlg;
    if (dlg.DoModal() != 1)
        return false;
    compressionChoice = dlg.compressionChoice;
    return true;
}
