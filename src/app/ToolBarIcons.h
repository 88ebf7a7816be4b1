#pragma once
// The 16 × 15 pictograms of the main tool bar, drawn at run time.
#include <QIcon>
#include <QPixmap>

namespace app {

// The picture of a tool-bar command (a blank button face for unknown ids).
QPixmap toolBarPixmap(int commandId);
QIcon toolBarIcon(int commandId);

} // namespace app
