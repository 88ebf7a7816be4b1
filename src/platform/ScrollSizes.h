#pragma once
// The scroll bars of a picture pane for a scrollable total size in pixels: a page is the
// pane, a line a hundredth of the total, and the range what the pane cannot show.
#include <QSize>

class QAbstractScrollArea;

namespace platform {

void applyScrollSizes(QAbstractScrollArea& view, QSize total);

} // namespace platform
