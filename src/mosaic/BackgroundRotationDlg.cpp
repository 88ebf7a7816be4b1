/*
 * Builds the rotation question on the radio choice dialog from its template, the no-rotation
 * button id and the rotation field.
 */
#include "mosaic/BackgroundRotationDlg.h"

#include "resources/Ids.h"
#include "resources/MosaicDialogTemplates.h"

CBackgroundRotationDlg::CBackgroundRotationDlg(QWidget* parent)
    : platform::RadioChoiceDialog(res::BackgroundRotationTemplate(), res::IDC_ROTATION_NONE, rotation, parent)
{
}

CBackgroundRotationDlg::~CBackgroundRotationDlg() = default;
