/*
 * Builds the combine-mode dialog from template 172, with the chosen button stored in combineMode.
 */
#include "commands/OpenMaskDlg.h"

#include "resources/Ids.h"
#include "resources/MaskTemplates.h"

COpenMaskDlg::COpenMaskDlg(QWidget* parent)
    : platform::RadioChoiceDialog(res::OpenMaskTemplate(), res::IDC_OPEN_MASK_NEW, combineMode, parent)
{
}

COpenMaskDlg::~COpenMaskDlg() = default;
