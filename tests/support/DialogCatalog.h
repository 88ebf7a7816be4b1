#pragma once
// Every parameter dialog on the preview frame, one row a class: its template id, the
// modes its commands set, and a factory. Each dialog adds its row in DialogCatalog.cpp;
// the dialog sweep opens every row in every mode.
#include "dialogs/PreviewDialog.h"

#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

struct DialogCatalogRow {
    int templateId;
    const char* className;
    // The modes the commands set; empty when the dialog has no mode.
    std::vector<int> modes;
    // A new dialog with its mode set (the mode is ignored without modes).
    std::function<std::unique_ptr<dialogs::PreviewDialog>(int mode)> make;
};

const std::vector<DialogCatalogRow>& DialogCatalog();

} // namespace testing_support
